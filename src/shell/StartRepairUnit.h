#pragma once
// The repair offered when the start refuses a database file that fails the quick check: the program
// that could run the repair command does not start, so the start asks whether to repair the file
// now, asks for an administrator when the users table can still be read, copies the data folder
// aside and rebuilds every table with its progress shown, and goes on only with a file that then
// passes every check of an open.

#include <QDateTime>
#include <QString>
#include <functional>

class TDatabase;
class EDatabaseFileError;

// What the repair asks of the user; empty members stand for the program's own dialogs.
struct TStartRepairChoices {
    std::function<bool(QString& Folder)> ChooseFolder;  // the folder of the pre-repair copy
    std::function<bool()> ConfirmAdministrator;         // True once an administrator was confirmed
    QDateTime Time;                                     // invalid: now (the copy's name)
};

// The question the refusal of a damaged file becomes.
QString RepairAtStartQuestion(const QString& FileName);

// For the refusal E of the main database (Database) as damaged: True when the user had it repaired
// and the database is connected, with its lock, on a file that passed the checks of an open; False
// when the start must end (the user declined, or the box shown said what failed).
bool RepairDamagedFileAtStart(TDatabase& Database, const EDatabaseFileError& E, const TStartRepairChoices& Choices = {});

// Lets the start offer the repair in place of refusing a damaged file.
void OfferRepairAtStart();
