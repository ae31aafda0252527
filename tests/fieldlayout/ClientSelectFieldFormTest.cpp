/*
 * Opens the client and call-record slot dialogs with given slot values and checks which lists they
 * show and which of them are locked. The dialog reads its Slot fields when it is shown, so each
 * case sets them first, then shows the form and compares.
 */
#include <gtest/gtest.h>

#include "FieldLayoutFixture.h"
#include "SelectClientFieldFormUnit.h"
#include "SelectClientPhoneFieldFormUnit.h"
#include "VclTestSupport.h"

using ClientSelectFieldFormTest = FieldLayoutFixture;

TEST_F(ClientSelectFieldFormTest, TheLockTablesSetTheListsWhenTheDialogOpens) {
    struct TCase {
        bool Phone;
        const char* Field;
        const char* Find;
        const char* Caption;  // in the caption edit
        const char* Pool;
        bool PoolFree;
        const char* Method;
        bool MethodFree;
    };
    // The find type picks the input method for text fields: T gives direct and DT choice input.
    // Kind, date and client number fields keep a fixed, locked method instead, so client number 3
    // stays on direct input despite DT. A call record's number field leaves the method free. A
    // field without a pool entry, such as CLIENT_TEXT_FIELD9, opens with an empty pool text and
    // both lists free.
    const TCase cases[] = {
        {false, "CLIENT_ID", "T", "x", "编号字段", false, "直接输入", false},
        {false, "CLIENT_ADD", "DT", "x", "地址字段", false, "直接输入", false},
        {false, "CLIENT_EMPLOYEE_NAME", "DT", "x", "主管员工字段", true, "直接输入", false},
        {false, "CLIENT_KIND_NAME", "T", "客户类别", "客户类别字段", true, "选择输入", false},
        {false, "CLIENT_TEXT_FIELD6", "DT", "x", "6字符字段", true, "选择输入", true},
        {false, "CLIENT_DATE_FIELD2", "D", "x", "2日期字段", true, "选择输入", false},
        {false, "CLIENT_NUMBER_FIELD3", "DT", "x", "3数据字段", true, "直接输入", false},
        {false, "CLIENT_TEXT_FIELD9", "T", "x", "", true, "直接输入", true},
        {true, "CLIENT_NAME", "T", "x", "客户名称字段", true, "选择输入", false},
        {true, "PHONE_TEXT_NOTE", "T", "x", "备注字段", false, "直接输入", false},
        {true, "PHONE_TEXT_FIELD2", "DT", "x", "2字符字段", true, "选择输入", true},
        {true, "PHONE_DATE_FIELD1", "D", "x", "1日期字段", true, "选择输入", false},
        {true, "PHONE_NUMBER_FIELD1", "T", "x", "1数据字段", true, "直接输入", true},
        {true, "", "", "", "", true, "直接输入", true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Field);
        // The two dialog types have no common pointer type of their own, so one branch is cast to
        // the base to let the conditional compile.
        TSelectFieldForm* d = c.Phone ? CreateForm<TSelectClientPhoneFieldForm>(nullptr)
                                      : static_cast<TSelectFieldForm*>(CreateForm<TSelectClientFieldForm>(nullptr));
        d->SlotFieldName = QString::fromLatin1(c.Field);
        // Each case with an expected caption is given "x". The category must therefore replace it
        // with "客户类别", while the other fields keep it.
        d->SlotCaption = QString::fromUtf8(c.Caption).isEmpty() ? QString() : QStringLiteral("x");
        d->SlotFindType = QString::fromLatin1(c.Find);
        d->SlotNumber = QStringLiteral("9");
        EXPECT_TRUE(ShowActive(d));
        EXPECT_EQ(d->KVEdit1->Text(), QString::fromUtf8(c.Caption));
        EXPECT_EQ(d->KVComboBox1->Text(), QString::fromUtf8(c.Pool));
        EXPECT_EQ(d->KVComboBox1->Enabled(), c.PoolFree);
        EXPECT_EQ(d->KVComboBox2->Text(), QString::fromUtf8(c.Method));
        EXPECT_EQ(d->KVComboBox2->Enabled(), c.MethodFree);
        EXPECT_EQ(d->KVComboBox1->Items().Count(), c.Phone ? 17 : 21) << "the client's list ends with an empty entry";
        d->Free();
    }
}
