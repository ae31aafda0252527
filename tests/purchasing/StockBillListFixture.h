/*
 * Gives the list tests a filled database, a signed-in user without admin status and short helpers
 * that drive the window. SetUp registers the schemas before the base SetUp runs and inserts its
 * rows after it, because the inserts need the tables. A test then calls Open, which sets Form;
 * Select, Listed, At and Row work on Form's tree and query and so must come later. Stored reads
 * the master table by SQL instead, which lets a test compare what the list shows with what was
 * saved. TearDown destroys the window and fails the test if an exception message was recorded.
 */
#pragma once
// A main database with the purchase tables, three supplier regions (one at level 2), two
// suppliers, one product, three purchase bills (an open stock-in bill with two lines, a verified
// return bill, an open bill of a level-1 region), recorded boxes and choices, and the purchase
// bill list opened through the window registry.

#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QTemporaryDir>

#include "BusinessWindowFixture.h"
#include "DataSchemaUnit.h"
#include "FieldLayoutTableUnit.h"
#include "KVFindFormUnit.h"
#include "KVGridLayoutSchemaUnit.h"
#include "ModalDriver.h"
#include "ProductsSchemaUnit.h"
#include "PurchasingSchemaUnit.h"
#include "PurchasingWindowsUnit.h"
#include "QueuedChoices.h"
#include "RecordingPresenter.h"
#include "ReportsSchemaUnit.h"
#include "RightsSchemaUnit.h"
#include "StockEndproductFormUnit.h"
#include "SysOptionsUnit.h"
#include "TreeNodes.h"
#include "VclTestSupport.h"
#include "WindowFactoryUnit.h"

class StockBillListTest : public BusinessWindowFixture {
protected:
    void SetUp() override {
        RegisterDataSchema();
        RegisterRightsSchema();
        RegisterProductsSchema();
        RegisterPurchasingSchema();
        RegisterGridLayoutSchema();
        RegisterReportsSchema();
        BusinessWindowFixture::SetUp();
        // Cleared before the unit row for '桶' goes in, so that decimals remembered from an earlier
        // test cannot stand in for the 0 seeded here.
        ClearUnitDecimalsCache();
        ASSERT_TRUE(Home.isValid());
        ProgramDirectory = Home.path();
        QDir().mkpath(Home.filePath("DataFile"));
        CurrentUserID = QStringLiteral("U01");
        CurrentUserName = QStringLiteral("张三");
        CurrentDateText = QStringLiteral("2024-03-05");
        CurrentUserIsAdmin = false;
        FinancialFormat = false;
        DateSortDescending = false;
        MainClientWidth = 1000;
        MainClientHeight = 700;
        // A child's code extends its parent's: '001001' hangs under '001', while '001' and '002'
        // hang under 'G001', the code that Select maps to the root node.
        Exec("INSERT INTO KV_PROVIDER_REGION_TABLE (PROVIDER_REGION_ID, PRIOR_ID, PROVIDER_REGION_NAME, ORDER_ID) VALUES "
             "('001', 'G001', '华北', 1), ('001001', '001', '北京', 2), ('002', 'G001', '华南', 3)");
        // The sums of R1 agree with each other: 500 bought less 120 paid leaves 380 owed.
        Exec("INSERT INTO KV_PROVIDER_TABLE (PROVIDER_RECORD_ID, PROVIDER_ID, PROVIDER_NAME, PROVIDER_REGION_ID, "
             "PROVIDER_STOCK_NUMBER, PROVIDER_STOCK_MONEY, PROVIDER_PAY_MONEY, PROVIDER_OWE_MONEY) VALUES "
             "('R1', 'P01', '甲厂', '001001', 2, 500, 120, 380), ('R2', 'P02', '乙厂', '002', 0, 0, 0, 0)");
        Exec("INSERT INTO KV_ENDPRODUCT_UNIT_TABLE (ENDPRODUCT_UNIT, DECIMAL_NUMBER) VALUES ('桶', 0)");
        Exec("INSERT INTO BOM_ENDPRODUCT_TABLE (ENDPRODUCT_RECORD_ID, ENDPRODUCT_TYPE_ID, ENDPRODUCT_ID, "
             "ENDPRODUCT_NAME, ENDPRODUCT_UNIT, ENDPRODUCT_NUMBER) VALUES ('P1', '001', '001', '纯净水', '桶', 40)");
        // B3 names supplier R1 but region '001', although R1 itself belongs to '001001', so
        // filtering by the bill's region and by the supplier's region gives different results. The
        // return B2 is stored with negative amounts.
        Exec("INSERT INTO KV_STOCK_MASTER_TABLE (BILL_RECORD_ID, BILL_ID, BILL_TYPE, BILL_DATE, PROVIDER_RECORD_ID, "
             "PROVIDER_REGION_ID, STATUS, BILL_STOCK_MONEY, BILL_STTAX_SHOULD_MONEY, BILL_TEXT_NOTE) VALUES "
             "('B1', '0001', '采购入库', '2024-03-01', 'R1', '001001', '未审核', 100, 100, '一'), "
             "('B2', '0002', '采购退货', '2024-03-02', 'R2', '002', '已审核', -50, -50, '二'), "
             "('B3', '0003', '采购入库', '2024-03-03', 'R1', '001', '未审核', 30, 30, '三')");
        // The two lines add up to the header of B1, 60 + 40 = 100. B2 and B3 have no lines.
        Exec("INSERT INTO KV_STOCK_DETAIL_TABLE (BILL_RECORD_ID, DETAIL_RECORD_ID, ENDPRODUCT_TYPE_ID, ENDPRODUCT_ID, "
             "ENDPRODUCT_NAME, ENDPRODUCT_UNIT, DETAIL_STOCK_NUMBER, DETAIL_STTAX_SHOULD_MONEY, "
             "DETAIL_STOCK_SHOULD_MONEY) VALUES ('B1', 1, '001', '001', '纯净水', '桶', 6, 60, 60), "
             "('B1', 2, '001', '001', '纯净水', '桶', 4, 40, 40)");
    }
    void TearDown() override {
        // Form is null if the test never opened the list or the window is already gone, and
        // deleting null does nothing.
        delete Form.data();
        QCoreApplication::sendPostedEvents();
        // Objects released with deleteLater wait for an event loop to regain control, which does
        // not happen here, so their deletion events are sent by type.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(Errors.messages.isEmpty()) << Errors.messages.join("; ").toStdString();
        BusinessWindowFixture::TearDown();
    }
    void Grant(const QStringList& columns = {"ADD_RIGHT", "EDIT_RIGHT", "DElETE_RIGHT", "BROWSE_RIGHT", "PRINT_RIGHT",
                                              "VERIFY_RIGHT"}) {
        BusinessWindowFixture::Grant(QStringLiteral("产品采购管理"), QStringLiteral("产品采购单据管理"), columns);
    }
    static void AllData(TKVFindForm* f) { f->AllDataButton->Click(); }
    static void Closed(TKVFindForm* f) { f->SetModalResult(mrCancel); }
    // Opens the list through the registry; the find shown at once is answered by Find.
    void Open(std::function<void(TKVFindForm*)> Find = AllData) {
        RegisterPurchasingWindows();
        // The answer has to be in place before ShowChild, since the modal find opens during that
        // call.
        OnNextModal<TKVFindForm>(std::move(Find));
        Form = dynamic_cast<TStockEndproductForm*>(CreateRegisteredWindow(QStringLiteral("StockEndproductForm"), Main.get()));
        ASSERT_TRUE(Form);
        Form->KVChild->NotTopShow = true;
        Form->KVChild->ShowChild(ChildShowMode);
    }
    void Select(const QString& code) {
        // The root is fetched directly; other codes are searched for, and an unknown one fails the
        // test instead of selecting nothing.
        TTreeNode* node = code == "G001" ? Form->KVTreeView->RootNode() : NodeOf(Form->KVTreeView, code);
        ASSERT_NE(node, nullptr) << code.toStdString();
        Form->KVTreeView->SetSelected(node);
    }
    // Returns the bill ids in the query's present order, or an empty list while the query is
    // closed. It leaves the cursor on the first row, so call At again before reading a particular
    // bill with Row.
    QStringList Listed() {
        QStringList ids;
        if (!Form->Query->Active())
            return ids;
        for (Form->Query->First(); !Form->Query->Eof(); Form->Query->Next())
            ids << Row("BILL_RECORD_ID");
        Form->Query->First();
        return ids;
    }
    // Moves the cursor to the bill as well as reporting whether it is listed; Row then reads that
    // bill.
    bool At(const char* bill) { return Form->Query->Locate("BILL_RECORD_ID", QString::fromLatin1(bill)); }
    QString Row(const char* field) const { return Form->Query->FieldByName(QString::fromLatin1(field))->AsString(); }
    static QString Stored(const char* field, const char* bill) {
        return SqlValueText(QStringLiteral("SELECT %1 FROM KV_STOCK_MASTER_TABLE WHERE BILL_RECORD_ID = '%2'")
                                .arg(QLatin1String(field), QLatin1String(bill)));
    }
    // A press whose refusal ends its handler, as the handler guard does in the running program.
    static void Press(TControl* button) {
        try {
            button->Click();
        } catch (const EAbort&) {
        }
    }

    QTemporaryDir Home;
    QPointer<TStockEndproductForm> Form;
    RecordingPresenter Boxes;
    TQueuedChoices Choices;
    TExceptionRecorder Errors;
};
