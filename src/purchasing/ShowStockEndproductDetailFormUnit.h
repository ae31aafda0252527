#pragma once
// TShowStockEndproductDetailForm: "产品采购单据显示窗口", the read-only purchase bill view the purchase
// analysis windows open for the bill of their current row. It reads the bill's header (joined with
// its provider) and lines itself, lays both panels out from the bill field layouts, steps through
// the caller's rows bill by bill, prints through a master/detail template and shows the current
// line's product on the stock card. Nothing in it can be typed, added or saved.

#include <array>
#include <functional>
#include <vector>

#include "FieldLayoutKindUnit.h"
#include "KVAppPopBillFormUnit.h"
#include "KVNDBGridUnit.h"
#include "LineColumnRowsUnit.h"
#include "StockBillFormPartsUnit.h"
#include "StdCtrlsUnit.h"

class TKV3DLabel;
class TKVNDBGrid;
class TKVPanel;
class TSelectPrintTableForm;
class TSpeedButton;

class TShowStockEndproductDetailForm : public TKVAppPopBillForm {
public:
    explicit TShowStockEndproductDetailForm(TComponent* AOwner);

    // ---- inputs of the caller
    TDataSet* ProviderRegionQuery = nullptr;
    TKVQuery* ProviderLayoutQuery = nullptr;
    TKVQuery* ProductLayoutQuery = nullptr;
    int PriceDecimals = 2;
    QString PriceRoundRule;
    int BillDecimals = 2;
    QString BillRoundRule;

    // ---- components
    TKV3DLabel* Label240;
    TPanel* Panel5;
    TKVPanel* KVPanel1;
    TSpeedButton* SpeedButton5;
    TKVQuery* QyNMaster;
    TKVQuery* Query;
    TKVQuery* QyFieldNameMaster;
    TKVQuery* QyFieldNameDetail;
    TKVQuery* QyFieldNameMoney;
    std::array<TLabel*, 22> HeaderLabels{};  // Label1 .. Label21
    std::array<TLabel*, 22> LineLabels{};    // Label101 .. Label121

    // ---- state
    TFieldsDataArrayRef LineColumns = std::make_shared<TFieldsDataArray>();
    std::array<QString, 22> HeaderSlotEditors;
    std::array<QString, 22> LineSlotEditors;
    TColor FooterFontColor = clBlack;

    TKVNDBGrid* LineGrid() const;

    void FormCreate(TObject* Sender) override;
    void FormShow(TObject* Sender) override;
    void OpenBill();
    void ApplyHeaderLayout();
    void ApplyLineLayout();
    void OrderLineFields();
    void ApplyLineColumns();
    void BuildHeaderFields();
    void ShowBillTypeCaptions();
    void SwitchLineMoneyEditors();
    virtual void QueryCalcFields(TDataSet* DataSet);
    virtual void QyNMasterCalcFields(TDataSet* DataSet);
    virtual void DBGridApplyCellAttr(TObject* Sender, TField* Field, TCanvas* Canvas, TGridDrawState State);
    virtual void DSDetailStateChange(TObject* Sender);
    virtual void Button_PrintClick(TObject* Sender);
    virtual void SpeedButton5Click(TObject* Sender);
    void button1_firstClick(TObject* Sender) override;
    void button1_priorClick(TObject* Sender) override;
    void button1_nextClick(TObject* Sender) override;
    void button1_lastClick(TObject* Sender) override;

protected:
    // The template chooser the print button fills and shows.
    virtual TSelectPrintTableForm* NewPrintChooser();

private:
    void CreateHeaderEditors();
    void CreateLineEditors();
    void SeedLayouts();
    bool HasHeader() const;
    QString Header(const char* Field) const;
    // Runs a move of the caller's rows, then reads the bill of the row it lands on, also after a
    // failed move.
    void StepAndReload(const std::function<void()>& Move);
};

// The line layout rows whose field the line query has (stored or calculated); a row naming another
// pool field gets no column, print field or editor.
std::vector<TLineColumnRow> StockViewLineRows(const std::vector<TLineColumnRow>& Rows);
bool StockViewLineField(const QString& FieldName);

// The header descriptions and print list of the bill view from its header, line and provider
// layouts (58 entries each, unused ones empty).
struct TStockViewHeaderFields {
    TFieldsDataArray Fields;
    TPrintFieldsArray Print;
};
TStockViewHeaderFields BuildStockViewHeaderFields(TDataSet* HeaderLayout, TDataSet* LineLayout, TDataSet* ProviderLayout,
                                                  bool FinancialFormat);

// The six product layout rows the stock card seeds an empty product layout with.
const std::vector<TLayoutRow>& StockViewProductRows();
