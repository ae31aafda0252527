#pragma once
// TSelectShowEndproductForm: "库存产品明细显示窗口", the stock record of the product on the current row
// of the caller's list, laid out by the product layout; its four buttons move the caller's list.

#include "KVLayoutShowPopFormUnit.h"

class TSelectShowEndproductForm : public TKVLayoutShowPopForm {
public:
    explicit TSelectShowEndproductForm(TComponent* AOwner);

    // ---- inputs of the caller, set before showing
    TDataSet* ProductLayoutQuery = nullptr;  // SYS_ENDPRODUCT_FIELD_TABLE in FIELD_ORDER, open
    TDataSet* ProductListQuery = nullptr;    // the caller's list, moved by the buttons

    TBitBtn* button1_first;  // "首条"
    TBitBtn* button1_prior;  // "前条"
    TBitBtn* button1_next;   // "下条"
    TBitBtn* button1_last;   // "末条"

    void ArrangeFields() override;
    void BuildColumns() override;
    void LoadRows() override { LoadProduct(); }
    void AddProductLayoutColumns();
    void LoadProduct();
    void button1_firstClick(TObject* Sender);
    void button1_priorClick(TObject* Sender);
    void button1_nextClick(TObject* Sender);
    void button1_lastClick(TObject* Sender);

private:
    bool ListEmpty() const;
};
