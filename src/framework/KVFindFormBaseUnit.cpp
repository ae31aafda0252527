/*
 * Lets the user pick a field, a relation and a value, and turns them into a TFindCondition. Run
 * copies the caller's settings, fills the lists through BuildLists and shows the dialog. Choosing
 * a field leads through ChosenEntry to ApplySetup, which keeps the field's rules in FSetup and
 * shows the matching editor; BuildCondition later reads that same editor. FFieldEntries links the
 * rows of the field list to FieldsData, so ListsChanged must be set whenever FieldsData changes.
 */
#include "KVFindFormBaseUnit.h"

#include <algorithm>

#include "DataSetUnit.h"
#include "DateFormUnit.h"
#include "DialogControlsUnit.h"
#include "FieldsUnit.h"
#include "GeneralFunUnit.h"
#include "ImeNameUnit.h"
#include "KVFunUnit.h"
#include "ModalDialogUnit.h"
#include "SharedState.h"

namespace {
// A normal look, like any value outside the enum, ends in black, the colour ClearEditors also
// restores.
TColor LookColor(TFindValueLook look) {
    switch (look) {
        case TFindValueLook::fvBlue: return clBlue;
        case TFindValueLook::fvRed: return clRed;
        case TFindValueLook::fvNormal: break;
    }
    return clBlack;
}
}  // namespace

TKVFindFormBase::TKVFindFormBase(TComponent* AOwner, const char* Name, int ClientHeight) : TForm(AOwner) {
    InitDialog(this, Name, QStringLiteral("查找窗口"), 427, ClientHeight);
    // The form must see keys before the focused control does, or FormKeyDown could not catch F3,
    // F12, Enter and the arrows.
    SetKeyPreview(true);
    setFont(QFont(QStringLiteral("宋体"), 9));
    // Taken after setFont, so the date window opened by PickValueDate gets the same face and size.
    DateFont = font();

    FieldLabel = AddDialogLabel(this, "FieldLabel", QStringLiteral("查找字段"), 10, 14);
    ComboBox1 = Add<TKVComboBox>(this, "ComboBox1", this);
    ComboBox1->SetBounds(68, 10, 135, 20);
    ComboBox1->SetStyle(TComboBoxStyle::csDropDownList);
    ConnectLabel = AddDialogLabel(this, "ConnectLabel", QStringLiteral("查找关系"), 216, 14);
    ComboBox2 = Add<TKVComboBox>(this, "ComboBox2", this);
    ComboBox2->SetBounds(274, 10, 143, 20);
    ComboBox2->SetStyle(TComboBoxStyle::csDropDownList);

    ValueLabel = AddDialogLabel(this, "ValueLabel", QStringLiteral("查找值"), 10, 42);
    // TextEdit, ComboBox3, DateEdit and the year and month edits share one place on the form;
    // ShowEditor keeps just one kind visible.
    TextEdit = Add<TKVEdit>(this, "TextEdit", this);
    TextEdit->SetBounds(68, 38, 135, 21);
    ComboBox3 = Add<TKVComboBox>(this, "ComboBox3", this);
    ComboBox3->SetBounds(68, 38, 135, 20);
    DateEdit = Add<TKVComboEdit>(this, "DateEdit", this);
    DateEdit->SetBounds(68, 38, 135, 21);
    DateEdit->SetGlyphKind(gkEllipsis);
    YearLabel = AddDialogLabel(this, "YearLabel", QStringLiteral("查找年份"), 10, 42);
    YearEdit = Add<TKVEdit>(this, "YearEdit", this);
    YearEdit->SetBounds(68, 38, 50, 21);
    YearEdit->SetEditType(etInteger);
    YearEdit->SetMaxLength(4);
    MonthLabel = AddDialogLabel(this, "MonthLabel", QStringLiteral("查找月份"), 124, 42);
    MonthEdit = Add<TKVEdit>(this, "MonthEdit", this);
    MonthEdit->SetBounds(182, 38, 30, 21);
    MonthEdit->SetEditType(etInteger);
    MonthEdit->SetMaxLength(2);

    SureButton = AddDialogButton(this, "SureButton", QStringLiteral("确认[F3]"), 0, 0);
    AllDataButton = AddDialogButton(this, "AllDataButton", QStringLiteral("全部数据"), 0, 0);
    CloseButton = AddDialogButton(this, "CloseButton", QStringLiteral("关闭[F12]"), 0, 0);
    CloseButton->SetModalResult(mrCancel);

    OnShow = Bind(&TKVFindFormBase::FormShow);
    OnKeyDown = Bind(&TKVFindFormBase::FormKeyDown);
    ComboBox1->OnChange = Bind(&TKVFindFormBase::ComboBox1Change);
    DateEdit->OnButtonClick = Bind(&TKVFindFormBase::DateEditButtonClick);
    CloseButton->OnClick = Bind(&TKVFindFormBase::CloseButtonClick);
    ShowEditor(TFindEditor::feText);
}

void TKVFindFormBase::FormShow(TObject*) {
    // Does nothing when Run has already built the lists; it matters when the form is shown in
    // another way.
    BuildLists();
    ComboBox1->SetFocus();
}

// Rebuilds both lists only while ListsChanged is set; otherwise the last choice and value survive
// to the next showing.
void TKVFindFormBase::BuildLists() {
    if (!ListsChanged)
        return;
    ComboBox1->Clear();
    ComboBox2->Clear();
    // ComboBox2 is empty at this point, so the OfferLike call inside returns early instead of
    // inserting its caption; the full relation list is assigned below.
    ClearEditors();
    FFieldEntries.clear();
    QStringList fields, relations;
    if (FieldsData)
        for (size_t i = 0; i < FieldsData->size(); ++i)
            if (IsFindOffered((*FieldsData)[i])) {
                fields << FindListText((*FieldsData)[i]);
                // Rows and entries differ once a field is not offered. With entries 0, 1 and 2 and
                // entry 1 left out, FFieldEntries holds 0 and 2, so row 1 means entry 2.
                FFieldEntries.push_back(static_cast<int>(i));
            }
    for (const TFindConnectTypeName& c : ConnectNames)
        relations << c.Caption;
    ComboBox1->Items().Assign(TStrings(fields));
    ComboBox2->Items().Assign(TStrings(relations));
    ListsChanged = false;
}

// Returns nullptr when no row is chosen. The second bounds check covers a FieldsData that became
// shorter after the lists were built. The pointer leads into FieldsData, so it must not be kept
// across a change of that list.
const TFieldsData* TKVFindFormBase::ChosenEntry() const {
    const int row = ComboBox1->ItemIndex();
    if (row < 0 || row >= static_cast<int>(FFieldEntries.size()) || !FieldsData)
        return nullptr;
    const auto index = static_cast<size_t>(FFieldEntries[static_cast<size_t>(row)]);
    return index < FieldsData->size() ? &(*FieldsData)[index] : nullptr;
}

void TKVFindFormBase::ShowEditor(TFindEditor Editor) {
    const bool yearMonth = Editor == TFindEditor::feYearMonth;
    TextEdit->SetVisible(Editor == TFindEditor::feText);
    ComboBox3->SetVisible(Editor == TFindEditor::feValueList);
    DateEdit->SetVisible(Editor == TFindEditor::feValueEdit);
    ValueLabel->SetVisible(!yearMonth);
    YearLabel->SetVisible(yearMonth);
    YearEdit->SetVisible(yearMonth);
    MonthLabel->SetVisible(yearMonth);
    MonthEdit->SetVisible(yearMonth);
}

// Finds the relation by its operator, since the caption is only display text. Calling it twice
// with the same value changes nothing: the caption is inserted only when absent and deleted only
// when present. It returns to row 0, whatever its place in ConnectNames.
void TKVFindFormBase::OfferLike(bool Offer) {
    const auto like = std::find_if(ConnectNames.begin(), ConnectNames.end(), [](const TFindConnectTypeName& c) {
        return c.Operator.compare(FindLikeOperator, Qt::CaseInsensitive) == 0;
    });
    if (like == ConnectNames.end() || ComboBox2->Items().Count() == 0)
        return;
    const QString chosen = ComboBox2->Text();
    const int at = ComboBox2->Items().List().indexOf(like->Caption);
    if (Offer && at < 0)
        ComboBox2->Items().Insert(0, like->Caption);
    else if (!Offer && at >= 0)
        ComboBox2->Items().Delete(at);
    // Puts the user's choice back after the list has changed. Only when the removed relation was
    // itself the chosen one does the text become empty, and BuildCondition then refuses until
    // another is picked.
    ComboBox2->SetText(Offer || chosen != like->Caption ? chosen : QString());
}

// Brings the value part back to its neutral state: plain text editor, black, writable, with every
// relation offered. The popup results and FindFieldName are left alone; ApplySetup replaces them
// for the next field.
void TKVFindFormBase::ClearEditors() {
    FSetup = TFindEditorSetup();
    TextEdit->Clear();
    TextEdit->SetEditType(etString);
    ComboBox3->Clear();
    DateEdit->SetText(QString());
    DateEdit->SetReadOnly(false);
    DateEdit->SetFontColor(clBlack);
    ValueLabel->SetFontColor(clBlack);
    YearEdit->Clear();
    MonthEdit->Clear();
    ComboBox2->SetEnabled(true);
    OfferLike(true);
    ShowEditor(TFindEditor::feText);
}

// The clearing comes first because most steps below work in one direction only: they remove the
// like relation or disable ComboBox2, and ClearEditors undoes what the previous field did.
void TKVFindFormBase::ApplySetup(const TFieldsData& Entry) {
    ClearEditors();
    FSetup = FindEditorSetup(Entry);
    ShowEditor(FSetup.Editor);
    TextEdit->SetEditType(FSetup.NumbersOnly ? etFloat : etString);
    if (FSetup.RemovesLike)
        OfferLike(false);
    DateEdit->SetReadOnly(FSetup.ValueReadOnly);
    DateEdit->SetFontColor(LookColor(FSetup.Look));
    ValueLabel->SetFontColor(LookColor(FSetup.Look));
    // Must follow OfferLike, which rewrites the text of ComboBox2. The relation is chosen before
    // the box is disabled; BuildCondition still reads it from there.
    if (FSetup.SelectsEquals)
        ComboBox2->SetText(FindEqualsCaption);
    if (FSetup.RelationDisabled)
        ComboBox2->SetEnabled(false);
    if (FSetup.ListFromFindParam)
        ComboBox3->Items().Assign(TStrings(FindValueListItems(Entry)));
    FindKind = FindKindOf(Entry);
    FindFieldName = Entry.FieldName;
    // These belong to the field chosen before; kept, they would go into the new field's condition.
    PopupValue.clear();
    PopupCode.clear();
    if (FSetup.ListFromSelectSql && SelectSQL) {
        // The callback gets a copy, so whatever it does to the name leaves the entry and
        // FindFieldName unchanged.
        QString name = Entry.FieldName;
        SelectSQL(name, ComboBox3);
    }
}

void TKVFindFormBase::ComboBox1Change(TObject*) {
    if (const TFieldsData* entry = ChosenEntry())
        ApplySetup(*entry);
    else
        ClearEditors();
}

// Reads the editor FSetup names. Year and month have no single text, so this gives an empty string
// for them and BuildCondition passes the two parts separately.
QString TKVFindFormBase::ValueText() const {
    switch (FSetup.Editor) {
        case TFindEditor::feText: return TextEdit->Text();
        case TFindEditor::feValueList: return ComboBox3->Text();
        case TFindEditor::feValueEdit: return DateEdit->Text();
        case TFindEditor::feYearMonth: break;
    }
    return QString();
}

// Checks field, relation and value in that order and stops at the first refusal, handing Refuse
// the control concerned. Result is filled by BuildFindCondition, which also supplies the refusal
// text for a bad value.
bool TKVFindFormBase::BuildCondition(TFindCondition& Result) {
    const TFieldsData* entry = ChosenEntry();
    if (!entry)
        return Refuse(ComboBox1, QStringLiteral("必须有一个查找字段"));
    const QString relation = ComboBox2->Text();
    // Looked up by caption, not by row: when the like relation is removed from the list, the rows
    // behind it move up by one and no longer match ConnectNames.
    const auto it = std::find_if(ConnectNames.begin(), ConnectNames.end(),
                                 [&](const TFindConnectTypeName& c) { return c.Caption == relation; });
    if (relation.isEmpty() || it == ConnectNames.end())
        return Refuse(ComboBox2, QStringLiteral("必须有一个查找关系"));
    TFindValue value;
    value.Operator = it->Operator;
    value.Text = ValueText();
    value.Year = YearEdit->Text();
    value.Month = MonthEdit->Text();
    value.PopupValue = PopupValue;
    value.PopupCode = PopupCode;
    value.MaxBytes = ColumnBytes(*entry);
    if (BuildFindCondition(*entry, value, Result))
        return true;
    // Starts from the editor in use, with TextEdit as the fallback; a year or month refusal then
    // overrides it, since those two edits belong to one editor kind.
    TControl* concerned = FSetup.Editor == TFindEditor::feValueList   ? static_cast<TControl*>(ComboBox3)
                          : FSetup.Editor == TFindEditor::feValueEdit ? static_cast<TControl*>(DateEdit)
                                                                      : static_cast<TControl*>(TextEdit);
    if (Result.Focus == TFindFocus::ffYear)
        concerned = YearEdit;
    else if (Result.Focus == TFindFocus::ffMonth)
        concerned = MonthEdit;
    return Refuse(concerned, Result.Refusal);
}

// Gives the column's size for string fields only; without a dataset, for an unknown field or for
// another type it is 0.
int TKVFindFormBase::ColumnBytes(const TFieldsData& Entry) const {
    const TField* field = FindDataSet ? FindDataSet->FindField(Entry.FieldName) : nullptr;
    return field && field->DataType() == ftString ? field->Size() : 0;
}

// Reached by the edit's button and by Enter in FormKeyDown. Without a chosen field there is no
// setup to follow, so nothing opens.
void TKVFindFormBase::DateEditButtonClick(TObject*) {
    if (!ChosenEntry())
        return;
    if (FSetup.Button == TFindButton::fbDate)
        PickValueDate();
    else if (FSetup.Button == TFindButton::fbPopup)
        RaisePopup();
}

void TKVFindFormBase::RaisePopup() {
    if (!PopupWindow)
        return;
    // For this kind the relation that ApplySetup may have disabled becomes selectable as soon as
    // the popup is called, whatever the popup returns.
    if (FindKind == QLatin1String("BF"))
        ComboBox2->SetEnabled(true);
    PopupValue = DateEdit->Text();
    PopupCode.clear();
    // The callback returns its choice by changing these locals. Both results are stored, but the
    // edit changes only when an id came back, so an empty id leaves the typed text in place.
    QString value = PopupValue, id = PopupCode, name = FindFieldName;
    PopupWindow(value, id, name);
    PopupValue = value;
    PopupCode = id;
    if (!id.isEmpty())
        DateEdit->SetText(value);
}

void TKVFindFormBase::PickValueDate() {
    TDateForm* form = CreateForm<TDateForm>(nullptr);
    form->SetCaption(QStringLiteral("日期选择窗口"));
    form->setFont(DateFont);
    form->Calendar->SetColor(DateColor);
    form->button_ok->SetCaption(QStringLiteral("确认[F3]"));
    form->button_close->SetCaption(QStringLiteral("关闭[F12]"));
    // The window's own key handler is kept and called for every key but F12. Both pointers are
    // captured by value because the new handler runs after this assignment has finished.
    const TKeyEvent own = form->OnKeyDown;
    form->OnKeyDown = [form, own](TObject* Sender, WORD& Key, TShiftState Shift) {
        if (Key == VK::F12) {
            form->button_close->Click();
            Key = 0;
        } else if (own) {
            own(Sender, Key, Shift);
        }
    };
    QDate date;
    // The calendar opens on the date already in the edit, or on the working date when that text
    // does not parse; if neither parses, it keeps its own date.
    if (TryParseDateText(DateEdit->Text(), date) || TryParseDateText(CurrentDateText, date)) {
        form->Calendar->SetDate(date);
        form->Calendar->setCurrentPage(date.year(), date.month());
    }
    // Written with four, two and two digits: 5 March 2024 becomes 2024-03-05.
    ExecuteDialog(form, [&] { DateEdit->SetText(form->Calendar->Date().toString(QStringLiteral("yyyy-MM-dd"))); });
}

// DateEdit is left out because Enter there opens its date or popup window instead of moving on.
bool TKVFindFormBase::MovesOnEnter(QWidget* Control) const {
    return Control == ComboBox1 || Control == ComboBox2 || Control == TextEdit || Control == ComboBox3 ||
           Control == YearEdit || Control == MonthEdit;
}

// Setting Key to 0 marks it as handled, so the focused control does not act on it too. F3 and F12
// work with any shift state, Enter and the arrows only without one.
void TKVFindFormBase::FormKeyDown(TObject*, WORD& Key, TShiftState Shift) {
    if (Key == VK::F3) {
        if (SureButton->Enabled() && SureButton->Visible())
            SureButton->Click();
        // F3 is swallowed even while SureButton is disabled or hidden.
        Key = 0;
        return;
    }
    if (Key == VK::F12) {
        CloseButton->Click();
        Key = 0;
        return;
    }
    TControl* active = ActiveControl();
    if (Shift != 0 || !active)
        return;
    QWidget* control = active->Widget();
    if (Key == VK::Return && control == DateEdit) {
        DateEditButtonClick(DateEdit);
        Key = 0;
    } else if (Key == VK::Return && MovesOnEnter(control)) {
        SelectNext(true);
        // In ComboBox3 the arrows always change the focus; elsewhere only with FArrowsMove set, so
        // that otherwise Left and Right still move the caret in the text edits.
        Key = 0;
    } else if ((Key == VK::Left || Key == VK::Right) &&
               (control == ComboBox3 || (FArrowsMove && MovesOnEnter(control)))) {
        SelectNext(Key == VK::Right);
        Key = 0;
    }
}

void TKVFindFormBase::CloseButtonClick(TObject*) {
    SetModalResult(mrCancel);
}

// Returns True only when the dialog closes with mrOk. The callbacks and the dataset are stored
// first because choosing a field below may already call SelectSQL.
bool TKVFindFormBase::Run(const TFindDialogSettings& Settings, bool ApplyIndexes) {
    PopupWindow = Settings.PopupWindow;
    SelectSQL = Settings.SelectSQL;
    SqlType = Settings.SqlType;
    DateColor = Settings.Color;
    FindDataSet = Settings.DataSet;
    // A generic lambda, since the combo boxes and edits are of different classes.
    auto colour = [&Settings](auto* editor) {
        editor->SetColorOnFocus(Settings.ColorOnFocus);
        editor->SetColor(Settings.ColorNotOnFocus);
    };
    colour(ComboBox1), colour(ComboBox2), colour(TextEdit), colour(ComboBox3), colour(DateEdit);
    colour(YearEdit), colour(MonthEdit);
    ApplyImeName(this, Settings.ImeName);
    BuildLists();
    if (ApplyIndexes && Settings.FieldIndex != -1) {
        // FieldIndex is a row of the offered fields, not an index into FieldsData. The change
        // handler is called directly so that the editor is set up before the relation is chosen;
        // run later, it could overwrite that relation.
        ComboBox1->SetItemIndex(Settings.FieldIndex);
        ComboBox1Change(ComboBox1);
    }
    // The relation by its place among all relations, whether the field's kind offers "相似" or not.
    if (ApplyIndexes && Settings.ConnectionIndex >= 0 &&
        Settings.ConnectionIndex < static_cast<int>(ConnectNames.size()))
        ComboBox2->SetText(ConnectNames[static_cast<size_t>(Settings.ConnectionIndex)].Caption);
    SetCaption(Settings.Caption + QStringLiteral("查找窗口"));
    // Without a statement for all data the button has nothing to run, so it is hidden.
    AllDataButton->SetVisible(!Settings.AllDataSQL.isEmpty());
    ForceWindowFocus(this);
    return ShowModal() == mrOk;
}
