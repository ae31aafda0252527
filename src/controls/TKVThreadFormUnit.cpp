/*
 * Draws the progress window and its small looping animation. A timer advances FFrame and requests
 * a repaint, and paintEvent computes the whole picture from that frame number. The window does no
 * work itself: the stop button sets FStop, which the running operation has to poll through
 * StopFlag, and showing the window clears it again.
 */
#include "TKVThreadFormUnit.h"

#include <QPainter>
#include <cmath>

TAnimate::TAnimate(TComponent* AOwner) : TWinControl<QWidget>(AOwner) {
    FTimer.setInterval(80);
    QObject::connect(&FTimer, &QTimer::timeout, [this] {
        // At 80 ms a step the 20 frames take 1.6 seconds, then start again at 0.
        FFrame = (FFrame + 1) % FrameCount();
        update();
    });
}

void TAnimate::SetCommonAVI(TCommonAVI avi) {
    FCommonAVI = avi;
    FFrame = 0;
    update();
}

void TAnimate::SetActive(bool active) {
    // With aviNone the timer is stopped instead of started, so choose the animation before
    // activating it.
    if (active && FCommonAVI != TCommonAVI::aviNone)
        FTimer.start();
    else
        FTimer.stop();
}

void TAnimate::paintEvent(QPaintEvent*) {
    if (FCommonAVI == TCommonAVI::aviNone)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int w = width(), h = height();
    // Runs from 0 at frame 0 to exactly 1 at frame 19, so both end positions are drawn.
    const double t = static_cast<double>(FFrame) / (FrameCount() - 1);
    const QRectF left(8, h / 2.0 - 12, 30, 24), right(w - 38, h / 2.0 - 12, 30, 24);
    const QColor folder(230, 190, 80), paper(250, 250, 250);
    p.setPen(Qt::darkGray);
    switch (FCommonAVI) {
    case TCommonAVI::aviCopyFile:
    case TCommonAVI::aviDeleteFile: {
        p.setBrush(folder);
        p.drawRect(left);
        if (FCommonAVI == TCommonAVI::aviCopyFile)
            p.drawRect(right);
        else
            p.drawEllipse(right);
        // A sheet flies from the left folder to the right one along an arc.
        const double x = left.center().x() + t * (right.center().x() - left.center().x()) - 7;
        const double y = h / 2.0 - 10 - 14 * std::sin(t * 3.14159);
        p.setBrush(paper);
        p.drawRect(QRectF(x, y, 14, 18));
        break;
    }
    case TCommonAVI::aviFindFolder: {
        p.setBrush(folder);
        p.drawRect(QRectF(w / 2.0 - 20, h / 2.0 - 12, 40, 24));
        // The magnifier sweeps from 30 pixels left of the centre to 30 right of it, past both
        // edges of the 40 pixel wide folder.
        const double x = w / 2.0 - 30 + 60 * t;
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Qt::black, 2));
        p.drawEllipse(QPointF(x, h / 2.0 - 4), 7, 7);
        p.drawLine(QPointF(x + 5, h / 2.0 + 1), QPointF(x + 11, h / 2.0 + 8));
        break;
    }
    case TCommonAVI::aviNone:
        break;
    }
}

TThreadForm::TThreadForm(TComponent* AOwner) : TForm(AOwner) {
    SetName(QStringLiteral("ThreadForm"));
    SetCaption(QStringLiteral("提示窗口"));
    SetBorderStyle(TFormBorderStyle::bsDialog);
    // The title bar is requested without a close button hint.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    SetFormStyle(TFormStyle::fsStayOnTop);
    SetPosition(TPosition::poScreenCenter);
    setFont(QFont(QStringLiteral("宋体"), 9));
    SetWindowHeight(HeightWithoutStopButton);

    Panel1 = Add<TPanel>(this, "Panel1", this);
    // The panel always has the taller size, 194 - 31 = 163. At height 158 the client area is 127
    // high, so the button at top 129 lies below the visible edge.
    Panel1->SetBounds(0, 0, 355, HeightWithStopButton - CaptionBarHeight);
    Animate1 = Add<TAnimate>(this, "Animate1", Panel1);
    Animate1->SetBounds(8, 12, 337, 45);
    Animate1->SetStopFrame(20);
    auto bar = [this](const char* name, int top) {
        auto* b = Add<TProgressBar>(this, name, Panel1);
        b->SetBounds(8, top, 337, 18);
        b->Hide();
        return b;
    };
    // Bar 1 is the lowest and ends at 124, still inside the 127 visible without the button.
    ProgressBar3 = bar("ProgressBar3", 66);
    ProgressBar2 = bar("ProgressBar2", 86);
    ProgressBar1 = bar("ProgressBar1", 106);
    Button1 = Add<TButton>(this, "Button1", Panel1);
    Button1->SetCaption(QStringLiteral("停止"));
    Button1->SetBounds(139, 129, 76, 27);
    Button1->setCursor(Qt::PointingHandCursor);

    OnShow = Bind(&TThreadForm::FormShow);
    Button1->OnClick = Bind(&TThreadForm::Button1Click);
}

void TThreadForm::FormShow(TObject*) {
    // Clears a stop request left from an earlier run, so the window can be shown again.
    FStop = false;
    unsetCursor();
}

void TThreadForm::Button1Click(TObject*) {
    FStop = true;
}
