#pragma once
// TStockPayMoneySumForm: "产品采购付款统计报表窗口", the payments summed per supplier under the find
// condition and the supplier region chosen, a sum below zero in red; the supplier's card and the
// payments behind a sum.

#include "StockProviderPaySumFormUnit.h"

inline const QString ProviderPaySumHead = QStringLiteral(
    "SELECT B.PROVIDER_ID,B.PROVIDER_NAME,B.PROVIDER_RECORD_ID,SUM(A.STOCK_PAY_MONEY) AS STOCK_PAY_MONEY ,"
    "SUM(A.STOCK_PAY_NUMBER_FIELD1) AS STOCK_PAY_NUMBER_FIELD1,SUM(A.STOCK_PAY_NUMBER_FIELD2) AS "
    "STOCK_PAY_NUMBER_FIELD2,SUM(A.STOCK_PAY_NUMBER_FIELD3) AS STOCK_PAY_NUMBER_FIELD3 FROM "
    "KV_STOCK_PAY_MONEY_TABLE A,KV_PROVIDER_TABLE B WHERE A.PROVIDER_RECORD_ID = B.PROVIDER_RECORD_ID ");

// The column list, print list and sort choices from the payment layout: status, the supplier pair,
// then one entry per layout row; the paid and spare number sums print and sort.
void BuildProviderPaySumColumns(TDataSet* PaymentLayout, bool FinancialFormat, TListFieldArrays& Arrays);

class TStockPayMoneySumForm : public TStockProviderPaySumForm {
public:
    explicit TStockPayMoneySumForm(TComponent* AOwner);

    void DBGrid1ApplyCellAttr(TObject* Sender, TField* Field, TCanvas* Canvas, TGridDrawState State);

protected:
    void OpenLayouts() override;
    void BuildColumnList() override;
    void ArrangeResultFields() override;
    void FindFormDialogPopupWindow(QString& Value, QString& ID, QString& FieldName) override;
    void ShowRowsBehind(const QString& ProviderCondition, const TSqlParams& Params, const QString& Title) override;
};
