/*
 * Connects combo editors to a chooser and writes the picked value into the record. The Bind
 * functions install handlers that call the caller's Editing and Choose; the other two open a
 * dialog, then test the record's state before writing.
 */
#include "SlotEditorPickersUnit.h"

#include "DataSetUnit.h"
#include "DateFormUnit.h"
#include "KVEditUnit.h"
#include "KVQueryUnit.h"
#include "ModalDialogUnit.h"
#include "SelectEditFormUnit.h"
#include "SharedState.h"

namespace {
bool Editing(const TDataSet* Record) {
    return Record && (Record->State() == dsEdit || Record->State() == dsInsert);
}

void BindButton(TKVDBComboEdit* Edit, const std::function<bool()>& Editing, const std::function<bool()>& Choose,
                bool ButtonWhileEditing) {
    // The callbacks are captured by value, so the handler does not depend on the caller's
    // arguments staying alive.
    Edit->OnButtonClick = [Editing, Choose, ButtonWhileEditing](TObject*) {
        if (!ButtonWhileEditing || Editing())
            Choose();
    };
}
}  // namespace

void BindValueListEditor(TKVDBComboEdit* Edit, std::function<bool()> Editing, std::function<bool()> Choose,
                         bool ButtonWhileEditing) {
    BindButton(Edit, Editing, Choose, ButtonWhileEditing);
    // Outside editing Choose is not run and Handled is false, so Enter moves on.
    Edit->OnSelect = [Editing, Choose](bool& Handled) { Handled = Editing() && !Choose(); };
}

void BindDateEditor(TKVDBComboEdit* Edit, std::function<bool()> Editing, std::function<bool()> Choose,
                    bool ButtonWhileEditing) {
    BindButton(Edit, Editing, Choose, ButtonWhileEditing);
    Edit->OnSelect = [Editing, Choose, Edit](bool& Handled) {
        // The order matters: Choose comes last, so a filled editor opens no calendar. Text of
        // spaces counts as empty.
        Handled = Editing() && Edit->Text().trimmed().isEmpty() && !Choose();
    };
}

bool ChooseListValueInto(TDataSet* Record, const QString& Field, const QString& Caption, const QString& Table) {
    auto* chooser = CreateForm<TSelectEditForm>(nullptr);
    chooser->Setup(Field, Caption, Table);
    chooser->Query->OpenQuery();
    QString value;
    bool chosen = false;
    ExecuteDialog(chooser, [&] {
        chosen = true;
        value = chooser->Query->FieldByName(Field)->AsString();
    });
    // Tested after the dialog, so a record that left editing meanwhile is not written.
    if (!chosen || !Editing(Record))
        return false;
    Record->FieldByName(Field)->SetAsString(value);
    return true;
}

bool PickDateIntoField(TDataSet* Record, TKVDBComboEdit* Edit, const QString& Field) {
    QString picked;
    PickDate(Edit->Text(), CurrentDateText, picked);
    // An empty result means no pick and leaves the field as it was.
    if (picked.isEmpty() || !Editing(Record))
        return false;
    Record->FieldByName(Field)->SetAsString(picked);
    return true;
}
