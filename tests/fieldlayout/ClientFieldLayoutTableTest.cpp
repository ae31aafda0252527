/*
 * Tests the rules behind the designers directly on the layout tables, without any window.
 * FillEmptyLayoutTable writes a kind's default rows into an empty table, and ConfirmSlot checks
 * one request and then either refuses it with a message and a focus hint or rewrites the slot's
 * row. Most checks compare the full row text before and after a call, which also shows that
 * refused or failed requests change nothing. Failures inside a write are forced with SQLite
 * triggers.
 */
#include <gtest/gtest.h>

#include "FieldLayoutFixture.h"
#include "FieldLayoutTableUnit.h"

namespace {
// Tests compare the addresses of these results to tell the two kinds apart, so the layout
// functions must hand out the same object on each call.
const TFieldLayoutKind& Client() { return ClientFieldLayout(); }
const TFieldLayoutKind& Phone() { return ClientPhoneFieldLayout(); }

// A row reads order, field, caption, type, size, width, find type and FIELD_ORDER_TYPE. The "-" in
// the last place is a default row without that value, which differs from the "否" written when a
// slot is confirmed.
const QStringList ClientDefaults = {
    "1 CLIENT_ID 客户编号 String 20 13 T 是",
    "2 CLIENT_NAME 客户名称 String 50 30 T 是",
    "4 CLIENT_RELATION_NAME 联系人员 String 20 20 T -",
    "5 CLIENT_PHONE 联系电话 String 60 20 T -",
    "7 CLIENT_EMPLOYEE_NAME 主管员工 String 20 20 DT 是",
    "21 CLIENT_ADD 客户地址 String 120 60 DT 是",
    "22 CLIENT_TEXT_NOTE 客户备注 String 160 80 T -",
};

// The slot a pool field may be confirmed in: its fixed slot, else a grid slot.
int SlotFor(const TFieldLayoutKind& kind, const TPoolField& field) {
    // Restrictions are looked up by pool label and come first; fixed slots are matched by the
    // stored field name.
    for (const TSlotRestriction& r : kind.SlotRestrictions)
        if (r.Label == field.Label)
            return r.SlotNumber.toInt();
    for (const TFixedSlot& fixed : kind.FixedSlots)
        if (fixed.BuiltIn.FieldName == field.FieldName)
            return fixed.SlotNumber();
    // No default row of the client stands in slot 9, and none of the refusals below is tied to it.
    return 9;
}

const QString Direct = DirectInputText;
const QString Choose = ChooseInputText;
}  // namespace

// Both tables hold their default rows when a test begins; a test that needs an empty or different
// table deletes the rows itself.
class ClientFieldLayoutTableTest : public FieldLayoutFixture {
protected:
    void SetUp() override {
        FieldLayoutFixture::SetUp();
        ASSERT_TRUE(FillEmptyLayoutTable(Client()));
        ASSERT_TRUE(FillEmptyLayoutTable(Phone()));
    }
};

TEST_F(ClientFieldLayoutTableTest, EmptyTablesAreFilledOnceAllRowsOrNone) {
    EXPECT_EQ(ClientRows(), ClientDefaults);
    // A table that already has rows is left alone, and the result false says that nothing was
    // written.
    EXPECT_FALSE(FillEmptyLayoutTable(Client()));
    EXPECT_EQ(PhoneRows(), QStringList({"1 CLIENT_NAME 客户名称 String 50 30 DT 是",
                                        "3 CLIENT_RELATION_NAME 联系人员 String 20 20 T -",
                                        "4 CLIENT_PHONE 联系电话 String 60 20 T -",
                                        "5 PHONE_TEXT_FIELD6 来电内容 String 50 10 DT -",
                                        "21 CLIENT_ADD 客户地址 String 120 60 T 是",
                                        "22 PHONE_TEXT_NOTE 来电备注 String 160 80 T -"}));
    // These are the rows of orders 1, 2, 7 and 21 in the defaults above.
    EXPECT_EQ(SqlNumber("SELECT COUNT(*) FROM SYS_CLIENT_FIELD_TABLE WHERE FIELD_ORDER_TYPE = '是'"), 4);

    Run("DELETE FROM SYS_CLIENT_PHONE_FIELD_TABLE");
    // The incoming-call set differs from the normal one: the contact and phone move up from slots
    // 3 and 4 to 2 and 3, and the address is found by DT instead of T.
    ASSERT_TRUE(FillEmptyLayoutTable(Phone(), IncomingCallDefaultRows()));
    EXPECT_EQ(PhoneRows().mid(1, 2), QStringList({"2 CLIENT_RELATION_NAME 联系人员 String 20 20 T -",
                                                  "3 CLIENT_PHONE 联系电话 String 60 20 T -"}));
    EXPECT_EQ(PhoneRows().at(4), "21 CLIENT_ADD 客户地址 String 120 60 DT 是");

    // A failure at the fourth row writes none of them.
    Run("DELETE FROM SYS_CLIENT_FIELD_TABLE");
    // ABORT undoes the failing statement only and keeps earlier ones of the same transaction. The
    // three rows inserted before the phone therefore vanish only if the fill rolls back as a
    // whole.
    Run("CREATE TRIGGER REFUSE_PHONE BEFORE INSERT ON SYS_CLIENT_FIELD_TABLE"
        " WHEN NEW.FIELD_NAME = 'CLIENT_PHONE' BEGIN SELECT RAISE(ABORT, 'refused'); END");
    EXPECT_FALSE(FillEmptyLayoutTable(Client()));
    EXPECT_TRUE(ClientRows().isEmpty());
    Run("DROP TRIGGER REFUSE_PHONE");

    EXPECT_EQ(ClientValueListTable("CLIENT_TEXT_FIELD6"), "KV_CLIENT_TEXT_FIELD6_TABLE");
    EXPECT_EQ(PhoneValueListTable("PHONE_TEXT_FIELD1"), "KV_PHONE_TEXT_FIELD1_TABLE");
    for (const char* other : {"CLIENT_TEXT_FIELD7", "CLIENT_KIND_NAME", "PHONE_TEXT_NOTE"})
        EXPECT_EQ(ClientValueListTable(other) + PhoneValueListTable(other), "") << other;
}

TEST_F(ClientFieldLayoutTableTest, RefusalsOfBothKindsLeaveTheTablesAsTheyWere) {
    struct TCase {
        const TFieldLayoutKind* Kind;
        TSlotConfirm Request;
        QString Refusal;
        TSlotFocus Focus;
    };
    // Focus follows the cause: Caption for a missing or repeated caption, PoolList for a field in
    // the wrong slot, None for an unusable or already defined field. A caption of one blank counts
    // as missing. The client's note is refused in slot 22, even though its default row stands
    // there, because its place is 26.
    const std::vector<TCase> cases = {
        {&Client(), SlotRequest("附加", "13字符字段", Direct, "CLIENT_RELATION_NAME", 4), "字段类别错误", TSlotFocus::None},
        {&Client(), SlotRequest(" ", "地址字段", Direct, "CLIENT_ADD", 21, true), "该字段是关键字段,必须输入字段名称",
         TSlotFocus::Caption},
        {&Client(), SlotRequest("编号", "编号字段", Direct, "", 3), "第一个字段才能是\"编号字段\"", TSlotFocus::PoolList},
        {&Client(), SlotRequest("名称", "名称字段", Direct, "CLIENT_PHONE", 5), "第二个字段才能是\"名称字段\"",
         TSlotFocus::PoolList},
        {&Client(), SlotRequest("客户备注", "备注字段", Direct, "CLIENT_TEXT_NOTE", 22, true),
         "最后一个字段才能是\"备注字段\"", TSlotFocus::PoolList},
        {&Client(), SlotRequest("电话", "电话字段", Direct, "", 3), "该字段已被定义为：联系电话\r\n不能重复定义",
         TSlotFocus::None},
        {&Client(), SlotRequest("联系电话", "1字符字段", Direct, "CLIENT_RELATION_NAME", 4), "字段名称重复",
         TSlotFocus::Caption},
        {&Phone(), SlotRequest("附加", "7字符字段", Direct, "CLIENT_PHONE", 4), "字段类别错误", TSlotFocus::None},
        {&Phone(), SlotRequest("", "备注字段", Direct, "PHONE_TEXT_NOTE", 22, true), "该字段是关键字段,必须输入字段名称",
         TSlotFocus::Caption},
        {&Phone(), SlotRequest("地址", "客户地址字段", Direct, "", 6), "最后第2个字段才能是\"客户地址字段\"",
         TSlotFocus::PoolList},
        {&Phone(), SlotRequest("备注", "备注字段", Direct, "", 21), "最后一个字段才能是\"备注字段\"", TSlotFocus::PoolList},
        {&Phone(), SlotRequest("电话", "客户电话字段", Direct, "CLIENT_RELATION_NAME", 3),
         "该字段已被定义为：联系电话\r\n不能重复定义", TSlotFocus::None},
        {&Phone(), SlotRequest("来电内容", "1字符字段", Choose, "CLIENT_PHONE", 4), "字段名称重复", TSlotFocus::Caption},
    };
    // The cases share these tables, so both are compared after each request, including the one the
    // request did not name. A refusal that wrote anything would also spoil the cases after it.
    const QStringList client = ClientRows(), phone = PhoneRows();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Refusal.toStdString());
        const TSlotResult result = ConfirmSlot(*c.Kind, c.Request);
        EXPECT_FALSE(result.Done);
        EXPECT_EQ(result.Refusal, c.Refusal);
        EXPECT_EQ(result.Focus, c.Focus);
        EXPECT_EQ(ClientRows(), client);
        EXPECT_EQ(PhoneRows(), phone);
    }
}

TEST_F(ClientFieldLayoutTableTest, FixedSlotsRewriteTheDefaultRowsWithThePoolValues) {
    Run("DELETE FROM SYS_CLIENT_PHONE_FIELD_TABLE");
    // The incoming-call address row has width 60 and find type DT, so the rewrite to 80 and T
    // below is visible in both columns.
    ASSERT_TRUE(FillEmptyLayoutTable(Phone(), IncomingCallDefaultRows()));
    struct TCase {
        const TFieldLayoutKind* Kind;
        TSlotConfirm Request;
        QString Row;  // the row written, as Rows shows it
    };
    // Text fields get T for direct and DT for choice input, but some pool entries set the type
    // themselves: dates get D, numbers T even with choice, and the employee DT even with direct
    // input. The last flag of a request sets FIELD_ORDER_TYPE: the client's address gets "是" with
    // it and "否" without it.
    const std::vector<TCase> cases = {
        {&Client(), SlotRequest("客户备注", "备注字段", Direct, "CLIENT_TEXT_NOTE", 26, true),
         "26 CLIENT_TEXT_NOTE 客户备注 String 160 80 T 否"},
        {&Client(), SlotRequest("地址", "地址字段", Direct, "CLIENT_ADD", 21, true, true),
         "21 CLIENT_ADD 地址 String 120 80 T 是"},
        {&Client(), SlotRequest("主管员工", "主管员工字段", Direct, "CLIENT_EMPLOYEE_NAME", 7),
         "7 CLIENT_EMPLOYEE_NAME 主管员工 String 20 20 DT 否"},
        {&Client(), SlotRequest("客户类别", "客户类别字段", Choose, "", 8), "8 CLIENT_KIND_NAME 客户类别 String 20 20 DT 否"},
        {&Client(), SlotRequest("附加七", "7字符字段", Choose, "", 9), "9 CLIENT_TEXT_FIELD7 附加七 String 50 20 DT 否"},
        {&Client(), SlotRequest("日期", "1日期字段", Direct, "", 10), "10 CLIENT_DATE_FIELD1 日期 Date 0 10 D 否"},
        {&Phone(), SlotRequest("地址", "客户地址字段", Direct, "CLIENT_ADD", 21, true), "21 CLIENT_ADD 地址 String 120 80 T 否"},
        {&Phone(), SlotRequest("数", "1数据字段", Choose, "", 6), "6 PHONE_NUMBER_FIELD1 数 Float 0 10 T 否"},
    };
    // The requests build on each other in the same tables, so each needs a caption and a field
    // that no earlier one has used.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Row.toStdString());
        const TSlotResult result = ConfirmSlot(*c.Kind, c.Request);
        ASSERT_TRUE(result.Done) << result.Refusal.toStdString();
        const QStringList rows = c.Kind == &Client() ? ClientRows() : PhoneRows();
        EXPECT_TRUE(rows.contains(c.Row)) << rows.join('\n').toStdString();
    }
    EXPECT_TRUE(ClientRows().filter(" 22 ").isEmpty() && ClientRows().filter("^22 ").isEmpty());

    // Only the client's fixed slots take their field from wherever its row stands.
    Run("UPDATE SYS_CLIENT_FIELD_TABLE SET FIELD_ORDER = 9 WHERE FIELD_NAME = 'CLIENT_ADD'");
    Run("UPDATE SYS_CLIENT_PHONE_FIELD_TABLE SET FIELD_ORDER = 9 WHERE FIELD_NAME = 'CLIENT_ADD'");
    EXPECT_TRUE(ConfirmSlot(Client(), SlotRequest("地址", "地址字段", Direct, "CLIENT_ADD", 21, true)).Done);
    EXPECT_TRUE(ClientRows().contains("21 CLIENT_ADD 地址 String 120 80 T 否"));
    // The refusal names the caption "地址" stored by the cases above, not the default one. The call
    // record treats its own address row in slot 9 as a second definition.
    EXPECT_EQ(ConfirmSlot(Phone(), SlotRequest("地址", "客户地址字段", Direct, "CLIENT_ADD", 21, true)).Refusal,
              "该字段已被定义为：地址\r\n不能重复定义");
}

TEST_F(ClientFieldLayoutTableTest, EveryPoolEntryOfEveryKindIsAStoredFieldAndAMissingColumnIsRefused) {
    for (const TFieldLayoutKind* kind : {&SellMasterFieldLayout(), &SellDetailFieldLayout(), &Client(), &Phone()}) {
        int n = 0;
        for (const TPoolField& field : kind->Pool) {
            SCOPED_TRACE((kind->TableName + ' ' + field.Label).toStdString());
            // Emptying the table before each entry keeps an earlier field or caption from causing
            // a refusal, so a failure here points to the entry itself.
            Run("DELETE FROM " + kind->TableName);
            const TSlotResult result =
                ConfirmSlot(*kind, SlotRequest(QStringLiteral("字段%1").arg(++n), field.Label, Direct, "", SlotFor(*kind, field)));
            EXPECT_TRUE(result.Done) << result.Refusal.toStdString();
        }
    }
    // The change is made to a copy, because the kinds are shared objects. The first pool entry is
    // "1字符字段", which now points to a field that DisplayFields does not list.
    TFieldLayoutKind renamed = Client();
    renamed.Pool[0].FieldName = QStringLiteral("CLIENT_TEXT_FIELD13");
    EXPECT_EQ(ConfirmSlot(renamed, SlotRequest("附加", "1字符字段", Direct, "", 9)).Refusal, "字段类别错误");
    // Listing the field is enough for the same request to pass, so the refusal above came from
    // DisplayFields.
    renamed.DisplayFields << QStringLiteral("CLIENT_TEXT_FIELD13");
    EXPECT_TRUE(ConfirmSlot(renamed, SlotRequest("附加", "1字符字段", Direct, "", 9)).Done);
}

TEST_F(ClientFieldLayoutTableTest, AStatementFailingInASlotRewriteLeavesTheOldRow) {
    const QStringList before = ClientRows();
    // A new field in the contact's slot deletes the old row and inserts the new one; a new caption
    // updates the row in place.
    const TSlotConfirm newField = SlotRequest("附加", "1字符字段", Direct, "CLIENT_RELATION_NAME", 4);
    const TSlotConfirm newCaption = SlotRequest("电话", "电话字段", Direct, "CLIENT_PHONE", 5);
    // The INSERT case matters most: by then the old row has been deleted, and only a rollback of
    // the whole rewrite can bring it back. DELETE and UPDATE fail before any row has changed.
    const std::vector<std::pair<const char*, TSlotConfirm>> cases = {
        {"DELETE", newField}, {"INSERT", newField}, {"UPDATE", newCaption}};
    for (const auto& [event, request] : cases) {
        SCOPED_TRACE(event);
        Run(QStringLiteral("CREATE TRIGGER REFUSE BEFORE %1 ON SYS_CLIENT_FIELD_TABLE"
                           " BEGIN SELECT RAISE(ABORT, 'refused'); END")
                .arg(QLatin1String(event)));
        // The failure may be reported as a result or as an exception; both are accepted, since the
        // point is the state of the rows afterwards.
        try {
            EXPECT_FALSE(ConfirmSlot(Client(), request).Done);
        } catch (const std::exception&) {
        }
        EXPECT_EQ(ClientRows().join('\n').toStdString(), before.join('\n').toStdString());
        Run("DROP TRIGGER REFUSE");
    }
    // With the trigger gone the same requests succeed, which shows that nothing but the trigger
    // stopped them.
    EXPECT_TRUE(ConfirmSlot(Client(), newField).Done);
    EXPECT_TRUE(ConfirmSlot(Client(), newCaption).Done);
}
