/*
 * Carries a computed placement over to live controls, which it finds by component name, and reads
 * the layout rows such a placement starts from. Editors are bound and moved first, then put in tab
 * and stacking order, and labels come last, because fitting a caption measures the room left by
 * the editors' final bounds. Names without a matching component are passed over silently.
 */
#include "FieldPlacementBinderUnit.h"

#include <QFontInfo>
#include <QLabel>
#include <algorithm>

#include "DataSetUnit.h"
#include "KVEditUnit.h"
#include "StdCtrlsUnit.h"

namespace {
// The smallest pixel size a slot caption is drawn in to show whole.
constexpr int SmallestCaptionPixels = 9;

// Where a right-aligned caption may begin: right of the panel's edge and of any other shown control
// on its line that ends left of the caption's right edge.
int CaptionRoomLeft(const TLabel* Label) {
    // All rectangles are in the parent's coordinates. QRect::right is the last pixel inside, hence
    // the 1 added below: a box at left 10 and width 63 ends at 72, so the caption may begin at 73.
    const QWidget* self = Label->Widget();
    const QRect own = self->geometry();
    int left = 0;
    for (const QObject* child : self->parentWidget()->children()) {
        const auto* w = qobject_cast<const QWidget*>(child);
        // isVisibleTo also holds for controls of a window not yet shown, so the fit works before
        // the first show. Other labels do not limit the room.
        if (!w || w == self || !w->isVisibleTo(self->parentWidget()) || qobject_cast<const QLabel*>(w))
            continue;
        const QRect r = w->geometry();
        if (r.top() <= own.bottom() && r.bottom() >= own.top() && r.right() < own.right())
            left = std::max(left, r.right() + 1);
    }
    return left;
}

template <class T>
void Bind(T* edit, const TEditorPlace& place, TDataSource* source) {
    // An unbound place leaves the source and column the editor already has untouched.
    if (!place.Bound)
        return;
    edit->SetDataSource(source);
    edit->SetDataField(place.DataField);
}
}  // namespace

void FitCaptionToRoom(TLabel* Label) {
    if (!Label->AutoSize() || Label->Alignment() != TAlignment::taRightJustify || !Label->Widget()->parentWidget())
        return;
    const int room = CaptionRoomLeft(Label);
    // QFontInfo gives the real pixel size even for a font set in points, where QFont::pixelSize
    // returns -1. From 12 pixels the loop tries 11, 10 and 9, stopping as soon as the caption
    // fits; Left is read again after each new font because the auto-sized label moves its left
    // edge.
    QFont font = Label->Font();
    for (int pixels = QFontInfo(font).pixelSize() - 1; Label->Left() < room && pixels >= SmallestCaptionPixels;
         --pixels) {
        font.setPixelSize(pixels);
        Label->SetFont(font);
    }
}

std::vector<TPlacedRow> ReadPlacedRows(TDataSet& LayoutQuery) {
    std::vector<TPlacedRow> rows;
    // The query is left at its end, so a caller that needs a current row has to position it again.
    for (LayoutQuery.First(); !LayoutQuery.Eof(); LayoutQuery.Next())
        rows.push_back({LayoutQuery.FieldByName(QStringLiteral("FIELD_NAME"))->AsString(),
                        LayoutQuery.FieldByName(QStringLiteral("FIELD_FIND_TYPE"))->AsString(),
                        LayoutQuery.FieldByName(QStringLiteral("FIELD_ORDER"))->AsString(),
                        LayoutQuery.FieldByName(QStringLiteral("FIELD_DISPLAY_NAME"))->AsString()});
    return rows;
}

void ApplyPlacementToControls(const TFieldPlacement& P, TComponent* Owner, TDataSource* Source,
                              const QString& LabelPrefix) {
    std::vector<std::pair<int, TControl*>> ordered, raised;
    for (const auto& [name, place] : P.Editors) {
        auto* control = dynamic_cast<TControl*>(Owner->FindComponent(name));
        if (!control)
            continue;
        if (auto* plain = dynamic_cast<TKVDBEdit*>(control))
            Bind(plain, place, Source);
        else if (auto* button = dynamic_cast<TKVDBComboEdit*>(control))
            Bind(button, place, Source);
        // The control keeps its own height; the placement gives only the left, top and width.
        control->SetBounds(place.Left, place.Top, place.Width, control->Height());
        control->SetTabStop(place.TabStop);
        if (place.TabOrder >= 0)
            ordered.emplace_back(place.TabOrder, control);
        if (place.Raised)
            raised.emplace_back(place.Raised, control);
    }
    // A tab order moves the control among its siblings: set them from the lowest up.
    const auto byFirst = [](const auto& a, const auto& b) { return a.first < b.first; };
    // The sort is stable, so editors with equal tab orders keep their sequence from P.Editors.
    std::stable_sort(ordered.begin(), ordered.end(), byFirst);
    for (const auto& [order, control] : ordered)
        control->SetTabOrder(order);
    // Each raise puts a control above its siblings, so going upwards leaves the highest number in
    // front: where 1 and 2 overlap, 2 covers 1.
    std::sort(raised.begin(), raised.end(), byFirst);
    for (const auto& [order, control] : raised)
        control->Widget()->raise();
    if (LabelPrefix.isEmpty())
        return;
    for (const auto& [n, place] : P.Labels) {
        auto* label = dynamic_cast<TLabel*>(Owner->FindComponent(LabelPrefix + QString::number(n)));
        if (!label)
            continue;
        label->SetCaption(place.Caption);
        label->SetTop(place.Top);
        label->SetVisible(place.Visible);
        // The caption and top must be set by now, since both the label's width and the controls on
        // its line depend on them.
        if (place.Visible)
            FitCaptionToRoom(label);
    }
}
