#include "SetBillIDFormUnit.h"

#include "KVFunUnit.h"
#include "SharedState.h"

bool BillNumberTaken(int TableMode, const QString& BillType, const QString& BillID) {
    const QString table = TableMode == btmPurchase ? QStringLiteral("KV_STOCK_MASTER_TABLE")
                                                   : QStringLiteral("KV_SELL_MASTER_TABLE");
    Variant found;
    GetSqlValueParam(QStringLiteral("SELECT BILL_ID FROM %1 WHERE BILL_TYPE = :BILL_TYPE AND BILL_ID = :BILL_ID")
                         .arg(table),
                     {{QStringLiteral("BILL_TYPE"), Variant(BillType)}, {QStringLiteral("BILL_ID"), Variant(BillID)}},
                     found);
    return !found.AsString().isEmpty();
}

TSetBillIDForm::TSetBillIDForm(TComponent* AOwner) : TForm(AOwner) {
    InitDialog(this, "SetBillIDForm", QStringLiteral("新单据编号输入窗口"), 265, 149);
    SetBorderStyle(TFormBorderStyle::bsSingle);
    QFont font(QStringLiteral("宋体"));
    font.setPixelSize(13);
    setFont(font);
    Panel1 = Add<TPanel>(this, "Panel1", this);             Panel1->SetAlign(alClient);
    Panel2 = Add<TPanel>(this, "Panel2", Panel1);           Panel2->SetBounds(20, 16, 225, 60);
    Panel2->SetBevelOuter(TPanelBevel::bvLowered);
    Label1 = Add<TLabel>(this, "Label1", Panel2);           Label1->SetCaption(QStringLiteral("单据编号"));
    Label1->SetBounds(23, 20, 52, 13);
    KVEdit1 = Add<TKVEdit>(this, "KVEdit1", Panel2);        KVEdit1->SetBounds(77, 17, 115, 21);
    KVEdit1->SetMaxLength(16);                              KVEdit1->SetTabOrder(0);
    Button_ok = Add<TButton>(this, "Button_ok", Panel1);    Button_ok->SetBounds(55, 109, 75, 25);
    Button_ok->SetCaption(QStringLiteral("确定"));          Button_ok->SetCancel(true);
    Button_ok->SetTabOrder(1);
    Button_Close = Add<TButton>(this, "Button_Close", Panel1);
    Button_Close->SetBounds(135, 109, 75, 25);              Button_Close->SetCaption(QStringLiteral("关闭"));
    Button_Close->SetModalResult(mrCancel);                 Button_Close->SetTabOrder(2);
    OnShow = Bind(&TSetBillIDForm::FormShow);
    KVEdit1->OnKeyDown = Bind(&TSetBillIDForm::KVEdit1KeyDown);
    Button_ok->OnClick = Bind(&TSetBillIDForm::Button_okClick);
    Button_Close->OnClick = Bind(&TSetBillIDForm::Button_CloseClick);
}

void TSetBillIDForm::FormShow(TObject*) {
    ForceWindowFocus(this);
    SetEditColours(KVEdit1, KVEdit1);
    KVEdit1->SetImeName(QString());
    if (KVEdit1->CanFocus())
        KVEdit1->SetFocus();
}

void TSetBillIDForm::KVEdit1KeyDown(TObject*, WORD& Key, TShiftState) {
    if (Key == VK::Return)
        SelectNext(true);
}

void TSetBillIDForm::Button_okClick(TObject*) {
    const QString number = BillID();
    if (number.isEmpty()) {
        Refuse(KVEdit1, QStringLiteral("必须输入单据编号"));
        return;
    }
    if (BillNumberTaken(TableMode, BillType, number)) {
        ShowWarning(QStringLiteral("已有此单据编号,单据编号重复"));
        return;
    }
    SetModalResult(mrOk);
}

void TSetBillIDForm::Button_CloseClick(TObject*) { SetModalResult(mrCancel); }
