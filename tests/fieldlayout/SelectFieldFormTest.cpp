/*
 * Exercises the dialog that gives one slot of the sales bill layout its field, caption and input
 * method, in a master and a detail variant. Open fills in the slot's values and shows the dialog;
 * the tests then type, click and compare the controls, the modal result and the stored rows. The
 * fixture keeps a single dialog pointer, which TearDown frees, so a test that opens several has to
 * free each before the next.
 */
#include <gtest/gtest.h>

#include "FieldLayoutFixture.h"
#include "SelectSellDetailFieldFormUnit.h"
#include "SelectSellMasterFieldFormUnit.h"
#include "VclTestSupport.h"

namespace {
class SelectFieldFormTest : public FieldLayoutFixture {
protected:
    void TearDown() override {
        // A test that frees the dialog itself sets the pointer to null, which keeps it from being
        // freed twice here.
        if (Dialog)
            Dialog->Free();
        FieldLayoutFixture::TearDown();
    }
    template <class T>
    TSelectFieldForm* Open(const QString& field, const QString& caption, const QString& find, int slot) {
        Dialog = CreateForm<T>(nullptr);
        // The slot values go in before the dialog is shown, because the lists and locks are set
        // from them as it opens.
        Dialog->SlotFieldName = field;
        Dialog->SlotCaption = caption;
        Dialog->SlotFindType = find;
        Dialog->SlotNumber = QString::number(slot);
        EXPECT_TRUE(ShowActive(Dialog));
        return Dialog;
    }
    TSelectFieldForm* Dialog = nullptr;
};
}  // namespace

TEST_F(SelectFieldFormTest, AKeyFieldIsLockedAndItsCaptionCannotBeClearedNotEvenByEsc) {
    TSelectFieldForm* d = Open<TSelectSellMasterFieldForm>("BILL_ID", "单据编号", "T", 1);
    EXPECT_EQ(d->Caption(), "字段选择窗口");
    EXPECT_EQ(d->KVEdit1->Text(), "单据编号");
    EXPECT_TRUE(d->KVEdit1->Focused());
    EXPECT_EQ(d->KVComboBox1->Text(), "单据编号字段");
    EXPECT_FALSE(d->KVComboBox1->Enabled());
    EXPECT_EQ(d->KVComboBox2->Text(), "直接输入");
    EXPECT_FALSE(d->KVComboBox2->Enabled());
    EXPECT_TRUE(d->CheckBox1->Visible());

    d->KVEdit1->SetText("");
    // Esc meets the same refusal as OK would: the dialog stays open, focus returns to the caption
    // and the table keeps its 11 rows.
    Press(Qt::Key_Escape);
    EXPECT_EQ(Presenter.Texts(), std::vector<QString>{"该字段是关键字段,必须输入字段名称"});
    EXPECT_EQ(d->ModalResult(), mrNone);
    EXPECT_TRUE(d->KVEdit1->Focused());
    EXPECT_EQ(MasterRows().size(), 11);
}

TEST_F(SelectFieldFormTest, TheLockTablesSetTheListsWhenTheDialogOpens) {
    // Line picks the detail dialog, otherwise the master one; the two flags tell whether each list
    // may be changed. The locks are independent: CLIENT_ADD fixes only the method, while
    // BILL_TEXT_NOTE fixes only the field. Find type DT opens on 选择输入 even for KV_UNKNOWN, which
    // has no pool label.
    struct TCase {
        bool Line;
        const char* Field;
        const char* Find;
        const char* Pool;
        bool PoolFree;
        const char* Method;
        bool MethodFree;
    };
    const TCase cases[] = {
        {false, "BILL_DATE", "D", "单据日期字段", false, "选择输入", false},
        {false, "CLIENT_ADD", "T", "客户地址字段", true, "直接输入", false},
        {false, "BILL_EMPLOYEE_NAME", "T", "经办人员字段", true, "选择输入", false},
        {false, "BILL_TEXT_NOTE", "DT", "单据备注字段", false, "选择输入", true},
        {false, "BILL_TEXT_FIELD2", "T", "2附加字符字段", true, "直接输入", true},
        {false, "BILL_DATE_FIELD1", "D", "1附加日期字段", true, "选择输入", false},
        {false, "", "", "", true, "直接输入", true},
        {false, "KV_UNKNOWN", "DT", "", true, "选择输入", true},
        {true, "ENDPRODUCT_UNIT", "DT", "产品单位字段", true, "选择输入", false},
        {true, "DETAIL_RECORD_ID", "T", "排列序号字段", true, "直接输入", false},
        {true, "SELL_NOTE", "T", "备注字段", false, "直接输入", true},
        {true, "SELL_DATE_FIELD2", "D", "2附加日期字段", true, "选择输入", false},
        {true, "SELL_NUMBER_FIELD1", "T", "1附加数据字段", true, "直接输入", false},
    };
    for (const TCase& c : cases) {
        TSelectFieldForm* d = c.Line ? Open<TSelectSellDetailFieldForm>(c.Field, "x", c.Find, 12)
                                     : Open<TSelectSellMasterFieldForm>(c.Field, "x", c.Find, 12);
        EXPECT_EQ(d->KVComboBox1->Text(), QString::fromUtf8(c.Pool)) << c.Field;
        EXPECT_EQ(d->KVComboBox1->Enabled(), c.PoolFree) << c.Field;
        EXPECT_EQ(d->KVComboBox2->Text(), QString::fromUtf8(c.Method)) << c.Field;
        EXPECT_EQ(d->KVComboBox2->Enabled(), c.MethodFree) << c.Field;
        EXPECT_EQ(d->CheckBox1->Visible(), !c.Line) << c.Field;
        Dialog->Free();
        Dialog = nullptr;
    }
}

TEST_F(SelectFieldFormTest, TypingAPoolLabelRunsTheRulesAndOkWritesTheSlot) {
    TSelectFieldForm* d = Open<TSelectSellMasterFieldForm>("", "", "", 12);
    d->KVEdit1->SetText("片区");
    d->KVComboBox1->SetFocus();
    Type("客户区域字段");
    EXPECT_EQ(d->KVComboBox2->Text(), "选择输入");
    EXPECT_FALSE(d->KVComboBox2->Enabled());

    // Typing adds to what the edit part holds, so the old label is cleared first.
    d->KVComboBox1->EditPart()->clear();
    Type("经办人员字段");
    EXPECT_TRUE(d->KVComboBox2->Enabled()) << "no rule: the input method is free";
    // Lifting the lock leaves the method that the earlier rule had set.
    EXPECT_EQ(d->KVComboBox2->Text(), "选择输入");
    d->Button_ok->Click();
    // OK checks the field against the stored rows, and the message quotes the caption the field
    // already has there.
    EXPECT_EQ(Presenter.LastText(), "该字段已被定义为：送水人员\r\n不能重复定义");
    EXPECT_EQ(d->ModalResult(), mrNone);

    d->KVComboBox1->EditPart()->clear();
    Type("2附加字符字段");
    // Index 1 is stored as find type DT, and the ticked sort box as 是 at the end of the row.
    d->KVComboBox2->SetItemIndex(1);
    d->CheckBox1->SetChecked(true);
    d->Button_ok->Click();
    EXPECT_EQ(d->ModalResult(), mrOk);
    EXPECT_EQ(QStringList({d->SlotFieldName, d->SlotCaption, d->SlotFieldType, d->SlotFieldWidth, d->SlotDisplayWidth,
                           d->SlotFindType})
                  .join(' '),
              "BILL_TEXT_FIELD2 片区 String 50 20 DT");
    EXPECT_EQ(MasterRows().filter("片区"), QStringList{"12 BILL_TEXT_FIELD2 片区 String 50 20 DT 是"});
}

TEST_F(SelectFieldFormTest, TheCaptionTakesTwelveGbkBytesAndCloseWritesNothing) {
    TSelectFieldForm* d = Open<TSelectSellDetailFieldForm>("", "", "", 8);
    d->KVEdit1->SetFocus();
    // Each of these characters takes two bytes in GBK, so seven would need 14 and the seventh is
    // dropped.
    Type("一二三四五六七");
    EXPECT_EQ(d->KVEdit1->Text(), "一二三四五六");
    d->Button_Close->Click();
    EXPECT_EQ(d->ModalResult(), mrCancel);
    EXPECT_EQ(DetailRows().size(), 10);
}
