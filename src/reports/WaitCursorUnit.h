#pragma once
// The wait cursor while an export writes: shown for the object's life, or until Restore, on every
// path out, an error included.

class TWaitCursor {
public:
    TWaitCursor();
    ~TWaitCursor();
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;
    // Takes the cursor back now (before a message box).
    void Restore();

private:
    bool FShown = false;
};
