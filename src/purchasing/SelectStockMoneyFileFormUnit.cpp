/*
 * Fits the general attachment list to purchase payments and opens it for the current payment of a
 * caller's dataset.
 */
#include "SelectStockMoneyFileFormUnit.h"

#include <memory>

#include "DataSetUnit.h"
#include "EditStockMoneyFileFormUnit.h"
#include "KVChildUnit.h"
#include "KVFunUnit.h"

TSelectStockMoneyFileForm::TSelectStockMoneyFileForm(TComponent* AOwner)
    : TSelectAttachmentForm(AOwner, StockMoneyAttachmentOwner(), TAttachmentKind::Document) {}

void TSelectStockMoneyFileForm::FormShow(TObject* Sender) {
    // The base list works on the Owner fields, so the inputs are copied before its handler runs.
    // OwnerCode carries the provider's name here and OwnerName the payment date.
    OwnerRecordID = PayRecordID;
    OwnerCode = ProviderName;
    OwnerName = PayDate;
    TSelectAttachmentForm::FormShow(Sender);
}

TEditAttachmentForm* TSelectStockMoneyFileForm::CreateEditor() { return CreateForm<TEditStockMoneyFileForm>(this); }

void ShowPaymentDocuments(TDataSet* Payments, const TProgramRights& Rights) {
    // A missing, closed or empty dataset has no current payment to read, so the user is told and
    // no window is created.
    if (!Payments || !Payments->Active() || Payments->IsEmpty()) {
        ShowWarning(QStringLiteral("没有产品采购付款记录,不能有产品采购付款相关电子文档"));
        return;
    }
    std::unique_ptr<TSelectStockMoneyFileForm> form(CreateForm<TSelectStockMoneyFileForm>(nullptr));
    form->PayRecordID = Payments->FieldByName(QStringLiteral("STOCK_PAY_RECORD_ID"))->AsString();
    form->PayDate = Payments->FieldByName(QStringLiteral("STOCK_PAY_DATE"))->AsString();
    form->ProviderName = Payments->FieldByName(QStringLiteral("PROVIDER_NAME"))->AsString();
    form->Rights = Rights;
    ForceWindowFocus(form.get());
    form->ShowModal();
}
