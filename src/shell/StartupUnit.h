#pragma once
// The program body's steps around the main window: the splash window, the data module and the main
// window, the about window, then the logon (an administrator exists) or the first-run enrolment;
// only a dialog that ends with OK lets the message loop run.

class TMainForm;

struct TProgramStart {
    // How long the splash window stays at least (its timer's interval); 0: no wait.
    int SplashInterval = 3000;
};

// Runs the start up to the message loop: the main window, shown, when the loop must run; nullptr
// when the program ends (the start then frees what it made).
TMainForm* StartProgram(const TProgramStart& Start = {});
// Frees the main window, the about window and the data module at the end of the run.
void EndProgram(TMainForm*& MainForm);
// StartProgram, the message loop and EndProgram; the exit code.
int RunStartedProgram(const TProgramStart& Start = {});
