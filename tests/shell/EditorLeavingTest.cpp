// Every record editor that a list's 增加 or 编辑 opens can be left again: from the new record (增加)
// and from the edited one (编辑), each reached with the editor's own button when it opens browsing,
// by 取消 then 关闭 with the mouse or by F9 then F12. A click lands on whatever control stands at the
// button's centre, so a control laid over a button is reported as the fault. Esc while the record is
// edited answers with the close refusal and keeps the editor, unless the focused edit has typing
// for Esc to undo; afterwards the list browses again. Without client regions a call is still typed
// in by hand, while the client editor refuses its add.

#include <gtest/gtest.h>

#include <QPointer>
#include <QTimer>

#include "ChoiceAnswers.h"
#include "EditClientFormUnit.h"
#include "EditClientPhoneFormUnit.h"
#include "KVBasePopEditShowFormUnit.h"
#include "KVFindFormBaseUnit.h"
#include "KVQueryUnit.h"
#include "KVTreeViewUnit.h"
#include "MainCommandsTableUnit.h"
#include "MainWindowFixture.h"
#include "ModalDriver.h"
#include "SelectClientFormUnit.h"
#include "SelectClientRegionFormUnit.h"
#include "SelectNodeFormUnit.h"
#include "VclTestSupport.h"

namespace {

const QString CloseRefusal = QStringLiteral("必须先按“保存”或“取消”按钮后才能关闭窗口");

bool Editing(const TDataSet* d) { return d && (d->State() == dsEdit || d->State() == dsInsert); }

bool AnyEditing(TForm* form) {
    for (int i = 0; i < form->ComponentCount(); ++i)
        if (Editing(dynamic_cast<TDataSet*>(form->Components(i))))
            return true;
    return false;
}

// A tree's first node below its root selected (a list files its records under such a node).
bool SelectFirstNode(TKVTreeView* tree) {
    if (!tree->RootNode())
        return false;
    tree->RootNode()->Expand(false);
    if (tree->RootNode()->Count() == 0)
        return false;
    tree->SetSelected(tree->RootNode()->Item(0));
    return true;
}

// The key at the control that has the window's focus, as a user types it.
void Key(TForm* form, Qt::Key key) {
    QWidget* focus = form->focusWidget();
    QTest::keyClick(focus && focus->isVisible() ? focus : form, key);
}

// Ends the edits of a window's datasets and of the dataset it shows, so that it may close.
void CancelEdits(TKVBasePopEditShowForm* form) {
    if (Editing(form->EditDataSet))
        form->EditDataSet->Cancel();
    for (int i = 0; i < form->ComponentCount(); ++i)
        if (auto* d = dynamic_cast<TDataSet*>(form->Components(i)); Editing(d))
            d->Cancel();
}

// Runs the steps one event apart while the modal form stays open, so that its loop answers each
// close request (its refusal included) before the next step looks.
void RunApart(TForm* form, std::vector<std::function<void()>> steps, size_t next = 0) {
    if (next == steps.size())
        return;
    steps[next]();
    QPointer<TForm> guard = form;
    QMetaObject::invokeMethod(
        form, [guard, steps, next] {
            if (guard && guard->Modal())
                RunApart(guard, steps, next + 1);
        },
        Qt::QueuedConnection);
}

enum class TWay { Mouse, Keys };

// Answers the windows a list opens modally: a find dialog with all the data, a node picker with its
// first node; a record editor is left the way the case says and what went wrong is noted; any other
// window is noted and closed. The editor's steps run one event apart, so that the modal loop answers
// each close request (its refusal included) before the next step looks.
class TLeaveDriver {
public:
    // Adding: an editor that opens browsing is given a new record with its own 增加, else its
    // record is edited with its own 编辑.
    TLeaveDriver(TWay Way, bool Adding, RecordingPresenter& Boxes) : FWay(Way), FAdding(Adding), FBoxes(Boxes) {
        FPrevious = TForm::SetModalHook([this](TForm* form) { Modal(form); });
    }
    ~TLeaveDriver() { TForm::SetModalHook(FPrevious); }

    QString Editor;                     // the editor that opened
    TDataSetState Opened = dsInactive;  // its record's state as it opened
    TDataSetState Left = dsInactive;    // the state it was left from
    QStringList Faults;
    QStringList Others;

private:
    void Modal(TForm* form) {
        QPointer<TForm> guard = form;
        QTimer::singleShot(ModalDeadlineMs, form, [guard] {
            if (!guard || !guard->Modal())
                return;
            ADD_FAILURE() << "the modal window " << guard->Name().toStdString() << " was still open at the deadline";
            if (auto* editor = dynamic_cast<TKVBasePopEditShowForm*>(guard.data()))
                CancelEdits(editor);
            guard->SetModalResult(mrAbort);
        });
        if (auto* find = dynamic_cast<TKVFindFormBase*>(form)) {
            find->AllDataButton->Click();
        } else if (auto* picker = dynamic_cast<TSelectNodeForm*>(form)) {
            if (SelectFirstNode(picker->KVTreeView))
                picker->Button_ok->Click();
            else
                picker->Button_Close->Click();
        } else if (auto* editor = dynamic_cast<TKVBasePopEditShowForm*>(form); editor && Editor.isEmpty()) {
            Leave(editor);
        } else {
            Others << form->Name();
            form->SetModalResult(mrCancel);
        }
    }

    // Presses Button as the case does: a click at its centre, or its function key.
    void Press(TForm* form, TControl* button, Qt::Key key, const char* caption) {
        if (FWay == TWay::Keys) {
            Key(form, key);
            return;
        }
        QWidget* hit = ClickAtCentreOf(button->Widget());
        if (hit != button->Widget() && !button->Widget()->isAncestorOf(hit))
            Faults << QStringLiteral("a click at the centre of %1 lands on %2")
                          .arg(QString::fromUtf8(caption), hit->objectName());
    }

    void Leave(TKVBasePopEditShowForm* e) {
        Editor = e->Name();
        Opened = e->EditDataSet ? e->EditDataSet->State() : dsInactive;
        std::vector<std::function<void()>> steps;
        if (!Editing(e->EditDataSet))
            steps.push_back([this, e] {
                if (FAdding)
                    Press(e, e->Button_add, Qt::Key_F5, "增加");
                else
                    Press(e, e->button_edit, Qt::Key_F6, "编辑");
            });
        steps.push_back([this, e] {
            Left = e->EditDataSet->State();
            if (Editing(e->EditDataSet)) {
                FBoxes.Clear();
                Key(e, Qt::Key_Escape);
            }
        });
        steps.push_back([this, e] {
            if (Left == dsEdit || Left == dsInsert) {
                if (FBoxes.Texts() != std::vector<QString>{CloseRefusal} || !Editing(e->EditDataSet))
                    Faults << QStringLiteral("Esc while editing answers [%1], the record's state %2")
                                  .arg(QStringList(FBoxes.Texts().begin(), FBoxes.Texts().end()).join('|'))
                                  .arg(int(e->EditDataSet->State()));
                Press(e, e->button_cancel, Qt::Key_F9, "取消");
            }
        });
        steps.push_back([this, e] {
            if (Editing(e->EditDataSet))
                Faults << QStringLiteral("取消 leaves the record edited");
            Press(e, e->button_close, Qt::Key_F12, "关闭");
        });
        // Reached only when the editor is still open.
        steps.push_back([this, e] {
            Faults << QStringLiteral("关闭 leaves the editor open");
            CancelEdits(e);
            e->SetModalResult(mrCancel);
        });
        RunApart(e, std::move(steps));
    }

    TWay FWay;
    bool FAdding;
    RecordingPresenter& FBoxes;
    TForm::TModalHook FPrevious;
};

class EditorLeaving : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        SeedEveryRegister();
        Main = CreateForm<TMainForm>(nullptr);
    }
    // The list of WindowKey opened from its menu command, a first node of each of its trees selected.
    TForm* OpenList(const QString& WindowKey) {
        const TProgramCommand* command = nullptr;
        for (const TProgramCommand& c : ProgramCommands())
            if (c.WindowKey == WindowKey)
                command = &c;
        if (!command)
            return nullptr;
        Main->MenuItem(command->Item)->Click();
        TForm* list = Main->OpenWindows[WindowKey];
        if (!list)
            return nullptr;
        for (int i = 0; i < list->ComponentCount(); ++i)
            if (auto* tree = dynamic_cast<TKVTreeView*>(list->Components(i)))
                SelectFirstNode(tree);
        return list;
    }
    TChoiceAnswers Choices;  // a list's sort-order question
};

TEST_F(EditorLeaving, EveryListsEditorIsLeftFromItsNewAndItsEditedRecordWithTheMouseAndWithTheKeys) {
    const struct {
        const char* List;
        const char* Editor;
    } editors[] = {
        {"ClientForm", "EditClientForm"},
        {"ClientPhoneForm", "EditClientPhoneForm"},
        {"EndProductForm", "EditEndProductForm"},
        {"ProviderForm", "EditProviderForm"},
        {"StockPayMoneyForm", "EditStockPayMoneyForm"},
        {"ProviderMoneyMonthForm", "EditProviderMoneyMonthForm"},
        {"EndproductMonthForm", "EditEndProductMonthForm"},
        {"EmployeeForm", "EditEmployeeForm"},
    };
    const struct {
        const char* Button;
        Qt::Key Key;
    } openings[] = {{"button_add", Qt::Key_F5}, {"button_edit", Qt::Key_F6}};
    for (const auto& c : editors) {
        SCOPED_TRACE(c.List);
        for (const TWay way : {TWay::Mouse, TWay::Keys})
            for (const auto& opening : openings) {
                SCOPED_TRACE(std::string(way == TWay::Mouse ? "mouse, " : "keys, ") + opening.Button);
                TLeaveDriver driver(way, opening.Key == Qt::Key_F5, Boxes);
                QPointer<TForm> list = OpenList(QString::fromLatin1(c.List));
                ASSERT_TRUE(list) << Boxes.LastText().toStdString();
                auto* button = dynamic_cast<TControl*>(list->FindComponent(QString::fromLatin1(opening.Button)));
                ASSERT_NE(button, nullptr);
                if (way == TWay::Mouse)
                    ClickAtCentreOf(button->Widget());
                else
                    QTest::keyClick(list, opening.Key);
                EXPECT_EQ(driver.Editor, c.Editor) << Boxes.LastText().toStdString();
                EXPECT_EQ(driver.Left, opening.Key == Qt::Key_F5 ? dsInsert : dsEdit)
                    << "opened in state " << driver.Opened;
                EXPECT_TRUE(driver.Faults.isEmpty()) << driver.Faults.join("; ").toStdString();
                EXPECT_TRUE(driver.Others.isEmpty()) << driver.Others.join(", ").toStdString();
                EXPECT_FALSE(AnyEditing(list)) << "the list is browsing again";
                delete list.data();
                QCoreApplication::sendPostedEvents();
            }
    }
}

// The call log opened from its menu command, its opening find answered with all the data.
class CallLogEditors : public EditorLeaving {
protected:
    TForm* OpenCallLog() {
        OnNextModal<TKVFindFormBase>([](TKVFindFormBase* find) { find->AllDataButton->Click(); });
        return OpenList(QStringLiteral("ClientPhoneForm"));
    }
    static TKVQuery* ListQuery(TForm* list) { return dynamic_cast<TKVQuery*>(list->FindComponent("Query")); }
};

// One Esc does one thing: an edit holding typing it can undo takes the key; anywhere else, while
// the record is edited, the window refuses to close; browsing, Esc closes the editor.
TEST_F(CallLogEditors, EscIsTheFocusedEditsWhileItHasTypingToUndoElseTheWindowsAnswer) {
    enum class TAt { TypedEdit, UntypedEdit, TypedDateBox, Button };
    const struct {
        bool Edited;
        TAt At;
        bool Closes;
        bool Refused;
        bool TypingStays;  // a box's typing is still there after Esc
    } cases[] = {
        {false, TAt::TypedEdit, true, false, false},
        {false, TAt::UntypedEdit, true, false, false},
        {false, TAt::Button, true, false, false},
        {true, TAt::TypedEdit, false, false, false},
        {true, TAt::UntypedEdit, false, true, false},
        {true, TAt::TypedDateBox, false, true, true},  // a date box's filter refuses Esc: nothing to undo by it
        {true, TAt::Button, false, true, false},
    };
    QPointer<TForm> list = OpenCallLog();
    ASSERT_TRUE(list);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.Edited ? "edited, " : "browsing, ") << "case " << int(c.At));
        bool stayed = false, focused = false;
        QString stored, typed, after;
        TDataSetState state = dsInactive;
        std::vector<QString> shown;
        OnNextModal<TEditClientPhoneForm>([&](TEditClientPhoneForm* e) {
            TControl* box = c.At == TAt::TypedDateBox ? static_cast<TControl*>(e->KVDBComboEdit_PHONE_DATE)
                                                      : e->KVDBEdit_PHONE_NUMBER;
            auto text = [box] { return qobject_cast<QLineEdit*>(box->Widget())->text(); };
            RunApart(e, {[&, e] {
                             if (!c.Edited)
                                 Key(e, Qt::Key_F9);
                         },
                         [&, e, box, text] {
                             TControl* target = c.At != TAt::Button ? box
                                                : c.Edited          ? static_cast<TControl*>(e->button_save)
                                                                    : e->button_edit;
                             target->SetFocus();
                             focused = e->ActiveControl() == target;
                             stored = text();
                             if (c.At == TAt::TypedEdit)
                                 Key(e, Qt::Key_9);
                             else if (c.At == TAt::TypedDateBox)
                                 Key(e, Qt::Key_Backspace);
                             typed = text();
                             Boxes.Clear();
                             Key(e, Qt::Key_Escape);
                         },
                         [&, e, text] {
                             stayed = true;
                             shown = Boxes.Texts();
                             after = text();
                             state = e->EditDataSet->State();
                             AskedToClose(e, e->button_cancel, e->button_close);
                         }});
        });
        QTest::keyClick(list, Qt::Key_F6);
        EXPECT_TRUE(focused);
        EXPECT_EQ(stayed, !c.Closes);
        if (c.Closes)
            continue;
        EXPECT_EQ(shown, c.Refused ? std::vector<QString>{CloseRefusal} : std::vector<QString>{});
        EXPECT_EQ(state, dsEdit);
        if (c.At == TAt::TypedEdit || c.At == TAt::TypedDateBox) {
            EXPECT_NE(typed, stored) << "the key typed into the box";
        }
        EXPECT_EQ(after, c.TypingStays ? typed : stored);
        EXPECT_FALSE(AnyEditing(list));
    }
    EXPECT_EQ(Value("SELECT PHONE_NUMBER FROM KV_CLIENT_PHONE_TABLE"), "13800001111") << "nothing stored";
}

// An installation without client regions: a call is typed by hand and stored without a region,
// the region picker never shown (it would offer nothing to choose).
class RegionlessCallLog : public CallLogEditors {
protected:
    void SetUp() override {
        CallLogEditors::SetUp();
        Exec("DELETE FROM KV_CLIENT_REGION_TABLE");
        Exec("DELETE FROM KV_CLIENT_PHONE_TABLE");
    }
    // 增加F5 on the call log opened from its menu, the editor answered by Action.
    void AddCall(const std::function<void(TEditClientPhoneForm*)>& Action) {
        List = OpenCallLog();
        ASSERT_TRUE(List);
        OnNextModal<TEditClientPhoneForm>(Action);
        QTest::keyClick(List, Qt::Key_F5);
    }
    TEveryModal<TSelectClientRegionForm> Pickers{[](TSelectClientRegionForm* picker) { picker->Button_Close->Click(); }};
    QPointer<TForm> List;
};

TEST_F(RegionlessCallLog, ACallTypedAndSavedIsStoredWithAnEmptyRegionAndTheEditorIsLeft) {
    TDataSetState opened = dsInactive, saved = dsInactive;
    std::vector<QString> shown;
    bool numberFocused = false, stayed = false;
    AddCall([&](TEditClientPhoneForm* e) {
        opened = e->EditDataSet->State();
        shown = Boxes.Texts();
        numberFocused = e->focusWidget() == e->KVDBEdit_PHONE_NUMBER->Widget();
        Type("13900002222");
        RunApart(e, {[e] { Key(e, Qt::Key_F8); },
                     [&, e] {
                         saved = e->EditDataSet->State();
                         Key(e, Qt::Key_F12);
                     },
                     [&, e] {
                         stayed = true;
                         AskedToClose(e, e->button_cancel, e->button_close);
                     }});
    });
    EXPECT_EQ(opened, dsInsert) << "the add goes on";
    EXPECT_TRUE(shown.empty()) << shown.front().toStdString();
    EXPECT_EQ(Pickers.Count, 0);
    EXPECT_TRUE(numberFocused);
    EXPECT_EQ(saved, dsBrowse) << Boxes.LastText().toStdString();
    EXPECT_FALSE(stayed) << "F12 leaves the editor";
    ASSERT_TRUE(List);
    TKVQuery* query = ListQuery(List);
    ASSERT_TRUE(query);
    EXPECT_TRUE(query->Locate("PHONE_NUMBER", Variant(QStringLiteral("13900002222")))) << "the list shows it";
    EXPECT_EQ(Value("SELECT PHONE_NUMBER || '|' || IFNULL(CLIENT_REGION_ID, '') || '|' || STATUS "
                    "FROM KV_CLIENT_PHONE_TABLE"),
              "13900002222||未处理");
}

// The client editor met on the same installation, from the call's client lookup, keeps refusing an
// add without a region (its region is required at save), and is left with F12.
TEST_F(RegionlessCallLog, TheClientEditorFromTheCallsClientLookupStillRefusesItsAdd) {
    TDataSetState clientState = dsInactive;
    std::vector<QString> shown;
    bool clientStayed = false;
    AddCall([&](TEditClientPhoneForm* e) {
        OnNextModal<TSelectClientForm>([&](TSelectClientForm* picker) {
            OnNextModal<TEditClientForm>([&](TEditClientForm* client) {
                clientState = client->EditDataSet->State();
                shown = Boxes.Texts();
                RunApart(client, {[client] { Key(client, Qt::Key_F12); },
                                  [&, client] {
                                      clientStayed = true;
                                      AskedToClose(client, client->button_cancel, client->button_close);
                                  }});
            });
            picker->button_add->Click();
            picker->button_close->Click();
        });
        Boxes.Clear();
        e->ButtonEditor("CLIENT_NAME")->OnButtonClick(e);
        AskedToClose(e, e->button_cancel, e->button_close);
    });
    EXPECT_EQ(shown, std::vector<QString>{"必须选择一个客户区域节点"});
    EXPECT_EQ(clientState, dsBrowse);
    EXPECT_FALSE(clientStayed) << "F12 leaves the client editor";
    EXPECT_EQ(Pickers.Count, 0);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM KV_CLIENT_TABLE WHERE CLIENT_NAME <> '王五'"), "0");
}

}  // namespace
