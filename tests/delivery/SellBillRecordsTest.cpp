// The bill records through their shared set-up: owing columns and display signs, the phone search
// column, the status statements, line numbers per bill, the product check and record ids.
#include <gtest/gtest.h>

#include <tuple>

#include "DataSchemaUnit.h"
#include "DeliverySchemaUnit.h"
#include "KVFunUnit.h"
#include "KVQueryTestFixture.h"
#include "SellBillRecordsUnit.h"
#include "SharedState.h"

namespace {

// Sets up the header and line queries as the delivery windows do, saves records through them, and
// compares the stored columns with the shown ones. MakeHeader comes first, since the line query is
// set up against the header and AddLine takes the bill from its current row. Saving fills in
// derived columns, so the tests give plain inputs and read the results back by SQL. The components
// belong to Window, and a test that needs a second header deletes the first one before making it.
class SellBillRecordsTest : public MainDatabaseFixture {
protected:
    // The region query is opened here, so a test that adds a region has to reopen it before the
    // name can be found.
    void SetUp() override {
        MainDatabaseFixture::SetUp();
        RegisterDataSchema();
        RegisterDeliverySchema();
        CurrentUserName = QStringLiteral("张三");
        Regions = new TQuery(&Window);
        Regions->SetDatabaseName(MainDatabaseName);
        Regions->SQL().SetText(QStringLiteral("SELECT * FROM KV_CLIENT_REGION_TABLE"));
        Regions->Open();
    }
    // The queries are deleted while the database they work on still exists.
    void TearDown() override {
        while (Window.ComponentCount() > 0) delete Window.Components(Window.ComponentCount() - 1);
        MainDatabaseFixture::TearDown();
    }

    // Builds the header query for one variant with its two update objects, one for ordinary saves
    // and one for status changes, and opens it on all bills in record id order. A second call
    // replaces the pointers, so the earlier header has to be deleted by then.
    TKVQuery* MakeHeader(TSellHeaderVariant variant, bool autoNumbering = false) {
        Header = new TKVQuery(&Window);
        Header->SetName(QStringLiteral("Query"));
        UpdateSQL1 = new TUpdateSQL(&Window);
        UpStatus = new TUpdateSQL(&Window);
        TSellHeaderOptions options;
        options.Variant = variant;
        options.AutoBillNumbering = autoNumbering;
        options.MoneyDecimals = 2;
        options.MoneyRule = QStringLiteral("四舍五入");
        // Given to both variants, though only the caller list adds it to the phone search column.
        options.CallingNumber = QStringLiteral("13900001111");
        HeaderArrays = SetUpSellHeaderQuery(*Header, *UpdateSQL1, *UpStatus, Regions, options);
        Header->SQL().SetText(QStringLiteral("SELECT * FROM KV_SELL_MASTER_TABLE ORDER BY BILL_RECORD_ID"));
        Header->OpenQuery();
        return Header;
    }
    // A new header saved by the user with the given values.
    void AddHeader(const QString& id, const QString& type, const QString& status,
                   std::initializer_list<std::pair<const char*, QString>> values = {}) {
        // The append fills in the record id and other starting values; the given values then
        // overwrite them, and the save works out the owing columns.
        Header->AppendRecord();
        Header->FieldByName("BILL_ID")->SetAsString(id);
        Header->FieldByName("BILL_TYPE")->SetAsString(type);
        Header->FieldByName("STATUS")->SetAsString(status);
        for (const auto& [field, value] : values) Header->FieldByName(QString::fromLatin1(field))->SetAsString(value);
        Header->SaveRecord();
    }
    // Leaves the query closed, without a statement, until OpenLinesOf names a bill.
    TKVQuery* MakeLines(bool productByCode = true) {
        Lines = new TKVQuery(&Window);
        Lines->SetName(QStringLiteral("QyLines"));
        LineUpdate = new TUpdateSQL(&Window);
        LineArrays = SetUpSellLineQuery(*Lines, *LineUpdate, Header, productByCode);
        return Lines;
    }
    void OpenLinesOf(const QString& billRecordId) {
        Lines->CloseQuery();
        Lines->SQL().SetText(SellBillLinesSql(billRecordId));
        Lines->OpenQuery();
    }
    // Appends and saves one line of the header's current bill.
    void AddLine(const QString& product = QStringLiteral("P1"), const QString& name = QStringLiteral("桶装水")) {
        // The append assigns the line number, so the counter must be set to the bill beforehand,
        // or the line would continue the count of another one.
        SetSellLineCounterBill(*Lines, Header->FieldByName("BILL_RECORD_ID")->AsString());
        Lines->AppendRecord();
        Lines->FieldByName("ENDPRODUCT_ID")->SetAsString(product);
        Lines->FieldByName("ENDPRODUCT_NAME")->SetAsString(name);
        Lines->SaveRecord();
    }
    static QString Value(const QString& sql) {
        Variant value;
        GetSqlValue(MainDatabaseName, sql, value);
        return value.AsString();
    }
    static void Exec(const QString& sql) { ASSERT_TRUE(ExecSql(MainDatabaseName, sql)) << sql.toStdString(); }
    // Finds the bill by its visible number, which therefore has to be unique among the rows a test
    // leaves in the table.
    QString Stored(const QString& column, const QString& billId) {
        return Value(QStringLiteral("SELECT %1 FROM KV_SELL_MASTER_TABLE WHERE BILL_ID = %2")
                         .arg(column, QuotedStr(billId)));
    }

    TTestWindow Window;
    RecordingPresenter Boxes;
    TQuery* Regions = nullptr;
    TKVQuery* Header = nullptr;
    TUpdateSQL* UpdateSQL1 = nullptr;
    TUpdateSQL* UpStatus = nullptr;
    TSellHeaderArrays HeaderArrays;
    TKVQuery* Lines = nullptr;
    TUpdateSQL* LineUpdate = nullptr;
    TSellHeaderArrays LineArrays;
};

// One saved bill with its amounts as typed, where an empty text stands for an empty column, and
// the figures expected in the table and on display.
struct OwingCase {
    const char* Status;
    const char* Type;
    // stored should money, paid money, tickets due, tickets received
    const char* Should;
    const char* Pay;
    const char* Paper;
    const char* PayPaper;
    // expected pay, owe money, tickets received, tickets owing; display money and tickets
    double ExpPay, ExpOwe, ExpPayPaper, ExpOwePaper, ShownShould, ShownPaper;
};

TEST_F(SellBillRecordsTest, OwingColumnsFollowTheStatusAndReturnsShowPositive) {
    // Before settlement whatever was paid is dropped and the full amount stays owing. Settled in
    // cash, 100 less 60 leaves 40 owing and no tickets. Settled by ticket, 10 less 7 leaves 3
    // tickets owing and no money, though the 5 paid are kept. Returns follow the same arithmetic
    // with negative figures: -100 less -60 leaves -40.
    const OwingCase cases[] = {
        {"未派送", "送水单", "100", "30", "10", "4", 0, 100, 0, 10, 100, 10},
        {"未派送", "退货单", "-100", "", "-10", "", 0, -100, 0, -10, 100, 10},
        {"已派送", "送水单", "100", "60", "10", "7", 0, 100, 0, 10, 100, 10},
        {"已派送", "退货单", "-100", "60", "-10", "7", 0, -100, 0, -10, 100, 10},
        {"现金结账", "送水单", "100", "60", "10", "7", 60, 40, 7, 0, 100, 10},
        {"现金结账", "退货单", "-100", "-60", "-10", "", -60, -40, 0, 0, 100, 10},
        {"现金结账", "送水单", "100", "", "10", "", 0, 100, 0, 0, 100, 10},
        {"水票结账", "送水单", "100", "5", "10", "7", 5, 0, 7, 3, 100, 10},
        {"水票结账", "退货单", "-100", "", "-10", "-7", 0, 0, -7, -3, 100, 10},
    };
    for (const auto variant : {TSellHeaderVariant::DeliveryList, TSellHeaderVariant::CallerList}) {
        MakeHeader(variant);
        int n = 0;
        for (const OwingCase& c : cases) {
            // The variant is part of the number because the first variant's bills are still in the
            // table during the second round.
            const QString id = QStringLiteral("N%1-%2").arg(static_cast<int>(variant)).arg(++n);
            SCOPED_TRACE(id.toStdString() + " " + c.Status + " " + c.Type);
            AddHeader(id, QString::fromUtf8(c.Type), QString::fromUtf8(c.Status),
                      {{"BILL_SELL_SHOULD_MONEY", c.Should}, {"BILL_SELL_MONEY", c.Should},
                       {"BILL_SELL_PAY_MONEY", c.Pay}, {"BILL_SELL_PAPER_NUMBER", c.Paper},
                       {"BILL_PAY_PAPER_NUMBER", c.PayPaper}});
            EXPECT_DOUBLE_EQ(Stored("BILL_SELL_PAY_MONEY", id).toDouble(), c.ExpPay);
            EXPECT_DOUBLE_EQ(Stored("BILL_SELL_OWE_MONEY", id).toDouble(), c.ExpOwe);
            EXPECT_DOUBLE_EQ(Stored("BILL_PAY_PAPER_NUMBER", id).toDouble(), c.ExpPayPaper);
            EXPECT_DOUBLE_EQ(Stored("BILL_OWE_PAPER_NUMBER", id).toDouble(), c.ExpOwePaper);
            // The display columns turn a return's sign round: the stored -100 is shown as 100.
            EXPECT_DOUBLE_EQ(Header->FieldByName("NBILL_SELL_SHOULD_MONEY")->AsFloat(), c.ShownShould);
            EXPECT_DOUBLE_EQ(Header->FieldByName("NBILL_SELL_MONEY")->AsFloat(), c.ShownShould);
            EXPECT_DOUBLE_EQ(Header->FieldByName("NBILL_SELL_PAPER_NUMBER")->AsFloat(), c.ShownPaper);
            // A return that owes -40 in the table is expected as 40 on display.
            const double sign = QString::fromUtf8(c.Type) == "退货单" ? -1 : 1;
            EXPECT_DOUBLE_EQ(Header->FieldByName("NBILL_SELL_OWE_MONEY")->AsFloat(), sign * c.ExpOwe);
            EXPECT_DOUBLE_EQ(Header->FieldByName("NBILL_SELL_PAY_MONEY")->AsFloat(), sign * c.ExpPay);
            // The cost is never filled in, and its display column stays empty for returns too,
            // unlike the kickback column, which shows 0 for them.
            EXPECT_TRUE(Header->FieldByName("NBILL_SELL_COST_MONEY")->IsNull());
        }
        EXPECT_TRUE(Boxes.Shown.empty()) << Boxes.LastText().toStdString();
        // The next header takes the same component name under the same window, so this one has to
        // go first.
        delete Header;
    }
}

TEST_F(SellBillRecordsTest, ReturnWithEmptyAmountsShowsZero) {
    MakeHeader(TSellHeaderVariant::DeliveryList);
    AddHeader("R1", "退货单", "未派送");
    // Turning the sign of an empty amount gives 0 on a return, while a delivery passes the empty
    // value through.
    EXPECT_EQ(Header->FieldByName("NBILL_SELL_KICKBACK_MONEY")->AsString(), "0");
    AddHeader("S1", "送水单", "未派送");
    EXPECT_TRUE(Header->FieldByName("NBILL_SELL_KICKBACK_MONEY")->IsNull());
}

TEST_F(SellBillRecordsTest, PhoneSearchColumnIsWrittenByUserSavesOnly) {
    // The phones are enclosed in blanks so that each can be found as a word. The caller list puts
    // the calling number behind them, followed by another blank.
    const std::pair<TSellHeaderVariant, const char*> cases[] = {
        {TSellHeaderVariant::DeliveryList, " 555 123 "},
        {TSellHeaderVariant::CallerList, " 555 123 13900001111 "},
    };
    for (const auto& [variant, expected] : cases) {
        // Both rounds use the number B1, and the lookup by number must find the bill of this
        // round.
        Exec("DELETE FROM KV_SELL_MASTER_TABLE");
        MakeHeader(variant);
        AddHeader("B1", "送水单", "未派送", {{"CLIENT_PHONE", "555 123"}});
        EXPECT_EQ(Stored("CLIENT_PHONE_NEW", "B1"), QString::fromUtf8(expected));

        // Marks the save as one made by the program: the phone itself is written, but the search
        // column keeps the value of the user's last save.
        Header->InternalChange = true;
        Header->EditRecord();
        Header->FieldByName("CLIENT_PHONE")->SetAsString("777");
        Header->SaveRecord();
        EXPECT_EQ(Stored("CLIENT_PHONE", "B1"), "777");
        EXPECT_EQ(Stored("CLIENT_PHONE_NEW", "B1"), QString::fromUtf8(expected));
        delete Header;
    }
}

TEST_F(SellBillRecordsTest, StatusStatementsWriteOnlyTheirColumns) {
    const std::tuple<TSellHeaderVariant, const char*, const char*> cases[] = {
        {TSellHeaderVariant::DeliveryList, "结清", "李四"},  // the delivery list's checkout note and collector
        {TSellHeaderVariant::CallerList, "旧备注", "王五"},
    };
    for (const auto& [variant, note, collector] : cases) {
        Exec("DELETE FROM KV_SELL_MASTER_TABLE");
        MakeHeader(variant);
        AddHeader("B1", "送水单", "未派送",
                  {{"CLIENT_NAME", "甲"}, {"BILL_TEXT_NOTE", "旧备注"}, {"BILL_SELL_SHOULD_MONEY", "50"},
                   {"BILL_EMPLOYEE_NAME", "王五"}});
        // From here the save goes through the status statements, so columns they do not name stay
        // as they are in the table, even though the record was changed.
        Header->SetUpdateObject(UpStatus);
        Header->InternalChange = true;
        Header->EditRecord();
        Header->FieldByName("STATUS")->SetAsString("现金结账");
        Header->FieldByName("BILL_SELL_PAY_MONEY")->SetAsString("50");
        // Changed only to show that it is not written; the table must still hold 甲 afterwards.
        Header->FieldByName("CLIENT_NAME")->SetAsString("乙");
        Header->FieldByName("BILL_TEXT_NOTE")->SetAsString("结清");
        Header->FieldByName("BILL_EMPLOYEE_NAME")->SetAsString("李四");
        Header->SaveRecord();
        Header->SetUpdateObject(UpdateSQL1);
        EXPECT_EQ(Stored("STATUS", "B1"), "现金结账");
        // 50 due less 50 paid: the owing amount is worked out and written in this kind of save as
        // well.
        EXPECT_DOUBLE_EQ(Stored("BILL_SELL_OWE_MONEY", "B1").toDouble(), 0);
        EXPECT_EQ(Stored("CLIENT_NAME", "B1"), "甲");
        EXPECT_EQ(Stored("BILL_TEXT_NOTE", "B1"), QString::fromUtf8(note));
        EXPECT_EQ(Stored("BILL_EMPLOYEE_NAME", "B1"), QString::fromUtf8(collector));
        EXPECT_EQ(UpStatus->ModifySQL().Text().contains("BILL_TYPE"), variant == TSellHeaderVariant::DeliveryList);
        delete Header;
    }
}

TEST_F(SellBillRecordsTest, LineNumbersCountPerBillPastNine) {
    // Saving a line checks its product against this table, so P1 has to exist before any line is
    // added.
    Exec("INSERT INTO BOM_ENDPRODUCT_TABLE (ENDPRODUCT_RECORD_ID, ENDPRODUCT_ID, ENDPRODUCT_NAME) VALUES ('R1', 'P1', '桶装水')");
    MakeHeader(TSellHeaderVariant::DeliveryList);
    AddHeader("A", "送水单", "未派送");
    const QString billA = Header->FieldByName("BILL_RECORD_ID")->AsString();
    MakeLines();
    OpenLinesOf(billA);
    // Ten lines are needed to tell numbers from text: compared as text, 9 is greater than 10, and
    // the line after the tenth would be given 10 once more.
    for (int i = 0; i < 10; ++i) AddLine();
    EXPECT_EQ(Lines->FieldByName("DETAIL_RECORD_ID")->AsString(), "10");

    AddHeader("B", "送水单", "未派送");
    const QString billB = Header->FieldByName("BILL_RECORD_ID")->AsString();
    EXPECT_NE(billA, billB);  // appended within the same second
    OpenLinesOf(billB);
    AddLine();
    AddLine();
    // The numbers are stored as reals, which is why SQLite joins them as 1.0 and 2.0.
    EXPECT_EQ(Value("SELECT group_concat(DETAIL_RECORD_ID, ',') FROM KV_SELL_DETAIL_TABLE WHERE BILL_RECORD_ID = " +
                    QuotedStr(billB)),
              "1.0,2.0");
    Lines->First();
    // Keeps the deletion from asking for confirmation.
    Lines->NoDeleteConfirm = true;
    Lines->DeleteRecord();
    AddLine();
    EXPECT_EQ(Lines->FieldByName("DETAIL_RECORD_ID")->AsString(), "3");

    // AddLine reads the bill from the header's current row, so the header has to move back to A
    // along with the lines.
    Header->Locate("BILL_ID", Variant(QStringLiteral("A")));
    OpenLinesOf(billA);
    AddLine();
    // The count goes on from A's own 10 lines, not from the 3 reached in B.
    EXPECT_EQ(Lines->FieldByName("DETAIL_RECORD_ID")->AsString(), "11");
    EXPECT_EQ(Value("SELECT COUNT(*) FROM KV_SELL_DETAIL_TABLE WHERE BILL_RECORD_ID = " + QuotedStr(billA)), "11");
}

TEST_F(SellBillRecordsTest, ProductCheckByCodeOrByName) {
    Exec("INSERT INTO BOM_ENDPRODUCT_TABLE (ENDPRODUCT_RECORD_ID, ENDPRODUCT_ID, ENDPRODUCT_NAME) VALUES ('R1', 'P1', '桶装水')");
    for (const bool byCode : {true, false}) {
        const TCheckDataArray checks = SellLineChecks(byCode);
        // The product check is read as the second element below, so the test stops here if it is
        // missing.
        ASSERT_EQ(checks.size(), 2u);
        EXPECT_EQ(checks[1].SqlPrefix, byCode ? "SELECT ENDPRODUCT_ID FROM BOM_ENDPRODUCT_TABLE WHERE "
                                              : "SELECT ENDPRODUCT_NAME FROM BOM_ENDPRODUCT_TABLE WHERE ");
        // The first pair is the column the product is looked up by and the second its counterpart,
        // so the two change places with the mode.
        EXPECT_EQ(checks[1].Pairs[0].FieldName, byCode ? "ENDPRODUCT_ID" : "ENDPRODUCT_NAME");
        EXPECT_EQ(checks[1].Pairs[1].FieldName, byCode ? "ENDPRODUCT_NAME" : "ENDPRODUCT_ID");
    }
    MakeHeader(TSellHeaderVariant::DeliveryList);
    AddHeader("A", "送水单", "未派送");
    MakeLines(false);
    OpenLinesOf(Header->FieldByName("BILL_RECORD_ID")->AsString());
    // P1 exists, but under another name, so the line is refused with a message and the save is
    // aborted.
    EXPECT_THROW(AddLine("P1", "纯净水"), EAbort);  // the name names no product of that code
    EXPECT_EQ(Boxes.LastText(), "产品库存中没有该产品资料");
    // The refused line is still being entered and has to be given up before another can be
    // appended.
    Lines->CancelRecord();
    AddLine("P1", "桶装水");
    // Only the line with the matching name was written.
    EXPECT_EQ(Value("SELECT COUNT(*) FROM KV_SELL_DETAIL_TABLE"), "1");
}

TEST_F(SellBillRecordsTest, OnlyOpenBillsAreEditedAndTheRegionNameIsLookedUp) {
    Exec("INSERT INTO KV_CLIENT_REGION_TABLE (CLIENT_REGION_ID, CLIENT_REGION_NAME) VALUES ('01', '东区')");
    // B1 is settled and has a known region; B2 is open, and its region 02 has no record.
    Exec("INSERT INTO KV_SELL_MASTER_TABLE (BILL_RECORD_ID, BILL_ID, BILL_TYPE, STATUS, CLIENT_REGION_ID) VALUES "
         "('B1', 'S1', '送水单', '现金结账', '01'), ('B2', 'S2', '送水单', '未派送', '02')");
    // The region query was opened before the row was inserted and would not find it otherwise.
    Regions->Close();
    Regions->Open();
    MakeHeader(TSellHeaderVariant::DeliveryList);
    EXPECT_EQ(Header->FieldByName("CLIENT_REGION_NAME")->AsString(), "东区");
    // A settled bill refuses the edit at its start, with a message, before any field can be
    // changed.
    EXPECT_THROW(Header->EditRecord(), EAbort);
    EXPECT_FALSE(Boxes.Shown.empty());
    // The header is sorted by record id, so the next row is B2.
    Header->Next();
    EXPECT_TRUE(Header->FieldByName("CLIENT_REGION_NAME")->AsString().isEmpty());
    Header->EditRecord();
    EXPECT_EQ(Header->State(), dsEdit);
    // The user's name is entered as the edit begins, not when the record is saved.
    EXPECT_EQ(Header->FieldByName("EDIT_NAME")->AsString(), "张三");
    Header->CancelRecord();
}

TEST_F(SellBillRecordsTest, InsertItemsByVariantAndNumbering) {
    struct Case {
        TSellHeaderVariant Variant;
        bool Auto;
        int Period;
        const char* Kind;
        int Length;
    };
    // The length covers the date part and the counter: 8 and 4 digits for a day, 6 and 6 for a
    // month, 4 and 7 for a year. The caller list numbers by year even with period 0, and manual
    // numbering gives kind A with length 0 whatever the period.
    const Case cases[] = {
        {TSellHeaderVariant::DeliveryList, false, 0, "A", 0}, {TSellHeaderVariant::DeliveryList, true, 0, "D", 12},
        {TSellHeaderVariant::DeliveryList, true, 1, "M", 12}, {TSellHeaderVariant::DeliveryList, true, 2, "Y", 11},
        {TSellHeaderVariant::CallerList, true, 0, "Y", 11},   {TSellHeaderVariant::CallerList, false, 1, "A", 0},
    };
    for (const Case& c : cases) {
        const TInsertDataArray items = SellHeaderInsertItems(c.Variant, c.Auto, c.Period);
        // The bill number has to be the last item and the record id, with its prefix B, the first.
        const TInsertData& number = items.back();
        EXPECT_EQ(number.FieldName, "BILL_ID");
        EXPECT_EQ(number.Kind, c.Kind);
        EXPECT_EQ(number.Length, c.Length);
        if (!c.Auto) {
            EXPECT_EQ(number.Value, "  ");
        }
        EXPECT_EQ(items.front().Prefix, "B");
    }
}

TEST_F(SellBillRecordsTest, AutomaticNumberIsAPeriodNumber) {
    // Period 2 selects year numbers, so with no reservation yet the number is the year followed by
    // 0000001.
    BillNumberPeriod = 2;
    MakeHeader(TSellHeaderVariant::DeliveryList, true);
    Header->AppendRecord();
    EXPECT_EQ(Header->FieldByName("BILL_ID")->AsString(), CurrentDateText.left(4) + "0000001");
    EXPECT_EQ(Header->FieldByName("STATUS")->AsString(), "未派送");
    EXPECT_EQ(Header->FieldByName("BILL_RECORD_ID")->AsString().size(), 13);
    // The bill was only needed to see its starting values, so it is dropped without being saved.
    Header->CancelRecord();
}

}  // namespace
