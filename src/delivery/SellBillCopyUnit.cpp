#include "SellBillCopyUnit.h"

#include "BillCopyRunUnit.h"
#include "KVFunUnit.h"
#include "KVQueryUnit.h"
#include "KVThreadUnit.h"
#include "SellBillNumbersUnit.h"
#include "SysUtilsUnit.h"

namespace {

QString NewBillNumber(const TSellBillCopy& Copy) {
    if (!Copy.AutoBillNumbering) return Copy.BillID;
    const QString reserved = ReserveBillNumber(*Copy.QySellID);
    if (reserved.isEmpty()) Abort();
    return reserved;
}

void CopyHeader(const TSellBillCopy& Copy, const TFieldTexts& Source) {
    TKVQuery& header = *Copy.Header;
    header.InternalChange = true;
    header.AppendRecord();
    for (const auto& [name, text] : Source)
        if (!SellCopyKeepsOwnValue(name)) header.FieldByName(name)->SetAsString(text);
    header.FieldByName(QStringLiteral("BILL_ID"))->SetAsString(NewBillNumber(Copy));
    header.FieldByName(QStringLiteral("BILL_SELL_PAY_MONEY"))->SetAsString(QStringLiteral("0"));
    header.FieldByName(QStringLiteral("BILL_PAY_PAPER_NUMBER"))->SetAsString(QStringLiteral("0"));
    header.SaveRecord();
    AbortUnlessStored(header);
}

void CopyLines(const TSellBillCopy& Copy, const QString& SourceID) {
    TKVQuery& lines = *Copy.Lines;
    const QString billID = Copy.Header->FieldByName(QStringLiteral("BILL_RECORD_ID"))->AsString();
    std::unique_ptr<TQuery> source =
        OpenParamQuery(QStringLiteral("SELECT * FROM KV_SELL_DETAIL_TABLE WHERE BILL_RECORD_ID = :BILL_RECORD_ID"),
                       {{QStringLiteral("BILL_RECORD_ID"), Variant(SourceID)}});
    if (Copy.Progress) {
        Copy.Progress->SetMax1(source->RecordCount());
        Copy.Progress->Start();
    }
    for (source->First(); !source->Eof(); source->Next()) {
        lines.InternalChange = true;
        lines.AppendRecord();
        for (const auto& [name, text] : DataFieldTexts(*source))
            if (name != QLatin1String("DETAIL_RECORD_ID"))
                if (TField* field = lines.FindField(name); field && field->FieldKind() == fkData)
                    field->SetAsString(text);
        lines.FieldByName(QStringLiteral("BILL_RECORD_ID"))->SetAsString(billID);
        lines.SaveRecord();
        AbortUnlessStored(lines);
    }
}

// After a rollback: the copy's header leaves the list and the source bill is current again.
void DropCopy(const TSellBillCopy& Copy, const QString& SourceID) {
    DropBillCopy(*Copy.Header, *Copy.Lines, SourceID);
    // Its local rows may hold a reservation the rollback took back.
    if (Copy.AutoBillNumbering && Copy.QySellID) Copy.QySellID->CloseQuery();
}

}  // namespace

bool SellCopyKeepsOwnValue(const QString& HeaderField) {
    static const QStringList own = {"STATUS", "BILL_DATE", "BILL_RECORD_ID", "BILL_ID"};
    return own.contains(HeaderField);
}

bool CopySellBill(const TSellBillCopy& Copy) {
    TBillCopySteps steps;
    steps.CopyHeader = [&](const TFieldTexts& Source) { CopyHeader(Copy, Source); };
    steps.CopyLines = [&](const QString& SourceID) { CopyLines(Copy, SourceID); };
    steps.DropCopy = [&](const QString& SourceID) { DropCopy(Copy, SourceID); };
    steps.OpenLines = Copy.OpenLines;
    return RunBillCopy(*Copy.Header, *Copy.Lines, Copy.Progress, steps);
}
