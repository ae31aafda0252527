#include "PurchaseBillCopyUnit.h"

#include <utility>
#include <vector>

#include "DatabaseUnit.h"
#include "HeldMessagesUnit.h"
#include "KVFunUnit.h"
#include "KVQueryUnit.h"
#include "KVThreadUnit.h"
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

void CopyLines(const TPurchaseBillCopy& Copy, const QString& SourceID) {
    TKVQuery& lines = *Copy.Lines;
    const QString billID = Copy.Header->FieldByName(QStringLiteral("BILL_RECORD_ID"))->AsString();
    std::unique_ptr<TQuery> source =
        OpenParamQuery(QStringLiteral("SELECT * FROM KV_STOCK_DETAIL_TABLE WHERE BILL_RECORD_ID = :BILL_RECORD_ID"),
                       {{QStringLiteral("BILL_RECORD_ID"), Variant(SourceID)}});
    if (Copy.Progress) {
        Copy.Progress->SetMax1(source->RecordCount());
        Copy.Progress->Start();
    }
    for (source->First(); !source->Eof(); source->Next()) {
        lines.InternalChange = true;
        lines.AppendRecord();
        // The stamps of the old line come along.
        for (const auto& [name, text] : DataFieldTexts(*source))
            if (name != QLatin1String("DETAIL_RECORD_ID"))
                if (TField* field = lines.FindField(name); field && field->FieldKind() == fkData)
                    field->SetAsString(text);
        lines.FieldByName(QStringLiteral("BILL_RECORD_ID"))->SetAsString(billID);
        lines.InternalChange = true;
        lines.SaveRecord();
        Stored(lines);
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
