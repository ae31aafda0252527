/*
 * Builds a borderless splash window from a stretched picture with texts on it, and runs a timer
 * from the moment it is shown. On creation it also fills two shared values, the program directory
 * and today's date as text. The timer handler only switches the timer off; it does not close the
 * window.
 */
#include "ShowFormUnit.h"

#include <QDate>
#include <QDir>

#include "SharedState.h"

namespace {

// Sized in pixels, not points, so the text keeps fitting the fixed label bounds whatever the
// screen's DPI.
QFont SongFace(int pixels) {
    QFont face(QStringLiteral("宋体"));
    face.setPixelSize(pixels);
    face.setBold(true);
    return face;
}

}  // namespace

TShowForm::TShowForm(TComponent* AOwner) : TForm(AOwner) {
    SetName(QStringLiteral("ShowForm"));
    SetBorderStyle(TFormBorderStyle::bsNone);
    SetPosition(TPosition::poScreenCenter);
    SetClientSize(370, 229);
    ImagePanel = Add<TPanel>(this, "ImagePanel", this);        ImagePanel->SetAlign(alClient);
    Image2 = Add<TImage>(this, "Image2", ImagePanel);          Image2->SetAlign(alClient);
    KV3DLabel1 = Add<TKV3DLabel>(this, "KV3DLabel1", ImagePanel); KV3DLabel1->SetBounds(60, 60, 250, 40);
    Label1 = Add<TLabel>(this, "Label1", ImagePanel);          Label1->SetBounds(60, 140, 250, 16);
    Label2 = Add<TLabel>(this, "Label2", ImagePanel);          Label2->SetBounds(60, 162, 250, 16);
    tmMainTimer = Add<TTimer>(this, "tmMainTimer");
    Image2->SetStretch(true);
    ImagePanel->SetColor(0x00F0E0D0);
    KV3DLabel1->SetFont(SongFace(29));
    KV3DLabel1->SetFontColor(clRed);
    KV3DLabel1->SetCaption(QStringLiteral("青岚zezodered"));
    KV3DLabel1->SetDrawType(TDrawType::dtLightRaised);
    KV3DLabel1->SetLightColor(clWhite);
    KV3DLabel1->SetDarkColor(clBlack);
    KV3DLabel1->SetTransparent(true);
    for (TLabel* line : {Label1, Label2}) {
        line->SetFont(SongFace(12));
        line->SetFontColor(clRed);
        line->SetTransparent(true);
    }
    Label1->SetCaption(QStringLiteral("送水配送业务管理系统"));
    Label2->SetCaption(QStringLiteral("版本 5.00"));
    // Kept off until FormShow, so the 3000 ms count from the showing and not from the
    // construction.
    tmMainTimer->SetEnabled(false);
    tmMainTimer->SetInterval(3000);
    OnCreate = MakeHandler(this, &TShowForm::FormCreate);
    OnShow = MakeHandler(this, &TShowForm::FormShow);
    tmMainTimer->OnTimer = MakeHandler(this, &TShowForm::tmMainTimerTimer);
}

void TShowForm::FormCreate(TObject*) {
    // Takes the working directory at this moment, not the folder of the executable; a later change
    // of directory is not followed.
    ProgramDirectory = QDir::currentPath();
    // Read once, so the text keeps the start date when the program runs past midnight.
    CurrentDateText = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
}

void TShowForm::FormShow(TObject*) { tmMainTimer->SetEnabled(true); }

// Without this the timer would fire again every 3 seconds.
void TShowForm::tmMainTimerTimer(TObject*) { tmMainTimer->SetEnabled(false); }
