/*
 * Posts one product line of a bill to the monthly stock ledger and the current stock, or takes it
 * back. PostEndproductMonth finds the bill's ledger month, lets Refusal check the stored rows,
 * then writes in one transaction: the month's row, the months after it, and last the product's
 * stock. Both tables move by the same rounded Delta, which keeps them level.
 */
#include "StockLedgerUnit.h"

#include <QDateTime>

#include "DatabaseUnit.h"
#include "KVFunUnit.h"
#include "LedgerPeriodUnit.h"
#include "MoneyFunUnit.h"
#include "SharedState.h"
#include "SysOptionsUnit.h"
#include "SysUtilsUnit.h"

namespace {

// Tells the shared ledger functions which table and columns to use. The SQL texts below spell the
// same names out, so a rename must change both.
const TLedgerTable Ledger{QStringLiteral("KV_ENDPRODUCT_MONTH_TABLE"), QStringLiteral("ENDPRODUCT_MONTH"),
                          QStringLiteral("BILL_START_DATE"), QStringLiteral("BILL_END_DATE")};
const QString CrLf = QStringLiteral("\r\n");

enum class TRefusalBox { None, Warning, Error };

// Filled in stages by PostEndproductMonth: the product first, then Month, and the quantities only
// after Refusal has let the posting pass.
struct TStockPosting {
    QString TypeID, ProductID, ProductName, UnitName;
    TLedgerMonth Month;
    double Into = 0, Out = 0;
    QString Delta;  // Into - Out rounded to the unit's decimals, as text
    bool Post = true;

    // A product is matched by number and name together, in the ledger as in the stock table.
    QString OwnRows() const {
        return QStringLiteral("ENDPRODUCT_ID = %1 AND ENDPRODUCT_NAME = %2")
            .arg(QuotedStr(ProductID), QuotedStr(ProductName));
    }
    QString Sign() const { return Post ? QStringLiteral("+") : QStringLiteral("-"); }
    // Every message starts with the product's number and name under their current captions.
    QString Message(const QString& text) const {
        return EndproductIDCaption + QStringLiteral("：") + ProductID + CrLf + EndproductNameCaption +
               QStringLiteral("：") + ProductName + CrLf + text;
    }
};

// The refusal and its box; TRefusalBox::None when the posting may go on. Only reads.
TRefusalBox Refusal(const TStockPosting& p, bool& rowFound, QString& text) {
    rowFound = false;
    const TLedgerRowsHolding holding = FindLedgerRowsHolding(Ledger, p.OwnRows(), p.Month.Date);
    // With several rows holding the date, there is no telling which one to move.
    if (holding.Count >= 2) {
        text = p.Message(LedgerManyRowsText(holding.Count));
        return TRefusalBox::Error;
    }
    if (holding.Count == 1) {
        // MoveMonthRows finds its row by month text, so a row stored under another month would not
        // be the one it changes.
        if (holding.MonthText != p.Month.MonthText) {
            text = p.Message(LedgerOtherMonthText(holding.MonthText));
            return TRefusalBox::Error;
        }
        // A closed month takes neither a posting nor a reversal.
        if (holding.Status == LedgerClosedStatus) {
            text = p.Message(QStringLiteral("台帐数据库中该产品该年月的台帐记录是已审核的，不能审核该项收款记录"));
            return TRefusalBox::Warning;
        }
        // Makes WriteLedger update this row instead of inserting a new one.
        rowFound = true;
        return TRefusalBox::None;
    }
    // A second row of the same month would count twice: the month must keep one period.
    const QString otherRange = LedgerOtherRangeText(Ledger, p.OwnRows(), p.Month);
    if (!otherRange.isEmpty()) {
        text = p.Message(otherRange);
        return TRefusalBox::Warning;
    }
    return TRefusalBox::None;
}

// As the program's other record ids: the stamp (yymmddhhnnss) of the first second from now whose
// id no row of the ledger holds. Rows made in one burst take the seconds after the latest stamp.
QString NewMonthRowID() {
    // Fixed-width digits make text order equal time order, which the MAX and >= below depend on.
    const QString format = QStringLiteral("yyMMddhhmmss");
    QDateTime moment = QDateTime::currentDateTime();
    Variant latest;
    GetSqlValueParam(QStringLiteral("SELECT MAX(ENDPRODUCT_MONTH_ID) FROM KV_ENDPRODUCT_MONTH_TABLE WHERE "
                                    "ENDPRODUCT_MONTH_ID >= :NOW AND length(ENDPRODUCT_MONTH_ID) = 12"),
                     {{QStringLiteral("NOW"), Variant(moment.toString(format))}}, latest);
    if (!latest.AsString().isEmpty()) {
        // Stamps at or after now lie in this century.
        const QDateTime taken =
            QDateTime::fromString(QStringLiteral("20") + latest.AsString(), QStringLiteral("yyyyMMddhhmmss"));
        // If now is 10:15:00 and the latest stamp is 10:15:02, the search starts at 10:15:03. Text
        // that is no valid time leaves the search starting from now.
        if (taken.isValid()) moment = taken.addSecs(1);
    }
    // Captures moment by reference, so each turn of the loop tests the advanced stamp.
    const auto held = [&] {
        Variant row;
        GetSqlValueParam(QStringLiteral("SELECT 1 FROM KV_ENDPRODUCT_MONTH_TABLE WHERE ENDPRODUCT_MONTH_ID = :ID"),
                         {{QStringLiteral("ID"), Variant(moment.toString(format))}}, row);
        return !row.AsString().isEmpty();
    };
    while (held()) moment = moment.addSecs(1);
    return moment.toString(format);
}

// Must be read before WriteStock changes the quantity, as it may become a new month's opening.
double CurrentStock(const TStockPosting& p) {
    return SqlNumber(QStringLiteral("SELECT SUM(ENDPRODUCT_NUMBER) FROM BOM_ENDPRODUCT_TABLE WHERE ") + p.OwnRows());
}

// The new month's opening: the closing of the month before; before every stored month, the opening
// of the first later one (the current stock already holds the later months' movements); without
// any month, the current stock.
double NewMonthOpening(const TStockPosting& p) {
    double prior = 0;
    if (LedgerPriorValue(Ledger, p.OwnRows(), QStringLiteral("TODAY_NUMBER"), p.Month.MonthText, prior)) return prior;
    // If the next month opens at 40 and this posting adds 15, the new month runs from 40 to 55,
    // and ShiftLaterMonths then lifts the next opening to 55.
    if (LedgerNextValue(Ledger, p.OwnRows(), QStringLiteral("PRIOR_NUMBER"), p.Month.MonthText, prior)) return prior;
    return CurrentStock(p);
}

// A reversal can create a month too: with an opening of 50, Into 10 and Out 4, it stores -10, -4
// and a closing of 44.
bool CreateMonth(const TStockPosting& p) {
    const double prior = NewMonthOpening(p);
    const double delta = MoneyTextToFloat(p.Delta);
    const double closing = p.Post ? prior + delta : prior - delta;
    const double into = p.Post ? p.Into : -p.Into;
    const double out = p.Post ? p.Out : -p.Out;
    // Each half of the statement fills its own placeholders before they are joined, so a %1 inside
    // a product name is not taken for one.
    return ExecSql(
        MainDatabaseName,
        QStringLiteral("INSERT INTO KV_ENDPRODUCT_MONTH_TABLE (STATUS,ENDPRODUCT_MONTH_ID,ENDPRODUCT_MONTH,"
                       "ENDPRODUCT_TYPE_ID,ENDPRODUCT_ID,ENDPRODUCT_NAME,ENDPRODUCT_UNIT,BILL_START_DATE,"
                       "BILL_END_DATE,PRIOR_NUMBER,STOCK_INTO_NUMBER,SELL_OUT_NUMBER,TODAY_NUMBER,"
                       "CREATE_NAME,CREATE_DATE) VALUES (%1,%2,%3,%4,%5,%6,%7,%8,%9,")
                .arg(QuotedStr(LedgerOpenStatus), QuotedStr(NewMonthRowID()), QuotedStr(p.Month.MonthText),
                     QuotedStr(p.TypeID), QuotedStr(p.ProductID), QuotedStr(p.ProductName), QuotedStr(p.UnitName),
                     QuotedStr(p.Month.StartDate), QuotedStr(p.Month.EndDate)) +
            QStringLiteral("%1,%2,%3,%4,%5,%6)")
                .arg(ShortestFloatText(prior), ShortestFloatText(into), ShortestFloatText(out),
                     ShortestFloatText(closing), QuotedStr(CurrentUserName), LedgerDateLiteral(CurrentDateText)));
}

bool MoveMonthRows(const TStockPosting& p) {
    // The parentheses matter for negative values: without them, subtracting -5 could put two minus
    // signs together, which starts an SQL comment. COALESCE lets an empty column count as 0.
    return ExecSqlChangingRows(MainDatabaseName,
                               QStringLiteral("UPDATE KV_ENDPRODUCT_MONTH_TABLE SET "
                                              "STOCK_INTO_NUMBER = COALESCE(STOCK_INTO_NUMBER, 0) %1 (%2),"
                                              "SELL_OUT_NUMBER = COALESCE(SELL_OUT_NUMBER, 0) %1 (%3),"
                                              "TODAY_NUMBER = COALESCE(TODAY_NUMBER, 0) %1 (%4) "
                                              "WHERE %5 AND ENDPRODUCT_MONTH = %6")
                                   .arg(p.Sign(), ShortestFloatText(p.Into), ShortestFloatText(p.Out), p.Delta,
                                        p.OwnRows(), QuotedStr(p.Month.MonthText)));
}

// Later months keep their own movements; their openings and closings shift by Delta, and only
// after this month's row was written.
bool WriteLedger(const TStockPosting& p, bool rowFound) {
    const bool written = rowFound ? MoveMonthRows(p) : CreateMonth(p);
    return written &&
           ShiftLaterMonths(Ledger, p.OwnRows(), p.Month.MonthText,
                            {QStringLiteral("PRIOR_NUMBER"), QStringLiteral("TODAY_NUMBER")}, p.Sign(), p.Delta);
}

// The product must have a row to move: a stock update that changes none has failed.
bool WriteStock(const TStockPosting& p) {
    return ExecSqlChangingRows(
        MainDatabaseName,
        QStringLiteral("UPDATE BOM_ENDPRODUCT_TABLE SET ENDPRODUCT_NUMBER = COALESCE(ENDPRODUCT_NUMBER, 0) "
                       "%1 (%2) WHERE %3")
            .arg(p.Sign(), p.Delta, p.OwnRows()));
}

}  // namespace

// Returns true only after the commit; each false return follows a message to the user. Post =
// false undoes a posting when given the same quantities.
bool PostEndproductMonth(const QString& BillDate, const QString& TypeID, const QString& ProductID,
                         const QString& ProductName, const QString& UnitName, const QString& /*Price*/,
                         const QString& IntoQty, const QString& OutQty, int /*CostDecimals*/,
                         const QString& /*CostRule*/, bool Post) {
    // The product is filled in before the month is worked out, because the error message below
    // already names it.
    TStockPosting p;
    p.TypeID = TypeID;
    p.ProductID = ProductID;
    p.ProductName = ProductName;
    p.UnitName = UnitName;
    p.Post = Post;
    try {
        p.Month = LedgerMonthOf(SysIDKey::EndproductMonthCutDay, BillDate);
    } catch (const EConvertError&) {
        ShowError(p.Message(QStringLiteral("台帐年月数据错误")));
        return false;
    }

    bool rowFound = false;
    QString refusal;
    switch (Refusal(p, rowFound, refusal)) {
        case TRefusalBox::Warning:
            ShowWarning(refusal);
            return false;
        case TRefusalBox::Error:
            ShowError(refusal);
            return false;
        case TRefusalBox::None:
            break;
    }
    p.Into = MoneyTextToFloat(IntoQty);
    p.Out = MoneyTextToFloat(OutQty);
    // Rounding once here gives every statement the same text: 0.3 - 0.1 is slightly under 0.2 as a
    // double, but becomes 0.2 at one decimal.
    RoundByRule(GetUnitDecimals(UnitName), QString(), p.Delta, p.Into - p.Out);

    // Opened after the checks, so a refusal has nothing to undo.
    TKVTransaction transaction(MainDatabaseName);
    // The ledger goes before the stock. For a product without any month, stock 100 and Delta 15
    // give an opening of 100 and a closing of 115; with the stock written first, the month would
    // open at 115 and count the 15 twice.
    if (!WriteLedger(p, rowFound)) {
        transaction.Rollback();
        ShowError(p.Message(QStringLiteral("该产品在写进产品进出台帐数据库时发生错误")));
        return false;
    }
    if (!WriteStock(p)) {
        // Takes back the ledger rows written above as well, so neither table moves alone.
        transaction.Rollback();
        ShowError(p.Message(QStringLiteral("修改该产品数据库时发生错误")));
        return false;
    }
    transaction.Commit();
    return true;
}
