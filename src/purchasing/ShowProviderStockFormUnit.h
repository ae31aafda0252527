#pragma once
// TShowProviderStockForm: "产品采购单据显示窗口", purchase bills of one supplier, read only, as the
// caller's statement selects them; 单据明细 opens the bill display on the current bill.

#include <QStringList>
#include <functional>

#include "KVLayoutShowPopFormUnit.h"

class TSelectPrintTableForm;
class TShowProviderStockForm;

// The column a header sort choice sorts by ('' for a computed field without one): a bill total copy
// by its stored total with a return's sign turned, as the grid shows it.
QString ProviderBillSortColumn(const QString& FieldName);
// The fields of the window's rows: the bill header's, the supplier's number and name, the region
// name and the shown totals.
QStringList ProviderBillFieldNames();

// Steps the window takes through replaceable hooks: the payment layout's default rows written into an
// empty table (by default), and, in place of the bill display window, another opener of the current
// bill (tests).
struct TProviderBillHooks {
    std::function<void(TShowProviderStockForm& Bills)> OpenBillDisplay;
    std::function<void()> SeedPaymentLayout;
};
// Installs the hooks; returns the previous ones.
TProviderBillHooks SetProviderBillHooks(TProviderBillHooks Hooks);

class TShowProviderStockForm : public TKVLayoutShowPopForm {
public:
    explicit TShowProviderStockForm(TComponent* AOwner);

    // ---- inputs of the caller, set before showing (with Rights.Print, BaseSQL, SqlParams and the title)
    TDataSet* HeaderLayoutQuery = nullptr;
    TDataSet* LineLayoutQuery = nullptr;
    TDataSet* ProviderLayoutQuery = nullptr;
    TDataSet* RegionQuery = nullptr;
    TKVQuery* ProductLayoutQuery = nullptr;
    QString MoneyRule, PriceRule;
    int MoneyDecimals = 2, PriceDecimals = 2;

    // The bill display's print fields: the totals as calculated, returns turned positive.
    TPrintFieldsArray BillPrintFieldList;
    QStringList SortCaptions, SortFields;

    void FormCreate(TObject* Sender) override;
    void ArrangeFields() override;
    void BuildColumns() override;
    void LoadRows() override { LoadBills(); }
    void AddHeaderLayoutColumns();
    void LoadBills();
    QString GetLineCaption(const QString& FieldName);
    void QueryCalcFields(TDataSet* DataSet);
    void DBGridApplyCellAttr(TObject* Sender, TField* Field, TCanvas* Canvas, TGridDrawState State);
    void Button_PrintClick(TObject* Sender);
    void button_OkClick(TObject* Sender) override;

protected:
    virtual TSelectPrintTableForm* NewPrintChooser();

private:
    void AddPrint(const QString& Field, const QString& Caption, bool Bill = true);
    void AddBillTotals();
};
