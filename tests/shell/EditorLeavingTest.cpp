// Every record editor that a list's 增加 or 编辑 opens can be left again: from the new record (增加)
// and from the edited one (编辑), each reached with the editor's own button when it opens browsing,
// by 取消 then 关闭 with the mouse or by F9 then F12. A click lands on whatever control stands at the
// button's centre, so a control laid over a button is reported as the fault. Esc while the record is
// edited answers with the close refusal and keeps the editor; afterwards the list browses again.

#include <gtest/gtest.h>

#include <QPointer>
#include <QTimer>

#include "ChoiceAnswers.h"
#include "KVBasePopEditShowFormUnit.h"
#include "KVFindFormBaseUnit.h"
#include "KVTreeViewUnit.h"
#include "MainCommandsTableUnit.h"
#include "MainWindowFixture.h"
#include "ModalDriver.h"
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

    // Runs the steps one event apart while the editor stays open.
    void Run(TKVBasePopEditShowForm* e, std::vector<std::function<void()>> steps, size_t next = 0) {
        if (next == steps.size())
            return;
        steps[next]();
        QPointer<TKVBasePopEditShowForm> guard = e;
        QMetaObject::invokeMethod(
            e, [this, guard, steps, next] {
                if (guard && guard->Modal())
                    Run(guard, steps, next + 1);
            },
            Qt::QueuedConnection);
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
        Run(e, std::move(steps));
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

}  // namespace
