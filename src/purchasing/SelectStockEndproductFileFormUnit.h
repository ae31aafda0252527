#pragma once
// TSelectStockEndproductFileForm: "产品采购单电子文档保存浏览窗口", the documents of one purchase bill;
// without the Add right they can be viewed and exported, not changed.

#include "AttachmentListFormUnit.h"

class TSelectStockEndproductFileForm : public TSelectAttachmentForm {
public:
    explicit TSelectStockEndproductFileForm(TComponent* AOwner);

    // Inputs: the bill's record id (OwnerRecordID), number, date and supplier name.
    QString& BillRecordID = OwnerRecordID;
    QString BillID;
    QString BillDate;
    QString ProviderName;

protected:
    TEditAttachmentForm* CreateEditor() override;
    // The bill number and date under their captions, then the supplier's name when there is one.
    QString HeaderCaption() const override;
};
