/*
 * Drives forms with Qt events and checks modal results, key and focus routing, close actions,
 * ownership and the order of teardown. ShowModal blocks until its loop ends, so modal tests queue
 * their steps beforehand. Press and Type name no target, so the key tests activate the form with
 * ShowActive and set the focus before using them. Handlers write to logs or counters on the test's
 * stack, which have to outlive the form.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QTimer>

#include "ExtCtrlsUnit.h"
#include "DataSourceUnit.h"
#include "MemDataSetUnit.h"
#include "MenusUnit.h"
#include "ModalDriver.h"
#include "StdCtrlsUnit.h"
#include "VclTestSupport.h"

namespace {
// A dialog with an edit, a memo, an OK button (default, modal result OK) and a cancel button.
struct TDialog {
    // Has to stay the first member: members are initialised in the order of declaration, and each
    // control below takes Form in its constructor.
    TForm* Form = new TForm(nullptr);
    TEdit* Edit = new TEdit(Form);
    TMemo* Memo = new TMemo(Form);
    TButton* Ok = new TButton(Form);
    TButton* Cancel = new TButton(Form);
    TDialog() {
        Form->SetName("TestDialog");
        Edit->SetName("Edit1");
        Memo->SetBounds(0, 30, 100, 60);
        Ok->SetBounds(0, 100, 60, 24);
        Ok->SetDefault(true);
        Ok->SetModalResult(mrOk);
        Cancel->SetBounds(70, 100, 60, 24);
        Cancel->SetCancel(true);
        Cancel->SetModalResult(mrCancel);
    }
    // Freeing the form is enough, as the controls were created with it as their owner.
    ~TDialog() { Form->Free(); }
};

// Runs step once the modal loop is running.
void WhenModal(std::function<void()> step) {
    // A zero timer fires only when an event loop runs, so a step queued before ShowModal runs
    // inside the modal loop. The step itself is copied, but whatever it captured by reference must
    // still exist when it fires.
    QTimer::singleShot(0, [step] { step(); });
}
}  // namespace

TEST(TForm, ShowModalReturnsTheButtonsModalResult) {
    TDialog d;
    WhenModal([&] { QTest::mouseClick(d.Ok, Qt::LeftButton); });
    EXPECT_EQ(d.Form->ShowModal(), mrOk);
    EXPECT_FALSE(d.Form->isVisible());
    // Escape reaches the button marked as cancel and yields its result. Closing the window without
    // any button, as the third round does, also gives mrCancel.
    WhenModal([&] { QTest::keyClick(d.Form, Qt::Key_Escape); });
    EXPECT_EQ(d.Form->ShowModal(), mrCancel);
    WhenModal([&] { d.Form->close(); });
    EXPECT_EQ(d.Form->ShowModal(), mrCancel);
}

TEST(TForm, CloseQueryVetoKeepsTheModalLoopRunning) {
    TDialog d;
    int asked = 0;
    // The first request makes asked 1, and 1 > 1 is false, so the close is refused; the second
    // makes it 2 and is allowed.
    d.Form->OnCloseQuery = [&](TObject*, bool& canClose) { canClose = ++asked > 1; };
    WhenModal([&] {
        QTest::mouseClick(d.Ok, Qt::LeftButton);
        // Queued from inside the first step, so it runs on a later turn of the same loop, once the
        // refusal has taken effect. The refused close must put ModalResult back to mrNone, and the
        // OK result must not leak into the final one.
        WhenModal([&] {
            EXPECT_TRUE(d.Form->isVisible());
            EXPECT_EQ(d.Form->ModalResult(), mrNone);
            QTest::mouseClick(d.Cancel, Qt::LeftButton);
        });
    });
    EXPECT_EQ(d.Form->ShowModal(), mrCancel);
    EXPECT_EQ(asked, 2);
    // A form that is already visible can't be shown modally, so the call throws instead of
    // starting a loop.
    EXPECT_THROW(
        {
            d.Form->Show();
            d.Form->ShowModal();
        },
        EInvalidOperation);
}

TEST(TForm, EnterClicksTheDefaultButtonUnlessTheControlWantsIt) {
    TDialog d;
    int okClicks = 0, cancelClicks = 0;
    d.Ok->OnClick = [&](TObject*) { ++okClicks; };
    d.Cancel->OnClick = [&](TObject*) { ++cancelClicks; };
    ASSERT_TRUE(ShowActive(d.Form));
    // The memo takes Enter as a line break and the default button stays silent. The single-line
    // edit below has no use for the key, so there it clicks OK.
    d.Memo->SetFocus();
    Type("a");
    Press(Qt::Key_Return);
    EXPECT_EQ(d.Memo->Text(), QStringLiteral("a\n"));
    EXPECT_EQ(okClicks, 0);
    d.Edit->SetFocus();
    Press(Qt::Key_Return);
    EXPECT_EQ(okClicks, 1);
    Press(Qt::Key_Escape);
    EXPECT_EQ(cancelClicks, 1);
    d.Ok->SetVisible(false);  // a hidden default button does not answer
    Press(Qt::Key_Return);
    EXPECT_EQ(okClicks, 1);
    d.Cancel->SetFocus();  // the focused button answers Enter
    Press(Qt::Key_Return);
    EXPECT_EQ(cancelClicks, 2);
}

TEST(TForm, KeyPreviewSeesKeysFirstAndMayConsumeOrChangeThem) {
    TDialog d;
    QStringList log;
    d.Form->OnKeyDown = [&](TObject*, WORD& key, TShiftState) {
        log << QStringLiteral("form %1").arg(key);
        // Zeroing the key consumes it: the log holds "form 123" for F12 with no "edit 123" after
        // it.
        if (key == VK::F12)
            key = 0;
    };
    // The character is passed by reference, so the edit inserts what the form leaves in it.
    // OnKeyDown still reports 65, the code of the A key, to both, because only the character is
    // changed.
    d.Form->OnKeyPress = [&](TObject*, QChar& ch) {
        if (ch == QLatin1Char('a'))
            ch = QLatin1Char('b');
    };
    d.Edit->OnKeyDown = [&](TObject*, WORD& key, TShiftState) { log << QStringLiteral("edit %1").arg(key); };
    ASSERT_TRUE(ShowActive(d.Form));
    d.Edit->SetFocus();
    Press(Qt::Key_F5);
    EXPECT_EQ(log, QStringList({"edit 116"}));  // without key preview the form sees nothing
    log.clear();
    d.Form->SetKeyPreview(true);
    Press(Qt::Key_F5);
    Press(Qt::Key_F12);
    Type("a");
    EXPECT_EQ(log, QStringList({"form 116", "edit 116", "form 123", "form 65", "edit 65"}));
    EXPECT_EQ(d.Edit->Text(), QStringLiteral("b"));
}

TEST(TForm, EnterAndExitFollowTheFocusInsideTheForm) {
    auto* form = new TForm(nullptr);
    QStringList log;
    std::vector<TEdit*> edits;
    for (int i = 0; i < 3; ++i) {
        auto* e = new TEdit(form);
        e->SetName(QStringLiteral("E%1").arg(i));
        e->SetTop(30 * i);
        e->OnEnter = [&](TObject* s) { log << "enter " + s->Name(); };
        e->OnExit = [&](TObject* s) { log << "exit " + s->Name(); };
        edits.push_back(e);
    }
    // Leaves E1 focusable but out of the Tab sequence, so one Tab goes from E0 straight to E2.
    edits[1]->SetTabStop(false);
    ASSERT_TRUE(ShowActive(form));
    Press(Qt::Key_Tab);
    EXPECT_EQ(log, QStringList({"enter E0", "exit E0", "enter E2"}));
    EXPECT_EQ(form->ActiveControl(), edits[2]);

    // Another window taking the activation is no exit.
    log.clear();
    auto* other = new TForm(nullptr);
    new TEdit(other);
    // The focus leaves the form and returns, but its active control stays E2, so neither OnExit
    // nor OnEnter may fire.
    ASSERT_TRUE(ShowActive(other));
    ASSERT_TRUE(ShowActive(form));
    EXPECT_TRUE(log.isEmpty());
    other->Free();

    edits[1]->SetTabStop(true);
    // Moving E2 to the front pushes the others back, giving E2, E0, E1. The focus is still in E2,
    // so the next Tab lands on E0.
    edits[2]->SetTabOrder(0);
    EXPECT_EQ(edits[2]->TabOrder(), 0);
    EXPECT_EQ(edits[0]->TabOrder(), 1);
    Press(Qt::Key_Tab);
    EXPECT_EQ(Focused(), edits[0]);
    form->Free();
}

TEST(TForm, CloseActionsAndDestroy) {
    struct TCase {
        TCloseAction Action;
        bool Visible;
        bool Freed;
    };
    for (const TCase& c : {TCase{TCloseAction::caNone, true, false}, TCase{TCloseAction::caHide, false, false},
                           TCase{TCloseAction::caFree, false, true}}) {
        // The guarded pointer turns null when the form is destroyed, which tells a freed form from
        // a hidden one.
        QPointer<TForm> form = new TForm(nullptr);
        int destroyed = 0;
        form->OnClose = [&](TObject*, TCloseAction& a) { a = c.Action; };
        form->OnDestroy = [&](TObject*) { ++destroyed; };
        form->Show();
        form->Close();
        // Deferred deletes wait for an event loop and none runs here, so they are delivered by
        // hand before the checks.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(form.isNull(), c.Freed);
        EXPECT_EQ(destroyed, c.Freed ? 1 : 0);
        if (form) {
            EXPECT_EQ(form->isVisible(), c.Visible);
            form->Free();
            // OnDestroy comes once per form, at its destruction; a close that only hides or does
            // nothing leaves the count at 0 until Free.
            EXPECT_EQ(destroyed, 1);
        }
    }
}

TEST(TForm, OwnedFormsAndComponentsGoWithTheirOwner) {
    auto* owner = new TForm(nullptr);
    owner->SetName("MainForm");
    auto* child = new TForm(owner);
    child->SetName("ChildForm");
    auto* edit = new TEdit(owner);
    edit->SetName("Edit_name");
    int childDestroyed = 0;
    child->OnDestroy = [&](TObject*) { ++childDestroyed; };
    // Component names are looked up without regard to case.
    EXPECT_EQ(owner->FindComponent("edit_NAME"), edit);
    EXPECT_EQ(edit->objectName(), QStringLiteral("Edit_name"));
    EXPECT_EQ(owner->Components(0), child);
    // Being owned by another form doesn't embed the child: it stays a window of its own.
    EXPECT_TRUE(child->isWindow());
    EXPECT_TRUE(edit->Is<TCustomEdit>());
    EXPECT_EQ(edit->ClassName(), QStringLiteral("TEdit"));
    owner->Free();
    EXPECT_EQ(childDestroyed, 1);
}

namespace {
// A window whose data source was created before its open dataset: freeing the dataset first would
// change the source's state, which the window's handler hears.
class TOrderWindow : public TForm {
public:
    TOrderWindow(TComponent* AOwner, QStringList& log) : TForm(AOwner), Log(log) {
        Source = Add<TDataSource>(this, "DataSource1");
        Data = Add<TMemDataSet>(this, "Query1");
        Data->AddField("NAME", ftString, 10);
        Source->SetDataSet(Data);
        // Bound before CreateDataSet opens the data, so state changes are heard from the start,
        // including any that a wrong teardown order would cause.
        Source->OnStateChange = Bind(&TOrderWindow::DataSource1StateChange);
        Data->AfterClose = [this](TDataSet*) { Log << "after close " + Caption(); };
        OnDestroy = Bind(&TOrderWindow::FormDestroy);
        Data->CreateDataSet();
    }
    // Log refers to the caller's list, so it can still be written while the window is going away.
    ~TOrderWindow() override { Log << "destructor"; }
    void DataSource1StateChange(TObject*) { Log << "state " + Caption(); }
    // The bool prints as 0 or 1; "open 1" shows that the dataset is still open and usable when
    // OnDestroy runs.
    void FormDestroy(TObject*) { Log << QStringLiteral("destroy, open %1").arg(Data->Active()); }
    QStringList& Log;
    TDataSource* Source;
    TMemDataSet* Data;
};
}  // namespace

// However the window goes, its handlers run while it is whole: OnDestroy first, then nothing.
TEST(TForm, AWindowIsFreedInTheClassLibrarysOrderHoweverItIsDeleted) {
    // Covers plain deletion through the form and through its QObject base, Free, and Release,
    // whose delete is posted and so has to be delivered here.
    const std::vector<std::function<void(TForm*)>> ways = {
        [](TForm* f) { f->Free(); },
        [](TForm* f) { delete f; },
        [](TForm* f) { delete static_cast<QObject*>(f); },
        [](TForm* f) {
            f->Release();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        },
    };
    for (size_t i = 0; i < ways.size(); ++i) {
        SCOPED_TRACE(i);
        QStringList log;
        auto* form = CreateForm<TOrderWindow>(nullptr, log);
        form->SetCaption("W");
        // Drops whatever opening the dataset logged during construction, leaving only the teardown
        // entries.
        log.clear();
        ways[i](form);
        // A "state W" or "after close W" entry here would mean that a handler ran after OnDestroy,
        // on a window already being taken apart.
        EXPECT_EQ(log, QStringList({"destroy, open 1", "destructor"}));
    }
}

TEST(TForm, OwnedComponentsAreMarkedDestroyingBeforeAnyIsFreed) {
    auto* form = new TForm(nullptr);
    auto* first = Add<TTimer>(form, "Timer1");
    auto* panel = Add<TPanel>(form, "Panel1", form);
    std::vector<TComponentState> seen;
    struct TWatcher : TComponent {
        using TComponent::TComponent;
        std::function<void()> OnGone;
        // Calls back from the destructor, which gives the test a look at the siblings in the
        // middle of the owner's teardown.
        ~TWatcher() override { OnGone(); }
    };
    auto* watcher = Add<TWatcher>(form, "Watcher");
    // Reads first and panel while the watcher dies, so both must still be alive then. The watcher
    // is added last for that reason; creating it earlier could leave these pointers dangling.
    watcher->OnGone = [&] {
        seen.push_back(first->ComponentState());
        seen.push_back(panel->ComponentState());
    };
    form->OnDestroy = [&](TObject*) { seen.push_back(first->ComponentState()); };
    form->Free();
    // The 0 comes from OnDestroy, which runs before the marking; the other two come from the
    // watcher.
    EXPECT_EQ(seen, std::vector<TComponentState>({0, csDestroying, csDestroying}));
}

TEST(TForm, ShowRaisesOnShowEachTimeAndCentresOnTheOwner) {
    auto* owner = new TForm(nullptr);
    owner->setGeometry(100, 100, 400, 300);
    owner->Show();
    auto* form = new TForm(owner);
    form->resize(200, 100);
    form->SetPosition(TPosition::poOwnerFormCenter);
    int shows = 0;
    form->OnShow = [&](TObject*) { ++shows; };
    form->Show();
    // Centres are whole pixels, so halves get rounded; the slack of 2 covers that.
    EXPECT_LE((form->frameGeometry().center() - owner->frameGeometry().center()).manhattanLength(), 2);
    form->Hide();
    form->Show();
    EXPECT_EQ(shows, 2);
    owner->Free();
}

TEST(TForm, CreateFormRaisesOnCreateAfterTheConstructor) {
    struct TMyForm : TForm {
        explicit TMyForm(TComponent* owner) : TForm(owner) {
            // Assigned before the caption is set, so a filled created shows that the handler ran
            // only after the constructor had gone on.
            OnCreate = [this](TObject*) { created = Caption(); };
            SetCaption("我的窗口");
        }
        QString created;
    };
    auto* form = CreateForm<TMyForm>(nullptr);
    EXPECT_EQ(form->created, QStringLiteral("我的窗口"));
    form->Free();
}

TEST(TMenuItem, ItemsClickAndCarryTags) {
    auto* form = new TForm(nullptr);
    auto* menu = new TMainMenu(form);
    auto* file = new TMenuItem(form);
    file->SetCaption("文件(&F)");
    auto* open = new TMenuItem(form);
    open->SetCaption("打开");
    open->SetTag(7);
    int tag = 0;
    open->OnClick = [&](TObject* s) { tag = s->Tag(); };
    menu->Items()->Add(file);
    file->Add(open);
    form->SetMenu(menu);
    // The & that marks the shortcut letter is ignored in the search.
    EXPECT_EQ(menu->Items()->Find("文件(F)"), file);
    open->Action()->trigger();
    EXPECT_EQ(tag, 7);
    // A deleted item must take itself out of its parent's list, or file would keep a dangling
    // entry.
    delete open;
    EXPECT_EQ(file->Count(), 0);
    form->Free();
}

TEST(TForm, FocusFollowsTheActiveFormAsTheFormsTrackIt) {
    auto* first = new TForm(nullptr);
    auto* firstEdit = Add<TEdit>(first, "Edit1", first);
    auto* second = new TForm(nullptr);
    auto* secondEdit = Add<TEdit>(second, "Edit1", second);
    auto* secondOther = Add<TEdit>(second, "Edit2", second);
    QStringList log;
    secondEdit->OnExit = [&](TObject*) { log << "exit Edit1"; };
    secondOther->OnEnter = [&](TObject*) { log << "enter Edit2"; };

    first->Show();
    firstEdit->SetFocus();
    EXPECT_TRUE(firstEdit->Focused());
    second->Show();
    secondEdit->SetFocus();
    EXPECT_TRUE(second->Active());
    EXPECT_TRUE(secondEdit->Focused());
    EXPECT_FALSE(firstEdit->Focused()) << "its window is not the active one";
    secondOther->SetFocus();
    EXPECT_EQ(log, QStringList({"exit Edit1", "enter Edit2"}));
    // Hiding the active form hands activation back to the first one, whose edit regains the focus
    // without another SetFocus call.
    second->Hide();
    EXPECT_TRUE(first->Active());
    EXPECT_TRUE(firstEdit->Focused());
    second->Free();
    first->Free();
    // Once both forms are freed the active form must be null, not a pointer to a dead one.
    EXPECT_EQ(TForm::ActiveForm(), nullptr);
}

TEST(ModalDriver, AWindowLeftOpenFailsAtTheDeadlineInsteadOfHanging) {
    auto* form = new TForm(nullptr);
    form->SetName("ForgottenDialog");
    TModalResult result = mrNone;
    // Passes only if the block reports exactly one non-fatal failure whose text contains the
    // form's name. The empty step never closes the form, so the deadline of 50 has to end the
    // loop, with mrAbort as the result.
    EXPECT_NONFATAL_FAILURE(
        {
            OnNextModal<TForm>([](TForm*) {}, 50);
            result = form->ShowModal();
        },
        "ForgottenDialog");
    EXPECT_EQ(result, mrAbort);
    EXPECT_FALSE(form->Modal());
    form->Free();
}
