/*
 * Checks the field layouts of the purchase bill's header and lines, from the default rows through
 * the designers to the saved grid columns. A designer places editors by the stored rows and opens
 * a slot dialog from each slot button; confirming that dialog writes the row and may move an
 * editor. Because the dialogs are modal, a test queues its answer first, clicks second, and only
 * then compares what was shown, stored and placed.
 */
#include <gtest/gtest.h>

#include "DataSchemaUnit.h"
#include "FieldLayoutDesignerFixture.h"
#include "PurchasingSchemaUnit.h"
#include "SelectFieldFormUnit.h"
#include "SetStockDetailFieldFormUnit.h"
#include "SetStockMasterFieldFormUnit.h"
#include "StockFieldLayoutUnit.h"

namespace {
class StockFieldLayoutTest : public FieldLayoutDesignerFixture {
protected:
    void SetUp() override {
        FieldLayoutDesignerFixture::SetUp();
        RegisterDataSchema();
        RegisterPurchasingSchema();
    }
    // The dialog as it opens, with whether it shows the sort box.
    QString Shown(const TSelectFieldForm* d) const override {
        // The base text runs field, caption, slot, pool label, its lock, method, its lock. A blank
        // slot 9 therefore starts with two spaces, for the empty field and caption, and has two
        // more after the number around the empty pool label.
        return FieldLayoutDesignerFixture::Shown(d) + (d->CheckBox1->Visible() ? " sort" : " nosort");
    }
    // Every listed pool entry confirmed into an empty table: none is refused as a wrong field.
    static void EveryPoolEntryIsStored(const TFieldLayoutKind& kind, int slot) {
        for (const TPoolField& field : kind.Pool) {
            // The table is emptied for each entry, so the repeated caption 甲 and slot cannot clash
            // with an earlier one. The note field goes to slot 21 instead.
            Run(QStringLiteral("DELETE FROM %1").arg(kind.TableName));
            const TSlotResult result = ConfirmSlot(
                kind, SlotRequest("甲", field.Label, DirectInputText, "", field.FieldName == kind.NoteField ? 21 : slot));
            EXPECT_TRUE(result.Done) << field.Label.toStdString() << " " << result.Refusal.toStdString();
        }
    }

    static QStringList MasterTable() { return Rows(QStringLiteral("SYS_STOCK_MASTER_FIELD_TABLE")); }
    static QStringList DetailTable() { return Rows(QStringLiteral("SYS_STOCK_DETAIL_FIELD_TABLE")); }
};

}  // namespace

TEST_F(StockFieldLayoutTest, BothTablesStartEmptyAndTakeTheirDefaultRowsOnce) {
    EXPECT_TRUE(MasterTable().isEmpty());
    EXPECT_TRUE(DetailTable().isEmpty());
    // Filling happens only while the table is empty, and the result tells whether rows were
    // written, so the repeated call gives false and the rows stand as they were.
    ASSERT_TRUE(FillEmptyLayoutTable(StockMasterFieldLayout()));
    ASSERT_TRUE(FillEmptyLayoutTable(StockDetailFieldLayout()));
    EXPECT_FALSE(FillEmptyLayoutTable(StockMasterFieldLayout()));
    // Each text is slot, field, caption, type, width, display width, find type and sort mark.
    // Default rows end in "-", while rows stored through the dialog end in 是 or 否.
    EXPECT_EQ(MasterTable(), (QStringList{"1 BILL_ID 单据编号 String 20 11 T -", "2 BILL_DATE 单据日期 Date 0 10 D -",
                                          "3 PROVIDER_NAME 厂商名称 String 20 20 DT -",
                                          "5 BILL_EMPLOYEE_NAME 经办人员 String 20 10 DT -",
                                          "21 BILL_TEXT_NOTE 备注 String 160 80 T -"}));
    EXPECT_EQ(DetailTable().size(), 13);
    EXPECT_EQ(DetailTable().first(), "1 DETAIL_RECORD_ID 序号 Float 0 5 T -");
    EXPECT_EQ(DetailTable().last(), "21 STOCK_NOTE 备注 String 160 80 T -");
    // These calls delete the table's rows for each entry, so they come after the checks on the
    // default rows.
    EveryPoolEntryIsStored(StockMasterFieldLayout(), 20);
    EveryPoolEntryIsStored(StockDetailFieldLayout(), 20);
}

TEST_F(StockFieldLayoutTest, TheHeaderDesignerOnAnEmptyTableOpensTheFixedSlotsOnTheirBuiltInRows) {
    TFieldLayoutForm* d = Open<TSetStockMasterFieldForm>();
    EXPECT_EQ(d->Name(), "SetStockMasterFieldForm");
    EXPECT_EQ(d->Caption(), "产品采购单据表头字段设置窗口");
    EXPECT_EQ(d->ClientWidth(), 809);
    EXPECT_EQ(d->ClientHeight(), 237);
    ASSERT_NE(d->Label10, nullptr);
    EXPECT_EQ(QStringLiteral("%1,%2").arg(d->Label10->Left()).arg(d->Label10->Top()), "188,136");
    EXPECT_EQ(Captions(), "");
    // Place gives left, top and width, and the middle part is the top. An editor at 1000 lies
    // below the client area, which is 237 high, so it is out of view.
    EXPECT_EQ(Place("KVDBEdit_BILL_TEXT_NOTE").section(',', 1, 1), "1000");
    // Slots 1, 2 and 21 open on a fixed field although the table has no rows and the buttons no
    // captions; slot 9 opens blank.
    const struct {
        int Slot;
        const char* Given;
    } cases[] = {
        {1, "BILL_ID 单据编号 1 单据编号字段 locked 直接输入 locked sort"},
        {2, "BILL_DATE 单据日期 2 单据日期字段 locked 选择输入 locked sort"},
        {21, "BILL_TEXT_NOTE 备注 21 单据备注字段 locked 直接输入 free sort"},
        {9, "  9  free 直接输入 free sort"},
    };
    for (const auto& c : cases) {
        // The answer is set up before the click, because the click opens the slot dialog modally
        // and returns only once it is closed.
        Answer([](TSelectFieldForm* s) { s->Button_Close->Click(); });
        d->SlotButton(c.Slot)->Click();
        EXPECT_EQ(Given, QString::fromUtf8(c.Given)) << c.Slot;
    }
    // Slot 2 confirmed writes the built-in row and moves no editor.
    ConfirmAsShown(2);
    EXPECT_EQ(MasterTable(), QStringList{"2 BILL_DATE 单据日期 Date 0 10 D 否"});
    EXPECT_EQ(d->SlotButton(2)->Caption(), "单据日期");
    EXPECT_EQ(Place("KVDBComboEdit_BILL_DATE").section(',', 1, 1), "1000");
    EXPECT_TRUE(d->LayoutChanged);
}

TEST_F(StockFieldLayoutTest, TheHeaderPreviewPlacesUnderBuiltInCaptionsFirstAndTheNoteOnlyInItsSlot) {
    Run("INSERT INTO SYS_STOCK_MASTER_FIELD_TABLE (FIELD_NAME, FIELD_DISPLAY_NAME, FIELD_TYPE, FIELD_FIND_TYPE, "
        "FIELD_ORDER) VALUES ('PROVIDER_NAME', '厂商', 'String', 'DT', 3), "
        "('NBILL_STOCK_PAY_MONEY', '已付', 'Float', 'T', 7), ('BILL_NUMBER_FIELD1', '数一', 'Float', 'T', 2), "
        "('BILL_DATE_FIELD1', '日一', 'Date', 'D', 20), ('PROVIDER_REGION_NAME', '区域', 'String', 'DT', 13), "
        "('BILL_TEXT_FIELD2', '字二', 'String', 'DT', 14)");
    Open<TSetStockMasterFieldForm>();
    // Slots 1, 2 and 21 show built-in captions, as their own fields have no rows. 数一 in slot 2 and
    // 区域 in slot 13 get no caption, since neither has an editor placed.
    EXPECT_EQ(Captions(), "1:单据编号 2:单据日期 3:厂商 7:已付 14:字二 20:日一 21:单据备注");
    // Slots stand four to a row, at left 63, 264, 466 and 668, with rows 20 apart from top 10.
    // Slot 7 is third in the second row, so 466,30; slot 14 is second in the fourth, so 264,70;
    // slot 20 is last in the fifth, so 668,90.
    const std::vector<std::pair<const char*, const char*>> places = {
        {"KVDBEdit_BILL_ID", "63,10,135"},
        {"KVDBComboEdit_BILL_DATE", "264,10,135"},
        {"KVDBComboEdit_PROVIDER_NAME", "466,10,135"},
        {"KVDBEdit_BILL_STOCK_PAY_MONEY", "466,30,135"},
        {"KVDBEdit_BILL_NUMBER_FIELD1", "63,1000,135"},  // numbers stand in slots 3 to 20 only
        {"KVDBComboEdit_BILL_DATE_FIELD1", "668,90,135"},
        {"KVDBEdit_PROVIDER_REGION_NAME", "63,1000,135"},  // no editor takes the region with "DT"
        {"KVDBComboEdit_BILL_TEXT_FIELD2", "264,70,135"},
        {"KVDBEdit_BILL_TEXT_NOTE", "63,110,738"},
    };
    for (const auto& [name, place] : places)
        EXPECT_EQ(Place(QLatin1String(name)), place) << name;
    // This text field has two editors: DT brings up the KVDBComboEdit one, and the plain one stays
    // out of view.
    EXPECT_EQ(Place("KVDBEdit_BILL_TEXT_FIELD2").section(',', 1, 1), "1000");

    // The note stored with "DT" shows the narrow note editor with a button from the next opening.
    Run("INSERT INTO SYS_STOCK_MASTER_FIELD_TABLE (FIELD_NAME, FIELD_DISPLAY_NAME, FIELD_TYPE, FIELD_FIND_TYPE, "
        "FIELD_ORDER) VALUES ('BILL_TEXT_NOTE', '说明', 'String', 'DT', 21)");
    Open<TSetStockMasterFieldForm>();
    EXPECT_EQ(Place("KVDBComboEdit_BILL_TEXT_NOTE"), "63,110,135");
    EXPECT_EQ(Place("KVDBEdit_BILL_TEXT_NOTE").section(',', 1, 1), "1000");
    EXPECT_EQ(Designer->SlotButton(21)->Caption(), "说明");
}

TEST_F(StockFieldLayoutTest, HeaderSlotDialogLocksAndStoredFindTypes) {
    Run("INSERT INTO SYS_STOCK_MASTER_FIELD_TABLE (FIELD_NAME, FIELD_DISPLAY_NAME, FIELD_TYPE, FIELD_WIDTH, "
        "FIELD_DISPLAY_WIDTH, FIELD_FIND_TYPE, FIELD_ORDER_TYPE, FIELD_ORDER) VALUES "
        "('BILL_ID', '单据编号', 'String', 20, 10, 'T', '是', 1), "
        "('PROVIDER_REGION_NAME', '区域', 'String', 20, 20, 'T', NULL, 6), "
        "('BILL_TEXT_FIELD1', '字一', 'String', 50, 20, 'T', NULL, 8)");
    Open<TSetStockMasterFieldForm>();
    // The table is not reset between cases, so each meets the rows the earlier ones left. Slot 7
    // is refused because slot 6 holds the region field; slot 12 is refused over the caption 字一,
    // which slot 8 holds, though its field is free.
    const struct {
        int Slot;
        const char* Caption;
        const char* Pool;  // '' : as the slot opened
        // Index in the method list, applied after the pool entry; -1 leaves the method alone.
        int Method;
        const char* Shown;  // the dialog as it opened
        // The method and its lock once the pool entry is picked but before Method is applied. That
        // is why slot 8 reads 直接输入 here although index 1 goes on to store DT.
        const char* Picked;
        const char* Row;  // '' : nothing written
        const char* Message;
    } cases[] = {
        // Opened on the region: locked at "选择输入", stored "DT".
        {6, "区域", "", -1, "PROVIDER_REGION_NAME 区域 6 厂商区域字段 free 选择输入 locked sort", "选择输入 locked",
         "6 PROVIDER_REGION_NAME 区域 String 20 20 DT 否", ""},
        // The region picked anew: "直接输入", stored "T".
        {7, "区二", "厂商区域字段", -1, "  7  free 直接输入 free sort", "直接输入 locked", "", "该字段已被定义为：区域\r\n不能重复定义"},
        {9, "经办", "经办人员字段", 0, "  9  free 直接输入 free sort", "直接输入 free",
         "9 BILL_EMPLOYEE_NAME 经办 String 20 10 DT 否", ""},
        {10, "已付", "已付金额字段", -1, "  10  free 直接输入 free sort", "直接输入 locked",
         "10 NBILL_STOCK_PAY_MONEY 已付 Float 0 10 T 否", ""},
        {11, "厂商", "厂商名称字段", 0, "  11  free 直接输入 free sort", "选择输入 locked",
         "11 PROVIDER_NAME 厂商 String 50 20 DT 否", ""},
        {8, "字一", "", 1, "BILL_TEXT_FIELD1 字一 8 1附加字符字段 free 直接输入 free sort", "直接输入 free",
         "8 BILL_TEXT_FIELD1 字一 String 50 20 DT 否", ""},
        {5, "单据编号", "单据编号字段", -1, "  5  free 直接输入 free sort", "直接输入 locked", "",
         "该字段已被定义为：单据编号\r\n不能重复定义"},
        {12, "字一", "2附加字符字段", -1, "  12  free 直接输入 free sort", "直接输入 free", "", "字段名称重复"},
        // A key field's slot is never cleared.
        {1, "", "", -1, "BILL_ID 单据编号 1 单据编号字段 locked 直接输入 locked sort", "直接输入 locked", "",
         "该字段是关键字段,必须输入字段名称"},
    };
    for (const auto& c : cases) {
        // A refusal is proved by comparing the whole table with this copy.
        const QStringList before = MasterTable();
        Answer([this, &c](TSelectFieldForm* s) {
            Pick(s, QString::fromUtf8(c.Caption), QString::fromUtf8(c.Pool), c.Method);
        });
        Presenter.Clear();
        Designer->SlotButton(c.Slot)->Click();
        EXPECT_EQ(Given, QString::fromUtf8(c.Shown)) << c.Slot;
        EXPECT_EQ(Picked, QString::fromUtf8(c.Picked)) << c.Slot;
        if (*c.Row) {
            EXPECT_TRUE(MasterTable().contains(QString::fromUtf8(c.Row))) << c.Slot << MasterTable().join('|').toStdString();
        } else {
            EXPECT_EQ(MasterTable(), before) << c.Slot;
        }
        EXPECT_EQ(Presenter.LastText(), QString::fromUtf8(c.Message)) << c.Slot;
    }
    EXPECT_TRUE(MasterTable().contains("1 BILL_ID 单据编号 String 20 10 T 是"));
    // Slot 8 turned the field from T to DT, so the editor with the button took the place of the
    // plain one.
    EXPECT_EQ(Place("KVDBComboEdit_BILL_TEXT_FIELD1"), "668,30,135");
    EXPECT_EQ(Place("KVDBEdit_BILL_TEXT_FIELD1").section(',', 1, 1), "1000");
    EXPECT_EQ(Place("KVDBEdit_BILL_STOCK_PAY_MONEY"), "264,50,135");
}

TEST_F(StockFieldLayoutTest, TheLineDesignerOnAnEmptyTableAndItsSlotDialogCases) {
    TFieldLayoutForm* d = Open<TSetStockDetailFieldForm>();
    EXPECT_EQ(d->Name(), "SetStockDetailFieldForm");
    EXPECT_EQ(d->Caption(), "产品采购明细资料字段设置窗口");
    EXPECT_EQ(d->ClientHeight(), 216);
    EXPECT_EQ(d->Label10, nullptr);
    EXPECT_EQ(Captions(), "");
    // All of these are stored. The method index counts only where the find type is open to choice:
    // index 1 gives the note DT, but the amount in slot 7 is still stored as T.
    const struct {
        int Slot;
        const char* Caption;
        const char* Pool;
        int Method;
        const char* Shown;
        const char* Picked;
        const char* Row;
        // Spelled out because the name does not follow from the field: STOCK_DATE_FIELD1 is edited
        // in KVDBComboEdit_STOCK_ENDPRODUCT_DATE_FIELD1. Empty where no place is checked.
        const char* Editor;
        const char* Place;
    } cases[] = {
        {21, "备注", "", 1, "STOCK_NOTE 备注 21 产品备注字段 locked 直接输入 free nosort", "直接输入 free",
         "21 STOCK_NOTE 备注 String 160 80 DT 否", "", ""},
        {2, "编号", "产品编号字段", -1, "  2  free 直接输入 free nosort", "直接输入 locked",
         "2 ENDPRODUCT_ID 编号 String 50 20 T 否", "KVDBComboEdit_ENDPRODUCT_ID", "63,1000,135"},
        {4, "单位", "产品单位字段", -1, "  4  free 直接输入 free nosort", "选择输入 locked",
         "4 ENDPRODUCT_UNIT 单位 String 10 10 DT 否", "KVDBEdit_ENDPRODUCT_UNIT", "668,10,135"},
        {7, "金额", "产品金额字段", 1, "  7  free 直接输入 free nosort", "直接输入 free",
         "7 NDETAIL_STOCK_MONEY 金额 Float 0 10 T 否", "KVDBEdit_DETAIL_STOCK_MONEY", "466,30,135"},
        {13, "日一", "1附加日期字段", -1, "  13  free 直接输入 free nosort", "选择输入 locked",
         "13 STOCK_DATE_FIELD1 日一 Date 0 10 D 否", "KVDBComboEdit_STOCK_ENDPRODUCT_DATE_FIELD1", "63,70,135"},
        {20, "数一", "1附加数据字段", -1, "  20  free 直接输入 free nosort", "直接输入 locked",
         "20 STOCK_NUMBER_FIELD1 数一 Float 0 10 T 否", "KVDBEdit_STOCK_ENDPRODUCT_NUMBER_FIELD1", "668,90,135"},
    };
    for (const auto& c : cases) {
        Answer([this, &c](TSelectFieldForm* s) {
            Pick(s, QString::fromUtf8(c.Caption), QString::fromUtf8(c.Pool), c.Method);
        });
        d->SlotButton(c.Slot)->Click();
        EXPECT_EQ(Given, QString::fromUtf8(c.Shown)) << c.Slot;
        EXPECT_EQ(Picked, QString::fromUtf8(c.Picked)) << c.Slot;
        EXPECT_TRUE(DetailTable().contains(QString::fromUtf8(c.Row))) << c.Slot << DetailTable().join('|').toStdString();
        if (*c.Editor) {
            EXPECT_EQ(Place(QLatin1String(c.Editor)), c.Place) << c.Slot;
        }
    }
    // The note button changed only its caption; the product number placed by nobody with "T".
    EXPECT_EQ(Place("KVDBEdit_STOCK_ENDPRODUCT_NOTE").section(',', 1, 1), "1000");

    // Opened on the stored rows: the product number locks at "选择输入" and stores "DT"; the key
    // field is never cleared; another slot cannot take it again.
    Open<TSetStockDetailFieldForm>();
    EXPECT_EQ(Place("KVDBComboEdit_STOCK_ENDPRODUCT_NOTE"), "63,110,135");
    // Slot 2 has no caption: its product number was stored with T, for which no editor is placed.
    EXPECT_EQ(Captions(), "4:单位 7:金额 13:日一 20:数一 21:备注");
    // Confirming without a change is enough to turn the stored T into DT, and the editor then
    // appears at slot 2's place.
    ConfirmAsShown(2);
    EXPECT_EQ(Given, "ENDPRODUCT_ID 编号 2 产品编号字段 locked 选择输入 locked nosort");
    EXPECT_TRUE(DetailTable().contains("2 ENDPRODUCT_ID 编号 String 50 20 DT 否"));
    EXPECT_EQ(Place("KVDBComboEdit_ENDPRODUCT_ID"), "264,10,135");
    Answer([this](TSelectFieldForm* s) { Pick(s, "", {}, -1); });
    Presenter.Clear();
    Designer->SlotButton(2)->Click();
    EXPECT_EQ(Presenter.LastText(), "该字段是关键字段,必须输入字段名称");
    Answer([this](TSelectFieldForm* s) { Pick(s, "号", "产品编号字段", -1); });
    Presenter.Clear();
    // The message quotes 编号, the caption under which slot 2 holds the field, not the 号 just typed.
    Designer->SlotButton(9)->Click();
    EXPECT_EQ(Presenter.LastText(), "该字段已被定义为：编号\r\n不能重复定义");
}

TEST_F(StockFieldLayoutTest, TheHiddenSortBoxWritesBackWhatTheSlotHeld) {
    Run("INSERT INTO SYS_STOCK_DETAIL_FIELD_TABLE (FIELD_NAME, FIELD_DISPLAY_NAME, FIELD_TYPE, FIELD_WIDTH, "
        "FIELD_DISPLAY_WIDTH, FIELD_FIND_TYPE, FIELD_ORDER_TYPE, FIELD_ORDER) VALUES "
        "('ENDPRODUCT_NAME', '名称', 'String', 50, 20, 'DT', '是', 3), "
        "('STOCK_TEXT_FIELD1', '字一', 'String', 50, 20, 'T', NULL, 5)");
    Open<TSetStockDetailFieldForm>();
    // The line dialog hides the sort box, yet OK still writes its state: 是 survives, and the NULL
    // in slot 5 becomes 否.
    ConfirmAsShown(3);
    ConfirmAsShown(5);
    EXPECT_EQ(DetailTable(), (QStringList{"3 ENDPRODUCT_NAME 名称 String 50 20 DT 是",
                                          "5 STOCK_TEXT_FIELD1 字一 String 50 20 T 否"}));
    // A row written anew never becomes a sort key.
    Answer([this](TSelectFieldForm* s) { Pick(s, "价格", "产品价格字段", -1); });
    Designer->SlotButton(6)->Click();
    EXPECT_TRUE(DetailTable().contains("6 DETAIL_STOCK_PRICE 价格 Float 0 10 T 否"));
    EXPECT_EQ(Place("KVDBComboEdit_DETAIL_STOCK_PRICE"), "264,30,135");
}

TEST_F(StockFieldLayoutTest, AChangeClearsTheSavedColumnsOfTheBillGrids) {
    for (const char* table : {"SYS_STOCK_ENDPRODUCT_TABLE", "SYS_STOCK_ENDPRODUCT_DETAIL_TABLE"})
        Run(QStringLiteral("INSERT INTO %1 (USE_ID, FORM_NAME, DBGRID_NAME, FIELD_NAME) VALUES ('U1', 'F', 'G', 'X')")
                .arg(QLatin1String(table)));
    auto master = OpenSqlQuery(MainDatabaseName, StockMasterFieldLayout().LayoutSql);
    auto detail = OpenSqlQuery(MainDatabaseName, StockDetailFieldLayout().LayoutSql);
    // A designer opened and closed without touching a slot counts as no change: false comes back
    // and the saved columns stay.
    OnNextModal<TFieldLayoutForm>([](TFieldLayoutForm* f) { f->Button_Close->Click(); });
    EXPECT_FALSE(DesignStockMasterLayout(master.get(), nullptr));
    EXPECT_EQ(SqlNumber("SELECT COUNT(*) FROM SYS_STOCK_ENDPRODUCT_TABLE"), 1);
    // Opening slot 9 and closing its dialog stores nothing, but it is enough to count as a change.
    // The inner answer is queued before the slot click, since that dialog runs while the designer
    // is itself modal.
    const auto touchSlot = [this](TFieldLayoutForm* f) {
        Answer([](TSelectFieldForm* s) { s->Button_Close->Click(); });
        f->SlotButton(9)->Click();
        f->Button_Close->Click();
    };
    OnNextModal<TFieldLayoutForm>(touchSlot);
    EXPECT_TRUE(DesignStockMasterLayout(master.get(), nullptr));
    EXPECT_EQ(SqlNumber("SELECT COUNT(*) FROM SYS_STOCK_ENDPRODUCT_TABLE"), 0);
    // The header change leaves the detail grid's saved row in place.
    EXPECT_EQ(SqlNumber("SELECT COUNT(*) FROM SYS_STOCK_ENDPRODUCT_DETAIL_TABLE"), 1);
    OnNextModal<TFieldLayoutForm>(touchSlot);
    EXPECT_TRUE(DesignStockDetailLayout(detail.get()));
    EXPECT_TRUE(detail->Active());
    EXPECT_EQ(SqlNumber("SELECT COUNT(*) FROM SYS_STOCK_ENDPRODUCT_DETAIL_TABLE"), 0);
}
