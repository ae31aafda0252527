#include "RecordEditPickersUnit.h"

#include "DataSetUnit.h"
#include "DateFormUnit.h"
#include "KVEditUnit.h"
#include "ModalDialogUnit.h"
#include "SelectEditFormUnit.h"
#include "SharedState.h"

namespace {
bool Editing(const TDataSet* Record) {
    return Record && (Record->State() == dsEdit || Record->State() == dsInsert);
}
}  // namespace

void BindValueListEditor(TKVDBComboEdit* Edit, std::function<bool()> Editing, std::function<bool()> Choose) {
    Edit->OnButtonClick = [Choose](TObject*) { Choose(); };
    Edit->OnSelect = [Editing, Choose](bool& Handled) { Handled = Editing() && !Choose(); };
}

void BindDatePickerEditor(TKVDBComboEdit* Edit, std::function<bool()> Editing, std::function<bool()> Choose) {
    Edit->OnButtonClick = [Choose](TObject*) { Choose(); };
    Edit->OnSelect = [Editing, Choose, Edit](bool& Handled) {
        Handled = Editing() && Edit->Text().trimmed().isEmpty() && !Choose();
    };
}

bool ChooseListValueInto(TDataSet* Record, const QString& Field, const QString& Caption, const QString& Table,
                         TComponent* Owner) {
    auto* chooser = CreateForm<TSelectEditForm>(Owner);
    chooser->Setup(Field, Caption, Table);
    chooser->OpenOrFree();
    QString value;
    bool chosen = false;
    ExecuteDialog(chooser, [&] {
        chosen = true;
        value = chooser->Query->FieldByName(Field)->AsString();
    });
    if (!chosen || !Editing(Record))
        return false;
    Record->FieldByName(Field)->SetAsString(value);
    return true;
}

bool PickDateIntoField(TDataSet* Record, TKVDBComboEdit* Edit, const QString& Field) {
    QString picked;
    PickDate(Edit->Text(), CurrentDateText, picked);
    if (picked.isEmpty() || !Editing(Record))
        return false;
    Record->FieldByName(Field)->SetAsString(picked);
    return true;
}
