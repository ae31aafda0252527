#pragma once
// The screen's list of open forms: every form that exists, found by its name as the class library's
// global component registry finds it (a window's name is its class name without the "T").

#include <QList>
#include <QString>

class TForm;

// The forms that exist and are not being freed, in the order Qt lists its top-level windows.
QList<TForm*> OpenForms();
// The open form of that name (letter case ignored), or nullptr.
TForm* FindOpenForm(const QString& Name);
