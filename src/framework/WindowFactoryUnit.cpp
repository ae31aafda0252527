/*
 * Keeps a map from window key to factory function and creates windows through it.
 */
#include "WindowFactoryUnit.h"

#include <map>

namespace {

// Being local to the function, the map is built at first use, whichever caller comes first.
std::map<QString, TWindowFactory>& Factories() {
    static std::map<QString, TWindowFactory> factories;
    return factories;
}

}  // namespace

bool RegisterWindowFactory(const QString& WindowKey, TWindowFactory Factory) {
    Factories()[WindowKey] = std::move(Factory);
    return true;
}

void UnregisterWindowFactory(const QString& WindowKey) { Factories().erase(WindowKey); }

// A key registered with an empty function counts as absent, matching CreateRegisteredWindow, where
// calling it would throw.
bool HasWindowFactory(const QString& WindowKey) {
    const auto it = Factories().find(WindowKey);
    return it != Factories().end() && it->second;
}

TForm* CreateRegisteredWindow(const QString& WindowKey, TComponent* Owner) {
    const auto it = Factories().find(WindowKey);
    if (it == Factories().end() || !it->second)
        return nullptr;
    return it->second(Owner);
}

QString NotAvailableText(const QString& Program) {
    return QStringLiteral("程序\"") + Program + QStringLiteral("\"的窗口尚未提供,暂时不能使用");
}
