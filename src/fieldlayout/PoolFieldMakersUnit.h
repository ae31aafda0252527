#pragma once
// The makers the bill field layouts build their pools with: the text and date fields with their
// usual editors, and the line layouts' note settings.

#include "FieldLayoutKindUnit.h"

// A text field with both editors: plain for "T", with a button for "DT".
TPoolField PoolTextField(const QString& Label, const QString& Name, int Width, int DisplayWidth, bool PoolLocked = false);
// A date field with its calendar editor.
TPoolField PoolDateField(const QString& Label, const QString& Name, TMethodLock Lock, bool PoolLocked = false);

// A line layout's note NoteField: in any slot, 740 wide, the other fields kept, no sort key shown.
void UseLineLayoutNote(TFieldLayoutKind& Kind, const QString& NoteField);
