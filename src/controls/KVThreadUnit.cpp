/*
 * Runs the progress window of a long task on the caller's own thread. Start() builds the window
 * from the stored settings, opens the input gate and shows it; the caller then moves the bars and
 * asks Stopped() now and then, which lets waiting messages through so that the stop button can
 * work; Finish() closes the gate, frees the window and resets the cursor. The gate is shared by
 * all runs and filters the whole application until the last progress window has gone.
 */
#include "KVThreadUnit.h"

#include <QApplication>
#include <QPointer>
#include <QWindow>
#include <algorithm>
#include <vector>

namespace {
// The cursor last asked for; on screen, any value but crDefault appears as the busy cursor.
TCursor CurrentCursor = TCursor::crDefault;

// Handlers, timers included, run inside this call, so the state a caller relies on may have
// changed when it returns.
void LetMessagesThrough() {
    QApplication::processEvents();
}

// While a run's progress window is open the user reaches only that window (its stop button) and a
// modal box opened during the run; every other click, key, wheel turn, shortcut or close is dropped.
class TRunInputGate : public QObject {
public:
    static TRunInputGate& Instance() {
        static TRunInputGate gate;
        return gate;
    }
    // The filter goes in with the first window only; runs opened on top of it share the filter and
    // the list of windows shown.
    void Open(QWidget* Progress) {
        if (FProgress.empty()) {
            FOpened.clear();
            qApp->installEventFilter(this);
        }
        FProgress.emplace_back(Progress);
    }
    void Close(QWidget* Progress) {
        // Entries whose window was destroyed have turned null and are swept out along with the one
        // being closed.
        std::erase_if(FProgress, [Progress](const QPointer<QWidget>& w) { return !w || w == Progress; });
        if (!FProgress.empty())
            return;
        // Input that queued up meanwhile is taken now, while the gate still drops it.
        if (qApp) {
            QApplication::processEvents();
            qApp->removeEventFilter(this);
        }
        FOpened.clear();
    }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        auto* widget = qobject_cast<QWidget*>(Watched);
        if (Event->type() == QEvent::Show && widget && widget->isWindow()) {
            // Remembered so that Reachable() can tell a box opened during the run from a window
            // that was there before it.
            FOpened.emplace_back(widget);
            return false;
        }
        if (!IsUserInput(Event))
            return false;
        // Input reaches the native window before the widget in it, so both are checked. A target
        // that is neither, or a native window without a top-level widget, leaves widget null and
        // the event is dropped.
        if (auto* window = qobject_cast<QWindow*>(Watched))
            widget = WidgetOf(window);
        return !Reachable(widget);
    }

private:
    static bool IsUserInput(const QEvent* Event) {
        switch (Event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::NonClientAreaMouseButtonRelease:
        case QEvent::NonClientAreaMouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::InputMethod:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
        case QEvent::TabletPress:
        case QEvent::TabletMove:
        case QEvent::TabletRelease:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            return true;
        // Only a close asked for through the window system counts as input; close() called by code
        // still works.
        case QEvent::Close:
            return Event->spontaneous();
        default:
            return false;
        }
    }
    static QWidget* WidgetOf(const QWindow* Window) {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->windowHandle() == Window)
                return top;
        return nullptr;
    }
    static bool Holds(const std::vector<QPointer<QWidget>>& Windows, const QWidget* Window) {
        return std::any_of(Windows.begin(), Windows.end(), [Window](const QPointer<QWidget>& w) { return w == Window; });
    }
    bool Reachable(QWidget* Widget) const {
        if (!Widget)
            return false;
        QWidget* top = Widget->window();
        // A popup (a list opened from a box's combo) belongs to the window it was opened from.
        while (top->windowType() == Qt::Popup && top->parentWidget())
            top = top->parentWidget()->window();
        if (Holds(FProgress, top))
            return true;
        // Both tests are needed: a modal window from before the run is not in FOpened, and of two
        // stacked boxes only the top one is the active modal widget.
        return Holds(FOpened, top) && top == QApplication::activeModalWidget();
    }

    std::vector<QPointer<QWidget>> FProgress;  // the open progress windows
    std::vector<QPointer<QWidget>> FOpened;    // windows shown since the first of them opened
};

// Index 0 to 2 stands for the same bar here, in FBar and in FMax.
TProgressBar* TThreadForm::*const Bars[3] = {&TThreadForm::ProgressBar1, &TThreadForm::ProgressBar2,
                                              &TThreadForm::ProgressBar3};
}  // namespace

// At most one override is added here, since later calls change it instead of stacking another.
// crDefault removes every override cursor, including those set elsewhere in the application.
void SetScreenCursor(TCursor cursor) {
    CurrentCursor = cursor;
    if (cursor == TCursor::crDefault) {
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
    } else if (QApplication::overrideCursor()) {
        QApplication::changeOverrideCursor(Qt::BusyCursor);
    } else {
        QApplication::setOverrideCursor(Qt::BusyCursor);
    }
}

TCursor ScreenCursor() {
    return CurrentCursor;
}

TMyThread::TMyThread() : FForm(CreateForm<TThreadForm>(nullptr)) {}

TMyThread::~TMyThread() {
    FForm->Free();
}

void TMyThread::Execute() {
    static const TCommonAVI avi[] = {TCommonAVI::aviCopyFile, TCommonAVI::aviDeleteFile, TCommonAVI::aviFindFolder};
    // Kind is used as an index unchecked, so it must be 0 to 2; 1 picks aviDeleteFile.
    FForm->Animate1->SetCommonAVI(avi[Kind]);
    LetMessagesThrough();
    FForm->Animate1->SetActive(true);
    // Above every window, a modal one among them, so its stop button can be reached.
    FForm->setWindowModality(Qt::ApplicationModal);
    // Qt applies the modality when a window is shown, so it has to be set before this call.
    FForm->Show();
}

TKVThread::TKVThread(TComponent* AOwner) : TComponent(AOwner) {}

TKVThread::~TKVThread() {
    // The gate finds its entry by the window's address, so it is told before FHolder frees the
    // window.
    if (FHolder)
        TRunInputGate::Instance().Close(FHolder->Form());
}

void TKVThread::Start() {
    if (FActive)
        return;
    FHolder = std::make_unique<TMyThread>();
    TThreadForm* form = FHolder->Form();
    // Opened before messages are first let through below, so that a second click on the command
    // that started the run is dropped.
    TRunInputGate::Instance().Open(form);
    for (int i = 0; i < 3; ++i) {
        TProgressBar* bar = form->*Bars[i];
        bar->SetVisible(FBar[i]);
        bar->SetMax(FMax[i]);
        bar->SetPosition(0);
    }
    form->SetCaption(Caption);
    form->SetWindowHeight(ShowStopButton ? TThreadForm::HeightWithStopButton : TThreadForm::HeightWithoutStopButton);
    LetMessagesThrough();
    FHolder->Kind = Kind;
    form->Panel1->repaint();
    form->repaint();
    LetMessagesThrough();
    try {
        FHolder->Execute();
        FActive = true;
        SetScreenCursor(TCursor::crSQLWait);
    } catch (...) {
        FActive = false;
        SetScreenCursor(TCursor::crDefault);
    }
}

// Without a run this only resets the flag and the cursor, so it can be called twice.
void TKVThread::Finish() {
    if (FHolder)
        TRunInputGate::Instance().Close(FHolder->Form());
    FHolder.reset();
    FActive = false;
    SetScreenCursor(TCursor::crDefault);
}

void TKVThread::RefreshStop() {
    if (TThreadForm* form = Form())
        FStopped = form->StopFlag();
}

// Messages go first so that a waiting click on the stop button is handled before the flag is read.
// The window is looked up afterwards because a handler may have called Finish().
bool TKVThread::Stopped() {
    LetMessagesThrough();
    if (!Form())
        return false;
    RefreshStop();
    return FStopped;
}

bool TKVThread::BarShown(TProgressBar* TThreadForm::*bar) {
    TThreadForm* form = Form();
    if (!form)
        return false;
    RefreshStop();
    return (form->*bar)->Visible();
}

bool TKVThread::ProgressBar1() {
    return BarShown(Bars[0]);
}
bool TKVThread::ProgressBar2() {
    return BarShown(Bars[1]);
}
bool TKVThread::ProgressBar3() {
    return BarShown(Bars[2]);
}

// The choice is stored even while the window is open, so it also holds for the next Start().
void TKVThread::SetBar(int index, bool show) {
    FBar[index] = show;
    if (TThreadForm* form = Form())
        (form->*Bars[index])->SetVisible(show);
}

void TKVThread::SetProgressBar1(bool show) {
    SetBar(0, show);
}
void TKVThread::SetProgressBar2(bool show) {
    SetBar(1, show);
}
void TKVThread::SetProgressBar3(bool show) {
    SetBar(2, show);
}

// Before Start() the value is stored for the window to come; during a run it goes to the bar alone
// and sets it back to 0. After SetMax1(50), Start() and SetMax1(200), the next run begins at 50
// again.
void TKVThread::SetMax(int index, int v) {
    if (TThreadForm* form = Form()) {
        (form->*Bars[index])->SetMax(v);
        (form->*Bars[index])->SetPosition(0);
    } else {
        FMax[index] = v;
    }
}

void TKVThread::SetMax1(int v) {
    SetMax(0, v);
}

void TKVThread::SetMax2(int v) {
    SetMax(1, v);
}

void TKVThread::SetPosition1(int v) {
    if (TThreadForm* form = Form())
        form->ProgressBar1->SetPosition(v);
}

void TKVThread::SetPosition2(int v) {
    if (TThreadForm* form = Form()) {
        form->ProgressBar2->SetPosition(v);
        // Copies the stop flag but lets no messages through itself; a click still in the queue is
        // picked up by Stopped().
        RefreshStop();
    }
}
