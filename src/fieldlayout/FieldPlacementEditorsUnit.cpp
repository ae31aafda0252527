/*
 * Walks the fixed columns, then the step fields with their twins, and creates the editors that the
 * owner does not have yet.
 */
#include "FieldPlacementEditorsUnit.h"

#include "KVEditUnit.h"

void AddPlacementEditors(TComponent* Owner, QWidget* Parent, const TPlacementParams& Params,
                         int NumberMaxLength) {
    const auto make = [&](const QString& name, TPlaceStep step) {
        // The first mention of a name decides its kind of box, and a second call adds nothing. A
        // fixed column's editor is made as plain text even if a later field names it with a number
        // step.
        if (name.isEmpty() || Owner->FindComponent(name))
            return;
        TControl* control;
        if (name.startsWith(QLatin1String("KVDBComboEdit_"))) {
            auto* edit = Add<TKVDBComboEdit>(Owner, name, Parent);
            if (step == psDate)
                edit->SetEditType(etDate);
            control = edit;
        } else {
            auto* edit = Add<TKVDBEdit>(Owner, name, Parent);
            if (step == psNumber) {
                edit->SetEditType(etFloat);
                if (NumberMaxLength)
                    edit->SetMaxLength(NumberMaxLength);
            }
            control = edit;
        }
        // New editors share one hidden spot until a placement moves them.
        control->SetBounds(Params.Lefts[0], Params.HiddenTop, Params.EditorWidth, 20);
        control->SetTabStop(false);
    };
    for (const TFixedColumn& c : Params.FixedColumns)
        make(c.Editor, psText);
    for (const TStepField& f : Params.Fields) {
        make(f.Editor, f.Step);
        // A twin gets a text or choice step, so it never becomes a date or number box here.
        make(f.Twin, f.Step == psChoice ? psText : psChoice);
    }
}
