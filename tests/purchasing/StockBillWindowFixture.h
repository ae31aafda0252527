/*
 * Prepares the purchase bill entry window for tests, together with a small list form that owns the
 * header query, the update statements and the layout queries the window borrows. Open builds the
 * list, creates the window, hands it the list's objects and shows it. The header query reads its
 * rows while the list is being built, so Bills and other inserts must come before Open. Tests then
 * write the header through the list's query and the lines through the window's own query, and run
 * the save handler with Save. The window keeps pointers into the list, so it has to be freed
 * first.
 */
#pragma once
// The purchase bill entry window on a header query set up as a purchase bill list sets it up, with
// the layout queries, a provider and a product.

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "BillQuerySetUpUnit.h"
#include "FieldLayoutTableUnit.h"
#include "KV3DLABELUnit.h"
#include "KVEditUnit.h"
#include "KVFunUnit.h"
#include "ProductsSchemaUnit.h"
#include "PurchasingSchemaUnit.h"
#include "QueuedChoices.h"
#include "SelectStockEndproductDetailFormUnit.h"
#include "SharedState.h"
#include "StockBillFixtureBase.h"
#include "StockBillRecordsUnit.h"
#include "StockFieldLayoutUnit.h"
#include "StockLineColumnsUnit.h"
#include "UpdateSqlUnit.h"
#include "VclTestSupport.h"


// The opener: the bill-header query as a purchase bill list sets it up, and its layout queries.
class TTestStockList : public TForm {
public:
    explicit TTestStockList(bool autoNumbers) : TForm(nullptr) {
        // The print binding set in Open refers to the header query as StockEndproductForm.Query,
        // so this name and the query's name must match that text.
        SetName(QStringLiteral("StockEndproductForm"));
        Regions = Open("QyRegion", "SELECT * FROM KV_PROVIDER_REGION_TABLE");
        Query = Add<TKVQuery>(this, "Query");
        UpdateSQL1 = Add<TUpdateSQL>(this, "UpdateSQL1");
        // Lists columns of the bill table itself. The provider's number, name and phone come from
        // the join below and stay out, since the update statements could not write them to this
        // table.
        QStringList columns = {"BILL_RECORD_ID", "BILL_ID", "BILL_TYPE", "PROVIDER_REGION_ID", "STATUS", "BILL_DATE",
                               "PROVIDER_RECORD_ID", "BILL_STOCK_COST_MONEY", "BILL_STOCK_MONEY",
                               "BILL_STOCK_KICKBACK_MONEY", "BILL_STOCK_SHOULD_MONEY", "BILL_STOCK_TAX_MONEY",
                               "BILL_STTAX_SHOULD_MONEY", "BILL_EMPLOYEE_NAME", "BILL_TEXT_NOTE", "VERIFY_NAME",
                               "VERIFY_DATE", "EDIT_NAME", "EDIT_DATE", "CREATE_NAME", "CREATE_DATE"};
        FillBillStatements(*UpdateSQL1, QStringLiteral("KV_STOCK_MASTER_TABLE"), columns, {QStringLiteral("BILL_RECORD_ID")});
        // A second set of statements limited to the status and who verified it when, so a status
        // change does not rewrite the other columns of the bill.
        StatusSQL = Add<TUpdateSQL>(this, "UpdateSQL2");
        FillBillStatements(*StatusSQL, QStringLiteral("KV_STOCK_MASTER_TABLE"),
                           {"BILL_RECORD_ID", "STATUS", "VERIFY_NAME", "VERIFY_DATE"}, {QStringLiteral("BILL_RECORD_ID")});
        PrepareEditingQuery(*Query, QStringLiteral("KV_STOCK_MASTER_TABLE"), *UpdateSQL1);
        auto inserts = std::make_shared<TInsertDataArray>();
        // Defaults for a new bill. The record id is built from the prefix B and a length of 12, in
        // line with the 13-character ids the list tests expect. User and date are copied from the
        // globals now, so SetUp must set those before Open.
        inserts->push_back(BillInsertItem("BILL_RECORD_ID", "T", {}, 12, "B"));
        inserts->push_back(BillInsertItem("STATUS", "A", StockStatusOpen));
        inserts->push_back(BillInsertItem("CREATE_NAME", "A", CurrentUserName));
        inserts->push_back(BillInsertItem("BILL_DATE", "A", CurrentDateText));
        // Without automatic numbers a new bill starts with two blanks as its number, which the
        // test or the user replaces.
        inserts->push_back(autoNumbers ? BillInsertItem("BILL_ID", "Y", {}, 11) : BillInsertItem("BILL_ID", "A", "  "));
        Query->SetInsertData(inserts);
        Query->SetEditData(BillEditStamps());
        Query->UserName = CurrentUserName;
        Query->WorkDate = CurrentDateText;
        Query->ActiveStatus = true;
        Query->SetStatusEditValue(StockStatusOpen);
        // The left join keeps a bill listed when it has no provider yet; its provider columns are
        // then null.
        Query->SQL().SetText(QStringLiteral(
            "SELECT A.*,B.PROVIDER_ID,B.PROVIDER_NAME,B.PROVIDER_RELATION_NAME,B.PROVIDER_PHONE,B.PROVIDER_ADD "
            "FROM KV_STOCK_MASTER_TABLE A LEFT JOIN KV_PROVIDER_TABLE B ON A.PROVIDER_RECORD_ID = B.PROVIDER_RECORD_ID "
            "ORDER BY A.BILL_ID"));
        // A bill saved without a total gets 0 instead of null, so sums and comparisons on the
        // column have a number to work with.
        Query->BeforePost = [](TDataSet* ds) {
            TField* total = ds->FieldByName(QStringLiteral("BILL_STTAX_SHOULD_MONEY"));
            if (total->AsString().isEmpty()) total->SetAsFloat(0);
        };
        Query->OpenQuery();
        // The layout tables have to be filled before the two queries below open, or they would
        // read them empty.
        SeedLayouts();
        HeaderLayout = Open("QyMaster", "SELECT  *  FROM  SYS_STOCK_MASTER_FIELD_TABLE  ORDER BY FIELD_ORDER");
        LineLayout = Open("QyDetail", "SELECT  *  FROM  SYS_STOCK_DETAIL_FIELD_TABLE   ORDER BY FIELD_ORDER");
        // Left closed, unlike the header and line layouts.
        ProductLayout = Add<TKVQuery>(this, "QyProduct");
        ProductLayout->SetDatabaseName(MainDatabaseName);
        ProductLayout->SQL().SetText(QStringLiteral("SELECT  *  FROM  SYS_ENDPRODUCT_FIELD_TABLE  ORDER BY FIELD_ORDER"));
    }
    // Fills only tables that are empty, so a test that wants its own layout inserts it before
    // Open.
    void SeedLayouts() {
        FillEmptyLayoutTable(StockMasterFieldLayout());
        FillEmptyLayoutTable(StockDetailFieldLayout());
    }
    TQuery* Open(const char* name, const char* sql) {
        auto* q = Add<TQuery>(this, QString::fromLatin1(name));
        q->SetDatabaseName(MainDatabaseName);
        q->SQL().SetText(QString::fromLatin1(sql));
        q->Open();
        return q;
    }
    // Raw pointers to components of this form. They are valid only as long as the list exists.
    TQuery* Regions;
    TKVQuery* Query;
    TUpdateSQL* UpdateSQL1;
    TUpdateSQL* StatusSQL;
    TQuery* HeaderLayout;
    TQuery* LineLayout;
    TKVQuery* ProductLayout;
};

class StockBillWindowTest : public StockBillFixtureBase {
protected:
    void SetUp() override {
        StockBillFixtureBase::SetUp();
        // Both globals go into the insert defaults of the list, so a new bill here is created by
        // this user with this date.
        CurrentUserName = QStringLiteral("张三");
        CurrentDateText = QStringLiteral("2024-05-06");
        Exec("INSERT INTO KV_PROVIDER_TABLE (PROVIDER_RECORD_ID, PROVIDER_ID, PROVIDER_NAME, PROVIDER_PHONE) VALUES "
             "('P1', 'C01', '甲厂', '123')");
        // Product A1 has 5 in stock at a cost price of 2, and matches what SetProduct writes to a
        // line.
        Exec("INSERT INTO BOM_ENDPRODUCT_TABLE (ENDPRODUCT_RECORD_ID, ENDPRODUCT_TYPE_ID, ENDPRODUCT_ID, ENDPRODUCT_NAME, "
             "ENDPRODUCT_UNIT, ENDPRODUCT_NUMBER, ENDPRODUCT_COST_PRICE) VALUES ('E1', 'T1', 'A1', '桶装水', '桶', 5, 2)");
    }
    void TearDown() override {
        // Form is null when a test did not call Open. It goes before the list because it still
        // refers to the list's queries.
        if (Form) Form->Free();
        List.reset();
        StockBillFixtureBase::TearDown();
    }
    // One stock-in bill and one return, both open and both at 10 a unit: 2 for 20, and -3 for -30,
    // as returns are stored negative.
    void Bills() {
        Exec("INSERT INTO KV_STOCK_MASTER_TABLE (BILL_RECORD_ID, BILL_ID, BILL_TYPE, STATUS, PROVIDER_RECORD_ID) VALUES "
             "('B1', '0001', '采购入库', '未审核', 'P1'), ('B2', '0002', '采购退货', '未审核', 'P1')");
        Exec("INSERT INTO KV_STOCK_DETAIL_TABLE (BILL_RECORD_ID, DETAIL_RECORD_ID, ENDPRODUCT_ID, ENDPRODUCT_NAME, "
             "DETAIL_STOCK_NUMBER, DETAIL_STOCK_MONEY) VALUES ('B1', 1, 'A1', '桶装水', 2, 20), "
             "('B2', 1, 'A1', '桶装水', -3, -30)");
    }
    // Sets all properties before Show, so the window finds them in place when it comes up. With
    // fixed set, the provider is given in advance as P1, the row stored in SetUp.
    void Open(bool autoNumbers = false, bool fixed = false) {
        List = std::make_unique<TTestStockList>(autoNumbers);
        Form = CreateForm<TSelectStockEndproductDetailForm>(Application);
        Form->MasterDataSet = List->Query;
        Form->Rights.Add = true;
        Form->Rights.Print = true;
        Form->AutoBillNumber = autoNumbers;
        Form->ProviderFixed = fixed;
        if (fixed) {
            Form->FixedProviderRecordID = QStringLiteral("P1");
            Form->FixedProviderID = QStringLiteral("C01");
            Form->FixedProviderName = QStringLiteral("甲厂");
        }
        Form->NewBillRegionID = QStringLiteral("G001");
        Form->HeaderLayoutQuery = List->HeaderLayout;
        Form->LineLayoutQuery = List->LineLayout;
        Form->ProductLayoutQuery = List->ProductLayout;
        Form->ProviderRegionQuery = List->Regions;
        Form->BillUpdateSQL = List->UpdateSQL1;
        Form->StatusUpdateSQL = List->StatusSQL;
        Form->MoneyRule = QStringLiteral("四舍五入");
        Form->PriceRule = QStringLiteral("四舍五入");
        Form->DefaultTaxRate = QStringLiteral("17");
        Form->PrintBinding = QStringLiteral("M,StockEndproductForm.Query");
        Form->Show();
    }
    // Returns null when there is no control of that name or when it has another type, so tests
    // should check the pointer before using it.
    template <class T>
    T* Control(const char* name) const {
        return dynamic_cast<T*>(Form->FindComponent(QString::fromLatin1(name)));
    }
    // The provider and the product of the line, as their pickers write them.
    void SetProvider() const {
        // Of these three only PROVIDER_RECORD_ID is a column of the bill table. The number and
        // name are joined columns and are set so that the window shows them at once, as after a
        // pick.
        List->Query->FieldByName("PROVIDER_RECORD_ID")->SetAsString("P1");
        List->Query->FieldByName("PROVIDER_ID")->SetAsString("C01");
        List->Query->FieldByName("PROVIDER_NAME")->SetAsString("甲厂");
    }
    void SetProduct() const {
        // Goes to the window's line query, not to the list's header query, so the line to be
        // filled must be the current one.
        Form->Query->FieldByName("ENDPRODUCT_ID")->SetAsString("A1");
        Form->Query->FieldByName("ENDPRODUCT_NAME")->SetAsString("桶装水");
        Form->Query->FieldByName("ENDPRODUCT_UNIT")->SetAsString("桶");
        Form->Query->FieldByName("ENDPRODUCT_TYPE_ID")->SetAsString("T1");
    }
    QString Banner() const { return Form->Label240->Caption(); }
    // 保存 as its button runs it: a refusal ends the handler only.
    void Save() { Guarded(Form, [this] { Form->button_saveClick(Form); }); }

    // Owns the list; Form is a raw pointer that TearDown frees by hand.
    std::unique_ptr<TTestStockList> List;
    TSelectStockEndproductDetailForm* Form = nullptr;
    TQueuedChoices Choices;
};

