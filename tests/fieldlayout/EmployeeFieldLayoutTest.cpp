/*
 * Runs the employee layout designer and its slot dialog, once on an empty table and once on the
 * stored default rows. Button clicks open the slot dialog, whose queued answer picks values and
 * closes it; the tests then compare the message shown, the table rows and the position of the
 * editors. The two sets of captions differ, so what a button or a refusal says depends on whether
 * the defaults were stored.
 */
#include <gtest/gtest.h>

#include "DataSchemaUnit.h"
#include "EmployeeFieldLayoutUnit.h"
#include "FieldLayoutDesignerFixture.h"
#include "KVNDBGridUnit.h"
#include "SelectEmployeeFieldFormUnit.h"
#include "SetEmployeeFieldFormUnit.h"

namespace {
class EmployeeFieldLayoutTest : public FieldLayoutDesignerFixture {
protected:
    void SetUp() override {
        FieldLayoutDesignerFixture::SetUp();
        RegisterDataSchema();
        RegisterEmployeeFieldLayoutSchema();
    }
    // This name hides the base template, so the call must be qualified with the base class. The
    // base also keeps the opened form in Designer, which the later clicks use.
    TFieldLayoutForm* Open() { return FieldLayoutDesignerFixture::Open<TSetEmployeeFieldForm>(); }
    static QStringList EmployeeRows() { return Rows(QStringLiteral("SYS_EMPLOYEE_FIELD_TABLE")); }
};
}  // namespace


TEST_F(EmployeeFieldLayoutTest, AnEmptyLayoutShowsTheBuiltInCaptionsAndOpensOnTheBuiltInRows) {
    TFieldLayoutForm* d = Open();
    EXPECT_EQ(d->Name(), "SetEmployeeFieldForm");
    EXPECT_EQ(d->Caption(), "员工资料字段设置窗口");
    EXPECT_EQ(d->ClientWidth(), 809);
    EXPECT_EQ(d->ClientHeight(), 230);
    EXPECT_EQ(Captions(), "1:员工编号 2:员工姓名 3:性别 4:出生日期 5:工作职业 6:身份证号 7:联系电话 8:房产类别 9:房型 "
                          "10:建筑面积 11:套内面积 12:入住日期 21:备注");
    // Button 4 reads "出生日期", yet the editor of its date field is parked at top 1000: a built-in
    // caption alone does not place a free editor. The number, name and note editors do have their
    // places.
    for (const auto& [name, place] : {std::pair{"KVDBEdit_EMPLOYEE_ID", "63,10,135"},
                                      std::pair{"KVDBEdit_EMPLOYEE_NAME", "264,10,135"},
                                      std::pair{"KVDBEdit_EMPLOYEE_TEXT_NOTE", "63,109,740"},
                                      std::pair{"KVDBComboEdit_EMPLOYEE_DATE_FIELD1", "63,1000,135"}})
        EXPECT_EQ(Place(name), place) << name;
    // The text lists field, caption, slot, pool with its lock and input method with its lock. Slot
    // 15 has no built-in row, so field, caption and pool are empty and leave only their separating
    // blanks.
    const struct {
        int Slot;
        const char* Given;
    } opened[] = {
        {1, "EMPLOYEE_ID 员工编号 1 编号字段 locked 直接输入 locked"},
        {4, "EMPLOYEE_DATE_FIELD1 出生日期 4 1日期字段 free 选择输入 locked"},
        {5, "EMPLOYEE_TEXT_FIELD2 工作职业 5 2字符字段 free 选择输入 free"},
        {15, "  15  free 直接输入 free"},
        {21, "EMPLOYEE_TEXT_NOTE 备注 21 备注字段 locked 直接输入 locked"},
    };
    for (const auto& o : opened) {
        Answer([](TSelectFieldForm* s) { Close(s); });
        d->SlotButton(o.Slot)->Click();
        EXPECT_EQ(Given, QString::fromUtf8(o.Given)) << o.Slot;
    }
    // Opening slots on built-in rows and closing them without confirming must not store anything.
    EXPECT_TRUE(EmployeeRows().isEmpty());
}

TEST_F(EmployeeFieldLayoutTest, SlotRulesAndTheStoredFindTypes) {
    ASSERT_TRUE(FillEmptyLayoutTable(EmployeeFieldLayout()));
    const QStringList before = EmployeeRows();
    Open();
    const struct {
        int Slot;
        const char* Pool;
        const char* Refusal;
    } refused[] = {
        {5, "备注字段", "最后一个字段才能是\"备注字段\""},
        {3, "编号字段", "第一个字段才能是\"编号字段\""},
        {7, "名称字段", "第二个字段才能是\"名称字段\""},
        {15, "2字符字段", "该字段已被定义为：身份证号\r\n不能重复定义"},
    };
    for (const auto& r : refused) {
        Answer([this, &r](TSelectFieldForm* s) {
            Pick(s, "甲", QString::fromUtf8(r.Pool), -1);
            Close(s);
        });
        // Clearing the presenter first ensures that the message read below comes from this round.
        Presenter.Clear();
        Designer->SlotButton(r.Slot)->Click();
        EXPECT_EQ(Presenter.LastText(), QString::fromUtf8(r.Refusal)) << r.Slot;
        EXPECT_EQ(EmployeeRows(), before) << r.Slot;
    }
    const struct {
        int Slot;
        const char* Pool;
        int Method;
        const char* Row;
        const char* Editor;
        const char* Place;
    } stored[] = {
        {13, "7字符字段", 0, "13 EMPLOYEE_TEXT_FIELD7 甲 String 50 20 T 否", "KVDBEdit_EMPLOYEE_TEXT_FIELD7", "63,70,135"},
        {20, "8字符字段", 1, "20 EMPLOYEE_TEXT_FIELD8 乙 String 50 20 DT 否", "KVDBComboEdit_EMPLOYEE_TEXT_FIELD8", "668,90,135"},
        {14, "3日期字段", -1, "14 EMPLOYEE_DATE_FIELD3 丙 Date 0 10 D 否", "KVDBComboEdit_EMPLOYEE_DATE_FIELD3", "264,70,135"},
        {15, "3数据字段", 1, "15 EMPLOYEE_NUMBER_FIELD3 丁 Float 0 10 T 否", "KVDBEdit_EMPLOYEE_NUMBER_FIELD3", "466,70,135"},
    };
    // The captions differ from each other because all four rows end up in the same table.
    const char* captions[] = {"甲", "乙", "丙", "丁"};
    int i = 0;
    for (const auto& c : stored) {
        const QString caption = QString::fromUtf8(captions[i++]);
        Answer([this, &c, caption](TSelectFieldForm* s) {
            Pick(s, caption, QString::fromUtf8(c.Pool), c.Method);
            Close(s);
        });
        Designer->SlotButton(c.Slot)->Click();
        EXPECT_TRUE(EmployeeRows().contains(QString::fromUtf8(c.Row))) << c.Pool << EmployeeRows().join('|').toStdString();
        EXPECT_EQ(Place(c.Editor), c.Place) << c.Pool;
    }
    // A note row stored under 22 is taken over by the note slot.
    Answer([](TSelectFieldForm* s) { s->Button_ok->Click(); });
    Designer->SlotButton(21)->Click();
    EXPECT_TRUE(EmployeeRows().contains("21 EMPLOYEE_TEXT_NOTE 备注 String 160 80 T 否"))
        << EmployeeRows().join('|').toStdString();
    // The row has to move rather than be copied, or the note would stand in the table twice.
    EXPECT_FALSE(EmployeeRows().join('|').contains("22 EMPLOYEE_TEXT_NOTE"));
}
