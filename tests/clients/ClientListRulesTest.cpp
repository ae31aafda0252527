/*
 * Checks the rules behind the client list without opening its window. The fixture tests write a
 * layout into table L, read it through Query and compare the arrays or the field order that
 * result. The others call plain functions on strings and flags, need no database, and compare the
 * SQL or the refusal text exactly.
 */
#include <gtest/gtest.h>

#include "ClientListRulesUnit.h"
#include "ClientsFixture.h"
#include "KVQueryUnit.h"

namespace {

struct TLayoutRow {
    QString Field, Caption, Width, Type, Find, Sort;
};

class ClientListRules : public ClientsTest {
protected:
    // A layout query over a table shaped like the client field layout.
    void Layout(const std::vector<TLayoutRow>& rows) {
        Exec("DROP TABLE IF EXISTS L");
        Exec("CREATE TABLE L (FIELD_NAME VARCHAR(30), FIELD_DISPLAY_NAME VARCHAR(30), FIELD_DISPLAY_WIDTH "
             "VARCHAR(10), FIELD_TYPE VARCHAR(10), FIELD_FIND_TYPE VARCHAR(4), FIELD_ORDER_TYPE VARCHAR(4), "
             "FIELD_ORDER INTEGER)");
        // Rows are numbered from 1 as given and read back by that number, so the order of the
        // vector is the order of the layout.
        int order = 0;
        for (const auto& r : rows)
            Exec(QStringLiteral("INSERT INTO L VALUES (%1, %2, %3, %4, %5, %6, %7)")
                     .arg(QuotedStr(r.Field), QuotedStr(r.Caption), QuotedStr(r.Width), QuotedStr(r.Type),
                          QuotedStr(r.Find), QuotedStr(r.Sort))
                     .arg(++order));
        // Query may still be open on the previous layout, as one test lays out several in turn.
        Query.CloseQuery();
        Query.SetDatabaseName(MainDatabaseName);
        Query.SQL().SetText("SELECT * FROM L ORDER BY FIELD_ORDER");
        Query.OpenQuery();
    }
    // Gives null for a field that has no column. The pointer leads into Arrays.Columns, so use it
    // before the arrays are built again.
    const TFieldsData* Column(const QString& field) {
        for (const auto& c : *Arrays.Columns)
            if (c.FieldName == field)
                return &c;
        return nullptr;
    }
    QStringList Names() {
        QStringList names;
        for (const auto& c : *Arrays.Columns)
            names << c.FieldName;
        return names;
    }
    TKVQuery Query;
    TListFieldArrays Arrays;
};

TEST_F(ClientListRules, ArraysFollowTheLayout) {
    const std::vector<TLayoutRow> base = {
        {"CLIENT_ID", "户号", "10.4", "String", "T", "是"},
        {"CLIENT_NAME", "户名", "20", "String", "T", "否"},
        {"CLIENT_PHONE", "电话", "12", "String", "T", "否"},
        {"CLIENT_NUMBER_FIELD1", "押金", "8", "Float", "N", "否"},
        {"CLIENT_DATE_FIELD1", "开户日", "9.6", "Date", "D", "是"},
        {"CLIENT_KIND_NAME", "类别", "8", "String", "T", "是"},
        {"CLIENT_TEXT_FIELD2", "楼栋", "8", "String", "T", "否"},
    };
    // Sort fields are the rows marked 是, in layout order. The kind sorts by CLIENT_KIND_ID
    // although the layout names CLIENT_KIND_NAME. The descending flag reaches only the date, which
    // gains DESC while the other two stay as they are. A layout without a marked row gives no sort
    // field even with the flag set.
    const struct {
        bool Descending;
        std::vector<TLayoutRow> Rows;
        QStringList SortFields;
    } cases[] = {
        {false, base, {"CLIENT_ID", "CLIENT_DATE_FIELD1", "CLIENT_KIND_ID"}},
        {true, base, {"CLIENT_ID", "CLIENT_DATE_FIELD1 DESC", "CLIENT_KIND_ID"}},
        {true, {{"CLIENT_NAME", "户名", "20", "String", "T", "否"}}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.SortFields.join(",").toStdString());
        Layout(c.Rows);
        // The same Arrays object serves all cases, so the exact comparisons also show that a build
        // replaces what the last one left.
        BuildClientListArrays(&Query, Arrays, c.Descending);
        EXPECT_EQ(Arrays.SortFields, c.SortFields);
        EXPECT_EQ(Arrays.SortCaptions.size(), c.SortFields.size());
        QStringList expected = {"STATUS", "CLIENT_REGION_NAME"};
        for (const auto& r : c.Rows)
            expected << r.Field;
        expected << QStringList{"VERIFY_NAME", "VERIFY_DATE", "CREATE_NAME", "CREATE_DATE", "EDIT_NAME", "EDIT_DATE",
                                "CLIENT_RECORD_ID", "CLIENT_REGION_ID", "CLIENT_PHONE_NEW"};
        EXPECT_EQ(Names(), expected);
        // The seven base rows give 18 columns but 15 printed ones: the two ids and
        // CLIENT_PHONE_NEW at the end are left out of the print.
        EXPECT_EQ(Arrays.Print.size(), c.Rows.size() + 8) << "both fixed heads, the layout and six stamps";
        EXPECT_EQ(ExcelFieldsOf(Arrays.Print).size(), Arrays.Print.size());
    }
    // The last case left a layout of one row, so the full one is put back. The caption is emptied
    // to show that the build itself sets it.
    Layout(base);
    ClientTextField2Caption.clear();
    BuildClientListArrays(&Query, Arrays, false);
    EXPECT_EQ(Column("STATUS")->Footer, "合计");
    EXPECT_EQ(Column("CLIENT_ID")->Footer, "@Count");
    // 10.4 gives 10 here; 9.6 below also gives 10, where cutting off the fraction would give 9.
    EXPECT_EQ(Column("CLIENT_ID")->DisplayWidth, 10);
    EXPECT_EQ(Column("CLIENT_DATE_FIELD1")->DisplayWidth, 10) << "widths round to the nearest";
    EXPECT_EQ(Column("CLIENT_DATE_FIELD1")->DataType, "D");
    EXPECT_EQ(Column("CLIENT_NUMBER_FIELD1")->Footer, "@Sum");
    EXPECT_EQ(Column("CLIENT_NUMBER_FIELD1")->DataType, "N");
    EXPECT_EQ(Column("CLIENT_NAME")->Footer, "");
    // The layout marks the phone T like the other texts, yet its column gets BS.
    EXPECT_EQ(Column("CLIENT_PHONE")->FindType, "BS");
    EXPECT_EQ(Column("CLIENT_REGION_NAME")->FindType, "");
    EXPECT_FALSE(Column("CLIENT_RECORD_ID")->Visible);
    EXPECT_TRUE(Column("CLIENT_RECORD_ID")->Required);
    EXPECT_EQ(ClientIDCaption, "户号");
    EXPECT_EQ(ClientNameCaption, "户名");
    EXPECT_EQ(ClientTextField2Caption, "楼栋");
    // The messages contain the captions the build has just stored, so the checks are made after
    // it: 户号 becomes 户号重复.
    TCheckDataArray checks = MakeClientChecks();
    EXPECT_EQ(checks[0].Message, "户号重复");
    EXPECT_EQ(checks[1].Message, "户名重复,是否保存");
    EXPECT_TRUE(checks[1].AskToContinue);
}

// Layout fields fill the slots from 2 on. NOT_A_COLUMN is unknown to the client query and takes no
// slot, so CLIENT_ID lands in 3 and not in 4.
TEST_F(ClientListRules, QueryFieldsFollowTheLayoutBehindTheStatus) {
    Layout({{"CLIENT_NAME", "户名", "20", "String", "T", "否"},
            {"NOT_A_COLUMN", "无", "8", "String", "T", "否"},
            {"CLIENT_ID", "户号", "10", "String", "T", "否"}});
    TKVQuery clients;
    clients.SetDatabaseName(MainDatabaseName);
    clients.SQL().SetText(ClientSelectHead);
    clients.OpenQuery();
    OrderQueryFieldsBySlot(&clients, &Query, 2);
    EXPECT_EQ(clients.Fields(0)->FieldName(), "STATUS");
    EXPECT_EQ(clients.Fields(2)->FieldName(), "CLIENT_NAME");
    EXPECT_EQ(clients.Fields(3)->FieldName(), "CLIENT_ID");
}

// Each level compares three more leading characters of the region id: level 2 with 001002 compares
// six, so clients of regions below it match as well. Level 0 is the root and adds no region
// condition. The find text comes first when both are present.
TEST(ClientListStatement, RegionFindAndAllData) {
    const struct {
        QString Find, Code;
        int Level;
        QString Sql;
    } cases[] = {
        {"", "G001", 0, "SELECT * FROM KV_CLIENT_TABLE "},
        {"", "001002", 2, "SELECT * FROM KV_CLIENT_TABLE  WHERE substr(CLIENT_REGION_ID, 1, 6) = '001002'"},
        {"(CLIENT_NAME LIKE '%王%')", "G001", 0, "SELECT * FROM KV_CLIENT_TABLE  WHERE (CLIENT_NAME LIKE '%王%')"},
        {"(CLIENT_ID = 'a''b')", "001", 1,
         "SELECT * FROM KV_CLIENT_TABLE  WHERE (CLIENT_ID = 'a''b') AND substr(CLIENT_REGION_ID, 1, 3) = '001'"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ClientListStatement(c.Find, c.Code, c.Level), c.Sql);
}

TEST(ClientEditorRouting, EachButtonGivesItsOwnAdvice) {
    using B = TClientEditorButton;
    const TClientTreeState onlyRoot{true, true, true, true}, root{false, true, true, false},
        none{false, false, false, false}, region{false, true, false, false}, empty{false, true, false, true};
    // An empty text means the button may go on. The same state can split the buttons: root refuses
    // Add but lets Edit and DoubleClick pass, and onlyRoot gives each of the three its own
    // directions.
    const struct {
        B Button;
        TClientTreeState State;
        QString Text;
    } cases[] = {
        {B::Add, onlyRoot, "必须先关闭这个窗口，然后打开“客户区域录入编辑”窗口输入客户区域资料"},
        {B::Edit, onlyRoot, "必须先在“客户区域录入编辑”按钮下打开“客户区域录入编辑”窗口输入客户区域资料"},
        {B::DoubleClick, onlyRoot, "必须先在“基本数据录入编辑”菜单下打开“客户区域录入编辑”窗口输入客户区域资料"},
        {B::Add, root, "必须选择一个客户区域节点"},
        {B::Add, none, "必须选择一个客户区域节点"},
        {B::Edit, none, "必须选择一个客户区域节点"},
        {B::DoubleClick, none, "必须选择一个客户区域节点"},
        {B::Edit, empty, "没有客户资料"},
        {B::Add, region, ""},
        {B::Edit, root, ""},
        {B::DoubleClick, root, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ClientEditorRefusal(c.Button, c.State), c.Text) << static_cast<int>(c.Button);
}

// A missing record is refused even when the status would allow the move. The phone text gets a
// blank at both ends, so the first and last numbers also stand between blanks.
TEST(ClientMove, RefusalsAndThePhoneColumn) {
    EXPECT_EQ(ClientMoveRefusal("", "未审核"), "没有客户记录");
    EXPECT_EQ(ClientMoveRefusal("001", "已审核"), "只有客户状态是“未审核”客户记录才能被移动");
    EXPECT_EQ(ClientMoveRefusal("001", "未审核"), "");
    EXPECT_EQ(ClientPhoneSearchText("8801 139001"), " 8801 139001 ");
}

}  // namespace
