/*
 * Fills in the settings that the bill layouts' pool fields and line notes have in common. The pool
 * makers fill TPoolField by position, so a change to its member order has to be followed here.
 */
#include "PoolFieldMakersUnit.h"

using namespace PoolFieldTypes;

TPoolField PoolTextField(const QString& Label, const QString& Name, int Width, int DisplayWidth, bool PoolLocked) {
    return {Label, Name, S, Width, DisplayWidth, T, PoolLocked, mlFree, pkPlain, pkButton, pkNone};
}

// The width is 0 because a date has no text length; 10 characters are shown.
TPoolField PoolDateField(const QString& Label, const QString& Name, TMethodLock Lock, bool PoolLocked) {
    return {Label, Name, D, 0, 10, DD, PoolLocked, Lock, pkNone, pkNone, pkDate};
}

void UseLineLayoutNote(TFieldLayoutKind& Kind, const QString& NoteField) {
    Kind.NoteField = NoteField;
    Kind.NotePlainWidth = 740;
    Kind.NoteAnySlot = true;
    Kind.NoteHidesOther = false;
    Kind.SortKeyVisible = false;
}
