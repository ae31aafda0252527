// The data grid over a query: columns from the field descriptions, per-user layouts kept in a
// layout table, footers computed exactly and kept up to date, and the grid disabled while editing.
#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QHeaderView>
#include <QImage>
#include <QLayout>

#include "GridFooterValueUnit.h"
#include "KVDBGridMemo.h"
#include "KVDBGridUnit.h"
#include "KVDataSourceUnit.h"
#include "KVGridLayoutSchemaUnit.h"
#include "KVNDBGridUnit.h"
#include "KVQueryTestFixture.h"
#include "MoneyFunUnit.h"

namespace {

// Rows hold user, form, grid, field, width and position in that order, as the inserts below rely
// on it.
const QString LayoutTable = QStringLiteral("SYS_CLIENT_DBGRID_TABLE");

// One opening of a list window: its query, data source and grid, with the layout members set.
struct TListWindow {
    // These are plain pointers that Close deletes, so a test that frees one of them itself must
    // not call Close afterwards.
    TKVQuery* Query = nullptr;
    TDataSource* Source = nullptr;
    TKVNDBGrid* Grid = nullptr;
    TFieldsDataArrayRef Fields;
    std::unique_ptr<QAbstractItemModelTester> Tester;

    // Closing the window: the grid writes its layout, then everything is freed.
    void Close() {
        // The tester watches the grid's model and has to go first. SaveLayout needs the grid still
        // connected to its open query, and only then are the objects deleted, each before the one
        // it reads from.
        Tester.reset();
        Grid->SaveLayout();
        delete Grid;
        delete Source;
        delete Query;
    }
    TColumnEh* Column(const QString& field) const { return Grid->ColumnOfField(field); }
    // Lists the visible columns only, in display order, so one comparison checks both hiding and
    // moving.
    QStringList FieldOrder() const {
        QStringList names;
        for (int i = 0; i < Grid->ColumnCount(); ++i)
            if (Grid->Columns(i)->Visible()) names << Grid->Columns(i)->FieldName();
        return names;
    }
};

class KVNDBGridTest : public KVQueryTest {
protected:
    void SetUp() override {
        KVQueryTest::SetUp();
        // Registered before a window is opened, because the grids read and write their layouts in
        // that table.
        RegisterGridLayoutSchema();
        AddBill("B1", "甲", "未审核", 1);
        AddBill("B2", "乙", "已审核", 2);
        // The amounts add up to 12.345, which has one decimal more than the column shows. A test
        // can therefore tell the exact sum from the rounded footer.
        Exec("UPDATE KV_BILL_TABLE SET AMOUNT = 10.005 WHERE BILL_ID = 'B1'");
        Exec("UPDATE KV_BILL_TABLE SET AMOUNT = 2.34 WHERE BILL_ID = 'B2'");
    }

    // Builds a new array on each call, so a test may change its descriptions without touching
    // those of another window. A plain footer text such as "合计" is shown as it stands, while
    // "@Sum" asks for the column's sum.
    static TFieldsDataArrayRef Descriptions() {
        auto fields = std::make_shared<TFieldsDataArray>();
        fields->push_back(Field("BILL_ID", "单号"));
        fields->push_back(Field("CLIENT_NAME", "客户"));
        fields->back().DisplayWidth = 20;
        fields->push_back(Field("STATUS", "状态"));
        fields->back().Footer = "合计";
        fields->push_back(Field("AMOUNT", "金额", "N"));
        fields->back().Footer = "@Sum";
        fields->back().Decimals = "2";
        fields->back().RoundRule = RoundHalfUpRule;
        return fields;
    }

    // Sets up everything before OpenQuery at the end: the layout members, the field descriptions
    // on both query and grid, and the link from the query to the grid. The columns and the stored
    // layout appear when the query opens, so a member set later would miss the first opening.
    TListWindow Open(const QString& user = "U1", const QString& form = "ClientForm", bool withOrder = true,
                     TFieldsDataArrayRef fields = Descriptions()) {
        TListWindow w;
        w.Fields = fields;
        w.Query = MakeBillQuery();
        w.Query->SQL().SetText(QStringLiteral("SELECT * FROM KV_BILL_TABLE ORDER BY BILL_ID"));
        w.Source = new TDataSource(&Window);
        w.Source->SetDataSet(w.Query);
        w.Grid = new TKVNDBGrid(&Window);
        w.Grid->SetName(QStringLiteral("DBGrid1"));
        w.Grid->resize(600, 300);
        w.Grid->show();
        // Lays out the inner view at once, without waiting for the event loop, so the grid has its
        // real size before its columns are built.
        w.Grid->layout()->activate();
        w.Grid->SetFooterRowCount(1);
        w.Grid->SetFooterColor(clYellow);
        w.Grid->SetSumListActive(true);
        w.Grid->LayoutFormName = form;
        w.Grid->LayoutUserID = user;
        w.Grid->LayoutDatabaseName = MainDatabaseName;
        w.Grid->LayoutTableName = LayoutTable;
        w.Grid->SetLayoutWithOrder(withOrder);
        w.Grid->SetDataSource(w.Source);
        // Attached before the query opens, so the model is also checked during the opening. In
        // Fatal mode a broken model rule aborts the run on the spot.
        w.Tester = std::make_unique<QAbstractItemModelTester>(w.Grid->Model(),
                                                              QAbstractItemModelTester::FailureReportingMode::Fatal);
        w.Query->SetFieldsData(fields);
        w.Grid->SetFieldsData(fields);
        w.Query->DBNGride = w.Grid;
        w.Query->OpenQuery();
        return w;
    }
    // The user widens or moves a column inside the grid.
    static void Resize(TListWindow& w, const QString& field, int width) {
        // Entering the grid switches on the recording of width changes, so that the resize counts
        // as the user's own.
        w.Grid->CMEnter();
        QHeaderView* header = w.Grid->View()->horizontalHeader();
        // The header resizes by logical index while the column knows its display position; after a
        // move the two differ, hence the conversion.
        header->resizeSection(header->logicalIndex(w.Column(field)->Index()), width);
    }
    // Both positions are display positions counted from 0, so a move from 3 to 0 brings the last
    // of four columns to the front.
    static void Move(TListWindow& w, int from, int to) {
        w.Grid->CMEnter();
        w.Grid->View()->horizontalHeader()->moveSection(from, to);
    }
    int StoredRows(const QString& where = "1 = 1") {
        return Value(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(LayoutTable, where)).toInt();
    }
    // Writes a layout row directly, so a test can begin with a saved layout without opening and
    // closing a window first.
    void Store(const QString& user, const QString& field, int width, int order) {
        Exec(QStringLiteral("INSERT INTO %1 VALUES ('%2', 'ClientForm', 'DBGrid1', '%3', %4, %5)")
                 .arg(LayoutTable, user, field)
                 .arg(width)
                 .arg(order));
    }
    static QString Footer(TListWindow& w, const QString& field) {
        QString value;
        GetGridFooterValue(w.Grid, field, value);
        return value;
    }
};

TEST_F(KVNDBGridTest, ColumnsFollowTheFieldOrderWithCaptionsWidthsAndFooters) {
    TListWindow w = Open();
    EXPECT_EQ(w.FieldOrder(), QStringList({"BILL_ID", "CLIENT_NAME", "STATUS", "AMOUNT"}));
    QStringList titles;
    for (int i = 0; i < w.Grid->ColumnCount(); ++i) titles << w.Grid->Columns(i)->Title();
    EXPECT_EQ(titles, QStringList({"单号", "客户", "状态", "金额"}));
    // A display width counts characters: 20 of them make 20 times the width of "0" plus 4 pixels.
    // AMOUNT has no display width and falls back to the grid's default for its field.
    const int zero = w.Grid->View()->fontMetrics().horizontalAdvance(QLatin1Char('0'));
    EXPECT_EQ(w.Column("CLIENT_NAME")->Width(), 20 * zero + 4);
    EXPECT_EQ(w.Column("AMOUNT")->Width(), w.Grid->DefaultColumnWidth(w.Query->FieldByName("AMOUNT")));
    EXPECT_EQ(w.Column("AMOUNT")->Footer().Alignment, taRightJustify);
    EXPECT_EQ(w.Grid->FooterText(w.Column("STATUS")), QStringLiteral("合计"));
    EXPECT_EQ(w.Column("STATUS")->Footer().Alignment, taLeftJustify);
    // 10.005 + 2.34 summed exactly, shown rounded by the column's two decimals.
    EXPECT_EQ(Footer(w, "AMOUNT"), QStringLiteral("12.345"));
    // Reads the footer as it is shown, through the accessibility interface, where child 3 is the
    // fourth column, AMOUNT. The shown text is rounded to "12.35" while the value above stays
    // 12.345.
    QAccessibleInterface* footer = QAccessible::queryAccessibleInterface(w.Grid->FooterBar());
    EXPECT_EQ(footer->child(3)->text(QAccessible::Name), QStringLiteral("12.35"));
    w.Close();
}

TEST_F(KVNDBGridTest, ASavedLayoutComesBackForTheSameUserAndWindowOnly) {
    TListWindow first = Open();
    // Only one width and one position are changed, yet all four columns are stored, so the saved
    // order is complete when the window opens again.
    Resize(first, "CLIENT_NAME", 150);
    Move(first, 3, 0);  // AMOUNT first
    first.Close();
    // The first change recorded every column of the grid.
    EXPECT_EQ(StoredRows("USE_ID = 'U1'"), 4);
    EXPECT_EQ(Value("SELECT FIELD_ORDER FROM SYS_CLIENT_DBGRID_TABLE WHERE FIELD_NAME = 'AMOUNT'"), "0");

    TListWindow again = Open();
    EXPECT_EQ(again.FieldOrder(), QStringList({"AMOUNT", "BILL_ID", "CLIENT_NAME", "STATUS"}));
    EXPECT_EQ(again.Column("CLIENT_NAME")->Width(), 150);
    // Columns loaded and left unchanged are not written again at close.
    Exec("UPDATE SYS_CLIENT_DBGRID_TABLE SET FIELD_WIDTH = 77 WHERE FIELD_NAME = 'BILL_ID'");
    // The 77 was put into the table behind the open grid's back. A close that rewrote unchanged
    // columns would replace it with the width loaded earlier.
    again.Close();
    EXPECT_EQ(Value("SELECT FIELD_WIDTH FROM SYS_CLIENT_DBGRID_TABLE WHERE FIELD_NAME = 'BILL_ID'"), "77");

    // Changes one part of the key at a time, first the user and then the form, and each must be
    // enough to miss the saved layout.
    for (const auto& [user, form] : {std::pair{"U2", "ClientForm"}, std::pair{"U1", "ProviderForm"}}) {
        TListWindow other = Open(user, form);
        EXPECT_EQ(other.FieldOrder(), QStringList({"BILL_ID", "CLIENT_NAME", "STATUS", "AMOUNT"})) << user << form;
        EXPECT_NE(other.Column("CLIENT_NAME")->Width(), 150);
        other.Close();
    }
    EXPECT_EQ(StoredRows(), 4) << "windows closed without changes write nothing";
}

TEST_F(KVNDBGridTest, RestoringTheDefaultForgetsThisUsersRowsAndSavesNothingMore) {
    Store("U1", "CLIENT_NAME", 150, 1);
    Store("U1", "BILL_ID", 60, 0);
    Store("U2", "CLIENT_NAME", 90, 1);
    TListWindow w = Open();
    // The answer given to the next question. With "no" all three rows stay; with "yes" only the
    // two of U1 go, and a further box asks the user to reopen the window.
    Boxes.Answers = {false};
    w.Grid->RestoreDefaultLayout();
    EXPECT_EQ(StoredRows(), 3);
    Boxes.Answers = {true};
    w.Grid->RestoreDefaultLayout();
    EXPECT_EQ(Boxes.Texts(), std::vector<QString>({"是否恢复默认显示设置 ?", "是否恢复默认显示设置 ?", "请关闭窗口后再重新打开"}));
    EXPECT_TRUE(w.Grid->LayoutReset());
    // After the reset the window may still be resized, but closing it must not write the rows
    // back; otherwise the restored default would be lost at once.
    Resize(w, "CLIENT_NAME", 200);
    w.Close();
    EXPECT_EQ(StoredRows("USE_ID = 'U1'"), 0);
    EXPECT_EQ(StoredRows("USE_ID = 'U2'"), 1);

    TListWindow reopened = Open();
    EXPECT_NE(reopened.Column("CLIENT_NAME")->Width(), 150);
    reopened.Close();
}

TEST_F(KVNDBGridTest, ClearingAllLayoutsForgetsEveryUserOfThisWindowAndGrid) {
    Store("U1", "BILL_ID", 60, 0);
    Store("U1", "CLIENT_NAME", 150, 1);
    Store("U2", "CLIENT_NAME", 90, 1);
    // Same user, grid and field but another form. It is the one row that must survive the
    // clearing, which explains the count of 1 below.
    Exec("INSERT INTO SYS_CLIENT_DBGRID_TABLE VALUES ('U1', 'ClientPhoneForm', 'DBGrid1', 'CLIENT_NAME', 80, 0)");
    TListWindow w = Open();
    ASSERT_EQ(w.Column("CLIENT_NAME")->Width(), 150);
    w.Grid->ClearAllLayouts();
    EXPECT_EQ(StoredRows(), 1);
    EXPECT_EQ(w.Grid->LayoutLists(), nullptr);
    EXPECT_FALSE(w.Grid->LayoutApplied());
    // The window re-opens its query: the default layout, and nothing saved at close.
    w.Fields = Descriptions();
    // Query and grid get the same fresh descriptions before the query is opened again, so the
    // columns are built from unchanged defaults.
    w.Query->SetFieldsData(w.Fields);
    w.Grid->SetFieldsData(w.Fields);
    w.Query->CloseQuery();
    w.Query->OpenQuery();
    EXPECT_NE(w.Column("CLIENT_NAME")->Width(), 150);
    // A resize after the clearing must leave no trace either: the count at the end is still 1.
    Resize(w, "BILL_ID", 120);
    w.Close();
    EXPECT_EQ(StoredRows(), 1);
}

TEST_F(KVNDBGridTest, NarrowedColumnsHideUnlessTheyCarryASumAndHiddenEntriesStayHidden) {
    // Widths of 8 count as narrowed away. CLIENT_NAME is hidden and loses its row, but AMOUNT
    // carries "@Sum" and stays visible at width 0, so its sum is still computed. STATUS has a
    // stored width of 100, yet its display width of -1 keeps it hidden.
    Store("U1", "BILL_ID", 100, 0);
    Store("U1", "CLIENT_NAME", 8, 1);
    Store("U1", "STATUS", 100, 2);
    Store("U1", "AMOUNT", 8, 3);
    TFieldsDataArrayRef fields = Descriptions();
    (*fields)[2].DisplayWidth = -1;  // STATUS: kept for its footer, never shown
    TListWindow w = Open("U1", "ClientForm", true, fields);
    EXPECT_EQ(w.FieldOrder(), QStringList({"BILL_ID", "AMOUNT"}));
    EXPECT_EQ(w.Column("AMOUNT")->Width(), 0);
    EXPECT_TRUE(w.Column("AMOUNT")->Visible());
    EXPECT_EQ(Footer(w, "AMOUNT"), QStringLiteral("12.345"));
    EXPECT_EQ(StoredRows("FIELD_NAME = 'CLIENT_NAME'"), 0) << "the narrowed column's row is deleted";
    w.Close();
}

TEST_F(KVNDBGridTest, WithoutPositionsMovesRecordNothingAndNoOrderIsWritten) {
    // Opened without positions: a move alone records nothing, while a resize records all four
    // columns, each written with a NULL order.
    TListWindow w = Open("U1", "ClientForm", false);
    Move(w, 0, 2);
    EXPECT_EQ(w.Grid->LayoutLists()->LayoutFields.Count(), 0);
    Resize(w, "BILL_ID", 99);
    EXPECT_EQ(w.Grid->LayoutLists()->LayoutOrders.Count(), 0);
    w.Close();
    EXPECT_EQ(StoredRows(), 4);
    EXPECT_EQ(StoredRows("FIELD_ORDER IS NULL"), 4);
}

TEST_F(KVNDBGridTest, OneColumnOrOneRecordedColumnSavesNothing) {
    auto single = std::make_shared<TFieldsDataArray>();
    single->push_back(Field("BILL_ID", "单号"));
    TListWindow w = Open("U1", "ClientForm", true, single);
    ASSERT_EQ(w.Grid->ColumnCount(), 1);
    Resize(w, "BILL_ID", 99);
    // Filled beforehand, so the check shows that the call empties the argument and does not merely
    // leave it alone.
    QString value = "x";
    GetGridFooterValue(w.Grid, "BILL_ID", value);
    EXPECT_EQ(value, QString()) << "a grid with one column has no footer value";
    w.Close();
    EXPECT_EQ(StoredRows(), 0);
}

TEST_F(KVNDBGridTest, FootersAreExactAndFollowSavesDeletesAndCancels) {
    Exec("DELETE FROM KV_BILL_TABLE");
    for (int i = 0; i < 10; ++i)
        Exec(QStringLiteral("INSERT INTO KV_BILL_TABLE (BILL_ID, AMOUNT) VALUES ('T%1', 0.1)").arg(i));
    TListWindow w = Open();
    // Ten times 0.1 must come out as exactly "1". An unknown field gives an empty text instead of
    // an error.
    EXPECT_EQ(Footer(w, "AMOUNT"), QStringLiteral("1"));
    EXPECT_EQ(Footer(w, "NO_SUCH_FIELD"), QString());

    // The last record goes from 0.1 to 0.35, so the footer becomes 0.9 + 0.35 = 1.25. The
    // cancelled 5 must not show in it, and deleting that record leaves 0.9.
    w.Query->Last();
    w.Query->EditRecord();
    w.Query->FieldByName("AMOUNT")->SetAsFloat(0.35);
    w.Query->SaveRecord();
    EXPECT_EQ(Footer(w, "AMOUNT"), QStringLiteral("1.25"));
    EXPECT_EQ(w.Query->RecNo(), 10) << "the current record is kept";

    w.Query->EditRecord();
    w.Query->FieldByName("AMOUNT")->SetAsFloat(5);
    w.Query->CancelRecord();
    EXPECT_EQ(Footer(w, "AMOUNT"), QStringLiteral("1.25"));

    Boxes.Answers = {true};
    w.Query->DeleteRecord();
    EXPECT_EQ(Footer(w, "AMOUNT"), QStringLiteral("0.9"));
    w.Close();
}

// A value the sum cannot hold (far below its decimals, beyond any double, an infinity) adds
// nothing: every footer keeps its value and drawing them shows no box.
TEST_F(KVNDBGridTest, FootersOverValuesNoNumberCanHoldKeepTheirValues) {
    Exec("UPDATE KV_BILL_TABLE SET CODE = '1e400' WHERE BILL_ID = 'B1'");
    Exec("UPDATE KV_BILL_TABLE SET CODE = '2.5', AMOUNT = 1e999 WHERE BILL_ID = 'B2'");
    Exec("INSERT INTO KV_BILL_TABLE (BILL_ID, CODE, AMOUNT) VALUES ('B3', '1e-200', 1e-200)");
    TFieldsDataArrayRef fields = Descriptions();
    fields->push_back(Field("CODE", "编码", "N"));
    fields->back().Footer = "@Sum";
    TListWindow w = Open("U1", "ClientForm", true, fields);
    // Paints the footer at once, so a message box raised while drawing would already be recorded
    // when Boxes is checked below.
    w.Grid->FooterBar()->grab();
    EXPECT_EQ(Footer(w, "AMOUNT"), QStringLiteral("10.005"));
    EXPECT_EQ(Footer(w, "CODE"), QStringLiteral("2.5"));
    EXPECT_TRUE(Boxes.Shown.empty()) << Boxes.LastText().toStdString();
    w.Close();
}

// A window may free its grids and data source before the query: the query forgets them and goes on.
TEST_F(KVNDBGridTest, GridsAndDataSourceFreedBeforeTheQueryAreForgotten) {
    TListWindow w = Open();
    auto* recordGrid = new TKVDBGrid(&Window);
    auto* follower = new TKVDataSource(&Window);
    w.Query->DBGride = recordGrid;
    w.Query->KVDS = follower;
    // The tester must let go of the model before the grid that holds it is deleted.
    w.Tester.reset();
    delete w.Grid;
    delete recordGrid;
    delete follower;
    // The query has cleared its pointers itself. Otherwise the reopening and saving below would
    // reach into freed objects.
    EXPECT_EQ(w.Query->DBNGride, nullptr);
    EXPECT_EQ(w.Query->DBGride, nullptr);
    EXPECT_EQ(w.Query->KVDS, nullptr);

    w.Query->CloseQuery();
    w.Query->OpenQuery();
    w.Query->EditRecord();
    w.Query->FieldByName("AMOUNT")->SetAsFloat(7.5);
    w.Query->SaveRecord();
    EXPECT_EQ(Value("SELECT AMOUNT FROM KV_BILL_TABLE WHERE BILL_ID = 'B1'"), QStringLiteral("7.5"));
    // Close cannot be used here, as the grid it would save is already gone; what is left is freed
    // by hand, the source before its query.
    delete w.Source;
    delete w.Query;
}

TEST_F(KVNDBGridTest, TheGridIsDisabledWhileItsDatasetEdits) {
    TListWindow w = Open();
    w.Grid->SetFocusColorChange(true);
    w.Grid->SetColorOnFocus(clAqua);
    // Entering the grid gives it the focus colour and starts the recording of width changes;
    // leaving it below takes both back.
    w.Grid->CMEnter();
    EXPECT_EQ(w.Grid->Color(), clAqua);
    EXPECT_TRUE(w.Grid->ColWidthChange());
    w.Query->EditRecord();
    EXPECT_FALSE(w.Grid->Enabled());
    w.Query->CancelRecord();
    EXPECT_TRUE(w.Grid->Enabled());
    w.Grid->CMExit();
    EXPECT_EQ(w.Grid->Color(), clWindow);
    EXPECT_FALSE(w.Grid->ColWidthChange());

    w.Grid->SetTag(1);
    w.Query->EditRecord();
    EXPECT_TRUE(w.Grid->Enabled()) << "a grid with Tag 1 is never switched";
    w.Query->CancelRecord();
    w.Close();
}

TEST_F(KVNDBGridTest, CellHookColoursAndMoneyBoxesAreDrawn) {
    // Makes the second amount negative, so one picture holds a positive row, a negative row and
    // empty rows to compare.
    Exec("UPDATE KV_BILL_TABLE SET AMOUNT = -12 WHERE BILL_ID = 'B2'");
    TFieldsDataArrayRef fields = Descriptions();
    (*fields)[3].Money = true;
    (*fields)[3].Digits = 11;
    (*fields)[3].DisplayWidth = 21;
    TListWindow w = Open("U1", "ClientForm", true, fields);
    w.Grid->SetFillEmptyRows(true);
    // The hook is called for the record being drawn, so it can read STATUS through the field's
    // dataset even when another column's cell is painted.
    w.Grid->OnApplyCellAttr = [](TObject*, TField* field, TCanvas* canvas, TGridDrawState) {
        if (field->DataSet()->FieldByName("STATUS")->AsString() == QStringLiteral("未审核"))
            canvas->Brush->Color = clLime;
    };
    // The model reports 100 rows although the query has two records; the rest are blank rows that
    // fill the view.
    EXPECT_EQ(w.Grid->Model()->rowCount(), 100);
    EXPECT_EQ(w.Grid->Model()->index(50, 0).data().toString(), QString());

    QTableView* view = w.Grid->View();
    // The highlight of a selected row would cover the colours that are counted below.
    view->clearSelection();
    const QImage image = view->viewport()->grab().toImage();
    // Counts the pixels of exactly this colour within one cell. The cell is found from the
    // header's and rows' viewport positions, which match the image's pixels at a device pixel
    // ratio of 1.
    auto count = [&](int row, const QString& field, QColor colour) {
        const QHeaderView* header = view->horizontalHeader();
        const int logical = header->logicalIndex(w.Column(field)->Index());
        const QRect cell(header->sectionViewportPosition(logical), view->rowViewportPosition(row),
                         header->sectionSize(logical), view->rowHeight(row));
        int n = 0;
        for (int x = cell.left(); x <= cell.right(); ++x)
            for (int y = cell.top(); y <= cell.bottom(); ++y) n += image.pixelColor(x, y) == colour;
        return n;
    };
    EXPECT_GT(count(0, "CLIENT_NAME", Qt::green), 0) << "the hook's brush on the 未审核 row";
    EXPECT_EQ(count(1, "CLIENT_NAME", Qt::green), 0);
    // Serves as the measure for the other rows: the red rule is the same in each, so more red
    // means red digits, and the same amount in an empty row means the rules alone.
    const int positiveRed = count(0, "AMOUNT", Qt::red);  // the red rule only
    EXPECT_GT(positiveRed, 0);
    EXPECT_GT(count(1, "AMOUNT", Qt::red), positiveRed) << "a negative amount is written in red";
    EXPECT_EQ(count(5, "AMOUNT", Qt::red), positiveRed) << "empty rows keep the rules";
    w.Close();
}

}  // namespace

// A saved layout hides only the columns saved at 10 pixels or less (here BILL_ID); columns without
// a saved row show at their default widths after the saved ones; saved widths come back as saved,
// at the first open and after the query is opened again.
TEST_F(KVNDBGridTest, ASavedLayoutKeepsUnsavedColumnsAndItsOwnWidths) {
    // With positions the saved order 0 and 1 comes first and the unsaved STATUS follows. Without
    // them the same columns keep the order of the descriptions. BILL_ID, saved at 10, is hidden in
    // both.
    const struct {
        bool WithOrder;
        QStringList Order;
    } cases[] = {
        {true, {"AMOUNT", "CLIENT_NAME", "STATUS"}},
        {false, {"CLIENT_NAME", "STATUS", "AMOUNT"}},
    };
    for (const auto& c : cases) {
        // Both cases start from the same three rows, whatever the window of the case before wrote
        // when it closed.
        Exec("DELETE FROM SYS_CLIENT_DBGRID_TABLE");
        Store("U1", "AMOUNT", 133, 0);
        Store("U1", "CLIENT_NAME", 97, 1);
        Store("U1", "BILL_ID", 10, 2);
        TListWindow w = Open("U1", "ClientForm", c.WithOrder);
        // The second pass repeats the checks after the query was closed and opened again, to show
        // that applying the layout twice does not shift columns or change widths.
        for (int pass = 0; pass < 2; ++pass) {
            EXPECT_EQ(w.FieldOrder(), c.Order) << c.WithOrder << " pass " << pass;
            EXPECT_EQ(w.Column("AMOUNT")->Width(), 133) << c.WithOrder << " pass " << pass;
            EXPECT_EQ(w.Column("CLIENT_NAME")->Width(), 97) << c.WithOrder << " pass " << pass;
            EXPECT_EQ(w.Column("STATUS")->Width(), w.Grid->DefaultColumnWidth(w.Query->FieldByName("STATUS")))
                << c.WithOrder << " pass " << pass;
            w.Query->CloseQuery();
            w.Query->OpenQuery();
        }
        w.Close();
        EXPECT_EQ(Value("SELECT FIELD_WIDTH FROM SYS_CLIENT_DBGRID_TABLE WHERE FIELD_NAME = 'AMOUNT'"), "133");
    }
}
