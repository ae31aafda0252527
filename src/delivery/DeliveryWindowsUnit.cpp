/*
 * Makes the delivery windows and their print templates available to the rest of the program by
 * key, so that callers need not know the form classes. RegisterDeliveryWindows hands over two
 * kinds of lambda: some create a form, the others build the default template behind a numeric key.
 * The template builders read the seeded field layouts, not a live window, and pass them through
 * the same column functions, which return the grid columns and print fields together. Kept then
 * narrows the print fields where a template needs only part of them.
 */
#include "DeliveryWindowsUnit.h"

#include "DefaultTemplatesUnit.h"
#include "FieldLayoutTableUnit.h"
#include "FormsUnit.h"
#include "NumberLengthsUnit.h"
#include "PickServiceUnit.h"
#include "ProductSumsUnit.h"
#include "SelectClientSendDududFormUnit.h"
#include "QueryPayMoneyFormUnit.h"
#include "QuerySellMoneyItemFormUnit.h"
#include "SellFieldLayoutUnit.h"
#include "SellLineColumnsUnit.h"
#include "SendDududFormUnit.h"
#include "SendDududListUnit.h"
#include "SettledBillListUnit.h"
#include "SettlementListColumnsUnit.h"
#include "SettlementSheetColumnsUnit.h"
#include "SumPayMoneyQueryFormUnit.h"
#include "QueryUnit.h"
#include "WindowFactoryUnit.h"

namespace {

// The rows are copied into the vector before the layout dataset closes at the end of the function,
// so callers hold no open dataset.
std::vector<TLayoutRow> SeededRows(const TFieldLayoutKind& Kind) {
    const auto layout = OpenSeededLayoutRows(Kind);
    return ReadLayoutRows(*layout);
}

// The entries of Fields that Keep accepts.
template <typename TKeep>
TPrintFieldsArray Kept(const TPrintFieldsArray& Fields, TKeep Keep) {
    // Entries without a field name are dropped before Keep is asked, so a predicate can rely on a
    // non-empty name. The order of Fields is kept.
    TPrintFieldsArray kept;
    for (const TPrintFields& f : Fields)
        if (!f.FieldName.isEmpty() && Keep(f))
            kept.push_back(f);
    return kept;
}

// The bill numbers of a list of bills, as long as any period numbers them.
QHash<QString, int> BillNumberLengths() {
    // Keyed by field name. Both bill list templates pass it on; the other templates leave that
    // last member at its default.
    return {{QStringLiteral("BILL_ID"), LongestSellBillNumber()}};
}

}  // namespace

void RegisterDeliveryWindows() {
    RegisterWindowFactory(QStringLiteral("SendDududForm"),
                          [](TComponent* Owner) -> TForm* { return CreateForm<TSendDududForm>(Owner); });
    RegisterWindowFactory(QStringLiteral("SumPayMoneyQueryForm"),
                          [](TComponent* Owner) -> TForm* { return CreateForm<TSumPayMoneyQueryForm>(Owner); });
    // Registered by interface type instead of by name. The form is created without an owner
    // because the returned unique_ptr is what deletes it; the Owner argument is ignored.
    RegisterPickService<ICallerBillList>([](TComponent*) -> std::unique_ptr<ICallerBillList> {
        return std::unique_ptr<ICallerBillList>(CreateForm<TSelectClientSendDududForm>(nullptr));
    });
    RegisterWindowFactory(QStringLiteral("QueryPayMoneyForm"),
                          [](TComponent* Owner) -> TForm* { return CreateForm<TQueryPayMoneyForm>(Owner); });
    RegisterWindowFactory(QStringLiteral("QuerySellMoneyItemForm"),
                          [](TComponent* Owner) -> TForm* { return CreateForm<TQuerySellMoneyItemForm>(Owner); });
    // The layout is opened inside the lambda, so the dataset lives just for one run of the builder
    // and has to stay open until ResetBillColumns has read it. The flag after the title is false
    // for plain lists and true for the two templates that also pass detail fields.
    RegisterDefaultTemplate(QStringLiteral("200700000007"), [] {
        const auto layout = OpenSeededLayoutRows(SellMasterFieldLayout());
        const TSendDududColumns bills = ResetBillColumns(layout.get(), false, false);
        return TDefaultTemplate{{}, QStringLiteral("送水单资料"), false, bills.ListPrintFields, {}, {}, bills.Columns,
                                BillNumberLengths()};
    });
    // Master and detail come from different layouts: the header fields from the sell master
    // layout, the line fields and grid columns from the sell detail layout. The same lines dataset
    // is read twice, first for the print fields and then for the columns.
    RegisterDefaultTemplate(QStringLiteral("200700000008"), [] {
        const auto header = OpenSeededLayoutRows(SellMasterFieldLayout());
        const auto lines = OpenSeededLayoutRows(SellDetailFieldLayout());
        const TPrintFieldsArray lineFields = BuildLinePrintFields(lines.get());
        return TDefaultTemplate{{}, QStringLiteral("送水单"), true,
                                ResetBillColumns(header.get(), false, false).BillPrintFields, lineFields,
                                QStringLiteral("BILL_SELL_SHOULD_MONEY"),
                                BuildSellLineColumns(ReadLineColumnRows(*lines), false).Columns};
    });
    // The settlement sheet: the settlement's header, then one line a product.
    RegisterDefaultTemplate(QStringLiteral("200700000004"), [] {
        TFieldsDataArray columns;
        TPrintFieldsArray fields;
        ResetSheetColumns(SeededRows(SellDetailFieldLayout()), false, false, columns, fields);
        // One field array serves both parts of the sheet. A field flagged for both appears in
        // both, and one with neither flag is not printed, though its column may still be in
        // columns.
        return TDefaultTemplate{{}, QStringLiteral("日结送水单明细报表"), true,
                                Kept(fields, [](const TPrintFields& f) { return f.MasterField; }),
                                Kept(fields, [](const TPrintFields& f) { return f.DetailField; }), {}, columns};
    });
    // The per-product sums: the print fields the grouped statement selects.
    RegisterDefaultTemplate(QStringLiteral("200700000001"), [] {
        const TProductSumColumns sums = ResetSumColumns(SeededRows(SellDetailFieldLayout()),
                                                        SeededRows(SellMasterFieldLayout()), false, false, false);
        // Just the print fields are filtered by ProductSumFields; the columns go in as
        // ResetSumColumns built them.
        return TDefaultTemplate{{}, QStringLiteral("送水明细统计报表"), false,
                                Kept(sums.PrintFields,
                                     [](const TPrintFields& f) { return ProductSumFields().contains(f.FieldName); }),
                                {}, {}, sums.Columns};
    });
    // Reads the same master layout as the unsettled bill list, but through
    // ResetSettledBillColumns, which decides the columns for settled bills.
    RegisterDefaultTemplate(QStringLiteral("200700000002"), [] {
        const auto layout = OpenSeededLayoutRows(SellMasterFieldLayout());
        const TSendDududColumns bills = ResetSettledBillColumns(layout.get(), false, false);
        return TDefaultTemplate{{}, QStringLiteral("已日结送水单资料"), false, bills.ListPrintFields, {}, {}, bills.Columns,
                                BillNumberLengths()};
    });
    RegisterDefaultTemplate(QStringLiteral("200700000003"), [] {
        const TSettlementListColumns settlements =
            ResetSettlementColumns(SeededRows(SellMasterFieldLayout()), false, false);
        return TDefaultTemplate{{}, QStringLiteral("送水单日结报表"), false, settlements.PrintFields, {}, {},
                                settlements.Columns};
    });
}
