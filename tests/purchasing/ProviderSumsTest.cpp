// The purchase bill sums and payment sums per supplier, opened from their keys and driven as a user
// does: found, narrowed by region, their rows and footers against sums taken straight from the
// tables, the rows behind a sum, the supplier card, and the payment details they open.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPointer>

#include "FindDialogAnswers.h"
#include "GridFooterValueUnit.h"
#include "PayablesFixture.h"
#include "ShowProviderFormUnit.h"
#include "ShowProviderStockFormUnit.h"
#include "ShowProviderStockMoneyFormUnit.h"
#include "StockPayMoneySumFormUnit.h"
#include "StockProviderSumFormUnit.h"
#include "TreeNodes.h"
#include "StockPayMoneyFieldLayoutUnit.h"
#include "FieldLayoutTableUnit.h"
#include "ProviderMoneyMonthRulesUnit.h"
#include "WindowFactoryUnit.h"

namespace {

void FindBy(TKVFindForm* f, const QString& Caption, const QString& Value) {
    FindOneCondition(f, Caption, QStringLiteral("等于"), Value);
}

// Reads the whole data set from its first row and puts the cursor back there, so a caller can walk
// it again.
QStringList Column(TDataSet* q, const char* field) {
    QStringList values;
    for (q->First(); !q->Eof(); q->Next())
        values << q->FieldByName(QString::fromLatin1(field))->AsString();
    q->First();
    return values;
}

// Both sum windows are reached through their common class TStockProviderPaySumForm, so the helpers
// below serve either one. OpenBills or OpenPayments has to run before the helpers that read Form.
// Suppliers P1, P2 and P3 appear in the results by their numbers S01, S02 and S03.
class ProviderSums : public PayablesTest {
protected:
    void SetUp() override {
        PayablesTest::SetUp();
        Exec("INSERT INTO KV_PROVIDER_TABLE (PROVIDER_RECORD_ID, PROVIDER_REGION_ID, PROVIDER_ID, PROVIDER_NAME) "
             "VALUES ('P3', '001', 'S03', '丙厂')");
        // Bills carry their own region: P1 moved from 001001 to 002 after its first bill.
        Exec("INSERT INTO KV_STOCK_MASTER_TABLE (BILL_RECORD_ID, BILL_ID, PROVIDER_RECORD_ID, PROVIDER_REGION_ID, "
             "BILL_TYPE, STATUS, BILL_DATE, BILL_STOCK_MONEY, BILL_STOCK_KICKBACK_MONEY, BILL_STOCK_SHOULD_MONEY, "
             "BILL_STOCK_TAX_MONEY, BILL_STTAX_SHOULD_MONEY, BILL_NUMBER_FIELD1) VALUES "
             "('B1', 'D1', 'P1', '001001', '采购入库', '已审核', '2024-03-01', 100, 10, 90, 9, 99, 1), "
             "('B2', 'D2', 'P1', '001001', '采购退货', '已审核', '2024-03-05', -50, -5, -45, -4, -49, 2), "
             "('B3', 'D3', 'P1', '002', '采购入库', '未审核', '2024-04-02', 30, 0, 30, 3, 33, 0), "
             "('B4', 'D4', 'P2', '002', '采购入库', '已审核', '2024-03-09', 70, 0, 70, 7, 77, 0), "
             "('B5', 'D5', 'P3', '001', '采购退货', '未审核', '2024-03-10', -20, 0, -20, -2, -22, 0)");
        // P1 has payments in two regions, 40 in 001001 and 25 in 002. The payments of P2 cancel
        // out to 0 and P3 ends at -8, which gives one positive, one zero and one negative sum.
        Exec("INSERT INTO KV_STOCK_PAY_MONEY_TABLE (PROVIDER_RECORD_ID, STOCK_PAY_RECORD_ID, STOCK_PAY_ID, "
             "PROVIDER_REGION_ID, STATUS, STOCK_PAY_DATE, STOCK_PAY_MONEY, STOCK_PAY_NUMBER_FIELD2) VALUES "
             "('P1', 'M1', 'F1', '001001', '已审核', '2024-03-02', 40, 1), "
             "('P1', 'M2', 'F2', '002', '未审核', '2024-03-20', 25, 2), "
             "('P2', 'M3', 'F3', '002', '已审核', '2024-03-03', 10, 0), "
             "('P2', 'M4', 'F4', '002', '已审核', '2024-03-04', -10, 0), "
             "('P3', 'M5', 'F5', '001', '未审核', '2024-03-06', -8, 0)");
        // A find that shows data asks for the sort order, so enough answers are queued for a test
        // that does not care about it.
        Choices.Answers = std::vector<int>(20, 1);  // by supplier number
    }
    void TearDown() override {
        delete Form.data();
        PayablesTest::TearDown();
    }
    // The find dialog is modal and comes up while the window opens, so its handler is set before
    // the window is created. Find decides what the dialog does; by default AllData answers it.
    void Open(const char* key, const char* program, std::function<void(TKVFindForm*)> Find = AllData) {
        BusinessWindowFixture::Grant(QStringLiteral("产品采购管理"), QString::fromUtf8(program),
                                     {"PRINT_RIGHT", "BROWSE_RIGHT"});
        OnNextModal<TKVFindForm>(Find);
        Form = dynamic_cast<TStockProviderPaySumForm*>(CreateRegisteredWindow(QString::fromLatin1(key), Main.get()));
        ASSERT_TRUE(Form);
        Form->KVChild->NotTopShow = true;
        Form->KVChild->ShowChild(ChildShowMode);
    }
    void OpenBills(std::function<void(TKVFindForm*)> Find = AllData) {
        Open("StockProviderSumForm", "产品采购单据统计报表", std::move(Find));
    }
    void OpenPayments(std::function<void(TKVFindForm*)> Find = AllData) {
        Open("StockPayMoneySumForm", "产品采购付款统计报表", std::move(Find));
    }
    void Select(const QString& code) {
        TTreeNode* node = code == "G001" ? Form->KVTreeView->RootNode() : NodeOf(Form->KVTreeView, code);
        ASSERT_NE(node, nullptr) << code.toStdString();
        Form->KVTreeView->SetSelected(node);
    }
    // Each supplier's number and its sum of Column, as the window lists them.
    QStringList Listed(const char* column) {
        // A row reads like "S01=83", since QString::number writes a whole value without decimals.
        // A query that is not active gives an empty list, which is how a cancelled find looks from
        // here.
        QStringList rows;
        if (!Form->Query->GetActive())
            return rows;
        for (Form->Query->First(); !Form->Query->Eof(); Form->Query->Next())
            rows << Form->Query->FieldByName("PROVIDER_ID")->AsString() + "=" +
                        QString::number(Form->Query->FieldByName(column)->AsFloat());
        Form->Query->First();
        return rows;
    }
    // The same, straight from the table under Condition and the region prefix.
    static QStringList Direct(const char* table, const char* column, const QString& condition, const QString& code) {
        // The tables carry the aliases A and B because the find conditions name their columns as
        // A.STATUS and the like; the same text can then go to the form and into this query.
        QString where = "A.PROVIDER_RECORD_ID = B.PROVIDER_RECORD_ID";
        if (!condition.isEmpty())
            where += " AND " + condition;
        // The region is that of the bill or payment, not of the supplier, and is matched by
        // prefix: 001 also takes in rows of 001001. The root code G001 is no prefix of the others,
        // so it sets no limit.
        if (code != "G001")
            where += QStringLiteral(" AND substr(A.PROVIDER_REGION_ID, 1, %1) = '%2'").arg(code.size()).arg(code);
        QStringList rows;
        auto q = OpenParamQuery(QStringLiteral("SELECT B.PROVIDER_ID, SUM(A.%1) AS S FROM %2 A, KV_PROVIDER_TABLE B "
                                               "WHERE %3 GROUP BY B.PROVIDER_ID ORDER BY B.PROVIDER_ID")
                                    .arg(QLatin1String(column), QLatin1String(table), where),
                                {});
        for (; !q->Eof(); q->Next())
            rows << q->FieldByName("PROVIDER_ID")->AsString() + "=" + QString::number(q->FieldByName("S")->AsFloat());
        return rows;
    }
    // Adds up what follows the first equals sign: "S01=83", "S02=77" and "S03=-22" give 138.
    static double Total(const QStringList& rows) {
        double sum = 0;
        for (const QString& r : rows)
            sum += r.section('=', 1).toDouble();
        return sum;
    }
    QString Footer(const char* column) {
        QString value;
        GetGridFooterValue(Form->DBGrid1, QString::fromLatin1(column), value);
        return value;
    }
    // Loads the form's sums for one node and condition and compares rows and footer with Direct.
    // The footer must equal the total of the listed suppliers, so a footer left over from an
    // earlier load fails here.
    void Check(const char* table, const char* column, const QString& condition, const QString& code) {
        Form->FindCondition = condition;
        // No region may count as loaded while the condition changes, or sums of the condition
        // before could stay on show when the same node is chosen again.
        Form->LoadedRegionID.clear();
        Select(code);
        Form->LoadSums();
        const QStringList direct = Direct(table, column, condition, code);
        EXPECT_EQ(Listed(column), direct) << code.toStdString() << " " << condition.toStdString();
        EXPECT_EQ(Footer(column).toDouble(), Total(direct)) << code.toStdString() << " " << condition.toStdString();
    }
    QPointer<TStockProviderPaySumForm> Form;
};

// Pairs of node and find condition. The date case takes in both ends of its range: B2 on 03-05 and
// B5 on 03-10 count, giving S01=-50 and S03=-20, while B4 on 03-09 drops out because it belongs to
// region 002.
const std::pair<const char*, const char*> BillCases[] = {
    {"G001", ""},
    {"001", ""},
    {"001001", ""},
    {"002", ""},
    {"G001", "(A.STATUS = '已审核')"},
    {"002", "(A.BILL_TYPE = '采购入库')"},
    {"001", "(A.BILL_DATE >= '2024-03-05' AND A.BILL_DATE <= '2024-03-10')"},
    {"G001", "(A.BILL_STOCK_MONEY = -50)"},
    {"G001", "(A.STATUS = '未审核')"},
};
// The date case finds just M3 and M4, 10 and -10, so S02 must be listed with 0 rather than left
// out.
const std::pair<const char*, const char*> PaymentCases[] = {
    {"G001", ""},
    {"001", ""},
    {"002", ""},
    {"G001", "(A.STATUS = '已审核')"},
    {"002", "(A.STOCK_PAY_DATE >= '2024-03-03' AND A.STOCK_PAY_DATE <= '2024-03-04')"},
    {"001001", "(A.STOCK_PAY_MONEY = 40)"},
};

TEST_F(ProviderSums, BillSumsPerNodeAndFindEqualTheTablesSums) {
    OpenBills();
    EXPECT_EQ(Form->windowTitle(), "产品采购单据统计报表窗口");
    for (const char* name : {"KVTreeView", "KV3DLabel1", "DBGrid1", "SpeedButton1", "SpeedButton2", "QyFieldName",
                             "QyFieldNameDetail", "QyProviderFieldName", "QyEndProductFieldName", "QyProviderRegion"})
        EXPECT_NE(Form->FindComponent(name), nullptr) << name;
    EXPECT_EQ(Form->SpeedButton2->Caption(), "采购单明细资料");
    EXPECT_FALSE(Form->button_add->Visible());
    // S01 is 99 - 49 + 33 = 83: a return is stored negative and lowers the sum, and the unverified
    // B3 counts too.
    EXPECT_EQ(Listed("BILL_STTAX_SHOULD_MONEY"), QStringList({"S01=83", "S02=77", "S03=-22"}))
        << "every bill, returns netted, by supplier number as first chosen";
    // Two columns run through each case, so a sum taken from the wrong column shows up. For node
    // 001 the bills B1, B2 and B5 give S01=50 and S03=-20 in BILL_STOCK_MONEY.
    for (const auto& [code, condition] : BillCases)
        for (const char* column : {"BILL_STOCK_MONEY", "BILL_STTAX_SHOULD_MONEY"})
            Check("KV_STOCK_MASTER_TABLE", column, QString::fromUtf8(condition), QString::fromLatin1(code));
    // Collects the visible columns in grid order, since both the place of a column and its absence
    // are checked.
    QStringList shown;
    for (int i = 0; i < Form->DBGrid1->ColumnCount(); ++i)
        if (Form->DBGrid1->Columns(i)->Visible())
            shown << Form->DBGrid1->Columns(i)->FieldName();
    EXPECT_EQ(shown.mid(0, 3), QStringList({"PROVIDER_ID", "BILL_STOCK_MONEY", "PROVIDER_NAME"}))
        << "the layout's supplier name row places the name behind the first sum";
    EXPECT_FALSE(shown.contains("BILL_STOCK_COST_MONEY"));
    EXPECT_FALSE(shown.contains("PROVIDER_RECORD_ID"));
}

TEST_F(ProviderSums, PaymentSumsPerNodeAndFindEqualTheTablesSumsAndABelowZeroSumIsRed) {
    // The layout rows have to be in the table before the window opens. The extra row turns
    // STOCK_PAY_NUMBER_FIELD2 into a column of its own, which must then be printed and summed like
    // the amount.
    FillEmptyLayoutTable(StockPayMoneyFieldLayout(), PayablesPaymentLayoutRows());
    Exec("INSERT INTO SYS_STOCK_PAY_MONEY_FIELD_TABLE (FIELD_ORDER, FIELD_NAME, FIELD_DISPLAY_NAME, FIELD_TYPE, "
         "FIELD_FIND_TYPE, FIELD_WIDTH, FIELD_DISPLAY_WIDTH) VALUES (9, 'STOCK_PAY_NUMBER_FIELD2', '件数', 'Float', 'T', 0, 10)");
    OpenPayments();
    QStringList printed;
    for (const TPrintFields& p : Form->Arrays.Print)
        printed << p.FieldName;
    EXPECT_EQ(printed, QStringList({"PROVIDER_ID", "PROVIDER_NAME", "STOCK_PAY_MONEY", "STOCK_PAY_NUMBER_FIELD2"}));
    EXPECT_EQ(Form->windowTitle(), "产品采购付款统计报表窗口");
    EXPECT_EQ(Form->SpeedButton2->Caption(), "付款明细资料");
    for (const auto& [code, condition] : PaymentCases)
        for (const char* column : {"STOCK_PAY_MONEY", "STOCK_PAY_NUMBER_FIELD2"})
            Check("KV_STOCK_PAY_MONEY_TABLE", column, QString::fromUtf8(condition), QString::fromLatin1(code));
    // The last case left the form on 001001 with an amount of 40, so everything is loaded again
    // before the full list is read.
    Check("KV_STOCK_PAY_MONEY_TABLE", "STOCK_PAY_MONEY", "", "G001");
    EXPECT_EQ(Listed("STOCK_PAY_MONEY"), QStringList({"S01=65", "S02=0", "S03=-8"}));
    auto* sums = dynamic_cast<TStockPayMoneySumForm*>(Form.data());
    ASSERT_TRUE(sums);
    QImage image(10, 10, QImage::Format_RGB32);
    QPainter painter(&image);
    // S02 with its sum of 0 marks the border: it keeps the normal colour, and -8 for S03 is the
    // one that turns red.
    const std::pair<const char*, TColor> fonts[] = {{"S01", clWindowText}, {"S02", clWindowText}, {"S03", clRed}};
    for (const auto& [id, font] : fonts) {
        // The colour depends on the sum in the current row, so the cursor has to stand on the
        // supplier before the handler is called.
        ASSERT_TRUE(Form->Query->Locate("PROVIDER_ID", QString(id)));
        TCanvas canvas(painter, QFont());
        // Starting from a known colour shows whether the handler changed it or left it alone.
        canvas.Font->Color = clWindowText;
        sums->DBGrid1ApplyCellAttr(nullptr, Form->Query->FieldByName("PROVIDER_NAME"), &canvas, {});
        EXPECT_EQ(canvas.Font->Color, font) << id << ": red only below 0";
    }
}

TEST_F(ProviderSums, ACancelledFindShowsNothingUntilAFindAndAFindOnTheAmountWorks) {
    // Closing the find dialog without a search stands for cancelling it.
    OpenBills([](TKVFindForm* f) { f->CloseButton->Click(); });
    EXPECT_EQ(Form->KV3DLabel1->Caption(), "查找条件：不显示资料");
    EXPECT_EQ(Form->SortClause, " ORDER BY B.PROVIDER_ID");
    EXPECT_TRUE(Choices.Asked.empty()) << "no sort asked for the empty list";
    EXPECT_TRUE(Listed("BILL_STOCK_MONEY").isEmpty());
    Select("002");
    EXPECT_TRUE(Listed("BILL_STOCK_MONEY").isEmpty()) << "a region shows nothing either";
    EXPECT_TRUE(Errors.messages.isEmpty());
    // Replaces the queued answers of SetUp, so the next sort question gets 2, which orders by
    // supplier name.
    Choices.Answers = {2};
    OnNextModal<TKVFindForm>([](TKVFindForm* f) { FindBy(f, "产品金额", "70"); });
    Form->button_find->Click();
    // Just B4 has the amount 70; it belongs to P2 and to region 002.
    EXPECT_EQ(Listed("BILL_STOCK_MONEY"), QStringList({"S02=70"})) << "the first load after a find keeps node 002";
    EXPECT_TRUE(Form->KV3DLabel1->Caption().startsWith("查找条件："));
    EXPECT_EQ(Form->SortClause, " ORDER BY B.PROVIDER_NAME") << "asked again after the find";
}

// The layout row offers NBILL_STOCK_MONEY as a search field, but the search has to run on the
// stored BILL_STOCK_MONEY. B2 is a return stored as -50, so looking for 50 must find it and still
// list its sum with the sign.
TEST_F(ProviderSums, AFindOnAShownTotalCopySearchesTheSignedStoredTotal) {
    Exec("INSERT INTO SYS_STOCK_MASTER_FIELD_TABLE (FIELD_ORDER, FIELD_NAME, FIELD_DISPLAY_NAME, FIELD_TYPE, "
         "FIELD_FIND_TYPE, FIELD_WIDTH, FIELD_DISPLAY_WIDTH) VALUES (9, 'NBILL_STOCK_MONEY', '显示金额', 'Float', 'T', 0, 10)");
    OpenBills([](TKVFindForm* f) { FindBy(f, "显示金额", "50"); });
    EXPECT_EQ(Listed("BILL_STOCK_MONEY"), QStringList({"S01=-50"})) << "the return of 50 shown positive";
    EXPECT_TRUE(Errors.messages.isEmpty());
}

TEST_F(ProviderSums, TheBillsBehindASumFollowTheFindAcrossRegionsAndTheCardOpens) {
    OpenBills([](TKVFindForm* f) { FindBy(f, "单据类别", "采购入库"); });
    Select("001001");
    // Under 001001 the find leaves just B1, as B2 is a return and B3 lies in 002. Listed also puts
    // the cursor on S01, the supplier whose bills are opened next.
    ASSERT_EQ(Listed("BILL_STOCK_MONEY"), QStringList({"S01=100"}));
    QStringList bills;
    QString title;
    // The handler runs inside the Click below, so capturing locals by reference is fine. It has to
    // close the dialog itself, or Click would not return.
    OnNextModal<TShowProviderStockForm>([&](TShowProviderStockForm* f) {
        bills = Column(f->Query, "BILL_RECORD_ID");
        title = f->KV3DLabel1->Caption();
        // The button is disabled while its dialog is open and must be enabled again afterwards.
        EXPECT_FALSE(Form->SpeedButton2->Enabled());
        f->button_close->Click();
    });
    Form->SpeedButton2->Click();
    // B3 is in although node 001001 is selected: the detail list keeps the find but drops the
    // region. The return B2 stays out because of the find.
    EXPECT_EQ(bills, QStringList({"B1", "B3"})) << "the supplier's stock-in bills of every region";
    EXPECT_EQ(title, "厂商编号:S01  厂商名称:甲厂");
    EXPECT_TRUE(Form->SpeedButton2->Enabled());
    QString card;
    OnNextModal<TShowProviderForm>([&](TShowProviderForm* f) {
        card = f->windowTitle();
        f->button_close->Click();
    });
    Form->SpeedButton1->Click();
    EXPECT_EQ(card, "厂商资料显示窗口");
}

TEST_F(ProviderSums, ThePaymentsBehindASumIncludeUnverifiedOnesColoured) {
    OpenPayments();
    ASSERT_TRUE(Form->Query->Locate("PROVIDER_ID", QString("S01")));
    // Both lists are filled in the handler; if the dialog did not come up they would stay empty
    // and the comparisons at the end would fail.
    QStringList payments, statuses;
    OnNextModal<TShowProviderStockMoneyForm>([&](TShowProviderStockMoneyForm* f) {
        payments = Column(f->Query, "STOCK_PAY_RECORD_ID");
        EXPECT_EQ(f->KV3DLabel1->Caption(), "厂商编号:S01  厂商名称:甲厂");
        EXPECT_EQ(f->ProviderNameText, "甲厂");
        QImage image(10, 10, QImage::Format_RGB32);
        QPainter painter(&image);
        // Column has put the cursor back on the first row, and this second walk asks the handler
        // for the colour of each payment. M1 is verified and keeps clWindow, M2 is not and gets
        // its own colour.
        for (f->Query->First(); !f->Query->Eof(); f->Query->Next()) {
            TCanvas canvas(painter, QFont());
            canvas.Brush->Color = clWindow;
            f->DBGridApplyCellAttr(nullptr, f->Query->FieldByName("STOCK_PAY_ID"), &canvas, {});
            statuses << QString::number(canvas.Brush->Color, 16);
        }
        f->button_close->Click();
    });
    Form->SpeedButton2->Click();
    EXPECT_EQ(payments, QStringList({"M1", "M2"}));
    EXPECT_EQ(statuses, QStringList({QString::number(clWindow, 16), "dafcde"})) << "the unverified one pale green";
}

}  // namespace
