// How the query shows its fields: descriptions applied at open, the saved grid layout folded into
// them, the bound grids enabled only while browsing, and focus and focus colour of the controls.
#include <QApplication>

#include "KVQueryDisplayUnit.h"
#include "KVQueryTestFixture.h"

namespace {

// Fields is shared with the query: it is handed over empty and filled by each test, as a rule
// before OpenQuery, where the descriptions are applied.
class KVQueryDisplayTest : public KVQueryTest {
protected:
    void SetUp() override {
        KVQueryTest::SetUp();
        Query = MakeBillQuery();
        Fields = std::make_shared<TFieldsDataArray>();
        Query->SetFieldsData(Fields);
    }
    // Returns a reference, so a test changes or reads the very entry the query works with. An
    // unknown name throws, so a misspelt field fails the test at once.
    TFieldsData& Entry(const QString& name) {
        for (TFieldsData& e : *Fields)
            if (e.FieldName == name) return e;
        throw ERangeError(name);
    }
    TKVQuery* Query = nullptr;
    TFieldsDataArrayRef Fields;
};

TEST_F(KVQueryDisplayTest, FieldDescriptionsGiveCaptionsWidthsFormatsAndVisibility) {
    Exec("INSERT INTO KV_BILL_TABLE (BILL_ID, AMOUNT, ORDER_ID) VALUES ('B1', 12.5, 1), ('B2', 3, 2)");
    Fields->push_back(Field("BILL_ID", "单号"));
    Fields->push_back(Field("AMOUNT", "金额", "N"));
    Fields->push_back(Field("BILL_DATE", "日期", "D"));
    Fields->push_back(Field("ORDER_ID", "序号"));
    // A width of -1 overrides Visible = false: the field ends up visible with width 0. The client
    // field below, with width 25, stays hidden and keeps its width.
    Fields->back().DisplayWidth = -1;
    Fields->back().Visible = false;
    Fields->push_back(Field("CLIENT_NAME", "客户"));
    Fields->back().DisplayWidth = 25;
    Fields->back().Visible = false;
    Query->OpenQuery();

    TField* amount = Query->FieldByName("AMOUNT");
    EXPECT_EQ(Query->FieldByName("BILL_ID")->DisplayLabel(), "单号");
    // No width was given, so it follows from the data type: 13 for "N" and, below, 10 for "D".
    EXPECT_EQ(amount->DisplayWidth(), 13);
    EXPECT_EQ(Query->FieldByName("BILL_DATE")->DisplayWidth(), 10);
    EXPECT_EQ(amount->DisplayText(), "12.5");
    // The field object stays the same while the record changes, so the pointer taken earlier now
    // shows the second bill: 3, without added decimals.
    Query->Next();
    EXPECT_EQ(amount->DisplayText(), "3");
    EXPECT_TRUE(Query->FieldByName("ORDER_ID")->Visible());
    EXPECT_EQ(Query->FieldByName("ORDER_ID")->DisplayWidth(), 0);
    EXPECT_FALSE(Query->FieldByName("CLIENT_NAME")->Visible());
    EXPECT_EQ(Query->FieldByName("CLIENT_NAME")->DisplayWidth(), 25);
    EXPECT_FALSE(Query->FieldByName("CODE")->Visible());  // no description
}

TEST_F(KVQueryDisplayTest, SavedColumnWidthsFoldIntoTheDescriptions) {
    TFakeDataGrid grid;
    // Saved widths are in pixels, those of the descriptions in characters: 60 becomes 10. Widths
    // of 10 and 5 pixels count as hidden.
    grid.AddRow("CLIENT_NAME", 60);
    grid.AddRow("BILL_ID", 10);
    grid.AddRow("AMOUNT", 5);
    grid.AddRow("CODE", 5);
    grid.AddRow("STATUS", 60);
    for (const char* name : {"BILL_ID", "CLIENT_NAME", "AMOUNT", "CODE", "ORDER_ID", "STATUS"})
        Fields->push_back(Field(name, name));
    // The only difference between AMOUNT and CODE, which both have 5 saved pixels. The footer
    // keeps AMOUNT visible with width 0, while CODE is hidden and its column deleted.
    Entry("AMOUNT").Footer = "@Sum";
    // A described width of -1 wins over the 60 saved pixels and stays as it is.
    Entry("STATUS").DisplayWidth = -1;
    // Must be bound before OpenQuery, because the saved layout is loaded and folded in during the
    // open.
    Query->DBNGride = &grid;
    Query->OpenQuery();

    EXPECT_EQ(grid.Loads, 1);
    EXPECT_EQ(Entry("CLIENT_NAME").DisplayWidth, 10);
    EXPECT_EQ(Entry("BILL_ID").DisplayWidth, 0);  // 10 pixels: hidden
    EXPECT_FALSE(Entry("BILL_ID").Visible);
    EXPECT_EQ(Entry("AMOUNT").DisplayWidth, 0);
    EXPECT_TRUE(Entry("AMOUNT").Visible);
    EXPECT_EQ(Entry("CODE").DisplayWidth, 0);
    EXPECT_FALSE(Entry("CODE").Visible);
    EXPECT_EQ(grid.Deleted, std::vector<QString>({"BILL_ID", "CODE"}));
    EXPECT_TRUE(Entry("ORDER_ID").Visible);  // not in the saved layout: shown as described
    EXPECT_EQ(Entry("STATUS").DisplayWidth, -1);
    EXPECT_TRUE(grid.Applied);
    EXPECT_TRUE(grid.RecordWidths);

    Query->CloseQuery();
    // Closing takes the applied layout back, so that the next open can apply it afresh.
    EXPECT_FALSE(grid.Applied);
}

TEST_F(KVQueryDisplayTest, SavedColumnOrderReachesTheFieldsMadeAtOpen) {
    TFakeDataGrid grid;
    grid.WithOrder = true;
    // The third argument is the saved position. Both the rows and the descriptions below are
    // listed in another order, so the expected one can only come from these numbers.
    grid.AddRow("AMOUNT", 60, 2);
    grid.AddRow("CLIENT_NAME", 60, 0);
    grid.AddRow("BILL_ID", 60, 1);
    for (const char* name : {"BILL_ID", "CLIENT_NAME", "AMOUNT"}) Fields->push_back(Field(name, name));
    Query->DBNGride = &grid;
    Query->OpenQuery();
    // At least three, because the bill table has further fields after those with a saved position.
    ASSERT_GE(Query->FieldCount(), 3);
    EXPECT_EQ(Query->Fields(0)->FieldName(), "CLIENT_NAME");
    EXPECT_EQ(Query->Fields(1)->FieldName(), "BILL_ID");
    EXPECT_EQ(Query->Fields(2)->FieldName(), "AMOUNT");
    // The caption moved along with its field instead of staying at the old position.
    EXPECT_EQ(Query->FieldByName("CLIENT_NAME")->DisplayLabel(), "CLIENT_NAME");

    // the next open puts them in the saved order again
    Query->CloseQuery();
    Query->OpenQuery();
    EXPECT_EQ(Query->Fields(0)->FieldName(), "CLIENT_NAME");
}

TEST_F(KVQueryDisplayTest, LayoutRowsSortByPositionAsNumbersKeepingTies) {
    TFakeDataGrid grid;
    grid.WithOrder = true;
    // Compared as text, "10" would come before "2" and "9"; as numbers it comes last. B and D
    // share 9 and must keep the order in which they were added.
    grid.AddRow("A", 10, 10);
    grid.AddRow("B", 20, 9);
    grid.AddRow("C", 30, 2);
    grid.AddRow("D", 40, 9);
    KVQueryDisplay::SortLayoutByOrder(grid.Lists);
    EXPECT_EQ(grid.Lists.LayoutFields.List(), QStringList({"C", "B", "D", "A"}));
    // The three lists are parallel, so widths and positions must move together with the names;
    // otherwise a column would get the width of another.
    EXPECT_EQ(grid.Lists.LayoutWidths.List(), QStringList({"30", "20", "40", "10"}));
    EXPECT_EQ(grid.Lists.LoadedOrders.List(), QStringList({"2", "9", "9", "10"}));
}

TEST_F(KVQueryDisplayTest, GridsAreDisabledWhileARecordIsEdited) {
    AddBill("B1", "甲");
    TFakeDataGrid grid;
    grid.Footers = true;
    TFakeDataGrid fixedGrid;
    // A grid with Tag 1 is left out of the enabling and disabling.
    fixedGrid.Tag = 1;
    Query->DBNGride = &grid;
    Query->OpenQuery();

    Query->EditRecord();
    EXPECT_FALSE(grid.Enabled);
    Query->CancelRecord();
    EXPECT_TRUE(grid.Enabled);
    // The footers are recalculated once when editing ends, even after a cancel. The save further
    // down brings the count to 2.
    EXPECT_EQ(grid.Recalcs, 1);

    Query->AppendRecord();
    EXPECT_FALSE(grid.Enabled);
    Query->FieldByName("BILL_ID")->SetAsString("B2");
    Query->SaveRecord();
    EXPECT_TRUE(grid.Enabled);
    EXPECT_EQ(grid.Recalcs, 2);

    Query->DBNGride = &fixedGrid;
    // This grid was not bound when the query opened, so the test sets its starting state itself.
    fixedGrid.Enabled = true;
    Query->EditRecord();
    EXPECT_TRUE(fixedGrid.Enabled);
    Query->CancelRecord();
}

TEST_F(KVQueryDisplayTest, ActiveControlGetsFocusAndColourAndFailedFieldsTheirControl) {
    AddBill("B1", "甲");
    auto* name = new TTestEdit(&Window, "Edit_name", Query, "CLIENT_NAME");
    auto* code = new TTestEdit(&Window, "Edit_code", Query, "CODE");
    auto* other = new TTestEdit(&Window, "Edit_other");
    // Tag 5 excludes the control from receiving the focus.
    code->SetTag(5);
    Window.show();
    QApplication::setActiveWindow(&Window);
    Query->ColorOnFocus = 0xF8F7C7;
    // Written in lower case on purpose: the name must find Edit_name regardless of case.
    Query->ActiveControl = "edit_name";
    Query->OpenQuery();

    // Moves the focus away first, so that finding it on the name edit afterwards can only be the
    // work of EditRecord.
    other->setFocus();
    Query->EditRecord();
    EXPECT_EQ(QApplication::focusWidget(), name);
    EXPECT_EQ(name->FocusColor, 0xF8F7C7);
    Query->CancelRecord();

    // A control with Tag 5 is not focused; a program-driven edit neither focuses nor colours.
    other->setFocus();
    Query->ActiveControl = "Edit_code";
    Query->AppendRecord();
    EXPECT_EQ(QApplication::focusWidget(), other);
    Query->CancelRecord();
    Query->InternalChange = true;
    Query->EditRecord();
    // Still the untouched value, so neither the append nor this edit coloured the control.
    EXPECT_EQ(code->FocusColor, -1);
    Query->CancelRecord();

    // A field that fails its check focuses the control bound to it.
    Fields->push_back(Field("CLIENT_NAME", "客户名称"));
    Fields->back().Required = true;
    // With no active control, EditRecord cannot be what moves the focus in the last check.
    Query->ActiveControl.clear();
    Query->EditRecord();
    Query->FieldByName("CLIENT_NAME")->SetAsString("");
    // The focus is put elsewhere just before the save, so the failing check alone brings it to the
    // name edit. InternalChange is still true here and does not prevent that.
    other->setFocus();
    EXPECT_THROW(Query->SaveRecord(), EAbort);
    EXPECT_EQ(QApplication::focusWidget(), name);
    Query->CancelRecord();
}

}  // namespace
