/*
 * Checks the field layout of purchase payments: what a slot's dialog offers, what it stores, and
 * where the designer then puts the editor. Much depends on whether the layout table had rows when
 * the designer opened, since that changes which built-in row a slot falls back on. Open and Answer
 * hide the base class's versions, to fix the designer type and to take a caption, pool entry and
 * method. An answer has to be queued before the slot button is clicked.
 */
#include <gtest/gtest.h>

#include "FieldLayoutDesignerFixture.h"
#include "SelectStockPayMoneyFieldFormUnit.h"
#include "SetStockPayMoneyFieldFormUnit.h"
#include "StockPayMoneyFieldLayoutUnit.h"

namespace {
class StockPayMoneyFieldLayoutTest : public FieldLayoutDesignerFixture {
protected:
    void SetUp() override {
        FieldLayoutDesignerFixture::SetUp();
        RegisterStockPayMoneyFieldLayoutSchema();
    }
    TFieldLayoutForm* Open() { return FieldLayoutDesignerFixture::Open<TSetStockPayMoneyFieldForm>(); }
    // "caption pool poolLock method methodLock".
    QString Shown(const TSelectFieldForm* d) const override {
        // Shorter than the base text: field name and slot number are left out. A blank slot starts
        // with two spaces, for the empty caption and the empty pool label.
        return QStringList({d->SlotCaption, d->KVComboBox1->Text(), Lock(d->KVComboBox1), d->KVComboBox2->Text(),
                            Lock(d->KVComboBox2)})
            .join(' ');
    }
    // Answers the next slot dialog: keeps what it shows, then picks (an empty caption or pool: as shown).
    void Answer(const QString& caption, const QString& pool, int method) {
        // The strings are captured by value, because the lambda runs at a later click, after this
        // call's arguments are gone.
        FieldLayoutDesignerFixture::Answer([this, caption, pool, method](TSelectFieldForm* d) {
            Pick(d, caption.isEmpty() ? d->KVEdit1->Text() : caption, pool, method);
        });
    }
    static QStringList PayRows() { return Rows(QStringLiteral("SYS_STOCK_PAY_MONEY_FIELD_TABLE")); }
};

struct TSlotCase {
    const char* Name;
    bool Seeded;    // the six default rows before the designer is shown
    int Slot;
    const char* Given;  // "caption pool poolLock method methodLock"
    const char* Caption;
    const char* Pool;
    // Index in the method list; -1 leaves the method as the dialog shows it.
    int Method;
    const char* Message;  // '' none
    const char* Row;      // the row stored afterwards ('' none written)
    const char* Editor;   // with its place after OK ('' none checked)
    const char* Place;
};
}  // namespace

TEST_F(StockPayMoneyFieldLayoutTest, TheSlotDialogByLayoutState) {
    // A caption without a field is refused, while a slot with neither passes with no message and
    // nothing written. Field rules beat the chosen index: the date in slot 12 is stored D with
    // index 0, and the amount in slot 5 is stored T with index 1.
    const TSlotCase cases[] = {
        {"empty layout: slot 6's built-in row", false, 6, "结束时间  free 直接输入 free", "", "", -1, "必须选择一个字段", "", "", ""},
        {"empty layout: slot 9's built-in row", false, 9, "处理结果  free 直接输入 free", "", "", -1, "必须选择一个字段", "", "", ""},
        {"empty layout: slot 2 is empty", false, 2, "  free 直接输入 free", "", "", -1, "", "", "", ""},
        {"empty layout: the note's built-in row", false, 21, "备注 备注字段 locked 直接输入 locked", "", "", -1, "",
         "21 STOCK_PAY_TEXT_NOTE 备注 String 160 80 T 否", "KVDBEdit_STOCK_PAY_TEXT_NOTE", "63,1000,740"},
        {"loaded layout: slot 6 reads its row; the employee is stored DT", true, 6, "经办人员 人员字段 free 选择输入 locked", "", "", -1, "",
         "6 STOCK_PAY_EMPLOYEE_NAME 经办人员 String 20 20 DT 否",
         "KVDBComboEdit_STOCK_PAY_EMPLOYEE_NAME", "264,30,135"},
        {"loaded layout: slot 9 reads nothing and has no built-in row", true, 9, "  free 直接输入 free", "", "", -1, "", "", "", ""},
        {"the note outside slot 21", true, 7, "  free 直接输入 free", "注", "备注字段", -1,
         "最后一个字段才能是\"备注字段\"", "", "", ""},
        {"the amount with 选择输入 is stored T", true, 5, "付款金额 付款金额字段 free 直接输入 free", "金额",
         "付款金额字段", 1, "", "5 STOCK_PAY_MONEY 金额 Float 0 10 T 否", "KVDBEdit_STOCK_PAY_MONEY", "63,30,135"},
        {"the payment number in slot 7", false, 7, "  free 直接输入 free", "编号", "付款编号字段", 1, "",
         "7 STOCK_PAY_ID 编号 String 20 16 T 否", "KVDBEdit_STOCK_PAY_ID", "466,30,135"},
        {"a spare text field with 选择输入", true, 8, "  free 直接输入 free", "类", "2字符字段", 1, "",
         "8 STOCK_PAY_TEXT_FIELD2 类 String 50 20 DT 否", "KVDBComboEdit_STOCK_PAY_TEXT_FIELD2", "668,30,135"},
        {"a date field is locked at 选择输入", true, 12, "  free 直接输入 free", "日", "1日期字段", 0, "",
         "12 STOCK_PAY_DATE_FIELD1 日 Date 0 10 D 否", "KVDBComboEdit_STOCK_PAY_DATE_FIELD1", "668,50,135"},
        {"a number field is locked at 直接输入", true, 13, "  free 直接输入 free", "数", "3数据字段", 1, "",
         "13 STOCK_PAY_NUMBER_FIELD3 数 Float 0 10 T 否", "KVDBEdit_STOCK_PAY_NUMBER_FIELD3", "63,70,135"},
    };
    for (const TSlotCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case starts from an empty table, so none depends on another.
        Run("DELETE FROM SYS_STOCK_PAY_MONEY_FIELD_TABLE");
        if (c.Seeded) {
            ASSERT_TRUE(FillEmptyLayoutTable(StockPayMoneyFieldLayout()));
            // Leaves five default rows, in slots 1, 3, 5, 6 and 21; the layout still counts as
            // loaded.
            Run("DELETE FROM SYS_STOCK_PAY_MONEY_FIELD_TABLE WHERE FIELD_ORDER = 2");
        }
        const QStringList before = PayRows();
        Open();
        // This state decides the fallback: with no rows slot 9 offers 处理结果, with rows it opens
        // blank.
        EXPECT_EQ(Designer->LayoutLoaded, c.Seeded);
        Presenter.Clear();
        Answer(QString::fromUtf8(c.Caption), QString::fromUtf8(c.Pool), c.Method);
        Designer->SlotButton(c.Slot)->Click();
        EXPECT_EQ(Given, QString::fromUtf8(c.Given));
        EXPECT_EQ(Presenter.LastText(), QString::fromUtf8(c.Message));
        if (*c.Row) {
            EXPECT_TRUE(PayRows().contains(QString::fromUtf8(c.Row))) << PayRows().join('|').toStdString();
        } else {
            EXPECT_EQ(PayRows(), before);
        }
        // A stored row need not bring its editor into view at once: the note confirmed into an
        // empty layout stays at top 1000.
        if (*c.Editor) {
            EXPECT_EQ(Place(QString::fromUtf8(c.Editor)), QString::fromUtf8(c.Place));
        }
    }
}

TEST_F(StockPayMoneyFieldLayoutTest, TheDefaultRowsArePreviewedAndSlot2OfALoadedLayoutOpensOnItsBuiltInRow) {
    ASSERT_TRUE(FillEmptyLayoutTable(StockPayMoneyFieldLayout()));
    EXPECT_FALSE(FillEmptyLayoutTable(StockPayMoneyFieldLayout()));
    TFieldLayoutForm* d = Open();
    EXPECT_EQ(d->Name(), "SetStockPayMoneyFieldForm");
    EXPECT_EQ(d->Caption(), "采购付款资料字段设置窗口");
    EXPECT_EQ(d->ClientWidth(), 809);
    EXPECT_EQ(d->ClientHeight(), 233);
    EXPECT_EQ(Captions(), "1:付款编号 2:付款日期 3:摘要 5:付款金额 6:经办人员 21:备注");
    // Four slots stand in a row here too: slot 5 opens the second row at 63,30 and slot 6 follows
    // at 264,30. The text field in slot 3 uses its KVDBComboEdit, so the plain editor waits at top
    // 1000.
    const std::vector<std::pair<const char*, const char*>> places = {
        {"KVDBEdit_STOCK_PAY_ID", "63,10,135"},
        {"KVDBComboEdit_STOCK_PAY_DATE", "264,10,135"},
        {"KVDBComboEdit_STOCK_PAY_TEXT_FIELD1", "466,10,135"},
        {"KVDBEdit_STOCK_PAY_TEXT_FIELD1", "63,1000,135"},
        {"KVDBEdit_STOCK_PAY_MONEY", "63,30,135"},
        {"KVDBComboEdit_STOCK_PAY_EMPLOYEE_NAME", "264,30,135"},
        {"KVDBEdit_STOCK_PAY_TEXT_NOTE", "63,110,740"},
        {"SpeedButton21", "0,110,65"},
    };
    for (const auto& [name, place] : places)
        EXPECT_EQ(Place(QLatin1String(name)), place) << name;

    // The payment date moved away: slot 2 opens on "帐款日期", which still needs a pool entry.
    Answer("", "", -1);
    d->SlotButton(2)->Click();
    EXPECT_EQ(Given, "付款日期 付款日期字段 free 选择输入 locked");
    // The row goes while the designer is open. The next click finds nothing stored for slot 2 and
    // falls back on its built-in row, which a layout that was empty at opening does not offer
    // there.
    Run("DELETE FROM SYS_STOCK_PAY_MONEY_FIELD_TABLE WHERE FIELD_ORDER = 2");
    Presenter.Clear();
    Answer("", "", -1);
    d->SlotButton(2)->Click();
    EXPECT_EQ(Given, "帐款日期  free 直接输入 free");
    EXPECT_EQ(Presenter.LastText(), "必须选择一个字段");
    EXPECT_TRUE(d->LayoutChanged);
}
