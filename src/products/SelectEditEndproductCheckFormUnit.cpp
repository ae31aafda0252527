/*
 * Lists and edits the stocktaking records of one product. The caller sets the product, rights and
 * rounding rules before showing; FormShow then fills the stamps, asks for a find condition and
 * loads the list. A new record copies the product's data and stock, and the change handlers of the
 * number boxes keep book quantity, counted quantity, difference, price and money in step. Focus
 * flags tell typed changes from those the handlers cause themselves. Changing the status goes
 * through button_OkClick, which re-reads the record and the product.
 */
#include "SelectEditEndproductCheckFormUnit.h"

#include "ChoiceFunUnit.h"
#include "DateFormUnit.h"
#include "EndproductCheckRulesUnit.h"
#include "FindValuePickerUnit.h"
#include "GeneralFunUnit.h"
#include "GridFooterValueUnit.h"
#include "KVExcelUnit.h"
#include "KVFunUnit.h"
#include "ListPanelsUnit.h"
#include "ListWindowStepsUnit.h"
#include "MoneyFunUnit.h"
#include "NumberLengthsUnit.h"
#include "ProductWindowStepsUnit.h"
#include "ProductsArraysUnit.h"
#include "SelectEmployeeFormUnit.h"
#include "SelectPrintTableFormUnit.h"
#include "SetStatusFormUnit.h"
#include "SharedState.h"
#include "SysOptionsUnit.h"

namespace {

constexpr TColor UnverifiedCheckColor = 0xFEFDE2;

// Takes the same Top as the box beside it and sits 3 pixels lower to line up with its text: a row
// at 56 puts the label at 59. The width of 60 fits the 64 between a label and its box.
TLabel* AddLabel(TComponent* Owner, QWidget* Parent, const char* Name, const QString& Caption, int Left, int Top) {
    auto* label = Add<TLabel>(Owner, QString::fromLatin1(Name), Parent);
    label->SetCaption(Caption);
    label->SetBounds(Left, Top + 3, 60, 21);
    return label;
}

// Serves plain and combo boxes alike and returns the exact type, so the constructor can reach the
// combo events without a cast.
template <class T>
T* AddBox(TComponent* Owner, QWidget* Parent, const char* Name, TKVDataSource* DS, const char* Field, int Left,
          int Top, int Width) {
    auto* box = Add<T>(Owner, QString::fromLatin1(Name), Parent);
    box->SetBounds(Left, Top, Width, 21);
    box->SetDataSource(DS);
    box->SetDataField(QString::fromLatin1(Field));
    return box;
}

void NumberBox(TKVDBEdit* Box, int MaxLength) {
    Box->SetEditType(etFloat);
    Box->SetMaxLength(MaxLength);
}

}  // namespace

// Builds the controls and connects the handlers; columns, statements and captions follow in
// FormCreate.
TSelectEditEndproductCheckForm::TSelectEditEndproductCheckForm(TComponent* AOwner) : TKVAppPopForm(AOwner) {
    SetName(QStringLiteral("SelectEditEndproductCheckForm"));
    SetCaption(QStringLiteral("产品库存盘点资料录入编辑窗口"));
    SetConstraints({857, 500, 857, 500});
    SetClientSize(857, 500);
    Query->SetName(QStringLiteral("Query"));
    Panel3->SetHeight(136);
    Panel4 = Add<TPanel>(this, "Panel4", Panel3);      Panel4->SetAlign(alTop); Panel4->SetHeight(26);
    KV3DLabel1 = Add<TLabel>(this, "KV3DLabel1", Panel4); KV3DLabel1->SetBounds(8, 4, 840, 18);
    KV3DLabel1->SetAlignment(taCenter);

    // Four columns, 212 apart. A box starts 64 after its label and is 140 wide, so the first ends
    // at 204, clear of the next label at 220. The name box adds 212 to its width to cover the
    // third column, ending at 636 before the unit label at 644.
    const int l1 = 8, l2 = 220, l3 = 432, l4 = 644, b = 64, w = 140;
    Label_ID = AddLabel(this, Panel3, "Label_ID", QString(), l1, 30);
    KVDBEdit11 = AddBox<TKVDBEdit>(this, Panel3, "KVDBEdit11", DS, "ENDPRODUCT_ID", l1 + b, 30, w);
    Label_Name = AddLabel(this, Panel3, "Label_Name", QString(), l2, 30);
    KVDBEdit12 = AddBox<TKVDBEdit>(this, Panel3, "KVDBEdit12", DS, "ENDPRODUCT_NAME", l2 + b, 30, w + 212);
    Label_Unit = AddLabel(this, Panel3, "Label_Unit", QString(), l4, 30);
    KVDBEdit13 = AddBox<TKVDBEdit>(this, Panel3, "KVDBEdit13", DS, "ENDPRODUCT_UNIT", l4 + b, 30, w);

    AddLabel(this, Panel3, "Label1", QStringLiteral("盘点编号"), l1, 56);
    KVDBEdit1 = AddBox<TKVDBEdit>(this, Panel3, "KVDBEdit1", DS, "ENDPRODUCT_CHECK_ID", l1 + b, 56, w);
    AddLabel(this, Panel3, "Label2", QStringLiteral("盘点时间"), l2, 56);
    // Date and time share one column: 90 for the date, a gap of 4 and 46 for the time make up the
    // usual 140.
    KVDBComboEdit30 = AddBox<TKVDBComboEdit>(this, Panel3, "KVDBComboEdit30", DS, "CHECK_DATE", l2 + b, 56, 90);
    KVDBEdit4 = AddBox<TKVDBEdit>(this, Panel3, "KVDBEdit4", DS, "CHECK_TIME", l2 + b + 94, 56, 46);
    AddLabel(this, Panel3, "Label3", QStringLiteral("盘点人员"), l3, 56);
    KVDBComboEdit31 = AddBox<TKVDBComboEdit>(this, Panel3, "KVDBComboEdit31", DS, "CHECK_EMPLOYEE_NAME", l3 + b, 56, w);
    AddLabel(this, Panel3, "Label4", QStringLiteral("产品单价"), l4, 56);
    KVDBEdit6 = AddBox<TKVDBEdit>(this, Panel3, "KVDBEdit6", DS, "CHECK_PRICE", l4 + b, 56, w);

    AddLabel(this, Panel3, "Label5", QStringLiteral("账面数量"), l1, 82);
    KVDBEdit3 = AddBox<TKVDBEdit>(this, Panel3, "KVDBEdit3", DS, "BEHOVE_NUMBER", l1 + b, 82, w);
    AddLabel(this, Panel3, "Label6", QStringLiteral("实有数量"), l2, 82);
    KVDBEdit10 = AddBox<TKVDBEdit>(this, Panel3, "KVDBEdit10", DS, "FACT_NUMBER", l2 + b, 82, w);
    AddLabel(this, Panel3, "Label7", QStringLiteral("盈亏数量"), l3, 82);
    KVDBEdit2 = AddBox<TKVDBEdit>(this, Panel3, "KVDBEdit2", DS, "CHECK_NUMBER", l3 + b, 82, w);
    AddLabel(this, Panel3, "Label8", QStringLiteral("盈亏金额"), l4, 82);
    KVDBEdit7 = AddBox<TKVDBEdit>(this, Panel3, "KVDBEdit7", DS, "CHECK_MONEY", l4 + b, 82, w);

    AddLabel(this, Panel3, "Label9", QStringLiteral("备注"), l1, 108);
    KVDBEdit5 = AddBox<TKVDBEdit>(this, Panel3, "KVDBEdit5", DS, "NOTE", l1 + b, 108, 776);

    for (TKVDBEdit* fixed : {KVDBEdit11, KVDBEdit12, KVDBEdit13}) {
        fixed->SetTag(2);
        fixed->SetTabStop(false);
    }
    KVDBEdit1->SetTag(2);
    KVDBEdit3->SetTag(2);
    for (TKVDBEdit* number : {KVDBEdit3, KVDBEdit10, KVDBEdit2, KVDBEdit7}) NumberBox(number, 12);
    NumberBox(KVDBEdit6, 20);
    KVDBComboEdit30->SetEditType(etDate);
    KVDBEdit4->SetEditType(etTime);
    KVDBEdit4->SetMaxLength(5);

    // Grid stays null if the inherited grid is of another class, hence the tests for it wherever
    // it is used later.
    Grid = dynamic_cast<TKVNDBGrid*>(DBGrid);
    if (Grid) {
        Grid->LayoutFormName = QStringLiteral("SelectEditEndproductCheckForm");
        Grid->LayoutTableName = QStringLiteral("SYS_SELECT_ENDPRODUCT_CHECK_TABLE");
        Grid->LayoutDatabaseName = MainDatabaseName;
        Grid->SetLayoutWithOrder(true);
        Grid->SetFillEmptyRows(true);
        Grid->SetFooterRowCount(1);
        Grid->SetSumListActive(true);
        Grid->OnApplyCellAttr = Bind(&TSelectEditEndproductCheckForm::DBGridApplyCellAttr);
        Grid->OnMouseDown = [this](TObject*, TMouseButton Button, TShiftState, int, int) {
            if (Button == TMouseButton::mbRight) Grid->RestoreDefaultLayout();
        };
    }
    FindFormDialog = Add<TFindFormDialog>(this, "FindFormDialog");

    button_find->SetCaption(QStringLiteral("查找"));
    button_Ok->SetCaption(QStringLiteral("审核[F3]"));
    button_find->OnClick = Bind(&TSelectEditEndproductCheckForm::button_findClick);
    button_Ok->OnClick = Bind(&TSelectEditEndproductCheckForm::button_OkClick);
    Button_Print->OnClick = Bind(&TSelectEditEndproductCheckForm::Button_PrintClick);
    DBGrid->OnDblClick = nullptr;
    Query->AfterInsert = Bind(&TSelectEditEndproductCheckForm::QueryAfterInsert);
    Query->OnCalcFields = Bind(&TSelectEditEndproductCheckForm::QueryCalcFields);
    KVDBComboEdit30->OnButtonClick = Bind(&TSelectEditEndproductCheckForm::KVDBComboEdit30ButtonClick);
    KVDBComboEdit30->OnSelect = [this](bool& Handled) { KVDBComboEdit30Select(Handled); };
    KVDBComboEdit31->OnButtonClick = Bind(&TSelectEditEndproductCheckForm::KVDBComboEdit31ButtonClick);
    KVDBEdit3->OnChange = Bind(&TSelectEditEndproductCheckForm::KVDBEdit3Change);
    KVDBEdit10->OnChange = Bind(&TSelectEditEndproductCheckForm::KVDBEdit10Change);
    KVDBEdit2->OnChange = Bind(&TSelectEditEndproductCheckForm::KVDBEdit2Change);
    KVDBEdit6->OnChange = Bind(&TSelectEditEndproductCheckForm::KVDBEdit6Change);
    KVDBEdit7->OnChange = Bind(&TSelectEditEndproductCheckForm::KVDBEdit7Change);
    // The counted quantity, KVDBEdit10, has no flag: its handler recalculates on every change
    // while a record is being edited.
    const std::pair<TKVDBEdit*, bool*> flags[] = {
        {KVDBEdit3, &BookFocused}, {KVDBEdit2, &DifferenceFocused}, {KVDBEdit6, &PriceFocused}, {KVDBEdit7, &MoneyFocused}};
    for (const auto& [box, flag] : flags) {
        // The handlers outlive this loop and the array, so they capture a copy of the pointer. It
        // points to a member of the form, not to the array.
        bool* f = flag;
        box->OnEnter = [f](TObject*) { *f = true; };
        box->OnExit = [f](TObject*) { *f = false; };
    }
    FindFormDialog->PopupWindow = [this](QString& Value, QString& ID, QString& FieldName) {
        FindFormDialogPopupWindow(Value, ID, FieldName);
    };
}

// Prepares the window from the current row of Products, as an alternative to filling the members
// one by one. It has to come before the window is shown, since LoadCheckList builds its statement
// on SelectHead.
void TSelectEditEndproductCheckForm::SetProduct(TKVQuery* Products) {
    ProductQuery = Products;
    const QString id = Products->FieldByName(QStringLiteral("ENDPRODUCT_ID"))->AsString();
    const QString name = Products->FieldByName(QStringLiteral("ENDPRODUCT_NAME"))->AsString();
    ProductCondition = EndproductCheckProductCondition(id, name);
    SelectHead = QStringLiteral("SELECT * FROM KV_ENDPRODUCT_CHECK_TABLE WHERE ") + ProductCondition;
    KV3DLabel1->SetCaption(EndproductIDCaption + QLatin1Char(':') + id + QLatin1Char(' ') + EndproductNameCaption +
                           QLatin1Char(':') + name);
}

// Sets up everything that doesn't depend on the caller. The query is not opened here, because the
// product and the find condition are not settled until FormShow.
void TSelectEditEndproductCheckForm::FormCreate(TObject* Sender) {
    TKVAppPopForm::FormCreate(Sender);
    FieldsData = std::make_shared<TFieldsDataArray>(EndproductCheckColumns(FinancialFormat));
    PrintFields = EndproductCheckPrintFields();
    EndproductCheckSortChoices(DateSortDescending, SortCaptions, SortFields);
    TCheckData check;
    check.SqlPrefix = QStringLiteral("SELECT ENDPRODUCT_CHECK_ID FROM KV_ENDPRODUCT_CHECK_TABLE WHERE ");
    check.Pairs[0] = {QStringLiteral("ENDPRODUCT_CHECK_ID"), QStringLiteral("ENDPRODUCT_CHECK_ID"), {}, {},
                      QStringLiteral("C")};
    check.TriggerField = QStringLiteral("ENDPRODUCT_CHECK_ID");
    check.Message = QStringLiteral("盘点编号重复");
    check.IsDuplicateCheck = true;
    CheckData = std::make_shared<TCheckDataArray>(TCheckDataArray{check});
    InsertData = std::make_shared<TInsertDataArray>();
    EditData = std::make_shared<TEditDataArray>();

    Query->SetTableName(QStringLiteral("KV_ENDPRODUCT_CHECK_TABLE"));
    Query->ActiveStatus = true;
    Query->SetStatusEditValue(CheckStatusOpen);
    Query->ActiveControl = QStringLiteral("KVDBEdit10");
    // One list feeds the insert and the update, so column names and parameters cannot get out of
    // step: CHECK_DATE yields CHECK_DATE, :CHECK_DATE and CHECK_DATE = :CHECK_DATE. A column added
    // to the table must be added here to be saved. The calculated and lookup fields below stay
    // out, as the table has no such columns.
    static const char* const stored[] = {
        "ENDPRODUCT_CHECK_ID", "ENDPRODUCT_TYPE_ID", "ENDPRODUCT_ID", "ENDPRODUCT_NAME", "ENDPRODUCT_UNIT",
        "CHECK_DATE",          "CHECK_TIME",         "BEHOVE_NUMBER", "FACT_NUMBER",     "CHECK_NUMBER",
        "CHECK_PRICE",         "CHECK_MONEY",        "CHECK_EMPLOYEE_NAME", "NOTE",      "STATUS",
        "VERIFY_NAME",         "VERIFY_DATE",        "EDIT_NAME",     "EDIT_DATE",       "CREATE_NAME",
        "CREATE_DATE"};
    QStringList names, params, sets;
    for (const char* c : stored) {
        const QString n = QString::fromLatin1(c);
        names << n;
        params << QLatin1Char(':') + n;
        sets << n + QStringLiteral(" = :") + n;
    }
    UpdateSQL1->InsertSQL().SetText(QStringLiteral("INSERT INTO KV_ENDPRODUCT_CHECK_TABLE (") + names.join(", ") +
                                    QStringLiteral(") VALUES (") + params.join(", ") + QLatin1Char(')'));
    // The old number identifies the row, because ENDPRODUCT_CHECK_ID is itself among the columns
    // being set.
    UpdateSQL1->ModifySQL().SetText(QStringLiteral("UPDATE KV_ENDPRODUCT_CHECK_TABLE SET ") + sets.join(", ") +
                                    QStringLiteral(" WHERE ENDPRODUCT_CHECK_ID = :OLD_ENDPRODUCT_CHECK_ID"));
    UpdateSQL1->DeleteSQL().SetText(
        QStringLiteral("DELETE FROM KV_ENDPRODUCT_CHECK_TABLE WHERE ENDPRODUCT_CHECK_ID = :OLD_ENDPRODUCT_CHECK_ID"));
    Query->SetDataArrays(FieldsData, CheckData, InsertData, EditData);
    if (Grid) Grid->SetFieldsData(FieldsData);
    FindFormDialog->SetFieldsData(FieldsData);
    SetUpListFind(FindFormDialog, QStringLiteral("产品库存盘点资料"), QStringLiteral("KV_ENDPRODUCT_CHECK_TABLE"), Query);

    Label_ID->SetCaption(EndproductIDCaption);
    Label_Name->SetCaption(EndproductNameCaption);
    Label_Unit->SetCaption(EndproductUnitCaption);
    // An empty unit caption means the unit is not shown, so its box goes too and no unlabelled box
    // remains.
    KVDBEdit13->SetVisible(!EndproductUnitCaption.isEmpty());

    Query->AddField(QStringLiteral("CHECK_DATE_TIME"), ftString, 40, fkCalculated);
    // Shows the type's name for the stored type id. Its lookup dataset is attached in FormShow,
    // since the caller sets ProductTypeQuery after the form has been created.
    TField* typeName = Query->AddField(QStringLiteral("ENDPRODUCT_TYPE_NAME"), ftString, 40, fkLookup);
    typeName->SetKeyFields(QStringLiteral("ENDPRODUCT_TYPE_ID"));
    typeName->SetLookupKeyFields(QStringLiteral("ENDPRODUCT_TYPE_ID"));
    typeName->SetLookupResultField(QStringLiteral("ENDPRODUCT_TYPE_NAME"));
}

// Applies what the caller has set since creation. Stamps and the lookup dataset come before
// LoadCheckList, so they are in place when the query opens.
void TSelectEditEndproductCheckForm::FormShow(TObject* Sender) {
    TKVAppPopForm::FormShow(Sender);
    button_Ok->SetEnabled(Rights.Verify);
    SetCaption(QStringLiteral("产品库存盘点资料录入编辑窗口"));
    if (Grid) Grid->LayoutUserID = CurrentUserID;
    TInsertData number;
    number.FieldName = QStringLiteral("ENDPRODUCT_CHECK_ID");
    number.Kind = QStringLiteral("Y");
    number.Length = EndproductCheckNumberLength();
    *InsertData = {FixedInsertValue("STATUS", CheckStatusOpen), FixedInsertValue("CREATE_NAME", CurrentUserName),
                   FixedInsertValue("CREATE_DATE", CurrentDateText), number};
    *EditData = EditStamps();
    if (ProductTypeQuery) Query->FieldByName(QStringLiteral("ENDPRODUCT_TYPE_NAME"))->SetLookupDataSet(ProductTypeQuery);
    // Cancelling the dialog still opens the window, but with an empty list: the condition compares
    // the number with a 19-character literal, and the column is declared with 16.
    if (!AskFindCondition()) FindCondition = QStringLiteral("ENDPRODUCT_CHECK_ID = 'ENDPRODUCT_CHECK_ID'");
    LoadCheckList();
}

// Returns false on cancel and leaves FindCondition as it was, so a cancelled search keeps the list
// on screen.
bool TSelectEditEndproductCheckForm::AskFindCondition() {
    ForceWindowFocus(FindFormDialog->Form());
    if (!FindFormDialog->Execute()) return false;
    FindCondition = FindDialogCondition(FindFormDialog);
    return true;
}

// Rebuilds the list from SelectHead, FindCondition and SortClause. The sort order is asked for
// once: the choice, or the default if none was made, stays in SortClause and is reused by later
// searches.
void TSelectEditEndproductCheckForm::LoadCheckList() {
    if (SelectHead.isEmpty()) return;  // opened without a product: nothing to list
    if (SortClause.isEmpty() && SortCaptions.size() > 1) {
        TStrings captions, fields;
        for (const QString& c : SortCaptions) captions.Add(c);
        for (const QString& f : SortFields) fields.Add(f);
        SortClause = ChooseSortOrder(captions, fields, QString(), QStringLiteral("排序方式选择"));
    }
    if (SortClause.isEmpty()) SortClause = QStringLiteral(" ORDER BY ENDPRODUCT_CHECK_ID DESC,ENDPRODUCT_ID");
    Query->CloseQuery();
    Query->SQL().SetText(EndproductCheckListSql(SelectHead, FindCondition, SortClause));
    Query->OpenQuery();
}

void TSelectEditEndproductCheckForm::button_findClick(TObject*) {
    // Loading closes the query, so a record still being edited has to be settled first.
    if (!KVChild->CheckDataSetPosted(Query)) return;
    if (AskFindCondition()) LoadCheckList();
}

// Fills a new record. The date is set in any case; the product's data follows only if there is an
// open product query with a current row.
void TSelectEditEndproductCheckForm::QueryAfterInsert(TDataSet*) {
    SetField("CHECK_DATE", CurrentDateText);
    if (!ProductQuery || !ProductQuery->Active() || ProductQuery->IsEmpty()) return;
    for (const char* f : {"ENDPRODUCT_TYPE_ID", "ENDPRODUCT_ID", "ENDPRODUCT_NAME", "ENDPRODUCT_UNIT"})
        SetField(f, ProductQuery->FieldByName(QString::fromLatin1(f))->AsString());
    // Book and counted quantity both start at the stock, giving a difference of zero. The order
    // matters: KVDBEdit10Change subtracts the book box, so with a stock of 50 the counted value
    // must arrive second to give 50 - 50. Set first, it would give 50 - 0, and the later book
    // value would not correct it, because KVDBEdit3Change ignores changes without focus.
    const QString stock = ProductQuery->FieldByName(QStringLiteral("ENDPRODUCT_NUMBER"))->AsString();
    SetField("CHECK_PRICE", ProductQuery->FieldByName(QStringLiteral("ENDPRODUCT_COST_PRICE"))->AsString());
    SetField("BEHOVE_NUMBER", stock);
    SetField("FACT_NUMBER", stock);
}

// Joins date and time for display, as in 2024-05-01 09:30. With both empty the result is a single
// blank.
void TSelectEditEndproductCheckForm::QueryCalcFields(TDataSet* DataSet) {
    DataSet->FieldByName(QStringLiteral("CHECK_DATE_TIME"))
        ->SetAsString(DataSet->FieldByName(QStringLiteral("CHECK_DATE"))->AsString() + QLatin1Char(' ') +
                      DataSet->FieldByName(QStringLiteral("CHECK_TIME"))->AsString());
}

// The boxes also change when another record becomes current, so the handlers test this before they
// write to a field.
bool TSelectEditEndproductCheckForm::Editing() const {
    return Query->State() == dsEdit || Query->State() == dsInsert;
}

// Reads the text in the box, not the field, so a calculation follows what is being typed.
double TSelectEditEndproductCheckForm::Number(TKVDBEdit* Box) const { return MoneyTextToFloat(Box->Text()); }

// Blank text in a float field is stored as null instead of being converted to a number; other
// fields take the text as given.
void TSelectEditEndproductCheckForm::SetField(const char* Field, const QString& Text) {
    TField* field = Query->FieldByName(QString::fromLatin1(Field));
    if (field->DataType() == ftFloat && Text.trimmed().isEmpty())
        field->Clear();
    else
        field->SetAsString(Text);
}

// Works out the money from the difference and the price in the boxes, with the decimals and rule
// for amounts. It writes the field only, so callers check Editing first.
void TSelectEditEndproductCheckForm::SetMoney() {
    SetField("CHECK_MONEY", CheckMoneyText(Number(KVDBEdit2), Number(KVDBEdit6), AmountDecimals, AmountRule));
}

// Difference is counted minus book: 97 counted against 100 in the books gives -3. The money
// follows through KVDBEdit2Change, since the new difference changes that box.
void TSelectEditEndproductCheckForm::KVDBEdit10Change(TObject*) {
    if (Editing()) Query->FieldByName(QStringLiteral("CHECK_NUMBER"))->SetAsFloat(Number(KVDBEdit10) - Number(KVDBEdit3));
}

// Reacts only to typing in the book box. KVDBEdit2Change writes this quantity too, and without the
// flag that would write the difference back while the user is still entering it.
void TSelectEditEndproductCheckForm::KVDBEdit3Change(TObject*) {
    if (Editing() && BookFocused)
        Query->FieldByName(QStringLiteral("CHECK_NUMBER"))->SetAsFloat(Number(KVDBEdit10) - Number(KVDBEdit3));
}

// A typed difference adjusts the book quantity and leaves the count alone: 97 counted with -3
// gives 97 + 3 = 100. The money is renewed in either case, whether the difference was typed or
// calculated.
void TSelectEditEndproductCheckForm::KVDBEdit2Change(TObject*) {
    if (!Editing()) return;
    if (DifferenceFocused)
        Query->FieldByName(QStringLiteral("BEHOVE_NUMBER"))->SetAsFloat(Number(KVDBEdit10) - Number(KVDBEdit2));
    SetMoney();
}

// Only a typed price renews the money. A price derived from typed money must not: 10 over a
// difference of 3 may round to 3.33, and multiplying back would turn the 10 into 9.99.
void TSelectEditEndproductCheckForm::KVDBEdit6Change(TObject*) {
    if (Editing() && PriceFocused) SetMoney();
}

// Works backwards from typed money to the price. An empty result from CheckPriceText leaves the
// price as it is.
void TSelectEditEndproductCheckForm::KVDBEdit7Change(TObject*) {
    if (!Editing() || !MoneyFocused) return;
    const QString price = CheckPriceText(Number(KVDBEdit7), Number(KVDBEdit2), PriceDecimals, PriceRule);
    if (!price.isEmpty()) SetField("CHECK_PRICE", price);
}

void TSelectEditEndproductCheckForm::KVDBComboEdit30ButtonClick(TObject*) {
    if (!Editing()) return;
    QString picked;
    // An empty result means that no date was picked, and the field then keeps its value.
    PickDate(KVDBComboEdit30->Text().trimmed(), CurrentDateText, picked);
    if (!picked.isEmpty()) SetField("CHECK_DATE", picked);
}

// Text that passes the date check needs nothing more. Otherwise the calendar opens; a picked date
// replaces the text, and without one Handled is set to true.
void TSelectEditEndproductCheckForm::KVDBComboEdit30Select(bool& Handled) {
    if (!Editing()) return;
    const QString text = KVDBComboEdit30->Text().trimmed();
    if (CheckDateText(text, QStringLiteral("错误的日期格式"))) return;
    QString picked;
    PickDate(text, CurrentDateText, picked);
    if (picked.isEmpty())
        Handled = true;
    else
        SetField("CHECK_DATE", picked);
}

// The picker comes from the caller and may be null. It is shared with the product list, so
// NodeOnly is set again before each use and the picker is not freed here.
void TSelectEditEndproductCheckForm::KVDBComboEdit31ButtonClick(TObject*) {
    if (!Editing() || !EmployeePicker) return;
    EmployeePicker->NodeOnly = false;
    ForceWindowFocus(EmployeePicker);
    if (EmployeePicker->ShowModal() != mrOk) return;
    SetField("CHECK_EMPLOYEE_NAME", EmployeePicker->Query_Select->FieldByName(QStringLiteral("EMPLOYEE_NAME"))->AsString());
}

// Offers a picker for the employee column alone; for other fields the value is left untouched.
void TSelectEditEndproductCheckForm::FindFormDialogPopupWindow(QString& Value, QString& ID, QString& FieldName) {
    if (FieldName == QLatin1String("CHECK_EMPLOYEE_NAME") && EmployeePicker) PickEmployeeName(EmployeePicker, Value, ID);
}

// Changes the status of the current record. Pending edits are settled first, and a refusal for
// this record number ends the action before the status window opens.
void TSelectEditEndproductCheckForm::button_OkClick(TObject*) {
    if (!Query->GetActive() || Query->IsEmpty()) return;
    if (!KVChild->CheckDataSetPosted(Query)) return;
    const QString checkID = Query->FieldByName(QStringLiteral("ENDPRODUCT_CHECK_ID"))->AsString();
    const QString refusal = NewestCheckRefusal(checkID);
    if (!refusal.isEmpty()) {
        ShowWarning(refusal);
        return;
    }
    auto* chooser = new TSetStatusForm(this);
    chooser->KVComboBox1->Items().Add(CheckStatusOpen);
    chooser->KVComboBox1->Items().Add(CheckStatusVerified);
    ForceWindowFocus(chooser);
    const bool chosen = chooser->ShowModal() == mrOk;
    const QString status = chooser->KVComboBox1->Text();
    // The chosen text has been copied by now, as the combo box goes away with its form.
    chooser->Free();
    // Choosing the status the record already has counts as no change and does not reach the
    // database.
    if (!chosen || status == Query->FieldByName(QStringLiteral("STATUS"))->AsString()) return;
    RefreshCurrentDate();
    bool changed = false;
    try {
        changed = SetEndproductCheckStatus(checkID, status, CurrentUserName, CurrentDateText);
    } catch (...) {
        // After a failure both rows are read again before the exception goes on, so the windows
        // show what the database holds.
        Query->RefreshRecord();
        if (ProductQuery && ProductQuery->GetActive()) ProductQuery->RefreshRecord();
        throw;
    }
    if (!changed) return;
    Query->RefreshRecord();
    if (ProductQuery && ProductQuery->GetActive()) ProductQuery->RefreshRecord();
}

// Colours a cell by the STATUS of its record, not by its own field. A dataset without that column,
// or a cell without a field, is left as it is.
void TSelectEditEndproductCheckForm::DBGridApplyCellAttr(TObject*, TField* Field, TCanvas* Canvas, TGridDrawState) {
    if (!Field || !Field->DataSet()) return;
    TField* status = Field->DataSet()->FindField(QStringLiteral("STATUS"));
    if (status && status->AsString() == CheckStatusOpen) PaintRowColour(Canvas, UnverifiedCheckColor);
}

// Prepares the print and Excel settings for this list. Field and footer entries are added in the
// same pass, so they correspond by position.
void TSelectEditEndproductCheckForm::FillChooser(TSelectPrintTableForm* Chooser) {
    Chooser->SingleTitle = QStringLiteral("设置产品库存盘点报表(报表模版)");
    Chooser->MasterFields = PrintFields;
    Chooser->TemplateTable.clear();
    Chooser->TemplateFolder = DataDirectory;
    Chooser->PrintIndex = QStringLiteral("SelectEditEndproductCheck");
    Chooser->TemplateKind = 1;
    Chooser->ExcelNumbered = true;
    Chooser->SetExcelEnabled(true);
    Chooser->KVExcel->DataSet = Query;
    Chooser->KVExcel->ReportName = QStringLiteral("产品库存盘点报表");
    Chooser->ExcelFields.clear();
    Chooser->ExcelFooter.clear();
    for (const TPrintFields& f : PrintFields) {
        Chooser->ExcelFields.push_back({f.FieldName, f.Caption});
        QString value;
        // Money and quantity columns take their total from the grid footer. Others, such as
        // CHECK_PRICE, keep an empty entry so that the positions still match.
        if (Grid && (f.FieldName.contains(QLatin1String("_MONEY")) || f.FieldName.contains(QLatin1String("_NUMBE"))))
            GetGridFooterValue(Grid, f.FieldName, value);
        Chooser->ExcelFooter.push_back({f.FieldName, value});
    }
}

// The chooser has to be filled before it runs, because its fields, title and Excel source come
// from FillChooser.
void TSelectEditEndproductCheckForm::Button_PrintClick(TObject*) {
    auto* chooser = new TSelectPrintTableForm(this);
    FillChooser(chooser);
    ForceWindowFocus(chooser);
    RunTemplateChooser(chooser, Query);
}
