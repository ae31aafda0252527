/*
 * Computes the display-only fields of a bill line from its stored columns. CalcSellLineFields
 * drives the rest: it reads each stored text and writes the result to a separate field, so a
 * second run does not turn the sign back.
 */
#include "SellLineDisplayUnit.h"

#include "DataSetUnit.h"
#include "MoneyFunUnit.h"
#include "SellBillTypesUnit.h"

namespace {

// Stored column and its shown field, in the order of the calculation.
const std::pair<const char*, const char*> LineShownPairs[] = {
    {"DETAIL_SELL_NUMBER", "NDETAIL_SELL_NUMBER"},
    {"DETAIL_SELL_MONEY", "NDETAIL_SELL_MONEY"},
    {"DETAIL_SEKICKBACK_MONEY", "NDETAIL_SELL_KICKBACK_MONEY"},
    {"DETAIL_SELL_SHOULD_MONEY", "NDETAIL_SELL_SHOULD_MONEY"},
    {"DETAIL_SELL_PAPER_NUMBER", "NDETAIL_SELL_PAPER_NUMBER"},
};

// A column the dataset lacks reads as empty text, just like an empty value.
QString StoredText(const TDataSet& line, const char* name) {
    const TField* field = line.FindField(QString::fromLatin1(name));
    return field ? field->AsString() : QString();
}

}  // namespace

QString SellLineShownText(const QString& BillType, const QString& StoredText) {
    // Other bills keep their text unconverted, so its format and emptiness survive.
    if (BillType != SellBillTypeReturn) return StoredText;
    return ShortestFloatText(SellDisplayValue(BillType, StoredText));
}

// Signs cancel in the division: a return line of -4 for -100 gives 25, so the price needs no
// turning.
QString SellNetUnitPrice(const QString& NumberText, const QString& ShouldMoneyText, const QString& PriceText,
                         int PriceDecimals, const QString& PriceRule) {
    const double quantity = MoneyTextToFloat(NumberText);
    // Leaves before the division below, which needs a nonzero quantity.
    if (quantity == 0) return {};
    const double should = MoneyTextToFloat(ShouldMoneyText);
    if (should == 0) return PriceText;
    QString price;
    RoundByRule(PriceDecimals, PriceRule, price, should / quantity);
    return price;
}

void CalcSellLineFields(TDataSet& Line, const QString& BillType, int PriceDecimals, const QString& PriceRule) {
    for (const auto& [stored, shown] : LineShownPairs)
        if (TField* field = Line.FindField(QString::fromLatin1(shown)))
            field->SetAsString(SellLineShownText(BillType, StoredText(Line, stored)));
    if (TField* real = Line.FindField(QStringLiteral("DETAIL_REAL_SELL_PRICE")))
        real->SetAsString(SellNetUnitPrice(StoredText(Line, "DETAIL_SELL_NUMBER"),
                                           StoredText(Line, "DETAIL_SELL_SHOULD_MONEY"),
                                           StoredText(Line, "DETAIL_SELL_PRICE"), PriceDecimals, PriceRule));
}
