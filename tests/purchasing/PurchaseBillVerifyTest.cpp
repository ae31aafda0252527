// Posting a purchase bill into stock, both ledgers and the supplier's totals, and its reversal.
#include <gtest/gtest.h>

#include <QStringList>

#include "DataSchemaUnit.h"
#include "DatabaseUnit.h"
#include "KVFunUnit.h"
#include "MainDatabaseFixture.h"
#include "ProductsSchemaUnit.h"
#include "PurchaseBillVerifyUnit.h"
#include "PurchasingSchemaUnit.h"
#include "QueryUnit.h"
#include "RecordingPresenter.h"
#include "SharedState.h"
#include "StockLedgerUnit.h"
#include "SysOptionsUnit.h"

namespace {

// Each test writes a bill's lines with AddLine, posts or reverses it with Verify and reads stock,
// month ledgers and supplier totals back by SQL. The start is one product with 40 in stock and one
// supplier with 2 bills, 500 bought, 120 paid and 380 owed, so 500 - 120 = 380 holds before a
// posting.
class PurchaseBillVerifyTest : public MainDatabaseFixture {
protected:
    void SetUp() override {
        RegisterDataSchema();
        RegisterProductsSchema();
        RegisterPurchasingSchema();
        MainDatabaseFixture::SetUp();
        // The cache of unit decimals outlives a single test, while each test brings its own unit
        // table, so values from an earlier one must not be used.
        ClearUnitDecimalsCache();
        CurrentUserName = QStringLiteral("张三");
        CurrentDateText = QStringLiteral("2024-05-01");
        Exec("INSERT INTO KV_ENDPRODUCT_UNIT_TABLE (ENDPRODUCT_UNIT, DECIMAL_NUMBER) VALUES ('桶', 0)");
        Exec("INSERT INTO BOM_ENDPRODUCT_TABLE (ENDPRODUCT_RECORD_ID, ENDPRODUCT_TYPE_ID, ENDPRODUCT_ID, "
             "ENDPRODUCT_NAME, ENDPRODUCT_UNIT, ENDPRODUCT_NUMBER) VALUES ('P1', '001', '001', '纯净水', '桶', 40)");
        Exec("INSERT INTO KV_PROVIDER_TABLE (PROVIDER_RECORD_ID, PROVIDER_ID, PROVIDER_NAME, PROVIDER_STOCK_NUMBER, "
             "PROVIDER_STOCK_MONEY, PROVIDER_PAY_MONEY, PROVIDER_OWE_MONEY) VALUES ('R1', 'P01', '甲厂', 2, 500, 120, 380)");
    }

    static void Exec(const QString& sql) { ASSERT_TRUE(ExecSql(MainDatabaseName, sql)) << sql.toStdString(); }
    static double Number(const QString& sql) { return SqlNumber(sql); }

    static void AddLine(int n, double quantity, double payable, double beforeTax) {
        Exec(QStringLiteral("INSERT INTO KV_STOCK_DETAIL_TABLE (BILL_RECORD_ID, DETAIL_RECORD_ID, ENDPRODUCT_TYPE_ID, "
                            "ENDPRODUCT_ID, ENDPRODUCT_NAME, ENDPRODUCT_UNIT, DETAIL_STOCK_NUMBER, "
                            "DETAIL_STTAX_SHOULD_MONEY, DETAIL_STOCK_SHOULD_MONEY) VALUES ('B1', %1, '001', '001', "
                            "'纯净水', '桶', %2, %3, %4)")
                 .arg(n)
                 .arg(quantity)
                 .arg(payable)
                 .arg(beforeTax));
    }
    // The bill is always B1 of supplier R1, dated 2024-03-05; just the payable differs. It is
    // passed as text and has to match the sum of the lines the test added.
    static TPurchaseBillPosting Bill(const char* payable) {
        return {QStringLiteral("B1"), QStringLiteral("2024-03-05"), QStringLiteral("R1"), QStringLiteral("P01"),
                QStringLiteral("甲厂"), QString::fromLatin1(payable)};
    }
    // Posts when post is true and reverses when it is false. The commit happens only on success;
    // on a refusal the transaction goes out of scope uncommitted, so whatever was already written
    // is undone.
    static bool Verify(const TPurchaseBillPosting& bill, bool post) {
        TKVTransaction tx(MainDatabaseName);
        const bool ok = PostPurchaseBillVerify(bill, 2, QStringLiteral("四舍五入"), post);
        if (ok) tx.Commit();
        return ok;
    }
    static double Provider(const char* column) {
        return Number(QStringLiteral("SELECT %1 FROM KV_PROVIDER_TABLE WHERE PROVIDER_RECORD_ID = 'R1'").arg(column));
    }
    // These three queries have no WHERE and rely on a single row per table: one product, and one
    // ledger month touched by the bill.
    static double Stock() { return Number("SELECT ENDPRODUCT_NUMBER FROM BOM_ENDPRODUCT_TABLE"); }
    static double StockIn() { return Number("SELECT STOCK_INTO_NUMBER FROM KV_ENDPRODUCT_MONTH_TABLE"); }
    static double PayablesIn() { return Number("SELECT STOCK_INTO_MONEY FROM KV_STOCK_MONEY_MONTH_TABLE"); }
    // Turns each row of the four tables that a posting changes into one text, so two snapshots can
    // be compared as a whole, columns without a check of their own included.
    static QStringList Books() {
        QStringList rows;
        for (const char* table : {"BOM_ENDPRODUCT_TABLE", "KV_PROVIDER_TABLE", "KV_ENDPRODUCT_MONTH_TABLE",
                                  "KV_STOCK_MONEY_MONTH_TABLE"}) {
            auto query = OpenSqlQuery(MainDatabaseName, QStringLiteral("SELECT * FROM ") + table);
            for (query->First(); !query->Eof(); query->Next()) {
                QStringList cells;
                for (int i = 0; i < query->FieldCount(); ++i) cells << query->Fields(i)->AsString();
                rows << cells.join(QLatin1Char('|'));
            }
        }
        return rows;
    }
};

// The supplier's amounts rise by the payable with tax, 500 + 105.3 = 605.3 and 380 + 105.3 =
// 485.3, not by the 90 before tax. The bill count goes from 2 to 3.
TEST_F(PurchaseBillVerifyTest, AStockInBillPostsAndItsReversalRestores) {
    AddLine(1, 10, 105.3, 90);
    ASSERT_TRUE(Verify(Bill("105.3"), true));
    EXPECT_DOUBLE_EQ(Stock(), 50);
    EXPECT_DOUBLE_EQ(StockIn(), 10);
    EXPECT_DOUBLE_EQ(PayablesIn(), 105.3);
    EXPECT_DOUBLE_EQ(Provider("PROVIDER_STOCK_NUMBER"), 3);
    EXPECT_DOUBLE_EQ(Provider("PROVIDER_STOCK_MONEY"), 605.3);
    EXPECT_DOUBLE_EQ(Provider("PROVIDER_OWE_MONEY"), 485.3);

    // The same bill is reversed with post set to false, and each figure has to return to its
    // start, the bill count included.
    ASSERT_TRUE(Verify(Bill("105.3"), false));
    EXPECT_DOUBLE_EQ(Stock(), 40);
    EXPECT_DOUBLE_EQ(StockIn(), 0);
    EXPECT_DOUBLE_EQ(PayablesIn(), 0);
    EXPECT_DOUBLE_EQ(Provider("PROVIDER_STOCK_NUMBER"), 2);
    EXPECT_DOUBLE_EQ(Provider("PROVIDER_STOCK_MONEY"), 500);
    EXPECT_DOUBLE_EQ(Provider("PROVIDER_OWE_MONEY"), 380);
}

// Quantity and amounts come in negative and are simply added: 40 - 4 = 36, 500 - 42 = 458 and 380
// - 42 = 338. The bill count still goes up, from 2 to 3.
TEST_F(PurchaseBillVerifyTest, AReturnTakesGoodsOutAndLowersTheAmountsButCountsABill) {
    AddLine(1, -4, -42, -40);
    ASSERT_TRUE(Verify(Bill("-42"), true));
    EXPECT_DOUBLE_EQ(Stock(), 36);
    EXPECT_DOUBLE_EQ(StockIn(), -4);
    EXPECT_DOUBLE_EQ(PayablesIn(), -42);
    EXPECT_DOUBLE_EQ(Provider("PROVIDER_STOCK_NUMBER"), 3);
    EXPECT_DOUBLE_EQ(Provider("PROVIDER_STOCK_MONEY"), 458);
    EXPECT_DOUBLE_EQ(Provider("PROVIDER_OWE_MONEY"), 338);
}

TEST_F(PurchaseBillVerifyTest, ABillWithoutLinesPostsItsPayablesAndCountsABill) {
    ASSERT_TRUE(Verify(Bill("0"), true));
    EXPECT_DOUBLE_EQ(Stock(), 40);
    // The payables ledger gets its month row even though the amount is 0 and no line moved any
    // stock.
    EXPECT_DOUBLE_EQ(Number("SELECT COUNT(*) FROM KV_STOCK_MONEY_MONTH_TABLE"), 1);
    EXPECT_DOUBLE_EQ(Provider("PROVIDER_STOCK_NUMBER"), 3);
}

// In SQL, NULL plus a number is NULL, so adding straight to empty columns would lose the bill. The
// totals must come out as 0 + 1 = 1 and 0 + 30 = 30.
TEST_F(PurchaseBillVerifyTest, EmptyTotalsCountAsZero) {
    Exec("UPDATE KV_PROVIDER_TABLE SET PROVIDER_STOCK_NUMBER = NULL, PROVIDER_STOCK_MONEY = NULL, "
         "PROVIDER_PAY_MONEY = NULL, PROVIDER_OWE_MONEY = NULL");
    AddLine(1, 2, 30, 30);
    ASSERT_TRUE(Verify(Bill("30"), true));
    EXPECT_DOUBLE_EQ(Provider("PROVIDER_STOCK_NUMBER"), 1);
    EXPECT_DOUBLE_EQ(Provider("PROVIDER_STOCK_MONEY"), 30);
    EXPECT_DOUBLE_EQ(Provider("PROVIDER_OWE_MONEY"), 30);
}

TEST_F(PurchaseBillVerifyTest, ARefusedLineLeavesTheBooksToTheCallersRollback) {
    AddLine(1, 10, 100, 100);
    AddLine(2, 5, 50, 50);
    // The month row covers the bill date 2024-03-05 and is already marked 已审核, so the posting has
    // to be refused.
    Exec("INSERT INTO KV_ENDPRODUCT_MONTH_TABLE (ENDPRODUCT_MONTH_ID, ENDPRODUCT_MONTH, ENDPRODUCT_TYPE_ID, "
         "ENDPRODUCT_ID, ENDPRODUCT_NAME, ENDPRODUCT_UNIT, BILL_START_DATE, BILL_END_DATE, PRIOR_NUMBER, "
         "STOCK_INTO_NUMBER, SELL_OUT_NUMBER, TODAY_NUMBER, STATUS) VALUES ('240301000000', '2024年03月', '001', "
         "'001', '纯净水', '桶', '2024-03-01', '2024-03-31', 40, 0, 0, 40, '已审核')");
    // Taken after the month row is in, so that row is part of the comparison too.
    const QStringList before = Books();
    RecordingPresenter boxes;
    EXPECT_FALSE(Verify(Bill("150"), true));
    // The refusal has to be told to the user in a message box, not just returned as false.
    EXPECT_FALSE(boxes.Shown.empty());
    EXPECT_EQ(Books(), before);
}

// The cost is the amount with tax over the quantity: 105.3 / 10 = 10.53. When that amount is 0 or
// empty the one before tax is used, 50 / 5 = 10.00. A return gives a positive cost, as -42 / -4 =
// 10.50, and a quantity of 0 gives a plain "0" instead of a division.
TEST(PurchaseLineUnitCost, ThePayableOverTheQuantity) {
    const struct {
        const char *WithTax, *BeforeTax, *Quantity, *Cost;
    } cases[] = {
        {"105.3", "90", "10", "10.53"},
        {"0", "50", "5", "10.00"},
        {"", "50", "5", "10.00"},
        {"-42", "-40", "-4", "10.50"},
        {"30", "30", "0", "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PurchaseLineUnitCost(c.WithTax, c.BeforeTax, c.Quantity, 2, QStringLiteral("四舍五入")), c.Cost)
            << c.WithTax << " / " << c.Quantity;
}

}  // namespace
