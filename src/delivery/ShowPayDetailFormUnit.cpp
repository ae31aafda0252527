#include "ShowPayDetailFormUnit.h"

#include "KVQueryUnit.h"
#include "SharedState.h"
#include "YearTablesUnit.h"

TShowPayDetailForm::TShowPayDetailForm(TComponent* AOwner) : TSelectPayDetailForm(AOwner) {
    SetName(QStringLiteral("ShowPayDetailForm"));
    // Only moving and closing remain, on one row; every other button is out of sight, so its key
    // does nothing either.
    const std::pair<TBitBtn*, int> shown[] = {
        {button1_first, 215}, {button1_prior, 291}, {button1_next, 367}, {button1_last, 443}, {button_close, 519}};
    for (const auto& [button, left] : shown) {
        button->SetBounds(left, 21, 76, 27);
        button->SetVisible(true);
    }
    ParkBillButtons({Button_New, button_add, button_edit, button_delete, button_save, button_cancel, Button_Print,
                     button_Ok, Button_Copy},
                    21);
    CheckBox1->SetVisible(false);
}

void TShowPayDetailForm::OpenBillLines() {
    Query->CloseQuery();
    const QString id = MasterDataSet && MasterDataSet->Active() && !MasterDataSet->IsEmpty()
                           ? MasterDataSet->FieldByName(QStringLiteral("BILL_RECORD_ID"))->AsString()
                           : QString();
    // A year that is not four digits has no tables: its bills show no lines.
    const QStringList tables = YearTableNames(SettledYear);
    const QString table = tables.isEmpty() ? QStringLiteral("KV_YEAR_SELL_DETAIL_TABLE") : tables[1];
    Query->SQL().SetText(
        QStringLiteral("SELECT * FROM %1 WHERE BILL_RECORD_ID = :BILL_RECORD_ID ORDER BY DETAIL_RECORD_ID").arg(table));
    Query->ParamByName(QStringLiteral("BILL_RECORD_ID"))->SetAsString(id);
    Query->OpenQuery();
    Query->First();
}

void TShowPayDetailForm::ShowBillTypeCaption() {
    if (FCaptionSet)
        return;
    FCaptionSet = true;
    const QString type = MasterDataSet && MasterDataSet->Active() && !MasterDataSet->IsEmpty()
                             ? MasterDataSet->FieldByName(QStringLiteral("BILL_TYPE"))->AsString()
                             : QString();
    const bool delivery = type.isEmpty() || type == SellBillTypeDelivery;
    BillCaption = delivery ? SellBillTypeDelivery : SellBillTypeReturn;
    LineCaption = delivery ? QStringLiteral("送水明细") : QStringLiteral("退货单明细");
    Label240->SetCaption(BillCaption);
    Label240->SetAutoSize(false);
    Label240->SetWidth(800);
    Label240->SetAlignment(taCenter);
}

void TShowPayDetailForm::RecordLineCaption(const QString& FieldName, const QString& Caption) {
    if (FieldName == QLatin1String("NDETAIL_SELL_PAPER_NUMBER"))
        return;
    TSelectPayDetailForm::RecordLineCaption(FieldName, Caption);
}
