#include "PurchaseBillCopyUnit.h"

#include <utility>
#include <vector>

#include "DatabaseUnit.h"
#include "HeldMessagesUnit.h"
#include "KVFunUnit.h"
#include "KVQueryUnit.h"
#include "KVThreadUnit.h"
#include "MoneyFunUnit.h"
#include "QueryUnit.h"
#include "StockBillRecordsUnit.h"
#include "SysUtilsUnit.h"

namespace {

using TFieldTexts = std::vector<std::pair<QString, QString>>;

TFieldTexts DataFieldTexts(TDataSet& Row) {
    TFieldTexts texts;
    for (int i = 0; i < Row.FieldCount(); ++i) {
        TField* field = Row.Fields(i);
        if (field->FieldKind() == fkData) texts.emplace_back(field->FieldName(), field->AsString());
    }
    return texts;
}

void Stored(TKVQuery& Query) {
    if (!Query.Succeeded || Query.State() == dsInsert || Query.State() == dsEdit) Abort();
}

void CopyHeader(const TPurchaseBillCopy& Copy, const TFieldTexts& Source) {
    TKVQuery& header = *Copy.Header;
    header.InternalChange = true;
    header.AppendRecord();
    for (const auto& [name, text] : Source)
        if (!PurchaseCopyKeepsOwnValue(name)) header.FieldByName(name)->SetAsString(text);
    if (!Copy.AutoBillNumber) header.FieldByName(QStringLiteral("BILL_ID"))->SetAsString(Copy.BillID);
    header.InternalChange = true;
    header.SaveRecord();
    Stored(header);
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
    const auto text = [&lines](const char* name) { return lines->FieldByName(QString::fromLatin1(name))->AsString(); };
    const auto differs = [&text](const char* name, const QString& value) {
        return text(name).isEmpty() || MoneyTextToFloat(text(name)) != MoneyTextToFloat(value);
    };
    int done = 0;
    for (lines->First(); !lines->Eof(); lines->Next()) {
        const TStockLinePayables p = StockLinePayables(text("DETAIL_STOCK_MONEY"), text("DETAIL_STKICKBACK_MONEY"),
                                                       text("DETAIL_STOCK_TAX_RATE"), Copy.MoneyRule);
        if (differs("DETAIL_STOCK_SHOULD_MONEY", p.ActualMoney) || differs("DETAIL_STOCK_TAX_MONEY", p.Tax) ||
            differs("DETAIL_STTAX_SHOULD_MONEY", p.PayableWithTax))
            ExecParamSql(QStringLiteral("UPDATE KV_STOCK_DETAIL_TABLE SET DETAIL_STOCK_SHOULD_MONEY = :S, "
                                        "DETAIL_STOCK_TAX_MONEY = :T, DETAIL_STTAX_SHOULD_MONEY = :P WHERE "
                                        "BILL_RECORD_ID = :NEW AND DETAIL_RECORD_ID = :D"),
                         {{QStringLiteral("S"), Variant(MoneyTextToFloat(p.ActualMoney))},
                          {QStringLiteral("T"), Variant(MoneyTextToFloat(p.Tax))},
                          {QStringLiteral("P"), Variant(MoneyTextToFloat(p.PayableWithTax))},
                          {QStringLiteral("NEW"), Variant(billID)},
                          {QStringLiteral("D"), Variant(lines->FieldByName(QStringLiteral("DETAIL_RECORD_ID"))->AsFloat())}});
        if (Copy.Progress) Copy.Progress->SetPosition1(++done);
    }
}

// After a rollback: the copy's header leaves the list and the source bill is current again.
void DropCopy(const TPurchaseBillCopy& Copy, const QString& SourceID) {
    TKVQuery& header = *Copy.Header;
    if (Copy.Lines->State() == dsInsert || Copy.Lines->State() == dsEdit) Copy.Lines->CancelRecord();
    if (header.State() == dsInsert || header.State() == dsEdit) {
        header.CancelRecord();
    } else if (header.FieldByName(QStringLiteral("BILL_RECORD_ID"))->AsString() != SourceID) {
        header.LocalOnly = true;
        header.NoDeleteConfirm = true;
        header.InternalChange = true;
        header.DeleteRecord();
    }
    header.Locate(QStringLiteral("BILL_RECORD_ID"), Variant(SourceID));
}

}  // namespace

bool PurchaseCopyKeepsOwnValue(const QString& HeaderField) {
    static const QStringList own = {"STATUS",      "BILL_DATE", "BILL_RECORD_ID", "BILL_ID",     "VERIFY_NAME",
                                    "VERIFY_DATE", "EDIT_NAME", "EDIT_DATE",      "CREATE_NAME", "CREATE_DATE"};
    return own.contains(HeaderField);
}

bool CopyPurchaseBill(const TPurchaseBillCopy& Copy) {
    TKVQuery& header = *Copy.Header;
    TKVQuery& lines = *Copy.Lines;
    const QString sourceID = header.FieldByName(QStringLiteral("BILL_RECORD_ID"))->AsString();
    const TFieldTexts source = DataFieldTexts(header);
    TKVQuery* master = lines.QyMaster;
    lines.QyMaster = nullptr;
    header.DisableControls();
    lines.DisableControls();
    bool copied = false;
    {
        THeldMessages held;
        try {
            TKVTransaction transaction(header.DatabaseName());
            CopyHeader(Copy, source);
            if (Copy.Progress) {
                Copy.Progress->Caption = QStringLiteral("正在复制.....");
                Copy.Progress->SetProgressBar1(true);
            }
            Copy.OpenLines();
            CopyLines(Copy, sourceID);
            transaction.Commit();
            copied = true;
        } catch (...) {
        }
        try {
            if (Copy.Progress) Copy.Progress->Finish();
            if (!copied) DropCopy(Copy, sourceID);
            Copy.OpenLines();
        } catch (...) {
        }
        header.InternalChange = false;
        lines.InternalChange = false;
    }
    header.EnableControls();
    lines.EnableControls();
    lines.QyMaster = master;
    return copied;
}
