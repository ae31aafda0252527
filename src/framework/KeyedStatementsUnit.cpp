#include "KeyedStatementsUnit.h"

#include "UpdateSqlUnit.h"

void SetKeyedStatements(TUpdateSQL* Update, const QString& Table, const QStringList& Columns,
                        const QStringList& KeyColumns, bool InsertAndDelete) {
    QStringList sets, params, keys;
    for (const QString& c : Columns) {
        sets << c + QStringLiteral(" = :") + c;
        params << QLatin1Char(':') + c;
    }
    for (const QString& k : KeyColumns)
        keys << k + QStringLiteral(" = :OLD_") + k;
    const QString where = QStringLiteral(" WHERE ") + keys.join(QStringLiteral(" AND "));
    Update->ModifySQL().SetText(QStringLiteral("UPDATE ") + Table + QStringLiteral(" SET ") +
                                sets.join(QStringLiteral(", ")) + where);
    if (!InsertAndDelete)
        return;
    Update->InsertSQL().SetText(QStringLiteral("INSERT INTO ") + Table + QStringLiteral(" (") +
                                Columns.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
                                params.join(QStringLiteral(", ")) + QLatin1Char(')'));
    Update->DeleteSQL().SetText(QStringLiteral("DELETE FROM ") + Table + where);
}
