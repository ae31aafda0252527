#pragma once
// TSelectStockMoneyFileForm: "产品采购付款相关电子文档保存浏览窗口", the documents of one payment.

#include "AttachmentListFormUnit.h"

class TSelectStockMoneyFileForm : public TSelectAttachmentForm {
public:
    explicit TSelectStockMoneyFileForm(TComponent* AOwner);

    // ---- inputs
    QString PayRecordID;
    QString PayDate;
    QString ProviderName;

    void FormShow(TObject* Sender) override;

protected:
    TEditAttachmentForm* CreateEditor() override;
};

// Shows the documents of the current payment of Payments (STOCK_PAY_RECORD_ID, STOCK_PAY_DATE,
// PROVIDER_NAME) modally with the caller's rights; on no payment "没有产品采购付款记录,不能有产品采购付款
// 相关电子文档".
void ShowPaymentDocuments(TDataSet* Payments, const TProgramRights& Rights);
