#pragma once
// Components and string lists as the class library has them.
// TComponent: a name, a tag, an owner and the owner's components in creation order. An owner frees
// the components it owns when it is destroyed; a component leaves its owner's list when it is
// destroyed first. Widgets inherit it beside their Qt class (Qt's parent deletes what is left).

#include <QString>
#include <QStringList>
#include <functional>
#include <typeinfo>
#include <vector>

enum TOperation { opInsert, opRemove };

// The class library's component state; csDestroying from the moment a component (or its owner)
// starts being freed: it raises no events from then on.
using TComponentState = unsigned;
constexpr TComponentState csDestroying = 0x08;

class TComponent {
public:
    explicit TComponent(TComponent* AOwner = nullptr);
    virtual ~TComponent();
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    const QString& Name() const { return FName; }
    virtual void SetName(const QString& name) { FName = name; }
    int Tag() const { return FTag; }
    void SetTag(int tag) { FTag = tag; }

    TComponentState ComponentState() const { return FComponentState; }
    // Marks the component and everything it owns as being destroyed.
    virtual void Destroying();

    TComponent* Owner() const { return FOwner; }
    int ComponentCount() const { return static_cast<int>(FComponents.size()); }
    TComponent* Components(int index) const { return FComponents.at(static_cast<size_t>(index)); }
    // The owned component of that name (case-insensitive), or nullptr.
    TComponent* FindComponent(const QString& name) const;
    // Moves the component to another owner (nullptr: no owner).
    void SetOwner(TComponent* owner);

    // AComponent is told (Notification with opRemove) when this component is destroyed, and this one
    // when AComponent is: a component that keeps a reference to another clears it there.
    void FreeNotification(TComponent* AComponent);
    void RemoveFreeNotification(TComponent* AComponent);

    template <class T>
    bool Is() const {
        return dynamic_cast<const T*>(this) != nullptr;
    }
    // The class name without namespace, as the class library reports it ("TEdit").
    virtual QString ClassName() const;

protected:
    // Called when AComponent is inserted into or removed from this owner, or when a component this
    // one asked to be told about is destroyed.
    virtual void Notification(TComponent* /*AComponent*/, TOperation /*Operation*/) {}

private:
    void InsertComponent(TComponent* c);
    void RemoveComponent(TComponent* c);

    QString FName;
    int FTag = 0;
    TComponentState FComponentState = 0;
    TComponent* FOwner = nullptr;
    std::vector<TComponent*> FComponents;
    std::vector<TComponent*> FFreeNotifies;
};

// A list of text lines with the class library's interface; OnChange follows every change.
class TStrings {
public:
    TStrings() = default;
    TStrings(const QStringList& lines) : FLines(lines) {}

    int Count() const { return static_cast<int>(FLines.size()); }
    const QString& Strings(int index) const;
    const QString& operator[](int index) const { return Strings(index); }
    void SetStrings(int index, const QString& s);
    int Add(const QString& s);
    void Insert(int index, const QString& s);
    void Delete(int index);
    void Clear();
    int IndexOf(const QString& s) const;  // case-insensitive, -1 when absent
    // Lines joined with CR LF after each line, as the class library's Text.
    QString Text() const;
    // Splits at CR LF, LF or CR.
    void SetText(const QString& text);
    // The text given to SetText while the lines are unchanged since, else Text(): a statement
    // reaches the engine exactly as built, line breaks inside its quoted values included.
    QString SourceText() const { return FHasSource ? FSource : Text(); }
    void Assign(const TStrings& other);
    void AddStrings(const TStrings& other);
    // Comma text: items separated by commas, items with spaces or commas in double quotes.
    QString CommaText() const;
    void SetCommaText(const QString& text);
    const QStringList& List() const { return FLines; }

    std::function<void()> OnChange;

private:
    void Changed();
    void Notify();
    QStringList FLines;
    QString FSource;
    bool FHasSource = false;
};
