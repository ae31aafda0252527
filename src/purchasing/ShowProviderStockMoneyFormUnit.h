#pragma once
// TShowProviderStockMoneyForm: "产品采购付款明细显示窗口", the payments of one provider as its
// caller's statement selects them, read only, laid out from the payment layout; unverified rows
// pale green; printing and the Excel export named after the provider.

#include <QStringList>

#include "KVLayoutShowPopFormUnit.h"

class TSelectPrintTableForm;

// The background of an unverified payment ($DAFCDE).
constexpr TColor UnverifiedPaymentDetailColor = 0xDAFCDE;
inline const QString PaymentDetailsDefaultOrder = QStringLiteral(" ORDER BY STOCK_PAY_DATE,STOCK_PAY_ID");

// The statement head of the payment details: each payment joined with its provider, ending in " AND ".
inline const QString PaymentDetailsHead = QStringLiteral(
    "SELECT A.*,B.PROVIDER_ID,B.PROVIDER_NAME FROM KV_STOCK_PAY_MONEY_TABLE A,KV_PROVIDER_TABLE B WHERE "
    "A.PROVIDER_RECORD_ID = B.PROVIDER_RECORD_ID AND ");

class TShowProviderStockMoneyForm : public TKVLayoutShowPopForm {
public:
    explicit TShowProviderStockMoneyForm(TComponent* AOwner);

    // ---- inputs of the caller, set before showing (with Rights.Print, BaseSQL, SqlParams and the title)
    TDataSet* LayoutQuery = nullptr;  // the payment layout, open
    QString ProviderIDText, ProviderNameText;

    QStringList SortCaptions, SortFields;

    void ArrangeFields() override { ArrangeQueryFields(); }
    void BuildColumns() override { BuildFieldArrays(); }
    void LoadRows() override { OpenPaymentDetails(); }
    void ArrangeQueryFields();
    void BuildFieldArrays();
    void BuildLayoutColumns();
    void OpenPaymentDetails();
    void DBGridApplyCellAttr(TObject* Sender, TField* Field, TCanvas* Canvas, TGridDrawState State);
    void Button_PrintClick(TObject* Sender);

protected:
    virtual TSelectPrintTableForm* NewPrintChooser();

private:
    bool LayoutHasRows() const;
};
