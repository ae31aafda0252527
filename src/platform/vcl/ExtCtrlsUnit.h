#pragma once
// Further controls: panel, image, radio group, splitter and the timer.

#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QSplitter>
#include <QTimer>
#include <vector>

#include "StdCtrlsUnit.h"

enum class TPanelBevel { bvNone, bvLowered, bvRaised, bvSpace };

class TPanel : public TWinControl<QFrame> {
public:
    explicit TPanel(TComponent* AOwner);
    QString Caption() const { return FCaption; }
    void SetCaption(const QString& caption);
    TPanelBevel BevelOuter() const { return FBevelOuter; }
    void SetBevelOuter(TPanelBevel bevel);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment alignment);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QString FCaption;
    TPanelBevel FBevelOuter = TPanelBevel::bvRaised;
    TAlignment FAlignment = TAlignment::taCenter;
};

// A picture: drawn at its size from the top left, centred, stretched, or stretched keeping its
// proportions.
class TImage : public TWinControl<QWidget> {
public:
    explicit TImage(TComponent* AOwner);
    const QImage& Picture() const { return FPicture; }
    void SetPicture(const QImage& picture);
    bool Stretch() const { return FStretch; }
    void SetStretch(bool v);
    bool Proportional() const { return FProportional; }
    void SetProportional(bool v);
    bool Center() const { return FCenter; }
    void SetCenter(bool v);
    // Where the picture is drawn inside the control.
    QRect DestRect() const;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QImage FPicture;
    bool FStretch = false;
    bool FProportional = false;
    bool FCenter = false;
};

// A group of radio buttons made from Items, in Columns columns; OnClick when ItemIndex changes.
// The group is at least as high as its rows need.
class TRadioGroup : public TWinControl<QGroupBox> {
public:
    explicit TRadioGroup(TComponent* AOwner);
    QString Caption() const { return title(); }
    void SetCaption(const QString& caption) { setTitle(caption); }
    TStrings& Items() { return FItems; }
    int ItemIndex() const { return FItemIndex; }
    void SetItemIndex(int index);
    int Columns() const { return FColumns; }
    void SetColumns(int columns);
    // The radio button of an item.
    QRadioButton* Buttons(int index) const { return FButtons.at(static_cast<size_t>(index)); }

protected:
    void changeEvent(QEvent* e) override;

private:
    void Rebuild();
    void FitRows();
    QGridLayout* grid() const { return static_cast<QGridLayout*>(layout()); }
    TStrings FItems;
    std::vector<QRadioButton*> FButtons;
    int FItemIndex = -1;
    int FColumns = 1;
    bool FUpdating = false;
};

// A bar between aligned controls: dragging it resizes the control docked just before it on the same
// side, keeping that control and the room beyond the splitter at least MinSize; OnMoved after each
// move. Aligned left (3 pixels wide) until set otherwise.
class TSplitter : public TWinControl<QWidget> {
public:
    explicit TSplitter(TComponent* AOwner);
    int MinSize() const { return FMinSize; }
    void SetMinSize(int size) { FMinSize = qMax(1, size); }
    // The control the splitter resizes, or nullptr when none is docked beside it.
    TControl* Control() const;
    // Moves the bar by delta pixels (towards the right or the bottom), as a drag does.
    void MoveBy(int delta);

    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;

    TNotifyEvent OnMoved;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    bool Vertical() const { return Align() == alLeft || Align() == alRight; }
    // The control's extent along the splitter's axis.
    int SizeOf(const TControl* c) const { return Vertical() ? c->Width() : c->Height(); }
    int ParentPos(int X, int Y) const;
    int FMinSize = 30;
    bool FDragging = false;
    int FDragFrom = 0;
};

// Raises OnTimer every Interval milliseconds while Enabled.
class TTimer : public TComponent {
public:
    explicit TTimer(TComponent* AOwner);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool enabled);
    int Interval() const { return FInterval; }
    void SetInterval(int interval);
    // Raises OnTimer now, as when the interval has passed (tests do not wait for it).
    void Timer();

    TNotifyEvent OnTimer;

private:
    void Update();
    QTimer FTimer;
    bool FEnabled = true;
    int FInterval = 1000;
};
