// The read-only bill view's header and line panels laid out from their field layouts.
#include <gtest/gtest.h>

#include <QStringList>

#include "ShowStockEndproductDetailFormUnit.h"
#include "StockHeaderLayoutUnit.h"
#include "StockLayoutRowsFixture.h"
#include "StockLineLayoutUnit.h"

namespace {

// Used for both the header and the line panel, so all placements below are those of the read-only
// view.
constexpr auto View = TStockPanelVariant::View;

// Turns a placement into text that a case can state. An editor parked at or below the out-of-view
// limit reads "away", or "away bound" if it is still tied to its field; any other reads
// "left,top,width", such as "63,7,135".
QString Where(const TFieldPlacement& P, const char* editor) {
    const TEditorPlace& e = P.Editors.at(QLatin1String(editor));
    if (e.Top >= StockOutOfViewTop) return e.Bound ? QStringLiteral("away bound") : QStringLiteral("away");
    return QStringLiteral("%1,%2,%3").arg(e.Left).arg(e.Top).arg(e.Width);
}
// The visible labels as "n:caption@top".
QString Labels(const TFieldPlacement& P, int base) {
    QStringList out;
    // Each panel numbers its slots from 1 to 21, and base shifts them to that panel's labels.
    // Going through all of them means that an unexpected visible label fails the case too.
    for (int n = 1; n <= 21; ++n) {
        const TSlotLabel& l = P.Labels.at(base + n);
        if (l.Visible) out << QStringLiteral("%1:%2@%3").arg(n).arg(l.Caption).arg(l.Top);
    }
    return out.join(' ');
}

// Labels must list every visible label, whereas Editors names only the editors worth checking in
// that case; others are not compared.
struct TCase {
    const char* Name;
    std::vector<TPlacedRow> Rows;
    const char* Labels;
    int Height;
    std::vector<std::pair<const char*, const char*>> Editors;
};

}  // namespace

// The expected numbers follow a grid of four slots to a row. Columns start at 63, 264, 465 and
// 666, 201 apart, and rows at 7, 27, 47 and so on. Slot 10 is therefore the second column of the
// third row, at 264,47. An editor is 135 wide and gains 201 for each further column it covers:
// 336, 537 or 738. Slot 21 is the note line, which moves up to the first row below the used ones.
TEST(StockBillViewLayoutTest, HeaderPlacements) {
    // In the widening case, the text in slot 5 covers its whole row (738), slot 10 covers three
    // columns (537), slot 15 two (336) and slot 20 stays at 135 because nothing lies to its right.
    // The number field in slot 2 and the region in slot 17 keep 135 despite free slots beside
    // them. Heights with several rows come to 14 + 20 per row: the default has two field rows and
    // the note, so 74. A single row has its own height, 25.
    const TCase cases[] = {
        {"default rows", DefaultHeader, "1:单据编号@9 2:单据日期@9 3:厂商名称@9 5:经办人员@29 21:备注@49", 74,
         {{"KVDBEdit_BILL_ID", "63,7,135"},
          {"KVDBComboEdit_BILL_DATE", "264,7,135"},
          {"KVDBComboEdit_PROVIDER_NAME", "465,7,336"},
          {"KVDBComboEdit_BILL_EMPLOYEE_NAME", "63,27,135"},
          {"KVDBEdit_BILL_TEXT_NOTE", "63,47,738"}}},
        {"the bill number only, in any slot", Rows({{"BILL_ID", "T", "9", "单号"}}), "1:单号@9 2:未定义@9", 25,
         {{"KVDBEdit_BILL_ID", "63,7,135"}, {"KVDBEdit_BILL_TEXT_NOTE", "away"}}},
        {"provider card fields at 466 and 668, never in slot 21",
         Rows({{"PROVIDER_PHONE", "T", "7", "电话"}, {"PROVIDER_ADD", "T", "8", "地址"},
               {"PROVIDER_RELATION_NAME", "T", "21", "联系人"}}),
         "1:单据编号@9 2:未定义@9 7:电话@29 8:地址@29", 54,
         {{"KVDBEdit_PROVIDER_PHONE", "466,27,135"},
          {"KVDBEdit_PROVIDER_ADD", "668,27,135"},
          {"KVDBEdit_PROVIDER_RELATION_NAME", "away bound"}}},
        {"widening limits by column, only recorded editors",
         Rows({{"BILL_TEXT_FIELD1", "T", "5", "一"}, {"BILL_TEXT_FIELD2", "DT", "10", "二"},
               {"BILL_TEXT_FIELD3", "T", "15", "三"}, {"PROVIDER_REGION_NAME", "T", "17", "区域"},
               {"BILL_TEXT_FIELD4", "T", "20", "四"}, {"BILL_NUMBER_FIELD1", "T", "2", "数"}}),
         "1:单据编号@9 2:数@9 5:一@29 10:二@49 15:三@69 17:区域@89 20:四@89", 114,
         {{"KVDBEdit_BILL_TEXT_FIELD1", "63,27,738"},
          {"KVDBComboEdit_BILL_TEXT_FIELD2", "264,47,537"},
          {"KVDBEdit_BILL_TEXT_FIELD3", "465,67,336"},
          {"KVDBEdit_PROVIDER_REGION_NAME", "63,87,135"},
          {"KVDBEdit_BILL_TEXT_FIELD4", "666,87,135"},
          {"KVDBEdit_BILL_TEXT_FIELD2", "away"},
          {"KVDBEdit_BILL_NUMBER_FIELD1", "264,7,135"}}},
        {"rows 1 and 5 in use: the note moves into row 2",
         Rows({{"BILL_NUMBER_FIELD1", "T", "17", "数"}, {"BILL_TEXT_NOTE", "T", "21", "备注"}}),
         "1:单据编号@9 2:未定义@9 17:数@89 21:备注@29", 114, {{"KVDBEdit_BILL_TEXT_NOTE", "63,27,738"}}},
        {"a provider field in slot 21 and a kind without an editor",
         Rows({{"PROVIDER_ID", "T", "21", "编号"}, {"BILL_DATE_FIELD1", "T", "3", "日期"},
               {"NBILL_STOCK_PAY_MONEY", "T", "4", "已付"}}),
         // Only the note line's label moves up: the provider field keeps slot 21.
         "1:单据编号@9 2:未定义@9 21:编号@29", 54,
         {{"KVDBEdit_PROVIDER_ID", "63,107,135"}, {"KVDBComboEdit_BILL_DATE_FIELD1", "away"}}},
    };
    for (const TCase& c : cases) {
        // Adds the case name to each failure, since all the cases share the same expectations.
        SCOPED_TRACE(c.Name);
        const TStockHeaderLayout L = ApplyFieldLayout(c.Rows, View);
        EXPECT_EQ(Labels(L.P, 0), QString::fromUtf8(c.Labels));
        EXPECT_EQ(L.Panel5Height, c.Height);
        for (const auto& [editor, where] : c.Editors) EXPECT_EQ(Where(L.P, editor), QString::fromUtf8(where)) << editor;
    }
}

TEST(StockBillViewLayoutTest, LinePlacements) {
    // A copy of the default rows with the product standard put in fourth place. DefaultLines
    // itself must stay unchanged, as the first case uses it.
    auto supplierSeed = DefaultLines;
    supplierSeed.insert(supplierSeed.begin() + 3, {"ENDPRODUCT_STANDARD", "DT", "4", "产品规格"});
    // Moves the rows after the insertion on by one, so the unit goes from 4 to 5 and the amount
    // payable from 12 to 13. The condition stops before the last row, the note, which has to keep
    // order 21.
    for (size_t i = 4; i + 1 < supplierSeed.size(); ++i) supplierSeed[i].Order = QString::number(i + 1);
    // In the seed case, slot 4 shows nothing, so the product name widens over it to 336, and slot
    // 13 opens a fourth row: with the note that is 14 + 5 * 20 = 114. In the last case, the text
    // in slot 13 covers the free slot 14 but stops before 15, giving 336, while the text in slot 5
    // has a used neighbour and stays at 135. The unit as "T" and the amount as "DT" get neither an
    // editor nor a label. An empty layout still shows the product name label.
    const TCase cases[] = {
        {"default rows", DefaultLines,
         "1:序号@12 2:产品编号@12 3:产品名称@12 4:单位@12 5:产品数量@32 6:产品单价@32 7:产品金额@32 8:优惠金额@32 "
         "9:实售金额@52 10:税率@52 11:纳税金额@52 12:应付金额@52 21:备注@72",
         94,
         {{"KVDBEdit_DETAIL_RECORD_ID", "63,7,135"},
          {"KVDBComboEdit_ENDPRODUCT_ID", "264,7,135"},
          {"KVDBComboEdit_ENDPRODUCT_NAME", "465,7,135"},
          {"KVDBEdit_ENDPRODUCT_UNIT", "666,7,135"},
          {"KVDBEdit_DETAIL_STOCK_NUMBER", "63,27,135"},
          {"KVEdit_DETAIL_STOCK_NUMBER", "63,27,135"},
          {"KVDBEdit_STOCK_ENDPRODUCT_NOTE", "63,67,738"}}},
        {"a minimal layout",
         Rows({{"DETAIL_RECORD_ID", "T", "1", "序号"}, {"ENDPRODUCT_ID", "DT", "2", "编号"},
               {"ENDPRODUCT_NAME", "DT", "3", "名称"}, {"STOCK_NOTE", "T", "21", "备注"}}),
         "1:序号@12 2:编号@12 3:名称@12 21:备注@32", 54,
         {{"KVDBComboEdit_ENDPRODUCT_NAME", "465,7,336"}, {"KVDBEdit_STOCK_ENDPRODUCT_NOTE", "63,27,738"}}},
        {"an empty layout", {}, "1:产品名称@12", 22,
         {{"KVDBEdit_DETAIL_RECORD_ID", "away"}, {"KVDBEdit_STOCK_ENDPRODUCT_NOTE", "away"}}},
        {"the supplier list's seed: the standard has no editor, its slot stays free", supplierSeed,
         "1:序号@12 2:产品编号@12 3:产品名称@12 5:单位@32 6:产品数量@32 7:产品单价@32 8:产品金额@32 "
         "9:优惠金额@52 10:实售金额@52 11:税率@52 12:纳税金额@52 13:应付金额@72 21:备注@92",
         114,
         {{"KVDBComboEdit_ENDPRODUCT_NAME", "465,7,336"}, {"KVDBEdit_ENDPRODUCT_UNIT", "63,27,135"},
          {"KVDBEdit_STOCK_ENDPRODUCT_NOTE", "63,87,738"}}},
        {"widening stops at a used slot; the unit and numbers only with their own kinds",
         Rows({{"STOCK_TEXT_FIELD1", "T", "13", "文一"}, {"STOCK_NUMBER_FIELD1", "T", "15", "数一"},
               {"STOCK_TEXT_FIELD2", "DT", "5", "文二"}, {"STOCK_DATE_FIELD1", "D", "6", "日期"},
               {"ENDPRODUCT_UNIT", "T", "7", "单位"}, {"NDETAIL_STOCK_MONEY", "DT", "8", "金额"},
               {"DETAIL_REAL_STOCK_PRICE", "T", "9", "实价"}}),
         "1:产品名称@12 5:文二@32 6:日期@32 9:实价@52 13:文一@72 15:数一@72", 94,
         {{"KVDBEdit_STOCK_ENDPRODUCT_TEXT_FIELD1", "63,67,336"},
          {"KVDBComboEdit_STOCK_ENDPRODUCT_TEXT_FIELD1", "away"},
          {"KVDBComboEdit_STOCK_ENDPRODUCT_TEXT_FIELD2", "63,27,135"},
          {"KVDBComboEdit_STOCK_ENDPRODUCT_DATE_FIELD1", "264,27,135"},
          {"KVDBEdit_STOCK_ENDPRODUCT_NUMBER_FIELD1", "465,67,135"},
          {"KVDBEdit_ENDPRODUCT_UNIT", "away"},
          {"KVDBEdit_DETAIL_STOCK_MONEY", "away"},
          {"KVDBEdit_DETAIL_REAL_STOCK_PRICE", "63,47,135"}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const TStockLineLayout L = ApplyLineFieldLayout(c.Rows, View);
        // Line labels are numbered from their own base, while header labels start from 0.
        EXPECT_EQ(Labels(L.P, StockLineLabelBase), QString::fromUtf8(c.Labels));
        EXPECT_EQ(L.Panel3Height, c.Height);
        for (const auto& [editor, where] : c.Editors) EXPECT_EQ(Where(L.P, editor), QString::fromUtf8(where)) << editor;
    }
}

// The standard and the type name are dropped, and the remaining rows keep their order; the joined
// text checks both at once.
TEST(StockBillViewLayoutTest, LineRowsWithoutAColumnAreLeftOut) {
    const std::vector<TLineColumnRow> rows = {{"ENDPRODUCT_NAME", "名称", "20", "String", "DT"},
                                              {"ENDPRODUCT_STANDARD", "规格", "20", "String", "DT"},
                                              {"ENDPRODUCT_TYPE_NAME", "类别", "20", "String", "DT"},
                                              {"DETAIL_REAL_STOCK_PRICE", "实价", "10", "Float", "T"}};
    QStringList kept;
    for (const TLineColumnRow& row : StockViewLineRows(rows)) kept << row.FieldName;
    EXPECT_EQ(kept.join(','), "ENDPRODUCT_NAME,DETAIL_REAL_STOCK_PRICE");
}

// An empty type gets the stock-in captions, but a type that is neither known name, such as '其他',
// gets the return captions.
TEST(StockBillViewLayoutTest, CaptionsByBillType) {
    const std::pair<const char*, const char*> cases[] = {
        {"采购入库", "采购入库单/产品采购单/产品采购明细"},
        {"", "采购入库单/产品采购单/产品采购明细"},
        {"采购退货", "采购退货单/产品采购退货单/产品采购退货明细"},
        {"其他", "采购退货单/产品采购退货单/产品采购退货明细"},
    };
    for (const auto& [type, expected] : cases) {
        // The three captions are joined with slashes, so one comparison covers the title, the bill
        // and the lines.
        const TStockViewCaptions c = StockViewCaptions(QString::fromUtf8(type));
        EXPECT_EQ(c.Title + '/' + c.Bill + '/' + c.Line, QString::fromUtf8(expected)) << type;
    }
}
