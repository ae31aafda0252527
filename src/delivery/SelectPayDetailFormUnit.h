#pragma once
// TSelectPayDetailForm: "送水单据录入编辑窗口", the window in which a delivery or return bill is
// written. It works on the opener's bill-header query and keeps its own line query; the header and
// line editors are laid out from the two field layouts, the line grid's columns from the line
// layout, and the bill prints through the template chooser.

#include <array>
#include <optional>
#include <memory>

#include "KVAppPopBillFormUnit.h"
#include "KVNDBGridUnit.h"
#include "SellBillRecordsUnit.h"
#include "SellHeaderLayoutUnit.h"
#include "SellBillPickersUnit.h"
#include "SellBillSettingsUnit.h"
#include "SellLineCalculatorUnit.h"
#include "SellLineLayoutUnit.h"
#include "StdCtrlsUnit.h"

class ICostPricePopup;
class IProductPicker;
class TKVPanel;
class TKVThread;
class TSelectClientRegionForm;
class TSelectEmployeeForm;
class TSelectPrintTableForm;
class TUpdateSQL;

// The master/detail template chooser of a delivery bill under this window's print index: Title,
// the detail print fields, the binding and the data folder's templates.
void SetUpSellBillPrint(TSelectPrintTableForm* Chooser, const QString& Title, const TPrintFieldsArray& DetailFields,
                        const QString& Binding);
// Runs Chooser on the lines of the bill BillRecordID read into Lines, closed again however it ends.
void RunSellBillLinesPrint(TSelectPrintTableForm* Chooser, TKVQuery* Lines, const QString& BillRecordID);

class TSelectPayDetailForm : public TKVAppPopBillForm, public TSellBillSettings {
public:
    explicit TSelectPayDetailForm(TComponent* AOwner);

    // The editors of the line being typed, for the calculator.
    class TLineEditors : public ISellLineEditors {
    public:
        explicit TLineEditors(TSelectPayDetailForm& Form) : FForm(Form) {}
        QString Text(TSellLineValue Value) const override;
        void SetText(TSellLineValue Value, const QString& Text) override;

    private:
        TSelectPayDetailForm& FForm;
    };


    // ---- inputs of the opener (and TSellBillSettings)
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
    TKVThread* KVThread;  // progress of a bill copy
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
    // The caption of ENDPRODUCT_ID in the line layout; empty without such a row.
    QString ProductIDCaption;
    // The number the last 新单 reserved, and whether that reservation is still to be settled.
    QString ReservedBillID;
    bool ReservationPending = false;
    // The line being typed follows its editors through it.
    TLineEditors LineTyping{*this};
    TSellLineCalculator LineCalculator{LineTyping};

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
    virtual void OpenBillLines();
    virtual void ShowBillTypeCaption();
    virtual void RecordLineCaption(const QString& FieldName, const QString& Caption);
    void SwapLineEditors();

    // ---- new bill, save, cancel, delete
    void Button_NewClick(TObject* Sender) override;
    void button_addClick(TObject* Sender) override;
    void button_editClick(TObject* Sender) override;
    void button_saveClick(TObject* Sender) override;
    void button_cancelClick(TObject* Sender) override;
    void button_deleteClick(TObject* Sender) override;
    void SaveBillSteps() override;
    // 单据复制: a new bill made of the current one, under a typed or reserved number.
    virtual void Button_CopyClick(TObject* Sender);
    void DeleteBillSteps(bool WholeBill) override;
    virtual void DSDetailStateChange(TObject* Sender);
    virtual void DSMasterStateChange(TObject* Sender);
    virtual void QueryBeforeInsert(TDataSet* DataSet);
    virtual void QueryAfterInsert(TDataSet* DataSet);
    virtual void QueryBeforePost(TDataSet* DataSet);
    virtual void QueryCalcFields(TDataSet* DataSet);

    // ---- line entry
    virtual void KVEdit_DETAIL_SELL_NUMBERChange(TObject* Sender);
    virtual void KVDBComboEdit_DETAIL_SELL_PRICEChange(TObject* Sender);
    virtual void KVEdit_DETAIL_SELL_MONEYChange(TObject* Sender);
    virtual void KVEdit_DETAIL_SELL_SHOULD_MONEYChange(TObject* Sender);
    virtual void KVEdit_DETAIL_SELL_KICKBACK_MONEYChange(TObject* Sender);
    virtual void KVDBEdit_ENDPRODUCT_PAPER_NUMBERChange(TObject* Sender);
    virtual void KVEdit_NDETAIL_SELL_PAPER_NUMBERChange(TObject* Sender);
    virtual void KVEdit_NDETAIL_SELL_PAPER_NUMBEREnter(TObject* Sender);
    virtual void KVEdit_NDETAIL_SELL_PAPER_NUMBERSelect(bool& Value);
    bool LookUpLineProductByID(bool FromButton);
    bool LookUpLineProductByName(bool FromButton);
    bool PickLineTextField1(bool FromButton);
    bool PickLineTextField2(bool FromButton);
    // The button and Enter of a line date editor (1 or 2).
    void PickLineDate(int N);
    bool SelectLineDate(int N);

    // ---- header pickers
    void PickHeaderDate(const QString& FieldName);
    // Enter in a header date editor; True keeps the focus there.
    bool SelectHeaderDate(const QString& FieldName);
    bool ChooseBillTextValue(int N, bool FromButton);
    bool ChooseBillTextField1(bool FromButton) { return ChooseBillTextValue(1, FromButton); }
    bool ChooseBillTextField2(bool FromButton) { return ChooseBillTextValue(2, FromButton); }
    bool ChooseBillTextField3(bool FromButton) { return ChooseBillTextValue(3, FromButton); }
    bool ChooseBillTextField4(bool FromButton) { return ChooseBillTextValue(4, FromButton); }
    bool ChooseBillTextField5(bool FromButton) { return ChooseBillTextValue(5, FromButton); }
    bool ChooseBillTextField6(bool FromButton) { return ChooseBillTextValue(6, FromButton); }
    void PickBillEmployee();
    bool LookUpBillClient();
    virtual void KVDBComboEdit_CLIENT_REGION_NAMEButtonClick(TObject* Sender);

protected:
    // The template chooser the print button fills and shows.
    virtual TSelectPrintTableForm* NewPrintChooser();

private:
    void CreateHeaderEditors();
    void CreateLineEditors();
    void ArrangeButtons();
    void BindLineEditors();
    void BindHeaderEditors();
    bool LineEditing() const;
    bool HeaderEditing() const;
    TCustomEdit* Editor(const char* Name) const;
    TCustomEdit* EditorOf(TSellLineValue Value) const;
    void SetHeaderUpdateObject();
    // The quantity a new line starts with: empty when the layout uses the first spare number.
    QString StartQuantity() const;
    void CopyLineEditorsToLine();
    // The header totals from the lines, written in the open unit of work; a refusal aborts.
    void WriteHeaderTotals();
    bool LookUpLineProduct(bool ByName, bool FromButton);
    bool PickLineTextValue(int N, bool FromButton);
    // The header query read again after a delete that was rolled back, on the bill RecordID.
    void RereadHeader(const QString& RecordID);

    QString FDeletedBillID;
};
