#pragma once
// The pickers behind a layout-driven record editor's value-list and date editors, and the Enter
// rules of those editors, shared by the record editors of every folder.

#include <QString>
#include <functional>

class TComponent;
class TDataSet;
class TKVDBComboEdit;

// The button opens the list; Enter opens it while Editing(), and the focus stays when nothing was
// chosen (Choose returns False).
void BindValueListEditor(TKVDBComboEdit* Edit, std::function<bool()> Editing, std::function<bool()> Choose);
// The button opens the calendar; Enter opens it on an empty editor while Editing(), and the focus
// stays when nothing was picked; a date already there lets Enter move on.
void BindDatePickerEditor(TKVDBComboEdit* Edit, std::function<bool()> Editing, std::function<bool()> Choose);

// The value list of Field from Table under Caption (a window of Owner); True when a value was chosen
// and written into Record (still in edit or insert).
bool ChooseListValueInto(TDataSet* Record, const QString& Field, const QString& Caption, const QString& Table,
                         TComponent* Owner = nullptr);
// The calendar from Edit's text; True when a date was picked and written into Record's Field.
bool PickDateIntoField(TDataSet* Record, TKVDBComboEdit* Edit, const QString& Field);
