#pragma once
// The makers the bill field layouts build their pools with: the field types and input methods they
// name, the text and date fields with their usual editors, and the line layouts' note settings.

#include "FieldLayoutKindUnit.h"

namespace PoolFieldTypes {
inline const QString S = QStringLiteral("String");
inline const QString D = QStringLiteral("Date");
inline const QString F = QStringLiteral("Float");
inline const QString T = QStringLiteral("T");
inline const QString DT = QStringLiteral("DT");
inline const QString DD = QStringLiteral("D");
}  // namespace PoolFieldTypes

// A text field with both editors: plain for "T", with a button for "DT".
TPoolField PoolTextField(const QString& Label, const QString& Name, int Width, int DisplayWidth, bool PoolLocked = false);
// A date field with its calendar editor.
TPoolField PoolDateField(const QString& Label, const QString& Name, TMethodLock Lock, bool PoolLocked = false);

// A line layout's note NoteField: in any slot, 740 wide, the other fields kept, no sort key shown.
void UseLineLayoutNote(TFieldLayoutKind& Kind, const QString& NoteField);
