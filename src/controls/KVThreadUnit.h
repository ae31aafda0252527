#pragma once
// TKVThread: drives the progress window of a long operation on the GUI thread. The caller sets the
// bars up, calls Start, advances the positions in its loop, asks Stopped (which lets messages
// through, so the window repaints and sees a click on "停止") and calls Finish. From Start to Finish
// the user's input reaches only the progress window and a box opened during the run: nothing else
// the user does can change the data the run works on.

#include <memory>

#include "ClassesUnit.h"
#include "TKVThreadFormUnit.h"

enum TOptionKind { crCopy, crDelete, crFind };

// The screen's cursor as one setting: the default, or the database-wait cursor over every window.
enum class TCursor { crDefault, crSQLWait };
void SetScreenCursor(TCursor cursor);
TCursor ScreenCursor();

// Holds the progress window while it is open; its work runs on the calling thread.
class TMyThread {
public:
    TMyThread();
    ~TMyThread();
    TMyThread(const TMyThread&) = delete;
    TMyThread& operator=(const TMyThread&) = delete;

    TThreadForm* Form() const { return FForm; }
    TOptionKind Kind = crCopy;
    // Sets the animation of Kind, starts it and shows the window (not modal).
    void Execute();

private:
    TThreadForm* FForm;
};

class TKVThread : public TComponent {
public:
    explicit TKVThread(TComponent* AOwner = nullptr);
    ~TKVThread() override;

    QString Caption;
    TOptionKind Kind = crCopy;
    bool ShowStopButton = false;

    bool Active() const { return FActive; }
    // With an open window: whether the bar is shown (this also refreshes the stop state).
    bool ProgressBar1();
    bool ProgressBar2();
    bool ProgressBar3();
    void SetProgressBar1(bool show);
    void SetProgressBar2(bool show);
    void SetProgressBar3(bool show);

    void Start();
    void Finish();
    bool Stopped();
    void SetMax1(int v);
    void SetMax2(int v);
    void SetPosition1(int v);
    void SetPosition2(int v);

    // The open progress window, or nullptr.
    TThreadForm* Form() const { return FHolder ? FHolder->Form() : nullptr; }

private:
    bool BarShown(TProgressBar* TThreadForm::*bar);
    void SetBar(int index, bool show);
    void SetMax(int index, int v);
    void RefreshStop();

    bool FBar[3] = {false, false, false};
    int FMax[3] = {0, 0, 0};
    bool FActive = false;
    bool FStopped = false;
    std::unique_ptr<TMyThread> FHolder;
};
