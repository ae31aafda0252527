#pragma once
// The program body: the data module, the database and the main window.

#include "FormsUnit.h"
#include <memory>

// The application title.
extern const QString ApplicationTitle;

// Registers the tables of every subsystem in the schema catalogue.
void RegisterAllSchemas();
// Registers the windows and pick services of every business folder and of the shell.
void RegisterAllWindows();

// Takes the program's single-instance lock, creates the data module (a fresh installation first
// gets its alias for this run, written once its database is made) and, when the alias exists,
// connects the database and creates the main window (TMainForm). Returns nullptr when the start
// must end (the lock is then let go).
std::unique_ptr<TForm> StartMainWindow();

// Makes the system's global exception handler the application's exception event.
void InstallExceptionHandler();

// Runs the program inside an existing QApplication; returns its exit code.
int RunProgram();
