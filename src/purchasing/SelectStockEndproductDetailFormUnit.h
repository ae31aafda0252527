#pragma once
// TSelectStockEndproductDetailForm: "产品采购单据录入编辑窗口", the window in which purchase bills
// (stock-in and return bills) are entered. It works on the opener's bill-header query and keeps its
// own line query; the header and line editors are laid out from the two field layouts, the line
// grid's columns from the line layout, and the bill prints through the template chooser.

#include <array>
#include <functional>
#include <map>

#include "KVAppPopBillFormUnit.h"
#include "KVNDBGridUnit.h"
#include "PurchaseLineAmountsUnit.h"
#include "StockHeaderLayoutUnit.h"
#include "StockLineLayoutUnit.h"
#include "StdCtrlsUnit.h"

class IProductPicker;
class TCustomEdit;
class TKV3DLabel;
class TKVNDBGrid;
class TKVPanel;
class TKVThread;
struct TLayoutRow;
class TSelectEmployeeForm;
class TSelectPrintTableForm;
class TSelectProviderRegionForm;
class TSpeedButton;
class TUpdateSQL;

// What the provider pick hands the provider picker.
struct TProviderPickInputs {
    TKVQuery* LayoutQuery = nullptr;
    TDataSet* RegionQuery = nullptr;
    TSelectProviderRegionForm* RegionPicker = nullptr;
    TSelectEmployeeForm* EmployeePicker = nullptr;
};
// Runs the provider picker (its find step, then modally); True on OK, with the chosen provider's
// columns by name in Picked.
using TProviderPick = std::function<bool(const TProviderPickInputs& Inputs, std::map<QString, QString>& Picked)>;

class TSelectStockEndproductDetailForm : public TKVAppPopBillForm {
public:
    explicit TSelectStockEndproductDetailForm(TComponent* AOwner);

    // The line's boxes and columns, for the line amounts.
    class TLineBoxes : public IPurchaseLineBoxes {
    public:
        explicit TLineBoxes(TSelectStockEndproductDetailForm& Form) : FForm(Form) {}
        bool Editing() const override;
        QString Text(TPurchaseBox Box) const override;
        void SetText(TPurchaseBox Box, const QString& Text) override;
        QString Column(TPurchaseColumn Column) const override;
        void SetColumn(TPurchaseColumn Column, std::optional<double> Value) override;

    private:
        TSelectStockEndproductDetailForm& FForm;
    };

    // ---- inputs of the opener
    bool AutoBillNumber = false;
    bool ProviderFixed = false;
    QString FixedProviderRecordID, FixedProviderID, FixedProviderName;
    TDataSet* ProviderDataSet = nullptr;
    QString NewBillRegionID = QStringLiteral("G001");
    int MoneyDecimals = 2;
    QString MoneyRule;
    int PriceDecimals = 2;
    QString PriceRule;
    QString DefaultTaxRate;
    QString PrintBinding;
    TDataSet* ProviderRegionQuery = nullptr;
    TKVQuery* ProviderLayoutQuery = nullptr;
    TKVQuery* ProductLayoutQuery = nullptr;
    TDataSet* LineLayoutQuery = nullptr;
    TDataSet* HeaderLayoutQuery = nullptr;
    TSelectEmployeeForm* EmployeePicker = nullptr;
    IProductPicker* ProductPicker = nullptr;
    TSelectProviderRegionForm* RegionPicker = nullptr;
    TUpdateSQL* StatusUpdateSQL = nullptr;
    TUpdateSQL* BillUpdateSQL = nullptr;
    // The provider picker the provider button runs.
    TProviderPick PickProvider;

    // ---- components
    TKV3DLabel* Label240;
    TPanel* Panel5;
    TKVPanel* KVPanel1;
    TBitBtn* Button_Copy;
    TSpeedButton* SpeedButton5;
    TKVQuery* Query;
    TUpdateSQL* UpdateSQL1;
    TKVThread* KVThread;  // progress of a bill copy
    std::array<TLabel*, 22> HeaderLabels{};  // Label1 .. Label21
    std::array<TLabel*, 22> LineLabels{};    // Label101 .. Label121

    // ---- state
    TFieldsDataArrayRef LineFields = std::make_shared<TFieldsDataArray>();
    TPrintFieldsArray LinePrintFields;
    std::array<QString, 22> HeaderSlotEditors;
    std::array<QString, 22> LineSlotEditors;
    // Signed footer sums when a line went into insert or edit: quantity, payable with tax, money,
    // discount, payable, tax.
    std::array<double, 6> PriorLineTotals{};
    TColor FooterFontColor = clBlack;
    // The line being typed follows its boxes through it.
    TLineBoxes LineBoxes{*this};
    TPurchaseLineAmounts LineAmounts{LineBoxes};

    TKVNDBGrid* LineGrid() const;

    void FormCreate(TObject* Sender) override;
    void FormShow(TObject* Sender) override;
    void Button_NewClick(TObject* Sender) override;
    void button_addClick(TObject* Sender) override;
    void button_editClick(TObject* Sender) override;
    void button_cancelClick(TObject* Sender) override;
    void button1_firstClick(TObject* Sender) override;
    void button1_priorClick(TObject* Sender) override;
    void button1_nextClick(TObject* Sender) override;
    void button1_lastClick(TObject* Sender) override;
    virtual void Button_PrintClick(TObject* Sender);
    virtual void SpeedButton5Click(TObject* Sender);
    virtual void DBGridApplyCellAttr(TObject* Sender, TField* Field, TCanvas* Canvas, TGridDrawState State);
    virtual void DSDetailStateChange(TObject* Sender);
    virtual void DSMasterStateChange(TObject* Sender);
    virtual void QueryBeforeInsert(TDataSet* DataSet);
    virtual void QueryAfterInsert(TDataSet* DataSet);
    virtual void QueryAfterEdit(TDataSet* DataSet);
    // Before every post of a line: actual money, tax and payable from the stored columns.
    virtual void QueryBeforePost(TDataSet* DataSet);
    virtual void QueryCalcFields(TDataSet* DataSet);

    // ---- save, delete, copy, verify
    void button_saveClick(TObject* Sender) override;
    void button_deleteClick(TObject* Sender) override;
    void button_OkClick(TObject* Sender) override;
    void SaveBillSteps() override;
    void DeleteBillSteps(bool WholeBill) override;
    virtual void Button_CopyClick(TObject* Sender);

    // ---- line amounts: the change handlers of the boxes (KVEdit_DETAIL_STOCK_NUMBERChange ..
    // KVEdit_DETAIL_STOCK_TAX_SHOULD_MONEYChange) and the focus of the marked ones
    void LineBoxChange(TPurchaseBox Box);
    void LineBoxEnter(TPurchaseBox Box);
    void LineBoxExit(TPurchaseBox Box);
    virtual void KVDBComboEdit_DETAIL_STOCK_PRICEButtonClick(TObject* Sender);
    // The product pick of the line; Forced opens the picker with an empty editor too. True when
    // the Enter counts as handled.
    bool ChooseLineProductByID(bool Forced);
    bool ChooseLineProductByName(bool Forced);
    // The stock question of a return line beyond the stock (WarnStockShortage); False when
    // answered No.
    bool StockShortageAccepted();

    void ApplyFieldLayout();
    void ApplyLineFieldLayout();
    void OrderLineFields();
    void RebuildLineColumns();
    void LoadBillLines();
    virtual void ShowBillKindCaptions();
    void ShowLineAmountEditors();
    void TakePriorLineTotals();

    // ---- header pickers; True keeps the focus in the editor
    void PickHeaderDate(const QString& FieldName);
    bool SelectHeaderDate(const QString& FieldName);
    bool ChooseBillTextValue(int N, bool Forced);
    void ChooseBillEmployee();
    virtual void KVDBComboEdit_PROVIDER_REGION_NAMEButtonClick(TObject* Sender);
    virtual void KVDBComboEdit_PROVIDER_NAMEButtonClick(TObject* Sender);
    // ---- line pickers
    void KVDBComboEdit_STOCK_ENDPRODUCT_DATE_FIELD1ButtonClick(TObject* Sender);
    bool KVDBComboEdit_STOCK_ENDPRODUCT_DATE_FIELD1Select();
    bool ChooseLineTextValue(int N, bool Forced);

protected:
    // The template chooser the print button fills and shows.
    virtual TSelectPrintTableForm* NewPrintChooser();
    // The rows the stock card seeds an empty product layout with.
    virtual const std::vector<TLayoutRow>& StockCardRows() const;

private:
    void CreateHeaderEditors();
    void CreateLineEditors();
    void ArrangeButtons();
    void BindPickers();
    void BindLineAmounts();
    bool ChooseLineProduct(bool ByName, bool Forced);
    TCustomEdit* BoxEditor(TPurchaseBox Box) const;
    void CopyLineEditorsToLine();
    void RereadHeader(const QString& RecordID);
    bool LineEditing() const;
    bool HeaderEditing() const;
    bool HasHeader() const;
    QString Header(const char* Field) const;
    TCustomEdit* Editor(const QString& Name) const;
    void ClearLineAmountEditors();
    void FocusEditor(const char* Name);
};
