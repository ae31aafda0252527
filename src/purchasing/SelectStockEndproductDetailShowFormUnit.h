#pragma once
// TSelectStockEndproductDetailShowForm: "产品采购单据显示窗口", one purchase bill at a time, read-only:
// the entry window with every way of changing a bill taken away. It pages through the opener's
// bill list and shows the current line's product on the stock card.

#include "SelectStockEndproductDetailFormUnit.h"

class TSelectStockEndproductDetailShowForm : public TSelectStockEndproductDetailForm {
public:
    explicit TSelectStockEndproductDetailShowForm(TComponent* AOwner);

    void FormShow(TObject* Sender) override;
    // The banner and the bill and line names, set once for the bill shown first.
    void ShowBillKindCaptions() override;

protected:
    const std::vector<TLayoutRow>& StockCardRows() const override;

private:
    bool FCaptionSet = false;
};

// What the opener hands the display window.
struct TStockBillShowInputs {
    TKVQuery* MasterDataSet = nullptr;  // the opener's open bill list, on the first bill shown
    int MoneyDecimals = 2;
    QString MoneyRule;
    int PriceDecimals = 1;
    QString PriceRule;
    TDataSet* HeaderLayoutQuery = nullptr;
    TDataSet* LineLayoutQuery = nullptr;
    TKVQuery* ProductLayoutQuery = nullptr;
};

// Opens the display window modally on the opener's list; Button (the opener's "单据明细") is
// disabled meanwhile and enabled again however the window ends.
void ShowStockBill(const TStockBillShowInputs& Inputs, TControl* Button);
