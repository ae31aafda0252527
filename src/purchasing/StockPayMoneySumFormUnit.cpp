/*
 * Supplies the payment side of the per-supplier sums window: the texts and statements in
 * PaySumKind, the column list, and the window that lists the payments behind one sum. The base
 * form drives the order: it opens the layouts, places the result fields, fills the supplier
 * captions and then asks for the columns, which read those captions. Find conditions go into the
 * WHERE part, ahead of the grouping, so a sum covers just the payments that meet them. In the
 * statement, alias A is the payment table and B the supplier table, and the column entries carry
 * the same aliases.
 */
#include "StockPayMoneySumFormUnit.h"

#include "FieldLayoutTableUnit.h"
#include "FindValuePickerUnit.h"
#include "ModalDialogUnit.h"
#include "MoneyFunUnit.h"
#include "PaymentListRulesUnit.h"
#include "ProviderFieldLayoutUnit.h"
#include "ProviderMoneyMonthRulesUnit.h"
#include "PurchaseAnalysisStepsUnit.h"
#include "SharedState.h"
#include "ShowProviderStockMoneyFormUnit.h"
#include "StockPayMoneyFieldLayoutUnit.h"

namespace {

const TProviderSumKind& PaySumKind() {
    // The values are matched to TProviderSumKind by position, so they must keep the order of its
    // members. Several neighbours are plain strings, and swapping two of them would still compile.
    // The object is built on the first call, and the base form keeps its own copy.
    static const TProviderSumKind kind{
        QStringLiteral("StockPayMoneySumForm"),
        QStringLiteral("产品采购付款统计报表窗口"),
        QStringLiteral("产品采购付款统计报表"),
        QStringLiteral("产品采购付款"),
        QStringLiteral("SYS_STOCK_MONEY_SUM_TABLE"),
        ProviderPaySumHead,
        QStringLiteral(" ORDER BY STOCK_PAY_MONEY"),
        PaymentNoRowsCondition,
        QStringLiteral(" ORDER BY STOCK_PAY_MONEY"),
        QStringLiteral("该付款记录没有厂商资料"),
        QStringLiteral("付款明细资料"),
        QStringLiteral("StockPayMoneySumForm"),
        QStringLiteral("设置产品采购付款统计报表(报表模版)"),
        QStringLiteral("产品采购付款统计报表"),
    };
    return kind;
}

// True for the paid sum and for names with the spare number prefix: STOCK_PAY_NUMBER_FIELD2
// passes, STOCK_PAY_DATE does not. These are the layout columns that the grouped statement returns
// as SUM values under their own names.
bool IsPaySum(const QString& Field) {
    return Field == QLatin1String("STOCK_PAY_MONEY") || Field.startsWith(QLatin1String("STOCK_PAY_NUMBER_FIELD"));
}

// Called back for layout rows while the column entries are made, and copies the captions of
// certain payment fields into shared globals. A field it does not know is ignored.
void KeepPaymentFieldCaption(const QString& Field, const QString& Caption) {
    if (Field == QLatin1String("STOCK_PAY_ID"))
        StockPayIDCaption = Caption;
    else if (Field == QLatin1String("STOCK_PAY_DATE"))
        StockPayDateCaption = Caption;
    QString* spare[] = {&StockPayTextField1Caption, &StockPayTextField2Caption, &StockPayTextField3Caption,
                        &StockPayTextField4Caption};
    // STOCK_PAY_TEXT_FIELD3 matches at n = 3 and writes spare[2], which is
    // StockPayTextField3Caption. The order of the pointers therefore has to follow the field
    // numbers.
    for (int n = 1; n <= 4; ++n)
        if (Field == QStringLiteral("STOCK_PAY_TEXT_FIELD%1").arg(n))
            *spare[n - 1] = Caption;
}

}  // namespace

void BuildProviderPaySumColumns(TDataSet* PaymentLayout, bool FinancialFormat, TListFieldArrays& Arrays) {
    const QString A = QStringLiteral("A");
    // The grouped result has no STATUS field. The entry is in the list that the find dialog also
    // receives, where it offers a choice of two states on the payment table.
    TFieldsData& status = Arrays.AddColumn("STATUS", QStringLiteral("状态"), "C", true, false, false);
    status.DisplayWidth = 8;
    status.FindType = QStringLiteral("B");
    status.FindParam = QStringLiteral("未审核;已审核");
    status.TableAlias = A;
    const std::pair<const char*, const QString*> suppliers[] = {{"PROVIDER_ID", &ProviderIDCaption},
                                                                {"PROVIDER_NAME", &ProviderNameCaption}};
    for (const auto& [field, caption] : suppliers) {
        TFieldsData& e = Arrays.AddColumn(field, *caption, "C", true, false, false);
        e.DisplayWidth = 20;
        e.FindType = QStringLiteral("T");
        e.TableAlias = QStringLiteral("B");
        // The footer shows the word for the total under the supplier number and a row count under
        // the supplier name.
        e.Footer = e.FieldName == QLatin1String("PROVIDER_ID") ? QStringLiteral("合计") : QStringLiteral("@Count");
        Arrays.Print.push_back({e.FieldName, *caption, QStringLiteral("D"), false, true});
        Arrays.SortCaptions << *caption;
        Arrays.SortFields << QStringLiteral("B.") + e.FieldName;
    }
    // Without an open payment layout the list ends here with three columns: status, supplier
    // number and supplier name.
    if (!PaymentLayout || !PaymentLayout->Active())
        return;
    // The layout rows go into a temporary set first, because only its columns are wanted. The
    // print and sort lists of Arrays get the sums alone, chosen in the loop below.
    TListFieldArrays rows;
    AppendLayoutEntries(PaymentLayout, rows, {{}, {}, KeepPaymentFieldCaption, {}});
    PaymentLayout->First();
    // Each entry is a copy, so the alias and the money format can be set before it joins the real
    // list.
    for (TFieldsData e : *rows.Columns) {
        e.TableAlias = A;
        if (FinancialFormat && e.FieldName == QLatin1String("STOCK_PAY_MONEY"))
            PaymentMoneyLook(e);
        Arrays.Columns->push_back(e);
        if (IsPaySum(e.FieldName)) {
            Arrays.Print.push_back({e.FieldName, e.Caption, QStringLiteral("D"), false, true});
            Arrays.SortCaptions << e.Caption;
            // No alias here, unlike the supplier fields: the bare name refers to the SUM column of
            // the result, while A.STOCK_PAY_MONEY would name a column that is not in the grouping.
            Arrays.SortFields << e.FieldName;
        }
    }
}

TStockPayMoneySumForm::TStockPayMoneySumForm(TComponent* AOwner) : TStockProviderPaySumForm(AOwner, PaySumKind()) {
    // These fields mirror the select list of ProviderPaySumHead by name. A column added to that
    // statement needs its field here, and ArrangeProviderSumFields counts these fields when it
    // limits positions.
    Query->AddField(QStringLiteral("PROVIDER_ID"), ftString, 20);
    Query->AddField(QStringLiteral("PROVIDER_NAME"), ftString, 50);
    Query->AddField(QStringLiteral("PROVIDER_RECORD_ID"), ftString, 16);
    for (const char* name :
         {"STOCK_PAY_MONEY", "STOCK_PAY_NUMBER_FIELD1", "STOCK_PAY_NUMBER_FIELD2", "STOCK_PAY_NUMBER_FIELD3"})
        Query->AddField(QString::fromLatin1(name), ftFloat, 0);
    DBGrid1->OnApplyCellAttr = Bind(&TStockPayMoneySumForm::DBGrid1ApplyCellAttr);
}

void TStockPayMoneySumForm::OpenLayouts() {
    OpenPurchaseLayout(QyFieldName, StockPayMoneyFieldLayout(), &PayablesPaymentLayoutRows());
    OpenPurchaseLayout(QyProviderFieldName, ProviderFieldLayout(), &PaymentListProviderLayoutRows());
}

void TStockPayMoneySumForm::BuildColumnList() { BuildProviderPaySumColumns(QyFieldName, FinancialFormat, Arrays); }

void TStockPayMoneySumForm::ArrangeResultFields() { ArrangeProviderSumFields(Query, QyFieldName); }

void TStockPayMoneySumForm::FindFormDialogPopupWindow(QString& Value, QString& ID, QString& FieldName) {
    // The picker is passed as a function, so the employee form is created only if the chosen field
    // asks for it.
    PickPaymentFindValue(Value, ID, FieldName, [this] { return EnsureEmployeePicker(); });
}

void TStockPayMoneySumForm::ShowRowsBehind(const QString& ProviderCondition, const TSqlParams& Params,
                                           const QString& Title) {
    auto* payments = CreateForm<TShowProviderStockMoneyForm>(nullptr);
    payments->Rights.Print = Rights.Print;
    // The details window works on this form's own layout query, not on a second one, so both share
    // its cursor and open state.
    payments->LayoutQuery = QyFieldName;
    payments->ProviderIDText = Current("PROVIDER_ID");
    payments->ProviderNameText = Current("PROVIDER_NAME");
    // The condition begins with a bare term and no leading AND, so PaymentDetailsHead has to end
    // where a condition can follow directly. Its :PROVIDER_RECORD_ID parameter is filled from
    // Params.
    payments->BaseSQL = PaymentDetailsHead + ProviderCondition;
    payments->SqlParams = Params;
    payments->KV3DLabel1->SetCaption(Title);
    ExecuteDialog(payments);
}

void TStockPayMoneySumForm::DBGrid1ApplyCellAttr(TObject*, TField* Field, TCanvas* Canvas, TGridDrawState) {
    if (!Field || !Field->DataSet())
        return;
    // The paid sum is looked up in the data set, not taken from the cell being drawn, so a
    // negative sum turns the other cells of its row red too. Zero keeps the normal colour, and so
    // does a result without that field.
    TField* paid = Field->DataSet()->FindField(QStringLiteral("STOCK_PAY_MONEY"));
    if (paid && MoneyTextToFloat(paid->AsString()) < 0)
        Canvas->Font->Color = clRed;
}
