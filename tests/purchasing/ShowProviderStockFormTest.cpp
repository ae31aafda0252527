/*
 * Opens the window that lists one supplier's purchase bills on a small seeded database and checks
 * its order, columns, totals, print fields and the way into a single bill. SetUp stores two
 * suppliers with three bills and fills the field layouts of bill header and bill lines. Show then
 * opens both layouts, hands them to the form with the query for supplier P1, and runs it modally
 * while the test's callback looks at it. A test that changes layout rows has to do so before Show,
 * because the layouts are read there.
 */
#include <gtest/gtest.h>

#include "DataSchemaUnit.h"
#include "FieldLayoutTableUnit.h"
#include "KVFunUnit.h"
#include "KVGridLayoutSchemaUnit.h"
#include "MainDatabaseFixture.h"
#include "ModalDialogUnit.h"
#include "ModalDriver.h"
#include "PurchasingSchemaUnit.h"
#include "QueryUnit.h"
#include "QueuedChoices.h"
#include "RecordingPresenter.h"
#include "SelectStockEndproductDetailShowFormUnit.h"
#include "SharedState.h"
#include "ShowProviderStockFormUnit.h"
#include "StockFieldLayoutUnit.h"

namespace {

class SupplierBillsPopup : public MainDatabaseFixture {
protected:
    void SetUp() override {
        RegisterDataSchema();
        RegisterGridLayoutSchema();
        RegisterStockFieldLayoutSchema();
        RegisterPurchasingSchema();
        MainDatabaseFixture::SetUp();
        CurrentUserID = QStringLiteral("U01");
        // Emptied so that a supplier caption left over from another test cannot reach this window;
        // the first test expects 厂商编号 in its print fields.
        ProviderIDCaption.clear();
        ProviderNameCaption.clear();
        Run("INSERT INTO KV_PROVIDER_TABLE (PROVIDER_RECORD_ID, PROVIDER_ID, PROVIDER_NAME) VALUES ('P1', 'G1', '厂甲'), "
            "('P2', 'G2', '厂乙')");
        // R1 is a purchase: 100 less 10 kickback is 90, plus 9 tax is 99. R2 is a return, so its
        // amounts are stored negative: -50, -5, -45, -4, -49. It has the higher number but the
        // earlier date, which tells sorting by date from sorting by number. R3 belongs to the
        // other supplier and must stay out of the list.
        Run("INSERT INTO KV_STOCK_MASTER_TABLE (BILL_RECORD_ID, BILL_ID, BILL_TYPE, STATUS, BILL_DATE, PROVIDER_RECORD_ID, "
            "BILL_STOCK_MONEY, BILL_STOCK_KICKBACK_MONEY, BILL_STOCK_SHOULD_MONEY, BILL_STOCK_TAX_MONEY, "
            "BILL_STTAX_SHOULD_MONEY) VALUES ('R1', 'B1', '采购入库', '已审核', '2024-03-02', 'P1', 100, 10, 90, 9, 99), "
            "('R2', 'B2', '采购退货', '已审核', '2024-03-01', 'P1', -50, -5, -45, -4, -49), "
            "('R3', 'B3', '采购入库', '已审核', '2024-03-01', 'P2', 7, 0, 7, 0, 7)");
        FillEmptyLayoutTable(StockMasterFieldLayout());
        FillEmptyLayoutTable(StockDetailFieldLayout());
        // Takes away the line field that gives the bill's tax total its caption, so the tests can
        // see that total dropped from the grid and the print fields.
        Run("DELETE FROM SYS_STOCK_DETAIL_FIELD_TABLE WHERE FIELD_NAME = 'NDETAIL_STOCK_TAX_MONEY'");
    }
    // A failed ASSERT leaves only this function: the test is marked failed, but the caller goes on
    // with its next statement.
    static void Run(const QString& sql) { ASSERT_TRUE(ExecSql(MainDatabaseName, sql)) << sql.toStdString(); }
    // The callback is registered before ExecuteDialog, which does not return until the window is
    // closed. The close click after Look ends the modal run, also when an ASSERT inside Look has
    // returned early.
    void Show(const std::function<void(TShowProviderStockForm*)>& Look) {
        Header = OpenSqlQuery(MainDatabaseName, StockMasterFieldLayout().LayoutSql);
        Lines = OpenSqlQuery(MainDatabaseName, StockDetailFieldLayout().LayoutSql);
        auto* form = CreateForm<TShowProviderStockForm>(nullptr);
        form->HeaderLayoutQuery = Header.get();
        form->LineLayoutQuery = Lines.get();
        form->Rights.Print = true;
        // The aliases matter: the sort clause the form builds names its columns with the prefix A.
        // The parameter set below limits the rows to P1, that is bills B1 and B2.
        form->BaseSQL = QStringLiteral("SELECT A.*,B.PROVIDER_ID,B.PROVIDER_NAME FROM KV_STOCK_MASTER_TABLE A,"
                                       "KV_PROVIDER_TABLE B WHERE A.PROVIDER_RECORD_ID = B.PROVIDER_RECORD_ID AND "
                                       "A.PROVIDER_RECORD_ID = :PROVIDER_RECORD_ID");
        form->SqlParams = {{QStringLiteral("PROVIDER_RECORD_ID"), QStringLiteral("P1")}};
        OnNextModal<TShowProviderStockForm>([&](TShowProviderStockForm* f) {
            Look(f);
            f->button_close->Click();
        });
        ExecuteDialog(form);
    }
    // Moves the data set's own cursor through all rows. A test that needs a certain current bill
    // must move to it after this call.
    static QStringList Column(TDataSet* q, const char* field) {
        QStringList values;
        for (q->First(); !q->Eof(); q->Next())
            values << q->FieldByName(QString::fromLatin1(field))->AsString();
        // Back to the first row, so that a later Last() or click does not start from the end of
        // the data.
        q->First();
        return values;
    }
    // These own the layout queries while the form holds plain pointers to them, so they must live
    // until the modal run is over. Another Show replaces them.
    std::unique_ptr<TQuery> Header, Lines;
    RecordingPresenter Boxes;
    TQueuedChoices Choices;
};

TEST_F(SupplierBillsPopup, TotalsFollowTheLineCaptionsAndAReturnPrintsPositive) {
    int seeded = 0;
    QStringList opened;
    // The first hook stands in for the bill display and notes the bill that was current when it
    // was called; the second counts its calls. Both capture locals of this test by reference, so
    // the previous hooks must be put back before the test returns.
    const TProviderBillHooks previous = SetProviderBillHooks(
        {[&](TShowProviderStockForm& bills) { opened << bills.Query->FieldByName("BILL_ID")->AsString(); },
         [&] { ++seeded; }});
    Show([&](TShowProviderStockForm* f) {
        EXPECT_EQ(f->windowTitle(), "产品采购单据显示窗口");
        EXPECT_EQ(f->button_Ok->Caption(), "单据明细");
        EXPECT_TRUE(f->button_Ok->Visible());
        EXPECT_FALSE(f->button_add->Visible());
        EXPECT_EQ(Column(f->Query, "BILL_ID"), QStringList({"B2", "B1"})) << "by bill date, then number";
        EXPECT_EQ(Column(f->Query, "BILL_STOCK_MONEY"), QStringList({"-50", "100"}));
        // The N copy turns the sign of a return: B2 is stored as -50 and shown as 50, while the
        // purchase B1 stays 100.
        EXPECT_EQ(Column(f->Query, "NBILL_STOCK_MONEY"), QStringList({"50", "100"}));
        QStringList shown;
        for (int i = 0; i < f->Grid->ColumnCount(); ++i)
            if (f->Grid->Columns(i)->Visible())
                shown << f->Grid->Columns(i)->FieldName();
        // The totals must follow the date directly. Without the check below, a missing date would
        // give -1, and mid(0, 4) would compare the first four columns instead.
        const qsizetype date = shown.indexOf("BILL_DATE");
        ASSERT_GE(date, 0);
        EXPECT_EQ(shown.mid(date + 1, 4), QStringList({"BILL_STOCK_MONEY", "BILL_STOCK_KICKBACK_MONEY",
                                                       "BILL_STOCK_SHOULD_MONEY", "BILL_STTAX_SHOULD_MONEY"}));
        EXPECT_FALSE(shown.contains("BILL_STOCK_TAX_MONEY")) << "its line field has no caption";
        EXPECT_FALSE(shown.contains("PROVIDER_NAME"));
        QStringList bill;
        for (const TPrintFields& p : f->BillPrintFieldList) {
            bill << p.FieldName;
            EXPECT_EQ(p.DataSetName, "M");
        }
        // Printing uses the copy with the positive amount and leaves out the signed original, so a
        // return does not print as -50.
        EXPECT_TRUE(bill.contains("NBILL_STOCK_MONEY"));
        EXPECT_FALSE(bill.contains("BILL_STOCK_MONEY"));
        EXPECT_FALSE(bill.contains("NBILL_STOCK_TAX_MONEY"));
        EXPECT_EQ(bill.mid(0, 4), QStringList({"STATUS", "BILL_TYPE", "PROVIDER_ID", "PROVIDER_NAME"}));
        EXPECT_EQ(f->BillPrintFieldList[2].Caption, "厂商编号");
        // The list runs B2, B1, so the last row is B1. Leaving the first row proves that the
        // display follows the current bill and not simply the top one.
        f->Query->Last();
        f->button_Ok->Click();
        EXPECT_TRUE(f->button_Ok->Enabled());
    });
    SetProviderBillHooks(previous);
    EXPECT_EQ(seeded, 1) << "the payment layout is seen to at creation";
    EXPECT_EQ(opened, QStringList({"B1"})) << "the display opens on the current bill";
}

TEST_F(SupplierBillsPopup, BillDetailOpensTheBillDisplayOnTheCurrentBill) {
    QString shown;
    Show([&](TShowProviderStockForm* f) {
        f->Query->Last();
        // Registered while the bill list is itself modal, for the second window that opens on top
        // of it. No hooks are set in this test, so the real bill display appears.
        OnNextModal<TSelectStockEndproductDetailShowForm>([&](TSelectStockEndproductDetailShowForm* display) {
            shown = display->MasterDataSet->FieldByName("BILL_ID")->AsString();
            display->button_close->Click();
        });
        // The key takes the same way as the button 单据明细.
        WORD key = VK::F3;
        f->FormKeyDown(f, key, {});
        EXPECT_TRUE(f->button_Ok->Enabled());
    });
    EXPECT_EQ(shown, "B1");
}

TEST_F(SupplierBillsPopup, TwoSortRowsAskTheOrderOnceAndACopyFieldSortsAsShown) {
    Run("UPDATE SYS_STOCK_MASTER_FIELD_TABLE SET FIELD_ORDER_TYPE = '是' WHERE FIELD_NAME IN ('BILL_ID', 'BILL_DATE')");
    // Two fields marked for sorting need a decision on which comes first. The one queued answer
    // leads to date before number, and the check on Asked shows that the question came exactly
    // once.
    Choices.Answers = {0};
    Show([](TShowProviderStockForm* f) { EXPECT_EQ(f->SortClause, " ORDER BY A.BILL_DATE,A.BILL_ID"); });
    ASSERT_EQ(Choices.Asked.size(), 1u);
    // A copy field is no column of the table, so sorting needs the expression behind it. A field
    // without such an expression gives an empty text, and an ordinary column comes back unchanged.
    EXPECT_EQ(ProviderBillSortColumn("NBILL_STOCK_MONEY"),
              "CASE WHEN A.BILL_TYPE = '采购入库' THEN A.BILL_STOCK_MONEY ELSE -A.BILL_STOCK_MONEY END");
    EXPECT_EQ(ProviderBillSortColumn("NBILL_STOCK_COST_MONEY"), "");
    EXPECT_EQ(ProviderBillSortColumn("BILL_ID"), "BILL_ID");
    // Runs the expression on all three bills: B3 counts as 7, the return B2 as 50 and B1 as 100.
    // Sorted by the stored amounts, B2 with -50 would come first.
    const auto sorted = OpenParamQuery(
        "SELECT BILL_ID FROM KV_STOCK_MASTER_TABLE A ORDER BY " + ProviderBillSortColumn("NBILL_STOCK_MONEY"), {});
    EXPECT_EQ(Column(sorted.get(), "BILL_ID"), QStringList({"B3", "B2", "B1"}));
}

}  // namespace
