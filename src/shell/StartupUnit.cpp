/*
 * Brings the program up in a fixed order, runs the message loop and takes everything down again.
 * StartProgram returns a shown main window or nullptr, and EndProgram is the counterpart that
 * frees the window and the shared globals.
 */
#include "StartupUnit.h"

#include <QApplication>
#include <QEventLoop>
#include <exception>

#include "AboutFormUnit.h"
#include "DataModuleUnit.h"
#include "DefaultTemplatesUnit.h"
#include "SharedState.h"
#include "EnrolFormUnit.h"
#include "KVMainUnit.h"
#include "LogonFormUnit.h"
#include "MainFormUnit.h"
#include "ProgramUnit.h"
#include "ShowFormUnit.h"
#include "SingleInstanceUnit.h"
#include "SysOptionsUnit.h"
#include "UserTableUnit.h"

namespace {

// Shows the logon or the enrolment; True when it ended with OK.
bool LogonOrEnrol() {
    int administrators = 0;
    try {
        administrators = CountAdministrators();
    } catch (...) {
        Application->HandleException(nullptr);
        return false;
    }
    TForm* dialog = administrators > 0 ? static_cast<TForm*>(CreateForm<TLogonForm>(nullptr))
                                       : static_cast<TForm*>(CreateForm<TEnrolForm>(nullptr));
    TModalResult result = mrNone;
    // The result starts as mrNone, so a dialog that never sets it counts as not confirmed.
    Guarded(nullptr, [&] { result = dialog->ShowModal(); });
    dialog->Free();
    return result == mrOk;
}

// Clearing the pointer makes a repeated call harmless.
void FreeAboutForm() {
    delete AboutForm;
    AboutForm = nullptr;
}

}  // namespace

TMainForm* StartProgram(const TProgramStart& Start) {
    auto* splash = CreateForm<TShowForm>(nullptr);
    splash->tmMainTimer->SetInterval(Start.SplashInterval);
    splash->Show();
    splash->repaint();
    Application->SetTitle(ApplicationTitle);
    std::unique_ptr<TForm> window = StartMainWindow();
    auto* main = dynamic_cast<TMainForm*>(window.get());
    if (!main) {
        splash->Free();
        return nullptr;
    }
    FreeAboutForm();
    AboutForm = CreateForm<TAboutForm>(nullptr);
    // Handling events here lets the timer run; an interval of 0 skips the wait.
    while (splash->tmMainTimer->Enabled() && splash->tmMainTimer->Interval() > 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    splash->Free();
    if (main->KVMain->Terminated() || !LogonOrEnrol()) {
        // The window leaves the unique_ptr first because EndProgram deletes it; otherwise it would
        // be deleted twice.
        TMainForm* unshown = static_cast<TMainForm*>(window.release());
        EndProgram(unshown);
        return nullptr;
    }
    // From here the caller owns the window and must hand it to EndProgram.
    window.release();
    WriteMissingDefaultTemplates(DataDirectory);
    main->Show();
    return main;
}

void EndProgram(TMainForm*& MainForm) {
    delete MainForm;
    MainForm = nullptr;
    FreeAboutForm();
    ClearUnitDecimalsCache();
    delete DM;
    DM = nullptr;
    // The instance is released last, so a later copy cannot take the lock while this one still has
    // its data module.
    ProgramInstance().Release();
}

int RunStartedProgram(const TProgramStart& Start) {
    TMainForm* main = StartProgram(Start);
    if (!main)
        return 0;
    const int code = QApplication::exec();
    EndProgram(main);
    return code;
}
