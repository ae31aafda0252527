#pragma once
// The pickers behind the date and value-list editors of the layout-driven record editors: what
// their button and the Enter key do, and writing the picked value into the record.

#include <QString>
#include <functional>

class TDataSet;
class TKVDBComboEdit;

// The button runs Choose (only while Editing when ButtonWhileEditing); Enter runs it while Editing
// and keeps the focus when nothing was chosen, and moves on otherwise.
void BindValueListEditor(TKVDBComboEdit* Edit, std::function<bool()> Editing, std::function<bool()> Choose,
                         bool ButtonWhileEditing);
// As BindValueListEditor, but Enter opens the calendar only on an empty editor; a date already
// there lets Enter move on.
void BindDateEditor(TKVDBComboEdit* Edit, std::function<bool()> Editing, std::function<bool()> Choose,
                    bool ButtonWhileEditing);

// The value list of Field from Table under Caption; True when a value was chosen and written into
// Record, which is being edited.
bool ChooseListValueInto(TDataSet* Record, const QString& Field, const QString& Caption, const QString& Table);
// The calendar from Edit's text (the working date when empty); True when a date was picked and
// written into Field of Record, which is being edited.
bool PickDateIntoField(TDataSet* Record, TKVDBComboEdit* Edit, const QString& Field);
