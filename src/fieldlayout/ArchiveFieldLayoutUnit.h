#pragma once
// What the client and provider field layouts build alike: the key entries of their pools, the
// spare fields reached only by typing, the four fixed slots and the designer's slot rules, look
// and standing editors.

#include <QString>
#include <vector>

#include "FieldLayoutKindUnit.h"

// A kind over Table (its rows read by FIELD_ORDER) of RecordTable, its pool opened with the spare
// families and the key entries.
TFieldLayoutKind MakeArchiveKind(const QString& Prefix, const QString& Table, const QString& RecordTable);
// Appends the number and name (locked), phone, address and note (locked), contact and employee
// entries on <Prefix>ID ... <Prefix>EMPLOYEE_NAME.
void AddArchiveKeyFields(std::vector<TPoolField>& Pool, const QString& Prefix);
// The spare field N of a family, free and not listed, with one preview: its date preview for find
// type "D", else its plain preview.
TPoolField TypedSpareField(const QString& Prefix, const char* Kind, const char* Column, int N,
                           const QString& FieldType, int Width, const QString& FindType, TPreviewKind Preview);
// The number, name, address and note in slots 1, 2, 21 and 22 (the note stored as 26), captioned.
std::vector<TFixedSlot> ArchiveFixedSlots(const QString& Prefix, const QString& IdCaption, const QString& NameCaption,
                                          const QString& AddressCaption, const QString& NoteCaption);
// The number, name and note kept to their slots, the designer window captioned Caption, the
// address and note buttons below the grid, the standing editors and grid slots from 3.
void SetArchiveDesigner(TFieldLayoutKind& Kind, const QString& Prefix, const QString& Caption);
