#pragma once
// TKV3DLabel: a label that draws its caption raised, inset or with a shadow, measured and sized to
// its text; TCustomExtLabel holds the behaviour, TKV3DLabel only publishes it. Over the
// accessibility interface it is a static text named by its caption.

#include <QPointer>
#include <vector>

#include "ControlsUnit.h"

enum class TDrawType { dtNone, dtShadow, dtLightRaised, dtHeavyRaised, dtLightInsert, dtHeavyInsert };

class TCustomExtLabel : public TWinControl<QWidget> {
public:
    explicit TCustomExtLabel(TComponent* AOwner);

    QString Caption() const { return FCaption; }
    void SetCaption(const QString& caption);
    TColor LightColor() const { return FLightColor; }
    void SetLightColor(TColor color);
    TColor DarkColor() const { return FDarkColor; }
    void SetDarkColor(TColor color);
    TDrawType DrawType() const { return FDrawType; }
    void SetDrawType(TDrawType type);
    int ShadowIndent() const { return FShadowIndent; }
    void SetShadowIndent(int indent);  // values outside -50..50 are ignored
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool transparent);
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool autoSize);
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool wrap);
    bool ShowAccelChar() const { return FShowAccelChar; }
    void SetShowAccelChar(bool show);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment alignment);
    // The control that takes the focus on the caption's accelerator; cleared when it is destroyed.
    TControl* FocusControl() const;
    void SetFocusControl(TControl* control);
    void SetColor(TColor color) override;

    // One copy of the text: its colour and its offset from the text rectangle, in drawing order.
    struct TTextPass {
        TColor Color;
        QPoint Offset;
    };
    std::vector<TTextPass> DrawPasses() const;
    // The text's size as measured for the automatic size.
    QSize MeasureText() const;
    // The caption as read, without its accelerator marks.
    QString AccessibleText() const;

    TNotifyEvent OnMouseEnter;
    TNotifyEvent OnMouseLeave;

protected:
    void paintEvent(QPaintEvent* e) override;
    bool event(QEvent* e) override;
    void changeEvent(QEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    QString DrawnText(bool measuring) const;
    int TextFlags(bool wordBreak) const;
    void AdjustBounds();
    void UpdateShortcut();

    QString FCaption;
    TColor FLightColor = clWhite;
    TColor FDarkColor = clBlack;
    TDrawType FDrawType = TDrawType::dtLightRaised;
    int FShadowIndent = 2;
    bool FTransparent = false;
    bool FAutoSize = true;
    bool FWordWrap = false;
    bool FShowAccelChar = true;
    TAlignment FAlignment = TAlignment::taLeftJustify;
    QPointer<QWidget> FFocusControl;
    int FShortcutId = 0;
};

class TKV3DLabel : public TCustomExtLabel {
public:
    using TCustomExtLabel::TCustomExtLabel;
};
