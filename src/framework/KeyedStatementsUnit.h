#pragma once
// The update statements of a table whose rows are found by the old values of their key columns.

#include <QString>
#include <QStringList>

class TUpdateSQL;

// Update's modify statement sets Columns of the row whose KeyColumns hold their old values; with
// InsertAndDelete also the insert statement of Columns and the delete statement of that row.
void SetKeyedStatements(TUpdateSQL* Update, const QString& Table, const QStringList& Columns,
                        const QStringList& KeyColumns, bool InsertAndDelete = true);
