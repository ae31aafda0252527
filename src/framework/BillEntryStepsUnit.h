#pragma once
// Steps the delivery and the purchase bill entry windows take alike: the calendar and value-list
// pickers of an editor, the header's employee pick, a line's cost price popup, the product a line
// takes from the product picker, the number a bill copy is typed under, and the button rows.

#include <QString>
#include <functional>

class TBitBtn;
class TComponent;
class TControl;
class TCustomEdit;
class TDataSet;
class TKVAppPopBillForm;
class TKVDBComboEdit;
class TSelectEmployeeForm;
struct TPickedProduct;

// Record is in edit or insert.
bool RecordEditing(const TDataSet* Record);

// The calendar for the date field of Record from the button or Enter (FromEnter) of Edit; an
// Enter on a date typed right picks nothing. True keeps the focus in Edit.
bool PickDateIntoField(TDataSet* Record, const QString& FieldName, const TCustomEdit* Edit, bool FromEnter);
// The calendar of the header date editor KVDBComboEdit_<FieldName> of Form, while Header is edited.
bool PickHeaderDateField(const TComponent* Form, TDataSet* Header, const QString& FieldName, bool FromEnter);
// The button and Enter of the three header date editors of Form (BILL_DATE, BILL_DATE_FIELD1,
// BILL_DATE_FIELD2) run Pick with the field and whether it came from Enter.
void BindHeaderDateEditors(const TComponent* Form, const std::function<bool(const QString& FieldName, bool FromEnter)>& Pick);

// The value list window (owned by Owner) of Field over Table, from the button or Enter of Edit (an
// Enter only in an empty editor); the value picked goes into Record while it is edited. True keeps
// the focus in Edit (the window closed without OK).
bool ChooseListValueInto(TDataSet* Record, const QString& Field, const QString& Caption, const QString& Table,
                         const TCustomEdit* Edit, bool FromButton, TComponent* Owner);

// The button of Edit runs Pick(true), its Enter Pick(false); what Pick returns keeps the focus.
void BindComboPick(TKVDBComboEdit* Edit, const std::function<bool(bool FromButton)>& Pick);

// The employee picker for BILL_EMPLOYEE_NAME of Header, while Header is edited.
void PickBillEmployee(TSelectEmployeeForm* Picker, TDataSet* Header);

// The cost price popup on CostField of the current line, editable while the line is edited; a
// number or an empty text is taken. Without a line EmptyWarning is shown.
void EditLineCostPrice(TDataSet* Lines, const QString& CostField, const QString& EmptyWarning);

// The picked product's code, name, unit and type into the line, its cost price into CostField.
void PutPickedProduct(TDataSet* Lines, const TPickedProduct& Product, const QString& CostField);
// The focus into the quantity editor when it shows above the note editor.
void FocusQuantityAboveNote(TControl* Quantity, const TControl* Note);

// Asks for the number of a bill copy of BillType in the bills of TableMode; False when cancelled.
bool AskCopyBillID(const QString& BillType, int TableMode, QString& BillID);

// The entry window's two button rows, the copy button between cancel and print.
void ArrangeBillEntryButtons(TKVAppPopBillForm& Form, TBitBtn* Copy);
