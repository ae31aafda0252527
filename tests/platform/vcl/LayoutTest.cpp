/*
 * Checks how controls docked to the sides of a parent share its client area, and how that area
 * reacts to resizing, hiding, freeing, menu bars, splitters and scroll boxes. Add creates a
 * component with an owner, a name and, for controls, a parent; Docked builds on it by giving the
 * control a thickness and a side. Expected rectangles are in the coordinates of the direct parent.
 * The remaining tests cover handler binding, dialog borders and accessibility.
 */
#include <gtest/gtest.h>

#include "ComCtrlsUnit.h"
#include "ExtCtrlsUnit.h"
#include "MenusUnit.h"
#include "ScrollBoxUnit.h"
#include <QAccessible>
#include <QScrollBar>
#include <QTest>
#include "VclTestSupport.h"

namespace {
struct TOwnedForm : ::testing::Test {
    TForm* Form = new TForm(nullptr);
    void TearDown() override { Form->Free(); }
};

// Asks the Qt widget behind the control, so the tests see the placement that is really on screen.
QRect Geometry(const TControl* c) {
    return c->Widget()->geometry();
}

// A control (a panel unless told) docked to one side of parent with that width or height.
template <class T = TPanel>
T* Docked(TForm* form, const char* name, QWidget* parent, TAlign align, int size = 0) {
    // The size is the thickness across the docked side: a width for left and right, a height for
    // top and bottom. It is ignored for alClient, which takes the rest. Setting it before SetAlign
    // lets the control dock at its final thickness straight away.
    auto* panel = Add<T>(form, name, parent);
    if (align == alLeft || align == alRight)
        panel->SetWidth(size);
    else if (align != alClient)
        panel->SetHeight(size);
    panel->SetAlign(align);
    return panel;
}
}  // namespace

TEST_F(TOwnedForm, AddSetsOwnerParentAndNameApart) {
    auto* panel = Add<TPanel>(Form, "Panel1", Form);
    auto* edit = Add<TEdit>(Form, "Edit1", panel);
    auto* timer = Add<TTimer>(Form, "Timer1");

    EXPECT_EQ(edit->Owner(), Form);
    EXPECT_EQ(edit->Parent(), panel);
    EXPECT_EQ(edit->Widget()->objectName(), QStringLiteral("Edit1"));
    EXPECT_EQ(Form->FindComponent("edit1"), edit);
    EXPECT_EQ(Form->FindComponent("Timer1"), timer);
    // The edit sits on the panel but belongs to the form, so the panel owns nothing.
    EXPECT_EQ(panel->ComponentCount(), 0);
    // Names are unique per owner regardless of case. The refused control must leave the first one
    // registered, as the next check shows.
    EXPECT_THROW(Add<TEdit>(Form, "EDIT1", panel), EComponentError);
    EXPECT_EQ(Form->FindComponent("Edit1"), edit);

    // A tab sheet placed on a page control becomes its page.
    auto* pages = Add<TPageControl>(Form, "PageControl1", Form);
    auto* sheet = Add<TTabSheet>(Form, "TabSheet1", pages);
    EXPECT_EQ(sheet->PageControl(), pages);
    EXPECT_EQ(pages->PageCount(), 1);
}

// A list window: a tool bar at the top, a tree at the left with a splitter beside it, a grid filling
// the rest above a bottom panel whose OnResize centres its buttons.
TEST_F(TOwnedForm, AlignedControlsShareTheClientAreaAndFollowItsSize) {
    Form->SetClientSize(600, 400);
    auto* top = Docked(Form, "ToolPanel", Form, alTop, 30);
    auto* panel2 = Docked(Form, "Panel2", Form, alClient);
    auto* tree = Docked<TTreeView>(Form, "KVTreeView", panel2, alLeft, 220);
    // Gets no alignment here, yet is expected right beside the tree with a width of 3, so docking
    // left is its default.
    auto* split = Add<TSplitter>(Form, "Splitter1", panel2);
    // Added after the tree, yet it spans the full width and the tree ends 25 above it: top and
    // bottom take their room before left and right do.
    auto* bottom = Docked(Form, "Panel6", panel2, alBottom, 25);
    auto* grid = Docked(Form, "DBGrid1", panel2, alClient);
    auto* ok = Add<TButton>(Form, "Button_ok", bottom);
    ok->SetWidth(80);
    int resizes = 0;
    bottom->OnResize = [&](TObject*) {
        ++resizes;
        ok->SetLeft((bottom->Width() - ok->Width()) / 2);
    };
    // Docked after Panel2 already fills the form; the filling control still gets only what the
    // others leave, whatever the order of creation.
    auto* right = Docked(Form, "Right", Form, alRight, 50);

    struct Case {
        int width, height;
    };
    for (const Case& size : {Case{600, 400}, Case{800, 300}, Case{300, 500}}) {
        SCOPED_TRACE(size.width);
        Form->SetClientSize(size.width, size.height);
        EXPECT_EQ(Geometry(top), QRect(0, 0, size.width, 30));
        EXPECT_EQ(Geometry(right), QRect(size.width - 50, 30, 50, size.height - 30));
        EXPECT_EQ(Geometry(panel2), QRect(0, 30, size.width - 50, size.height - 30));
        // Children are laid out inside the panel's client rectangle, which may start off 0,0, so
        // the expected values are built from it.
        const QRect area = panel2->ClientRect();
        EXPECT_EQ(Geometry(tree), QRect(area.x(), area.y(), 220, area.height() - 25));
        EXPECT_EQ(Geometry(split), QRect(area.x() + 220, area.y(), 3, area.height() - 25));
        EXPECT_EQ(Geometry(grid), QRect(area.x() + 223, area.y(), area.width() - 223, area.height() - 25));
        // QRect::bottom() is the last row inside, hence the + 1 before taking off the height.
        EXPECT_EQ(Geometry(bottom), QRect(area.x(), area.bottom() + 1 - 25, area.width(), 25));
        EXPECT_EQ(ok->Left(), (bottom->Width() - 80) / 2);
    }
    // Docking Right narrows the bottom panel once, the 600 by 400 case changes nothing, and the
    // other two sizes add one each.
    EXPECT_EQ(resizes, 3);

    // A hidden control gives its room to the others; a freed one too.
    tree->Hide();
    EXPECT_EQ(split->Left(), panel2->ClientRect().x());
    // Deleting the control directly must also take it out of the layout, so Panel2 gets its 50
    // pixels back.
    delete right;
    EXPECT_EQ(panel2->Width(), Form->ClientWidth());

    // Widening a docked control moves its neighbours.
    tree->Show();
    tree->SetWidth(100);
    EXPECT_EQ(split->Left(), panel2->ClientRect().x() + 100);
}

TEST_F(TOwnedForm, ConstraintsLimitTheSizeAlignmentGives) {
    Form->SetClientSize(400, 300);
    auto* left = Add<TPanel>(Form, "Left", Form);
    // A limit of 0 means none, so the width of 500 is accepted at first; setting MaxWidth to 150
    // afterwards cuts the existing width at once.
    left->SetConstraints({.MinWidth = 0, .MinHeight = 0, .MaxWidth = 0, .MaxHeight = 120});
    left->SetWidth(500);
    left->SetConstraints({.MinWidth = 0, .MinHeight = 0, .MaxWidth = 150, .MaxHeight = 120});
    EXPECT_EQ(left->Width(), 150);
    left->SetAlign(alLeft);
    // Left alignment would stretch the panel to 300, but MaxHeight holds it at 120. The client
    // panel still starts at x 150 over its full height.
    EXPECT_EQ(Geometry(left), QRect(0, 0, 150, 120));
    auto* client = Add<TPanel>(Form, "Client", Form);
    client->SetAlign(alClient);
    EXPECT_EQ(Geometry(client), QRect(150, 0, 250, 300));
}

TEST_F(TOwnedForm, TheMenuBarSpansTheTopAndTheClientAreaLiesBelowIt) {
    auto* menu = Add<TMainMenu>(Form, "MainMenu1");
    auto* item = new TMenuItem(menu);
    item->SetCaption("文件");
    menu->Items()->Add(item);
    Form->SetMenu(menu);
    auto* client = Add<TPanel>(Form, "Panel1", Form);
    client->SetAlign(alClient);
    Form->SetClientSize(500, 300);

    // The bar's height depends on the style and font, so it is read rather than assumed.
    const int bar = menu->MenuBar()->height();
    EXPECT_GT(bar, 0);
    EXPECT_EQ(menu->MenuBar()->geometry(), QRect(0, 0, 500, bar));
    // The client size leaves out the bar: the panel starts below it and keeps all 300 pixels of
    // height.
    EXPECT_EQ(Geometry(client), QRect(0, bar, 500, 300));
    EXPECT_EQ(Form->ClientHeight(), 300);
    Form->SetClientSize(700, 300);
    EXPECT_EQ(menu->MenuBar()->width(), 700);
    EXPECT_EQ(client->Width(), 700);
}

namespace {
// A base window binds its handlers once; a descendant takes one over by overriding it.
class TBaseWindow : public TForm {
public:
    explicit TBaseWindow(TComponent* AOwner) : TForm(AOwner) {
        Panel = Add<TPanel>(this, "Panel1", this);
        // Binding a pointer to a virtual method picks the override at the time of the call, so the
        // base constructor can bind it before the derived part exists.
        OnShow = Bind(&TBaseWindow::FormShow);
        Panel->OnClick = Bind(&TBaseWindow::Panel1Click);
    }
    virtual void FormShow(TObject*) { Calls << "base show"; }
    virtual void Panel1Click(TObject*) { Calls << "base click"; }
    TPanel* Panel;
    QStringList Calls;
};

class TDerivedWindow : public TBaseWindow {
public:
    using TBaseWindow::TBaseWindow;
    void FormShow(TObject* Sender) override {
        // The base step runs only because the override calls it, and the order of the log depends
        // on that call coming first.
        TBaseWindow::FormShow(Sender);
        Calls << "derived show";
    }
};
}  // namespace

TEST(Bind, ADescendantsHandlerRunsAfterTheBaseOneWithoutRebinding) {
    auto* form = CreateForm<TDerivedWindow>(nullptr);
    form->Show();
    form->Panel->Click();
    EXPECT_EQ(form->Calls, QStringList({"base show", "derived show", "base click"}));
    form->Free();
}

namespace {
// Points are in the widget's own coordinates. The move is built by hand so that it carries the
// held left button.
void Drag(QWidget* w, QPoint from, QPoint to) {
    QTest::mousePress(w, Qt::LeftButton, {}, from);
    QMouseEvent move(QEvent::MouseMove, QPointF(to), w->mapToGlobal(QPointF(to)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(w, &move);
    QTest::mouseRelease(w, Qt::LeftButton, {}, to);
}
}  // namespace

TEST_F(TOwnedForm, ASplitterResizesTheControlBesideItWithinMinSize) {
    Form->SetClientSize(600, 400);
    auto* tree = Docked<TTreeView>(Form, "KVTreeView", Form, alLeft, 220);
    auto* split = Add<TSplitter>(Form, "Splitter1", Form);
    auto* bottom = Docked(Form, "Panel6", Form, alBottom, 60);
    auto* lower = Add<TSplitter>(Form, "Splitter2", Form);
    lower->SetAlign(alBottom);
    lower->SetHeight(4);
    auto* grid = Docked(Form, "DBGrid1", Form, alClient);
    int moved = 0;
    split->OnMoved = [&](TObject*) { ++moved; };
    // A splitter works on the control docked next to it on the same side: the tree for the left
    // one, Panel6 for the bottom one.
    EXPECT_EQ(split->Control(), tree);
    EXPECT_EQ(lower->Control(), bottom);
    EXPECT_EQ(Geometry(split), QRect(220, 0, 3, 400 - 60 - 4));
    EXPECT_EQ(Geometry(lower), QRect(0, 400 - 60 - 4, 600, 4));

    struct Case {
        int delta, treeWidth;
    };
    // Dragging right widens the tree, left narrows it; neither side gets below MinSize (30).
    for (const Case& c : {Case{50, 270}, Case{-100, 170}, Case{-500, 30}, Case{900, 600 - 3 - 30}}) {
        SCOPED_TRACE(c.delta);
        // Each step starts from the width the last one left: 220 + 50 = 270, 270 - 100 = 170, 170
        // - 500 stops at 30, and 30 + 900 stops at 600 - 3 - 30 = 567, which leaves the grid its
        // 30.
        split->MoveBy(c.delta);
        EXPECT_EQ(tree->Width(), c.treeWidth);
        EXPECT_EQ(split->Left(), c.treeWidth);
        EXPECT_EQ(grid->Left(), c.treeWidth + 3);
    }
    EXPECT_EQ(moved, 4);
    // The tree is already at its limit of 567, so the move is cut to nothing and OnMoved stays
    // silent.
    split->MoveBy(10);
    EXPECT_EQ(moved, 4) << "a move that changes nothing is no move";

    // The mouse does the same; a bottom splitter dragged up grows the panel below it.
    split->MoveBy(-(tree->Width() - 220));
    // From x 1 to 41 is 40 to the right: 220 + 40 = 260.
    Drag(split, QPoint(1, 100), QPoint(41, 100));
    EXPECT_EQ(tree->Width(), 260);
    // From y 1 to -19 is 20 upwards, so the panel below grows from 60 to 80 and the grid loses the
    // same height.
    Drag(lower, QPoint(100, 1), QPoint(100, -19));
    EXPECT_EQ(bottom->Height(), 80);
    EXPECT_EQ(Geometry(grid), QRect(263, 0, 600 - 263, 400 - 80 - 4));
}

TEST_F(TOwnedForm, DialogBordersKeepTheSizeTheProgramGives) {
    Form->SetBorderStyle(TFormBorderStyle::bsDialog);
    Form->SetClientSize(300, 200);
    Form->resize(500, 500);  // as a user's drag would
    // The outside resize is refused, while SetClientSize still works and moves the fixed size
    // along with it.
    EXPECT_EQ(Form->size(), QSize(300, 200));
    Form->SetClientSize(400, 250);
    EXPECT_EQ(Form->size(), QSize(400, 250));
    Form->SetBorderStyle(TFormBorderStyle::bsSizeable);
    Form->resize(500, 500);
    EXPECT_EQ(Form->size(), QSize(500, 500));
}

TEST_F(TOwnedForm, PanelsAndSplittersReportTheirRoleAndCaption) {
    auto* panel = Add<TPanel>(Form, "Panel1", Form);
    panel->SetCaption("合计");
    auto* split = Add<TSplitter>(Form, "Splitter1", Form);
    QAccessibleInterface* p = QAccessible::queryAccessibleInterface(panel);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->role(), QAccessible::Pane);
    EXPECT_EQ(p->text(QAccessible::Name), QStringLiteral("合计"));
    QAccessibleInterface* s = QAccessible::queryAccessibleInterface(split);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->role(), QAccessible::Splitter);
}

TEST_F(TOwnedForm, AScrollBoxAreaFollowsItsChildrenAndNeverShrinksBelowTheView) {
    auto* box = Add<TScrollBox>(Form, "ScrollBox1", Form);
    box->SetAlign(alClient);
    // Children go on Content(), the area that scrolls, not on the box itself.
    auto* page = Add<TPanel>(Form, "Panel1", box->Content());
    QWidget* w = page->Widget();
    w->setGeometry(5, 5, 50, 50);
    Form->resize(400, 300);
    Form->Show();
    // Taken after Show, when the viewport has been laid out; the small child at 5,5 leaves the
    // area at the size of the view.
    const QSize view = box->viewport()->size();
    EXPECT_EQ(box->Content()->size(), view);
    w->setGeometry(10, 20, 1000, 800);
    // The area reaches to the child's far edges: 10 + 1000 and 20 + 800. After the move it is 50 +
    // 1000 and 0 + 800.
    EXPECT_EQ(box->Content()->size(), QSize(1010, 820)) << "a resize";
    w->move(50, 0);
    EXPECT_EQ(box->Content()->size(), QSize(1050, 800)) << "a move";
    box->horizontalScrollBar()->setValue(box->horizontalScrollBar()->maximum());
    // Scrolled fully to the right, the child's right edge meets the view's, so no part is out of
    // reach and no empty strip follows.
    EXPECT_EQ(w->mapTo(box->viewport(), QPoint(w->width(), 0)).x(), box->viewport()->width());
    w->hide();
    EXPECT_EQ(box->Content()->size(), box->viewport()->size()) << "a hidden child takes no room";
    w->show();
    w->resize(10, 10);
    // The child now ends at 50 + 10 = 60, well inside the view, so the view's size is the lower
    // bound that applies.
    EXPECT_EQ(box->Content()->size(), box->viewport()->size()) << "the area shrinks back to the view";
}
