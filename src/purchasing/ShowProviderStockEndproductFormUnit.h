#pragma once
// TShowProviderStockEndproductForm: "产品采购明细显示窗口", purchase-bill lines with their bill and
// supplier, read only, as the caller's statement selects them; offered to other folders as the
// purchase lines popup.

#include <QStringList>

#include "KVLayoutShowPopFormUnit.h"
#include "PickServiceUnit.h"

class TSelectPrintTableForm;

// The column a sort choice on a line-layout field sorts by ('' for a computed field without one):
// the stored column a shown copy takes its value from, else the line column itself.
QString PurchaseLineSortColumn(const QString& FieldName, TDataSet* Lines);

class TShowProviderStockEndproductForm : public TKVLayoutShowPopForm {
public:
    explicit TShowProviderStockEndproductForm(TComponent* AOwner);

    // ---- inputs of the caller, set before showing (with Rights.Print, BaseSQL, SqlParams and the title)
    TDataSet* ProviderLayoutQuery = nullptr;
    TDataSet* HeaderLayoutQuery = nullptr;
    TDataSet* LineLayoutQuery = nullptr;
    // The lookup sources of PROVIDER_REGION_NAME and ENDPRODUCT_TYPE_NAME.
    void SetRegionSource(TDataSet* Source);
    void SetTypeSource(TDataSet* Source);

    QStringList SortCaptions, SortFields;

    void ArrangeFields() override;
    void BuildColumns() override;
    void LoadRows() override { LoadLines(); }
    void AddLineLayoutColumns();
    void LoadLines();
    void QueryCalcFields(TDataSet* DataSet);
    void DBGridApplyCellAttr(TObject* Sender, TField* Field, TCanvas* Canvas, TGridDrawState State);
    void Button_PrintClick(TObject* Sender);

protected:
    virtual TSelectPrintTableForm* NewPrintChooser();
};

// The popup behind IPurchaseLinesPopup: one window per Execute.
class TPurchaseLinesPopup : public IPurchaseLinesPopup {
public:
    explicit TPurchaseLinesPopup(TComponent* Owner) : FOwner(Owner) {}
    void SetPrintRight(bool Print) override { FPrint = Print; }
    void SetProviderLayoutQuery(TDataSet* Query) override { FProvider = Query; }
    void SetHeaderLayoutQuery(TDataSet* Query) override { FHeader = Query; }
    void SetLineLayoutQuery(TDataSet* Query) override { FLine = Query; }
    void SetRegionSource(TDataSet* Source) override { FRegion = Source; }
    void SetTypeSource(TDataSet* Source) override { FType = Source; }
    void SetStatement(const QString& Sql, const TSqlParams& Params) override {
        FSql = Sql;
        FParams = Params;
    }
    void SetTitle(const QString& Title) override { FTitle = Title; }
    void Execute() override;

private:
    TComponent* FOwner;
    bool FPrint = false;
    TDataSet *FProvider = nullptr, *FHeader = nullptr, *FLine = nullptr, *FRegion = nullptr, *FType = nullptr;
    QString FSql, FTitle;
    TSqlParams FParams;
};
