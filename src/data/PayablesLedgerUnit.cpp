#include "PayablesLedgerUnit.h"

#include "DatabaseUnit.h"
#include "KVFunUnit.h"
#include "LedgerPeriodUnit.h"
#include "MoneyFunUnit.h"
#include "SharedState.h"
#include "SysOptionsUnit.h"
#include "SysUtilsUnit.h"

namespace {

const TLedgerTable Ledger{QStringLiteral("KV_STOCK_MONEY_MONTH_TABLE"), QStringLiteral("MONEY_MONTH"),
                          QStringLiteral("MONEY_START_DATE"), QStringLiteral("MONEY_END_DATE")};
const QString CrLf = QStringLiteral("\r\n");
const QString LfCr = QStringLiteral("\n\r");

struct TPayablesPosting {
    QString BillDate, ProviderID, ProviderName, ProviderRecordID;
    TLedgerMonth Month;
    double Into = 0, Out = 0;
    QString Delta;  // Into - Out rounded to 2 decimals, as text
    bool Post = true;

    QString OwnRows() const { return QStringLiteral("PROVIDER_RECORD_ID = ") + QuotedStr(ProviderRecordID); }
    QString ProviderLines() const {
        return QStringLiteral("厂商编号:") + ProviderID + CrLf + QStringLiteral("厂商名称:") + ProviderName;
    }
};

// The refusal text, '' when the posting may go on; rowFound tells whether the month has the row
// that holds the date. Only reads.
QString Refusal(const TPayablesPosting& p, bool& rowFound) {
    rowFound = false;
    const TLedgerRowsHolding holding = FindLedgerRowsHolding(Ledger, p.OwnRows(), p.Month.Date);
    const QString dateLine = QStringLiteral("帐款日期:") + p.BillDate + LfCr;
    if (holding.Count >= 2) return dateLine + p.ProviderLines() + CrLf + LedgerManyRowsText(holding.Count);
    if (holding.Count == 1) {
        if (holding.MonthText != p.Month.MonthText)
            return dateLine + p.ProviderLines() + CrLf + LedgerOtherMonthText(holding.MonthText);
        if (holding.Status == LedgerClosedStatus)
            return QStringLiteral("台帐年月:") + p.Month.MonthText + CrLf + p.ProviderLines() + CrLf +
                   QStringLiteral("台帐数据库中该厂商名称该年月的台帐记录是已审核的，不能审核该项收款记录");
        rowFound = true;
        return QString();
    }
    if (p.Post) {
        const QString otherRange = LedgerOtherRangeText(Ledger, p.OwnRows(), p.Month);
        if (!otherRange.isEmpty()) return p.ProviderLines() + CrLf + otherRange;
    }
    return QString();
}

bool CreateMonth(const TPayablesPosting& p) {
    double prior = 0;
    LedgerPriorValue(Ledger, p.OwnRows(), QStringLiteral("STOCK_TODAY_MONEY"), p.Month.MonthText, prior);
    QString today;
    RoundByRule(2, QString(), today, prior + MoneyTextToFloat(p.Delta));
    return ExecSql(
        MainDatabaseName,
        QStringLiteral("INSERT INTO KV_STOCK_MONEY_MONTH_TABLE (STATUS,MONEY_MONTH,PROVIDER_RECORD_ID,"
                       "MONEY_START_DATE,MONEY_END_DATE,STOCK_PRIOR_MONEY,STOCK_INTO_MONEY,STOCK_OUT_MONEY,"
                       "STOCK_TODAY_MONEY,CREATE_NAME,CREATE_DATE) VALUES (%1,%2,%3,%4,%5,%6,%7,%8,%9,")
                .arg(QuotedStr(LedgerOpenStatus), QuotedStr(p.Month.MonthText), QuotedStr(p.ProviderRecordID),
                     QuotedStr(p.Month.StartDate), QuotedStr(p.Month.EndDate), ShortestFloatText(prior),
                     ShortestFloatText(p.Into), ShortestFloatText(p.Out), ShortestFloatText(MoneyTextToFloat(today))) +
            QuotedStr(CurrentUserName) + QLatin1Char(',') + LedgerDateLiteral(CurrentDateText) + QLatin1Char(')'));
}

bool MoveMonthRow(const TPayablesPosting& p, const QString& sign) {
    return ExecSql(MainDatabaseName, QStringLiteral("UPDATE KV_STOCK_MONEY_MONTH_TABLE SET "
                                                    "STOCK_INTO_MONEY = COALESCE(STOCK_INTO_MONEY, 0) %1 (%2),"
                                                    "STOCK_OUT_MONEY = COALESCE(STOCK_OUT_MONEY, 0) %1 (%3),"
                                                    "STOCK_TODAY_MONEY = COALESCE(STOCK_TODAY_MONEY, 0) %1 (%4) "
                                                    "WHERE %5 AND MONEY_MONTH = %6")
                                         .arg(sign, ShortestFloatText(p.Into), ShortestFloatText(p.Out), p.Delta,
                                              p.OwnRows(), QuotedStr(p.Month.MonthText)));
}

bool WritePosting(const TPayablesPosting& p, bool rowFound) {
    const QString sign = p.Post ? QStringLiteral("+") : QStringLiteral("-");
    const bool written = !p.Post || rowFound ? MoveMonthRow(p, sign) : CreateMonth(p);
    return written &&
           ShiftLaterMonths(Ledger, p.OwnRows(), p.Month.MonthText,
                            {QStringLiteral("STOCK_PRIOR_MONEY"), QStringLiteral("STOCK_TODAY_MONEY")}, sign, p.Delta);
}

}  // namespace

bool PostStockMoneyMonth(const QString& BillDate, const QString& ProviderID, const QString& ProviderName,
                         const QString& ProviderRecordID, const QString& IntoMoney, const QString& OutMoney,
                         bool Post) {
    TPayablesPosting p;
    p.BillDate = BillDate;
    p.ProviderID = ProviderID;
    p.ProviderName = ProviderName;
    p.ProviderRecordID = ProviderRecordID;
    try {
        p.Month = LedgerMonthOf(SysIDKey::StockMoneyMonthCutDay, BillDate);
    } catch (const EConvertError&) {
        ShowError(p.ProviderLines() + CrLf + QStringLiteral("台帐年月数据错误"));
        return false;
    }
    p.Into = MoneyTextToFloat(IntoMoney);
    p.Out = MoneyTextToFloat(OutMoney);
    RoundByRule(2, QString(), p.Delta, p.Into - p.Out);
    p.Post = Post;

    bool rowFound = false;
    const QString refusal = Refusal(p, rowFound);
    if (!refusal.isEmpty()) {
        ShowWarning(refusal);
        return false;
    }
    TKVTransaction transaction(MainDatabaseName);
    if (!WritePosting(p, rowFound)) {
        transaction.Rollback();
        ShowError(QStringLiteral("修改产品采购欠款台帐数据库时发生错误"));
        return false;
    }
    transaction.Commit();
    return true;
}
