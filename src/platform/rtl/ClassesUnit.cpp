#include "ClassesUnit.h"

#include <algorithm>

#include "SysUtilsUnit.h"

TComponent::TComponent(TComponent* AOwner) {
    if (AOwner)
        AOwner->InsertComponent(this);
}

TComponent::~TComponent() {
    TComponent::Destroying();
    while (!FFreeNotifies.empty()) {
        TComponent* c = FFreeNotifies.back();
        FFreeNotifies.pop_back();
        auto& back = c->FFreeNotifies;
        back.erase(std::remove(back.begin(), back.end(), this), back.end());
        c->Notification(this, opRemove);
    }
    while (!FComponents.empty()) {
        TComponent* c = FComponents.back();
        FComponents.pop_back();
        c->FOwner = nullptr;
        delete c;
    }
    if (FOwner)
        FOwner->RemoveComponent(this);
}

void TComponent::Destroying() {
    if (FComponentState & csDestroying)
        return;
    FComponentState |= csDestroying;
    const std::vector<TComponent*> owned = FComponents;
    for (TComponent* c : owned)
        c->Destroying();
}

TComponent* TComponent::FindComponent(const QString& name) const {
    if (name.isEmpty())
        return nullptr;
    for (TComponent* c : FComponents)
        if (c->FName.compare(name, Qt::CaseInsensitive) == 0)
            return c;
    return nullptr;
}

void TComponent::FreeNotification(TComponent* AComponent) {
    if (!AComponent || AComponent == this)
        return;
    if (std::find(FFreeNotifies.begin(), FFreeNotifies.end(), AComponent) == FFreeNotifies.end())
        FFreeNotifies.push_back(AComponent);
    auto& back = AComponent->FFreeNotifies;
    if (std::find(back.begin(), back.end(), this) == back.end())
        back.push_back(this);
}

void TComponent::RemoveFreeNotification(TComponent* AComponent) {
    if (!AComponent)
        return;
    FFreeNotifies.erase(std::remove(FFreeNotifies.begin(), FFreeNotifies.end(), AComponent), FFreeNotifies.end());
    auto& back = AComponent->FFreeNotifies;
    back.erase(std::remove(back.begin(), back.end(), this), back.end());
}

void TComponent::SetOwner(TComponent* owner) {
    if (owner == FOwner)
        return;
    if (FOwner)
        FOwner->RemoveComponent(this);
    if (owner)
        owner->InsertComponent(this);
}

QString TComponent::ClassName() const {
    return DemangledTypeName(typeid(*this), true);
}

void TComponent::InsertComponent(TComponent* c) {
    FComponents.push_back(c);
    c->FOwner = this;
    Notification(c, opInsert);
}

void TComponent::RemoveComponent(TComponent* c) {
    auto it = std::find(FComponents.begin(), FComponents.end(), c);
    if (it != FComponents.end())
        FComponents.erase(it);
    c->FOwner = nullptr;
    Notification(c, opRemove);
}

// ---- TStrings ---------------------------------------------------------------------------------

namespace {
[[noreturn]] void ListIndexError(int index) {
    throw EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
}
}  // namespace

const QString& TStrings::Strings(int index) const {
    if (index < 0 || index >= Count())
        ListIndexError(index);
    return FLines[index];
}

void TStrings::SetStrings(int index, const QString& s) {
    if (index < 0 || index >= Count())
        ListIndexError(index);
    FLines[index] = s;
    Changed();
}

int TStrings::Add(const QString& s) {
    FLines.append(s);
    Changed();
    return Count() - 1;
}

void TStrings::Insert(int index, const QString& s) {
    if (index < 0 || index > Count())
        ListIndexError(index);
    FLines.insert(index, s);
    Changed();
}

void TStrings::Delete(int index) {
    if (index < 0 || index >= Count())
        ListIndexError(index);
    FLines.removeAt(index);
    Changed();
}

void TStrings::Clear() {
    if (FLines.isEmpty())
        return;
    FLines.clear();
    Changed();
}

int TStrings::IndexOf(const QString& s) const {
    for (int i = 0; i < Count(); ++i)
        if (FLines[i].compare(s, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QString TStrings::Text() const {
    QString out;
    for (const QString& line : FLines)
        out += line + QStringLiteral("\r\n");
    return out;
}

void TStrings::SetText(const QString& text) {
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = t.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    FLines = lines;
    FSource = text;
    FHasSource = true;
    Notify();
}

void TStrings::Assign(const TStrings& other) {
    FLines = other.FLines;
    FSource = other.FSource;
    FHasSource = other.FHasSource;
    Notify();
}

void TStrings::AddStrings(const TStrings& other) {
    FLines.append(other.FLines);
    Changed();
}

QString TStrings::CommaText() const {
    QStringList parts;
    for (const QString& s : FLines) {
        if (s.isEmpty() || s.contains(QLatin1Char(' ')) || s.contains(QLatin1Char(',')) || s.contains(QLatin1Char('"'))) {
            QString q = s;
            q.replace(QStringLiteral("\""), QStringLiteral("\"\""));
            parts << QStringLiteral("\"") + q + QStringLiteral("\"");
        } else {
            parts << s;
        }
    }
    return parts.join(QLatin1Char(','));
}

void TStrings::SetCommaText(const QString& text) {
    QStringList items;
    int i = 0;
    const int n = text.size();
    while (i < n) {
        while (i < n && text[i] == QLatin1Char(' '))
            ++i;
        if (i >= n)
            break;
        QString item;
        if (text[i] == QLatin1Char('"')) {
            ++i;
            while (i < n) {
                if (text[i] == QLatin1Char('"')) {
                    if (i + 1 < n && text[i + 1] == QLatin1Char('"')) {
                        item += QLatin1Char('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                item += text[i++];
            }
            while (i < n && text[i] != QLatin1Char(','))
                ++i;
        } else {
            while (i < n && text[i] != QLatin1Char(',') && text[i] != QLatin1Char(' '))
                item += text[i++];
            while (i < n && text[i] == QLatin1Char(' '))
                ++i;
        }
        items << item;
        if (i < n && text[i] == QLatin1Char(','))
            ++i;
    }
    FLines = items;
    Changed();
}

void TStrings::Changed() {
    FHasSource = false;
    FSource.clear();
    Notify();
}

void TStrings::Notify() {
    if (OnChange)
        OnChange();
}
