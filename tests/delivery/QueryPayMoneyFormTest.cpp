// The settled-bill query: years, the opening find and the sort question, missing tables, the year
// menu, the columns and colours of settled bills, and the read-only bill window it opens.
#include <gtest/gtest.h>

#include <QTest>

#include "KVExcelUnit.h"
#include "QueryPayMoneyFormUnit.h"
#include "SelectPrintTableFormUnit.h"
#include "SetSumYearFormUnit.h"
#include "SettledYearsFixture.h"
#include "ShowPayDetailFormUnit.h"

namespace {

// Drives the settled-bill window over a list of years and one set of bill tables per year, such as
// KV_2026_SELL_MASTER_TABLE. Selecting a year in the tree loads that year's bills under the
// current find. DataYear follows the selected year in the list while LoadedYear names the year
// whose bills are loaded, and the two part when a year is renamed. The windows opened on the way
// are modal, so a test queues its answer with OnNextModal before the click that opens them. The
// last tests check the row colours and the year entry on their own.
class SettledBillQuery : public SettledYearsTest {
protected:
    void SetUp() override {
        SettledYearsTest::SetUp();
        Grant(5);  // 已日结送水单据统计查询
    }
    // The callback answers the find window that appears while the query window opens; by default
    // it asks for all data.
    TQueryPayMoneyForm* OpenQuery(std::function<void(TKVFindForm*)> find = AllData) {
        Form = Open<TQueryPayMoneyForm>("QueryPayMoneyForm", std::move(find));
        return Form;
    }
    // Walks the top-level nodes in display order, so the result also checks the order of the
    // years.
    QStringList Years() const {
        QStringList captions;
        for (TTreeNode* n = Form->KVTreeView->Items().GetFirstNode(); n; n = n->GetNextSibling())
            captions << n->Text();
        return captions;
    }
    // Returns null when the index is past the last node, which lets a search loop stop there.
    TTreeNode* Node(int index) const {
        TTreeNode* n = Form->KVTreeView->Items().GetFirstNode();
        while (n && index-- > 0)
            n = n->GetNextSibling();
        return n;
    }
    QStringList Bills() { return Column(Form->Query, "BILL_RECORD_ID"); }
    // Answers the year entry with Text (a null text closes it).
    void TypeYear(const QString& Text) {
        // Queued for the next year entry, so it has to be called before the click. Text is
        // captured by value because the callback runs after TypeYear has returned.
        OnNextModal<TSetSumYearForm>([Text](TSetSumYearForm* entry) {
            if (Text.isNull()) {
                entry->Button_Close->Click();
                return;
            }
            entry->KVEdit1->SetText(Text);
            entry->Button_ok->Click();
        });
    }
    TQueryPayMoneyForm* Form = nullptr;
};

TEST_F(SettledBillQuery, TheOpeningFindLoadsTheNewestYearAndOnlyANewFindAsksTheSortAgain) {
    OpenQuery();
    EXPECT_EQ(Form->Caption(), "已日结送水单据统计查询窗口");
    // The newest year stands first and is the one loaded on opening.
    EXPECT_EQ(Years(), QStringList({"2026年", "2025年"}));
    EXPECT_EQ(Form->DataYear, "2026");
    EXPECT_EQ(Bills(), QStringList({"B2", "B3"}));
    ASSERT_EQ(Choices.Asked.size(), 1u);
    EXPECT_EQ(Choices.Asked[0].Caption, "排序方式选择");
    EXPECT_TRUE(Boxes.Shown.empty());

    // Changing the year keeps the find and the sort order already chosen, so the count of
    // questions stays at one.
    Form->KVTreeView->SetSelected(Node(1));
    EXPECT_EQ(Bills(), QStringList({"B1"}));
    EXPECT_EQ(Choices.Asked.size(), 1u);

    OnNextModal<TKVFindForm>(AllData);
    Form->button_find->Click();
    EXPECT_EQ(Choices.Asked.size(), 2u);
    // A new find applies to the year being shown and does not jump back to the newest one.
    EXPECT_EQ(Form->LoadedYear, "2025");
    EXPECT_EQ(Bills(), QStringList({"B1"}));
    EXPECT_FALSE(Form->button_add->Visible() || Form->button_edit->Visible() || Form->button_save->Visible());
}

TEST_F(SettledBillQuery, ACancelledOpeningFindShowsNoBillsOfTheNewestYear) {
    OpenQuery(Cancel);
    EXPECT_EQ(Form->Label1->Caption(), "查找条件：不显示资料");
    // Cancelling still opens the query on the newest year's tables, only with no rows, so the
    // window has an active data set to work with.
    EXPECT_EQ(Form->LoadedYear, "2026");
    EXPECT_TRUE(Form->Query->Active());
    EXPECT_TRUE(Form->Query->IsEmpty());
    EXPECT_TRUE(Form->Query->SQL().Text().contains("KV_2026_SELL_MASTER_TABLE"));
    // No sort question was asked, so the order must be the default one, by bill number.
    EXPECT_TRUE(Form->Query->SQL().Text().trimmed().endsWith(" ORDER BY BILL_ID")) << Form->Query->SQL().Text().toStdString();
    EXPECT_TRUE(Choices.Asked.empty());
    EXPECT_TRUE(Boxes.Shown.empty());
}

TEST_F(SettledBillQuery, WithoutYearsTheListIsEmptyAndNothingIsSaid) {
    // Done before the window opens, because the tree is filled on opening.
    Exec("DELETE FROM KV_SUM_YEAR_TABLE");
    OpenQuery();
    EXPECT_TRUE(Years().isEmpty());
    EXPECT_TRUE(Form->Query->Active());
    EXPECT_TRUE(Form->Query->IsEmpty());
    EXPECT_TRUE(Boxes.Shown.empty());
}

// A listed year without tables, or one that cannot name tables, gives an empty list and a warning:
// the one naming the year, or, for a text that reads as no number, the one asking for a year.
struct TMissingYearCase {
    const char* Year;
    bool Named;
};

class SettledBillQueryMissingYear : public SettledBillQuery, public ::testing::WithParamInterface<TMissingYearCase> {};

TEST_P(SettledBillQueryMissingYear, GivesAnEmptyListAndItsWarning) {
    const QString year = QString::fromUtf8(GetParam().Year);
    // QuotedStr doubles a quote inside the text, so the year 1' O reaches the table as typed and
    // does not end the SQL string early.
    Exec(QStringLiteral("INSERT INTO KV_SUM_YEAR_TABLE (SUM_YEAR) VALUES (%1)").arg(QuotedStr(year)));
    OpenQuery();
    // Drops whatever opening the window showed, so that only the warning caused by the selection
    // is counted.
    Boxes.Clear();
    // The position in the tree depends on the year's text, so the node is found by its caption.
    // The loop also ends at a null node, which the assertion then reports.
    int index = 0;
    while (Node(index) && Node(index)->Text() != year + "年")
        ++index;
    ASSERT_TRUE(Node(index));
    Form->KVTreeView->SetSelected(Node(index));
    EXPECT_TRUE(Form->Query->Active());
    EXPECT_TRUE(Form->Query->IsEmpty());
    // The placeholder statement keeps the query active when there are no tables to read.
    EXPECT_TRUE(Form->Query->SQL().Text().startsWith(SettledBillPlaceholderSql));
    EXPECT_EQ(Boxes.Texts(), std::vector<QString>{GetParam().Named ? "数据年份:" + year + "\r\n" + "没有该年份的日结后的送水记录"
                                                                   : QStringLiteral("必须选择一个数据年份")});
}

// "1e3" reads as a number, so it gets the warning that names the year although it is not written
// as a year; "1' O" does not, so the user is asked to choose one.
INSTANTIATE_TEST_SUITE_P(Years, SettledBillQueryMissingYear,
                         ::testing::Values(TMissingYearCase{"2019", true}, TMissingYearCase{"1e3", true},
                                           TMissingYearCase{"1' O", false}));

TEST_F(SettledBillQuery, TheYearMenuChangesOnlyTheYearList) {
    OpenQuery();
    TypeYear("2027");
    Form->N1->Click();
    // The new year goes to the end of the tree and is not sorted in, and the bills of 2026 stay
    // loaded.
    EXPECT_EQ(Years(), QStringList({"2026年", "2025年", "2027年"}));
    EXPECT_EQ(Form->LoadedYear, "2026");
    EXPECT_EQ(Count("KV_SUM_YEAR_TABLE", "SUM_YEAR = '2027'"), 1);

    Boxes.Clear();
    TypeYear("2026");
    Form->N1->Click();
    EXPECT_EQ(Boxes.Texts(), std::vector<QString>{"已有该数据年份，数据年份重复"});
    // The duplicate must leave neither a node nor a row, and the year query must not be left in an
    // unfinished insert.
    EXPECT_EQ(Years().size(), 3);
    EXPECT_EQ(Count("KV_SUM_YEAR_TABLE"), 3);
    EXPECT_NE(Form->QyYear->State(), dsInsert);

    TypeYear(QString());  // closed: nothing
    Form->N1->Click();
    EXPECT_EQ(Count("KV_SUM_YEAR_TABLE"), 3);

    Boxes.Clear();
    TypeYear("2028");
    Form->N2->Click();  // the selected 2026
    EXPECT_TRUE(Boxes.Shown.empty());
    // The renamed node keeps its place, so 2028 now stands first where 2026 was.
    EXPECT_EQ(Years(), QStringList({"2028年", "2025年", "2027年"}));
    EXPECT_EQ(Rows("KV_SUM_YEAR_TABLE"), QStringList({"2025", "2027", "2028"}));
    EXPECT_EQ(Form->DataYear, "2028");
    // Renaming changes only the entry in the year list: the 2026 bill table keeps its name and its
    // 2 rows.
    EXPECT_EQ(Rows("KV_2026_SELL_MASTER_TABLE").size(), 2);

    // The selected year is now 2028, so that entry goes, and again the 2026 bills stay.
    Form->N3->Click();
    EXPECT_EQ(Rows("KV_SUM_YEAR_TABLE"), QStringList({"2025", "2027"}));
    EXPECT_EQ(Years(), QStringList({"2025年", "2027年"}));
    EXPECT_EQ(Rows("KV_2026_SELL_MASTER_TABLE").size(), 2);
}

// A rename whose save stores nothing, whether refused or silently dropped by the database, leaves
// the node, the shown year and the stored row at the stored year and says so.
TEST_F(SettledBillQuery, ARenameThatIsNotStoredKeepsTheStoredYear) {
    // RAISE(IGNORE) skips the row without an error, RAISE(ABORT) reports one, and the third
    // trigger lets the update succeed and then writes the old year back. The first and third raise
    // no error, so only a look at the stored row can reveal them.
    const struct {
        const char* Trigger;
        const char* Action;
    } cases[] = {
        {"BEFORE UPDATE", "SELECT RAISE(IGNORE)"},
        {"BEFORE UPDATE", "SELECT RAISE(ABORT, 'fault')"},
        {"AFTER UPDATE", "UPDATE KV_SUM_YEAR_TABLE SET SUM_YEAR = OLD.SUM_YEAR WHERE SUM_YEAR = NEW.SUM_YEAR"},
    };
    OpenQuery();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Action);
        Exec(QStringLiteral("CREATE TRIGGER FAULT %1 ON KV_SUM_YEAR_TABLE BEGIN %2; END")
                 .arg(QLatin1String(c.Trigger), QLatin1String(c.Action)));
        Boxes.Clear();
        TypeYear("2030");
        Form->N2->Click();
        // Dropped in every round, because the next case creates a trigger of the same name.
        Exec("DROP TRIGGER FAULT");
        Errors.messages.clear();
        EXPECT_EQ(Rows("KV_SUM_YEAR_TABLE"), QStringList({"2025", "2026"}));
        EXPECT_EQ(Years(), QStringList({"2026年", "2025年"}));
        // The window must show the stored year, not the 2030 that was typed.
        EXPECT_EQ(Form->DataYear, "2026");
        EXPECT_EQ(Boxes.LastText(), "数据年份数据保存过程发生错误");
        // The failed row must not stay in edit state, or the next step would continue the lost
        // change.
        EXPECT_NE(Form->QyYear->State(), dsEdit);
    }
}

TEST_F(SettledBillQuery, ARenamedYearStillOpensItsBillsFromTheShownYearsTables) {
    OpenQuery();
    // From here the list says 2030 while the loaded bills still come from the 2026 tables, and no
    // 2030 tables exist in this test's steps. The bill window has to read its lines from the
    // loaded year.
    TypeYear("2030");
    Form->N2->Click();
    ASSERT_EQ(Form->DataYear, "2030");
    QStringList lines;
    OnNextModal<TShowPayDetailForm>([&](TShowPayDetailForm* bill) {
        lines = Column(bill->Query, "ENDPRODUCT_ID");
        bill->button_close->Click();
    });
    Form->Button_Detail->Click();
    EXPECT_EQ(lines, QStringList({"P1", "P2"}));  // B2 of 2026
    // Both the button and the flag have to be released after the bill window closes so that
    // another bill can be opened.
    EXPECT_TRUE(Form->Button_Detail->Enabled());
    EXPECT_FALSE(Form->BillWindowOpen);
}

TEST_F(SettledBillQuery, TheYearMenuRefusesAUserWithoutTheAddRight) {
    // Replaces the right granted in SetUp with a refusal.
    Grant(5, "否");
    OpenQuery();
    // No year entry is queued: each item must refuse before it opens one. The delete item gives
    // the same text as the rename item.
    for (TMenuItem* item : {Form->N1, Form->N2, Form->N3})
        item->Click();
    EXPECT_EQ(Boxes.Texts(), (std::vector<QString>{"您没有编辑权限，不能增加新的数据年份", "您没有编辑权限，不能修改数据年份",
                                                   "您没有编辑权限，不能修改数据年份"}));
    EXPECT_EQ(Count("KV_SUM_YEAR_TABLE"), 2);
}

TEST_F(SettledBillQuery, PrintingHandsTheListAndItsFootersToTheChooser) {
    OpenQuery();
    // Set inside the callback. Without it, a chooser that never opened would skip all the checks
    // below and still pass.
    bool shown = false;
    OnNextModal<TSelectPrintTableForm>([&](TSelectPrintTableForm* chooser) {
        shown = true;
        EXPECT_EQ(chooser->PrintIndex, "QueryPayMoneyForm");
        EXPECT_EQ(chooser->SingleTitle, "设置送水单据(报表模版)");
        EXPECT_EQ(chooser->KVExcel->ReportName, "已日结送水单资料");
        EXPECT_EQ(chooser->KVExcel->DataSet, Form->Query);
        EXPECT_EQ(chooser->TemplateKind, 1);
        EXPECT_TRUE(chooser->ExcelEnabled());
        // Footers and fields are matched by position, so unequal lengths would make the loop below
        // read past the end.
        ASSERT_EQ(chooser->ExcelFooter.size(), chooser->ExcelFields.size());
        for (size_t i = 0; i < chooser->ExcelFields.size(); ++i)
            if (chooser->ExcelFields[i].Name == "BILL_SELL_SHOULD_MONEY") {
                // The footer adds the stored signed values, so the return B2 reduces the total.
                EXPECT_EQ(chooser->ExcelFooter[i].Caption, "20");  // -30 + 50
            }
        chooser->Button_Close->Click();
    });
    Form->button_print->Click();
    EXPECT_TRUE(shown);
}

TEST_F(SettledBillQuery, ABillOpensReadOnlyAndItsLinesFollowTheBillButtons) {
    // The line columns this user arranged in the entry window.
    Exec("INSERT INTO SYS_SELL_ENDPRODUCT_DETAIL_TABLE (USE_ID, FORM_NAME, DBGRID_NAME, FIELD_NAME, FIELD_WIDTH, "
         "FIELD_ORDER) VALUES ('U01', 'SelectPayDetailForm', 'DBGrid', 'ENDPRODUCT_NAME', 133, 1)");
    OpenQuery();
    ASSERT_EQ(Bills(), QStringList({"B2", "B3"}));
    // The entry window's line columns on the same bill, to compare with.
    const auto widths = [](TKVNDBGrid* grid) {
        QStringList shown;
        for (int i = 0; i < grid->ColumnCount(); ++i)
            if (grid->Columns(i)->Visible())
                shown << grid->Columns(i)->FieldName() + "=" + QString::number(grid->Columns(i)->Width());
        return shown;
    };
    QStringList entryColumns;
    {
        // The entry window borrows the layout queries of the settled-bill window, so both grids
        // take their columns from the same source. It is freed before the read-only window opens.
        auto* entry = CreateForm<TSelectPayDetailForm>(Application);
        entry->MasterDataSet = Form->Query;
        entry->LineLayoutQuery = Form->QyDetailField;
        entry->HeaderLayoutQuery = Form->QyMasterField;
        entry->Show();
        entryColumns = widths(entry->LineGrid());
        entry->Free();
    }
    // Copies of what the bill window showed, because they are checked after that window has
    // closed.
    struct TSeen {
        QStringList Lines;
        QString Caption;
    };
    std::vector<TSeen> seen;
    bool keysInert = false;
    OnNextModal<TShowPayDetailForm>([&](TShowPayDetailForm* bill) {
        EXPECT_EQ(bill->Caption(), "送水单据录入编辑窗口");
        EXPECT_EQ(bill->SettledYear, "2026");
        seen.push_back({Column(bill->Query, "ENDPRODUCT_ID"), bill->Label240->Caption()});
        // Moves from B2 to B3, and the lines have to follow: two lines become three.
        bill->button1_next->Click();
        seen.push_back({Column(bill->Query, "ENDPRODUCT_ID"), bill->Label240->Caption()});
        QStringList visible;
        for (TBitBtn* b : {bill->Button_New, bill->button_add, bill->button_edit, bill->button_delete, bill->button_save,
                           bill->button_cancel, bill->Button_Print, bill->button_Ok, bill->Button_Copy,
                           bill->button1_first, bill->button1_prior, bill->button1_next, bill->button1_last,
                           bill->button_close})
            if (b->Visible())
                visible << b->Caption() + "@" + QString::number(b->Left()) + "," + QString::number(b->Top());
        // Pins the remaining buttons by caption and position. They stand 76 apart in one row, with
        // no gap where the hidden ones belong.
        EXPECT_EQ(visible, QStringList({"首单@215,21", "前单@291,21", "下单@367,21", "末单@443,21", "关闭[F12]@519,21"}));
        EXPECT_FALSE(bill->CheckBox1->Visible());
        // Hiding buttons does not disable their keys, so the keys are sent as well. None may start
        // an edit, close the window or change the three lines.
        for (Qt::Key key : {Qt::Key_F3, Qt::Key_F5, Qt::Key_F6, Qt::Key_F7, Qt::Key_F8, Qt::Key_F9, Qt::Key_F11})
            QTest::keyClick(bill, key);
        keysInert = bill->MasterDataSet->State() == dsBrowse && bill->Query->State() == dsBrowse &&
                    bill->Modal() && Column(bill->Query, "ENDPRODUCT_ID").size() == 3;
        EXPECT_EQ(widths(bill->LineGrid()), entryColumns);
        QTest::keyClick(bill, Qt::Key_F12);
    });
    // The call returns only when the bill window is closed, so everything the callback recorded is
    // complete here.
    Form->DBGrid1DblClick(Form->DBGrid1);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].Lines, QStringList({"P1", "P2"}));
    EXPECT_EQ(seen[0].Caption, "退货单");
    EXPECT_EQ(seen[1].Lines, QStringList({"P1", "P2", "P3"}));
    EXPECT_EQ(seen[1].Caption, "退货单");  // set once, for the bill shown first
    EXPECT_TRUE(keysInert);
    // B2 has 2 lines and B3 has 3, so 5 rows mean that nothing was added or deleted.
    EXPECT_EQ(Rows("KV_2026_SELL_DETAIL_TABLE").size(), 5);
}

TEST_F(SettledBillQuery, AFindOnTheClientRegionSelectsByTheRegionsName) {
    Exec("INSERT INTO KV_CLIENT_REGION_TABLE (CLIENT_REGION_ID, PRIOR_ID, CLIENT_REGION_NAME) "
         "VALUES ('G001001', 'G001', '东区'), ('G001002', 'G001', '西区')");
    // The bills hold only the region's ID, while the find is made by its name, so the window has
    // to bring the two together.
    Exec("UPDATE KV_2026_SELL_MASTER_TABLE SET CLIENT_REGION_ID = 'G001001' WHERE BILL_RECORD_ID = 'B3'");
    Exec("UPDATE KV_2026_SELL_MASTER_TABLE SET CLIENT_REGION_ID = 'G001002' WHERE BILL_RECORD_ID = 'B2'");
    const TFieldsData* region = nullptr;
    OpenQuery([&](TKVFindForm* find) {
        for (const TFieldsData& e : *find->FieldsData)
            if (e.FieldName == "CLIENT_REGION_NAME")
                region = &e;
        ASSERT_TRUE(region);
        find->ComboBox1->setCurrentIndex(find->ComboBox1->findText(region->Caption));
        // In Qt, setting the index from code does not emit activated, which stands for a choice by
        // the user, so it is emitted by hand for the window to react.
        emit find->ComboBox1->activated(find->ComboBox1->currentIndex());
        find->ComboBox2->setCurrentIndex(find->ComboBox2->findText("等于"));
        emit find->ComboBox2->activated(find->ComboBox2->currentIndex());
        // The find window shows one of two editors, so the value goes into the one that is
        // visible.
        if (find->TextEdit->isVisible())
            find->TextEdit->SetText("东区");
        else
            find->DateEdit->SetText("东区");
        find->DownButton->Click();
        find->SureButton->Click();
    });
    ASSERT_TRUE(region);
    EXPECT_EQ(region->FindType, "DS");
    // B3 lies in 东区 and B2 in 西区, so only B3 may remain.
    EXPECT_EQ(Bills(), QStringList({"B3"}));
    EXPECT_EQ(Form->Query->FieldByName("CLIENT_REGION_NAME")->AsString(), "东区");
}

TEST_F(SettledBillQuery, ColumnsDifferFromTheDeliveryListWhereSettledBillsDo) {
    // A marker in a shared global caption. It is checked again below to show that building this
    // window's columns leaves the global as it was.
    BillSellMoneyCaption = "旧金额";
    OpenQuery();
    const TFieldsDataArray& columns = *Form->SettledBillColumns;
    // Stops the test before the first two columns are indexed in a list that is too short.
    ASSERT_GE(columns.size(), 2u);
    EXPECT_EQ(columns[0].FieldName, "STATUS");
    EXPECT_EQ(columns[0].FindType, "B");
    EXPECT_EQ(columns[0].FindParam, "现金结账;水票结账");
    EXPECT_EQ(columns[0].Footer, "合计");
    EXPECT_EQ(columns[1].FieldName, "BILL_TYPE");
    EXPECT_EQ(columns[1].Footer, "合计");
    for (const TFieldsData& e : columns)
        if (e.FieldName.contains("NBILL_")) {
            EXPECT_FALSE(e.Visible) << e.FieldName.toStdString();
            EXPECT_TRUE(e.Footer.isEmpty()) << e.FieldName.toStdString();
        }
    EXPECT_EQ(BillSellMoneyCaption, "旧金额");
    EXPECT_FALSE(SellBillIDCaption.isEmpty());
    // The stored amount of B2 is -30, and this field shows the return with its sign turned.
    EXPECT_EQ(Form->Query->FieldByName("NBILL_SELL_SHOULD_MONEY")->AsFloat(), 30);  // B2, a return
}

// One row to paint and the colours it must end with. Selected decides the brush that painting
// starts from.
struct TColourCase {
    const char* Status;
    const char* Type;
    double OweMoney, OwePaper;
    bool Selected;
    TColor Brush, Font;
};

class SettledBillColours : public ::testing::TestWithParam<TColourCase> {};

TEST_P(SettledBillColours, FollowTypeStatusAndDebtInThisOrder) {
    const TColourCase& c = GetParam();
    // An arbitrary colour that is not used as a result elsewhere in the table, so a brush left
    // alone can be told from one that was set.
    const TColor grid = 0x123456;
    TColor brush = c.Selected ? clHighlight : grid;
    TColor font = clBlack;
    // Brush and font go in with their starting colours and come back changed only where a rule
    // applies.
    SettledBillRowColours(QString::fromUtf8(c.Status), QString::fromUtf8(c.Type), QString::number(c.OweMoney),
                          QString::number(c.OwePaper), brush, font);
    EXPECT_EQ(brush, c.Brush);
    EXPECT_EQ(font, c.Font);
}

// Debt is judged in the unit of the settlement: 5 of money owed marks a cash bill but not a ticket
// bill, which needs tickets owed, here 2. A selected row keeps clHighlight as its brush and shows
// the mark in the font, clYellow for debt or the row's own 0xD5EAEA.
INSTANTIATE_TEST_SUITE_P(
    Rows, SettledBillColours,
    ::testing::Values(TColourCase{"现金结账", "送水单", 0, 0, false, 0x123456, clBlack},
                      TColourCase{"现金结账", "送水单", 5, 0, false, 0xEEDDFF, clRed},
                      TColourCase{"现金结账", "送水单", 5, 0, true, clHighlight, clYellow},
                      TColourCase{"现金结账", "退货单", 0, 0, false, 0xE8EFFF, clWindowText},
                      TColourCase{"水票结账", "退货单", 0, 0, false, 0xD5EAEA, clWindowText},
                      TColourCase{"水票结账", "送水单", 5, 0, false, 0xD5EAEA, clWindowText},
                      TColourCase{"水票结账", "送水单", 0, 2, false, 0xEEDDFF, clRed},
                      TColourCase{"水票结账", "退货单", 0, 0, true, clHighlight, 0xD5EAEA}));

// The year entry: what it refuses, and that Esc presses "保存".
struct TYearEntryCase {
    const char* Text;
    // An empty message means the text is accepted.
    const char* Message;
};

class SumYearEntry : public ::testing::TestWithParam<TYearEntryCase> {};

TEST_P(SumYearEntry, RefusesBlankAndAnythingButFourDigits) {
    EXPECT_EQ(SumYearEntryRefusal(QString::fromUtf8(GetParam().Text)), QString::fromUtf8(GetParam().Message));
}

// Spaces alone count as blank, yet " 2025" is not trimmed into a valid year. "-202" has four
// characters but only three digits, so length alone does not pass.
INSTANTIATE_TEST_SUITE_P(Texts, SumYearEntry,
                         ::testing::Values(TYearEntryCase{"", "必须输入日结年份"},
                                           TYearEntryCase{"   ", "必须输入日结年份"},
                                           TYearEntryCase{"202", "日结年份必须是4位数"},
                                           TYearEntryCase{"-202", "日结年份必须是4位数"},
                                           TYearEntryCase{" 2025", "日结年份必须是4位数"},
                                           TYearEntryCase{"2025", ""}));

TEST_F(SettlementTest, TheYearEntryAnswersEscWithItsSaveButton) {
    TSetSumYearForm entry(nullptr);
    EXPECT_EQ(entry.Caption(), "结算年份编辑窗口");
    EXPECT_EQ(entry.KVEdit1->MaxLength(), 4);
    // Queued before ShowModal, which does not return until the window closes.
    OnNextModal<TSetSumYearForm>([](TSetSumYearForm* f) {
        // Esc on the empty box is refused with a message and the window stays open; after 2025 is
        // entered the same key closes it with mrOk.
        QTest::keyClick(f->KVEdit1, Qt::Key_Escape);
        f->KVEdit1->SetText("2025");
        QTest::keyClick(f->KVEdit1, Qt::Key_Escape);
    });
    EXPECT_EQ(entry.ShowModal(), mrOk);
    EXPECT_EQ(Boxes.Texts(), std::vector<QString>{"必须输入日结年份"});
    // The text can still be read after closing, which is how a caller gets the year.
    EXPECT_EQ(entry.KVEdit1->Text(), "2025");
}

}  // namespace
