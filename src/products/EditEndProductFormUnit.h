#pragma once
// TEditEndProductForm: "产品资料录入编辑窗口", the record editor of the product list. It owns no rows:
// every step acts on the list's query (its checks, defaults and handlers apply), its field panel is
// laid out from the list's product layout.

#include <memory>

#include "KVBasePopEditShowFormUnit.h"
#include "ProductFieldEditorsUnit.h"
#include "StdCtrlsUnit.h"

class TSelectEndproductTypeForm;

class TEditEndProductForm : public TKVBasePopEditShowForm {
public:
    explicit TEditEndProductForm(TComponent* AOwner);
    ~TEditEndProductForm() override;

    TPanel* Panel3;
    TLabel* Label240;  // the type path of the record
    TButton* Button_Type;
    std::unique_ptr<TProductFieldEditors> Editors;

    TKVQuery* LayoutQuery = nullptr;
    QString DefaultTypeID;
    TCheckDataArrayRef ListCheckData;
    TSelectEndproductTypeForm* TypePicker = nullptr;
    TDataSet* TypeQuery = nullptr;  // the list's type lookup
    bool AddOnShow = false;

    void FormCreate(TObject* Sender) override;
    void FormShow(TObject* Sender) override;
    void Button_addClick(TObject* Sender) override;
    void button_editClick(TObject* Sender) override;
    void button_deleteClick(TObject* Sender) override;
    void button_saveClick(TObject* Sender) override;
    void button1_firstClick(TObject* Sender) override;
    void button1_priorClick(TObject* Sender) override;
    void button1_nextClick(TObject* Sender) override;
    void button1_lastClick(TObject* Sender) override;
    void Button_TypeClick(TObject* Sender);
    void DSStateChange(TObject* Sender);
    void ApplyFieldLayout();
    // Label240 := the full type path of the record's type.
    void ShowTypePath();

private:
    bool Editing() const;
    QString Field(const char* Name) const;
};

// The refusal of a product about to be saved ('' when it may be saved) and the editor to focus:
// the number, the unit, then a type below the root.
struct TProductSaveRefusal {
    QString Text;
    bool FocusUnit = false;
};
TProductSaveRefusal ProductSaveRefusal(const QString& IDCaption, const QString& ProductID, const QString& Unit,
                                       const QString& TypeID);
