#pragma once
// TShowEndProductForm: "库存产品资料显示窗口", the read-only stock card of the product on the
// caller's current row, laid out as the product editor; its navigation moves the caller's cursor
// and the card follows. The note, pictures and documents open view-only; the cost price is shown
// read-only to users with the Manage right.

#include <memory>

#include "ButtonsUnit.h"
#include "KVBasePopEditShowFormUnit.h"
#include "PickServiceUnit.h"
#include "ProductFieldEditorsUnit.h"
#include "StdCtrlsUnit.h"

class TShowEndProductForm : public TKVBasePopEditShowForm {
public:
    explicit TShowEndProductForm(TComponent* AOwner);
    ~TShowEndProductForm() override;

    // ---- inputs
    TKVQuery* LayoutQuery = nullptr;    // SYS_ENDPRODUCT_FIELD_TABLE by FIELD_ORDER, open
    TKVQuery* SourceDataSet = nullptr;  // the caller's rows (ENDPRODUCT_ID, ENDPRODUCT_NAME, ENDPRODUCT_TYPE_ID)

    TKVQuery* QyMaster;
    TPanel* Panel3;
    TLabel* Label240;  // the type path
    TSpeedButton* SpeedButton2;  // "产品说明"
    TSpeedButton* SpeedButton1;  // "产品图片资料"
    TSpeedButton* SpeedButton3;  // "产品电子文档资料"
    std::unique_ptr<TProductFieldEditors> Editors;

    void FormCreate(TObject* Sender) override;
    void FormShow(TObject* Sender) override;
    void button1_firstClick(TObject* Sender) override;
    void button1_priorClick(TObject* Sender) override;
    void button1_nextClick(TObject* Sender) override;
    void button1_lastClick(TObject* Sender) override;
    void SpeedButton1Click(TObject* Sender);
    void SpeedButton2Click(TObject* Sender);
    void SpeedButton3Click(TObject* Sender);
    // QyMaster := the product of the source row's number and name (bound); the type path above.
    void LoadShownProduct();

private:
    bool NoProduct() const;
    QString Shown(const char* Field) const;
    void KeepCostPriceButton();
    void ShowAttachments(bool Documents, TSpeedButton* Button);
};

// The card as the other folders ask for it, doing the callers' common steps.
class TProductCard : public IProductCard {
public:
    explicit TProductCard(TComponent* Owner) : FOwner(Owner) {}
    void SetLayoutQuery(TKVQuery* Query) override { FLayout = Query; }
    void SetSourceDataSet(TKVQuery* DataSet) override { FSource = DataSet; }
    // Nothing on an empty or closed source; refused while its row is being added or edited and
    // without the browse right; otherwise the layout opened (and seeded) and the card shown.
    void Execute() override;

private:
    TComponent* FOwner;
    TKVQuery* FLayout = nullptr;
    TKVQuery* FSource = nullptr;
};
