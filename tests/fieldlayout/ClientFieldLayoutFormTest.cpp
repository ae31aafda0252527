/*
 * Drives the layout designers for client data and for call records through their dialogs, and
 * checks the editors on the form, the stored rows and the grid's saved columns. A test first
 * queues an answer for the next slot dialog, then clicks a slot button, which runs that answer.
 * Given keeps what the dialog showed on opening, and Place tells where an editor now stands.
 * Layout tables start empty, so a test that needs the default rows fills them before opening a
 * designer.
 */
#include <gtest/gtest.h>

#include "FieldLayoutDesignerFixture.h"
#include "KVNDBGridUnit.h"
#include "SelectClientFieldFormUnit.h"
#include "SelectClientPhoneFieldFormUnit.h"
#include "SetClientFieldFormUnit.h"
#include "SetClientPhoneFieldFormUnit.h"

namespace {
// The override of Shown decides the text found in Given: field, caption, slot and pool, without
// the lock states. Captions hides the base version and fixes its argument to true, which adds the
// "(off)" marks.
class ClientFieldLayoutFormTest : public FieldLayoutDesignerFixture {
protected:
    // "n:caption" of every button whose caption is not "未定义", with "(off)" for a disabled one.
    QString Captions() const { return FieldLayoutDesignerFixture::Captions(true); }
    // The dialog's inputs, "field caption slot pool".
    QString Shown(const TSelectFieldForm* d) const override { return SlotInputs(d); }
    // Types the caption, sets the pool text without its change handler, chooses the input method
    // and confirms.
    static void Pick(TSelectFieldForm* d, const QString& caption, const QString& pool, int method) {
        d->KVEdit1->SetText(caption);
        d->KVComboBox1->SetText(pool);
        // Index 0 is direct input and shows the plain edit; index 1 is choice input and shows the
        // combo edit.
        d->KVComboBox2->SetItemIndex(method);
        d->Button_ok->Click();
    }
};
}  // namespace

TEST_F(ClientFieldLayoutFormTest, TheDesignersShowTheDefaultSets) {
    ASSERT_TRUE(FillEmptyLayoutTable(ClientFieldLayout()));
    TFieldLayoutForm* d = Open<TSetClientFieldForm>();
    EXPECT_EQ(d->Name(), "SetClientFieldForm");
    EXPECT_EQ(d->Caption(), "客户资料字段设置窗口");
    EXPECT_EQ(d->ClientWidth(), 809);
    EXPECT_EQ(d->ClientHeight(), 252);
    EXPECT_EQ(d->Panel3->Height(), 182);
    // Numbers missing from the list, such as 3 and 6, are buttons that still read "未定义".
    EXPECT_EQ(Captions(), "1:客户编号(off) 2:客户名称(off) 4:联系人员 5:联系电话 7:主管员工 21:客户地址 22:客户备注");
    // Each place is left, top, width. An editor without a slot is parked at top 1000, far below
    // the 252 pixel high client area. Label10 is given without a width, and the prefix comparison
    // below lets that pass.
    const std::vector<std::pair<const char*, const char*>> client = {
        {"KVDBEdit_CLIENT_RELATION_NAME", "668,10,135"}, {"KVDBEdit_CLIENT_PHONE", "63,30,135"},
        {"KVDBComboEdit_CLIENT_EMPLOYEE_NAME", "466,30,135"}, {"KVDBEdit_CLIENT_ID", "64,10,135"},
        {"KVDBEdit_CLIENT_NAME", "264,10,135"}, {"KVDBEdit_CLIENT_ADD", "63,110,738"},
        {"KVDBEdit_TEXT_NOTE", "63,130,738"}, {"KVDBEdit_TEXT_FIELD1", "63,1000,135"},
        {"KVDBComboEdit_TEXT_FIELD6", "63,1000,135"}, {"KVDBComboEdit_DATE_FIELD4", "63,1000,135"},
        {"KVDBComboEdit_CLIENT_KIND_NAME", "63,1000,135"}, {"KVDBEdit_NUMBER_FIELD5", "63,1000,135"},
        {"SpeedButton22", "0,130,65"}, {"SpeedButton8", "600,30,70"}, {"Label10", "159,156,"},
    };
    for (const auto& [name, place] : client)
        EXPECT_TRUE(Place(name).startsWith(QLatin1String(place))) << name << " " << Place(name).toStdString();
    // The client form has number editors 3 and 5 in other places of these tests, but this one must
    // not exist at all.
    EXPECT_EQ(d->FindComponent("KVDBEdit_NUMBER_FIELD4"), nullptr);

    ASSERT_TRUE(FillEmptyLayoutTable(ClientPhoneFieldLayout()));
    d = Open<TSetClientPhoneFieldForm>();
    EXPECT_EQ(d->Caption(), "客户来电资料字段设置窗口");
    EXPECT_EQ(d->ClientHeight(), 288);
    EXPECT_EQ(Captions(), "1:客户名称 3:联系人员 4:联系电话 5:来电内容 21:客户地址 22:来电备注");
    const std::vector<std::pair<const char*, const char*>> phone = {
        {"KVDBComboEdit_CLIENT_NAME", "63,10,135"},     {"KVDBEdit_CLIENT_RELATION_NAME", "466,10,135"},
        {"KVDBEdit_CLIENT_PHONE", "668,10,135"},        {"KVDBComboEdit_TEXT_FIELD6", "63,30,135"},
        {"KVDBEdit_TEXT_FIELD6", "63,1000,135"},        {"KVDBEdit_CLIENT_ADD", "63,111,738"},
        {"KVDBEdit_TEXT_NOTE", "63,130,738"},           {"KVDBComboEdit_DATE_FIELD3", "63,1000,135"},
        {"KVDBEdit_NUMBER_FIELD3", "63,1000,135"},      {"Label10", "158,156,"},
    };
    for (const auto& [name, place] : phone)
        EXPECT_TRUE(Place(name).startsWith(QLatin1String(place))) << name << " " << Place(name).toStdString();

    // An empty table: the call-record buttons all read "未定义"; the client's fixed buttons keep
    // their built-in captions.
    Run("DELETE FROM SYS_CLIENT_PHONE_FIELD_TABLE; DELETE FROM SYS_CLIENT_FIELD_TABLE");
    d = Open<TSetClientPhoneFieldForm>();
    EXPECT_EQ(Captions(), "");
    EXPECT_EQ(Place("KVDBEdit_CLIENT_ADD"), "63,111,738");
    d = Open<TSetClientFieldForm>();
    // Buttons 1 and 2 also stay disabled without any stored row, so the lock does not depend on
    // the table.
    EXPECT_EQ(Captions(), "1:客户编号(off) 2:客户名称(off) 21:客户地址 22:客户备注");
}

TEST_F(ClientFieldLayoutFormTest, ASpareTextFieldSwitchedBetweenInputMethodsSwapsItsTwins) {
    ASSERT_TRUE(FillEmptyLayoutTable(ClientFieldLayout()));
    ASSERT_TRUE(FillEmptyLayoutTable(ClientPhoneFieldLayout()));
    struct TCase {
        bool Phone;
        int Slot;
        const char* Plain;
        const char* Choice;
        const char* Place;
    };
    // Slots run four to a row, 20 pixels apart, starting at top 10. Slot 9 is the first of the
    // third row, 10 + 2 * 20 = 50, hence 63,50; slot 2 is the second of the first row, hence
    // 264,10.
    for (const TCase& c : {TCase{false, 9, "KVDBEdit_TEXT_FIELD1", "KVDBComboEdit_TEXT_FIELD1", "63,50,135"},
                           TCase{true, 2, "KVDBEdit_TEXT_FIELD1", "KVDBComboEdit_TEXT_FIELD1", "264,10,135"}}) {
        SCOPED_TRACE(c.Phone ? "call record" : "client");
        TFieldLayoutForm* d = c.Phone ? Open<TSetClientPhoneFieldForm>() : Open<TSetClientFieldForm>();
        // The first round stores the field with choice input, so the combo edit takes the slot's
        // place and its plain twin is parked.
        Answer([](TSelectFieldForm* s) { Pick(s, "附加", "1字符字段", 1); });
        d->SlotButton(c.Slot)->Click();
        EXPECT_EQ(Place(c.Choice), c.Place);
        // Section 1 of the place is the top, and 1000 marks the parked twin.
        EXPECT_EQ(Place(c.Plain).section(',', 1, 1), "1000");
        // The second round changes the input method only. Caption and pool must come back from the
        // row stored in the first round, which the check of Given confirms.
        Answer([](TSelectFieldForm* s) {
            s->KVComboBox2->SetItemIndex(0);
            s->Button_ok->Click();
        });
        d->SlotButton(c.Slot)->Click();
        // The pool text is cut off by taking the first three words. The expected text is built for
        // the call record and its prefix swapped for the client, giving "CLIENT_TEXT_FIELD1 附加 9"
        // in the first case and "PHONE_TEXT_FIELD1 附加 2" in the second.
        EXPECT_EQ(Given.section(' ', 0, 2), QStringLiteral("PHONE_TEXT_FIELD1 附加 %1").arg(c.Slot).replace(
                                                "PHONE_", c.Phone ? "PHONE_" : "CLIENT_"));
        EXPECT_EQ(Place(c.Plain), c.Place);
        EXPECT_EQ(Place(c.Choice).section(',', 1, 1), "1000");
        EXPECT_EQ(d->SlotButton(c.Slot)->Caption(), "附加");
    }
}

TEST_F(ClientFieldLayoutFormTest, TheLineButtonsOpenTheirFixedFields) {
    ASSERT_TRUE(FillEmptyLayoutTable(ClientFieldLayout()));
    TFieldLayoutForm* d = Open<TSetClientFieldForm>();
    EXPECT_FALSE(d->SlotButton(1)->Enabled());
    Answer([](TSelectFieldForm* s) {
        EXPECT_FALSE(s->KVComboBox1->Enabled());
        s->Button_ok->Click();
    });
    d->SlotButton(22)->Click();
    // The client's note belongs under order 26 although its button is 22. The default row stands
    // at 22, and confirming the dialog unchanged moves it to 26.
    EXPECT_EQ(Given, "CLIENT_TEXT_NOTE 客户备注 26 备注字段");
    EXPECT_TRUE(ClientRows().contains("26 CLIENT_TEXT_NOTE 客户备注 String 160 80 T 否"));
    EXPECT_EQ(Place("KVDBEdit_TEXT_NOTE"), "63,130,738");

    // The category shows its own caption; a closed dialog still reports a change.
    Answer([](TSelectFieldForm* s) {
        // Focus and typed text set off the change handler that Pick bypasses. It is this handler
        // that fills in the caption and sets and locks the input method.
        s->KVComboBox1->SetFocus();
        Type("客户类别字段");
        EXPECT_EQ(s->KVEdit1->Text(), "客户类别");
        EXPECT_EQ(s->KVComboBox2->Text(), ChooseInputText);
        EXPECT_FALSE(s->KVComboBox2->Enabled());
        s->Button_ok->Click();
    });
    d->SlotButton(12)->Click();
    EXPECT_EQ(Place("KVDBComboEdit_CLIENT_KIND_NAME"), "666,50,135");
    // Earlier clicks have already set the flag. Clearing it here means that the true below can
    // only come from the dialog closed without confirming.
    d->LayoutChanged = false;
    Answer([](TSelectFieldForm* s) { s->Button_Close->Click(); });
    d->SlotButton(3)->Click();
    EXPECT_TRUE(d->LayoutChanged);

    // The call-record buttons 21 and 22 fall back on their built-in rows.
    d = Open<TSetClientPhoneFieldForm>();
    Answer([](TSelectFieldForm* s) { s->Button_ok->Click(); });
    d->SlotButton(22)->Click();
    // The call-record table was never filled in this test, so the caption is the built-in "备注" and
    // not "来电备注" from the default rows. Confirming writes this one row and no others.
    EXPECT_EQ(Given, "PHONE_TEXT_NOTE 备注 22 备注字段");
    EXPECT_EQ(PhoneRows(), QStringList{"22 PHONE_TEXT_NOTE 备注 String 160 80 T 否"});
    EXPECT_EQ(d->SlotButton(22)->Caption(), "备注");
}

TEST_F(ClientFieldLayoutFormTest, AChangedLayoutClearsTheGridsSavedColumns) {
    ASSERT_TRUE(FillEmptyLayoutTable(ClientFieldLayout()));
    ASSERT_TRUE(FillEmptyLayoutTable(ClientPhoneFieldLayout()));
    struct TCase {
        const char* Table;
        const char* Form;
        bool Phone;
    };
    for (const TCase& c : {TCase{"SYS_CLIENT_DBGRID_TABLE", "ClientForm", false},
                           TCase{"SYS_CLIENT_PHONE_DBGRID_TABLE", "ClientPhoneForm", true}}) {
        SCOPED_TRACE(c.Table);
        const QString table = QLatin1String(c.Table);
        // One saved column width stands for the user's grid settings; its form and grid names must
        // match those given to the grid below, as it is the row whose removal is checked.
        Run("INSERT INTO " + table + " (USE_ID, FORM_NAME, DBGRID_NAME, FIELD_NAME, FIELD_WIDTH) VALUES ('U1', '" +
            c.Form + "', 'DBGrid1', 'CLIENT_NAME', 120)");
        QWidget window;
        auto* grid = new TKVNDBGrid(nullptr, &window);
        grid->SetName(QStringLiteral("DBGrid1"));
        grid->LayoutFormName = QLatin1String(c.Form);
        grid->LayoutTableName = table;
        auto layout = OpenSqlQuery(MainDatabaseName, c.Phone ? ClientPhoneFieldLayout().LayoutSql
                                                             : ClientFieldLayout().LayoutSql);
        // Both design functions run the designer modally on an open layout query and return
        // whether the layout changed.
        const auto design = [&] {
            return c.Phone ? DesignClientPhoneLayout(layout.get(), grid) : DesignClientLayout(layout.get(), grid);
        };
        // Closing the designer without touching a slot counts as no change, so the saved column
        // must survive.
        OnNextModal<TFieldLayoutForm>([](TFieldLayoutForm* f) { f->Button_Close->Click(); });
        EXPECT_FALSE(design());
        EXPECT_EQ(SqlNumber("SELECT COUNT(*) FROM " + table), 1);

        // Two dialogs are nested here: the designer's handler clicks slot 10, which opens the slot
        // dialog answered by this line. Both answers must be queued before design() runs.
        Answer([](TSelectFieldForm* s) { s->Button_Close->Click(); });
        OnNextModal<TFieldLayoutForm>([](TFieldLayoutForm* f) {
            f->SlotButton(10)->Click();
            f->Button_Close->Click();
        });
        // Merely opening and closing a slot dialog counts as a change, so the saved column is
        // dropped although no field was altered.
        EXPECT_TRUE(design());
        EXPECT_TRUE(layout->Active());
        EXPECT_EQ(SqlNumber("SELECT COUNT(*) FROM " + table), 0);
        // Deleting a child takes it off its parent's list in Qt, so the window does not delete the
        // grid a second time when it goes out of scope.
        delete grid;
    }
}

TEST_F(ClientFieldLayoutFormTest, ASlotConfirmedTwiceOnAnEmptyTableKeepsOneRow) {
    TFieldLayoutForm* d = Open<TSetClientPhoneFieldForm>();
    // The designer found no rows on opening. The second click must still see the row that the
    // first one wrote.
    EXPECT_FALSE(d->LayoutLoaded);
    Answer([](TSelectFieldForm* s) { Pick(s, "甲", "1字符字段", 0); });
    d->SlotButton(3)->Click();
    Answer([](TSelectFieldForm* s) { Pick(s, "乙", "2字符字段", 0); });
    d->SlotButton(3)->Click();
    // Given was taken when the dialog opened the second time, so it shows the first round's
    // values, while the table already holds the second's. The new field replaces the old row in
    // slot 3 instead of joining it.
    EXPECT_EQ(Given, "PHONE_TEXT_FIELD1 甲 3 1字符字段");
    EXPECT_EQ(PhoneRows(), QStringList{"3 PHONE_TEXT_FIELD2 乙 String 50 20 T 否"});
}
