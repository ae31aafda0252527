#pragma once
// Input methods as the system sees them: the installed input methods, each a name with a keyboard
// layout handle, and the thread's active layout. A control entering with an input-method name
// activates that layout; an empty name (numeric and date fields) switches input methods off.
// The installed list is the string list "InputMethods" of the registry file's [Platform] section;
// without one, two standard Chinese input methods are installed.

#include <QString>
#include <QStringList>
#include <vector>

using HKL = quintptr;

// The layout of plain keyboard input (no input method).
inline constexpr HKL DefaultKeyboardLayout = 0x04090409;

struct TImeEntry {
    QString Name;
    HKL Layout = 0;
};

// The installed input methods, in list order.
const std::vector<TImeEntry>& ScreenImes();
QStringList ScreenImeNames();
// Replaces the installed list (the next ScreenImes answers it); the active layout becomes the default.
void SetInstalledImes(const QStringList& names);

HKL GetKeyboardLayout();
void ActivateKeyboardLayout(HKL layout);
// Activates the installed input method of that name; an empty or unknown name activates the default
// layout, so no input method is on.
void ActivateImeName(const QString& name);
