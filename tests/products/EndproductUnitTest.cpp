/*
 * Checks the rule for a unit's decimal places, then the unit window that applies it on saving. The
 * fixture seeds two units, 桶 and 箱, and two products that both use 桶, so one unit is in use and
 * the other is free. Products refer to a unit by its name, which is why a rename must rewrite them
 * and a delete must look for them. Tests change rows through the window's buttons and compare the
 * query state, the recorded boxes and the stored rows. GetUnitDecimals is checked as well, because
 * its cached answers must follow each save.
 */
#include <gtest/gtest.h>

#include "EndproductUnitFormUnit.h"
#include "EndproductUnitRulesUnit.h"
#include "ProductsFixture.h"
#include "ProductsWindowsUnit.h"
#include "SysOptionsUnit.h"
#include "WindowFactoryUnit.h"

// An empty refusal means the text is accepted. The cases sit on both sides of each limit: 0 and 4
// pass, -1 and 5 do not, and a blank text passes too.
TEST(EndproductUnitRules, DecimalPlacesLieInZeroToFour) {
    const struct {
        const char* Text;
        const char* Refusal;
    } cases[] = {
        {"", ""}, {"0", ""}, {"4", ""}, {"5", "单位小数位数不能大于四"}, {"9", "单位小数位数不能大于四"},
        {"-1", "单位小数位数不能小于零"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UnitDecimalsRefusal(QString::fromUtf8(c.Text)), QString::fromUtf8(c.Refusal)) << c.Text;
}

class EndproductUnitTest : public ProductsTest {
protected:
    void SetUp() override {
        ProductsTest::SetUp();
        GrantAll(QStringLiteral("产品单位资料录入编辑"));
        Exec("INSERT INTO KV_ENDPRODUCT_UNIT_TABLE (ENDPRODUCT_UNIT, DECIMAL_NUMBER) VALUES ('桶', 0), ('箱', 2)");
        // Neither product is given a type, so the in-use check has to find them by unit alone.
        Exec("INSERT INTO BOM_ENDPRODUCT_TABLE (ENDPRODUCT_RECORD_ID, ENDPRODUCT_ID, ENDPRODUCT_NAME, "
             "ENDPRODUCT_UNIT) VALUES ('R1', 'P1', '纯净水', '桶'), ('R2', 'P2', '矿泉水', '桶')");
        // The cache is not part of the fixture object, so counts read by an earlier test could
        // otherwise answer for this test's rows.
        ClearUnitDecimalsCache();
    }
    void TearDown() override {
        if (Form)
            Form->Free();
        ProductsTest::TearDown();
    }
    TEndproductUnitForm* Open() {
        Form = CreateForm<TEndproductUnitForm>(nullptr);
        Form->KVChild->NotTopShow = true;
        Form->Show();
        return Form;
    }
    // Makes the unit's row current, which is the row that edit and delete act on.
    void Locate(const char* unit) {
        ASSERT_TRUE(Form->Query->Locate("ENDPRODUCT_UNIT", Variant(QString::fromUtf8(unit))));
    }
    // Edits the unit row: its name and decimal places as typed, then saves.
    void EditAndSave(const char* unit, const QString& name, const QString& decimals) {
        Locate(unit);
        Click(Form->button_edit);
        ASSERT_EQ(Form->Query->State(), dsEdit);
        Type(name, decimals);
        // The resulting state is left to the caller, since some tests expect this save to succeed
        // and others expect it to fail.
        Click(Form->button_save);
    }
    int Count(const QString& sql) { return Value(sql).toInt(); }
    // The name and decimal places as the edit panel hands them to the row.
    void Type(const QString& name, const QString& decimals) {
        Form->Query->FieldByName("ENDPRODUCT_UNIT")->SetAsString(name);
        Form->Query->FieldByName("DECIMAL_NUMBER")->SetAsString(decimals);
    }

    QPointer<TEndproductUnitForm> Form;
};

TEST_F(EndproductUnitTest, OpensFromItsProgramWithItsNamesAndButtons) {
    RegisterProductsWindows();
    Form = static_cast<TEndproductUnitForm*>(CreateRegisteredWindow("EndproductUnitForm", nullptr));
    ASSERT_TRUE(Form);
    Form->KVChild->NotTopShow = true;
    Form->Show();
    EXPECT_EQ(Form->objectName(), "EndproductUnitForm");
    EXPECT_EQ(Form->windowTitle(), "产品单位资料录入编辑窗口");
    EXPECT_TRUE(Form->DBGrid1->FillEmptyRows());
    EXPECT_TRUE(Form->DBGrid1->LayoutTableName.isEmpty());
    for (TToolButton* b : {Form->button_add, Form->button_edit, Form->button_delete, Form->button_save,
                           Form->button_cancel, Form->button_close})
        EXPECT_FALSE(b->isHidden()) << b->Name().toStdString();
    // isHidden reports whether the button itself was hidden, whatever the state of its parents.
    for (TToolButton* b : {Form->button_find, Form->button_print, Form->button_First, Form->button_Last})
        EXPECT_TRUE(b->isHidden()) << b->Name().toStdString();
    EXPECT_EQ(Form->Query->RecordCount(), 2);
    Click(Form->button_add);
    // Adding puts the cursor in the name field; focusWidget covers a run in which the window is
    // not active.
    EXPECT_TRUE(Form->KVDBEdit1->hasFocus() || Form->focusWidget() == Form->KVDBEdit1);
    Click(Form->button_cancel);
}

TEST_F(EndproductUnitTest, AddStoresTheStampsAndRefusesADuplicateOrAnOutOfRangeCount) {
    Open();
    // A name already seeded, two counts above the limit and a blank name, each with the one
    // message it must raise.
    const struct {
        const char* Unit;
        const char* Decimals;
        const char* Message;
    } cases[] = {
        {"箱", "1", "已有此物资单位,物资单位名称重复"},
        {"瓶", "5", "单位小数位数不能大于四"},
        {"瓶", "9", "单位小数位数不能大于四"},
        {"", "1", "产品单位必须有一个值"},
    };
    for (const auto& c : cases) {
        Click(Form->button_add);
        Type(QString::fromUtf8(c.Unit), QString::fromUtf8(c.Decimals));
        Boxes.Clear();
        Click(Form->button_save);
        // A refused save keeps the new row open, so the user can correct what was typed.
        EXPECT_EQ(Form->Query->State(), dsInsert) << c.Unit << c.Decimals;
        EXPECT_EQ(Boxes.LastText(), QString::fromUtf8(c.Message)) << c.Unit << c.Decimals;
        // Drops the refused row, so that the next round's add starts from browse state.
        Click(Form->button_cancel);
    }
    EXPECT_EQ(Count("SELECT COUNT(*) FROM KV_ENDPRODUCT_UNIT_TABLE"), 2);

    Click(Form->button_add);
    // 4 is the largest count allowed, so this row must be stored.
    Type("瓶", "4");
    Boxes.Clear();
    Click(Form->button_save);
    EXPECT_EQ(Form->Query->State(), dsBrowse) << Boxes.LastText().toStdString();
    // Joins both columns into one value, so the typed count and the creator's name, which the test
    // never types, are checked together.
    EXPECT_EQ(Value("SELECT DECIMAL_NUMBER || '/' || CREATE_NAME FROM KV_ENDPRODUCT_UNIT_TABLE WHERE "
                    "ENDPRODUCT_UNIT = '瓶'"),
              "4/张三");
    EXPECT_EQ(GetUnitDecimals("瓶"), 4);
}

TEST_F(EndproductUnitTest, AChangedDecimalCountIsSeenAtOnce) {
    // Reads 箱 before the edit so that 2 is already cached. Without this call the last check would
    // pass even if saving left the cache stale.
    EXPECT_EQ(GetUnitDecimals("箱"), 2);
    Open();
    EditAndSave("箱", "箱", "3");
    EXPECT_EQ(Form->Query->State(), dsBrowse) << Boxes.LastText().toStdString();
    EXPECT_EQ(Value("SELECT EDIT_NAME FROM KV_ENDPRODUCT_UNIT_TABLE WHERE ENDPRODUCT_UNIT = '箱'"), "张三");
    EXPECT_EQ(GetUnitDecimals("箱"), 3);
}

TEST_F(EndproductUnitTest, AUnitInUseIsNotDeletedUntilItsProductsMoveOn) {
    Open();
    Locate("桶");
    Boxes.Answers = {true};
    Click(Form->button_delete);
    // One box only: the refusal comes without a confirmation, and the queued yes has no effect on
    // the row.
    EXPECT_EQ(Boxes.Texts(), std::vector<QString>{"产品数据库中有对该纪录的引用，记录不能删除"});
    EXPECT_EQ(Count("SELECT COUNT(*) FROM KV_ENDPRODUCT_UNIT_TABLE WHERE ENDPRODUCT_UNIT = '桶'"), 1);

    // Products without a type still count.
    Exec("UPDATE BOM_ENDPRODUCT_TABLE SET ENDPRODUCT_UNIT = '箱'");
    Boxes.Clear();
    Boxes.Answers = {true};
    // The refused delete left 桶 as the current row, so it is not located again. No product uses it
    // now, and the single box is the confirmation.
    Click(Form->button_delete);
    ASSERT_EQ(Boxes.Shown.size(), 1u);
    EXPECT_TRUE(Boxes.LastText().startsWith("请确认是否删除"));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM KV_ENDPRODUCT_UNIT_TABLE WHERE ENDPRODUCT_UNIT = '桶'"), 0);
}

TEST_F(EndproductUnitTest, ARenameIsCarriedIntoTheProducts) {
    Open();
    // Only the name changes; the decimal count stays at its seeded 0.
    EditAndSave("桶", "大桶", "0");
    EXPECT_EQ(Form->Query->State(), dsBrowse) << Boxes.LastText().toStdString();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM KV_ENDPRODUCT_UNIT_TABLE WHERE ENDPRODUCT_UNIT = '桶'"), 0);
    // One entry per product: both R1 and R2 must carry the new name.
    EXPECT_EQ(Value("SELECT GROUP_CONCAT(ENDPRODUCT_UNIT) FROM BOM_ENDPRODUCT_TABLE"), "大桶,大桶");
}

// Each statement of the rename fails in turn: neither the unit row nor the products change.
TEST_F(EndproductUnitTest, AFailedRenameLeavesTheDatabaseAsItWas) {
    // Whichever table the rename writes first, one of these triggers stops the second write, so
    // the first must be undone. RAISE(ABORT) makes the statement fail. Both triggers share a name,
    // so one DROP serves either round.
    const char* const triggers[] = {
        "CREATE TRIGGER FAIL_STEP BEFORE UPDATE ON BOM_ENDPRODUCT_TABLE BEGIN SELECT RAISE(ABORT, 'x'); END",
        "CREATE TRIGGER FAIL_STEP BEFORE UPDATE ON KV_ENDPRODUCT_UNIT_TABLE BEGIN SELECT RAISE(ABORT, 'x'); END",
    };
    // Folds both tables into one text, with 桶0 and 箱2 before the bar and 桶 twice after it, so a
    // change on either side shows in one comparison.
    const QString before = Value(
        "SELECT (SELECT GROUP_CONCAT(ENDPRODUCT_UNIT || DECIMAL_NUMBER) FROM KV_ENDPRODUCT_UNIT_TABLE) || '|' || "
        "(SELECT GROUP_CONCAT(ENDPRODUCT_UNIT) FROM BOM_ENDPRODUCT_TABLE)");
    Open();
    for (const char* trigger : triggers) {
        Exec(QString::fromLatin1(trigger));
        Boxes.Clear();
        // Changes the name and the count together, so a partly kept unit row would differ from the
        // snapshot as well.
        EditAndSave("桶", "大桶", "1");
        EXPECT_NE(Form->Query->State(), dsBrowse) << trigger;
        EXPECT_FALSE(Boxes.Shown.empty()) << trigger;
        // The failure is reported outside the unit of work, so no transaction stays open while a
        // box waits for the user.
        EXPECT_FALSE(Boxes.AnyShownInUnitOfWork()) << trigger;
        EXPECT_EQ(Value("SELECT (SELECT GROUP_CONCAT(ENDPRODUCT_UNIT || DECIMAL_NUMBER) FROM "
                        "KV_ENDPRODUCT_UNIT_TABLE) || '|' || (SELECT GROUP_CONCAT(ENDPRODUCT_UNIT) FROM "
                        "BOM_ENDPRODUCT_TABLE)"),
                  before)
            << trigger;
        Click(Form->button_cancel);
        // Must go before the next round, because creating a second trigger with the same name
        // would fail.
        Exec("DROP TRIGGER FAIL_STEP");
    }
}
