/*
 * Checks the region tree as a flat, indented print list, then as paged reports and exported
 * workbooks. RegionPrint calls BuildTreePrintList directly and compares the rows it leaves in
 * List, in one test against a slow, plain walk of the same table. RegionReports goes through the
 * region window instead: Open stores the regions and shows the window, Print answers the choice
 * dialog and returns the preview, and the tests read the report's pages or the recorded workbook.
 * Regions are stored before the window opens.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QPointer>
#include <algorithm>
#include <functional>

#include "ClientRegionFormUnit.h"
#include "ClientsFixture.h"
#include "ExcelApplicationUnit.h"
#include "KVChildUnit.h"
#include "PrevFormUnit.h"
#include "RecordingOpener.h"
#include "WorkbookReaderUnit.h"

namespace {

// Walks the list to its end and leaves it there, so a caller that wants to read a row afterwards
// has to call First.
QStringList Names(TDataSet& list) {
    QStringList out;
    for (list.First(); !list.Eof(); list.Next())
        out << list.FieldByName("CLIENT_REGION_NAME")->AsString();
    return out;
}

// Counts the ruled lines drawn on one page, with pages counted from 0. Text and other items are
// passed over.
int Lines(const TQuickRep& report, int page) {
    int n = 0;
    for (const TQRPageItem& item : report.PageItems(page))
        n += item.kind == TQRPageItem::Line ? 1 : 0;
    return n;
}

}  // namespace

class RegionPrint : public ClientsTest {
protected:
    void SetUp() override {
        ClientsTest::SetUp();
        // Code, name and note stand at positions 0, 1 and 2. The plain list built further down
        // repeats the same fields and sizes, so that both can be compared cell by cell.
        List.AddField("CLIENT_REGION_ID", ftString, 16);
        List.AddField("CLIENT_REGION_NAME", ftString, 80);
        List.AddField("NOTE", ftString, 120);
        List.CreateDataSet();
    }
    // Siblings first-level regions R1 … Rn; R1 has a child and a grandchild.
    void Siblings(int n) {
        std::vector<std::array<QString, 3>> rows;
        for (int i = 1; i <= n; ++i)
            rows.push_back({QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0')), "G001", QStringLiteral("R%1").arg(i)});
        // These two come last in ORDER_ID but belong below 001, so a list in plain stored order
        // would put them at the end instead of right after R1.
        rows.push_back({"001001", "001", "子"});
        rows.push_back({"001001001", "001001", "孙"});
        Regions(rows);
    }
    TMemDataSet List;
};

// Outline numbers with their filler blanks line up the names of 9, 10, 99, 100 and 101 siblings.
TEST_F(RegionPrint, NumbersIndentsAndFillerBySiblingCount) {
    // The child and grandchild follow R1, so from R2 on region Rk is at index k + 1: R9 at 10,
    // R100 at 101. Numbers are filled up to the width of the largest sibling number. With 100
    // siblings "1." gets two blanks and "10." gets one, while with 9 there is no filler. Each
    // level is indented by two blanks, and the only child counts its own siblings, so it reads "
    // 1.子" in a list of any size.
    const struct {
        int Siblings;
        std::vector<std::pair<int, QString>> Rows;  // index in the list, name
    } cases[] = {
        {9, {{0, "1.R1"}, {1, "  1.子"}, {2, "    1.孙"}, {10, "9.R9"}}},
        {10, {{0, "1. R1"}, {11, "10.R10"}}},
        {99, {{10, "9. R9"}, {11, "10.R10"}, {100, "99.R99"}}},
        {100, {{0, "1.  R1"}, {11, "10. R10"}, {101, "100.R100"}}},
        {101, {{0, "1.  R1"}, {102, "101.R101"}}},
    };
    for (const auto& c : cases) {
        // All cases share one database, so the table and the list are emptied for each. ORDER_ID
        // keeps rising from case to case, which leaves the order within a case intact.
        Exec("DELETE FROM KV_CLIENT_REGION_TABLE");
        Siblings(c.Siblings);
        List.EmptyDataSet();
        BuildTreePrintList(ClientRegionTable(), "G001", true, List);
        const QStringList names = Names(List);
        // The two extra rows are the child and the grandchild. A wrong size has to stop the test,
        // because names.at below must stay in range.
        ASSERT_EQ(names.size(), c.Siblings + 2);
        for (const auto& [index, name] : c.Rows)
            EXPECT_EQ(names.at(index), name) << c.Siblings << " siblings, row " << index;
    }
    List.First();
    EXPECT_EQ(List.FieldByName("NOTE")->AsString(), "R1备注");
}

TEST_F(RegionPrint, ARegionComesFirstThenItsSubtreeIndented) {
    Regions({{"001", "G001", "东区"}, {"001001", "001", "东一"}, {"001002", "001", "东二"}, {"001001001", "001001", "东一甲"},
             {"002", "G001", "西区"}});
    // Starting from 001, the list holds that region and what lies below it; 西区 is left out. 东一甲
    // was stored after 东二 but comes before it, since a region's subtree is finished before its
    // next sibling.
    BuildTreePrintList(ClientRegionTable(), "001", false, List);
    EXPECT_EQ(Names(List), QStringList({"东区", "  东一", "    东一甲", "  东二"}));
    List.EmptyDataSet();
    BuildTreePrintList(ClientRegionTable(), "001", true, List);
    // The starting region gets no number, and its children count from 1.
    EXPECT_EQ(Names(List), QStringList({"东区", "  1.东一", "    1.东一甲", "  2.东二"}));
}

// Values stored as no edit writes them, listed from the root and from a region, numbered or not:
// each row of the list holds what the plain steps make of the stored rows. The plain steps read a
// node's children with "PRIOR_ID = " the node's stored code, by ORDER_ID, and append each child
// (set each field's text, post) with its indent and outline number before its name.
TEST_F(RegionPrint, StoredTextsListAsTheirFieldTexts) {
    // Names and notes: a tree of four regions holding the value in every name and note.
    const char* const texts[] = {
        "CAST(X'EFBBBF42' AS TEXT)",        // a leading byte order mark
        "CAST(X'EFBBBFEFBBBF42' AS TEXT)",  // a mark the first one hides
        "CAST(X'EFBBBF42FF' AS TEXT)",      // a mark before bytes that are not UTF-8
        "CAST(X'42FF43' AS TEXT)",          // not UTF-8
        "CAST(X'42EDA08043' AS TEXT)",      // an encoded surrogate
        "CAST(X'42C0AF' AS TEXT)",          // an overlong sequence
        "CAST(X'410042' AS TEXT)",          // an embedded NUL
        "X'E4B8AD'",                        // bytes
        "12.5",                             // a number
        "NULL",
    };
    // Rows is SQL text and not a set of strings, because values such as blobs, NULL or broken
    // UTF-8 have to reach the table exactly as written.
    struct TStoredTree {
        QString Label;
        QString Rows;  // (code, parent, name, order, note) tuples
    };
    std::vector<TStoredTree> trees;
    // arg replaces every %1 with the same SQL expression, so one value fills the names and notes
    // of the tree. Only the name of 002 is fixed.
    for (const char* text : texts)
        trees.push_back({QLatin1String(text), QStringLiteral("('001', 'G001', %1, 1, %1), ('001001', '001', %1, 1, %1),"
                                                             " ('001001001', '001001', %1, 1, %1), ('002', 'G001', '西区', 2, %1)")
                                                  .arg(QLatin1String(text))});
    // Parent codes that read alike but are stored apart, each parent with children of its own.
    trees.push_back({"codes apart by a leading byte order mark",
                     "('001', 'G001', '东区', 1, ''), (CAST(X'EFBBBF303031' AS TEXT), 'G001', '标区', 2, ''),"
                     " ('001001', '001', '东一', 1, ''), ('001002', CAST(X'EFBBBF303031' AS TEXT), '标一', 1, ''),"
                     " ('001003', CAST(X'EFBBBF303031' AS TEXT), '标二', 2, ''),"
                     " ('001001001', '001001', '东一甲', 1, '')"});
    // SQLite never treats a text and a blob as equal, so the two parents keep separate children.
    // The row with a NULL parent is matched by no comparison on PRIOR_ID and must appear in no
    // list.
    trees.push_back({"codes apart as text and bytes",
                     "('001', 'G001', '东区', 1, ''), (X'303031', 'G001', '字节区', 2, ''),"
                     " ('001001', '001', '东一', 1, ''), ('001002', X'303031', '字节一', 1, ''),"
                     " ('009', NULL, '无上级', 3, '')"});
    const struct {
        QString Start;
        bool Numbered;
    } lists[] = {{"G001", false}, {"G001", true}, {"001", false}, {"001", true}};

    // rowid comes first, which puts code, name and note at 1 to 3; append moves them to 0 to 2 of
    // the list.
    const QString select = QStringLiteral("SELECT rowid, CLIENT_REGION_ID, CLIENT_REGION_NAME, NOTE FROM KV_CLIENT_REGION_TABLE ");
    // The code of the row :ROW as it is stored.
    const QString storedCode = QStringLiteral("(SELECT CLIENT_REGION_ID FROM KV_CLIENT_REGION_TABLE WHERE rowid = :ROW)");
    const auto append = [](TDataSet& list, TDataSet& row, const QString& before) {
        list.Append();
        list.Fields(0)->SetAsString(row.Fields(1)->AsString());
        list.Fields(1)->SetAsString(before + row.Fields(2)->AsString());
        list.Fields(2)->SetAsString(row.Fields(3)->AsString());
        list.Post();
    };
    // The children of the node (Parent: a condition on PRIOR_ID with its parameters) and below.
    std::function<void(TDataSet&, const QString&, const TSqlParams&, const QString&, bool, int)> children =
        [&](TDataSet& list, const QString& parent, const TSqlParams& params, const QString& indent, bool numbered,
            int depth) {
            // A failed ASSERT leaves only this call of the lambda, not the test, which is why
            // HasFatalFailure is asked after the walk.
            ASSERT_LT(depth, 8) << "the fixture has no loop";
            auto rows = OpenParamQuery(select + "WHERE PRIOR_ID = " + parent + " ORDER BY ORDER_ID", params);
            // n starts again at 1 for each parent. No filler blanks are added, as no parent in
            // these trees has ten children.
            for (int n = 1; !rows->Eof(); rows->Next(), ++n) {
                append(list, *rows, indent + (numbered ? QStringLiteral("%1.").arg(n) : QString()));
                // The child is named by its rowid, and SQLite fetches the code itself. Passed back
                // as a string, a code could lose its byte order mark or its blob type and pick up
                // another parent's children.
                children(list, storedCode,
                         {{"ROW", rows->Fields(0)->AsInteger()}}, indent + "  ", numbered, depth + 1);
            }
        };
    // Turns each cell into its type, its bytes in hex and its text. Two values that merely read
    // alike, or differ in a mark the text does not show, therefore still compare as different.
    const auto rows = [](TDataSet& list) {
        QStringList out;
        for (list.First(); !list.Eof(); list.Next()) {
            QStringList fields;
            for (int i = 0; i < list.FieldCount(); ++i) {
                const TCellView cell = list.Fields(i)->Cell();
                // The last two values go in with a single arg call, so a percent sign inside one
                // is not taken for another marker.
                fields << QStringLiteral("%1:%2 \"%3\"")
                              .arg(int(cell.Type))
                              .arg(QString::fromLatin1(cell.Bytes().toHex()), list.Fields(i)->AsString());
            }
            out << fields.join(QLatin1String(" | "));
        }
        return out;
    };
    for (const TStoredTree& tree : trees) {
        Exec("DELETE FROM KV_CLIENT_REGION_TABLE");
        Exec("INSERT INTO KV_CLIENT_REGION_TABLE (CLIENT_REGION_ID, PRIOR_ID, CLIENT_REGION_NAME, ORDER_ID, NOTE) VALUES " +
             tree.Rows);
        for (const auto& l : lists) {
            SCOPED_TRACE(QStringLiteral("%1 from %2%3").arg(tree.Label, l.Start, l.Numbered ? " numbered" : "").toStdString());
            List.EmptyDataSet();
            BuildTreePrintList(ClientRegionTable(), l.Start, l.Numbered, List);
            TMemDataSet plain;
            plain.AddField("CLIENT_REGION_ID", ftString, 16);
            plain.AddField("CLIENT_REGION_NAME", ftString, 80);
            plain.AddField("NOTE", ftString, 120);
            plain.CreateDataSet();
            // The root has no row of its own in the list, so its children start without indent at
            // depth 0. Any other start puts its own row first, unnumbered, and its children one
            // level in.
            if (l.Start == TreeRootCode) {
                children(plain, ":CODE", {{"CODE", l.Start}}, QString(), l.Numbered, 0);
            } else {
                auto own = OpenParamQuery(select + "WHERE CLIENT_REGION_ID = :CODE", {{"CODE", l.Start}});
                ASSERT_FALSE(own->Eof());
                append(plain, *own, QString());
                children(plain, storedCode,
                         {{"ROW", own->Fields(0)->AsInteger()}}, "  ", l.Numbered, 1);
            }
            // Brings a failure inside the recursive lambda out to the test, before two incomplete
            // lists are compared.
            ASSERT_FALSE(HasFatalFailure());
            EXPECT_EQ(rows(List), rows(plain));
        }
    }
}

// The workbooks the preview exports are recorded in Opened.
class RegionReports : public ClientsTest, public TRecordingOpener {
protected:
    void SetUp() override {
        ClientsTest::SetUp();
        // Granted before Open creates the window, whose print button the tests click.
        Grant("基本数据录入编辑", "客户区域资料录入编辑", {"ADD_RIGHT", "PRINT_RIGHT"});
    }
    void TearDown() override {
        // Either pointer is null when nothing was printed or the window has already gone, and
        // deleting null does nothing.
        delete CurrentPrevForm.data();
        delete Form.data();
        ClientsTest::TearDown();
    }
    void Open(int regions) {
        std::vector<std::array<QString, 3>> rows;
        // Codes are padded to three digits, so region 7 gets 007, and all regions hang directly
        // below the root. Open(0) stores nothing and opens the window on what the table already
        // holds.
        for (int i = 1; i <= regions; ++i)
            rows.push_back({QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0')), "G001", QStringLiteral("区%1").arg(i)});
        Regions(rows);
        Form = CreateForm<TClientRegionForm>(Main.get());
        Form->KVChild->NotTopShow = true;
        Form->KVChild->ShowChild(ChildShowMode);
    }
    // Prints with the choice; the preview shown, or null.
    TPrevForm* Print(int choice) {
        // An old preview has to go first; otherwise a print that shows nothing would return the
        // one from the call before.
        delete CurrentPrevForm.data();
        // 0 closes the chooser, 1 prints without the 序号 column and 2 prints with it.
        Choices.Answers = {choice};
        Form->button_print->Click();
        return CurrentPrevForm.data();
    }
    QPointer<TClientRegionForm> Form;
};

// 35 detail rows a page, blanks after the last region, the total from the one preparation.
TEST_F(RegionReports, BothListsPageAtThirtyFiveRows) {
    // A page is added with the first region past a multiple of 35: 36 take two pages and 71 take
    // three. Choice 1 still gives one page when there are no regions.
    const struct {
        int Regions;
        int Choice;
        int Pages;
    } cases[] = {{35, 1, 1}, {36, 1, 2}, {70, 2, 2}, {71, 2, 3}, {0, 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Regions);
        delete Form.data();
        Exec("DELETE FROM KV_CLIENT_REGION_TABLE");
        Open(c.Regions);
        TPrevForm* preview = Print(c.Choice);
        ASSERT_NE(preview, nullptr);
        TQuickRep* report = c.Choice == 1 ? Form->RepRegion : Form->RepRegionOrder;
        // Has to hold before the loop, which asks the report for each of these pages.
        ASSERT_EQ(report->PageCount(), c.Pages);
        EXPECT_TRUE(preview->Button_Excel->isVisibleTo(preview));
        for (int page = 0; page < c.Pages; ++page) {
            // One line for each row of a full page and one more. Blank rows are ruled too: with 36
            // regions the second page has one region and 34 blanks but the same number of lines.
            EXPECT_EQ(Lines(*report, page), 1 + RegionRowsPerPage) << "page " << page + 1;
            const QStringList texts = report->PageTexts(page);
            EXPECT_TRUE(texts.contains(QStringLiteral("共%1页").arg(c.Pages))) << texts.join("|").toStdString();
            EXPECT_TRUE(texts.contains(QStringLiteral("第%1").arg(page + 1)));
            EXPECT_TRUE(texts.contains("青岚公司"));
        }
        const QStringList first = report->PageTexts(0);
        EXPECT_TRUE(first.contains("客户区域列表"));
        EXPECT_TRUE(first.contains("区域名称"));
        EXPECT_EQ(first.contains("序号"), c.Choice == 2);
        if (c.Regions > 0) {
            // With 35 or more regions the numbers have two digits, so region 1 carries a filler
            // blank, "1. 区1". Choice 2 prints the bare name and keeps the number in its own
            // column.
            EXPECT_TRUE(first.contains(c.Choice == 1 ? "1. 区1" : "区1")) << first.join("|").toStdString();
        }
        if (c.Choice == 2) {
            // The serial numbers run on across pages, so the last page shows the count of regions,
            // 71 in the largest case.
            EXPECT_TRUE(report->PageTexts(c.Pages - 1).contains(QString::number(c.Regions)));
        }
    }
}

// Two regions whose codes differ only by a leading byte order mark print each over its own
// subregions, in both lists.
TEST_F(RegionReports, RegionsApartByAByteOrderMarkPrintTheirOwnSubregions) {
    // Written as plain SQL because Regions quotes each code as an ordinary string and cannot
    // express the CAST.
    Exec("INSERT INTO KV_CLIENT_REGION_TABLE (CLIENT_REGION_ID, PRIOR_ID, CLIENT_REGION_NAME, ORDER_ID) VALUES"
         " ('001', 'G001', '东区', 1), (CAST(X'EFBBBF303031' AS TEXT), 'G001', '标区', 2),"
         " ('001001', '001', '东一', 1), ('001002', CAST(X'EFBBBF303031' AS TEXT), '标一', 1)");
    Open(0);
    for (int choice : {1, 2}) {
        SCOPED_TRACE(choice);
        ASSERT_NE(Print(choice), nullptr);
        const QStringList texts = (choice == 1 ? Form->RepRegion : Form->RepRegionOrder)->PageTexts(0);
        for (const QString name : {"东一", "标一"}) {
            // The names are matched by their end, as an indent or number may precede them. Were
            // the two parents mixed up, a subregion would be printed twice or not at all.
            EXPECT_EQ(std::count_if(texts.begin(), texts.end(), [&](const QString& t) { return t.endsWith(name); }), 1)
                << name.toStdString() << ": " << texts.join("|").toStdString();
        }
    }
}

TEST_F(RegionReports, ChoicesAndTheEmptyNumberedList) {
    Open(0);
    EXPECT_EQ(Print(0), nullptr) << "closing the chooser prints nothing";
    ASSERT_EQ(Choices.Asked.size(), 1u);
    EXPECT_EQ(Choices.Asked[0].Caption, "打印选择窗口");
    EXPECT_EQ(Choices.Asked[0].Items, QStringList({"不打印序号", "打印序号"}));
    // With no regions the numbered list shows a message and no preview, unlike choice 1, which
    // prints an empty page.
    EXPECT_EQ(Print(2), nullptr);
    EXPECT_EQ(Boxes.LastText(), "没有数据，不能打印");
}

TEST_F(RegionReports, PreviewExportsTheListToExcel) {
    Open(3);
    for (int choice : {1, 2}) {
        TPrevForm* preview = Print(choice);
        ASSERT_NE(preview, nullptr);
        preview->Button_Excel->Click();
        // Choices run 1, 2 and each export adds one workbook, so the count equals the choice.
        ASSERT_EQ(Opened.size(), static_cast<qsizetype>(choice));
        const auto sheet = ReadWorkbook(Opened.back());
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(sheet->RecordCount(), 3);
        // The 序号 column of choice 2 moves the region and note columns one place to the right.
        const int first = choice == 2 ? 1 : 0;
        if (choice == 2) {
            EXPECT_EQ(sheet->Fields(0)->FieldName(), "序号");
        }
        EXPECT_EQ(sheet->Fields(first)->FieldName(), "客户区域");
        EXPECT_EQ(sheet->Fields(first + 1)->FieldName(), "备注");
        // Three regions need one digit, so there is no filler: "1.区1", not "1. 区1" as in the
        // longer lists.
        EXPECT_EQ(sheet->Fields(first)->AsString(), choice == 1 ? "1.区1" : "区1");
        EXPECT_EQ(sheet->Fields(first + 1)->AsString(), "区1备注");
    }
}
