#pragma once
// TQueryPayMoneyForm: "已日结送水单据统计查询窗口", the delivery bills that daily settlements moved
// into the tables of one data year. The year tree chooses the year, the find narrows its bills, a
// bill opens read-only, and the list prints or goes to Excel. The tree's menu adds, renames and
// removes entries of the year list (never a year's tables).

#include "BillFindPickersUnit.h"
#include "KVDFormUnit.h"
#include "KVFindFormUnit.h"
#include "KVNDBGridUnit.h"
#include "KVTreeViewUnit.h"
#include "MenusUnit.h"
#include "SettledBillListUnit.h"
#include "StdCtrlsUnit.h"

class TSelectPrintTableForm;

class TQueryPayMoneyForm : public TKVDForm {
public:
    explicit TQueryPayMoneyForm(TComponent* AOwner);
    ~TQueryPayMoneyForm() override;

    TPanel* Panel3;  // the tree's border panels
    TPanel* Panel4;
    TLabel* Label_Year;  // "数据年份"
    TKVTreeView* KVTreeView;
    TPopupMenu* PopupMenu1;
    TMenuItem* N1;  // "增加数据年份"
    TMenuItem* N2;  // "修改数据年份"
    TMenuItem* N3;  // "删除数据年份"
    TPanel* Panel2;
    TLabel* Label1;  // the find condition above the grid
    TKVNDBGrid* DBGrid1;
    TPanel* Panel6;
    TButton* Button_Detail;  // "单据明细资料"
    TQuery* Query_Region;
    TKVQuery* QyYear;  // KV_SUM_YEAR_TABLE, opened by the year menu only
    TUpdateSQL* UpdateSQL_Year;
    TKVQuery* QyMasterField;  // SYS_SELL_MASTER_FIELD_TABLE
    TKVQuery* QyDetailField;  // SYS_SELL_DETAIL_FIELD_TABLE
    TFindFormDialog* FindFormDialog;

    QString DataYear = QStringLiteral("YEAR");
    QString LoadedYear;
    TTreeNode* YearNode = nullptr;
    QString FindCondition;
    QString SortClause;
    TSendDududColumns Bill;  // columns, SettledListPrintFields ("D"), SettledBillPrintFields ("M")
    TFieldsDataArrayRef SettledBillColumns = std::make_shared<TFieldsDataArray>();
    int MoneyDecimals = 1;
    QString MoneyRule;
    int PriceDecimals = 1;
    QString PriceRule;
    TBillFindPickers Pickers{this};
    // Set while a bill window opened from here is showing.
    bool BillWindowOpen = false;

    void FormCreate(TObject* Sender) override;
    void FormShow(TObject* Sender) override;
    void OrderBillFields();
    void ResetSettledBillColumns();
    void RebuildSettledBillQuery();
    void LoadYearTree();
    void KVTreeViewChange(TObject* Sender, TTreeNode* Node);
    void button_findClick(TObject* Sender);
    void FindFormDialogPopupWindow(QString& Value, QString& ID, QString& FieldName);
    void DBGrid1DblClick(TObject* Sender);
    void Button_DetailClick(TObject* Sender);
    void button_printClick(TObject* Sender);
    void DBGrid1ApplyCellAttr(TObject* Sender, TField* Field, TCanvas* Canvas, TGridDrawState State);
    void N1Click(TObject* Sender);
    void N2Click(TObject* Sender);
    void N3Click(TObject* Sender);

protected:
    // The template chooser the print button fills and shows.
    virtual TSelectPrintTableForm* NewPrintChooser();
    // Shows the year entry preset with Year; the typed year, or a null text when it was closed.
    virtual QString AskYear(const QString& Year);

private:
    // Runs the find dialog and takes its condition; false when it was closed without OK.
    bool RunFind();
    void OpenPlaceholder();
    void OpenBillWindow();
    // The year-list query reopened on the rows of Sql (bound Year).
    void OpenYearList(const QString& Sql, const QString& Year);
    // The refusals of renaming and removing: no Add right, no year chosen.
    bool MayChangeChosenYear() const;
    // Whether the year list stores Year.
    static bool YearListed(const QString& Year);
};
