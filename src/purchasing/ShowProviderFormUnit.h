#pragma once
// TShowProviderForm: "厂商资料显示窗口", the read-only card of one provider, read by its record id and
// laid out as the provider editor; the totals row, the region banner and the status strip as there,
// every editor plain and read-only, and only 关闭[F12].

#include "EditProviderFormUnit.h"

class TShowProviderForm : public TEditProviderForm {
public:
    explicit TShowProviderForm(TComponent* AOwner);

    // ---- inputs
    QString ProviderRecordID;

    TKVQuery* QyMaster;

    void FormShow(TObject* Sender) override;
    void FormKeyDown(TObject* Sender, WORD& Key, TShiftState Shift) override;
};

// Creates the card for RecordID over the open Layout query, focuses and shows it modally, frees it.
void ShowProviderCard(const QString& RecordID, TKVQuery* Layout);
