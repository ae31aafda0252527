/*
 * Derives the columns, field order and print fields of a bill list from its header layout, and
 * supplies the rules run before a post and when display values are calculated. The functions keep
 * no state of their own and work on the datasets passed in. Reading the layout moves its cursor,
 * so a caller must not count on its current row afterwards.
 */
#include "SelectClientSendDududFormRulesUnit.h"

#include <algorithm>
#include <vector>

#include "DataSetUnit.h"
#include "SellBillRecordsUnit.h"

namespace {

const char* const MoneyBlock[] = {"BILL_SELL_MONEY", "BILL_SELL_KICKBACK_MONEY", "BILL_SELL_SHOULD_MONEY",
                                  "BILL_SELL_PAY_MONEY", "BILL_SELL_OWE_MONEY"};

const std::pair<const char*, const char*> DisplayPairs[] = {
    {"BILL_SELL_MONEY", "NBILL_SELL_MONEY"},
    {"BILL_SELL_KICKBACK_MONEY", "NBILL_SELL_KICKBACK_MONEY"},
    {"BILL_SELL_SHOULD_MONEY", "NBILL_SELL_SHOULD_MONEY"},
    {"BILL_SELL_PAPER_NUMBER", "NBILL_SELL_PAPER_NUMBER"},
};

// Resizing works both ways: a short list gains blank entries, a longer one is cut at Count.
TPrintFieldsArray Padded(TPrintFieldsArray Fields, size_t Count) {
    Fields.resize(Count);
    return Fields;
}

}  // namespace

TSendDududColumns CallerBillColumns(TDataSet* Layout, bool FinancialFormat, bool DateSortDescending) {
    TSendDududColumns columns = ResetBillColumns(Layout, FinancialFormat, DateSortDescending);
    // The list has no find dialog: its entries carry no find kinds.
    for (TFieldsData& entry : columns.Columns) {
        entry.FindType.clear();
        entry.FindParam.clear();
        entry.SubTable.clear();
        entry.SubField.clear();
        entry.SubKeyField.clear();
    }
    Layout->First();
    // Eof straight after First means the layout has no rows. The min below keeps the resize from
    // growing a list that has fewer than two entries.
    const size_t used = Layout->Eof() ? 2 : columns.Columns.size();
    columns.Columns.resize(std::min(used, columns.Columns.size()));
    columns.ListPrintFields.resize(columns.Columns.size());
    columns.BillPrintFields.resize(columns.Columns.size());
    // The lists were first cut to the columns in use and are now padded with blanks. An empty
    // layout thus gives 2 real entries and 56 blank ones, with nothing left over from the longer
    // list.
    columns.ListPrintFields = Padded(std::move(columns.ListPrintFields), CallerBillColumnCount);
    columns.BillPrintFields = Padded(std::move(columns.BillPrintFields), CallerBillColumnCount);
    return columns;
}

void OrderCallerBillFields(TDataSet* Query, TDataSet* Layout) {
    const int last = Query->FieldCount() - 1;
    int position = 2;
    int dateBefore = -1;
    for (Layout->First(); !Layout->Eof(); Layout->Next()) {
        TField* field = Query->FindField(Layout->FieldByName(QStringLiteral("FIELD_NAME"))->AsString());
        if (!field)
            continue;
        // Noted before SetIndex moves the field, since the money block is placed from this old
        // index.
        if (field->FieldName() == QLatin1String("BILL_DATE"))
            dateBefore = field->Index();
        // The position advances just for fields the query has, so unknown layout names leave no
        // gap; the min holds it at the last index.
        field->SetIndex(std::min(position++, last));
    }
    if (dateBefore < 0)
        return;
    // Collected before any move, because SetIndex shifts the fields the loop is counting through.
    // The query's current order decides the block's order, not that of MoneyBlock.
    std::vector<TField*> money;
    for (int i = 0; i < Query->FieldCount(); ++i)
        for (const char* name : MoneyBlock)
            if (Query->Fields(i)->FieldName() == QLatin1String(name))
                money.push_back(Query->Fields(i));
    // With BILL_DATE formerly at index 4, the five fields go to 6, 7, 8, 9 and 10, or to the last
    // index if the query is shorter.
    int next = dateBefore + 2;
    for (TField* field : money)
        field->SetIndex(std::min(next++, last));
}

void CallerBillBeforePost(TDataSet& Header, bool ProgramDriven, const QString& CallingNumber, int MoneyDecimals,
                          const QString& MoneyRule) {
    if (!ProgramDriven) {
        const QString phone = Header.FieldByName(QStringLiteral("CLIENT_PHONE"))->AsString();
        Header.FieldByName(QStringLiteral("CLIENT_PHONE_NEW"))
            ->SetAsString(SellPhoneSearchText(TSellHeaderVariant::CallerList, phone, CallingNumber));
    }
    ApplySellOwingRule(Header, MoneyDecimals, MoneyRule);
}

void CallerBillDisplayValues(TDataSet& Header) {
    const QString type = Header.FieldByName(QStringLiteral("BILL_TYPE"))->AsString();
    for (const auto& [stored, shown] : DisplayPairs) {
        TField* target = Header.FindField(QString::fromLatin1(shown));
        if (!target)
            continue;
        const QString text = Header.FieldByName(QString::fromLatin1(stored))->AsString();
        // Only a return bill goes through a number; other types copy the text unchanged, so an
        // empty amount is not turned into 0 here.
        if (type == SellBillTypeReturn)
            target->SetAsFloat(SellDisplayValue(type, text));
        else
            target->SetAsString(text);
    }
}
