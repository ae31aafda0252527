#pragma once
// TThreadForm: the progress window "提示窗口": an animation, up to three bars and the "停止" button
// that sets the window's stop flag.

#include "ComCtrlsUnit.h"
#include "ExtCtrlsUnit.h"
#include "FormsUnit.h"

// The standard animations of the shell.
enum class TCommonAVI { aviNone, aviCopyFile, aviDeleteFile, aviFindFolder };

// A looping animation, drawn frame by frame while Active; it advances only while messages are
// let through.
class TAnimate : public TWinControl<QWidget> {
public:
    explicit TAnimate(TComponent* AOwner);
    TCommonAVI CommonAVI() const { return FCommonAVI; }
    void SetCommonAVI(TCommonAVI avi);
    bool Active() const { return FTimer.isActive(); }
    void SetActive(bool active);
    int StopFrame() const { return FStopFrame; }
    void SetStopFrame(int frame) { FStopFrame = frame; }
    int FrameCount() const { return 20; }
    int CurrentFrame() const { return FFrame; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    TCommonAVI FCommonAVI = TCommonAVI::aviNone;
    int FStopFrame = 0;
    int FFrame = 0;
    QTimer FTimer;
};

class TThreadForm : public TForm {
public:
    explicit TThreadForm(TComponent* AOwner);

    TPanel* Panel1;
    TAnimate* Animate1;
    TProgressBar* ProgressBar3;
    TProgressBar* ProgressBar2;
    TProgressBar* ProgressBar1;
    TButton* Button1;

    bool StopFlag() const { return FStop; }
    // The window's height with and without the stop button, its caption bar included.
    static constexpr int HeightWithStopButton = 194;
    static constexpr int HeightWithoutStopButton = 158;
    static constexpr int CaptionBarHeight = 31;
    void SetWindowHeight(int height) { SetClientSize(355, height - CaptionBarHeight); }

    void FormShow(TObject* Sender);
    void Button1Click(TObject* Sender);

private:
    bool FStop = false;
};
