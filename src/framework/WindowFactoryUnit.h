#pragma once
// The registry of window factories: a subsystem registers the windows it offers under their window
// keys (the class name without the leading "T", "ClientForm"), and whoever opens a window of another
// subsystem creates it through the registry, never by including that subsystem's windows.
//
//     static const bool registered = RegisterWindowFactory("ClientForm", [](TComponent* Owner) {
//         return CreateForm<TClientForm>(Owner);
//     });

#include <QString>
#include <functional>

class TComponent;
class TForm;

using TWindowFactory = std::function<TForm*(TComponent* Owner)>;

// Registers (or replaces) the factory of a window key; returns True for static registration.
bool RegisterWindowFactory(const QString& WindowKey, TWindowFactory Factory);
void UnregisterWindowFactory(const QString& WindowKey);
bool HasWindowFactory(const QString& WindowKey);
// Creates the window of the key with that owner; nullptr when no factory is registered.
TForm* CreateRegisteredWindow(const QString& WindowKey, TComponent* Owner);
