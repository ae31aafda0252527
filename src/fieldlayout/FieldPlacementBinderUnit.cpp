#include "FieldPlacementBinderUnit.h"

#include <algorithm>

#include "DataSetUnit.h"
#include "KVEditUnit.h"
#include "StdCtrlsUnit.h"

namespace {
template <class T>
void Bind(T* edit, const TEditorPlace& place, TDataSource* source) {
    if (!place.Bound)
        return;
    edit->SetDataSource(source);
    edit->SetDataField(place.DataField);
}
}  // namespace

std::vector<TPlacedRow> ReadPlacedRows(TDataSet& LayoutQuery) {
    std::vector<TPlacedRow> rows;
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
        control->SetBounds(place.Left, place.Top, place.Width, control->Height());
        control->SetTabStop(place.TabStop);
        if (place.TabOrder >= 0)
            ordered.emplace_back(place.TabOrder, control);
        if (place.Raised)
            raised.emplace_back(place.Raised, control);
    }
    // A tab order moves the control among its siblings: set them from the lowest up.
    const auto byFirst = [](const auto& a, const auto& b) { return a.first < b.first; };
    std::stable_sort(ordered.begin(), ordered.end(), byFirst);
    for (const auto& [order, control] : ordered)
        control->SetTabOrder(order);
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
    }
}
