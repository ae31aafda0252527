/*
 * Runs a bill copy as a fixed frame around steps the caller supplies. Control goes from the field
 * texts of the source row into a transaction that writes header and lines, then to closing work
 * that follows success and failure alike. An exception from a step is the failure signal: it skips
 * the commit and becomes a False result.
 */
#include "BillCopyRunUnit.h"

#include "DatabaseUnit.h"
#include "HeldMessagesUnit.h"
#include "KVQueryUnit.h"
#include "KVThreadUnit.h"
#include "SysUtilsUnit.h"

TFieldTexts DataFieldTexts(TDataSet& Row) {
    TFieldTexts texts;
    for (int i = 0; i < Row.FieldCount(); ++i) {
        TField* field = Row.Fields(i);
        // Calculated and lookup fields are passed over, as they have no stored column to copy.
        if (field->FieldKind() == fkData) texts.emplace_back(field->FieldName(), field->AsString());
    }
    return texts;
}

// Called from a copy step, the Abort ends in RunBillCopy's first catch, before the commit.
void AbortUnlessStored(TKVQuery& Query) {
    if (!Query.Succeeded || Query.State() == dsInsert || Query.State() == dsEdit) Abort();
}

void DropBillCopy(TKVQuery& Header, TKVQuery& Lines, const QString& SourceID) {
    if (Lines.State() == dsInsert || Lines.State() == dsEdit) Lines.CancelRecord();
    // A posted header is deleted only if its id differs from SourceID: when the copy failed before
    // a new row existed, the source itself is current and must stay.
    if (Header.State() == dsInsert || Header.State() == dsEdit) {
        Header.CancelRecord();
    } else if (Header.FieldByName(QStringLiteral("BILL_RECORD_ID"))->AsString() != SourceID) {
        Header.LocalOnly = true;
        Header.NoDeleteConfirm = true;
        Header.InternalChange = true;
        Header.DeleteRecord();
    }
    Header.Locate(QStringLiteral("BILL_RECORD_ID"), Variant(SourceID));
}

bool RunBillCopy(TKVQuery& Header, TKVQuery& Lines, TKVThread* Progress, const TBillCopySteps& Steps) {
    const QString sourceID = Header.FieldByName(QStringLiteral("BILL_RECORD_ID"))->AsString();
    const TFieldTexts source = DataFieldTexts(Header);
    TKVQuery* master = Lines.QyMaster;
    Lines.QyMaster = nullptr;
    Header.DisableControls();
    Lines.DisableControls();
    bool copied = false;
    {
        THeldMessages held;
        try {
            // Goes out of scope before DropCopy is called, which therefore runs outside the
            // transaction.
            TKVTransaction transaction(Header.DatabaseName());
            Steps.CopyHeader(source);
            if (Progress) {
                Progress->Caption = QStringLiteral("正在复制.....");
                Progress->SetProgressBar1(true);
            }
            Steps.OpenLines();
            Steps.CopyLines(sourceID);
            transaction.Commit();
            copied = true;
        } catch (...) {
        }
        try {
            if (Progress) Progress->Finish();
            if (!copied) Steps.DropCopy(sourceID);
            Steps.OpenLines();
        } catch (...) {
        }
        Header.InternalChange = false;
        Lines.InternalChange = false;
    }
    Header.EnableControls();
    Lines.EnableControls();
    Lines.QyMaster = master;
    return copied;
}
