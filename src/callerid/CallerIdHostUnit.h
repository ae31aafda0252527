#pragma once
// What the caller-ID windows need of the main window: opening a box of a kind (with the kind's
// messages) and the caller-ID state of its status panel 2. The main window implements it and
// installs itself for its lifetime.

class ICallerIdHost {
public:
    virtual ~ICallerIdHost() = default;
    // Closes every box library device first, then opens a box of kind 0 or 1; True when open.
    virtual bool OpenQnvKind(int Kind) = 0;
    // Closes and reopens the USB box library; True when a box answers.
    virtual bool OpenUsbBox() = 0;
    virtual bool CallerIdOpen() const = 0;
    virtual void SetCallerIdOpen(bool Open) = 0;
};

// The installed host, or nullptr.
ICallerIdHost* CallerIdHost();
// Installs Host (nullptr: none); the one installed before.
ICallerIdHost* SetCallerIdHost(ICallerIdHost* Host);
