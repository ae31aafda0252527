#pragma once
// TKVPanel: a panel with a drop shadow at the right and bottom, a one-pixel raised or lowered border
// around its face and an embossed caption.

#include "ExtCtrlsUnit.h"

enum class TBorderLine { blNone, blRaised, blLowered };
enum class TTextStyle { txNone, txLowered, txRaised };

class TKVPanel : public TPanel {
public:
    explicit TKVPanel(TComponent* AOwner);

    TBorderLine BorderLine() const { return FBorderLine; }
    void SetBorderLine(TBorderLine value);
    TColor Color_High() const { return FColorHigh; }
    void SetColor_High(TColor value);
    TColor Color_Low() const { return FColorLow; }
    void SetColor_Low(TColor value);
    TColor FaceColor() const { return FFaceColor; }
    void SetFaceColor(TColor value);
    TColor ShadowColor() const { return FShadowColor; }
    void SetShadowColor(TColor value);
    int ShadowWidth() const { return FShadowWidth; }
    void SetShadowWidth(int value);  // forced into 0..10
    TTextStyle TextStyle() const { return FTextStyle; }
    void SetTextStyle(TTextStyle value);
    void SetColor(TColor color) override;

    // The face (right and bottom exclusive, as painted) and the rectangle the child controls fill.
    QRect FaceRect() const;
    QRect AlignRect() const;

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void Changed();

    TBorderLine FBorderLine = TBorderLine::blRaised;
    TColor FColorHigh = 14739688;
    TColor FColorLow = 6852002;
    TColor FFaceColor = clBtnFace;
    TColor FShadowColor = clGray;
    int FShadowWidth = 2;
    TTextStyle FTextStyle = TTextStyle::txRaised;
};
