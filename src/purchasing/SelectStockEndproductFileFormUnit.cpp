/*
 * Fits the general attachment list to purchase bills: the constructor names the owner kind, and
 * the overrides supply the editor and the header text.
 */
#include "SelectStockEndproductFileFormUnit.h"

#include "EditStockEndproductFileFormUnit.h"
#include "SharedState.h"

TSelectStockEndproductFileForm::TSelectStockEndproductFileForm(TComponent* AOwner)
    : TSelectAttachmentForm(AOwner, StockBillAttachmentOwner(), TAttachmentKind::Document) {}

TEditAttachmentForm* TSelectStockEndproductFileForm::CreateEditor() {
    return CreateForm<TEditStockEndproductFileForm>(this);
}

QString TSelectStockEndproductFileForm::HeaderCaption() const {
    // Without a provider name the text ends after the date, so no caption stands without a value.
    QString text = StockBillIDCaption + QStringLiteral(":") + BillID + QStringLiteral("  ") + StockBillDateCaption +
                   QStringLiteral(":") + BillDate;
    if (!ProviderName.isEmpty())
        text += QStringLiteral("  ") + ProviderNameCaption + QStringLiteral(":") + ProviderName;
    return text;
}
