/*
 * Lets the user choose a text colour and a background colour, with Panel1 as both the preview and
 * the store of the choice. Each button loads the current colour into the shared ColorDialog1 and
 * writes the result back to the panel.
 */
#include "ColorFormUnit.h"

#include "DialogControlsUnit.h"

TColorForm::TColorForm(TComponent* AOwner) : TForm(AOwner) {
    InitDialog(this, "ColorForm", QStringLiteral("颜色设置"), 250, 150);
    Panel1 = Add<TPanel>(this, "Panel1", this);
    Panel1->SetBounds(8, 8, 234, 60);
    Panel1->SetCaption(QStringLiteral("颜色设置"));
    Panel1->SetColor(clWhite);
    // The font is changed in a copy, so bold reaches the panel only through SetFont.
    QFont bold = Panel1->Font();
    bold.setBold(true);
    Panel1->SetFont(bold);
    SpeedButton1 = Add<TSpeedButton>(this, "SpeedButton1", this);
    SpeedButton1->SetCaption(QStringLiteral("前景色"));
    SpeedButton1->SetBounds(30, 80, 80, 24);
    SpeedButton2 = Add<TSpeedButton>(this, "SpeedButton2", this);
    SpeedButton2->SetCaption(QStringLiteral("背景色"));
    SpeedButton2->SetBounds(140, 80, 80, 24);
    ColorDialog1 = Add<TColorDialog>(this, "ColorDialog1");
    AddOkCancel(this, OKBtn, CancelBtn, 40, 116);
    SpeedButton1->OnClick = Bind(&TColorForm::SpeedButton1Click);
    SpeedButton2->OnClick = Bind(&TColorForm::SpeedButton2Click);
}

void TColorForm::SpeedButton1Click(TObject*) {
    ColorDialog1->SetColor(Panel1->FontColor());
    // When the colour dialog is cancelled, the panel keeps its colour.
    if (ColorDialog1->Execute())
        Panel1->SetFontColor(ColorDialog1->Color());
}

void TColorForm::SpeedButton2Click(TObject*) {
    ColorDialog1->SetColor(Panel1->Color());
    if (ColorDialog1->Execute())
        Panel1->SetColor(ColorDialog1->Color());
}
