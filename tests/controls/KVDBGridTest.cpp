// The older record grid: memo cells, the memo popup, field descriptions at open, focus colour.
#include <QLayout>
#include <QTest>

#include "KVDBGridMemo.h"
#include "KVDBGridUnit.h"
#include "KVQueryTestFixture.h"

namespace {

// Opens a two-row table with two memo columns through a query, a data source and a shown grid.
// Tests open the query themselves, because field descriptions have to be set before that.
class KVDBGridTest : public KVQueryTest {
protected:
    void SetUp() override {
        KVQueryTest::SetUp();
        Exec("CREATE TABLE KV_NOTE_TABLE (NOTE_ID VARCHAR(10) PRIMARY KEY, BODY TEXT, REMARK TEXT)");
        Exec("INSERT INTO KV_NOTE_TABLE VALUES ('N1', 'first body', 'r1'), ('N2', 'second body', 'r2')");
        Query = MakeQuery("KV_NOTE_TABLE", "NOTE_ID", {"NOTE_ID", "BODY", "REMARK"});
        Source = new TDataSource(&Window);
        Source->SetDataSet(Query);
        Grid = new TKVDBGrid(&Window);
        Grid->resize(400, 200);
        Grid->show();
        // Activating the layout at once gives the inner view its geometry; the click test takes
        // cell positions from it.
        Grid->layout()->activate();
        Grid->SetDataSource(Source);
        Query->DBGride = Grid;
    }
    void TearDown() override {
        // The popup is a global, so it is deleted and cleared here to keep the next test from
        // meeting a dangling pointer. This comes before the base TearDown, while the data source
        // its memo may be bound to still exists.
        delete FormMemo;
        FormMemo = nullptr;
        KVQueryTest::TearDown();
    }
    TKVQuery* Query = nullptr;
    TDataSource* Source = nullptr;
    TKVDBGrid* Grid = nullptr;
};

TEST(CutMemoTextTest, AlwaysCutsAtLeastOneCharacter) {
    auto width = [](const QString& s) { return static_cast<int>(s.size()) * 5; };  // 5 pixels a character
    // One character is dropped even though the whole text would fit in 500 pixels.
    EXPECT_EQ(CutMemoText("abc", 500, width), QStringLiteral("ab..."));
    // The room of 23 is 40 less 15 for the three dots and 2 more; 23 / 5 gives 4 whole characters.
    EXPECT_EQ(CutMemoText("abcdefghij", 40, width), QStringLiteral("abcd..."));  // room 23: 4 characters
    // With no room, or with no text as in the next case, the dots alone remain.
    EXPECT_EQ(CutMemoText("abc", 0, width), QStringLiteral("..."));
    EXPECT_EQ(CutMemoText("", 100, width), QStringLiteral("..."));
}

TEST_F(KVDBGridTest, FieldDescriptionsSetCaptionsWidthsAndVisibilityAtOpen) {
    // The array is shared with the grid, so the change made to it further down is seen at the next
    // open without another SetFieldsData.
    auto fields = std::make_shared<TFieldsDataArray>();
    fields->push_back(Field("NOTE_ID", "编号"));
    fields->back().DisplayWidth = 10;
    fields->push_back(Field("BODY", "内容"));
    fields->push_back(Field("REMARK", "备注"));
    Grid->SetFieldsData(fields);
    Query->OpenQuery();
    EXPECT_EQ(Grid->ColumnOfField("NOTE_ID")->Title(), QStringLiteral("编号"));
    const int zero = Grid->View()->fontMetrics().horizontalAdvance(QLatin1Char('0'));
    // The display width counts digits of the view's font, plus 4 pixels: with a digit 7 wide, 10 *
    // 7 + 4 = 74.
    EXPECT_EQ(Grid->ColumnOfField("NOTE_ID")->Width(), 10 * zero + 4);

    // Applied until the first cell is drawn: a later change of the descriptions waits for the next open.
    Grid->View()->viewport()->grab();
    (*fields)[2].Visible = false;
    // The grab has drawn cells by now, so this call leaves REMARK visible although its description
    // already says otherwise.
    Grid->ApplyFieldsData();
    EXPECT_TRUE(Grid->ColumnOfField("REMARK")->Visible());
    Query->CloseQuery();
    Query->OpenQuery();
    EXPECT_FALSE(Grid->ColumnOfField("REMARK")->Visible());
}

TEST_F(KVDBGridTest, OnePopupFollowsTheClickedMemoAndClosesWithTheDataset) {
    Query->OpenQuery();
    QTableView* view = Grid->View();
    // visualRect gives viewport coordinates, so the click has to go to the viewport and not to the
    // view.
    auto click = [&](int row, const QString& field) {
        const QRect cell = view->visualRect(Grid->Model()->index(row, Grid->ColumnOfField(field)->Index()));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
    };
    click(0, "BODY");
    TFormMemo* popup = Grid->Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup, FormMemo);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->Caption(), QStringLiteral("BODY"));
    EXPECT_EQ(popup->DBMemo1->toPlainText(), QStringLiteral("first body"));
    click(1, "BODY");
    // The same popup object is reused for the next row; only its text changes.
    EXPECT_EQ(Grid->Popup(), popup);
    EXPECT_EQ(popup->DBMemo1->toPlainText(), QStringLiteral("second body"));

    Grid->MemoEditable = false;
    click(1, "REMARK");  // another field: the record takes what the popup holds first
    EXPECT_EQ(Query->State(), dsEdit);
    EXPECT_EQ(popup->DBMemo1->toPlainText(), QStringLiteral("r2"));
    EXPECT_FALSE(popup->DBMemo1->isEnabled());
    // Leaves the edit state that the change of field brought about, before the dataset is closed.
    Query->Cancel();

    Query->CloseQuery();
    // Closing hides the popup and unbinds its memo but doesn't free it: the same pointer is still
    // read here.
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(popup->DBMemo1->DataSource(), nullptr);
}

TEST_F(KVDBGridTest, TheFocusColourIsTakenOnlyWhenAskedFor) {
    Grid->SetColor(clCream);
    Grid->ColorOnFocus = clAqua;
    // The focus handlers are called directly, so the test needs no active window.
    Grid->CMEnter();
    Grid->CMExit();
    EXPECT_EQ(Grid->Color(), clCream);
    Grid->FocusColorChange = true;
    Grid->CMEnter();
    EXPECT_EQ(Grid->Color(), clAqua);
    // Leaving puts back the colour the grid had before entering, not a fixed default.
    Grid->CMExit();
    EXPECT_EQ(Grid->Color(), clCream);
}

TEST_F(KVDBGridTest, TheGridIsDisabledWhileItsDatasetEdits) {
    Query->OpenQuery();
    Query->EditRecord();
    EXPECT_FALSE(Grid->Enabled());
    Query->CancelRecord();
    EXPECT_TRUE(Grid->Enabled());
}

}  // namespace
