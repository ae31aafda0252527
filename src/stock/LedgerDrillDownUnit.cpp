/*
 * Turns the date texts of a ledger row into a checked range and supplies the SQL texts that filter
 * product lines by it. LedgerRange comes first, because its Start and End are what
 * LedgerDrillParams carries. The four names bound there are the four placeholders of both SQL
 * texts, so a renamed placeholder has to change in all three places.
 */
#include "LedgerDrillDownUnit.h"

#include <QDate>

namespace {
// Only the first ten characters after trimming count, so "2024-05-01 00:00:00" gives 1 May 2024.
// Empty or differently written text gives an invalid date, not an error.
QDate StoredDate(const QString& Text) { return QDate::fromString(Text.trimmed().left(10), QStringLiteral("yyyy-MM-dd")); }
QString TitleDate(const QDate& Date) { return Date.toString(QStringLiteral("yyyy年MM月dd日")); }
}  // namespace

TLedgerRange LedgerRange(const QString& StartText, const QString& EndText) {
    TLedgerRange range;
    const QDate start = StoredDate(StartText), end = StoredDate(EndText);
    // One unreadable end is enough: the range goes back with Valid false and its three texts
    // empty.
    if (!start.isValid() || !end.isValid())
        return range;
    range.Valid = true;
    range.Start = start.toString(Qt::ISODate);
    range.End = end.toString(Qt::ISODate);
    range.Title = QStringLiteral("日期范围:") + TitleDate(start) + QStringLiteral("--") + TitleDate(end);
    return range;
}

QString LedgerRangeRefusal() { return QStringLiteral("该台帐记录没有起始日期或截止日期,不能显示明细资料"); }

QString LedgerSellLineFilter() {
    return QStringLiteral("(A.ENDPRODUCT_ID = :ENDPRODUCT_ID AND  A.ENDPRODUCT_NAME = :ENDPRODUCT_NAME AND B.STATUS "
                          "<> '未派送' AND B.BILL_DATE >= :START_DATE AND B.BILL_DATE <= :END_DATE)");
}

QString LedgerPurchaseLinesSql() {
    return QStringLiteral(
        "SELECT C.PROVIDER_ID,C.PROVIDER_NAME,B.STATUS,B.BILL_TYPE,B.BILL_ID,B.BILL_DATE,B.PROVIDER_RECORD_ID,"
        "B.PROVIDER_REGION_ID,A.* FROM KV_STOCK_DETAIL_TABLE A,KV_STOCK_MASTER_TABLE B,KV_PROVIDER_TABLE C WHERE "
        "(A.BILL_RECORD_ID = B.BILL_RECORD_ID AND B.STATUS = '已审核' AND B.PROVIDER_RECORD_ID = C.PROVIDER_RECORD_ID "
        "AND (A.ENDPRODUCT_ID = :ENDPRODUCT_ID AND  A.ENDPRODUCT_NAME = :ENDPRODUCT_NAME  AND B.STATUS = '已审核' AND "
        "B.BILL_DATE >= :START_DATE AND B.BILL_DATE <= :END_DATE))");
}

TSqlParams LedgerDrillParams(const QString& ProductID, const QString& ProductName, const TLedgerRange& Range) {
    return {{QStringLiteral("ENDPRODUCT_ID"), ProductID},
            {QStringLiteral("ENDPRODUCT_NAME"), ProductName},
            {QStringLiteral("START_DATE"), Range.Start},
            {QStringLiteral("END_DATE"), Range.End}};
}
