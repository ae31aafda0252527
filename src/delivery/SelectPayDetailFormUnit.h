#pragma once
// TSelectPayDetailForm: "送水单据录入编辑窗口", the window in which a delivery or return bill is
// written. It works on the opener's bill-header query and keeps its own line query; the header and
// line editors are laid out from the two field layouts, the line grid's columns from the line
// layout, and the bill prints through the template chooser.

#include <array>
#include <memory>

#include "KVAppPopBillFormUnit.h"
#include "KVNDBGridUnit.h"
#include "SellBillRecordsUnit.h"
#include "SellHeaderLayoutUnit.h"
#include "SellLineLayoutUnit.h"
#include "StdCtrlsUnit.h"

class ICostPricePopup;
class IProductPicker;
class TKVPanel;
class TSelectClientRegionForm;
class TSelectEmployeeForm;
class TSelectPrintTableForm;
class TUpdateSQL;

class TSelectPayDetailForm : public TKVAppPopBillForm {
public:
    explicit TSelectPayDetailForm(TComponent* AOwner);

    // ---- inputs of the opener
    bool AutoBillNumbering = false;
    QString SellTax;
    int MoneyDecimals = 1;
    QString MoneyRule;
    int PriceDecimals = 1;
    QString PriceRule;
    QString PrintBinding;
    TDataSet* HeaderLayoutQuery = nullptr;
    TDataSet* LineLayoutQuery = nullptr;
    TKVQuery* ClientLayoutQuery = nullptr;
    TSelectEmployeeForm* EmployeePicker = nullptr;
    TSelectClientRegionForm* RegionPicker = nullptr;
    IProductPicker* ProductPicker = nullptr;
    TUpdateSQL* StatusUpdateSQL = nullptr;
    TUpdateSQL* HeaderUpdateSQL = nullptr;

    // ---- components
    TPanel* Panel5;
    TKVPanel* KVPanel1;
    TLabel* Label240;
    TCheckBox* CheckBox1;
    TBitBtn* Button_Copy;
    TKVQuery* Query;
    TUpdateSQL* UpdateSQL1;
    TKVQuery* QySellID;
    TUpdateSQL* uPSellID;
    std::array<TLabel*, 22> HeaderLabels{};  // Label1 .. Label21
    std::array<TLabel*, 22> LineLabels{};    // Label101 .. Label121

    // ---- state
    TFieldsDataArrayRef LineColumnInfo = std::make_shared<TFieldsDataArray>();
    TPrintFieldsArray BillPrintFields;
    int HeaderTabCounter = 0;
    int LineTabCounter = 0;
    std::array<QString, 22> HeaderSlotEditors;
    std::array<QString, 22> LineSlotEditors;
    bool ProductByCode = false;

    TKVNDBGrid* LineGrid() const;

    void FormCreate(TObject* Sender) override;
    void FormShow(TObject* Sender) override;
    void button1_firstClick(TObject* Sender) override;
    void button1_priorClick(TObject* Sender) override;
    void button1_nextClick(TObject* Sender) override;
    void button1_lastClick(TObject* Sender) override;
    virtual void Button_PrintClick(TObject* Sender);
    void button_OkClick(TObject* Sender) override;
    virtual void DBGridApplyCellAttr(TObject* Sender, TField* Field, TCanvas* Canvas, TGridDrawState State);
    virtual void DBGridMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    virtual void KVDBComboEdit_DETAIL_SELL_PRICEButtonClick(TObject* Sender);

    void ApplyFieldLayout();
    void ApplyLineFieldLayout();
    void ArrangeLineFields();
    void PrepareLineColumns();
    void BuildLineColumns();
    void OpenBillLines();
    void ShowBillTypeCaption();

protected:
    // The template chooser the print button fills and shows.
    virtual TSelectPrintTableForm* NewPrintChooser();

private:
    void CreateHeaderEditors();
    void CreateLineEditors();
    void ArrangeButtons();
};
