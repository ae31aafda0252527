/*
 * Keeps one process-wide list of input methods and the active layout. The list is built from the
 * settings on first use unless SetInstalledImes supplied it before; names are then turned into
 * layout handles through it.
 */
#include "ImeUnit.h"

#include <QSettings>
#include <optional>

#include "RegistryUnit.h"

namespace {
struct ImeState {
    // Unset means not read yet; an empty list counts as installed and is not read again.
    std::optional<std::vector<TImeEntry>> installed;
    HKL active = DefaultKeyboardLayout;
};

ImeState& State() {
    static ImeState state;
    return state;
}

std::vector<TImeEntry> Build(const QStringList& names) {
    std::vector<TImeEntry> list;
    HKL next = 0xE0010804;
    for (const QString& n : names) {
        // Empty names use up no handle: "A", "", "B" give 0xE0010804 and 0xE0020804.
        if (n.isEmpty())
            continue;
        list.push_back({n, next});
        next += 0x00010000;
    }
    return list;
}

QStringList ConfiguredNames() {
    const QSettings settings(TRegistry::FileName(), QSettings::IniFormat);
    const QVariant v = settings.value(QStringLiteral("Platform/InputMethods"));
    if (v.isValid())
        return v.toStringList();
    return {QStringLiteral("中文 (简体) - 全拼"), QStringLiteral("中文 (简体) - 五笔型")};
}
}  // namespace

const std::vector<TImeEntry>& ScreenImes() {
    ImeState& s = State();
    if (!s.installed)
        s.installed = Build(ConfiguredNames());
    return *s.installed;
}

QStringList ScreenImeNames() {
    QStringList names;
    for (const TImeEntry& e : ScreenImes())
        names << e.Name;
    return names;
}

void SetInstalledImes(const QStringList& names) {
    State().installed = Build(names);
    // Handles are numbered by position, so one from the old list could now denote another method.
    State().active = DefaultKeyboardLayout;
}

HKL GetKeyboardLayout() {
    return State().active;
}

void ActivateKeyboardLayout(HKL layout) {
    State().active = layout;
}

void ActivateImeName(const QString& name) {
    // An empty or unknown name falls back to the default layout; among duplicates the last entry
    // wins.
    HKL layout = DefaultKeyboardLayout;
    if (!name.isEmpty()) {
        for (const TImeEntry& e : ScreenImes())
            if (e.Name == name)
                layout = e.Layout;
    }
    ActivateKeyboardLayout(layout);
}
