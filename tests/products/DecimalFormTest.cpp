/*
 * Tests the window that sets decimals, rounding rule and tax for each kind of document. The
 * fixture grants the right, registers the windows and opens the form; Edit then finds a row by its
 * FORM_NAME and puts the query into edit state. Tests change fields, press save and look at the
 * message box, the query state and the stored row. The last one also reads the row through the
 * functions that other windows use for rounding.
 */
#include <gtest/gtest.h>

#include "DecimalFormUnit.h"
#include "MoneyFunUnit.h"
#include "ProductsFixture.h"
#include "ProductsWindowsUnit.h"
#include "SysOptionsUnit.h"
#include "WindowFactoryUnit.h"

class DecimalFormTest : public ProductsTest {
protected:
    void SetUp() override {
        ProductsTest::SetUp();
        // Granted before the window is created and shown, so that the right is already there when
        // it opens.
        GrantAll(QStringLiteral("金额小数位数及进位方式设置"));
        RegisterProductsWindows();
        Form = static_cast<TDecimalForm*>(CreateRegisteredWindow("DecimalForm", nullptr));
        Form->KVChild->NotTopShow = true;
        Form->Show();
    }
    void TearDown() override {
        // The form goes before the base fixture takes down what it works on. A QPointer turns null
        // if the form was deleted earlier, which avoids a second Free.
        if (Form) Form->Free();
        ProductsTest::TearDown();
    }
    void Edit(const char* key) {
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(Form->Query->Locate("FORM_NAME", Variant(QString::fromUtf8(key))));
        Click(Form->button_edit);
        ASSERT_EQ(Form->Query->State(), dsEdit);
    }
    QPointer<TDecimalForm> Form;
};

TEST_F(DecimalFormTest, OpensOnTheEightRowsWithItsControls) {
    EXPECT_EQ(Form->objectName(), "DecimalForm");
    EXPECT_EQ(Form->windowTitle(), "税率、金额小数位数及进位方式设置窗口");
    EXPECT_EQ(Form->Query->RecordCount(), 8);
    EXPECT_EQ(Form->KVDBEdit1->Tag(), 2);
    EXPECT_EQ(Form->KVLDBComboEdit1->ButtonCaption(), "%");
    EXPECT_EQ(Form->KVDBComboBox1->Items().Count(), 2);
    for (TToolButton* b : {Form->button_edit, Form->button_save, Form->button_cancel, Form->button_close})
        EXPECT_FALSE(b->isHidden()) << b->Name().toStdString();
    for (TToolButton* b : {Form->button_add, Form->button_delete, Form->button_find, Form->button_print,
                           Form->button_First, Form->button_Last})
        EXPECT_TRUE(b->isHidden()) << b->Name().toStdString();
    EXPECT_EQ(Form->KVChild->Options, TMoveOptions(moEnter | moUpDn));
    Edit("产品销售单据");
    EXPECT_EQ(Form->KVChild->Options, TMoveOptions(moEnter)) << "the arrows stay in the editors while editing";
    EXPECT_TRUE(Form->KVDBEdit1->ReadOnly());
    Click(Form->button_cancel);
    EXPECT_EQ(Form->KVChild->Options, TMoveOptions(moEnter | moUpDn));
}

TEST_F(DecimalFormTest, DecimalsOutsideZeroToEightAreRefused) {
    // An empty refusal means that the value is saved. 0 and 8 are the accepted ends, with -1 and 9
    // just outside.
    const struct {
        const char* typed;
        const char* refusal;
    } cases[] = {{"9", "金额小数位数不能大于八"}, {"-1", "金额小数位数不能小于零"}, {"0", ""}, {"8", ""}};
    for (const auto& c : cases) {
        Edit("产品销售单据");
        Form->Query->FieldByName("DECIMAL_NUMBER")->SetAsString(c.typed);
        // Clears the text of the previous case, so that an accepted value can be checked as no
        // message at all.
        Boxes.Clear();
        Click(Form->button_save);
        EXPECT_EQ(Boxes.LastText(), QString::fromUtf8(c.refusal)) << c.typed;
        if (*c.refusal) {
            EXPECT_EQ(Form->Query->State(), dsEdit);
            // A refused save stays in edit state; cancelling lets the next case start from browse.
            Click(Form->button_cancel);
        } else {
            EXPECT_EQ(Form->Query->State(), dsBrowse);
            // Compared as numbers, since the database may write 8 as 8.0.
            EXPECT_EQ(Value("SELECT DECIMAL_NUMBER FROM KV_DECIMAL_TABLE WHERE FORM_NAME = '产品销售单据'").toDouble(),
                      QString(c.typed).toDouble());
        }
    }
    EXPECT_EQ(Value("SELECT EDIT_NAME FROM KV_DECIMAL_TABLE WHERE FORM_NAME = '产品销售单据'"), "张三");
}

TEST_F(DecimalFormTest, ARuleNotOfferedIsKeptUntilChangedAndReadByLaterWindows) {
    // This rule is not one of the two items in the combo box, so the box shows no choice. Saving
    // other fields must not overwrite it.
    Exec("UPDATE KV_DECIMAL_TABLE SET SET_ABANDON = '三舍四入', DECIMAL_NUMBER = 2 WHERE FORM_NAME = '库存产品金额'");
    // The row was changed behind the open query, which has to be opened again to see it.
    Form->Query->CloseQuery();
    Form->Query->OpenQuery();
    Edit("库存产品金额");
    EXPECT_EQ(Form->KVDBComboBox1->ItemIndex(), -1) << "no choice shown";
    Form->Query->FieldByName("SELL_TAX")->SetAsString("");
    Click(Form->button_save);
    ASSERT_EQ(Form->Query->State(), dsBrowse) << Boxes.LastText().toStdString();
    EXPECT_EQ(Value("SELECT SET_ABANDON || '/' || coalesce(SELL_TAX, 'null') FROM KV_DECIMAL_TABLE WHERE "
                    "FORM_NAME = '库存产品金额'"),
              "三舍四入/null");
    // Starts with a value so that the test sees it replaced by an empty text for the stored null.
    QString tax = "x";
    GetFormSellTax("库存产品金额", tax);
    EXPECT_EQ(tax, "");

    Edit("库存产品金额");
    Form->KVDBComboBox1->setCurrentIndex(1);
    // Qt does not emit activated when the index is set from code, so the signal and the exit are
    // raised by hand to act as a user's pick.
    emit Form->KVDBComboBox1->activated(1);
    Form->KVDBComboBox1->CMExit();
    Form->Query->FieldByName("DECIMAL_NUMBER")->SetAsString("1");
    Click(Form->button_save);
    ASSERT_EQ(Form->Query->State(), dsBrowse) << Boxes.LastText().toStdString();
    int decimals = 0;
    QString rule;
    GetFormDecimals("库存产品金额", decimals, rule);
    EXPECT_EQ(decimals, 1);
    EXPECT_EQ(rule, "五舍六入");
    QString rounded;
    // At one decimal the dropped digit of 2.35 is 5. The rule raises from 6 upwards, so the result
    // is 2.3, where ordinary rounding would give 2.4.
    RoundByRule(decimals, rule, rounded, 2.35);
    EXPECT_EQ(rounded, "2.3") << "a window created now rounds by the new row";
}
