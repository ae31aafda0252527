/*
 * Drives the product field designer and its slot dialog, checking button captions, editor
 * positions and the rows written to the layout table. That table starts empty, so a test fills it
 * with default rows, inserts its own rows or leaves it empty before Open() shows the designer on
 * it. The slot dialog is modal, so its answer is armed before the slot button is clicked, and what
 * the dialog showed is then read from Given. A top of 1000 puts an editor below the 257 pixels of
 * the window, which is how an unplaced field is recognised.
 */
#include <gtest/gtest.h>

#include "DataSchemaUnit.h"
#include "EndproductFieldLayoutUnit.h"
#include "FieldLayoutDesignerFixture.h"
#include "KVNDBGridUnit.h"
#include "SelectEndProductFieldFormUnit.h"
#include "SetEndProductFieldFormUnit.h"

namespace {
class EndproductFieldLayoutTest : public FieldLayoutDesignerFixture {
protected:
    // The base call prepares the fresh main database, so it precedes the schemas this designer
    // adds.
    void SetUp() override {
        FieldLayoutDesignerFixture::SetUp();
        RegisterDataSchema();
        RegisterEndproductFieldLayoutSchema();
    }
    // This Open hides the base template of the same name, so the call has to be qualified to reach
    // it.
    TFieldLayoutForm* Open() { return FieldLayoutDesignerFixture::Open<TSetEndProductFieldForm>(); }
    static QStringList ProductRows() { return Rows(QStringLiteral("SYS_ENDPRODUCT_FIELD_TABLE")); }
};
}  // namespace

TEST_F(EndproductFieldLayoutTest, AnEmptyLayoutShowsOnlyTheNoteAndTheFixedSlotsOpenOnTheirBuiltInRows) {
    TFieldLayoutForm* d = Open();
    EXPECT_EQ(d->Name(), "SetEndProductFieldForm");
    EXPECT_EQ(d->Caption(), "产品字段设置窗口");
    EXPECT_EQ(d->ClientWidth(), 809);
    EXPECT_EQ(d->ClientHeight(), 257);
    EXPECT_EQ(d->Panel3->Height(), 187);
    EXPECT_EQ(d->Label10, nullptr);
    EXPECT_EQ(Captions(), "");
    // Without a stored row the editors rest at top 1000, but the note rests in view at 129. Once
    // placed it sits at 130, so that one pixel tells the two states apart.
    const std::vector<std::pair<const char*, const char*>> places = {
        {"KVDBEdit_TEXT_NOTE", "63,129,740"},  {"KVDBEdit_ENDPRODUCT_ID", "63,1000,135"},
        {"KVDBComboEdit_ENDPRODUCT_UNIT", "63,1000,135"}, {"KVDBComboEdit_DATE_FIELD2", "63,1000,135"},
        {"SpeedButton24", "600,110,70"},       {"SpeedButton25", "0,130,65"},
        {"SpeedButton21", "0,110,65"},
    };
    for (const auto& [name, place] : places)
        EXPECT_EQ(Place(name), place) << name;
    // Despite the ComboEdit in its name, the unit's editor is a TKVDBEdit.
    EXPECT_TRUE(dynamic_cast<TKVDBEdit*>(d->FindComponent("KVDBComboEdit_ENDPRODUCT_UNIT")));

    // Given reads as field, caption, slot, pool, pool lock, method, method lock. Row reads as
    // order, name, caption, type, width, display width, find type, sort mark. The table holds no
    // row for either slot, so confirming the dialog untouched stores its built-in values.
    const struct {
        int Slot;
        const char* Given;
        const char* Row;
    } fixed[] = {
        {1, "ENDPRODUCT_ID 产品编号 1 产品编号字段 locked 直接输入 locked", "1 ENDPRODUCT_ID 产品编号 String 50 20 T 否"},
        {25, "ENDPRODUCT_TEXT_NOTE 备注 25 产品备注字段 locked 直接输入 locked",
         "25 ENDPRODUCT_TEXT_NOTE 备注 String 160 80 T 否"},
    };
    for (const auto& f : fixed) {
        ConfirmAsShown(f.Slot);
        EXPECT_EQ(Given, QString::fromUtf8(f.Given));
        EXPECT_TRUE(ProductRows().contains(QString::fromUtf8(f.Row))) << ProductRows().join('|').toStdString();
    }
    // A second confirmation reads the row written: still one row a slot.
    Answer([this](TSelectFieldForm* s) { Pick(s, "编号", "产品编号字段", -1); });
    d->SlotButton(1)->Click();
    EXPECT_EQ(ProductRows(), (QStringList{"1 ENDPRODUCT_ID 编号 String 50 20 T 否",
                                          "25 ENDPRODUCT_TEXT_NOTE 备注 String 160 80 T 否"}));
    EXPECT_EQ(d->SlotButton(1)->Caption(), "编号");
    EXPECT_FALSE(d->LayoutLoaded) << "fixed from the show";
    Answer([](TSelectFieldForm* s) { Close(s); });
    d->SlotButton(9)->Click();
    // A free slot has no field, caption or pool, but the empty parts keep their separators, hence
    // two spaces before the 9 and two after it.
    EXPECT_EQ(Given, "  9  free 直接输入 free");
    EXPECT_TRUE(d->LayoutChanged);
}

TEST_F(EndproductFieldLayoutTest, TheDefaultRowsArePreviewedInTheirSlots) {
    ASSERT_TRUE(FillEmptyLayoutTable(EndproductFieldLayout()));
    EXPECT_EQ(ProductRows().size(), 7);
    Open();
    EXPECT_EQ(Captions(), "1:产品编号 2:产品名称 3:单位 4:销售价格 5:单价水票数 6:库存数量 25:备注");
    // Slot n lies in column (n - 1) % 4 and row (n - 1) / 4, at top 10 + 20 * row. Slot 6 gives
    // column 1 and row 1, so 264,30; slot 25 gives column 0 and row 6, so 63,130.
    const std::vector<std::pair<const char*, const char*>> places = {
        {"KVDBEdit_ENDPRODUCT_ID", "63,10,135"},         {"KVDBEdit_ENDPRODUCT_NAME", "264,10,135"},
        {"KVDBComboEdit_ENDPRODUCT_UNIT", "466,10,135"}, {"KVDBEdit_ENDPRODUCT_SELL_PRICE", "668,10,135"},
        {"KVDBEdit_ENDPRODUCT_PAPER_NUMBER", "63,30,135"}, {"KVDBEdit_ENDPRODUCT_NUMBER", "264,30,135"},
        {"KVDBEdit_TEXT_NOTE", "63,130,740"},
    };
    for (const auto& [name, place] : places)
        EXPECT_EQ(Place(name), place) << name;
    // The -1 makes a missing editor fail the comparison instead of dereferencing null.
    EXPECT_EQ(Designer->FindComponent("KVDBEdit_TEXT_NOTE") ? dynamic_cast<TControl*>(Designer->FindComponent("KVDBEdit_TEXT_NOTE"))->TabOrder() : -1, 25);
}

TEST_F(EndproductFieldLayoutTest, StoredRowsThatPlaceNothingLeaveTheirSlots) {
    // Five of the six rows place no editor: the unit has find type T where its slot takes DT,
    // orders 0 and 26 fall outside slots 1 to 25, the name claims slot 1, which is kept for the
    // product number, and the note has DT. The date in slot 11 is the one that is placed.
    Run("INSERT INTO SYS_ENDPRODUCT_FIELD_TABLE (FIELD_NAME, FIELD_DISPLAY_NAME, FIELD_TYPE, FIELD_FIND_TYPE, "
        "FIELD_ORDER) VALUES ('ENDPRODUCT_UNIT', '单位', 'String', 'T', 3), "
        "('ENDPRODUCT_NUMBER_FIELD1', '数一', 'Float', 'T', 0), ('ENDPRODUCT_NUMBER_FIELD2', '数二', 'Float', 'T', 26), "
        "('ENDPRODUCT_NAME', '名称', 'String', 'T', 1), ('ENDPRODUCT_DATE_FIELD2', '日二', 'Date', 'D', 11), "
        "('ENDPRODUCT_TEXT_NOTE', '说明', 'String', 'DT', 7)");
    Open();
    // The note captions slot 25 although its row says 7, and slot 7 stays undefined.
    EXPECT_EQ(Captions(), "11:日二 25:说明");
    EXPECT_EQ(Place("KVDBComboEdit_ENDPRODUCT_UNIT"), "63,1000,135");
    EXPECT_EQ(Place("KVDBEdit_NUMBER_FIELD1"), "63,1000,135");
    EXPECT_EQ(Place("KVDBEdit_NUMBER_FIELD2"), "63,1000,135");
    EXPECT_EQ(Place("KVDBEdit_ENDPRODUCT_NAME"), "63,1000,135");
    EXPECT_EQ(Place("KVDBComboEdit_DATE_FIELD2"), "466,50,135");
    EXPECT_EQ(Place("KVDBEdit_TEXT_NOTE"), "63,129,740") << "no editor of the note takes \"DT\"";

    // The unit's slot opens locked at "选择输入" and is stored with "DT".
    ConfirmAsShown(3);
    EXPECT_EQ(Given, "ENDPRODUCT_UNIT 单位 3 产品单位字段 free 选择输入 locked");
    EXPECT_TRUE(ProductRows().contains("3 ENDPRODUCT_UNIT 单位 String 10 10 DT 否")) << ProductRows().join('|').toStdString();
    // Storing DT in place of T is enough to bring the editor from top 1000 into slot 3.
    EXPECT_EQ(Place("KVDBComboEdit_ENDPRODUCT_UNIT"), "466,10,135");
    // The note stored outside slot 25 refuses slot 25 as a second definition.
    Answer([](TSelectFieldForm* s) {
        // A refusal leaves the dialog open without a modal result, so Close has to end it; after
        // an accepted confirmation Close does nothing.
        s->Button_ok->Click();
        Close(s);
    });
    Presenter.Clear();
    Designer->SlotButton(25)->Click();
    EXPECT_EQ(Presenter.LastText(), "该字段已被定义为：说明\r\n不能重复定义");
}

TEST_F(EndproductFieldLayoutTest, SlotRulesAndLocksOfThePool) {
    ASSERT_TRUE(FillEmptyLayoutTable(EndproductFieldLayout()));
    const QStringList before = ProductRows();
    Open();
    // The first two entries break a rule tied to a slot number and leave the focus on the pool
    // box. The third names a field that already stands in slot 6, and the focus is elsewhere.
    const struct {
        int Slot;
        const char* Pool;
        const char* Refusal;
        const char* Focus;
    } refused[] = {
        {7, "产品编号字段", "第一个字段才能是\"产品编号字段\"", "pool"},
        {3, "产品备注字段", "最后一个字段才能是\"备注字段\"", "pool"},
        {9, "库存数量字段", "该字段已被定义为：库存数量\r\n不能重复定义", "other"},
    };
    for (const auto& r : refused) {
        QString focus;
        // Choose is used instead of Pick because the focus must be read while the refused dialog
        // is still open. Capturing by reference works because the dialog runs inside the Click
        // below.
        Answer([this, &focus, &r](TSelectFieldForm* s) {
            Choose(s, "甲", QString::fromUtf8(r.Pool), -1);
            focus = s->KVComboBox1->hasFocus() || s->focusWidget() == s->KVComboBox1 ? "pool" : "other";
            Close(s);
        });
        Presenter.Clear();
        Designer->SlotButton(r.Slot)->Click();
        EXPECT_EQ(Presenter.LastText(), QString::fromUtf8(r.Refusal)) << r.Slot;
        EXPECT_EQ(focus, r.Focus) << r.Slot;
        EXPECT_EQ(ProductRows(), before) << r.Slot;
    }
    // Locks the pool-change gives, and the find types stored.
    const struct {
        int Slot;
        const char* Caption;
        const char* Pool;
        // An index into the input method box: 1 selects "选择输入", and -1 leaves what the pool change
        // has set.
        int Method;
        const char* Shown;
        const char* Row;
        const char* Editor;
        const char* Place;
    } stored[] = {
        {8, "甲", "1日期字段", -1, "选择输入 locked", "8 ENDPRODUCT_DATE_FIELD1 甲 Date 0 10 D 否", "KVDBComboEdit_DATE_FIELD1", "668,30,135"},
        {19, "乙", "2数据字段", -1, "直接输入 locked", "19 ENDPRODUCT_NUMBER_FIELD2 乙 Float 0 10 T 否", "KVDBEdit_NUMBER_FIELD2", "466,90,135"},
        {10, "丙", "1字符字段", 1, "直接输入 free", "10 ENDPRODUCT_TEXT_FIELD1 丙 String 50 20 DT 否", "KVDBComboEdit_TEXT_FIELD1", "264,50,135"},
        {12, "丁", "库存上限字段", -1, "直接输入 locked", "12 ENDPRODUCT_MAX_NUMBER 丁 Float 0 10 T 否", "KVDBEdit_ENDPRODUCT_MAX_NUMBER", "668,50,135"},
    };
    for (const auto& c : stored) {
        QString shown;
        Answer([this, &shown, &c](TSelectFieldForm* s) {
            // The pool is changed here first so that the method and its lock can be read before
            // Pick applies Method; Pick then sets the same pool again.
            s->KVComboBox1->SetText(QString::fromUtf8(c.Pool));
            s->KVComboBox1->Change();
            shown = s->KVComboBox2->Text() + (s->KVComboBox2->Enabled() ? " free" : " locked");
            Pick(s, QString::fromUtf8(c.Caption), QString::fromUtf8(c.Pool), c.Method);
            Close(s);
        });
        Designer->SlotButton(c.Slot)->Click();
        EXPECT_EQ(shown, QString::fromUtf8(c.Shown)) << c.Pool;
        EXPECT_TRUE(ProductRows().contains(QString::fromUtf8(c.Row))) << c.Pool << ProductRows().join('|').toStdString();
        EXPECT_EQ(Place(c.Editor), c.Place) << c.Pool;
        EXPECT_EQ(Designer->SlotButton(c.Slot)->Caption(), QString::fromUtf8(c.Caption));
    }
    // A text field has a plain and a button editor. Find type DT placed the button one in slot 10,
    // so the plain one must still be out of sight.
    EXPECT_EQ(Place("KVDBEdit_TEXT_FIELD1").section(',', 1, 1), "1000");

    // Clearing the name's slot deletes its row.
    Answer([this](TSelectFieldForm* s) { Pick(s, "", "产品名称字段", -1); });
    Designer->SlotButton(2)->Click();
    EXPECT_EQ(Designer->SlotButton(2)->Caption(), UndefinedSlotText);
    EXPECT_FALSE(ProductRows().join('|').contains("ENDPRODUCT_NAME"));
}

TEST_F(EndproductFieldLayoutTest, AChangeClearsTheSavedColumnsOfTheProductGrids) {
    ASSERT_TRUE(FillEmptyLayoutTable(EndproductFieldLayout()));
    for (const char* table : {"SYS_ENDPRODUCT_NAME_TABLE", "SYS_SELECT_ENDPRODUCT_NAME_TABLE"})
        Run(QStringLiteral("INSERT INTO %1 (USE_ID, FORM_NAME, DBGRID_NAME, FIELD_NAME) VALUES ('U1', 'F', 'G', 'X')")
                .arg(QLatin1String(table)));
    auto layout = OpenSqlQuery(MainDatabaseName, EndproductFieldLayout().LayoutSql);
    // Closing the designer without a slot click counts as no change, so the call returns false and
    // the saved columns stay.
    OnNextModal<TFieldLayoutForm>([](TFieldLayoutForm* f) { f->Button_Close->Click(); });
    EXPECT_FALSE(DesignEndproductLayout(layout.get(), nullptr));
    EXPECT_EQ(SqlNumber("SELECT COUNT(*) FROM SYS_ENDPRODUCT_NAME_TABLE"), 1);

    // The slot dialog opens while the designer is still modal, so its answer is armed inside the
    // designer's handler, ahead of the click.
    OnNextModal<TFieldLayoutForm>([this](TFieldLayoutForm* f) {
        Answer([this](TSelectFieldForm* s) { Pick(s, "名", "产品名称字段", -1); });
        f->SlotButton(2)->Click();
        f->Button_Close->Click();
    });
    EXPECT_TRUE(DesignEndproductLayout(layout.get(), nullptr));
    EXPECT_TRUE(layout->Active());
    // Counts cannot be negative, so a sum of zero means that both tables were emptied.
    EXPECT_EQ(SqlNumber("SELECT COUNT(*) FROM SYS_ENDPRODUCT_NAME_TABLE") +
                  SqlNumber("SELECT COUNT(*) FROM SYS_SELECT_ENDPRODUCT_NAME_TABLE"),
              0);
}

TEST_F(EndproductFieldLayoutTest, TheSlotDialogInItsNarrowAndWideShapes) {
    // A copy, so that the wide flag does not reach the layout kind used by the narrow case.
    TFieldLayoutKind wide = EndproductFieldLayout();
    wide.WideSlotDialog = true;
    const struct {
        const TFieldLayoutKind* Kind;
        // The numbers follow the order of the arg calls below. The wide shape adds 57 to the pool
        // box (100 to 157), which shifts the method box from 236 to 293 and the client width from
        // 369 to 426. The two buttons move by 29, about half of that.
        const char* Places;
    } cases[] = {
        {&EndproductFieldLayout(), "369 236 135,100 236 107 187"},
        {&wide, "426 293 135,157 293 136 216"},
    };
    for (const auto& c : cases) {
        auto* d = CreateForm<TSelectFieldForm>(nullptr, *c.Kind, QStringLiteral("SelectEndProductFieldForm"));
        const QString places = QStringLiteral("%1 %2 %3,%4 %5 %6 %7")
                                   .arg(d->ClientWidth())
                                   .arg(d->Label4->Left())
                                   .arg(d->KVComboBox1->Left())
                                   .arg(d->KVComboBox1->Width())
                                   .arg(d->KVComboBox2->Left())
                                   .arg(d->Button_ok->Left())
                                   .arg(d->Button_Close->Left());
        EXPECT_EQ(places, c.Places);
        EXPECT_EQ(d->Label1->Caption() + d->Label3->Caption() + d->Label4->Caption(), "字段名称字段选择输入方式选择");
        // Children are parented to a panel's Widget(), so the parent is compared with that and not
        // with the panel itself.
        EXPECT_EQ(d->Panel1->Parent(), d->Panel2->Widget());
        EXPECT_EQ(d->KVEdit1->Parent(), d->Panel3->Widget());
        EXPECT_EQ(d->KVComboBox1->Items().Count(), 15);
        // The dialog was created without an owner, so the test frees it.
        d->Free();
    }
}
