#include "ExtCtrlsUnit.h"

#include <QGridLayout>
#include <QPainter>
#include <algorithm>

// ---- TPanel -----------------------------------------------------------------------------------

TPanel::TPanel(TComponent* AOwner) : TWinControl<QFrame>(AOwner) {
    SetBevelOuter(FBevelOuter);
}

void TPanel::SetCaption(const QString& caption) {
    FCaption = caption;
    update();
}

void TPanel::SetBevelOuter(TPanelBevel bevel) {
    FBevelOuter = bevel;
    switch (bevel) {
        case TPanelBevel::bvRaised: setFrameStyle(QFrame::Panel | QFrame::Raised); break;
        case TPanelBevel::bvLowered: setFrameStyle(QFrame::Panel | QFrame::Sunken); break;
        default: setFrameStyle(QFrame::NoFrame); break;
    }
}

void TPanel::SetAlignment(TAlignment alignment) {
    FAlignment = alignment;
    update();
}

void TPanel::paintEvent(QPaintEvent* e) {
    QFrame::paintEvent(e);
    if (FCaption.isEmpty())
        return;
    QPainter p(this);
    p.drawText(contentsRect(), static_cast<int>(QtAlignmentOf(FAlignment)), FCaption);
}

// ---- TImage -----------------------------------------------------------------------------------

TImage::TImage(TComponent* AOwner) : TWinControl<QWidget>(AOwner) {}

void TImage::SetPicture(const QImage& picture) {
    FPicture = picture;
    update();
}

void TImage::SetStretch(bool v) {
    FStretch = v;
    update();
}

void TImage::SetProportional(bool v) {
    FProportional = v;
    update();
}

void TImage::SetCenter(bool v) {
    FCenter = v;
    update();
}

QRect TImage::DestRect() const {
    if (FPicture.isNull())
        return QRect();
    QSize size = FPicture.size();
    const QSize area = this->size();
    if (FStretch)
        size = FProportional ? size.scaled(area, Qt::KeepAspectRatio) : area;
    else if (FProportional && (size.width() > area.width() || size.height() > area.height()))
        size = size.scaled(area, Qt::KeepAspectRatio);
    QRect r(QPoint(0, 0), size);
    if (FCenter)
        r.moveCenter(rect().center());
    return r;
}

void TImage::paintEvent(QPaintEvent*) {
    if (FPicture.isNull())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(DestRect(), FPicture);
}

// ---- TRadioGroup ------------------------------------------------------------------------------

TRadioGroup::TRadioGroup(TComponent* AOwner) : TWinControl<QGroupBox>(AOwner) {
    FClickOnMouse = false;
    // Rows as close as the class library sets them: the buttons' own height, no spacing.
    auto* grid = new QGridLayout(this);
    grid->setVerticalSpacing(0);
    grid->setContentsMargins(8, 2, 8, 2);
    FItems.OnChange = [this] { Rebuild(); };
}

void TRadioGroup::Rebuild() {
    FUpdating = true;
    for (QRadioButton* b : FButtons)
        delete b;
    FButtons.clear();
    QGridLayout* grid = this->grid();
    const int count = FItems.Count();
    const int rows = (count + FColumns - 1) / FColumns;
    for (int i = 0; i < count; ++i) {
        auto* b = new QRadioButton(FItems[i], this);
        grid->addWidget(b, rows ? i % rows : 0, rows ? i / rows : 0);
        QObject::connect(b, &QAbstractButton::toggled, [this, i](bool on) {
            if (on && !FUpdating) {
                FItemIndex = i;
                Raise([this] { Click(); });
            }
        });
        FButtons.push_back(b);
    }
    if (FItemIndex >= count)
        FItemIndex = -1;
    if (FItemIndex >= 0)
        FButtons[static_cast<size_t>(FItemIndex)]->setChecked(true);
    FUpdating = false;
    FitRows();
}

void TRadioGroup::FitRows() {
    // The group is never lower than its rows need, so no two buttons overlap; it grows at once.
    grid()->activate();
    const int needed = std::max(layout()->totalMinimumSize().height(), Constraints().MinHeight);
    setMinimumHeight(needed);
    if (Height() < needed)
        SetHeight(needed);
}

void TRadioGroup::changeEvent(QEvent* e) {
    TWinControl<QGroupBox>::changeEvent(e);
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange)
        FitRows();
}

void TRadioGroup::SetItemIndex(int index) {
    if (index < -1 || index >= static_cast<int>(FButtons.size()))
        index = -1;
    if (index == FItemIndex)
        return;
    FUpdating = true;
    if (FItemIndex >= 0) {
        FButtons[static_cast<size_t>(FItemIndex)]->setAutoExclusive(false);
        FButtons[static_cast<size_t>(FItemIndex)]->setChecked(false);
        FButtons[static_cast<size_t>(FItemIndex)]->setAutoExclusive(true);
    }
    FItemIndex = index;
    if (index >= 0)
        FButtons[static_cast<size_t>(index)]->setChecked(true);
    FUpdating = false;
    Click();
}

void TRadioGroup::SetColumns(int columns) {
    FColumns = qMax(1, columns);
    Rebuild();
}

// ---- TTimer -----------------------------------------------------------------------------------

TTimer::TTimer(TComponent* AOwner) : TComponent(AOwner) {
    QObject::connect(&FTimer, &QTimer::timeout, [this] {
        if (OnTimer)
            Guarded(this, [this] { OnTimer(this); });
    });
    Update();
}

void TTimer::SetEnabled(bool enabled) {
    FEnabled = enabled;
    Update();
}

void TTimer::SetInterval(int interval) {
    FInterval = interval;
    Update();
}

void TTimer::Update() {
    if (FEnabled && FInterval > 0)
        FTimer.start(FInterval);
    else
        FTimer.stop();
}
