#pragma once
// TCostPriceForm: "产品成本价格输入、编辑、显示窗口", the cost price of the caller's row, shown and, when
// the caller allows it, changed. It knows nothing of tables: the caller hands in the text and takes it
// back after OK (the button or Esc); the close box cancels.

#include "DialogControlsUnit.h"
#include "ExtCtrlsUnit.h"
#include "PickServiceUnit.h"

class TCostPriceForm : public TForm {
public:
    explicit TCostPriceForm(TComponent* AOwner);

    TPanel* Panel1;
    TPanel* Panel2;
    TLabel* Label1;
    TKVEdit* KVEdit1;
    TButton* Button_ok;     // also Esc
    TButton* Button_Close;  // hidden and disabled: the close box cancels

    QString CostPriceText;
    bool CostPriceEditable = false;

    void FormShow(TObject* Sender);
    void Button_okClick(TObject* Sender);
    void Button_CloseClick(TObject* Sender);
};

// The popup behind ICostPricePopup, one window a use.
class TCostPricePopup : public ICostPricePopup {
public:
    explicit TCostPricePopup(TComponent* Owner) : FOwner(Owner) {}
    void SetCostPriceText(const QString& Text) override { FText = Text; }
    QString CostPriceText() const override { return FText; }
    void SetCostPriceEditable(bool Editable) override { FEditable = Editable; }
    bool Execute() override;

private:
    TComponent* FOwner;
    QString FText;
    bool FEditable = false;
};
