/*
 * Moves the goods of one delivery bill through the stock ledger: a parameterised query reads the
 * bill's lines, and each becomes one PostEndproductMonth call, with Post passed on to choose the
 * direction.
 */
#include "DeliveryStockUnit.h"

#include "KVFunUnit.h"
#include "MoneyFunUnit.h"
#include "QueryUnit.h"
#include "StockLedgerUnit.h"

bool PostDeliveryBillStock(const QString& BillRecordID, const QString& BillDate, int PriceDecimals,
                           const QString& PriceRule, bool Post) {
    const std::unique_ptr<TQuery> lines =
        OpenParamQuery(QStringLiteral("SELECT * FROM KV_SELL_DETAIL_TABLE WHERE BILL_RECORD_ID = :BILL"),
                       {{QStringLiteral("BILL"), Variant(BillRecordID)}});
    const auto text = [&](const char* name) { return lines->FieldByName(QString::fromLatin1(name))->AsString(); };
    for (lines->First(); !lines->Eof(); lines->Next()) {
        // The trip through a number evens out the stored text, so "2.50" is posted as "2.5".
        const QString out = ShortestFloatText(MoneyTextToFloat(text("DETAIL_SELL_NUMBER")));
        if (!PostEndproductMonth(BillDate, text("ENDPRODUCT_TYPE_ID"), text("ENDPRODUCT_ID"), text("ENDPRODUCT_NAME"),
                                 text("ENDPRODUCT_UNIT"), QStringLiteral("0"), QStringLiteral("0"), out,
                                 PriceDecimals, PriceRule, Post))
            return false;
    }
    // A bill without lines also ends here: nothing is posted and the result is true.
    return true;
}
