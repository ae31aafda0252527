// The purchase bill list as a user drives it: the first find, regions, the sort, the entry window's
// doors, moving, verifying, printing, the supplier card, the layout setup and the row colours.
#include <gtest/gtest.h>

#include "KV3DLABELUnit.h"
#include "PickServiceUnit.h"
#include "PurchaseRowColoursUnit.h"
#include "SelectPrintTableFormUnit.h"
#include "SelectProviderRegionFormUnit.h"
#include "SelectStockEndproductDetailFormUnit.h"
#include "SelectStockDetailFieldFormUnit.h"
#include "SelectStockMasterFieldFormUnit.h"
#include "SetStatusFormUnit.h"
#include "SetStockDetailFieldFormUnit.h"
#include "SetStockMasterFieldFormUnit.h"
#include "StockBillListFixture.h"
#include "StockFieldLayoutUnit.h"

namespace {

using StockEndproductForm = StockBillListTest;

// Cancelling the first find leaves the query open but empty, and the layout tables are seeded all
// the same. A later find for all data then loads the three bills.
TEST_F(StockEndproductForm, ACancelledFirstFindShowsNothingAndAFindLoadsTheRootInTheDefaultOrder) {
    Grant();
    Open(Closed);
    EXPECT_EQ(Form->Caption(), "产品采购单据管理窗口");
    EXPECT_TRUE(Form->Query->Active());
    EXPECT_TRUE(Listed().isEmpty());
    EXPECT_EQ(Form->KV3DLabel1->Caption(), "查找条件：不显示资料");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM SYS_STOCK_MASTER_FIELD_TABLE"), 5);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM SYS_STOCK_DETAIL_FIELD_TABLE"), 13);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM SYS_PROVIDER_FIELD_TABLE"), 10);

    // The handler is registered before the click because the find window runs inside it.
    OnNextModal<TKVFindForm>(AllData);
    Form->button_find->Click();
    EXPECT_EQ(Listed(), QStringList({"B1", "B2", "B3"}));
    EXPECT_TRUE(Form->Query->SQL().Text().trimmed().endsWith(" ORDER BY A.BILL_ID,A.BILL_DATE"));
    EXPECT_EQ(Form->KV3DLabel1->Caption(), "查找条件：");
    ASSERT_TRUE(At("B2"));
    EXPECT_EQ(Row("PROVIDER_NAME"), "乙厂");
    EXPECT_EQ(Row("PROVIDER_REGION_NAME"), "华南");
    // The stored amount of B2 is -50 and the N-prefixed field shows it as 50. The stored column
    // stays available beside it with its sign.
    EXPECT_DOUBLE_EQ(Form->Query->FieldByName("NBILL_STOCK_TAX_SHOULD_MONEY")->AsFloat(), 50);
    EXPECT_DOUBLE_EQ(Form->Query->FieldByName("BILL_STTAX_SHOULD_MONEY")->AsFloat(), -50);
    // No layout field is marked as a sort field here, so the find went straight to the default
    // order without asking.
    EXPECT_TRUE(Choices.Asked.empty());
}

TEST_F(StockEndproductForm, RegionsNarrowTheListAndTheShownRegionIsNotLoadedAgain) {
    Grant();
    Open();
    // Choosing a region includes the regions below it: B1 belongs to 001001 and is still listed
    // under 001.
    Select("001");
    EXPECT_EQ(Listed(), QStringList({"B1", "B3"}));
    Select("001001");
    EXPECT_EQ(Listed(), QStringList({"B1"}));
    // Moves B3 behind the list's back. If choosing the shown region again caused a reload, B3
    // would turn up; only the find below fetches it.
    Exec("UPDATE KV_STOCK_MASTER_TABLE SET PROVIDER_REGION_ID = '001001' WHERE BILL_RECORD_ID = 'B3'");
    Form->KVTreeView->SetSelected(NodeOf(Form->KVTreeView, "001001"));
    EXPECT_EQ(Listed(), QStringList({"B1"}));  // no reload
    OnNextModal<TKVFindForm>(AllData);
    Form->button_find->Click();
    EXPECT_EQ(Listed(), QStringList({"B1", "B3"}));
}

TEST_F(StockEndproductForm, TheSortIsAskedAfterEveryFindOnly) {
    Grant();
    // Seeded before Open so that there are rows to mark. Open then finds the tables filled and
    // keeps the marks.
    FillEmptyLayoutTable(StockMasterFieldLayout());
    Exec("UPDATE SYS_STOCK_MASTER_FIELD_TABLE SET FIELD_ORDER_TYPE = '是' WHERE FIELD_NAME IN ('BILL_DATE', 'PROVIDER_NAME')");
    DateSortDescending = true;
    // Answers count from 1 in the order of the offered items, so 1 sorts by date, here descending,
    // and 2 sorts by provider name.
    Choices.Answers = {1};
    Open();
    ASSERT_EQ(Choices.Asked.size(), 1u);
    EXPECT_EQ(Choices.Asked[0].Items, QStringList({"按单据日期排序", "按厂商名称排序"}));
    EXPECT_EQ(Listed(), QStringList({"B3", "B2", "B1"}));
    // Changing the region keeps the chosen sort, so the number of questions stays at 1.
    Select("001");
    EXPECT_EQ(Choices.Asked.size(), 1u);
    Choices.Answers = {2};
    OnNextModal<TKVFindForm>(AllData);
    Form->button_find->Click();
    EXPECT_EQ(Choices.Asked.size(), 2u);
    EXPECT_TRUE(Form->Query->SQL().Text().trimmed().endsWith(" ORDER BY B.PROVIDER_NAME"));
    Choices.Answers = {};  // the chooser closed: the default order
    OnNextModal<TKVFindForm>(AllData);
    Form->button_find->Click();
    EXPECT_TRUE(Form->Query->SQL().Text().trimmed().endsWith(" ORDER BY A.BILL_ID,A.BILL_DATE"));
}

// Runs the same checks for the add button, the edit button, a double click and the link button.
// Each round also stores a bill through the entry window's dataset, so the list grows by four.
TEST_F(StockEndproductForm, EveryDoorOpensTheEntryWindowOnTheListAndBillsSavedThereStayListed) {
    Grant();
    Open();
    Select("001");
    // The double click has no button, so its entry is null and the loop calls the grid handler
    // directly.
    const std::vector<std::pair<const char*, TControl*>> doors = {
        {"add", Form->button_add}, {"edit", Form->button_edit}, {"double click", nullptr}, {"link", Form->SpeedButton2}};
    int n = 0;
    for (const auto& [name, door] : doors) {
        bool shown = false;
        // Takes the place of showing the real window, so the checks run on a fully prepared entry
        // form without a modal loop. The door and name are copied by name into the lambda because
        // C++17 does not let it capture structured bindings directly.
        Form->ShowEntryWindow = [&, door = door, name = name](TSelectStockEndproductDetailForm* entry) {
            shown = true;
            EXPECT_EQ(entry->MasterDataSet, Form->Query) << name;
            EXPECT_EQ(entry->NewBillRegionID, "001") << name;
            EXPECT_EQ(entry->BillUpdateSQL, Form->UpdateSQL1) << name;
            EXPECT_EQ(entry->StatusUpdateSQL, Form->UpStatus) << name;
            EXPECT_EQ(entry->PrintBinding, "M,StockEndproductForm.Query") << name;
            EXPECT_EQ(entry->HeaderLayoutQuery, Form->QyFieldName) << name;
            EXPECT_EQ(entry->LineLayoutQuery, Form->QyFieldNameDetail) << name;
            EXPECT_EQ(entry->ProviderLayoutQuery, Form->QyProviderFieldName) << name;
            EXPECT_TRUE(entry->Rights.Add) << name;
            ASSERT_EQ(entry->PrintFields.size(), 58u);
            // The entry window gets the N-prefixed amount in entry 4, while the list's own print
            // has the stored BILL_STOCK_MONEY there.
            EXPECT_EQ(entry->PrintFields[4].FieldName, "NBILL_STOCK_MONEY") << name;
            if (door) {
                EXPECT_FALSE(door->Enabled()) << name;
            }
            // A bill added there, as its 新单 does, with the list's insert defaults.
            entry->MasterDataSet->AppendRecord();
            entry->MasterDataSet->FieldByName("BILL_TYPE")->SetAsString("采购入库");
            entry->MasterDataSet->FieldByName("PROVIDER_RECORD_ID")->SetAsString("R1");
            entry->MasterDataSet->FieldByName("PROVIDER_REGION_ID")->SetAsString(entry->NewBillRegionID);
            // The counter gives X1 to X4, so the four rounds do not repeat a bill number.
            entry->MasterDataSet->FieldByName("BILL_ID")->SetAsString(QStringLiteral("X%1").arg(++n));
            entry->MasterDataSet->InternalChange = true;
            entry->MasterDataSet->SaveRecord();
        };
        if (door)
            door->Click();
        else
            Form->DBGrid1DblClick(Form->DBGrid1);
        EXPECT_TRUE(shown) << name;
        if (door) {
            EXPECT_TRUE(door->Enabled()) << name;
        }
        // The status, record id and creator were not set above; they come from the insert defaults
        // of the list's query. The id is the letter B and 12 more characters.
        EXPECT_EQ(Row("STATUS"), "未审核") << name;
        EXPECT_TRUE(Row("BILL_RECORD_ID").startsWith("B")) << name;
        EXPECT_EQ(Row("BILL_RECORD_ID").size(), 13) << name;
        EXPECT_EQ(Row("CREATE_NAME"), "张三") << name;
    }
    // Two bills were listed under 001 and four were added, which makes 6. The count below is 5
    // because B1 belongs to 001001 and not to 001 itself.
    EXPECT_EQ(Form->Query->RecordCount(), 6);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM KV_STOCK_MASTER_TABLE WHERE PROVIDER_REGION_ID = '001'"), 5);
}

// Tries three moves: a verified bill, which is refused, a move to the region the bill already has,
// and a real one.
TEST_F(StockEndproductForm, AMoveIsRefusedForAVerifiedBillAndWritesOnlyTheRegion) {
    Grant();
    Open();
    ASSERT_TRUE(At("B2"));
    Form->Button_Other->Click();
    EXPECT_EQ(Boxes.LastText(), "只有产品采购单据状态是“未审核”产品采购单据才能被移动");

    // Only registers the answer for the region picker, so it has to be called before the click
    // that opens it.
    const auto pick = [](const char* code) {
        OnNextModal<TSelectProviderRegionForm>([code](TSelectProviderRegionForm* picker) {
            picker->KVTreeView->SetSelected(NodeOf(picker->KVTreeView, QString::fromLatin1(code)));
            picker->Button_ok->Click();
        });
    };
    ASSERT_TRUE(At("B1"));
    // Changes the note in the database while the list still shows the old one. A move that wrote
    // the whole row would put the old note back, and the check after the move would fail.
    Exec("UPDATE KV_STOCK_MASTER_TABLE SET BILL_TEXT_NOTE = '改' WHERE BILL_RECORD_ID = 'B1'");
    pick("001001");
    Form->Button_Other->Click();
    EXPECT_EQ(Stored("EDIT_NAME", "B1"), "");  // its own region: nothing written
    pick("002");
    Form->Button_Other->Click();
    EXPECT_EQ(Stored("PROVIDER_REGION_ID", "B1"), "002");
    EXPECT_EQ(Stored("BILL_TEXT_NOTE", "B1"), "改");
    EXPECT_EQ(Row("PROVIDER_REGION_NAME"), "华南");
    // The moved bill stays listed, because the list still shows all regions.
    EXPECT_EQ(Listed().size(), 3);
}

// Verifies B1, verifies it again and then takes it back, and checks stock, both ledgers and the
// supplier's totals after the steps. The numbers build on each other, so the order matters.
TEST_F(StockEndproductForm, VerifyingMovesStockLedgersAndTheSupplierOnceAndUnverifyingTakesThemBack) {
    Grant();
    Open();
    ASSERT_TRUE(At("B1"));
    // The status chooser answers Status, as a user picks it.
    const auto choose = [](const QString& status) {
        // Status is captured by value because the handler runs later, after choose has returned.
        OnNextModal<TSetStatusForm>([status](TSetStatusForm* chooser) {
            chooser->KVComboBox1->SetItemIndex(chooser->KVComboBox1->Items().IndexOf(status));
            chooser->Button_ok->Click();
        });
    };
    const auto provider = [](const char* column) {
        return SqlNumber(QStringLiteral("SELECT %1 FROM KV_PROVIDER_TABLE WHERE PROVIDER_RECORD_ID = 'R1'").arg(column));
    };
    choose("已审核");
    Form->button_check->Click();
    EXPECT_EQ(Stored("STATUS", "B1"), "已审核");
    EXPECT_EQ(Row("STATUS"), "已审核");
    EXPECT_EQ(Stored("VERIFY_NAME", "B1"), "张三");
    // B1 brings 10 units and 100 payable: stock goes from 40 to 50, the supplier's bill count from
    // 2 to 3 and the debt from 380 to 480.
    EXPECT_DOUBLE_EQ(SqlNumber("SELECT ENDPRODUCT_NUMBER FROM BOM_ENDPRODUCT_TABLE"), 50);
    EXPECT_DOUBLE_EQ(SqlNumber("SELECT STOCK_INTO_NUMBER FROM KV_ENDPRODUCT_MONTH_TABLE"), 10);
    EXPECT_DOUBLE_EQ(SqlNumber("SELECT STOCK_INTO_MONEY FROM KV_STOCK_MONEY_MONTH_TABLE"), 100);
    EXPECT_DOUBLE_EQ(provider("PROVIDER_STOCK_NUMBER"), 3);
    EXPECT_DOUBLE_EQ(provider("PROVIDER_OWE_MONEY"), 480);
    // Changing the status must leave the query with its full update statements, or a later edit in
    // the entry window would be saved with the wrong ones.
    EXPECT_EQ(Form->Query->UpdateObject(), Form->UpdateSQL1);

    // Posting twice would raise the bill count to 4, so the 3 below shows that the same status did
    // nothing.
    choose("已审核");  // the status it has: nothing
    Form->button_check->Click();
    EXPECT_DOUBLE_EQ(provider("PROVIDER_STOCK_NUMBER"), 3);

    choose("未审核");
    Form->button_check->Click();
    EXPECT_EQ(Stored("STATUS", "B1"), "未审核");
    EXPECT_DOUBLE_EQ(SqlNumber("SELECT ENDPRODUCT_NUMBER FROM BOM_ENDPRODUCT_TABLE"), 40);
    EXPECT_DOUBLE_EQ(SqlNumber("SELECT STOCK_INTO_MONEY FROM KV_STOCK_MONEY_MONTH_TABLE"), 0);
    EXPECT_DOUBLE_EQ(provider("PROVIDER_STOCK_NUMBER"), 2);
    EXPECT_DOUBLE_EQ(provider("PROVIDER_OWE_MONEY"), 380);
}

TEST_F(StockEndproductForm, ARefusedVerificationChangesNothing) {
    Grant();
    Open();
    // The supplier's ledger month is closed: the payables posting refuses after the lines posted.
    Exec("INSERT INTO KV_STOCK_MONEY_MONTH_TABLE (PROVIDER_RECORD_ID, MONEY_MONTH, MONEY_START_DATE, MONEY_END_DATE, "
         "STATUS) VALUES ('R1', '2024年03月', '2024-03-01', '2024-03-31', '已审核')");
    // A snapshot of stock, product ledger and supplier total as one text, taken before the attempt
    // and compared with the same queries afterwards. It matches only if the postings made before
    // the refusal were undone too.
    const QString books = SqlValueText("SELECT group_concat(ENDPRODUCT_NUMBER) FROM BOM_ENDPRODUCT_TABLE") +
                          SqlValueText("SELECT COUNT(*) FROM KV_ENDPRODUCT_MONTH_TABLE") +
                          SqlValueText("SELECT PROVIDER_STOCK_MONEY FROM KV_PROVIDER_TABLE WHERE PROVIDER_RECORD_ID = 'R1'");
    ASSERT_TRUE(At("B1"));
    // Answers the status question directly instead of through the chooser window; returning true
    // means a status was chosen.
    Form->ChooseStatus = [](const QString&, QString& chosen) {
        chosen = "已审核";
        return true;
    };
    Form->button_check->Click();
    EXPECT_FALSE(Boxes.Texts().empty());
    // The refusal must be shown after the unit of work has ended, so that no transaction stays
    // open while a message waits for the user.
    EXPECT_FALSE(Boxes.AnyShownInUnitOfWork());
    EXPECT_EQ(Stored("STATUS", "B1"), "未审核");
    // The row in the list is checked as well as the stored bill, since an edit left in the dataset
    // would show a status that was not saved.
    EXPECT_EQ(Row("STATUS"), "未审核");
    EXPECT_EQ(SqlValueText("SELECT group_concat(ENDPRODUCT_NUMBER) FROM BOM_ENDPRODUCT_TABLE") +
                  SqlValueText("SELECT COUNT(*) FROM KV_ENDPRODUCT_MONTH_TABLE") +
                  SqlValueText("SELECT PROVIDER_STOCK_MONEY FROM KV_PROVIDER_TABLE WHERE PROVIDER_RECORD_ID = 'R1'"),
              books);
    EXPECT_EQ(Form->Query->UpdateObject(), Form->UpdateSQL1);
}

// The list still shows B1 (2024-03-01, 甲厂, payable 100, 10 units) as it was before another window
// changed it: verifying from the list posts the bill as stored, and the row then shows it so;
// un-verifying takes out what was posted.
struct TStaleBill {
    // Names the case in the test's name and in failure output.
    const char* Name;
    // The update run after the list has loaded, which makes its row out of date.
    const char* Change;
    const char* Month;     // of both ledgers
    const char* Provider;  // whose totals move
    // What the bill amounts to after the change, so these are the figures the posting has to use
    // and not those the list still shows.
    double Payable, Units;
    const char* Date;
    const char* ProviderName;
};

// Found by GoogleTest through the parameter's type, so a failure prints the case name instead of
// the raw bytes of the struct.
void PrintTo(const TStaleBill& c, std::ostream* os) { *os << c.Name; }

// The list fixture is already a test class, so only the parameter interface is added to it.
class StaleBill : public StockBillListTest, public ::testing::WithParamInterface<TStaleBill> {};

TEST_P(StaleBill, VerifyPostsTheBillAsStoredAndUnverifyTakesItOut) {
    const TStaleBill& c = GetParam();
    Grant();
    Open();
    ASSERT_TRUE(At("B1"));
    // Must come after Open and At: run earlier, the list would load the changed bill and nothing
    // would be stale.
    Exec(QString::fromUtf8(c.Change));
    const auto books = [] {
        return SqlValueText(
                   "SELECT group_concat(PROVIDER_RECORD_ID || PROVIDER_STOCK_NUMBER || '/' || "
                   "PROVIDER_STOCK_MONEY || '/' || PROVIDER_OWE_MONEY) FROM KV_PROVIDER_TABLE") +
               SqlValueText("SELECT group_concat(ENDPRODUCT_NUMBER) FROM BOM_ENDPRODUCT_TABLE");
    };
    // Taken after the change and before verifying, so the comparison at the end covers exactly
    // what the two status changes did.
    const QString start = books();
    const QString provider = QString::fromLatin1(c.Provider);
    const auto total = [&](const char* column) {
        return SqlNumber(QStringLiteral("SELECT %1 FROM KV_PROVIDER_TABLE WHERE PROVIDER_RECORD_ID = '%2'")
                             .arg(QLatin1String(column), provider));
    };
    // Read for the supplier the bill has now. In the Provider case that is R2, although the list
    // still shows R1's name.
    const double bills = total("PROVIDER_STOCK_NUMBER"), bought = total("PROVIDER_STOCK_MONEY");
    Form->ChooseStatus = [](const QString&, QString& chosen) {
        chosen = "已审核";
        return true;
    };
    Form->button_check->Click();
    EXPECT_EQ(Stored("STATUS", "B1"), "已审核");
    // group_concat joins all rows, so the match also proves that just one month was posted. An
    // extra ledger row would make the text longer.
    EXPECT_EQ(SqlValueText("SELECT group_concat(ENDPRODUCT_MONTH) FROM KV_ENDPRODUCT_MONTH_TABLE"),
              QString::fromUtf8(c.Month));
    EXPECT_DOUBLE_EQ(SqlNumber("SELECT STOCK_INTO_NUMBER FROM KV_ENDPRODUCT_MONTH_TABLE"), c.Units);
    EXPECT_DOUBLE_EQ(SqlNumber("SELECT ENDPRODUCT_NUMBER FROM BOM_ENDPRODUCT_TABLE"), 40 + c.Units);
    // Supplier and month are joined into one text, such as R12024年04月 in the Date case.
    EXPECT_EQ(SqlValueText("SELECT group_concat(PROVIDER_RECORD_ID || MONEY_MONTH) FROM KV_STOCK_MONEY_MONTH_TABLE"),
              provider + QString::fromUtf8(c.Month));
    EXPECT_DOUBLE_EQ(SqlNumber("SELECT STOCK_INTO_MONEY FROM KV_STOCK_MONEY_MONTH_TABLE"), c.Payable);
    EXPECT_DOUBLE_EQ(total("PROVIDER_STOCK_NUMBER"), bills + 1);
    EXPECT_DOUBLE_EQ(total("PROVIDER_STOCK_MONEY"), bought + c.Payable);
    EXPECT_EQ(Row("STATUS"), "已审核");
    // The row must have been read again from the database, because the date and the supplier name
    // differ from what the list had loaded.
    EXPECT_EQ(Row("BILL_DATE"), QString::fromUtf8(c.Date));
    EXPECT_EQ(Row("PROVIDER_NAME"), QString::fromUtf8(c.ProviderName));
    EXPECT_DOUBLE_EQ(Form->Query->FieldByName("BILL_STTAX_SHOULD_MONEY")->AsFloat(), c.Payable);

    Form->ChooseStatus = [](const QString&, QString& chosen) {
        chosen = "未审核";
        return true;
    };
    Form->button_check->Click();
    EXPECT_EQ(Stored("STATUS", "B1"), "未审核");
    EXPECT_EQ(books(), start);
    // TOTAL gives 0 for an empty table, so it does not matter whether the ledger row is removed or
    // set to zero. ABS keeps a plus and a minus from cancelling each other out.
    EXPECT_DOUBLE_EQ(SqlNumber("SELECT TOTAL(ABS(STOCK_INTO_NUMBER)) FROM KV_ENDPRODUCT_MONTH_TABLE"), 0);
    EXPECT_DOUBLE_EQ(SqlNumber("SELECT TOTAL(ABS(STOCK_INTO_MONEY)) + TOTAL(ABS(STOCK_TODAY_MONEY)) FROM "
                               "KV_STOCK_MONEY_MONTH_TABLE"),
                     0);
    EXPECT_EQ(Row("STATUS"), "未审核");
    EXPECT_TRUE(Boxes.Texts().empty()) << Boxes.LastText().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    ChangedElsewhere, StaleBill,
    ::testing::Values(
        TStaleBill{"Date", "UPDATE KV_STOCK_MASTER_TABLE SET BILL_DATE = '2024-04-02' WHERE BILL_RECORD_ID = 'B1'",
                   "2024年04月", "R1", 100, 10, "2024-04-02", "甲厂"},
        TStaleBill{"Payable",
                   "UPDATE KV_STOCK_MASTER_TABLE SET BILL_STTAX_SHOULD_MONEY = 150 WHERE BILL_RECORD_ID = 'B1'",
                   "2024年03月", "R1", 150, 10, "2024-03-01", "甲厂"},
        TStaleBill{"Provider", "UPDATE KV_STOCK_MASTER_TABLE SET PROVIDER_RECORD_ID = 'R2' WHERE BILL_RECORD_ID = 'B1'",
                   "2024年03月", "R2", 100, 10, "2024-03-01", "乙厂"},
        TStaleBill{"Lines",
                   "UPDATE KV_STOCK_DETAIL_TABLE SET DETAIL_STOCK_NUMBER = 16 WHERE BILL_RECORD_ID = 'B1' AND "
                   "DETAIL_RECORD_ID = 1",
                   "2024年03月", "R1", 100, 20, "2024-03-01", "甲厂"}),
    [](const ::testing::TestParamInfo<TStaleBill>& info) { return std::string(info.param.Name); });

// A bill whose date cannot be read is refused by the first posting it reaches, in its own words.
TEST_F(StockEndproductForm, ABillWithoutADateIsRefusedWithTheLedgersText) {
    // B1 has lines and is stopped by the stock posting, which names the product. B3 has none and
    // gets as far as the payables posting, which names the supplier.
    const struct {
        const char* Bill;
        const char* Text;  // the end of the refusal
    } cases[] = {
        {"B1", "：纯净水\r\n台帐年月数据错误"},                       // the stock posting of its first line
        {"B3", "厂商编号:P01\r\n厂商名称:甲厂\r\n台帐年月数据错误"},  // no lines: the payables posting
    };
    // Run before Open, so the list loads the bills without a date and this is not a case of a
    // stale row.
    Exec("UPDATE KV_STOCK_MASTER_TABLE SET BILL_DATE = NULL");
    Grant();
    Open();
    Form->ChooseStatus = [](const QString&, QString& chosen) {
        chosen = "已审核";
        return true;
    };
    const auto books = [] {
        return SqlValueText("SELECT group_concat(PROVIDER_STOCK_MONEY) FROM KV_PROVIDER_TABLE") +
               SqlValueText("SELECT COUNT(*) FROM KV_ENDPRODUCT_MONTH_TABLE") +
               SqlValueText("SELECT COUNT(*) FROM KV_STOCK_MONEY_MONTH_TABLE") +
               SqlValueText("SELECT group_concat(ENDPRODUCT_NUMBER) FROM BOM_ENDPRODUCT_TABLE");
    };
    const QString before = books();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Bill);
        ASSERT_TRUE(At(c.Bill));
        // Cleared for each bill, so the count of 1 below means that this attempt gave a single
        // message.
        Boxes.Clear();
        Form->button_check->Click();
        ASSERT_EQ(Boxes.Texts().size(), 1u);
        EXPECT_TRUE(Boxes.LastText().endsWith(QString::fromUtf8(c.Text))) << Boxes.LastText().toStdString();
        EXPECT_EQ(Stored("STATUS", c.Bill), "未审核");
        // Both attempts are compared with the same snapshot, so a trace left by the first would
        // also fail the second.
        EXPECT_EQ(books(), before);
    }
}

// Checks what the print button hands to the template chooser: the fields for the printed list, and
// the spreadsheet columns with their footers.
TEST_F(StockEndproductForm, ThePrintHandsTheChooserTheListFieldsAndTheMoneyFooters) {
    Grant();
    Open();
    bool shown = false;
    OnNextModal<TSelectPrintTableForm>([&](TSelectPrintTableForm* chooser) {
        shown = true;
        EXPECT_EQ(chooser->PrintIndex, "StockEndproductForm");
        EXPECT_EQ(chooser->TemplateKind, 1);
        EXPECT_EQ(chooser->MasterFields.size(), 58u);
        EXPECT_EQ(chooser->MasterFields[4].FieldName, "BILL_STOCK_MONEY");
        EXPECT_LE(chooser->ExcelFields.size(), 48u);
        // Footers and columns are matched by index, so the sizes must agree before the loop reads
        // both.
        ASSERT_EQ(chooser->ExcelFooter.size(), chooser->ExcelFields.size());
        for (size_t i = 0; i < chooser->ExcelFields.size(); ++i) {
            const QString name = chooser->ExcelFields[i].Name;
            // The footer adds the stored, signed totals: 100 for B1, -50 for the return B2 and 30
            // for B3 give 80. Adding the amounts as shown, without the minus, would give 180.
            if (name == "BILL_STTAX_SHOULD_MONEY") {
                EXPECT_DOUBLE_EQ(chooser->ExcelFooter[i].Caption.toDouble(), 80)
                    << chooser->ExcelFooter[i].Caption.toStdString();
            }
            // Columns that are not amounts must have an empty footer.
            if (!name.contains("_MONEY")) {
                EXPECT_TRUE(chooser->ExcelFooter[i].Caption.isEmpty()) << name.toStdString();
            }
        }
        EXPECT_EQ(chooser->PrintDataSet, Form->Query);
        chooser->SetModalResult(mrCancel);
    });
    Form->button_print->Click();
    EXPECT_TRUE(shown);
}

// Records what the supplier card was opened with. The values are static because the factory makes
// a new card for each opening, and the test looks at them when that card may be gone.
class TFakeProviderCard : public IProviderCard {
public:
    static inline QString Shown;
    static inline TKVQuery* Layout = nullptr;
    void SetProviderRecordID(const QString& RecordID) override { FRecord = RecordID; }
    void SetLayoutQuery(TKVQuery* Query) override { Layout = Query; }
    // Publishes the id only when the card is run, so Shown also proves that the id was set before
    // Execute.
    void Execute() override { Shown = FRecord; }

private:
    QString FRecord;
};

// Clicks the buttons on an empty list first, where they only give a message, and then opens the
// card for B2, whose supplier is R2.
TEST_F(StockEndproductForm, TheSupplierCardOpensForTheBillsSupplierAndAnEmptyListAdvises) {
    Grant();
    Open(Closed);
    RegisterPickService<IProviderCard>([](TComponent*) { return std::make_unique<TFakeProviderCard>(); });
    Form->SpeedButton1->Click();
    EXPECT_EQ(Boxes.LastText(), "该单据没有厂商资料");
    Form->SpeedButton4->Click();
    EXPECT_EQ(Boxes.LastText(), "没有产品采购单据记录,不能有产品采购单据电子文档");
    OnNextModal<TKVFindForm>(AllData);
    Form->button_find->Click();
    ASSERT_TRUE(At("B2"));
    Form->SpeedButton1->Click();
    EXPECT_EQ(TFakeProviderCard::Shown, "R2");
    EXPECT_EQ(TFakeProviderCard::Layout, Form->QyProviderFieldName);
    EXPECT_TRUE(Form->SpeedButton1->Enabled());
    UnregisterPickService<IProviderCard>();
}

// Opens the list as a normal user and then as an administrator, and goes through the setup of the
// header fields and of the line fields. Despite its name, button_close is the button that opens
// the setup.
TEST_F(StockEndproductForm, TheSetupIsForAdministratorsAndARedesignedHeaderRebuildsTheList) {
    Grant();
    Open();
    EXPECT_FALSE(Form->button_close->Visible());
    // Form is a guarded pointer, so it turns null by itself when the window is deleted, and Open
    // can then create a new one. The admin flag is set in between because the new window has to
    // see it when it opens.
    delete Form.data();
    CurrentUserIsAdmin = true;
    Open();
    EXPECT_TRUE(Form->button_close->Visible());
    // Column widths saved for user U02. A redesign has to clear them, since saved widths belong to
    // the old set of columns.
    Exec("INSERT INTO SYS_STOCK_ENDPRODUCT_TABLE (USE_ID, FORM_NAME, DBGRID_NAME, FIELD_NAME, FIELD_WIDTH)"
         " VALUES ('U02', 'StockEndproductForm', 'DBGrid1', 'BILL_ID', 120)");
    Exec("INSERT INTO SYS_STOCK_ENDPRODUCT_DETAIL_TABLE (USE_ID, FORM_NAME, DBGRID_NAME, FIELD_NAME, FIELD_WIDTH)"
         " VALUES ('U02', 'X', 'DBGrid1', 'ENDPRODUCT_ID', 120)");
    // Removing the field from the stored layout stands for a redesign that dropped it. The
    // designer itself is then cancelled, and the list must still rebuild from the table.
    Exec("DELETE FROM SYS_STOCK_MASTER_FIELD_TABLE WHERE FIELD_NAME = 'PROVIDER_NAME'");
    // Both answers are registered first: the designer opens from the setup button, and its slot
    // button then opens the slot window inside it.
    OnNextModal<TSelectStockMasterFieldForm>([](TSelectStockMasterFieldForm* slot) { slot->SetModalResult(mrCancel); });
    OnNextModal<TSetStockMasterFieldForm>([](TSetStockMasterFieldForm* designer) {
        designer->SlotButton(11)->Click();
        designer->SetModalResult(mrCancel);
    });
    Choices.Answers = {1};
    Form->button_close->Click();
    EXPECT_EQ(Choices.Asked.back().Items, QStringList({"设置采购单表头字段", "设置采购单产品字段"}));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM SYS_STOCK_ENDPRODUCT_TABLE"), 0);
    bool hiddenName = false;
    // The dropped field stays in the list's field data but is hidden, so it is looked for by name
    // and visibility together.
    for (const TFieldsData& e : *Form->FieldsData)
        hiddenName |= e.FieldName == "PROVIDER_NAME" && !e.Visible;
    EXPECT_TRUE(hiddenName);
    EXPECT_EQ(Listed().size(), 3);
    EXPECT_FALSE(Form->PanelShow->Visible());

    // The quantity field is a required one. With it missing from the layout, the line setup ends
    // with the message that it must be chosen.
    Exec("DELETE FROM SYS_STOCK_DETAIL_FIELD_TABLE WHERE FIELD_NAME = 'NDETAIL_STOCK_NUMBER'");
    OnNextModal<TSelectStockDetailFieldForm>([](TSelectStockDetailFieldForm* slot) { slot->SetModalResult(mrCancel); });
    OnNextModal<TSetStockDetailFieldForm>([](TSetStockDetailFieldForm* designer) {
        designer->SlotButton(11)->Click();
        designer->SetModalResult(mrCancel);
    });
    Choices.Answers = {2};
    Form->button_close->Click();
    EXPECT_EQ(Boxes.LastText(), "产品数量字段必须选择: 1产品数量字段");
    // The saved line column widths are cleared as well, although the layout was found incomplete.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM SYS_STOCK_ENDPRODUCT_DETAIL_TABLE"), 0);
}

// Checks the colour rule by itself, without a window or database: six combinations of status, bill
// type and selection.
TEST(PurchaseRowColours, FollowStatusAndBillType) {
    const struct {
        const char* Status;
        const char* Type;
        bool Selected;
        TColor Brush, Font;
    } cases[] = {
        {"未审核", "采购入库", false, 0xE6FFDD, clWindowText}, {"未审核", "采购退货", false, 0xEEF3FF, clWindowText},
        {"已审核", "采购入库", false, clWindow, clWindowText}, {"已审核", "采购退货", false, 0xFFF0FF, clWindowText},
        {"未审核", "采购退货", true, clHighlight, 0xDCFFD0},   {"已审核", "采购入库", true, clHighlight, clWhite},
    };
    for (const auto& c : cases) {
        // The colours start as the grid would pass them in, because the function changes them in
        // place and may leave one alone. A verified stock-in row that is not selected keeps both,
        // and a selected row keeps its highlight and changes only the font.
        TColor brush = c.Selected ? clHighlight : clWindow;
        TColor font = c.Selected ? clHighlightText : clWindowText;
        PurchaseRowColours(QString::fromUtf8(c.Status), QString::fromUtf8(c.Type), brush, font);
        EXPECT_EQ(brush, c.Brush) << c.Status << c.Type << c.Selected;
        EXPECT_EQ(font, c.Font) << c.Status << c.Type << c.Selected;
    }
}

}  // namespace
