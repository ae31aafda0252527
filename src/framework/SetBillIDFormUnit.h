#pragma once
// TSetBillIDForm: "新单据编号输入窗口", the number a copied bill gets when the program does not number
// bills itself. OK (the button or Esc) refuses an empty number and a number that a bill of the same
// type already has in the chosen bill table; the caller reads the trimmed text of KVEdit1 afterwards.

#include "DialogControlsUnit.h"
#include "ExtCtrlsUnit.h"

// The bill tables the window searches.
enum TBillTableMode { btmDelivery = 0, btmPurchase = 1 };

// The number BillID already belongs to a bill of type BillType in the table of TableMode
// (0 KV_SELL_MASTER_TABLE, 1 KV_STOCK_MASTER_TABLE). Both values are bound. Errors propagate.
bool BillNumberTaken(int TableMode, const QString& BillType, const QString& BillID);

class TSetBillIDForm : public TForm {
public:
    explicit TSetBillIDForm(TComponent* AOwner);

    TPanel* Panel1;
    TPanel* Panel2;
    TLabel* Label1;
    TKVEdit* KVEdit1;
    TButton* Button_ok;  // also Esc
    TButton* Button_Close;

    // ---- inputs
    QString BillType;
    int TableMode = btmDelivery;

    // The number typed, trimmed.
    QString BillID() const { return KVEdit1->Text().trimmed(); }

    void FormShow(TObject* Sender);
    void KVEdit1KeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
    void Button_okClick(TObject* Sender);
    void Button_CloseClick(TObject* Sender);
};
