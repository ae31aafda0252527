#pragma once
// The rules of stocktaking records (KV_ENDPRODUCT_CHECK_TABLE), without windows: the description
// arrays, the list statement, the live figures of a record and the verification that moves a
// product's stock by a record's difference.

#include <QString>
#include <QStringList>

#include "FieldsDataUnit.h"

inline const QString CheckStatusOpen = QStringLiteral("未审核");
inline const QString CheckStatusVerified = QStringLiteral("已审核");

// The 23 columns of the list (money in digit boxes with Financial).
TFieldsDataArray EndproductCheckColumns(bool Financial);
// The fields offered to print templates and the Excel export.
TPrintFieldsArray EndproductCheckPrintFields();
// The six sort choices with their ORDER BY fields (the date choices descending with Descending).
void EndproductCheckSortChoices(bool Descending, QStringList& Captions, QStringList& Fields);
// SelectHead [+ " AND " + FindCondition] + SortClause.
QString EndproductCheckListSql(const QString& SelectHead, const QString& FindCondition, const QString& SortClause);
// "ENDPRODUCT_ID = 'id' AND ENDPRODUCT_NAME = 'name'", quotes doubled.
QString EndproductCheckProductCondition(const QString& ProductID, const QString& ProductName);

// The difference amount: Difference × Price rounded by the amount setting.
QString CheckMoneyText(double Difference, double Price, int Decimals, const QString& Rule);
// The unit price from an amount: Money ÷ Difference rounded by the price setting; empty when the
// difference is 0 (the price stays).
QString CheckPriceText(double Money, double Difference, int Decimals, const QString& Rule);

// "只有最后的盘点记录才可以进行审核操作" unless CheckID is the highest number of the whole table.
QString NewestCheckRefusal(const QString& CheckID);

// Gives the record CheckID the status Status, stamped with UserName and WorkDate, and moves its
// product's stock (read from the table) by the record's difference: added for "已审核", taken back
// for "未审核", rounded to the unit's decimals. The product row gets only its stock and edit stamps.
// One transaction: an error changes nothing and propagates. False (nothing written) when the record
// already holds Status or is gone.
bool SetEndproductCheckStatus(const QString& CheckID, const QString& Status, const QString& UserName,
                              const QString& WorkDate);
