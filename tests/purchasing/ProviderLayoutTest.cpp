/*
 * Checks the designer of the provider's field layout on two levels: the rules ConfirmSlot applies
 * to a request and the row it stores, and the window that shows the slots as buttons with a
 * preview. The set-up fills the empty layout table with its default rows, and the tests change
 * that table and read it back.
 */
#include <gtest/gtest.h>

#include "FieldLayoutTableUnit.h"
#include "ProviderFieldLayoutUnit.h"
#include "ProvidersFixture.h"
#include "QueryUnit.h"
#include "SetProviderFieldFormUnit.h"

namespace {

class ProviderLayout : public ProvidersTest {
protected:
    void SetUp() override {
        ProvidersTest::SetUp();
        ASSERT_TRUE(FillEmptyLayoutTable(ProviderFieldLayout()));
    }
    // Slot, caption, find type and width of a field's row in one text, such as "11 附加 T 50".
    static QString RowOf(const QString& field) {
        return Value("SELECT FIELD_ORDER || ' ' || FIELD_DISPLAY_NAME || ' ' || FIELD_FIND_TYPE || ' ' || FIELD_WIDTH "
                     "FROM SYS_PROVIDER_FIELD_TABLE WHERE FIELD_NAME = " + QuotedStr(field));
    }
    // Builds the request the slot dialog would send. slotField names the field the slot already
    // holds, empty for a free slot.
    static TSlotConfirm Confirm(const QString& caption, const QString& pool, const QString& method,
                                const QString& slotField, int slot, bool locked = false) {
        TSlotConfirm c;
        c.CaptionText = caption;
        c.PoolText = pool;
        c.MethodText = method;
        c.PoolLocked = locked;
        c.SlotFieldName = slotField;
        c.SlotNumber = QString::number(slot);
        return c;
    }
};

// The cases share one table and run in order. The phone is refused in slot 12 because slot 5 holds
// it, but may be confirmed in slot 5 itself, where slotField names it. The employee field is
// stored as DT although direct input was asked for.
TEST_F(ProviderLayout, TheSlotDialogsRulesAndWhatItStores) {
    const QString direct = DirectInputText, choose = ChooseInputText;
    struct TCase {
        TSlotConfirm Request;
        QString Refusal;  // '' when it stores
        QString Field, Stored;
    } cases[] = {
        {Confirm("编号", "编号字段", direct, "", 3), "第一个字段才能是\"编号字段\"", {}, {}},
        {Confirm("名称", "名称字段", direct, "", 7), "第二个字段才能是\"名称字段\"", {}, {}},
        {Confirm("备注", "备注字段", direct, "", 9), "最后一个字段才能是\"备注字段\"", {}, {}},
        {Confirm("地址", "地址字段", direct, "", 10), "该字段已被定义为：厂商地址\r\n不能重复定义", {}, {}},
        {Confirm("电话", "电话字段", direct, "", 12), "该字段已被定义为：联系电话\r\n不能重复定义", {}, {}},
        {Confirm("类别", "13字符字段", direct, "", 12), "字段类别错误", {}, {}},
        {Confirm("备注", "备注字段", direct, "PROVIDER_TEXT_NOTE", 26, true), {}, "PROVIDER_TEXT_NOTE", "26 备注 T 160"},
        {Confirm("地址", "地址字段", direct, "PROVIDER_ADD", 21, true), {}, "PROVIDER_ADD", "21 地址 T 120"},
        {Confirm("附加", "8字符字段", direct, "", 11), {}, "PROVIDER_TEXT_FIELD8", "11 附加 T 50"},
        {Confirm("往来", "4日期字段", choose, "", 13), {}, "PROVIDER_DATE_FIELD4", "13 往来 D 0"},
        {Confirm("员工", "主管员工字段", direct, "PROVIDER_EMPLOYEE_NAME", 8), {}, "PROVIDER_EMPLOYEE_NAME",
         "8 员工 DT 20"},
        {Confirm("电话", "电话字段", choose, "PROVIDER_PHONE", 5), {}, "PROVIDER_PHONE", "5 电话 DT 60"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Refusal.isEmpty() ? c.Field.toStdString() : c.Refusal.toStdString());
        const TSlotResult result = ConfirmSlot(ProviderFieldLayout(), c.Request);
        EXPECT_EQ(result.Refusal, c.Refusal);
        EXPECT_EQ(result.Done, c.Refusal.isEmpty());
        // A refused case names no field, so it has no row to compare.
        if (!c.Field.isEmpty()) {
            EXPECT_EQ(RowOf(c.Field), c.Stored);
        }
    }
    // Ten default rows, the region's included, and two new ones, PROVIDER_TEXT_FIELD8 and
    // PROVIDER_DATE_FIELD4. The other accepted cases rewrite rows that were there, and refusals
    // add none.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM SYS_PROVIDER_FIELD_TABLE"), 12);
}

TEST_F(ProviderLayout, TheDesignerShowsTheBuiltInCaptionsOfAnEmptyTableAndPreviewsTheStoredRows) {
    // Lists the defined slots by button number. The note appears on button 22 although the slot
    // number stored for it is 26.
    const auto captions = [](TFieldLayoutForm* d) {
        QStringList out;
        for (int b = 1; b <= d->Kind().ButtonCount(); ++b)
            if (d->SlotButton(b)->Caption() != UndefinedSlotText)
                out << QStringLiteral("%1:%2").arg(b).arg(d->SlotButton(b)->Caption());
        return out.join(' ');
    };
    // Assigning layout destroys the query opened before, so a designer still pointing to that
    // query must be freed first.
    const auto open = [&](std::unique_ptr<TQuery>& layout) {
        auto* d = CreateForm<TSetProviderFieldForm>(nullptr);
        layout = OpenSqlQuery(MainDatabaseName, ProviderFieldLayout().LayoutSql);
        d->LayoutQuery = layout.get();
        EXPECT_TRUE(ShowActive(d));
        return d;
    };
    std::unique_ptr<TQuery> layout;
    TFieldLayoutForm* d = open(layout);
    EXPECT_EQ(d->Caption(), "厂商资料字段设置窗口");
    EXPECT_EQ(captions(d), "1:厂商编号 2:厂商名称 4:联系人员 5:联系电话 6:邮编 7:厂商类别 8:主管员工 21:厂商地址 22:厂商备注")
        << "slot 3 holds the region, which no kind places";
    EXPECT_FALSE(d->SlotButton(1)->Enabled());
    auto* preview = dynamic_cast<TControl*>(d->FindComponent("KVDBComboEdit_TEXT_FIELD1"));
    ASSERT_NE(preview, nullptr);
    // The third column of the second row, which is slot 7; the preview begins one pixel right of
    // the editor's 465.
    EXPECT_EQ(preview->Left(), 466);
    EXPECT_EQ(preview->Top(), 30);
    d->Free();
    // Without rows the buttons fall back on built-in captions, which differ from the default rows:
    // the contact moves from button 4 to 6.
    Exec("DELETE FROM SYS_PROVIDER_FIELD_TABLE");
    d = open(layout);
    EXPECT_EQ(captions(d), "1:厂商编号 2:厂商名称 4:PROVIDER_TEXT_FIELD1 5:往来日期 6:联系人员 7:联系电话 8:邮编 "
                           "21:厂商地址 22:备注");
    d->Free();
}

}  // namespace
