/*
 * Checks the designer of the monthly stock ledger layout, first its preview over an empty and a
 * filled table, then what its slot dialog refuses and stores. Tests fill the layout table before
 * Open(), drive one slot at a time through Confirm and compare the presenter's last message or the
 * table rows. The month belongs to slot 1 and the note to slot 25, whatever is stored or asked
 * for.
 */
#include <gtest/gtest.h>

#include "DataSchemaUnit.h"
#include "EndproductMonthFieldLayoutUnit.h"
#include "FieldLayoutDesignerFixture.h"
#include "SelectEndProductMonthFieldFormUnit.h"
#include "SetEndproductMonthFieldFormUnit.h"

namespace {
class LedgerLayoutTest : public FieldLayoutDesignerFixture {
protected:
    void SetUp() override {
        FieldLayoutDesignerFixture::SetUp();
        RegisterDataSchema();
        RegisterEndproductMonthFieldLayoutSchema();
    }
    void Open() { FieldLayoutDesignerFixture::Open<TSetEndproductMonthFieldForm>(); }
    // The slot dialog of Slot, filled as a user would, confirmed.
    void Confirm(int Slot, const QString& Caption, const QString& Pool, int Method) {
        // Armed without Answer, so Given is not updated here. Pick also closes a refused dialog,
        // which lets Confirm return in either case.
        OnNextModal<TSelectFieldForm>([this, Caption, Pool, Method](TSelectFieldForm* d) { Pick(d, Caption, Pool, Method); });
        Designer->SlotButton(Slot)->Click();
    }
    static QStringList LedgerRows() { return Rows(QStringLiteral("SYS_ENDPRODUCT_MONTH_FIELD_TABLE")); }
};

TEST_F(LedgerLayoutTest, PreviewsEmptyAndSeededLayouts) {
    Open();
    EXPECT_EQ(Designer->Caption(), "产品进出平衡台帐字段设置窗口");
    EXPECT_EQ(Designer->ClientHeight(), 255);
    // Even with no rows the month slot has its caption, and its button is disabled.
    EXPECT_EQ(Captions(), "1:台帐年月");
    EXPECT_FALSE(Designer->SlotButton(1)->Enabled());
    EXPECT_EQ(Place("KVDBComboEdit_ENDPRODUCT_MONTH"), "63,1000,135");
    EXPECT_EQ(Place("KVDBEdit_TEXT_NOTE"), "63,1000,740");
    // Freed before the table changes; the null keeps the next Open() from freeing it a second
    // time.
    Designer->Free();
    Designer = nullptr;

    ASSERT_TRUE(FillEmptyLayoutTable(EndproductMonthFieldLayout()));
    // The month is moved onto the order of another field, yet it must still appear in slot 1 and
    // leave slot 7 alone.
    Run("UPDATE SYS_ENDPRODUCT_MONTH_FIELD_TABLE SET FIELD_ORDER = 7 WHERE FIELD_NAME = 'ENDPRODUCT_MONTH'");
    Run("INSERT INTO SYS_ENDPRODUCT_MONTH_FIELD_TABLE (FIELD_NAME, FIELD_DISPLAY_NAME, FIELD_TYPE, FIELD_FIND_TYPE, "
        "FIELD_ORDER) VALUES ('MONTH_TEXT_FIELD1', '甲', 'String', 'DT', 11), ('MONTH_NUMBER_FIELD2', '乙', 'Float', "
        "'T', 12)");
    Open();
    // The month caption differs by one character from the one shown over the empty table.
    EXPECT_EQ(Captions().toStdString(), "1:台账年月 2:产品编号 3:产品名称 4:单位 5:前月结转 6:采购入库 7:销售出库 8:本月结存 9:起始日期 "
                          "10:终止日期 11:甲 12:乙 25:备注");
    const std::vector<std::pair<const char*, const char*>> places = {
        {"KVDBComboEdit_ENDPRODUCT_MONTH", "63,10,135"}, {"KVDBComboEdit_ENDPRODUCT_ID", "264,10,135"},
        {"KVDBComboEdit_ENDPRODUCT_UNIT", "668,10,135"}, {"KVDBComboEdit_BILL_END_DATE", "264,50,135"},
        {"KVDBComboEdit_MONTH_TEXT_FIELD1", "466,50,135"}, {"KVDBEdit_MONTH_TEXT_FIELD1", "63,1000,135"},
        {"KVDBEdit_MONTH_NUMBER_FIELD2", "668,50,135"}, {"KVDBEdit_TEXT_NOTE", "63,130,740"},
    };
    for (const auto& [name, place] : places)
        EXPECT_EQ(Place(name), place) << name;
    EXPECT_TRUE(dynamic_cast<TKVDBEdit*>(Designer->FindComponent("KVDBComboEdit_ENDPRODUCT_UNIT")));
}

TEST_F(LedgerLayoutTest, SlotRulesAndStoredFindTypes) {
    ASSERT_TRUE(FillEmptyLayoutTable(EndproductMonthFieldLayout()));
    Open();
    Confirm(12, "说明", "备注字段", 0);
    EXPECT_EQ(Presenter.LastText(), "最后一个字段才能是\"备注字段\"");
    // An empty pool label leaves the pool as the dialog opened, so this tries to clear the note
    // itself.
    Confirm(25, "", "", -1);
    EXPECT_EQ(Presenter.LastText(), "该字段是关键字段,必须输入字段名称");
    // The "-" is a null sort mark. Confirmed rows carry "否" there, so the default row was not
    // rewritten.
    EXPECT_EQ(LedgerRows().filter("NOTE"), QStringList({"25 NOTE 备注 String 160 80 T -"})) << "the note stays";
    Confirm(12, "甲", "1字符字段", 1);
    Confirm(13, "乙", "2字符字段", 0);
    Confirm(14, "起", "前月结转数量字段", 1);
    const QStringList rows = LedgerRows();
    EXPECT_TRUE(rows.contains("12 MONTH_TEXT_FIELD1 甲 String 50 20 DT 否")) << rows.join('|').toStdString();
    EXPECT_TRUE(rows.contains("13 MONTH_TEXT_FIELD2 乙 String 50 20 T 否")) << rows.join('|').toStdString();
    // Nine characters cover the fixed opening of the message, up to and including the colon.
    EXPECT_EQ(Presenter.LastText().left(9), "该字段已被定义为：") << "the opening quantity stands in slot 5";
    Presenter.Clear();
    // Confirming a field again in its own slot is not a duplicate; its row is rewritten with the
    // new caption.
    Confirm(2, "编号", "产品编号字段", -1);
    EXPECT_TRUE(LedgerRows().contains("2 ENDPRODUCT_ID 编号 String 50 20 T 否")) << LedgerRows().join('|').toStdString();
    EXPECT_TRUE(Designer->LayoutChanged);
}

}  // namespace
