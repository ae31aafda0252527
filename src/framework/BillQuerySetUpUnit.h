#pragma once
// The steps that set a bill window's queries up for editing: update statements over a table's
// stored columns, the live cached query, insert items and edit stamps that follow the current user
// and date, duplicate checks and calculated fields.

#include <QString>
#include <QStringList>

#include "FieldsDataUnit.h"

class TDataSet;
class TKVQuery;
class TUpdateSQL;

// Update, insert and delete statements over Columns, the row found by the old values of Keys
// (ModifyOnly: the update statement alone).
void FillBillStatements(TUpdateSQL& Update, const QString& Table, const QStringList& Columns, const QStringList& Keys,
                        bool ModifyOnly = false);
// The query live on Table in the main database, with cached updates written through Update.
void PrepareEditingQuery(TKVQuery& Query, const QString& Table, TUpdateSQL& Update);
TInsertData BillInsertItem(const QString& Field, const QString& Kind, const QString& Value = {}, int Length = 0,
                           const QString& Prefix = {});
// EDIT_NAME and EDIT_DATE := the current user and date.
TEditDataArrayRef BillEditStamps();
// The A items and stamps take the user and the date as they stand when a record is added or edited.
void RefreshStampValues(TInsertDataArray* Inserts, TEditDataArray* Edits);
// A duplicate check on Trigger (quoted) refused with Message.
TCheckData BillDuplicateCheck(const QString& Prefix, const QString& Trigger, const QString& Message, bool InPreSave);
void AddCalculatedField(TDataSet& DataSet, const QString& Name);
