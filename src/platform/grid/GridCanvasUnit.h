#pragma once
// The drawing surface that cell hooks receive, as the class library has it: a brush, a font with
// its colour and a pen over a QPainter. Hooks set the colours; the grid's drawing uses them.

#include <QFont>
#include <QPainter>
#include <QRect>
#include <QString>

#include "FieldsUnit.h"
#include "ControlsUnit.h"
#include "GraphicsUnit.h"

// The state of a cell being drawn.
enum TGridDrawStateItem { gdSelected = 1, gdFocused = 2, gdFixed = 4 };
using TGridDrawState = int;

struct TCanvasBrush {
    TColor Color = clWindow;
};

struct TCanvasPen {
    TColor Color = clBlack;
};

struct TCanvasFont : QFont {
    TCanvasFont() = default;
    explicit TCanvasFont(const QFont& font) : QFont(font) {}
    TColor Color = clWindowText;
};

class TCanvas {
public:
    TCanvas(QPainter& painter, const QFont& font);

    TCanvasBrush* const Brush = &FBrush;
    TCanvasFont* const Font = &FFont;
    TCanvasPen* const Pen = &FPen;

    QPainter& Painter() { return FPainter; }
    void FillRect(const QRect& rect);
    void TextOut(int x, int y, const QString& text);
    // Text inside rect (clipped) with the alignment, 2 pixels from the side it is aligned to.
    void TextRect(const QRect& rect, const QString& text, TAlignment alignment);
    int TextWidth(const QString& text) const;
    int TextHeight(const QString& text) const;
    void MoveTo(int x, int y);
    void LineTo(int x, int y);

private:
    void ApplyFont();

    QPainter& FPainter;
    TCanvasBrush FBrush;
    TCanvasFont FFont;
    TCanvasPen FPen;
    QPoint FPenPos;
};
