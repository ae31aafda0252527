#pragma once
// TStockProviderSumForm: "产品采购单据统计报表窗口", the purchase bills summed per supplier under the
// find condition and the supplier region chosen; the supplier's card and the bills behind a sum.

#include "StockProviderPaySumFormUnit.h"

inline const QString ProviderBillSumHead = QStringLiteral(
    "SELECT B.PROVIDER_ID,B.PROVIDER_NAME,B.PROVIDER_RECORD_ID,SUM(A.BILL_STOCK_COST_MONEY) AS BILL_STOCK_COST_MONEY ,"
    "SUM(A.BILL_STOCK_MONEY) AS BILL_STOCK_MONEY,SUM(A.BILL_STOCK_KICKBACK_MONEY) AS BILL_STOCK_KICKBACK_MONEY,"
    "SUM(A.BILL_STOCK_SHOULD_MONEY) AS BILL_STOCK_SHOULD_MONEY,SUM(A.BILL_STOCK_TAX_MONEY) AS BILL_STOCK_TAX_MONEY,"
    "SUM(A.BILL_STTAX_SHOULD_MONEY) AS BILL_STTAX_SHOULD_MONEY,SUM(A.BILL_NUMBER_FIELD1) AS BILL_NUMBER_FIELD1,"
    "SUM(A.BILL_NUMBER_FIELD2) AS BILL_NUMBER_FIELD2 FROM KV_STOCK_MASTER_TABLE A,KV_PROVIDER_TABLE B  WHERE "
    "A.PROVIDER_RECORD_ID = B.PROVIDER_RECORD_ID ");

// The column list, print list and sort choices from the bill header and line layouts: status and
// bill type, the header rows up to BILL_DATE, the supplier pair, the money sums captioned from the
// line layout, the other header rows and the stamps. A header row holding a shown total copy is
// found by its stored total with a return's sign turned, or not at all without one.
void BuildProviderBillSumColumns(TDataSet* HeaderLayout, TDataSet* LineLayout, bool FinancialFormat,
                                 TListFieldArrays& Arrays);

class TStockProviderSumForm : public TStockProviderPaySumForm {
public:
    explicit TStockProviderSumForm(TComponent* AOwner);

    TKVQuery* QyFieldNameDetail;     // the purchase line layout
    TKVQuery* QyEndProductFieldName;  // the product layout, handed on
    int BillDecimals = 2, PriceDecimals = 2;
    QString BillRoundRule, PriceRoundRule;

    void FormCreate(TObject* Sender) override;
    QString GetLineFieldCaption(const QString& FieldName);

protected:
    void OpenLayouts() override;
    void BuildColumnList() override;
    void ArrangeResultFields() override;
    void FindFormDialogPopupWindow(QString& Value, QString& ID, QString& FieldName) override;
    void ShowRowsBehind(const QString& ProviderCondition, const TSqlParams& Params, const QString& Title) override;
};
