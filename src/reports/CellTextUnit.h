#pragma once
// How a cell text is measured, broken into lines and drawn: CR LF ends a line (a text ending in
// CR LF keeps an empty last line), and a line longer than the width wraps at word boundaries, or
// anywhere inside a word longer than the width. Sizes are template pixels.

#include <QFont>
#include <QRect>
#include <QStringList>

class QPainter;

// The longest cell text the template stream holds, in GBK bytes.
constexpr int MaxCellTextBytes = 3000;

// Lines of text as drawn into a box Width wide.
QStringList WrapCellText(const QString& Text, const QFont& Font, int Width);
// Height of one line of text in Font.
int CellTextLineHeight(const QFont& Font);
// Height of the text's lines in a box Width wide.
int MeasureCellText(const QString& Text, const QFont& Font, int Width);
// Draws the text from Rect's top in the lines WrapCellText gives for Rect's width, left, centred
// (1) or right (2) aligned; lines that overflow Rect are clipped to the cell's rectangle Cell.
void DrawCellText(QPainter& Painter, const QRect& Rect, const QRect& Cell, const QString& Text, const QFont& Font,
                  int HorzAlign);
// Text cut at a character boundary to at most MaxBytes GBK bytes.
QString CutToGbkBytes(const QString& Text, int MaxBytes = MaxCellTextBytes);
