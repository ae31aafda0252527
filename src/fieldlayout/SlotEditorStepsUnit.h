#pragma once
// The steps the bill slot panels start and finish their editors with: editors parked out of view,
// the 21 slot labels named, and an unbound editor laid over its bound twin.

#include <QString>
#include <functional>
#include <initializer_list>
#include <vector>

#include "FieldPlacementUnit.h"

inline constexpr int SlotOutOfViewTop = 1000;

// Names one below the other from SlotOutOfViewTop at Left 63, NoteEditor 738 wide, the others 135.
void ParkSlotEditors(TFieldPlacement& P, const std::vector<QString>& Names, const QString& NoteEditor);
// Labels LabelBase + 1 .. 21 shown at Top(slot): the first reads FirstCaption, the others "未定义".
void StartSlotLabels(TFieldPlacement& P, int LabelBase, const QString& FirstCaption, const std::function<int(int Slot)>& Top);
// The first of Steps (the date, choice, text and number placings) that takes the row: the editor
// it bound, or ''.
template <class TLayout>
using TSlotPlaceStep = QString (*)(TLayout& L, const QString& FieldName, const QString& FindType, const QString& Caption,
                               double Slot);
template <class TLayout>
QString PlaceInFirstStep(std::initializer_list<TSlotPlaceStep<TLayout>> Steps, TLayout& L, const QString& FieldName,
                         const QString& FindType, const QString& Caption, double Slot) {
    for (const TSlotPlaceStep<TLayout> step : Steps) {
        QString editor = step(L, FieldName, FindType, Caption, Slot);
        if (!editor.isEmpty()) return editor;
    }
    return {};
}

// Over laid on Under: its Left, Top and tab order, and raised above it; Over's place.
TEditorPlace& LayEditorOver(TFieldPlacement& P, const QString& Over, const QString& Under);
