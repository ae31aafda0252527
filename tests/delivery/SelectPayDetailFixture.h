/*
 * Seeds a test database with two bills, their lines and their products, then opens the window
 * under test on a small opener form. SetUp registers the schemas before the inserts and builds the
 * list last, because the list's queries open in its constructor and have to find the rows. A test
 * then calls Open, which fills the window's public members before showing it. The window borrows
 * the list's queries and update objects, so TearDown lets go of the window first, then the list,
 * then the main form. Errors recorded along the way fail the test in TearDown.
 */
#pragma once
// The bill entry window opened by a small list on two fixture bills, as the delivery list opens it.

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "DataSchemaUnit.h"
#include "DeliverySchemaUnit.h"
#include "KVFunUnit.h"
#include "KVGridLayoutSchemaUnit.h"
#include "MainDatabaseFixture.h"
#include "RecordingPresenter.h"
#include "SelectPayDetailFormUnit.h"
#include "SellFieldLayoutUnit.h"
#include "SharedState.h"
#include "UpdateSqlUnit.h"
#include "VclTestSupport.h"

// The opener: the bill-header query as the delivery list sets it up, and its two layout queries.
class TTestSellList : public TForm {
public:
    TTestSellList() : TForm(nullptr) {
        // Open's PrintBinding, "M,SendDududForm.Query", pairs this form name with the component
        // name Query, so the names have to change together.
        SetName(QStringLiteral("SendDududForm"));
        Regions = Add<TQuery>(this, "QyRegion");
        Regions->SetDatabaseName(MainDatabaseName);
        Regions->SQL().SetText(QStringLiteral("SELECT * FROM KV_CLIENT_REGION_TABLE"));
        Regions->Open();
        Query = Add<TKVQuery>(this, "Query");
        UpdateSQL1 = Add<TUpdateSQL>(this, "UpdateSQL1");
        UpStatus = Add<TUpdateSQL>(this, "UpStatus");
        TSellHeaderOptions options;
        SetUpSellHeaderQuery(*Query, *UpdateSQL1, *UpStatus, Regions, options);
        // Set after SetUpSellHeaderQuery, so this is the text OpenQuery runs. The order puts 0001
        // (B1) before 0002 (B2): the list opens on B1, and one step forward reaches B2.
        Query->SQL().SetText(QStringLiteral("SELECT * FROM KV_SELL_MASTER_TABLE ORDER BY BILL_ID"));
        Query->OpenQuery();
        HeaderLayout = OpenLayout("QyMaster", "SELECT  *  FROM  SYS_SELL_MASTER_FIELD_TABLE  ORDER BY FIELD_ORDER");
        LineLayout = OpenLayout("QyDetail", "SELECT  *  FROM  SYS_SELL_DETAIL_FIELD_TABLE   ORDER BY FIELD_ORDER");
    }
    TQuery* OpenLayout(const char* name, const char* sql) {
        auto* q = Add<TQuery>(this, QString::fromLatin1(name));
        q->SetDatabaseName(MainDatabaseName);
        q->SQL().SetText(QString::fromLatin1(sql));
        q->Open();
        return q;
    }
    TQuery* Regions;
    TKVQuery* Query;
    TUpdateSQL* UpdateSQL1;
    TUpdateSQL* UpStatus;
    TQuery* HeaderLayout;
    TQuery* LineLayout;
};

class SelectPayDetailFixture : public MainDatabaseFixture {
protected:
    void SetUp() override {
        MainDatabaseFixture::SetUp();
        RegisterDataSchema();
        RegisterDeliverySchema();
        RegisterSellFieldLayoutSchema();
        RegisterGridLayoutSchema();
        Main = std::make_unique<TForm>(nullptr);
        Application->SetMainForm(Main.get());
        CurrentUserID = QStringLiteral("U01");
        CurrentUserName = QStringLiteral("张三");
        Exec("INSERT INTO KV_SELL_MASTER_TABLE (BILL_RECORD_ID, BILL_ID, BILL_TYPE, STATUS, BILL_SELL_OWE_MONEY) "
             "VALUES ('B1', '0001', '送水单', '未派送', 0), ('B2', '0002', '退货单', '现金结账', -5)");
        // B1 has two lines with money 20 + 5.5 = 25.5, and B2 has one line. Tests rely on these
        // counts, on the sum and on the cost price 6 of B1's first line.
        Exec("INSERT INTO KV_SELL_DETAIL_TABLE (BILL_RECORD_ID, DETAIL_RECORD_ID, ENDPRODUCT_ID, ENDPRODUCT_NAME, "
             "DETAIL_SELL_NUMBER, DETAIL_SELL_MONEY, DETAIL_SELL_COST_PRICE) VALUES "
             "('B1', 1, 'P1', '桶装水', 2, 20, 6), ('B1', 2, 'P2', '矿泉水', 1, 5.5, 3), "
             "('B2', 1, 'P1', '桶装水', -1, -10, 6)");
        Exec("INSERT INTO BOM_ENDPRODUCT_TABLE (ENDPRODUCT_RECORD_ID, ENDPRODUCT_TYPE_ID, ENDPRODUCT_ID, "
             "ENDPRODUCT_NAME, ENDPRODUCT_UNIT, ENDPRODUCT_COST_PRICE, ENDPRODUCT_SELL_PRICE) VALUES "
             "('E1', 'T1', 'P1', '桶装水', '桶', 6, 10), ('E2', 'T1', 'P2', '矿泉水', '瓶', 3, 2.5)");
        List = std::make_unique<TTestSellList>();
    }
    void TearDown() override {
        // Null when a test never called Open.
        if (Form) Form->Free();
        List.reset();
        // Delivers what the window and the list left in the event queue while the main form still
        // exists, and before the check below, so that errors raised there count too.
        QCoreApplication::sendPostedEvents();
        // EXPECT rather than ASSERT: a failure here must not skip the cleanup that follows.
        EXPECT_TRUE(Errors.messages.isEmpty()) << Errors.messages.join("; ").toStdString();
        Application->SetMainForm(nullptr);
        Main.reset();
        MainDatabaseFixture::TearDown();
    }
    // ASSERT_TRUE leaves only this function. A failing statement marks the test as failed and
    // prints the SQL, but the caller goes on with its next line.
    static void Exec(const char* sql) { ASSERT_TRUE(ExecSql(MainDatabaseName, QString::fromUtf8(sql))) << sql; }

    // Opens the window on the list's current bill, as the delivery list hands it over.
    template <class TWindow = TSelectPayDetailForm>
    void Open(bool manage = true, bool autoNumbers = false) {
        // TWindow has to derive from TSelectPayDetailForm. Form keeps only the base pointer, so a
        // test that needs the derived type casts it back.
        Form = CreateForm<TWindow>(Application);
        Form->MasterDataSet = List->Query;
        Form->Rights.Add = true;
        Form->Rights.Print = true;
        Form->Rights.Manage = manage;
        Form->AutoBillNumbering = autoNumbers;
        Form->PrintBinding = QStringLiteral("M,SendDududForm.Query");
        Form->HeaderLayoutQuery = List->HeaderLayout;
        Form->LineLayoutQuery = List->LineLayout;
        Form->StatusUpdateSQL = List->UpStatus;
        Form->HeaderUpdateSQL = List->UpdateSQL1;
        Form->MoneyDecimals = 2;
        Form->MoneyRule = QStringLiteral("四舍五入");
        Form->PriceDecimals = 2;
        Form->PriceRule = QStringLiteral("四舍五入");
        Form->PrintFields = {{"BILL_ID", "单据编号", "M", true, false}, {"CLIENT_NAME", "客户名称", "M", true, false}};
        Form->Show();
    }
    template <class T>
    T* Control(const char* name) const {
        // Gives null both for an unknown name and for a control of another type.
        return dynamic_cast<T*>(Form->FindComponent(QString::fromLatin1(name)));
    }
    // Reads the line under the cursor, so the result changes with navigation.
    QString Line(const char* field) const { return Form->Query->FieldByName(QString::fromLatin1(field))->AsString(); }

    std::unique_ptr<TForm> Main;
    std::unique_ptr<TTestSellList> List;
    TSelectPayDetailForm* Form = nullptr;
    RecordingPresenter Boxes;
    TExceptionRecorder Errors;
};

