#include "PurchaseBillCopyUnit.h"

#include "BillCopyRunUnit.h"
#include "KVFunUnit.h"
#include "KVQueryUnit.h"
#include "KVThreadUnit.h"
#include "MoneyFunUnit.h"
#include "QueryUnit.h"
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

void CopyLines(const TPurchaseBillCopy& Copy, const QString& SourceID) {
    const QString billID = Copy.Header->FieldByName(QStringLiteral("BILL_RECORD_ID"))->AsString();
    QStringList columns = StockLineColumns();
    columns.removeAll(QStringLiteral("BILL_RECORD_ID"));
    columns.removeAll(QStringLiteral("DETAIL_RECORD_ID"));
    ExecParamSql(QStringLiteral("INSERT INTO KV_STOCK_DETAIL_TABLE (BILL_RECORD_ID, DETAIL_RECORD_ID, %1) SELECT :NEW, "
                                "ROW_NUMBER() OVER (ORDER BY rowid), %1 FROM KV_STOCK_DETAIL_TABLE WHERE "
                                "BILL_RECORD_ID = :OLD ORDER BY rowid")
                     .arg(Columns(columns)),
                 {{QStringLiteral("NEW"), Variant(billID)}, {QStringLiteral("OLD"), Variant(SourceID)}});
    // The recomputation of the post of a line; a line stored as posted stays as it is.
    std::unique_ptr<TQuery> lines = OpenParamQuery(
        QStringLiteral("SELECT DETAIL_RECORD_ID, DETAIL_STOCK_MONEY, DETAIL_STKICKBACK_MONEY, DETAIL_STOCK_TAX_RATE, "
                       "DETAIL_STOCK_SHOULD_MONEY, DETAIL_STOCK_TAX_MONEY, DETAIL_STTAX_SHOULD_MONEY FROM "
                       "KV_STOCK_DETAIL_TABLE WHERE BILL_RECORD_ID = :NEW"),
        {{QStringLiteral("NEW"), Variant(billID)}});
    if (Copy.Progress) {
        Copy.Progress->SetMax1(lines->RecordCount());
        Copy.Progress->Start();
    }
    const auto field = [&lines](const char* name) { return lines->FieldByName(QString::fromLatin1(name)); };
    TField* id = field("DETAIL_RECORD_ID");
    TField* money = field("DETAIL_STOCK_MONEY");
    TField* discount = field("DETAIL_STKICKBACK_MONEY");
    TField* rate = field("DETAIL_STOCK_TAX_RATE");
    TField* actual = field("DETAIL_STOCK_SHOULD_MONEY");
    TField* tax = field("DETAIL_STOCK_TAX_MONEY");
    TField* payable = field("DETAIL_STTAX_SHOULD_MONEY");
    const auto differs = [](const TField* stored, const QString& value) {
        return stored->IsNull() || stored->AsFloat() != PlainNumber(value);
    };
    int done = 0;
    for (lines->First(); !lines->Eof(); lines->Next()) {
        const TStockLinePayables p = StockLinePayables(money->AsFloat(), discount->AsFloat(), rate->AsFloat(), Copy.MoneyRule);
        if (differs(actual, p.ActualMoney) || differs(tax, p.Tax) || differs(payable, p.PayableWithTax))
            ExecParamSql(QStringLiteral("UPDATE KV_STOCK_DETAIL_TABLE SET DETAIL_STOCK_SHOULD_MONEY = :S, "
                                        "DETAIL_STOCK_TAX_MONEY = :T, DETAIL_STTAX_SHOULD_MONEY = :P WHERE "
                                        "BILL_RECORD_ID = :NEW AND DETAIL_RECORD_ID = :D"),
                         {{QStringLiteral("S"), Variant(PlainNumber(p.ActualMoney))},
                          {QStringLiteral("T"), Variant(PlainNumber(p.Tax))},
                          {QStringLiteral("P"), Variant(PlainNumber(p.PayableWithTax))},
                          {QStringLiteral("NEW"), Variant(billID)},
                          {QStringLiteral("D"), Variant(id->AsFloat())}});
        if (Copy.Progress) Copy.Progress->SetPosition1(++done);
    }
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
