#pragma once
// The registry of window factories: a subsystem registers the windows it offers under their window
// keys (the class name without the leading "T", "ClientForm"), and whoever opens a window of another
// subsystem creates it through the registry, never by including that subsystem's windows.
//
// Each business folder registers its windows in its own Register<Folder>Windows(), which the program
// calls before the main window exists (RegisterAllWindows). A static initialiser does not do: the
// linker leaves out an object file of a static library that nothing references, and its
// registration with it.
//
//     void RegisterClientsWindows() {
//         RegisterWindowFactory(QStringLiteral("ClientForm"),
//                               [](TComponent* Owner) -> TForm* { return CreateForm<TClientForm>(Owner); });
//     }

#include <QString>
#include <functional>

class TComponent;
class TForm;

using TWindowFactory = std::function<TForm*(TComponent* Owner)>;

// Registers (or replaces) the factory of a window key; always True.
bool RegisterWindowFactory(const QString& WindowKey, TWindowFactory Factory);
void UnregisterWindowFactory(const QString& WindowKey);
bool HasWindowFactory(const QString& WindowKey);
// Creates the window of the key with that owner; nullptr when no factory is registered.
TForm* CreateRegisteredWindow(const QString& WindowKey, TComponent* Owner);

// The refusal of a program whose window is not built yet.
QString NotAvailableText(const QString& Program);
