#pragma once
// The types and statuses of the delivery bills as their tables store them, and the sign a return
// bill's stored amounts are shown with.

#include <QString>

inline const QString SellBillTypeDelivery = QStringLiteral("送水单");
inline const QString SellBillTypeReturn = QStringLiteral("退货单");
inline const QString SellStatusOpen = QStringLiteral("未派送");
inline const QString SellStatusDelivered = QStringLiteral("已派送");
inline const QString SellStatusCash = QStringLiteral("现金结账");
inline const QString SellStatusTickets = QStringLiteral("水票结账");

// A display value of a stored amount: -1 x the stored text (empty gives 0) on a return bill,
// the stored text's number on any other bill type.
double SellDisplayValue(const QString& BillType, const QString& StoredText);
