#include "PurchaseBillCopyUnit.h"

#include <optional>
#include <utility>
#include <vector>

#include "BillCopyRunUnit.h"
#include "DatabaseUnit.h"
#include "KVFunUnit.h"
#include "KVQueryUnit.h"
#include "KVThreadUnit.h"
#include "MoneyFunUnit.h"
#include "QueryUnit.h"
#include "RowHookUnit.h"
#include "StockBillRecordsUnit.h"
#include "SysUtilsUnit.h"

namespace {

void CopyHeader(const TPurchaseBillCopy& Copy, const TFieldTexts& Source) {
    TKVQuery& header = *Copy.Header;
    header.InternalChange = true;
    header.AppendRecord();
    for (const auto& [name, text] : Source)
        if (!PurchaseCopyKeepsOwnValue(name)) header.FieldByName(name)->SetAsString(text);
    if (!Copy.AutoBillNumber) header.FieldByName(QStringLiteral("BILL_ID"))->SetAsString(Copy.BillID);
    header.InternalChange = true;
    header.SaveRecord();
    AbortUnlessStored(header);
}

QString Columns(const QStringList& Names) { return Names.join(QStringLiteral(", ")); }

// A line's payable, tax and payable with tax as the post of a line recomputes them, when they
// differ from the stored ones (a missing one differs).
struct TLineFix {
    double Id = 0;
    TStockLinePayables Payables;
};
std::optional<TLineFix> LineFix(double Id, double Money, double Discount, double Rate, const std::optional<double>& Actual,
                                const std::optional<double>& Tax, const std::optional<double>& Payable,
                                const QString& MoneyRule) {
    const TStockLinePayables p = StockLinePayables(Money, Discount, Rate, MoneyRule);
    const auto differs = [](const std::optional<double>& stored, const QString& value) {
        return !stored || *stored != PlainNumber(value);
    };
    if (differs(Actual, p.ActualMoney) || differs(Tax, p.Tax) || differs(Payable, p.PayableWithTax))
        return TLineFix{Id, p};
    return std::nullopt;
}

// The columns the recomputation reads, in the order LineFix takes them after the number.
const char* const PayableColumns = "DETAIL_STOCK_MONEY, DETAIL_STKICKBACK_MONEY, DETAIL_STOCK_TAX_RATE, "
                                   "DETAIL_STOCK_SHOULD_MONEY, DETAIL_STOCK_TAX_MONEY, DETAIL_STTAX_SHOULD_MONEY";

// The lines as the copy takes them through its row function, in number order: whether each number
// is its position in table order too (the row after the one before), and the lines to fix. A line
// holding a text where a number belongs makes the copy take the general way.
class TCopiedLines {
public:
    explicit TCopiedLines(const QString& MoneyRule) : FMoneyRule(MoneyRule) {}
    bool Ordered() const { return FOrdered; }
    const std::vector<TLineFix>& Fixes() const { return FFixes; }

    // Values: the number, the row id, then the PayableColumns.
    void Take(const std::vector<TCellView>& Values) {
        const auto number = [](const TCellView& c) -> std::optional<double> {
            if (c.Type == TCellType::Float)
                return c.Float;
            if (c.Type == TCellType::Int)
                return static_cast<double>(c.Int);
            return std::nullopt;
        };
        for (size_t i = 2; i < Values.size(); ++i)
            FOrdered = FOrdered && (Values[i].IsNull() || number(Values[i]));
        const qint64 rowId = Values[1].Int;
        FOrdered = FOrdered && number(Values[0]) == static_cast<double>(++FCount) && (FCount == 1 || rowId > FLastRowId);
        FLastRowId = rowId;
        if (!FOrdered)
            return;
        const auto value = [&](size_t i) { return number(Values[i]).value_or(0); };
        if (auto fix = LineFix(*number(Values[0]), value(2), value(3), value(4), number(Values[5]), number(Values[6]),
                               number(Values[7]), FMoneyRule))
            FFixes.push_back(std::move(*fix));
    }

private:
    QString FMoneyRule;
    bool FOrdered = true;
    int FCount = 0;
    qint64 FLastRowId = 0;
    std::vector<TLineFix> FFixes;
};

// The lines of the new bill numbered from 1 in table order, and the ones to fix, read back. Ids:
// NEW, the new bill, then OLD, the source.
std::vector<TLineFix> RenumberedLines(const TPurchaseBillCopy& Copy, const QString& Columns, const TSqlParams& Ids) {
    const TSqlParams copy = {Ids.front()};
    ExecParamSql(QStringLiteral("DELETE FROM KV_STOCK_DETAIL_TABLE WHERE BILL_RECORD_ID = :NEW"), copy);
    ExecParamSql(QStringLiteral("INSERT INTO KV_STOCK_DETAIL_TABLE (BILL_RECORD_ID, DETAIL_RECORD_ID, %1) SELECT :NEW, "
                                "ROW_NUMBER() OVER (ORDER BY rowid), %1 FROM KV_STOCK_DETAIL_TABLE WHERE "
                                "BILL_RECORD_ID = :OLD ORDER BY rowid")
                     .arg(Columns),
                 Ids);
    std::unique_ptr<TQuery> lines =
        OpenParamQuery(QStringLiteral("SELECT DETAIL_RECORD_ID, %1 FROM KV_STOCK_DETAIL_TABLE WHERE BILL_RECORD_ID = :NEW")
                           .arg(QLatin1String(PayableColumns)),
                       copy);
    const auto stored = [&lines](int i) -> std::optional<double> {
        const TField* f = lines->Fields(i);
        return f->IsNull() ? std::nullopt : std::optional<double>(f->AsFloat());
    };
    std::vector<TLineFix> fixes;
    for (lines->First(); !lines->Eof(); lines->Next())
        if (auto fix = LineFix(lines->Fields(0)->AsFloat(), lines->Fields(1)->AsFloat(), lines->Fields(2)->AsFloat(),
                               lines->Fields(3)->AsFloat(), stored(4), stored(5), stored(6), Copy.MoneyRule))
            fixes.push_back(std::move(*fix));
    return fixes;
}

void CopyLines(const TPurchaseBillCopy& Copy, const QString& SourceID) {
    const QString billID = Copy.Header->FieldByName(QStringLiteral("BILL_RECORD_ID"))->AsString();
    QStringList columns = StockLineColumns();
    columns.removeAll(QStringLiteral("BILL_RECORD_ID"));
    columns.removeAll(QStringLiteral("DETAIL_RECORD_ID"));
    const TSqlParams ids = {{QStringLiteral("NEW"), Variant(billID)}, {QStringLiteral("OLD"), Variant(SourceID)}};
    // The lines are numbered from 1 in table order. While their own numbers run so, the copy keeps
    // them and needs no sort; else it copies them again, renumbered.
    TCopiedLines copied(Copy.MoneyRule);
    const QString insert = QStringLiteral("INSERT INTO KV_STOCK_DETAIL_TABLE (BILL_RECORD_ID, DETAIL_RECORD_ID, %1) SELECT "
                                          ":NEW, COPIED_PURCHASE_LINE(DETAIL_RECORD_ID, rowid, %2), %1 FROM "
                                          "KV_STOCK_DETAIL_TABLE WHERE BILL_RECORD_ID = :OLD ORDER BY DETAIL_RECORD_ID")
                               .arg(Columns(columns), QLatin1String(PayableColumns));
    int count = 0;
    {
        const TRowHook hook(*Copy.Header->Database(), QStringLiteral("COPIED_PURCHASE_LINE"),
                            [&copied](const std::vector<TCellView>& values) { copied.Take(values); });
        count = ExecParamSql(insert, ids);
    }
    const std::vector<TLineFix> fixes = copied.Ordered() ? copied.Fixes() : RenumberedLines(Copy, Columns(columns), ids);
    // The recomputation of the post of a line, line by line on the bar; a line stored as posted
    // stays as it is. The new numbers are the lines' positions.
    if (Copy.Progress) {
        Copy.Progress->SetMax1(count);
        Copy.Progress->Start();
    }
    int done = 0;
    const auto advanceTo = [&](int line) {
        for (; Copy.Progress && done < line; ++done)
            Copy.Progress->SetPosition1(done + 1);
    };
    for (const TLineFix& fix : fixes) {
        advanceTo(static_cast<int>(fix.Id) - 1);
        ExecParamSql(QStringLiteral("UPDATE KV_STOCK_DETAIL_TABLE SET DETAIL_STOCK_SHOULD_MONEY = :S, "
                                    "DETAIL_STOCK_TAX_MONEY = :T, DETAIL_STTAX_SHOULD_MONEY = :P WHERE "
                                    "BILL_RECORD_ID = :NEW AND DETAIL_RECORD_ID = :D"),
                     {{QStringLiteral("S"), Variant(PlainNumber(fix.Payables.ActualMoney))},
                      {QStringLiteral("T"), Variant(PlainNumber(fix.Payables.Tax))},
                      {QStringLiteral("P"), Variant(PlainNumber(fix.Payables.PayableWithTax))},
                      {QStringLiteral("NEW"), Variant(billID)},
                      {QStringLiteral("D"), Variant(fix.Id)}});
    }
    advanceTo(count);
}

}  // namespace

bool PurchaseCopyKeepsOwnValue(const QString& HeaderField) {
    static const QStringList own = {"STATUS",      "BILL_DATE", "BILL_RECORD_ID", "BILL_ID",     "VERIFY_NAME",
                                    "VERIFY_DATE", "EDIT_NAME", "EDIT_DATE",      "CREATE_NAME", "CREATE_DATE"};
    return own.contains(HeaderField);
}

bool CopyPurchaseBill(const TPurchaseBillCopy& Copy) {
    TBillCopySteps steps;
    steps.CopyHeader = [&](const TFieldTexts& Source) { CopyHeader(Copy, Source); };
    steps.CopyLines = [&](const QString& SourceID) { CopyLines(Copy, SourceID); };
    steps.DropCopy = [&](const QString& SourceID) { DropBillCopy(*Copy.Header, *Copy.Lines, SourceID); };
    steps.OpenLines = Copy.OpenLines;
    return RunBillCopy(*Copy.Header, *Copy.Lines, Copy.Progress, steps);
}
