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
    std::vector<std::pair<int, TControl*>> raised;
    for (const auto& [name, place] : P.Editors) {
        auto* control = dynamic_cast<TControl*>(Owner->FindComponent(name));
        if (!control)
            continue;
        if (auto* plain = dynamic_cast<TKVDBEdit*>(control))
            Bind(plain, place, Source);
        else if (auto* button = dynamic_cast<TKVDBComboEdit*>(control))
            Bind(button, place, Source);
        control->SetBounds(place.Left, place.Top, place.Width, control->Height());
        if (place.TabOrder >= 0)
            control->SetTabOrder(place.TabOrder);
        control->SetTabStop(place.TabStop);
        if (place.Raised)
            raised.emplace_back(place.Raised, control);
    }
    std::sort(raised.begin(), raised.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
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
