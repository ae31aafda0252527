#pragma once
// The per-year tables of settled delivery bills: KV_<yyyy>_SELL_MASTER_TABLE and
// KV_<yyyy>_SELL_DETAIL_TABLE. Only a year of four ASCII digits names them, so no other text ever
// reaches a table name or a statement through a year.

#include <QString>
#include <QStringList>

// Year is exactly four ASCII digits ("2024"; not "24", "2024a" or full-width digits).
bool IsSettlementYear(const QString& Year);
// The headers' table, then the lines' table, of a settlement year; empty for any other text.
QStringList YearTableNames(const QString& Year);
