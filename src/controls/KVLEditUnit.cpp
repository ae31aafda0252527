/*
 * Puts a label in the place of the edit's button and has the box laid out again when the caption
 * changes.
 */
#include "KVLEditUnit.h"

TKVLCustomComboEdit::TKVLCustomComboEdit(TComponent* AOwner) : TKVBoxEdit(AOwner, true) {
    FLabel = new QLabel(FBox);
    FLabel->setFont(font());
    FLabel->setGeometry(0, 0, 21, 17);
    FLabel->move(0, 2);
    FLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    FLabel->show();
    // Comes last because BoxContent hands out FLabel, which must exist by then.
    PlaceBox();
}

void TKVLCustomComboEdit::SetButtonCaption(const QString& caption) {
    FLabel->setText(caption);
    FLabel->move(FLabel->x(), 2);
    PlaceBox();
}

void TKVLCustomComboEdit::SetButtonColor(TColor color) {
    FButtonColor = color;
    QPalette pal = FLabel->palette();
    pal.setColor(QPalette::Window, ColorToQColor(color));
    FLabel->setPalette(pal);
    // A label leaves its background unpainted by default, so the palette colour alone would not
    // show.
    FLabel->setAutoFillBackground(true);
}

void TKVLCustomComboEdit::DoEnter() {
    SetMaxLength(EnterMaxLength(MaxLength()));
    EnterColor();
    TKVBoxEdit::DoEnter();
}

void TKVLCustomComboEdit::DoExit() {
    ExitColor();
    TKVBoxEdit::DoExit();
}
