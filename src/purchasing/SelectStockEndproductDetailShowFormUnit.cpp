/*
 * Strips the purchase-bill entry window down to a viewer and opens it for a caller. The
 * constructor rearranges the buttons and editors the base class has built, and FormShow cuts the
 * rights before the base handler runs. ShowStockBill copies the opener's queries and rounding
 * settings into the form, whose MasterDataSet is the opener's own dataset and not a copy.
 */
#include "SelectStockEndproductDetailShowFormUnit.h"

#include "FieldLayoutKindUnit.h"
#include "KV3DLABELUnit.h"
#include "KVEditUnit.h"
#include "KVFunUnit.h"
#include "StockBillFormPartsUnit.h"
#include "StockBillRecordsUnit.h"

TSelectStockEndproductDetailShowForm::TSelectStockEndproductDetailShowForm(TComponent* AOwner)
    : TSelectStockEndproductDetailForm(AOwner) {
    SetName(QStringLiteral("SelectStockEndproductDetailShowForm"));
    SetCaption(QStringLiteral("产品采购单据显示窗口"));
    // Only the stock card, paging and closing remain; every other button is out of sight, so its
    // key does nothing either.
    const std::pair<TControl*, int> shown[] = {{SpeedButton5, 101}, {button1_first, 215}, {button1_prior, 291},
                                               {button1_next, 367},  {button1_last, 443},  {button_close, 519}};
    for (const auto& [button, left] : shown) {
        // Five buttons are 76 wide and stand edge to edge (215 + 76 = 291, 291 + 76 = 367); only
        // the stock card button is 100 wide.
        button->SetBounds(left, 21, button == SpeedButton5 ? 100 : 76, 27);
        button->SetVisible(true);
    }
    ParkBillButtons({Button_New, button_add, button_edit, button_delete, button_save, button_cancel, Button_Print,
                     button_Ok, Button_Copy},
                    21);
    // Plain read-only boxes without pick buttons.
    for (int i = 0; i < ComponentCount(); ++i) {
        TComponent* component = Components(i);
        if (auto* combo = dynamic_cast<TKVDBComboEdit*>(component)) {
            combo->SetButtonVisible(false);
            combo->SetButtonWidth(0);
        }
        // Edit boxes directly on Panel3 get a different tag from the rest; controls that are no
        // TCustomEdit keep theirs.
        if (auto* edit = dynamic_cast<TControl*>(component); edit && dynamic_cast<TCustomEdit*>(component))
            edit->SetTag(edit->Parent() == Panel3->Widget() ? 502 : 2);
    }
}

void TSelectStockEndproductDetailShowForm::FormShow(TObject* Sender) {
    // Must precede the base handler, which then finds browsing as the only right, whatever the
    // caller had set.
    Rights = {};
    Rights.Browse = true;
    TSelectStockEndproductDetailForm::FormShow(Sender);
    for (TLabel* label : HeaderLabels)
        if (label) label->SetFontColor(clBlack);
    for (TLabel* label : LineLabels)
        if (label) label->SetFontColor(clBlack);
}

void TSelectStockEndproductDetailShowForm::ShowBillKindCaptions() {
    // Later calls return here, so paging keeps the captions and the label width set by the first
    // call.
    if (FCaptionSet) return;
    FCaptionSet = true;
    TSelectStockEndproductDetailForm::ShowBillKindCaptions();
    Label240->SetWidth(800);
}

const std::vector<TLayoutRow>& TSelectStockEndproductDetailShowForm::StockCardRows() const { return StockCardViewRows(); }

void ShowStockBill(const TStockBillShowInputs& Inputs, TControl* Button) {
    ShowStockBillModal<TSelectStockEndproductDetailShowForm>(Button, [&Inputs](TSelectStockEndproductDetailShowForm& form) {
        form.MasterDataSet = Inputs.MasterDataSet;
        form.MoneyDecimals = Inputs.MoneyDecimals;
        form.MoneyRule = Inputs.MoneyRule;
        form.PriceDecimals = Inputs.PriceDecimals;
        form.PriceRule = Inputs.PriceRule;
        form.HeaderLayoutQuery = Inputs.HeaderLayoutQuery;
        form.LineLayoutQuery = Inputs.LineLayoutQuery;
        form.ProductLayoutQuery = Inputs.ProductLayoutQuery;
    });
}
