/*
 * Tests TKVChild, the controller a window carries: it looks up and writes program rights, hands
 * colours and fonts to the controls, moves the focus on keys, guards closing, places the window
 * and saves grid layouts when the window goes. TChildForm holds the controller; its Attach fills
 * in the settings and then attaches the controller. The tests therefore add their controls and set
 * their own window handlers before Attach. Tests that need the database or the main window run on
 * FrameworkTest.
 */
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QPointer>
#include <QTest>

#include "ExtCtrlsUnit.h"
#include "FrameworkFixture.h"
#include "KVDataSourceUnit.h"
#include "KVEditUnit.h"
#include "KVNDBGridUnit.h"
#include "KVQueryUnit.h"
#include "SharedState.h"
#include "StdCtrlsUnit.h"
#include "VclTestSupport.h"

namespace {

// A plain window carrying a controller, as a base window sets one up.
class TChildForm : public TForm {
public:
    explicit TChildForm(TComponent* owner = nullptr) : TForm(owner) {
        KVChild = Add<TKVChild>(this, "KVChild");
        SetBounds(0, 0, 400, 700);
    }
    // The settings must be in place before TKVChild::Attach, which passes them on. Each colour has
    // its own value, so a test can tell from a control's colour which setting reached it.
    void Attach() {
        KVChild->DataBaseName = MainDatabaseName;
        KVChild->Language = "GB";
        KVChild->Color = 0x111111;
        KVChild->LabelColor = 0x222222;
        KVChild->EditColor = 0x333333;
        KVChild->ColorOnFocus = 0x444444;
        KVChild->SqlType = urAccess;
        KVChild->Attach();
    }
    TKVChild* KVChild;
};

// A data grid as the controller sees one: a control that is an IKVDataGrid.
class TFakeGrid : public TPanel, public IKVDataGrid {
public:
    using TPanel::TPanel;
    // Hands the panel's own Tag to the controller, so SetTag on the fake works as on a real grid.
    // The other overrides do nothing or answer null or false, which leaves only the passing of
    // colours and fonts to observe.
    int GridTag() const override { return Tag(); }
    void SetGridEnabled(bool) override {}
    void LoadLayout() override {}
    TKVGridLayoutLists* LayoutLists() override { return nullptr; }
    bool LayoutWithOrder() const override { return false; }
    void DeleteFieldLayout(const QString&) override {}
    void SetLayoutApplied(bool) override {}
    void ApplyLayout() override {}
    void SetColWidthChange(bool) override {}
    bool FooterSumsActive() const override { return false; }
    void RecalcFooterSums() override {}
};

}  // namespace

using KVChildRights = FrameworkTest;

TEST_F(KVChildRights, ARowGivesEachRightByItsColumnAndOtherUsersRowsGiveNone) {
    Grant("U01", 1, 1, {"ADD_RIGHT"});
    // A row of another user for the second program. U01 must not profit from it when asking for
    // that program below.
    Grant("U02", 1, 2, {"ADD_RIGHT", "BROWSE_RIGHT", "PRINT_RIGHT"});
    TChildForm form;
    form.Attach();
    TProgramRights r;
    // Set beforehand to show that the lookup overwrites the whole record: Print must come back
    // false because the row grants only ADD_RIGHT.
    r.Print = true;
    form.KVChild->GetProgramRights("送水管理", "客户资料录入编辑", "U01", r);
    EXPECT_TRUE(r.Add && r.Found);
    EXPECT_FALSE(r.Edit || r.Delete || r.Browse || r.Print || r.Verify || r.Manage);
    // The record still holds Add and Found from the call before. U01 has no row for this program,
    // so both must be reset.
    form.KVChild->GetProgramRights("送水管理", "送水单据录入编辑", "U01", r);
    EXPECT_FALSE(r.Add || r.Browse || r.Print || r.Found);
    form.KVChild->GetProgramRights("送水管理", "送水单据录入编辑", "U02", r);
    EXPECT_TRUE(r.Add && r.Browse && r.Print && r.Found);
    // A user without a row is an ordinary case: the rights are empty and no message is shown.
    EXPECT_TRUE(Boxes.Shown.empty());
}

TEST_F(KVChildRights, AMissingGroupOrProgramIsNamedAndGivesNoRights) {
    Grant("U01", 1, 1, {"ADD_RIGHT"});
    TChildForm form;
    form.Attach();
    const struct {
        const char* group;
        const char* program;
        const char* message;
    } cases[] = {
        {"送水", "客户资料录入编辑", "送水程序组找不到"},
        {"送水管理", "客户资料", "客户资料程序找不到"},
        {"产品采购管理", "客户资料录入编辑", "客户资料录入编辑程序找不到"},
        {"送水管理' OR ''='", "客户资料录入编辑", "送水管理' OR ''='程序组找不到"},
    };
    // The first two rows use shortened names, so only an exact match counts. The third names an
    // existing program under another group, and the message then names the program. The fourth has
    // quotes in the group name, which must be searched for and reported as plain text.
    for (const auto& c : cases) {
        TProgramRights r;
        // Starts as true so that a lookup that stops early without clearing the record is noticed.
        r.Add = true;
        form.KVChild->GetProgramRights(c.group, c.program, "U01", r);
        EXPECT_FALSE(r.Add || r.Found) << c.message;
        EXPECT_EQ(Boxes.LastText(), QString(c.message));
    }
    TProgramRights r;
    // The quotes must be taken as part of the user id. Read as SQL, the condition would match the
    // row of U01 and Found would be true.
    form.KVChild->GetProgramRights("送水管理", "客户资料录入编辑", "X' OR USE_ID='U01", r);
    EXPECT_FALSE(r.Found);
}

TEST_F(KVChildRights, WritingARightCreatesTheRowThenUpdatesIt) {
    TChildForm form;
    form.Attach();
    QString v;
    // No row exists yet, and the missing right reads as "否", not as an empty text.
    form.KVChild->ReadRight("U09", "2", "3", 0, v);
    EXPECT_EQ(v, "否");
    form.KVChild->WriteRight("U09", "2", "3", 0, "是");
    EXPECT_EQ(Value("SELECT COUNT(*) FROM SYS_RIGHT_TABLE WHERE USE_ID = 'U09'"), "1");
    // The second write goes to another right of the same user, group and program, so it must
    // update the row: the count stays 1 and right 0 keeps its "是".
    form.KVChild->WriteRight("U09", "2", "3", 3, "是");
    EXPECT_EQ(Value("SELECT COUNT(*) FROM SYS_RIGHT_TABLE WHERE USE_ID = 'U09'"), "1");
    form.KVChild->ReadRight("U09", "2", "3", 0, v);
    EXPECT_EQ(v, "是");
    form.KVChild->ReadRight("U09", "2", "3", 3, v);
    EXPECT_EQ(v, "是");
    // The row exists now, but right 4 was never written. An unset column must read as "否" just
    // like a missing row.
    form.KVChild->ReadRight("U09", "2", "3", 4, v);
    EXPECT_EQ(v, "否");
    // An apostrophe in the user id must survive both writing and reading.
    form.KVChild->WriteRight("O'Neil", "2", "3", 5, "是");
    form.KVChild->ReadRight("O'Neil", "2", "3", 5, v);
    EXPECT_EQ(v, "是");
    // Ids that are no decimal numbers reach no statement.
    form.KVChild->WriteRight("U09", "2 OR 1=1", "3", 4, "是");
    // Index 7 must leave the row alone too. PRINT_RIGHT is still empty after both calls.
    form.KVChild->WriteRight("U09", "2", "3", 7, "是");
    EXPECT_EQ(Value("SELECT PRINT_RIGHT FROM SYS_RIGHT_TABLE WHERE USE_ID = 'U09'"), "");
}

TEST_F(KVChildRights, ShippedGroupsAndProgramsMatchWhatTheEnrolmentGrants) {
    EXPECT_EQ(Value("SELECT COUNT(*) FROM SYS_COMPOSE_TABLE"), "5");
    // Each pair is a group id and its highest granted program id. With ids that do not repeat, the
    // count between 1 and that number equals the number only if none is missing: {2, 12} needs all
    // of 1 to 12 in group 2.
    const int granted[][2] = {{1, 6}, {2, 12}, {3, 3}, {4, 7}, {5, 1}};
    for (const auto& g : granted)
        EXPECT_EQ(Value(QStringLiteral("SELECT COUNT(*) FROM SYS_PROGRAM_TABLE WHERE COMPOSE_ID = %1 AND PROGRAM_ID "
                                       "BETWEEN 1 AND %2")
                            .arg(g[0])
                            .arg(g[1])),
                  QString::number(g[1]))
            << g[0];
    // This program has to be number 1 of group 5, the one id the pair {5, 1} covers.
    EXPECT_EQ(Value("SELECT PROGRAM_ID FROM SYS_PROGRAM_TABLE WHERE PROGRAM_NAME = '数据备份' AND COMPOSE_ID = 5"),
              "1");
}

TEST(KVChild, OneControllerAWindow) {
    TForm form(nullptr);
    Add<TKVChild>(&form, "KVChild");
    try {
        new TKVChild(&form);
        FAIL() << "a second controller was accepted";
    } catch (const EInvalidOperation& e) {
        EXPECT_EQ(e.Message(), "TKVChild控件只能有一个");
    }
    // The refused controller must not stay behind in the owner's list; only the first one counts.
    EXPECT_EQ(form.ComponentCount(), 1);
}

TEST(KVChild, LookPassByClassAndTag) {
    // GridFontName, GridFontCharset and GridFontSize are shared between tests and checked below,
    // so they start from a known state.
    ResetSharedState();
    TChildForm form;
    auto* plain = Add<TKVEdit>(&form, "Edit1", &form);
    auto* label3 = Add<TKVEdit>(&form, "Edit2", &form);
    label3->SetTag(3);
    auto* edit100 = Add<TKVEdit>(&form, "Edit3", &form);
    edit100->SetTag(100);
    auto* designLabel = Add<TLabel>(&form, "Label1", &form);
    // A label with a Tag other than 0 keeps its design font, size 20 here. Label2 has no Tag set
    // and gets "宋体" in size 9.
    designLabel->SetTag(5);
    QFont design("Sans");
    design.setPointSize(20);
    designLabel->SetFont(design);
    auto* label = Add<TLabel>(&form, "Label2", &form);
    auto* grid = Add<TFakeGrid>(&form, "DBGrid1", &form);
    auto* grid100 = Add<TFakeGrid>(&form, "DBGrid2", &form);
    // Tag 100 protects only the font of a grid: it keeps size 20 but still takes the window
    // colour.
    grid100->SetTag(100);
    grid100->SetFont(design);
    // These two are no controls, yet they must be reached as well: the query gets the database,
    // SQL type and focus colour, the data source its browse and edit colours.
    auto* query = Add<TKVQuery>(&form, "Query");
    auto* ds = Add<TKVDataSource>(&form, "DS");
    form.Attach();

    // The Tag picks the colours of an edit. Without one it takes Color for both states, so focus
    // does not show. Tag 3 takes LabelColor for both, and Tag 100 takes EditColor with a separate
    // ColorOnFocus.
    EXPECT_EQ(plain->Color(), 0x111111);
    EXPECT_EQ(plain->ColorOnFocus(), 0x111111);
    EXPECT_EQ(plain->SavedColor(), 0x111111);
    EXPECT_EQ(plain->Font().family(), "宋体");
    EXPECT_EQ(plain->Font().pointSize(), 10);
    EXPECT_EQ(label3->Color(), 0x222222);
    EXPECT_EQ(label3->ColorOnFocus(), 0x222222);
    EXPECT_EQ(edit100->ColorOnFocus(), 0x444444);
    EXPECT_EQ(edit100->Color(), 0x333333);
    EXPECT_EQ(edit100->SavedColor(), 0x333333);
    EXPECT_EQ(designLabel->Font().pointSize(), 20);
    EXPECT_EQ(label->Font().family(), "宋体");
    EXPECT_EQ(label->Font().pointSize(), 9);
    EXPECT_EQ(grid->Color(), 0x111111);
    EXPECT_EQ(grid->Font().family(), GridFontName);
    EXPECT_EQ(grid100->Color(), 0x111111);
    EXPECT_EQ(grid100->Font().pointSize(), 20);
    EXPECT_EQ(GridFontName, "宋体");
    EXPECT_EQ(GridFontCharset, 134);
    EXPECT_EQ(GridFontSize, 10);
    EXPECT_EQ(query->DatabaseName(), MainDatabaseName);
    EXPECT_EQ(query->SqlType, urAccess);
    EXPECT_EQ(query->ColorOnFocus, 0x111111);
    EXPECT_EQ(ds->BrowseColor(), 0x111111);
    EXPECT_EQ(ds->EditColor(), 0x333333);
    // With KeyPreview the form gets keys before the focused control does, which the key handling
    // of the controller relies on.
    EXPECT_TRUE(form.KeyPreview());
}

TEST(KVChild, EnterAndArrowsMoveTheFocusUnlessTheControlKeepsIt) {
    TChildForm form;
    auto* first = Add<TKVEdit>(&form, "Edit1", &form);
    auto* memo = Add<TMemo>(&form, "Memo1", &form);
    auto* dbMemo = Add<TKVDBMemo>(&form, "DBMemo1", &form);
    auto* last = Add<TKVEdit>(&form, "Edit2", &form);
    // The controls are stacked from top to bottom in the order of their creation, so the next
    // control is the same one by either order.
    first->SetBounds(0, 0, 100, 20);
    memo->SetBounds(0, 30, 100, 40);
    dbMemo->SetBounds(0, 80, 100, 40);
    last->SetBounds(0, 130, 100, 20);
    form.Attach();
    // Keyboard focus needs an active window; without it the checks below would say nothing, so the
    // test stops here.
    ASSERT_TRUE(ShowActive(&form));
    // Lets pending events run before it compares, because a focus change may arrive through the
    // event loop.
    auto focusOn = [&](TControl* c) {
        c->SetFocus();
        QApplication::processEvents();
        return Focused() == c->Widget();
    };
    // Sends the key to whatever has the focus at that moment, so each press goes on from where the
    // last one ended.
    auto press = [&](Qt::Key key) { QTest::keyClick(Focused(), key); };

    bool keep = true;
    // The handler decides through its reference argument: true keeps the focus in the edit, false
    // lets Enter move on.
    first->OnSelect = [&](bool& value) { value = keep; };
    ASSERT_TRUE(focusOn(first));
    press(Qt::Key_Return);
    EXPECT_EQ(Focused(), first->Widget()) << "OnSelect kept the focus";
    keep = false;
    press(Qt::Key_Return);
    EXPECT_EQ(Focused(), memo->Widget());
    press(Qt::Key_Down);
    EXPECT_EQ(Focused(), memo->Widget()) << "Down moves the memo's line";
    press(Qt::Key_Return);
    EXPECT_EQ(Focused(), dbMemo->Widget()) << "Enter leaves a plain memo";
    press(Qt::Key_Return);
    EXPECT_EQ(Focused(), dbMemo->Widget()) << "Enter stays in a data memo";
    ASSERT_TRUE(focusOn(last));
    press(Qt::Key_Up);
    EXPECT_EQ(Focused(), dbMemo->Widget());

    // Changed after Attach, so the switch must be read at each key press and not just once when
    // attaching.
    form.KVChild->EnterMove = false;
    ASSERT_TRUE(focusOn(first));
    press(Qt::Key_Return);
    EXPECT_EQ(Focused(), first->Widget());
    form.hide();
}

TEST(KVChild, TheWindowsOwnHandlersRunBehindTheHooks) {
    TChildForm form;
    int shows = 0, keys = 0;
    // Both handlers are set before Attach, which has to keep them and call them behind its own
    // hooks.
    form.OnShow = [&](TObject*) { ++shows; };
    form.OnKeyDown = [&](TObject*, WORD&, TShiftState) { ++keys; };
    form.Attach();
    form.Show();
    form.hide();
    // The second showing must not run the window's own OnShow again; the count stays 1.
    form.Show();
    EXPECT_EQ(shows, 1);
    WORD key = VK::F5;
    // OnKeyDown now holds what Attach left there. Calling it directly shows that the handler set
    // above is still reached. The key needs a variable because it is passed by reference.
    form.OnKeyDown(&form, key, 0);
    EXPECT_EQ(keys, 1);
    form.hide();
}

using KVChildWindows = FrameworkTest;

TEST_F(KVChildWindows, CloseIsRefusedWhileATagZeroDataSetEdits) {
    Exec("CREATE TABLE T (ID VARCHAR(4) PRIMARY KEY, NAME VARCHAR(10))");
    Exec("INSERT INTO T VALUES ('1', 'a')");
    TChildForm form;
    auto* query = Add<TKVQuery>(&form, "Query");
    auto* other = Add<TKVQuery>(&form, "Query2");
    // Only datasets with Tag 0 hold up closing. This one keeps editing throughout the test and
    // must not matter.
    other->SetTag(1);
    for (TKVQuery* q : {query, other}) {
        q->SQL().SetText("SELECT * FROM T");
        q->SetRequestLive(true);
    }
    bool ownAsked = false;
    form.OnCloseQuery = [&](TObject*, bool&) { ownAsked = true; };
    form.Attach();
    query->Open();
    other->Open();
    other->Edit();
    query->Edit();
    EXPECT_FALSE(form.CloseQuery());
    EXPECT_EQ(Boxes.LastText(), "必须先保存或取消新增的数据或修改后的数据");
    // A refused close ends early: the window's own OnCloseQuery is not asked, and the main window
    // gets no message.
    EXPECT_FALSE(ownAsked);
    EXPECT_TRUE(Main->Take().empty());
    // Ends the one edit that blocks closing, while Query2 is still editing.
    query->Cancel();
    EXPECT_TRUE(form.CloseQuery()) << "a dataset with another Tag is not checked";
    EXPECT_TRUE(ownAsked);
    // An accepted close tells the main window exactly once, with the handle of this window, and
    // sets ChildHandle back to -1.
    const auto got = Main->Take();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].Name, CloseFormMessageName);
    EXPECT_EQ(got[0].Handle, WindowHandle(&form));
    EXPECT_EQ(form.KVChild->ChildHandle, -1);
    other->Cancel();
}

TEST_F(KVChildWindows, ShowChildPlacesTheWindowUnderTheMainWindow) {
    const struct {
        int mainHeight, mainWidth, height, width, tag, top, left;
    } cases[] = {
        {800, 1000, 700, 400, 0, 55, 299}, {1000, 1000, 700, 400, 0, 90, 299}, {800, 600, 300, 700, 0, 90, 2},
        {800, 1000, 300, 400, 10, -4, -4}, {801, 1001, 700, 400, 0, 56, 300},  // 55.5 and 299.5 go to the even
                                                                               // neighbour
    };
    // The rows fit top = (main height - height) / 2 + 5 and left = (main width - width) / 2 - 1.
    // The first gives 50 + 5 = 55 and 300 - 1 = 299. In the second the top would be 155 and is
    // held at 90; in the third the left would be -51 and becomes 2. Tag 10 puts the window at -4,
    // -4 whatever the sizes.
    for (const auto& c : cases) {
        Main->SetBounds(0, 0, c.mainWidth, c.mainHeight);
        TChildForm form;
        form.Attach();
        form.SetTag(c.tag);
        form.SetBounds(0, 0, c.width, c.height);
        // Keeps the window at fsNormal. The window after the loop leaves it unset and becomes
        // fsStayOnTop.
        form.KVChild->NotTopShow = true;
        const HWND h = form.KVChild->ShowChild(90);
        EXPECT_EQ(h, WindowHandle(&form));
        EXPECT_EQ(form.KVChild->ShowMode, 90);
        EXPECT_EQ(form.Top(), c.top) << c.mainHeight << " " << c.height;
        EXPECT_EQ(form.Left(), c.left) << c.mainWidth << " " << c.width;
        EXPECT_EQ(form.FormStyle(), TFormStyle::fsNormal);
        form.hide();
    }
    TChildForm onTop;
    onTop.Attach();
    onTop.KVChild->ShowChild(90);
    EXPECT_EQ(onTop.FormStyle(), TFormStyle::fsStayOnTop);
    onTop.hide();
    // Empties the main window's messages, so none from these windows are left over.
    Main->Take();
}

// A window whose grids keep per-user layouts, as the list windows set them up.
class KVChildLayouts : public FrameworkTest {
protected:
    void SetUp() override {
        // The base fixture comes first because the statements below need its database.
        FrameworkTest::SetUp();
        Exec("CREATE TABLE T (ID VARCHAR(4) PRIMARY KEY, NAME VARCHAR(10), NOTE VARCHAR(10))");
        Exec("INSERT INTO T VALUES ('1', 'a', 'b')");
        // Two layout tables, so that a test can drop one and let the save of a single grid fail.
        for (const char* table : {"LAYOUT_A", "LAYOUT_B"})
            Exec(QStringLiteral("CREATE TABLE %1 (USE_ID VARCHAR(20), FORM_NAME VARCHAR(60), DBGRID_NAME "
                                "VARCHAR(30), FIELD_NAME VARCHAR(30), FIELD_WIDTH INTEGER, FIELD_ORDER INTEGER)")
                     .arg(QString::fromLatin1(table)));
    }
    // A grid on its own query, its layout kept in Table; the user widens NAME to Width.
    static TKVNDBGrid* AddGrid(TChildForm& form, const QString& name, const QString& table, int width) {
        auto* query = Add<TKVQuery>(&form, "Query" + name);
        query->SetDatabaseName(MainDatabaseName);
        query->SQL().SetText("SELECT * FROM T");
        auto* source = Add<TDataSource>(&form, "DS" + name);
        source->SetDataSet(query);
        auto* grid = Add<TKVNDBGrid>(&form, name, &form);
        grid->resize(400, 200);
        grid->LayoutFormName = "ChildForm";
        grid->LayoutUserID = CurrentUserID;
        grid->LayoutTableName = table;
        grid->SetDataSource(source);
        query->DBNGride = grid;
        query->OpenQuery();
        // The form is not shown in these tests, so the grid is told of the focus by hand, before
        // its column is widened.
        grid->CMEnter();
        QHeaderView* header = grid->View()->horizontalHeader();
        // resizeSection wants the logical section, while the column's Index is taken as its place
        // on screen; logicalIndex translates between them.
        header->resizeSection(header->logicalIndex(grid->ColumnOfField("NAME")->Index()), width);
        return grid;
    }
    // Puts the saved NAME widths of a table into one text, ordered by grid, such as "U01 DBGrid1
    // NAME 150;U01 DBGrid2 NAME 170". The inner query sorts before the rows are joined. Without
    // rows the result is empty, which the failure test uses to prove that nothing was saved.
    QString Widths(const QString& table) {
        return Value(QStringLiteral("SELECT GROUP_CONCAT(USE_ID || ' ' || DBGRID_NAME || ' ' || FIELD_NAME || ' ' || "
                                    "FIELD_WIDTH, ';') FROM (SELECT * FROM %1 WHERE FIELD_NAME = 'NAME' ORDER BY "
                                    "DBGRID_NAME)")
                         .arg(table));
    }
};

TEST_F(KVChildLayouts, ClosingAWindowSavesItsGridsLayoutsForTheUser) {
    // Made with new because Free destroys the form, and that destruction is what triggers the
    // saving.
    auto* form = new TChildForm;
    bool ownDestroy = false;
    form->OnDestroy = [&](TObject*) { ownDestroy = true; };
    AddGrid(*form, "DBGrid1", "LAYOUT_A", 150);
    AddGrid(*form, "DBGrid2", "LAYOUT_A", 170);
    form->Attach();
    form->Free();
    EXPECT_TRUE(ownDestroy);
    EXPECT_EQ(Widths("LAYOUT_A"), "U01 DBGrid1 NAME 150;U01 DBGrid2 NAME 170");
}

TEST_F(KVChildLayouts, AFailedSaveWritesNoLayoutOfTheWindowAndTheWindowStillGoes) {
    // The QPointer turns null once the form is destroyed, so the test can still ask about it after
    // the delete.
    QPointer<TChildForm> form = new TChildForm;
    bool ownDestroy = false;
    form->OnDestroy = [&](TObject*) { ownDestroy = true; };
    AddGrid(*form, "DBGrid1", "LAYOUT_A", 150);
    AddGrid(*form, "DBGrid2", "LAYOUT_B", 170);
    form->Attach();
    // Dropped after Attach, so only the save at the end fails. LAYOUT_A still exists and could
    // take the first grid's row; it must stay empty because the layouts of a window are saved all
    // together or not at all.
    Exec("DROP TABLE LAYOUT_B");
    delete form.data();
    EXPECT_TRUE(form.isNull());
    EXPECT_TRUE(ownDestroy);
    EXPECT_EQ(Widths("LAYOUT_A"), "");
    EXPECT_EQ(Errors.messages.size(), 1) << "the failure reaches the error handler";
    Errors.messages.clear();
    // The failed save must also end its transaction, or later work on the main database would run
    // inside it.
    EXPECT_FALSE(DM->MainDatabase->InTransaction());
}
