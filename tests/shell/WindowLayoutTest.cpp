// Every window a user reaches from the menus, from a list's buttons and through the pick services
// shows its buttons and edits apart: none covers another, and a click on a button's centre reaches
// that button; and its captions can be read: none lies over another control or caption or runs out
// of its window, and each one's text fits its box in the font it is drawn with. The database holds
// one row of each register, so a list's edit has a record to open.
// Each window is looked at as it opens; one opened on a new record (增加) again after cancelling it,
// and one opened browsing once more after each of its add, edit, find and print buttons; a list
// window also opens its related lists.

#include <gtest/gtest.h>

#include <QLayout>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>
#include <map>
#include <optional>

#include "AboutFormUnit.h"
#include "ButtonsUnit.h"
#include "ChoiceAnswers.h"
#include "ControlOverlaps.h"
#include "DataSourceUnit.h"
#include "KVFindFormBaseUnit.h"
#include "KVMainUnit.h"
#include "KVQueryUnit.h"
#include "KVTreeViewUnit.h"
#include "MainCommandsTableUnit.h"
#include "MainWindowFixture.h"
#include "ModalDriver.h"
#include "PickServiceUnit.h"

namespace {

bool Editing(const TDataSet* d) { return d && (d->State() == dsEdit || d->State() == dsInsert); }

// The datasets a window works on: its own and those its data sources show.
std::vector<TDataSet*> DataSetsOf(TForm* form) {
    std::vector<TDataSet*> out;
    for (int i = 0; i < form->ComponentCount(); ++i) {
        if (auto* d = dynamic_cast<TDataSet*>(form->Components(i))) out.push_back(d);
        if (auto* s = dynamic_cast<TDataSource*>(form->Components(i)); s && s->DataSet()) out.push_back(s->DataSet());
    }
    return out;
}

bool AnyEditing(TForm* form) {
    for (TDataSet* d : DataSetsOf(form))
        if (Editing(d)) return true;
    return false;
}

// The shown, enabled control of one of the names.
TControl* Usable(TForm* form, std::initializer_list<const char*> names) {
    for (const char* name : names)
        if (auto* c = dynamic_cast<TControl*>(form->FindComponent(QLatin1String(name)));
            c && c->Widget()->isVisibleTo(form) && c->Widget()->isEnabled())
            return c;
    return nullptr;
}

// Clicks as a user does: a refusal ends the click only.
void Press(const std::function<void()>& click) {
    try {
        click();
    } catch (const EAbort&) {
    }
}

// Drives every modal window that opens: a find dialog is answered with all the data, any other
// window is looked at, given a new record when it has an add button, and left.
class TLayoutSurvey {
public:
    TLayoutSurvey() {
        FPrevious = TForm::SetModalHook([this](TForm* form) { Modal(form); });
    }
    ~TLayoutSurvey() { TForm::SetModalHook(FPrevious); }

    // Looks at the window as it stands; one opened on a new record is looked at again after
    // cancelling it, one opened browsing once for each of its buttons that add, edit, find, print or
    // open a related list.
    void Survey(TForm* form, const QString& path) {
        const QString where = path + QLatin1Char('>') + form->Name();
        Look(form, where);
        if (Editing(EditedSet(form))) {
            Cancel(form);
            Look(form, where);
            return;
        }
        if (FSurveyed.contains(form->Name()) || FDepth > 2) return;
        FSurveyed << form->Name();
        FPath.push_back(where);
        // a list filed in a tree adds under a node of it
        for (int i = 0; i < form->ComponentCount(); ++i)
            if (auto* tree = dynamic_cast<TKVTreeView*>(form->Components(i)); tree && tree->RootNode()) {
                tree->RootNode()->Expand(false);
                if (tree->RootNode()->Count() > 0) tree->SetSelected(tree->RootNode()->Item(0));
            }
        std::vector<TControl*> buttons;
        for (auto names :
             {std::initializer_list<const char*>{"Button_New"},
              std::initializer_list<const char*>{"button_add", "Button_add"},
              std::initializer_list<const char*>{"button_edit"}, std::initializer_list<const char*>{"button_find"},
              std::initializer_list<const char*>{"button_print", "Button_Print"}})
            if (TControl* button = Usable(form, names)) buttons.push_back(button);
        // the related lists of a list window
        for (int i = 0; FDepth == 0 && i < form->ComponentCount(); ++i)
            if (auto* speed = dynamic_cast<TSpeedButton*>(form->Components(i));
                speed && speed->Name().startsWith(QLatin1String("SpeedButton")))
                buttons.push_back(speed);
        for (TControl* button : buttons) {
            if (!form->isVisible() || !button->Widget()->isVisibleTo(form) || !button->Widget()->isEnabled()) continue;
            Press([button] { button->Click(); });
            if (form->isVisible() && AnyEditing(form)) {
                Look(form, where + QLatin1Char('.') + button->Name());
                Cancel(form);
            }
        }
        FPath.pop_back();
    }

    // Runs Step with the windows it opens modally named under Path.
    void Within(const QString& Path, const std::function<void()>& Step) {
        FPath.push_back(Path);
        Step();
        FPath.pop_back();
    }

    // Per window: its caption, the faults found and the first road to each; of the controls, and of
    // the captions.
    std::map<QString, QStringList> Faults;
    std::map<QString, QStringList> CaptionFaults;
    QStringList Seen;

private:
    static TDataSet* EditedSet(TForm* form) {
        for (TDataSet* d : DataSetsOf(form))
            if (Editing(d)) return d;
        return nullptr;
    }
    // The road to the window and the state of its record: "...>EditClientForm insert".
    void Look(TForm* form, const QString& road) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const TDataSet* edited = EditedSet(form);
        const QString where = road + (!edited                       ? QStringLiteral(" browse")
                                      : edited->State() == dsInsert ? QStringLiteral(" insert")
                                                                    : QStringLiteral(" edit"));
        Seen << where;
        const QString window = form->Name() + QStringLiteral(" ") + form->Caption();
        Note(Faults[window], ControlOverlapFaults(form), where);
        Note(CaptionFaults[window], ::CaptionFaults(form), where);
    }
    static void Note(QStringList& faults, const QStringList& found, const QString& where) {
        for (const QString& fault : found)
            if (faults.filter(fault + QStringLiteral(" (")).isEmpty())
                faults << fault + QStringLiteral(" (") + where + QStringLiteral(")");
    }
    static void Cancel(TForm* form) {
        if (TControl* cancel = Usable(form, {"button_cancel", "Button_Cancel"})) Press([cancel] { cancel->Click(); });
        for (TDataSet* d : DataSetsOf(form))
            if (Editing(d)) d->Cancel();
    }
    void Modal(TForm* form) {
        QPointer<TForm> guard = form;
        QTimer::singleShot(ModalDeadlineMs, form, [guard] {
            if (!guard || !guard->Modal()) return;
            ADD_FAILURE() << "the modal window " << guard->Name().toStdString() << " was still open at the deadline";
            Cancel(guard);
            guard->SetModalResult(mrAbort);
        });
        const QString path = FPath.empty() ? QString() : FPath.back();
        if (auto* find = dynamic_cast<TKVFindFormBase*>(form)) {  // looked at, then answered
            Look(form, path + QLatin1Char('>') + form->Name());
            find->AllDataButton->Click();
            return;
        }
        ++FDepth;
        Survey(form, path);
        --FDepth;
        if (guard && guard->Modal()) {
            Cancel(guard);
            guard->SetModalResult(mrCancel);
        }
    }

    TForm::TModalHook FPrevious;
    QStringList FSurveyed;
    std::vector<QString> FPath;
    int FDepth = 0;
};

class WindowLayouts : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        SeedEveryRegister();
        CurrentUserIsAdmin = true;
        Main = CreateForm<TMainForm>(nullptr);
    }
    TChoiceAnswers Choices;
};

TEST_F(WindowLayouts, NoControlCoversAnotherInAnyWindowAUserReaches) {
    TLayoutSurvey survey;
    for (const TProgramCommand& command : ProgramCommands()) {
        SCOPED_TRACE(command.Item.toStdString());
        survey.Within(command.Program, [&] { Press([&] { Main->MenuItem(command.Item)->Click(); }); });
        QPointer<TForm> window = Main->OpenWindows[command.WindowKey];
        ASSERT_TRUE(window) << command.Program.toStdString() << ": " << Boxes.LastText().toStdString();
        survey.Survey(window, command.Program);
        window->Close();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(Main->KVMain->OpenWindows().empty()) << command.Program.toStdString() << " stays open";
    }
    // the system menu's own windows and the incoming-call window the caller-ID tick opens
    struct TAbout {  // the program creates it at start-up
        TAbout() { AboutForm = CreateForm<TAboutForm>(nullptr); }
        ~TAbout() {
            delete AboutForm;
            AboutForm = nullptr;
        }
    };
    std::optional<TAbout> about(std::in_place);
    for (const char* item : {"N6", "N15", "N35", "N71", "N19", "N2"}) {
        SCOPED_TRACE(item);
        survey.Within(Main->MenuItem(QLatin1String(item))->Caption(),
                      [&] { Press([&] { Main->MenuItem(QLatin1String(item))->Click(); }); });
    }
    about.reset();
    {  // a ring
        Main->KVStatusBar->Panels(2)->SetText(CallerIdOpenText);
        Main->CallerNumberReported(QStringLiteral("13800001111"));
        Main->TimerTimer(Main);
        QPointer<TForm> calls = Main->IncomingCallForm.data();
        ASSERT_TRUE(calls && calls->Visible());
        survey.Survey(calls, IncomingCallWindowKey);
        delete calls.data();
    }
    // the pick services, as another folder's window uses them
    const TSqlParams none;
    auto products = std::make_unique<TKVQuery>(nullptr);
    products->SetDatabaseName(MainDatabaseName);
    products->SQL().SetText("SELECT * FROM BOM_ENDPRODUCT_TABLE");
    products->OpenQuery();
    auto calls = std::make_unique<TKVQuery>(nullptr);
    calls->SetDatabaseName(MainDatabaseName);
    calls->SQL().SetText("SELECT * FROM KV_CLIENT_PHONE_TABLE");
    calls->OpenQuery();
    const std::pair<QString, std::function<void()>> services[] = {
        {IClientPicker::ServiceCaption(),
         [&] {
             auto s = CreatePickService<IClientPicker>(Main);
             TPickedClient client;
             s->Execute(client);
         }},
        {ICallerClientList::ServiceCaption(),
         [&] {
             auto s = CreatePickService<ICallerClientList>(Main);
             s->SetFindCondition("CLIENT_NAME = '王五'", none);
             s->Execute();
         }},
        {IProductPicker::ServiceCaption(),
         [&] {
             auto s = CreatePickService<IProductPicker>(Main);
             TPickedProduct product;
             s->Execute(product);
         }},
        {IProductCard::ServiceCaption(),
         [&] {
             auto s = CreatePickService<IProductCard>(Main);
             s->SetSourceDataSet(products.get());
             s->Execute();
         }},
        {IProviderCard::ServiceCaption(),
         [&] {
             auto s = CreatePickService<IProviderCard>(Main);
             s->SetProviderRecordID("V1");
             s->Execute();
         }},
        {ICostPricePopup::ServiceCaption(),
         [&] {
             auto s = CreatePickService<ICostPricePopup>(Main);
             s->SetCostPriceText("1.5");
             s->SetCostPriceEditable(true);
             s->Execute();
         }},
        {ICallerBillList::ServiceCaption(),
         [&] {
             auto s = CreatePickService<ICallerBillList>(Main);
             s->SetCallerRecord(calls.get());
             s->SetCallerSelectSql("SELECT * FROM KV_SELL_MASTER_TABLE WHERE CLIENT_REGION_ID = '001'", none);
             TProgramRights rights;
             rights.Add = rights.Edit = rights.Delete = rights.Browse = rights.Print = true;
             s->SetRights(rights);
             s->Execute();
         }},
    };
    for (const auto& [caption, run] : services) {
        SCOPED_TRACE(caption.toStdString());
        survey.Within(caption, run);
    }
    for (const auto& [window, faults] : survey.Faults)
        EXPECT_TRUE(faults.isEmpty()) << window.toStdString() << ":\n  " << faults.join("\n  ").toStdString();
    for (const auto& [window, faults] : survey.CaptionFaults)
        EXPECT_TRUE(faults.isEmpty()) << window.toStdString() << ":\n  " << faults.join("\n  ").toStdString();
    // the record editors and bill windows were reached, each with a new record and browsing
    for (const char* editor :
         {"EditClientForm", "EditClientPhoneForm", "EditProviderForm", "EditStockPayMoneyForm",
          "EditProviderMoneyMonthForm", "EditEndProductForm", "EditEndProductMonthForm", "EditEmployeeForm",
          "SelectPayDetailForm", "SelectStockEndproductDetailForm", "SelectEndproductEditForm"})
        for (const char* state : {"insert", "browse"})
            EXPECT_FALSE(survey.Seen
                             .filter(QRegularExpression(
                                 QStringLiteral(">%1(\\.\\w+)? %2$").arg(QLatin1String(editor), QLatin1String(state))))
                             .isEmpty())
                << editor << " " << state;
}

// The main window's status bar shows its three panels side by side inside the bar, each text whole.
TEST_F(WindowLayouts, TheStatusBarsPanelsShareTheBar) {
    Main->KVStatusBar->layout()->activate();
    ASSERT_EQ(Main->KVStatusBar->PanelCount(), 3);
    const QStringList faults = CaptionFaults(Main->KVStatusBar);
    EXPECT_TRUE(faults.isEmpty()) << faults.join("\n").toStdString();
}

}  // namespace
