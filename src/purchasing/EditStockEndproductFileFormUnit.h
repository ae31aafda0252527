#pragma once
// TEditStockEndproductFileForm: "产品采购单电子文档保存窗口", the editor of one document of a purchase
// bill, on the rows of the bill's document list.

#include "AttachmentEditFormUnit.h"

// The purchase bill row of the attachment store: documents only, ids "SEF" + the time.
const TAttachmentOwner& StockBillAttachmentOwner();

class TEditStockEndproductFileForm : public TEditAttachmentForm {
public:
    explicit TEditStockEndproductFileForm(TComponent* AOwner);
};
