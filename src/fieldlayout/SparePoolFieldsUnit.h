#pragma once
// The pool entries the record field layouts build alike: a plain entry, a numbered spare field of a
// family ("1字符字段" on <Prefix>TEXT_FIELD1), the standard spare families, and the value-list
// table of a spare text field.

#include <QString>

#include "FieldLayoutKindUnit.h"

// An entry on FieldName with its type, widths, find type and method lock.
TPoolField PoolField(const QString& Label, const QString& FieldName, const QString& FieldType, int Width,
                     int DisplayWidth, const QString& FindType, TMethodLock Lock);
// The spare field N of a family: labelled "N<Kind>", on <Prefix><Column>N, its editors named
// without Prefix, shown 20 wide as a string and 10 wide otherwise.
TPoolField SparePoolField(const QString& Prefix, const char* Kind, const char* Column, int N,
                          const QString& FieldType, int Width, const QString& FindType, TMethodLock Lock);
// The editors a field usually gets by its type: a string one plain under "T" and with a button
// under "DT", a date its calendar under "D", a number one plain under "T".
void GiveUsualEditors(TPoolField& Field);
// Appends the listed spare families: six text fields (the sixth 160 wide, the others 50), three
// date fields and three number fields taking NumberLock.
void AddSpareFamilies(std::vector<TPoolField>& Pool, const QString& Prefix, TMethodLock NumberLock);
// The value-list table KV_<Prefix>TEXT_FIELDn_TABLE of the spare text field <Prefix>TEXT_FIELDn,
// n from 1 to Count ('' for another field).
QString SpareValueListTable(const QString& FieldName, const QString& Prefix, int Count);
