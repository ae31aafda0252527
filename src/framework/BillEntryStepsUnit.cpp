/*
 * Stands behind the editors and buttons of a bill window: a click or Enter opens a modal picker,
 * and the value picked is written to the dataset. The pickers write only while RecordEditing
 * holds, and test it after the window closes. The Bind functions connect editors to a pick
 * function; on Enter its bool goes back to the editor, on a button click it is dropped.
 */
#include "BillEntryStepsUnit.h"

#include <memory>
#include <utility>

#include "DataSetUnit.h"
#include "DateFormUnit.h"
#include "GeneralFunUnit.h"
#include "KVAppPopBillFormUnit.h"
#include "KVEditUnit.h"
#include "KVFunUnit.h"
#include "PickServiceUnit.h"
#include "SelectEditFormUnit.h"
#include "SelectEmployeeFormUnit.h"
#include "SetBillIDFormUnit.h"
#include "SharedState.h"

bool RecordEditing(const TDataSet* Record) {
    return Record && (Record->State() == dsEdit || Record->State() == dsInsert);
}

// With Enter, a valid typed date returns False at once, without a calendar. Otherwise the calendar
// opens, and closing it without a date returns FromEnter: True after Enter, so the focus stays,
// and False after the button.
bool PickDateIntoField(TDataSet* Record, const QString& FieldName, const TCustomEdit* Edit, bool FromEnter) {
    const QString typed = Edit->Text();
    if (FromEnter && CheckDateText(typed, QStringLiteral("错误的日期格式"))) return false;
    QString picked;
    PickDate(typed, CurrentDateText, picked);
    if (picked.isEmpty()) return FromEnter;
    if (RecordEditing(Record)) Record->FieldByName(FieldName)->SetAsString(picked);
    return false;
}

bool PickHeaderDateField(const TComponent* Form, TDataSet* Header, const QString& FieldName, bool FromEnter) {
    // Outside an edit the calendar does not open at all, and False lets Enter move on.
    if (!RecordEditing(Header)) return false;
    const auto* edit = dynamic_cast<const TCustomEdit*>(Form->FindComponent(QStringLiteral("KVDBComboEdit_") + FieldName));
    return PickDateIntoField(Header, FieldName, edit, FromEnter);
}

// Form must hold an editor for each of the three names, since the handlers are set on it directly.
void BindHeaderDateEditors(const TComponent* Form, const std::function<bool(const QString& FieldName, bool FromEnter)>& Pick) {
    for (const char* field : {"BILL_DATE", "BILL_DATE_FIELD1", "BILL_DATE_FIELD2"}) {
        const QString name = QString::fromLatin1(field);
        auto* edit = dynamic_cast<TKVDBComboEdit*>(Form->FindComponent(QStringLiteral("KVDBComboEdit_") + name));
        // Pick and name are captured by value because the handlers run long after this loop and
        // the caller's argument are gone.
        edit->OnButtonClick = [Pick, name](TObject*) { Pick(name, false); };
        edit->OnSelect = [Pick, name](bool& Value) { Value = Pick(name, true); };
    }
}

bool ChooseListValueInto(TDataSet* Record, const QString& Field, const QString& Caption, const QString& Table,
                         const TCustomEdit* Edit, bool FromButton, TComponent* Owner) {
    // An editor holding only spaces counts as empty, so Enter opens the list there too.
    if (!FromButton && !Edit->Text().trimmed().isEmpty()) return false;
    auto* picker = CreateForm<TSelectEditForm>(Owner);
    // Frees the picker on every way out, an exception included, instead of leaving it to Owner;
    // the picked text has been read from its query by then.
    struct TFree {
        TSelectEditForm* Picker;
        ~TFree() { Picker->Free(); }
    } free{picker};
    picker->Setup(Field, Caption, Table);
    picker->Query->OpenQuery();
    ForceWindowFocus(picker);
    if (picker->ShowModal() != mrOk) return true;
    if (RecordEditing(Record)) Record->FieldByName(Field)->SetAsString(picker->Query->FieldByName(Field)->AsString());
    return false;
}

void BindComboPick(TKVDBComboEdit* Edit, const std::function<bool(bool FromButton)>& Pick) {
    Edit->OnButtonClick = [Pick](TObject*) { Pick(true); };
    Edit->OnSelect = [Pick](bool& Value) { Value = Pick(false); };
}

void PickBillEmployee(TSelectEmployeeForm* Picker, TDataSet* Header) {
    if (!RecordEditing(Header) || !Picker) return;
    // Set before each showing, because the picker belongs to the caller and keeps its settings
    // between calls.
    Picker->NodeOnly = false;
    // Header is tested again since its state can change while the modal window is open.
    if (Picker->ShowModal() != mrOk || !RecordEditing(Header)) return;
    Header->FieldByName(QStringLiteral("BILL_EMPLOYEE_NAME"))
        ->SetAsString(Picker->Query_Select->FieldByName(QStringLiteral("EMPLOYEE_NAME"))->AsString());
}

// The popup also opens on a line that is not being edited, but then serves for reading only and
// nothing is written back.
void EditLineCostPrice(TDataSet* Lines, const QString& CostField, const QString& EmptyWarning) {
    if (!Lines->Active() || Lines->IsEmpty()) {
        ShowWarning(EmptyWarning);
        return;
    }
    std::unique_ptr<ICostPricePopup> popup = CreatePickService<ICostPricePopup>(Application);
    if (!popup) return;
    TField* cost = Lines->FieldByName(CostField);
    popup->SetCostPriceText(cost->AsString());
    popup->SetCostPriceEditable(RecordEditing(Lines));
    if (!popup->Execute() || !RecordEditing(Lines)) return;
    const QString text = popup->CostPriceText().trimmed();
    bool number = false;
    // Only the flag matters; the field gets the trimmed text, not the converted number. So " 12.50
    // " is stored as "12.50", an empty text clears the field to null, and "abc" leaves the old
    // price.
    text.toDouble(&number);
    if (text.isEmpty())
        cost->SetValue(Variant());
    else if (number)
        cost->SetAsString(text);
}

// Makes no RecordEditing test of its own, so the caller has to bring the line into edit or insert
// first.
void PutPickedProduct(TDataSet* Lines, const TPickedProduct& Product, const QString& CostField) {
    const std::pair<const char*, const QString*> values[] = {{"ENDPRODUCT_ID", &Product.EndproductID},
                                                             {"ENDPRODUCT_NAME", &Product.EndproductName},
                                                             {"ENDPRODUCT_UNIT", &Product.EndproductUnit},
                                                             {"ENDPRODUCT_TYPE_ID", &Product.EndproductTypeID}};
    // The table holds pointers into Product, which outlives the loop, so no text is copied to
    // build it.
    for (const auto& [field, value] : values) Lines->FieldByName(QString::fromLatin1(field))->SetAsString(*value);
    Lines->FieldByName(CostField)->SetAsString(Product.EndproductCostPrice);
}

void FocusQuantityAboveNote(TControl* Quantity, const TControl* Note) {
    // Note is tested before its Top is read. Equal tops do not count as above: with both at 40 the
    // focus stays where it is.
    if (Quantity->Visible() && Quantity->Enabled() && Note && Quantity->Top() < Note->Top() && Quantity->CanFocus())
        Quantity->SetFocus();
}

// BillID is written only after OK, so a cancelled window leaves the caller's value untouched. The
// form has no owner and is destroyed by the unique_ptr.
bool AskCopyBillID(const QString& BillType, int TableMode, QString& BillID) {
    std::unique_ptr<TSetBillIDForm> numberForm(CreateForm<TSetBillIDForm>(nullptr));
    numberForm->BillType = BillType;
    numberForm->TableMode = TableMode;
    if (numberForm->ShowModal() != mrOk) return false;
    BillID = numberForm->BillID();
    return true;
}

void ArrangeBillEntryButtons(TKVAppPopBillForm& Form, TBitBtn* Copy) {
    // Each pair is left and top. Lefts step by the button width of 76 (101, 177, 253) and the
    // second row starts at 9 + 27 = 36, so the buttons touch without overlapping; a new width or
    // height means new positions here.
    const std::pair<TBitBtn*, std::pair<int, int>> places[] = {
        {Form.Button_New, {101, 9}},     {Form.button_add, {177, 9}},     {Form.button_edit, {253, 9}},
        {Form.button_delete, {329, 9}},  {Form.button_save, {405, 9}},    {Form.button_cancel, {481, 9}},
        {Copy, {557, 9}},                {Form.Button_Print, {633, 9}},   {Form.button1_first, {177, 36}},
        {Form.button1_prior, {253, 36}}, {Form.button1_next, {329, 36}},  {Form.button1_last, {405, 36}},
        {Form.button_Ok, {481, 36}},     {Form.button_close, {557, 36}}};
    for (const auto& [button, at] : places) button->SetBounds(at.first, at.second, 76, 27);
}
