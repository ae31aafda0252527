/*
 * Edits the product units in a small form whose boxes and grid share one query on
 * KV_ENDPRODUCT_UNIT_TABLE. FormCreate builds the column, check and stamp arrays, hands them to
 * the query and opens it; showing, adding and editing refill the stamps. A save goes through the
 * base class, and QueryBeforePost then checks the decimal places and, for a changed name, opens
 * FRename and updates the products. button_saveClick ends that transaction and afterwards clears
 * the cached decimals.
 */
#include "EndproductUnitFormUnit.h"

#include "DatabaseUnit.h"
#include "EndproductUnitRulesUnit.h"
#include "HeldMessagesUnit.h"
#include "KVFunUnit.h"
#include "ProductsArraysUnit.h"
#include "SharedState.h"
#include "SysOptionsUnit.h"

namespace {

const QString UnitField = QStringLiteral("ENDPRODUCT_UNIT");

}  // namespace

TEndproductUnitForm::TEndproductUnitForm(TComponent* AOwner) : TKVDForm(AOwner) {
    SetName(QStringLiteral("EndproductUnitForm"));
    SetCaption(QStringLiteral("产品单位资料录入编辑窗口"));
    Panel2 = Add<TPanel>(this, "Panel2", Panel1);             Panel2->SetAlign(alTop); Panel2->SetHeight(64);
    Label1 = Add<TLabel>(this, "Label1", Panel2);             Label1->SetBounds(12, 10, 60, 21);
    KVDBEdit1 = Add<TKVDBEdit>(this, "KVDBEdit1", Panel2);    KVDBEdit1->SetBounds(76, 8, 140, 21);
    Label3 = Add<TLabel>(this, "Label3", Panel2);             Label3->SetBounds(232, 10, 60, 21);
    KVDBEdit3 = Add<TKVDBEdit>(this, "KVDBEdit3", Panel2);    KVDBEdit3->SetBounds(296, 8, 60, 21);
    Label2 = Add<TLabel>(this, "Label2", Panel2);             Label2->SetBounds(12, 38, 60, 21);
    KVDBEdit2 = Add<TKVDBEdit>(this, "KVDBEdit2", Panel2);    KVDBEdit2->SetBounds(76, 36, 520, 21);
    DBGrid1 = Add<TKVNDBGrid>(this, "DBGrid1", Panel1);       DBGrid1->SetAlign(alClient);

    Label1->SetCaption(QStringLiteral("产品单位"));
    Label2->SetCaption(QStringLiteral("备注"));
    Label3->SetCaption(QStringLiteral("小数位数"));
    KVDBEdit1->SetDataSource(DS);   KVDBEdit1->SetDataField(UnitField);
    KVDBEdit2->SetDataSource(DS);   KVDBEdit2->SetDataField(QStringLiteral("NOTE"));
    KVDBEdit3->SetDataSource(DS);   KVDBEdit3->SetDataField(QStringLiteral("DECIMAL_NUMBER"));
    KVDBEdit3->SetEditType(etInteger);
    // One character still lets 5 to 9 be typed; the upper bound of 4 is enforced in
    // QueryBeforePost.
    KVDBEdit3->SetMaxLength(1);
    DBGrid1->SetDataSource(DS);
    Query->DBNGride = DBGrid1;

    for (TToolButton* hidden : {button_find, button_print, button_First, button_Prior, button_next, button_Last,
                                Button_Other, button_check})
        hidden->SetVisible(false);
    Query->BeforePost = Bind(&TEndproductUnitForm::QueryBeforePost);
}

// Defaulted here because the header only forward-declares TKVTransaction, and destroying FRename
// needs the complete type.
TEndproductUnitForm::~TEndproductUnitForm() = default;

// Must run before SetStamps, which assigns through InsertData and EditData; both start as empty
// arrays here.
void TEndproductUnitForm::BuildArrays() {
    FieldsData = std::make_shared<TFieldsDataArray>(TFieldsDataArray{
        ProductColumn("ENDPRODUCT_UNIT", "产品单位", true, "C", "T"),
        ProductColumn("DECIMAL_NUMBER", "小数位数", true, "N", "T"),
        ProductColumn("NOTE", "备注", false, "C", "T"),
        ProductColumn("CREATE_NAME", "建档人员", false),
        ProductColumn("CREATE_DATE", "建档日期", false, "D"),
        ProductColumn("EDIT_NAME", "修改人员", false),
        ProductColumn("EDIT_DATE", "修改日期", false, "D"),
    });
    // Guards the unit name against duplicates, since the update and delete statements find their
    // row by that name alone.
    TCheckData check;
    check.SqlPrefix = QStringLiteral("SELECT ENDPRODUCT_UNIT FROM KV_ENDPRODUCT_UNIT_TABLE WHERE ");
    check.Pairs[0] = {UnitField, UnitField, {}, {}, QStringLiteral("C")};
    check.TriggerField = UnitField;
    check.Message = QStringLiteral("已有此物资单位,物资单位名称重复");
    check.IsDuplicateCheck = true;
    CheckData = std::make_shared<TCheckDataArray>(TCheckDataArray{check});
    InsertData = std::make_shared<TInsertDataArray>();
    EditData = std::make_shared<TEditDataArray>();
}

void TEndproductUnitForm::FormCreate(TObject* Sender) {
    TKVDForm::FormCreate(Sender);
    BuildArrays();
    Query->SQL().SetText(QStringLiteral("SELECT  *  FROM  KV_ENDPRODUCT_UNIT_TABLE"));
    Query->SetTableName(QStringLiteral("KV_ENDPRODUCT_UNIT_TABLE"));
    UpdateSQL1->InsertSQL().SetText(QStringLiteral(
        "INSERT INTO KV_ENDPRODUCT_UNIT_TABLE (ENDPRODUCT_UNIT, DECIMAL_NUMBER, NOTE, CREATE_NAME, CREATE_DATE, "
        "EDIT_NAME, EDIT_DATE) VALUES (:ENDPRODUCT_UNIT, :DECIMAL_NUMBER, :NOTE, :CREATE_NAME, :CREATE_DATE, "
        ":EDIT_NAME, :EDIT_DATE)"));
    // The row is found by its old name, so a changed unit still hits its own row. CREATE_NAME and
    // CREATE_DATE are left out, so an edit keeps the creation stamps.
    UpdateSQL1->ModifySQL().SetText(QStringLiteral(
        "UPDATE KV_ENDPRODUCT_UNIT_TABLE SET ENDPRODUCT_UNIT = :ENDPRODUCT_UNIT, DECIMAL_NUMBER = :DECIMAL_NUMBER, "
        "NOTE = :NOTE, EDIT_NAME = :EDIT_NAME, EDIT_DATE = :EDIT_DATE WHERE ENDPRODUCT_UNIT = :OLD_ENDPRODUCT_UNIT"));
    UpdateSQL1->DeleteSQL().SetText(
        QStringLiteral("DELETE FROM KV_ENDPRODUCT_UNIT_TABLE WHERE ENDPRODUCT_UNIT = :OLD_ENDPRODUCT_UNIT"));
    Query->SetDataArrays(FieldsData, CheckData, InsertData, EditData);
    DBGrid1->SetFieldsData(FieldsData);
    DBGrid1->SetColWidthChange(false);
    DBGrid1->SetFillEmptyRows(true);
    GroupName = QStringLiteral("基本数据录入编辑");
    ProgramName = QStringLiteral("产品单位资料录入编辑");
    // Opened last, once the statement, the table name and the arrays are in place.
    Query->OpenQuery();
}

void TEndproductUnitForm::FormShow(TObject* Sender) {
    TKVDForm::FormShow(Sender);
    SetStamps();
    DS->ApplyRights();
}

// Replaces the contents of the existing arrays, not the pointers given to the query. The date is
// taken as it stands at the call, which is why the add and edit clicks refresh it first.
void TEndproductUnitForm::SetStamps() {
    *InsertData = {FixedInsertValue("CREATE_NAME", CurrentUserName), FixedInsertValue("CREATE_DATE", CurrentDateText)};
    *EditData = EditStamps();
}

void TEndproductUnitForm::button_addClick(TObject* Sender) {
    RefreshCurrentDate();
    SetStamps();
    TKVDForm::button_addClick(Sender);
    if (KVDBEdit1->CanFocus())
        KVDBEdit1->SetFocus();
}

void TEndproductUnitForm::button_editClick(TObject* Sender) {
    RefreshCurrentDate();
    SetStamps();
    TKVDForm::button_editClick(Sender);
    // The base click may leave the query in another state, so the focus moves only once editing
    // has begun.
    if (Query->State() == dsEdit && KVDBEdit1->CanFocus())
        KVDBEdit1->SetFocus();
}

// Refuses a bad decimal count by aborting the post: "4" passes, "5" warns and returns to the box.
// For an edited row with a new name it also renames the unit in the products, ahead of the row's
// own update.
void TEndproductUnitForm::QueryBeforePost(TDataSet*) {
    const QString refusal = UnitDecimalsRefusal(KVDBEdit3->Text());
    if (!refusal.isEmpty()) {
        ShowWarning(refusal);
        if (KVDBEdit3->CanFocus())
            KVDBEdit3->SetFocus();
        Abort();
    }
    if (Query->State() != dsEdit)
        return;
    TField* unit = Query->FieldByName(UnitField);
    const QString oldUnit = unit->OldValue().AsString();
    if (oldUnit == unit->AsString())
        return;
    // Opened before the products are touched and kept in a member, so that it outlives this
    // handler and also covers the row's update. Changing A to B thus moves the products from A to
    // B, then the unit row, and both stand or fall together.
    FRename = std::make_unique<TKVTransaction>(Query->DatabaseName());
    RenameUnitInProducts(oldUnit, unit->AsString());
}

// Runs the base save and settles the rename that QueryBeforePost may have begun. FRename is null
// after an insert or an edit that keeps the name, and there is then nothing to commit.
void TEndproductUnitForm::button_saveClick(TObject* Sender) {
    // Read before the save, because a successful post takes the query out of its edit or insert
    // state.
    const bool stores = Query->State() == dsEdit || Query->State() == dsInsert;
    {
        // The messages of a failed rename are shown once its unit of work is rolled back.
        THeldMessages held;
        try {
            TKVDForm::button_saveClick(Sender);
        } catch (...) {
            // The transaction is dropped before the exception travels on, so a failed save leaves
            // no rename open.
            FRename.reset();
            throw;
        }
        // A save can also fail without an exception; Succeeded is false then, and the reset below
        // ends the transaction uncommitted.
        if (FRename && Query->Succeeded)
            FRename->Commit();
        FRename.reset();
    }
    // Comes after the commit, so that whoever refills the cache reads the stored count.
    if (stores && Query->Succeeded)
        ClearUnitDecimalsCache();
}

// Does nothing on a closed or empty query, and refuses with a message while products still use the
// unit. The cache is cleared only if the base delete went through.
void TEndproductUnitForm::button_deleteClick(TObject* Sender) {
    if (!Query->GetActive() || Query->IsEmpty())
        return;
    const QString refusal = UnitDeleteRefusal(Query->FieldByName(UnitField)->AsString());
    if (!refusal.isEmpty()) {
        ShowWarning(refusal);
        return;
    }
    TKVDForm::button_deleteClick(Sender);
    if (Query->Succeeded)
        ClearUnitDecimalsCache();
}
