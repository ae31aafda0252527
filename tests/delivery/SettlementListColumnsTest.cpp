// The settlement list's columns, sort choices and Excel columns from the delivery header layout.
#include <gtest/gtest.h>

#include "SellFieldLayoutUnit.h"
#include "SettlementListColumnsUnit.h"

namespace {

// The grid's columns: each field as its last entry decides, in the order of first appearance.
QStringList GridCaptions(const TFieldsDataArray& columns) {
    // The first pass fixes the order by first appearance, the second lets the last entry decide.
    // With entries A visible, B visible, A hidden, the fields are A, B and the result holds B's
    // caption alone.
    QStringList fields, captions;
    for (const TFieldsData& e : columns)
        if (!e.FieldName.isEmpty() && !fields.contains(e.FieldName))
            fields << e.FieldName;
    for (const QString& f : fields) {
        const TFieldsData* last = nullptr;
        for (const TFieldsData& e : columns)
            if (e.FieldName == f)
                last = &e;
        if (last->Visible)
            captions << last->Caption;
    }
    return captions;
}

// Returns null for an unknown field, and otherwise a pointer into the caller's array, which must
// stay alive and unchanged while the pointer is used.
const TFieldsData* Last(const TFieldsDataArray& columns, const QString& field) {
    const TFieldsData* last = nullptr;
    for (const TFieldsData& e : columns)
        if (e.FieldName == field)
            last = &e;
    return last;
}

TEST(SettlementListColumns, SeededHeaderLayoutGivesTheListsColumns) {
    const TSettlementListColumns list = ResetSettlementColumns(SellMasterFieldLayout().DefaultRows, false, false);
    // Fatal, because the checks below index into the array and dereference what Last finds.
    ASSERT_EQ(list.Columns.size(), 48u);
    EXPECT_EQ(GridCaptions(list.Columns), QStringList({"日结编号", "日结日期", "单据金额", "应收水票", "已付金额",
                                                       "已付水票", "未付水票", "备注", "建档人员", "建档日期"}));
    EXPECT_EQ(list.Columns[0].Footer, "合计");
    EXPECT_EQ(list.Columns[1].Footer, "@Count");
    EXPECT_EQ(Last(list.Columns, "BILL_SELL_SHOULD_MONEY")->Footer, "@Sum");
    EXPECT_EQ(Last(list.Columns, "BILL_SELL_PAPER_NUMBER")->Footer, "@Sum");
    EXPECT_EQ(Last(list.Columns, "BILL_SELL_OWE_MONEY")->FindType, "T");  // searchable though hidden
    EXPECT_EQ(list.SortCaptions, QStringList({"日结日期", "单据金额", "应收水票"}));
    EXPECT_EQ(list.SortKeys.front(), "SUM_DATE,SUM_RECORD_ID");
    QStringList excel;
    for (const TExcelFieldName& f : SettlementExcelFields(list.PrintFields))
        excel << f.Caption;
    // 未付金额 is exported although the grid hides it, so this list has eleven captions against the
    // grid's ten.
    EXPECT_EQ(excel, QStringList({"日结编号", "日结日期", "单据金额", "应收水票", "已付金额", "未付金额", "已付水票",
                                  "未付水票", "备注", "建档人员", "建档日期"}));
    EXPECT_EQ(list.FooterNames[2].DataSetName, "M");
    EXPECT_TRUE(list.PrintFields[2].MasterField && list.PrintFields[2].DetailField);
}

TEST(SettlementListColumns, LayoutVariantsAndOptions) {
    // The seeded layout without its ticket row: the paid and the owed ticket columns must both
    // disappear with it, though the row removed names neither of them.
    std::vector<TLayoutRow> rows;
    for (const TLayoutRow& row : SellMasterFieldLayout().DefaultRows)
        if (row.FieldName != "BILL_SELL_PAPER_NUMBER")
            rows.push_back(row);
    // Both options are switched on here and both were off in the test above; together they turn
    // the first sort choice to descending dates and make the amounts money columns.
    const TSettlementListColumns noTickets = ResetSettlementColumns(rows, true, true);
    EXPECT_FALSE(GridCaptions(noTickets.Columns).contains("已付水票"));
    EXPECT_FALSE(GridCaptions(noTickets.Columns).contains("未付水票"));
    EXPECT_EQ(noTickets.SortKeys.front(), "SUM_DATE DESC,SUM_RECORD_ID");
    EXPECT_TRUE(Last(noTickets.Columns, "BILL_SELL_SHOULD_MONEY")->Money);
    EXPECT_TRUE(Last(noTickets.Columns, "BILL_SELL_PAY_MONEY")->Money);
    // The fallback differs in more than direction: descending leads with the date, ascending with
    // the record id, whereas the first sort choice leads with the date both ways.
    EXPECT_EQ(SettlementFallbackOrder(true), " ORDER BY SUM_DATE DESC,SUM_RECORD_ID");
    EXPECT_EQ(SettlementFallbackOrder(false), " ORDER BY SUM_RECORD_ID,SUM_DATE");
}

}  // namespace
