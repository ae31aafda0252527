/*
 * Builds the entry window for one ledger row and runs its editing steps against EditDataSet, which
 * the opener sets along with the pickers and the layout query before the window is shown. The
 * constructor names the editors by a prefix and the field name; FormShow then places them from the
 * layout, and Placed and Input use the same names to decide whether a value comes from an editor
 * or from the row. Pickers and quantity changes write into the dataset, not into the editors. A
 * save is checked first and reaches the base class only when nothing is refused.
 */
#include "EditEndProductMonthFormUnit.h"

#include "CodeTreeFunUnit.h"
#include "FieldLayoutKindUnit.h"
#include "FieldPlacementBinderUnit.h"
#include "FindValuePickerUnit.h"
#include "KVChildUnit.h"
#include "KVEditUnit.h"
#include "KVFunUnit.h"
#include "ModalDialogUnit.h"
#include "MoneyFunUnit.h"
#include "PickServiceUnit.h"
#include "ProductFieldEditorsUnit.h"
#include "RecordEditPickersUnit.h"
#include "SelectEndproductTypeFormUnit.h"
#include "SelectMonthFormUnit.h"
#include "SharedState.h"

namespace {
// Prefix plus field name is the component name and also the key in FPlacement.Editors, for example
// KVDBEdit_NOTE. Changing a prefix here changes what FindComponent and the placement have to
// match.
const QString Plain = QStringLiteral("KVDBEdit_");
const QString Button = QStringLiteral("KVDBComboEdit_");
}  // namespace

TEditEndProductMonthForm::TEditEndProductMonthForm(TComponent* AOwner)
    : TLedgerRowEditForm(AOwner, QStringLiteral("EditEndProductMonthForm"), QStringLiteral("产品进出平衡台帐录入编辑窗口"),
                         292, "Button_Type", QStringLiteral("产品类别选择")) {
    // An alias of the base class's row button, not a second control: its click handler and its
    // enabling act on FRowButton.
    Button_Type = FRowButton;

    const TPlacementParams& params = EndproductMonthEditorPlacement();
    // Labels are indexed by slot number, so Labels[0] stays null and loops must start at 1. Each
    // label ends 2 pixels before its slot: for a slot whose left is 100 it runs from 38 to 98.
    for (int n = 1; n <= 25; ++n) {
        TLabel* label = Add<TLabel>(this, QStringLiteral("Label%1").arg(n), Panel1);
        label->SetAutoSize(false);
        label->SetAlignment(taRightJustify);
        label->SetBounds(SlotLeft(params, n) - 62, SlotTop(params, n) + params.LabelOffset, 60, 14);
        label->SetCaption(UndefinedSlotText);
        Labels[n] = label;
    }
    // Creates a text editor parked at params.HiddenTop. A maxLength of 0 means no limit is set
    // here, and the editor keeps its own default.
    const auto plain = [&](const QString& field, TEditTypes kind, int maxLength = 0, int width = 135) {
        auto* edit = Add<TKVDBEdit>(this, Plain + field, Panel1);
        edit->SetBounds(63, params.HiddenTop, width, 20);
        edit->SetEditType(kind);
        if (maxLength)
            edit->SetMaxLength(maxLength);
        return edit;
    };
    const auto button = [&](const QString& field, TEditTypes kind) {
        auto* edit = Add<TKVDBComboEdit>(this, Button + field, Panel1);
        edit->SetBounds(63, params.HiddenTop, 135, 20);
        edit->SetEditType(kind);
        return edit;
    };
    // Evaluated when an editor's event fires, so the pickers see the dataset's state at that
    // moment and not the state during construction.
    const auto editing = [this] { return Editing(); };
    KVDBComboEdit_ENDPRODUCT_MONTH = button(QStringLiteral("ENDPRODUCT_MONTH"), etString);
    // The month cannot be typed; it comes from the chooser that the button handler opens.
    KVDBComboEdit_ENDPRODUCT_MONTH->SetReadOnly(true);
    FMonthEditor = KVDBComboEdit_ENDPRODUCT_MONTH;
    KVDBComboEdit_ENDPRODUCT_MONTH->OnButtonClick = Bind(&TEditEndProductMonthForm::KVDBComboEdit_ENDPRODUCT_MONTHButtonClick);
    KVDBComboEdit_ENDPRODUCT_ID = button(QStringLiteral("ENDPRODUCT_ID"), etString);
    // The button opens the picker even for an empty text, while OnSelect passes false and hands
    // the result back in Handled. The name and unit editors follow the same pattern.
    KVDBComboEdit_ENDPRODUCT_ID->OnButtonClick = [this](TObject*) { PickProductByID(true); };
    KVDBComboEdit_ENDPRODUCT_ID->OnSelect = [this](bool& Handled) { Handled = PickProductByID(false); };
    KVDBComboEdit_ENDPRODUCT_NAME = button(QStringLiteral("ENDPRODUCT_NAME"), etString);
    KVDBComboEdit_ENDPRODUCT_NAME->OnButtonClick = [this](TObject*) { PickProductByName(true); };
    KVDBComboEdit_ENDPRODUCT_NAME->OnSelect = [this](bool& Handled) { Handled = PickProductByName(false); };
    KVDBComboEdit_ENDPRODUCT_UNIT = button(QStringLiteral("ENDPRODUCT_UNIT"), etString);
    KVDBComboEdit_ENDPRODUCT_UNIT->OnButtonClick = [this](TObject*) { PickUnit(true); };
    KVDBComboEdit_ENDPRODUCT_UNIT->OnSelect = [this](bool& Handled) { Handled = PickUnit(false); };
    KVDBComboEdit_BILL_START_DATE = button(QStringLiteral("BILL_START_DATE"), etDate);
    BindDatePickerEditor(KVDBComboEdit_BILL_START_DATE, editing,
                         [this] { return PickDateInto(KVDBComboEdit_BILL_START_DATE, QStringLiteral("BILL_START_DATE")); });
    KVDBComboEdit_BILL_END_DATE = button(QStringLiteral("BILL_END_DATE"), etDate);
    BindDatePickerEditor(KVDBComboEdit_BILL_END_DATE, editing,
                         [this] { return PickDateInto(KVDBComboEdit_BILL_END_DATE, QStringLiteral("BILL_END_DATE")); });
    KVDBEdit_PRIOR_NUMBER = plain(QStringLiteral("PRIOR_NUMBER"), etFloat, 12);
    KVDBEdit_STOCK_INTO_NUMBER = plain(QStringLiteral("STOCK_INTO_NUMBER"), etFloat, 12);
    KVDBEdit_SELL_OUT_NUMBER = plain(QStringLiteral("SELL_OUT_NUMBER"), etFloat, 12);
    // A change in any of the three quantities recalculates the closing quantity. TODAY_NUMBER is
    // the result, so it is read-only and gets no handler.
    for (TKVDBEdit* quantity : {KVDBEdit_PRIOR_NUMBER, KVDBEdit_STOCK_INTO_NUMBER, KVDBEdit_SELL_OUT_NUMBER})
        quantity->OnChange = Bind(&TEditEndProductMonthForm::QuantityChange);
    KVDBEdit_TODAY_NUMBER = plain(QStringLiteral("TODAY_NUMBER"), etFloat);
    KVDBEdit_TODAY_NUMBER->SetReadOnly(true);
    for (int n = 1; n <= 4; ++n)
        plain(QStringLiteral("MONTH_NUMBER_FIELD%1").arg(n), etFloat, 12);
    // Both a plain and a button editor are created for each of these fields and told apart by
    // their prefix. The picker captures n by value because the loop variable no longer exists when
    // it runs.
    for (int n = 1; n <= 2; ++n) {
        const QString field = QStringLiteral("MONTH_TEXT_FIELD%1").arg(n);
        plain(field, etString);
        BindValueListEditor(button(field, etString), editing, [this, n] { return PickMonthTextField(n); });
    }
    KVDBEdit_NOTE = plain(QStringLiteral("NOTE"), etString, 0, 738);
    Button_Type->OnClick = Bind(&TEditEndProductMonthForm::Button_TypeClick);
    DS->OnStateChange = Bind(&TEditEndProductMonthForm::DSStateChange);
}

// An editor counts as placed when the last layout knows its name and has bound it; an unknown name
// gives false, not an error.
bool TEditEndProductMonthForm::Placed(const QString& Editor) const {
    const auto it = FPlacement.Editors.find(Editor);
    return it != FPlacement.Editors.end() && it->second.Bound;
}

// An editor that is not placed is ignored even though its component exists, so its text can't
// override the row. Two casts are needed because a placed name may belong to either editor class;
// a component of neither class also falls back to the row's field.
QString TEditEndProductMonthForm::Input(const QString& Editor, const QString& FieldName) const {
    if (Placed(Editor)) {
        TComponent* editor = FindComponent(Editor);
        if (auto* plain = dynamic_cast<TKVDBEdit*>(editor))
            return plain->Text();
        if (auto* button = dynamic_cast<TKVDBComboEdit*>(editor))
            return button->Text();
    }
    return Field(FieldName);
}

void TEditEndProductMonthForm::FormShow(TObject* Sender) {
    TLedgerRowEditForm::FormShow(Sender);
    // The positions matter: entry 0 gets the product number editor and entry 1 the month editor,
    // so the order of the list's checks must match. With fewer than two entries nothing is
    // assigned.
    if (ListChecks && ListChecks->size() >= 2) {
        (*ListChecks)[0].Control = KVDBComboEdit_ENDPRODUCT_ID;
        (*ListChecks)[1].Control = KVDBComboEdit_ENDPRODUCT_MONTH;
    }
    ApplyFieldLayout();
    ShowTypePath();
    if (Editing())
        FocusMonth();
    ShowStatus();
}

// Replaces FPlacement, on which Placed and Input rely, so it must run before values are read
// through them. Without an open LayoutQuery the placement and the colours are still worked out,
// from an empty row list.
void TEditEndProductMonthForm::ApplyFieldLayout() {
    std::vector<TPlacedRow> rows;
    if (LayoutQuery && LayoutQuery->Active())
        rows = ReadPlacedRows(*LayoutQuery);
    FPlacement = PlaceLedgerFields(rows);
    ApplyPlacementToControls(FPlacement, this, DS);
    const std::map<int, TColor> colours = LedgerLabelColours(rows);
    for (int n = 1; n <= 25; ++n) {
        // A slot without a colour is set back to clWindowText explicitly, so running this again
        // also clears a colour left from an earlier layout.
        const auto it = colours.find(n);
        Labels[n]->SetFontColor(it == colours.end() ? clWindowText : it->second);
    }
}

// Looks the path up anew from the row's type code, so it has to be called after each step that may
// change the type or the current row. An empty code skips the lookup and clears the caption.
void TEditEndProductMonthForm::ShowTypePath() {
    const QString code = Field(QStringLiteral("ENDPRODUCT_TYPE_ID"));
    QString path;
    if (!code.isEmpty())
        GetEndproductTypeFullName(code, path);
    Label240->SetBounds(15, Label240->Top(), 777, Label240->Height());
    Label240->SetCaption(path);
}

void TEditEndProductMonthForm::QuantityChange(TObject*) {
    // Without this guard a change event outside editing would write to a row that is merely being
    // shown.
    if (!Editing())
        return;
    // Each quantity is taken from its editor when placed and from the row otherwise, so a layout
    // that leaves one out still gives a closing quantity that counts it.
    const QString closing = LedgerClosingText(Input(Plain + QStringLiteral("PRIOR_NUMBER"), QStringLiteral("PRIOR_NUMBER")),
                                              Input(Plain + QStringLiteral("STOCK_INTO_NUMBER"), QStringLiteral("STOCK_INTO_NUMBER")),
                                              Input(Plain + QStringLiteral("SELL_OUT_NUMBER"), QStringLiteral("SELL_OUT_NUMBER")),
                                              Field(QStringLiteral("ENDPRODUCT_UNIT")));
    EditDataSet->FieldByName(QStringLiteral("TODAY_NUMBER"))->SetAsString(closing);
}

void TEditEndProductMonthForm::Button_addClick(TObject* Sender) {
    // The type is read before the base class adds the row, because afterwards the current row is
    // the new one. The new row so inherits the type of the row it was started from; if that type
    // is empty, for example in an empty list, LastTypeID keeps the type used before.
    const QString type = Field(QStringLiteral("ENDPRODUCT_TYPE_ID"));
    if (!type.isEmpty())
        LastTypeID = type;
    TLedgerRowEditForm::Button_addClick(Sender);
    // The base class may not have started a new row, so the type is written only when the dataset
    // really is being edited.
    if (Editing())
        EditDataSet->FieldByName(QStringLiteral("ENDPRODUCT_TYPE_ID"))->SetAsString(LastTypeID);
    ShowTypePath();
    FocusMonth();
}

void TEditEndProductMonthForm::button_editClick(TObject* Sender) {
    TLedgerRowEditForm::button_editClick(Sender);
    FocusMonth();
}

void TEditEndProductMonthForm::button_deleteClick(TObject* Sender) {
    // The check runs before the base class deletes, and its abort leaves this method at that
    // point. The order of the conditions matters: STATUS is read only once the dataset is known to
    // be open and to have a row. A row with another status skips the check and goes straight to
    // the base class.
    if (BeforeDeleteCheck && EditDataSet && EditDataSet->Active() && !EditDataSet->IsEmpty() &&
        Field(QStringLiteral("STATUS")) == LedgerStatusOpen)
        BeforeDeleteCheck();
    TLedgerRowEditForm::button_deleteClick(Sender);
    // Another row, or none, may be current after the delete, so the status and the type path are
    // read again.
    ShowStatus();
    ShowTypePath();
    FocusMonth();
}

void TEditEndProductMonthForm::button_saveClick(TObject* Sender) {
    if (Editing()) {
        // The checked values are those in the placed editors, except the type, which is read
        // straight from the row.
        TLedgerSaveInput input;
        input.Month = Input(Button + QStringLiteral("ENDPRODUCT_MONTH"), QStringLiteral("ENDPRODUCT_MONTH"));
        input.ProductID = Input(Button + QStringLiteral("ENDPRODUCT_ID"), QStringLiteral("ENDPRODUCT_ID"));
        input.Unit = Input(Button + QStringLiteral("ENDPRODUCT_UNIT"), QStringLiteral("ENDPRODUCT_UNIT"));
        input.StartDate = Input(Button + QStringLiteral("BILL_START_DATE"), QStringLiteral("BILL_START_DATE"));
        input.EndDate = Input(Button + QStringLiteral("BILL_END_DATE"), QStringLiteral("BILL_END_DATE"));
        input.TypeID = Field(QStringLiteral("ENDPRODUCT_TYPE_ID"));
        const TLedgerSaveRefusal refusal = LedgerSaveRefusal(input, EndproductIDCaption, EndproductUnitCaption);
        // An empty text means nothing is refused. Otherwise the method returns before the base
        // class saves, and the row stays in editing for correction.
        if (!refusal.Text.isEmpty()) {
            ShowWarning(refusal.Text);
            // A refusal that names none of these three editors moves no focus. CanFocus is asked
            // first because the layout need not show the editor concerned.
            TControl* focus = refusal.Focus == TLedgerFocus::Month       ? KVDBComboEdit_ENDPRODUCT_MONTH
                              : refusal.Focus == TLedgerFocus::ProductID ? KVDBComboEdit_ENDPRODUCT_ID
                              : refusal.Focus == TLedgerFocus::Unit      ? KVDBComboEdit_ENDPRODUCT_UNIT
                                                                         : nullptr;
            if (focus && focus->CanFocus())
                focus->SetFocus();
            return;
        }
        // A quantity the layout does not place keeps its stored value.
        for (const TLedgerQuantity& q : LedgerQuantities())
            if (Placed(q.Editor))
                EditDataSet->FieldByName(q.Field)->SetAsFloat(MoneyTextToFloat(Input(q.Editor, q.Field)));
    }
    // Reached with the quantities already converted and stored, or directly when the row is not
    // being edited.
    TLedgerRowEditForm::button_saveClick(Sender);
}

void TEditEndProductMonthForm::Button_TypeClick(TObject*) {
    // A cancelled pick leaves the row, LastTypeID and the path as they were.
    if (!PickRecordType(TypePicker, EditDataSet))
        return;
    // A lookup field derives its name from the type code and must not be written; a dataset
    // without the field gives null from FindField. Only a plain name field is filled by hand.
    TField* name = EditDataSet->FindField(QStringLiteral("ENDPRODUCT_TYPE_NAME"));
    if (name && !name->Lookup())
        name->SetAsString(TypePicker->SelectedNodeName);
    // Remembered as the fallback type for the next added row.
    LastTypeID = TypePicker->SelectedNodeID;
    ShowTypePath();
}

void TEditEndProductMonthForm::DSStateChange(TObject*) {
    ShowStatus();
    // The type button is the opposite of the add button: it is available just while adding is not.
    Button_Type->SetEnabled(!Button_add->Enabled());
}

void TEditEndProductMonthForm::KVDBComboEdit_ENDPRODUCT_MONTHButtonClick(TObject*) {
    if (!Editing())
        return;
    auto* chooser = CreateForm<TSelectMonthForm>(nullptr);
    chooser->PresetMonth = Field(QStringLiteral("ENDPRODUCT_MONTH"));
    QString month;
    // The month is copied inside the callback, so nothing here relies on the chooser outliving
    // ExecuteDialog. Editing is tested again afterwards because the dataset's state may have
    // changed while the dialog was open.
    if (ExecuteDialog(chooser, [&] {
            month = ChosenMonthText(chooser);
        }) &&
        Editing())
        EditDataSet->FieldByName(QStringLiteral("ENDPRODUCT_MONTH"))->SetAsString(month);
}

// Shared by the number and name editors; ByName selects the editor, the condition and the label.
// False means no picker was opened: the row is not being edited, no picker is set, or the text is
// blank without Force. A cancelled picker still gives true, so Enter counts as used.
bool TEditEndProductMonthForm::PickProduct(bool ByName, bool Force) {
    if (!Editing() || !ProductPicker)
        return false;
    TKVDBComboEdit* edit = ByName ? KVDBComboEdit_ENDPRODUCT_NAME : KVDBComboEdit_ENDPRODUCT_ID;
    const QString text = edit->Text().trimmed();
    if (text.isEmpty() && !Force)
        return false;
    const TProductPickCondition pick = ByName ? ProductNamePickCondition(text) : ProductNumberPickCondition(text);
    ProductPicker->SetFindCondition(pick.Condition, {});
    ProductPicker->SetFindLabel(pick.Label);
    ProductPicker->SetFindLabelWidth(Panel4->Width() - 10);
    ProductPicker->SelectRootNode();
    TPickedProduct product;
    if (ProductPicker->Execute(product) && Editing()) {
        // The four fields are written together so that number, name, unit and type belong to the
        // same product. The path follows because the type may be a different one.
        EditDataSet->FieldByName(QStringLiteral("ENDPRODUCT_ID"))->SetAsString(product.EndproductID);
        EditDataSet->FieldByName(QStringLiteral("ENDPRODUCT_NAME"))->SetAsString(product.EndproductName);
        EditDataSet->FieldByName(QStringLiteral("ENDPRODUCT_UNIT"))->SetAsString(product.EndproductUnit);
        EditDataSet->FieldByName(QStringLiteral("ENDPRODUCT_TYPE_ID"))->SetAsString(product.EndproductTypeID);
        ShowTypePath();
    }
    return true;
}

bool TEditEndProductMonthForm::PickProductByID(bool Force) { return PickProduct(false, Force); }
bool TEditEndProductMonthForm::PickProductByName(bool Force) { return PickProduct(true, Force); }

bool TEditEndProductMonthForm::PickUnit(bool Force) {
    // Unlike the product pickers, Enter opens this one only when the unit is blank; a unit already
    // typed is kept and false is returned.
    if (!Editing() || (!Force && !KVDBComboEdit_ENDPRODUCT_UNIT->Text().trimmed().isEmpty()))
        return false;
    QString unit;
    if (PickProductUnit(this, unit) && Editing())
        EditDataSet->FieldByName(QStringLiteral("ENDPRODUCT_UNIT"))->SetAsString(unit);
    return true;
}

bool TEditEndProductMonthForm::PickMonthTextField(int N) {
    if (!Editing())
        return false;
    // N selects both the field and its value table: 2 gives MONTH_TEXT_FIELD2 and
    // KV_MONTH_TEXT_FIELD2_TABLE.
    const QString field = QStringLiteral("MONTH_TEXT_FIELD%1").arg(N);
    QString caption;
    // Locate moves the layout query to the field's row, from which the caption is read. Without an
    // open layout or a matching row the caption stays empty and the picker is opened all the same.
    if (LayoutQuery && LayoutQuery->Active() && LayoutQuery->Locate(QStringLiteral("FIELD_NAME"), field))
        caption = LayoutQuery->FieldByName(QStringLiteral("FIELD_DISPLAY_NAME"))->AsString();
    return ChooseListValueInto(EditDataSet, field, caption, QStringLiteral("KV_MONTH_TEXT_FIELD%1_TABLE").arg(N), this);
}
