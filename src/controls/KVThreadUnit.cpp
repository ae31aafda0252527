#include "KVThreadUnit.h"

#include <QApplication>

namespace {
TCursor CurrentCursor = TCursor::crDefault;

void LetMessagesThrough() {
    QApplication::processEvents();
}

TProgressBar* TThreadForm::*const Bars[3] = {&TThreadForm::ProgressBar1, &TThreadForm::ProgressBar2,
                                              &TThreadForm::ProgressBar3};
}  // namespace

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
    FForm->Animate1->SetCommonAVI(avi[Kind]);
    LetMessagesThrough();
    FForm->Animate1->SetActive(true);
    FForm->Show();
}

TKVThread::TKVThread(TComponent* AOwner) : TComponent(AOwner) {}

TKVThread::~TKVThread() = default;

void TKVThread::Start() {
    if (FActive)
        return;
    FHolder = std::make_unique<TMyThread>();
    TThreadForm* form = FHolder->Form();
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

void TKVThread::Finish() {
    FHolder.reset();
    FActive = false;
    SetScreenCursor(TCursor::crDefault);
}

void TKVThread::RefreshStop() {
    if (TThreadForm* form = Form())
        FStopped = form->StopFlag();
}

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
        RefreshStop();
    }
}
