#pragma once
// The documents of a payment: its row of the attachment store (documents only, ids "SMF", rows
// keyed by their record id alone, the bill documents' saved columns) and the document editor.

#include "AttachmentEditFormUnit.h"

const TAttachmentOwner& StockMoneyAttachmentOwner();

// TEditStockMoneyFileForm: "产品采购付款相关电子文档保存窗口".
class TEditStockMoneyFileForm : public TEditAttachmentForm {
public:
    explicit TEditStockMoneyFileForm(TComponent* AOwner);
};
