/*
 * Exercises the two delivery-bill designers, one for the bill header and one for its lines, over
 * tables that come with default rows. Tests alter the stored rows before Open(), answer the slot
 * dialog through Answer, and compare the 21 slot captions, the preview editors and the rows
 * written. The last test goes through the calls an owner makes, which run the designer modally,
 * reopen the owner's query and clear the saved grid layouts. A test that shows both designers
 * frees the first one and nulls Designer, since Open() and TearDown free whatever it still points
 * to.
 */
#include <gtest/gtest.h>

#include "FieldLayoutDesignerFixture.h"
#include "SelectSellDetailFieldFormUnit.h"
#include "SelectSellMasterFieldFormUnit.h"
#include "SetSellDetailFieldFormUnit.h"
#include "SetSellMasterFieldFormUnit.h"

namespace {
class FieldLayoutFormTest : public FieldLayoutDesignerFixture {
protected:
    // Opens a query of its own, playing the part of the owner's layout query that the design calls
    // reload.
    static std::unique_ptr<TQuery> OpenLayout(const TFieldLayoutKind& kind) {
        return OpenSqlQuery(MainDatabaseName, kind.LayoutSql);
    }
    // Hides the base version: it lists all 21 slots, undefined ones included, so a caption's index
    // is its slot number minus 1.
    QStringList Captions() const {
        QStringList out;
        for (int slot = 1; slot <= 21; ++slot)
            out << Designer->SlotButton(slot)->Caption();
        return out;
    }
    static QString Place(TControl* c) { return QStringLiteral("%1,%2,%3").arg(c->Left()).arg(c->Top()).arg(c->Width()); }

    // The dialog's inputs, "field caption slot pool".
    QString Shown(const TSelectFieldForm* d) const override { return SlotInputs(d); }};

// Spells the text out instead of using UndefinedSlotText, so a changed constant would be noticed.
QStringList Undefined(int count) {
    QStringList out;
    for (int i = 0; i < count; ++i)
        out << QStringLiteral("未定义");
    return out;
}
}  // namespace

TEST_F(FieldLayoutFormTest, TheDefaultRowsCaptionTheSlotButtons) {
    TFieldLayoutForm* d = Open<TSetSellMasterFieldForm>();
    EXPECT_EQ(d->Caption(), "送水单据表头字段设置窗口");
    EXPECT_TRUE(d->LayoutLoaded);
    // Ten named slots, ten undefined ones and the note make up the 21.
    EXPECT_EQ(Captions(), QStringList({"单据编号", "单据日期", "客户名称", "客户区域", "联系人员", "联系电话", "客户地址",
                                       "单据金额", "应收水票", "送水人员"}) +
                              Undefined(10) + QStringList{"备注"});
    EXPECT_EQ(Place(d->PlainPreview("BILL_ID")), "63,10,135");
    EXPECT_EQ(Place(d->ButtonPreview("CLIENT_NAME")), "466,10,135");
    EXPECT_EQ(Place(d->ButtonPreview("BILL_DATE")), "264,10,135");
    // The note has slot 21, which is column 0 of row 5: left 63 and top 10 + 5 * 20 = 110.
    EXPECT_EQ(Place(d->PlainPreview("BILL_TEXT_NOTE")), "63,110,738");
    EXPECT_EQ(d->ButtonPreview("BILL_TEXT_NOTE")->Top(), 1000);
    EXPECT_EQ(d->PlainPreview("BILL_TEXT_FIELD1")->Top(), 1000) << "a field without a slot stays out of sight";
    // The preview editor is placed but disabled.
    EXPECT_FALSE(d->ButtonPreview("CLIENT_NAME")->Enabled());
    ASSERT_NE(d->Label10, nullptr);
    EXPECT_EQ(Place(d->SlotButton(6)), "196,30,70");
    EXPECT_EQ(Place(d->SlotButton(21)), "0,110,65");
    d->Free();
    Designer = nullptr;

    d = Open<TSetSellDetailFieldForm>();
    EXPECT_EQ(Captions(), QStringList({"序号", "产品编号", "产品名称", "单位", "数量", "单价", "金额", "未定义",
                                       "单价水票数", "合计水票数"}) +
                              Undefined(10) + QStringList{"备注"});
    EXPECT_EQ(Place(d->PlainPreview("ENDPRODUCT_UNIT")), "668,10,135");
    EXPECT_EQ(Place(d->ButtonPreview("DETAIL_SELL_PRICE")), "264,30,135");
    EXPECT_EQ(Place(d->PlainPreview("SELL_NOTE")), "63,110,740");
    EXPECT_EQ(d->ClientHeight(), 214);
    EXPECT_EQ(d->Label10, nullptr);
}

TEST_F(FieldLayoutFormTest, StoredRowsOutsideTheirSlotsAreNotShown) {
    // Order 30 is beyond the 21 slots, so the address loses its slot and its editor stays out of
    // sight.
    Run("UPDATE SYS_SELL_MASTER_FIELD_TABLE SET FIELD_ORDER = 30 WHERE FIELD_NAME = 'CLIENT_ADD'");
    Run("UPDATE SYS_SELL_MASTER_FIELD_TABLE SET FIELD_ORDER = 12, FIELD_DISPLAY_NAME = '记事' WHERE FIELD_NAME = 'BILL_TEXT_NOTE'");
    TFieldLayoutForm* d = Open<TSetSellMasterFieldForm>();
    EXPECT_EQ(d->SlotButton(7)->Caption(), "未定义");
    EXPECT_EQ(d->PlainPreview("CLIENT_ADD")->Top(), 1000);
    EXPECT_EQ(d->SlotButton(12)->Caption(), "未定义");
    // The stored caption "记事" is ignored because its row is not in slot 21; the button shows a
    // built-in caption, which also differs from the default row's "备注".
    EXPECT_EQ(d->SlotButton(21)->Caption(), "单据备注");
    d->Free();
    Designer = nullptr;

    Run("UPDATE SYS_SELL_DETAIL_FIELD_TABLE SET FIELD_ORDER = 5 WHERE FIELD_NAME = 'SELL_NOTE'");
    // Slot 5 loses its own row, so "未定义" there proves that the note stored with order 5 does not
    // take it over.
    Run("DELETE FROM SYS_SELL_DETAIL_FIELD_TABLE WHERE FIELD_NAME = 'NDETAIL_SELL_NUMBER'");
    d = Open<TSetSellDetailFieldForm>();
    EXPECT_EQ(d->SlotButton(5)->Caption(), "未定义");
    EXPECT_EQ(d->SlotButton(21)->Caption(), "备注");
    // Unlike the header's note, the line note keeps its place and caption in slot 21 despite its
    // stored order.
    EXPECT_EQ(Place(d->PlainPreview("SELL_NOTE")), "63,110,740");
}

TEST_F(FieldLayoutFormTest, AnEmptyTableShowsNoSlotAndFixedSlotsOpenOnTheirBuiltInRows) {
    Run("DELETE FROM SYS_SELL_MASTER_FIELD_TABLE; DELETE FROM SYS_SELL_DETAIL_FIELD_TABLE");
    TFieldLayoutForm* d = Open<TSetSellMasterFieldForm>();
    EXPECT_FALSE(d->LayoutLoaded);
    EXPECT_EQ(Captions(), Undefined(21));
    Answer([](TSelectFieldForm* s) { s->Button_Close->Click(); });
    d->SlotButton(1)->Click();
    // The button still reads "未定义", but the dialog of a fixed slot opens with the built-in field,
    // caption and pool.
    EXPECT_EQ(Given, "BILL_ID 单据编号 1 单据编号字段");
    EXPECT_TRUE(d->LayoutChanged) << "closing the dialog still makes the owner reload";
    EXPECT_EQ(d->SlotButton(1)->Caption(), "未定义");
    d->Free();
    Designer = nullptr;

    d = Open<TSetSellDetailFieldForm>();
    Answer([](TSelectFieldForm* s) { s->Button_Close->Click(); });
    d->SlotButton(21)->Click();
    EXPECT_EQ(Given, "SELL_NOTE 备注 21 备注字段");
    Answer([](TSelectFieldForm* s) { s->Button_Close->Click(); });
    d->SlotButton(1)->Click();
    // Slot 1 of the lines is not fixed, so everything but the number is empty: two separators
    // before the 1 and one after it.
    EXPECT_EQ(Given, "  1 ");
}

TEST_F(FieldLayoutFormTest, ConfirmingASlotPlacesTheNewFieldsEditor) {
    TFieldLayoutForm* d = Open<TSetSellMasterFieldForm>();
    // The caption is left as it opened, so only the field behind slot 7 and its input method
    // change.
    Answer([](TSelectFieldForm* s) {
        s->KVComboBox1->SetText("1附加字符字段");
        s->KVComboBox2->SetItemIndex(1);
        s->Button_ok->Click();
    });
    d->SlotButton(7)->Click();
    EXPECT_EQ(Given, "CLIENT_ADD 客户地址 7 客户地址字段");
    EXPECT_EQ(d->SlotButton(7)->Caption(), "客户地址");
    // Input method 1 stores DT, which selects the button editor; slot 7 is column 2 of row 1, so
    // 466,30.
    EXPECT_EQ(Place(d->ButtonPreview("BILL_TEXT_FIELD1")), "466,30,135");
    EXPECT_EQ(d->PlainPreview("BILL_TEXT_FIELD1")->Top(), 1000);
    // The filter matches the caption cell, so a result of one row also shows that the CLIENT_ADD
    // row was replaced and not kept beside the new one.
    EXPECT_EQ(MasterRows().filter(" 客户地址 "), QStringList{"7 BILL_TEXT_FIELD1 客户地址 String 50 20 DT 是"})
        << "the sort key of the slot's row is kept";

    // A cleared slot reads "未定义"; a fixed slot changes only its caption.
    Answer([](TSelectFieldForm* s) {
        s->KVEdit1->SetText("");
        s->Button_ok->Click();
    });
    d->SlotButton(9)->Click();
    EXPECT_EQ(d->SlotButton(9)->Caption(), "未定义");
    Answer([](TSelectFieldForm* s) {
        s->KVEdit1->SetText("日期");
        s->Button_ok->Click();
    });
    d->SlotButton(2)->Click();
    EXPECT_EQ(d->SlotButton(2)->Caption(), "日期");
    // Rows come in slot order and slot 1 is filled, so index 1 is slot 2.
    EXPECT_EQ(MasterRows().at(1), "2 BILL_DATE 日期 Date 0 10 D 否");
}

TEST_F(FieldLayoutFormTest, TheLineDialogKeepsASortKeyItCannotShow) {
    Run("UPDATE SYS_SELL_DETAIL_FIELD_TABLE SET FIELD_ORDER_TYPE = '是' WHERE FIELD_NAME = 'DETAIL_SELL_PRICE'");
    TFieldLayoutForm* d = Open<TSetSellDetailFieldForm>();
    Answer([](TSelectFieldForm* s) {
        // The line dialog hides the sort box, so the stored mark has to survive a confirmation
        // that never displays it.
        EXPECT_FALSE(s->CheckBox1->Visible());
        s->KVEdit1->SetText("价格");
        s->Button_ok->Click();
    });
    d->SlotButton(6)->Click();
    EXPECT_EQ(DetailRows().at(5), "6 DETAIL_SELL_PRICE 价格 Float 0 10 T 是");
    // The counterpart: a row without the sort key keeps "否" when confirmed unchanged.
    Answer([](TSelectFieldForm* s) { s->Button_ok->Click(); });
    d->SlotButton(7)->Click();
    EXPECT_EQ(DetailRows().at(6), "7 NDETAIL_SELL_MONEY 金额 Float 0 10 T 否");
}

TEST_F(FieldLayoutFormTest, AChangedLayoutIsReloadedAndTheSavedGridLayoutsCleared) {
    // One saved column for each of the two grids, so that clearing one can be told from clearing
    // both.
    Run("INSERT INTO SYS_SELL_MASTER_TABLE (USE_ID, FORM_NAME, DBGRID_NAME, FIELD_NAME, FIELD_WIDTH)"
        " VALUES ('U1', 'SendDududForm', 'DBGrid1', 'CLIENT_NAME', 120)");
    Run("INSERT INTO SYS_SELL_ENDPRODUCT_DETAIL_TABLE (USE_ID, FORM_NAME, DBGRID_NAME, FIELD_NAME, FIELD_WIDTH)"
        " VALUES ('U1', 'SelectPayDetailForm', 'DBGrid1', 'ENDPRODUCT_NAME', 120)");
    auto header = OpenLayout(SellMasterFieldLayout());
    auto lines = OpenLayout(SellDetailFieldLayout());

    // Closed without a click: nothing changes.
    OnNextModal<TSetSellMasterFieldForm>([](TSetSellMasterFieldForm* f) { f->Button_Close->Click(); });
    EXPECT_FALSE(DesignSellMasterLayout(header.get(), nullptr));
    EXPECT_EQ(SqlNumber("SELECT COUNT(*) FROM SYS_SELL_MASTER_TABLE"), 1);

    // Slot 11 is undefined by default, so this confirmation adds a row instead of replacing one.
    Answer([](TSelectFieldForm* s) {
        s->KVEdit1->SetText("已收");
        s->KVComboBox1->SetText("已收金额字段");
        s->Button_ok->Click();
    });
    OnNextModal<TSetSellMasterFieldForm>([](TSetSellMasterFieldForm* f) {
        f->SlotButton(11)->Click();
        f->Button_Close->Click();
    });
    EXPECT_TRUE(DesignSellMasterLayout(header.get(), nullptr));
    // The 11 default rows, slots 1 to 10 and 21, plus the new one in slot 11.
    EXPECT_EQ(header->RecordCount(), 12) << "the owner's layout query was opened again";
    EXPECT_EQ(SqlNumber("SELECT COUNT(*) FROM SYS_SELL_MASTER_TABLE"), 0);
    // A header change leaves the saved columns of the line grids alone.
    EXPECT_EQ(SqlNumber("SELECT COUNT(*) FROM SYS_SELL_ENDPRODUCT_DETAIL_TABLE"), 1);

    // Opening a slot dialog and closing it unconfirmed already counts as a change, so the call
    // returns true and the saved line columns are cleared.
    Answer([](TSelectFieldForm* s) { s->Button_Close->Click(); });
    OnNextModal<TSetSellDetailFieldForm>([](TSetSellDetailFieldForm* f) {
        f->SlotButton(8)->Click();
        f->Button_Close->Click();
    });
    EXPECT_TRUE(DesignSellDetailLayout(lines.get()));
    EXPECT_TRUE(lines->Active());
    EXPECT_EQ(SqlNumber("SELECT COUNT(*) FROM SYS_SELL_ENDPRODUCT_DETAIL_TABLE"), 0);
}
