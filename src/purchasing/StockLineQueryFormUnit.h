#pragma once
// TStockLineQueryForm: the purchase lines windows by product type and by supplier region, one
// window over a variant: every line of the purchase bills with its bill and supplier, narrowed by
// the tree's node and the find condition, read only; the supplier card, the bill view, the bill's
// documents and the product card open from the current line, and the lines print.
// The rules (the result fields, the column, print and sort lists, the default layout rows and the
// statement) are plain functions the tests call without the window.

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "FieldLayoutKindUnit.h"
#include "FieldsDataUnit.h"
#include "KVDFormUnit.h"
#include "KVFindFormUnit.h"
#include "KVNDBGridUnit.h"
#include "KVTreeViewUnit.h"
#include "ListFieldArraysUnit.h"
#include "StockBillViewUnit.h"

class TKV3DLabel;
class TQuery;
class TSelectEmployeeForm;
class TSelectEndproductTypeForm;
class TSelectPrintTableForm;
class TSelectProviderRegionForm;
class TSelectStockEndproductFileForm;
class TSpeedButton;

// What tells the two windows apart.
struct TStockLineQueryVariant {
    bool ByRegion = false;  // region tree on the bill's region; else product-type tree on the line's type
    const char* WindowName;
    const char* Caption;
    const char* ProgramName;
    const char* LayoutTableName;
    const char* PrintIndex;
};
const TStockLineQueryVariant& StockEndproductTypeQueryVariant();
const TStockLineQueryVariant& StockProviderRegionQueryVariant();

inline constexpr int StockLineQueryColumnCount = 48;
inline const QString StockLineQueryHead = QStringLiteral(
    "SELECT C.PROVIDER_ID,C.PROVIDER_NAME,B.STATUS,B.BILL_TYPE,B.BILL_ID,B.BILL_DATE,B.BILL_EMPLOYEE_NAME,"
    "B.PROVIDER_RECORD_ID,B.PROVIDER_REGION_ID,A.* FROM KV_STOCK_DETAIL_TABLE A,KV_STOCK_MASTER_TABLE B,"
    "KV_PROVIDER_TABLE C WHERE A.BILL_RECORD_ID = B.BILL_RECORD_ID AND B.PROVIDER_RECORD_ID = C.PROVIDER_RECORD_ID");
inline const QString StockLineQueryDefaultOrder = QStringLiteral(" ORDER BY B.BILL_DATE,B.BILL_ID");
// The condition of a find closed without confirming at show: no line has this bill record id.
inline const QString StockLineQueryNoRows = QStringLiteral("A.BILL_RECORD_ID ='BILL_RECORD_ID'");
inline const QString StockLineQueryNoRowsOrder = QStringLiteral(" ORDER BY B.BILL_ID");

// The result fields in their design order.
const std::vector<TListField>& StockLineQueryFields(bool ByRegion);

// The rows each layout table is given when a window finds it empty.
const std::vector<TLayoutRow>& StockLineQueryHeaderRows();
const std::vector<TLayoutRow>& StockLineQueryDetailRows(bool ByRegion);
const std::vector<TLayoutRow>& StockLineQueryProviderRows();

struct TStockLineQueryLayouts {
    TDataSet* Header = nullptr;    // SYS_STOCK_MASTER_FIELD_TABLE by FIELD_ORDER
    TDataSet* Line = nullptr;      // SYS_STOCK_DETAIL_FIELD_TABLE by FIELD_ORDER
    TDataSet* Provider = nullptr;  // SYS_PROVIDER_FIELD_TABLE by FIELD_ORDER
};

// The column a line-layout field is found and sorted by: the stored column a shown copy takes its
// value from, the line's column for a stored field of Lines, '' for a field without a stored column.
QString StockLineQueryColumnOf(const QString& FieldName, TDataSet* Lines);

// The column list, print list and sort choices (48 entries each list); fills the caption globals
// of the bill number and date, the supplier number and name and the line texts.
TListFieldArrays BuildStockLineQueryColumns(const TStockLineQueryLayouts& Layouts, bool ByRegion,
                                            bool FinancialFormat, bool DateSortDescending, TDataSet* Lines);

// The default order of the result fields: the header layout's fields from position 2 on, then the
// line layout's.
void ArrangeStockLineQueryFields(TDataSet* Lines, TDataSet* HeaderLayout, TDataSet* LineLayout);

// The head, " AND " + the find condition, " AND " + the tree filter, each when set, then Order.
QString StockLineQueryStatement(const QString& FindCondition, const QString& Filter, const QString& Order);
// The tree filter of a node: none at the root, else the code prefix on the line's type (alias A)
// or on the bill's region (alias B).
QString StockLineQueryFilter(bool ByRegion, const QString& Code, int Level);

class TStockLineQueryForm : public TKVDForm {
public:
    TStockLineQueryForm(TComponent* AOwner, const TStockLineQueryVariant& Variant);
    ~TStockLineQueryForm() override;

    TKVTreeView* KVTreeView;
    TPanel* Panel2;
    TKV3DLabel* KV3DLabel1;  // the find condition above the grid
    TKVNDBGrid* DBGrid1;
    TPanel* Panel6;
    TPanel* Panel3;                // the button bar, centred in Panel6
    TSpeedButton* SpeedButton1;    // "相关厂商资料"
    TSpeedButton* SpeedButton2;    // "相关产品采购单据"
    TSpeedButton* SpeedButton4;    // "相关电子文档资料"
    TSpeedButton* SpeedButton5;    // "产品库存资料"
    TToolButton* button_close_New;  // "关闭F12"
    TQuery* QyEndProductType;
    TQuery* QyProviderRegion;
    TKVQuery* QyFieldNameMaster;
    TKVQuery* QyFieldNameDetail;
    TKVQuery* QyProviderFieldName;
    TKVQuery* QyEndProductFieldName;
    TUpdateSQL* UpdateEndProductFieldName;
    TFindFormDialog* FindFormDialog;

    const TStockLineQueryVariant& Variant;
    QString FindCondition;
    QString SortClause;
    QString SelectedCode = QStringLiteral("G001");
    QString SelectedName;
    int SelectedLevel = 0;
    QString LoadedCode;
    bool Loading = true;
    TListFieldArrays Lists;
    int BillDecimals = 2;
    QString BillRoundRule;
    int PriceDecimals = 2;
    QString PriceRoundRule;
    TSelectProviderRegionForm* RegionPicker = nullptr;
    TSelectEndproductTypeForm* TypePicker = nullptr;
    TSelectEmployeeForm* EmployeePicker = nullptr;

    // Opens the bill view of the current line (tests look at what it is handed).
    std::function<void(const TStockBillViewInputs&, TControl*)> OpenBillView = ShowStockBillView;
    // The documents window before it is shown (tests answer it).
    std::function<void(TSelectStockEndproductFileForm*)> ShowFileWindow;

    void FormCreate(TObject* Sender) override;
    void FormShow(TObject* Sender) override;
    void FormKeyDown(TObject* Sender, WORD& Key, TShiftState Shift) override;
    void button_findClick(TObject* Sender);
    void button_printClick(TObject* Sender);
    void KVTreeViewChange(TObject* Sender, TTreeNode* Node);
    void KVTreeViewExpanding(TObject* Sender, TTreeNode* Node, bool& AllowExpansion);
    void DBGrid1ApplyCellAttr(TObject* Sender, TField* Field, TCanvas* Canvas, TGridDrawState State);
    void QueryCalcFields(TDataSet* DataSet);
    void FindFormDialogPopupWindow(QString& Value, QString& ID, QString& FieldName);
    void SpeedButton1Click(TObject* Sender);
    void SpeedButton2Click(TObject* Sender);
    void SpeedButton4Click(TObject* Sender);
    void SpeedButton5Click(TObject* Sender);
    void Panel6Resize(TObject* Sender);
    void LoadPurchaseLines();
    void BuildLineColumnList();

protected:
    virtual TSelectPrintTableForm* NewPrintChooser();

private:
    void TakeFind(bool Confirmed);
    bool ListEmpty() const;
    QString Current(const char* Field) const;
};
