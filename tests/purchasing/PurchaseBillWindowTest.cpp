// The purchase bill window's writes: line amounts through its boxes, save with the header totals,
// line delete, copy and verification, each as one unit of work.
#include "StockBillWindowFixture.h"

#include <optional>

#include "DatabaseUnit.h"
#include "ModalDriver.h"
#include "PickServiceUnit.h"
#include "QueryUnit.h"
#include "SetBillIDFormUnit.h"
#include "SetStatusFormUnit.h"
#include "SysUtilsUnit.h"

namespace {

using B = TPurchaseBox;

// Records what the window tells the picker and replays a scripted result. An empty Answer plays
// the user closing the picker; a filled one is handed back as the chosen product. The counters and
// texts persist between calls, so a test compares Shown with an earlier value instead of with
// zero.
class TFakeProductPicker : public IProductPicker {
public:
    // The parameter list is dropped and just the condition text is kept. The product test pastes
    // that text behind a WHERE, so it has to be complete SQL with its values already quoted in it.
    void SetFindCondition(const QString& Condition, const TSqlParams&) override { this->Condition = Condition; }
    void SetFindLabel(const QString& Text) override { Label = Text; }
    void SetFindLabelWidth(int Width) override { LabelWidth = Width; }
    void SelectRootNode() override { ++RootSelected; }
    // Without an Answer, Product is left untouched and the call still counts in Shown.
    bool Execute(TPickedProduct& Product) override {
        ++Shown;
        if (!Answer) return false;
        Product = *Answer;
        return true;
    }
    QString Condition, Label;
    int LabelWidth = 0, Shown = 0, RootSelected = 0;
    std::optional<TPickedProduct> Answer;
};

// The window gets this popup from a factory as a unique_ptr, so the object can be gone by the time
// the test looks. What it was told therefore goes through pointers into variables of the test,
// which must outlive it, while the answer is copied in at construction.
class TFakeCostPrice : public ICostPricePopup {
public:
    TFakeCostPrice(QString* seen, bool* editable, QString answer) : FSeen(seen), FEditable(editable), FAnswer(answer) {}
    void SetCostPriceText(const QString& Text) override { *FSeen = Text; }
    QString CostPriceText() const override { return FAnswer; }
    void SetCostPriceEditable(bool Editable) override { *FEditable = Editable; }
    bool Execute() override { return true; }

private:
    QString* FSeen;
    bool* FEditable;
    QString FAnswer;
};

// Maps a box to the component name of its editor, so the tests can address boxes by meaning. The
// names follow no single pattern: the price and the tax rate sit in KVDB editors, the others in
// plain KVEdit ones. A box added to the enum without a case here yields an empty name, which no
// lookup can use.
const char* EditorOf(B box) {
    switch (box) {
        case B::Quantity: return "KVEdit_DETAIL_STOCK_NUMBER";
        case B::Price: return "KVDBComboEdit_DETAIL_STOCK_PRICE";
        case B::ActualPrice: return "KVEdit_DETAIL_REAL_STOCK_PRICE";
        case B::DiscountRate: return "KVEdit_DETAIL_STOCK_KICKBACK_RATE";
        case B::Money: return "KVEdit_DETAIL_STOCK_MONEY";
        case B::DiscountMoney: return "KVEdit_DETAIL_STOCK_KICKBACK_MONEY";
        case B::ActualMoney: return "KVEdit_DETAIL_STOCK_SHOULD_MONEY";
        case B::TaxRate: return "KVDBEdit_DETAIL_STOCK_TAX_RATE";
        case B::Tax: return "KVEdit_DETAIL_STOCK_TAX_MONEY";
        case B::Payable: return "KVEdit_DETAIL_STOCK_TAX_SHOULD_MONEY";
    }
    return "";
}

class PurchaseBillWindowTest : public StockBillWindowTest {
protected:
    // Undoes process-wide settings before the base class cleans up: the shortage switch, the cost
    // price factory and the modal hook. The factory and the modal handlers can hold references to
    // locals of the finished test, so leaving them registered would let a later test call into
    // dead variables.
    void TearDown() override {
        WarnStockShortage = false;
        UnregisterPickService<ICostPricePopup>();
        TForm::SetModalHook({});
        StockBillWindowTest::TearDown();
    }
    // The user types into a box: it takes the focus, gets the text and loses the focus; the price
    // and the tax rate write their column as they lose it.
    void Type(B box, const QString& text) {
        // The enter and exit calls must frame the text change, because focus is part of what the
        // window reacts to. Setting the text alone exercises nothing but the change handling,
        // which some tests do on purpose.
        Form->LineBoxEnter(box);
        Control<TCustomEdit>(EditorOf(box))->SetText(text);
        Form->LineBoxExit(box);
        if (box == B::Price || box == B::TaxRate) {
            // Plays the data-aware part of the two editors after the exit has run. The column is
            // written just when its text differs, so typing 17 over a stored 17 does not touch the
            // field again. The comparison is by text: 2.50 over a stored 2.5 counts as a change.
            TField* field = Form->Query->FieldByName(box == B::Price ? "DETAIL_STOCK_PRICE" : "DETAIL_STOCK_TAX_RATE");
            if (field->AsString() != text) field->SetAsString(text);
        }
    }
    QString Box(B box) const { return Control<TCustomEdit>(EditorOf(box))->Text(); }
    // Reads the current record of the line query. Its neighbour Current reads the current bill of
    // the list query, so both results depend on where the two datasets stand.
    QString Line(const char* field) const { return Form->Query->FieldByName(QString::fromLatin1(field))->AsString(); }
    QString Current(const char* field) const { return List->Query->FieldByName(QString::fromLatin1(field))->AsString(); }
    // 新单 of the type (1 stock-in, 2 return) with a number, the provider and the product.
    void NewBill(int choice, const char* number = "0009") {
        // The type answer has to be in place before the click, since the click itself asks for the
        // type.
        Choices.Answers = {choice};
        Form->Button_New->Click();
        // A failed ASSERT in a helper leaves just this helper, not the test that called it. The
        // caller then goes on without number, provider and product, so the first failure reported
        // is the one to look at.
        ASSERT_TRUE(Form->NewBillPending);
        List->Query->FieldByName("BILL_ID")->SetAsString(QString::fromUtf8(number));
        SetProvider();
        SetProduct();
    }
    // One line of 1 x 100 with a discount of 10 at the tax rate 17.
    void TypeStandardLine() {
        // Works out as 1 x 100 = 100, less 10 = 90, tax 90 x 17% = 15.30, payable 105.30. The
        // discount comes last, so it has to carry through a money, tax and payable that were
        // already derived from the price.
        Type(B::Quantity, "1");
        Type(B::TaxRate, "17");
        Type(B::Price, "100");
        Type(B::DiscountMoney, "10");
    }
    static QString Sql(const QString& sql) {
        // NULL and an empty text both come back as an empty string, so a comparison with "" cannot
        // tell them apart.
        Variant v;
        GetSqlValue(MainDatabaseName, sql, v);
        return v.IsNullOrEmpty() ? QString() : v.AsString();
    }
    // Flattens a table to one text per row, the cells joined by a bar. The rows are sorted, so two
    // snapshots compare equal even when the database returns the same rows in another order.
    static QStringList Rows(const char* table) {
        QStringList rows;
        auto q = OpenSqlQuery(MainDatabaseName, QStringLiteral("SELECT * FROM ") + QString::fromLatin1(table));
        for (q->First(); !q->Eof(); q->Next()) {
            QStringList cells;
            for (int i = 0; i < q->FieldCount(); ++i) cells << q->Fields(i)->AsString();
            rows << cells.join('|');
        }
        rows.sort();
        return rows;
    }
    // A snapshot of the six tables that saving, deleting, copying and verifying write to. Equal
    // snapshots before and after an operation mean that it left no trace in them. The table name
    // precedes its rows, so a row cannot be mistaken for one of the next table and a failed
    // comparison shows where it differs.
    static QStringList Books() {
        QStringList all;
        for (const char* table : {"KV_STOCK_MASTER_TABLE", "KV_STOCK_DETAIL_TABLE", "BOM_ENDPRODUCT_TABLE", "KV_PROVIDER_TABLE",
                                  "KV_ENDPRODUCT_MONTH_TABLE", "KV_STOCK_MONEY_MONTH_TABLE"})
            all << QString::fromLatin1(table) << Rows(table);
        return all;
    }
    static void Choose(const QString& status) {
        // The handler must be queued before the click that shows the chooser, because a modal call
        // does not return until the window closes. The status is captured by value, as the handler
        // runs after this function has returned.
        OnNextModal<TSetStatusForm>([status](TSetStatusForm* chooser) {
            chooser->KVComboBox1->SetItemIndex(chooser->KVComboBox1->Items().IndexOf(status));
            chooser->Button_ok->Click();
        });
    }
    // Queues the choice first, then presses the button. Without the verify right no chooser
    // appears and the queued choice would remain, so the test of that case calls the button
    // handler directly.
    void Verify(const QString& status) {
        Choose(status);
        Guarded(Form, [this] { Form->button_OkClick(Form); });
    }
    void Delete() { Guarded(Form, [this] { Form->button_deleteClick(Form); }); }
    void Copy() { Guarded(Form, [this] { Form->Button_CopyClick(Form); }); }
    // A stored bill B3 of the type with two lines, its header totals left empty.
    static void TwoLineBill(const char* type, double sign) {
        // The header gets the payable alone, sign * (40 + 22) = 62 for the two lines below; its
        // other four totals stay NULL. A test that finds them filled knows that the operation
        // under test wrote them.
        Exec(QStringLiteral("INSERT INTO KV_STOCK_MASTER_TABLE (BILL_RECORD_ID, BILL_ID, BILL_TYPE, STATUS, BILL_DATE, "
                            "PROVIDER_RECORD_ID, BILL_STTAX_SHOULD_MONEY) VALUES ('B3', '0003', '%1', '未审核', "
                            "'2024-05-06', 'P1', %2)")
                 .arg(QString::fromUtf8(type))
                 .arg(sign * 62)
                 .toUtf8()
                 .constData());
        Exec(QStringLiteral("INSERT INTO KV_STOCK_DETAIL_TABLE (BILL_RECORD_ID, DETAIL_RECORD_ID, ENDPRODUCT_TYPE_ID, "
                            "ENDPRODUCT_ID, ENDPRODUCT_NAME, ENDPRODUCT_UNIT, DETAIL_STOCK_NUMBER, DETAIL_STOCK_PRICE, "
                            "DETAIL_STOCK_MONEY, DETAIL_STKICKBACK_MONEY, DETAIL_STOCK_SHOULD_MONEY, DETAIL_STOCK_TAX_RATE, "
                            "DETAIL_STOCK_TAX_MONEY, DETAIL_STTAX_SHOULD_MONEY, CREATE_NAME, CREATE_DATE) VALUES "
                            "('B3', 1, 'T1', 'A1', '桶装水', '桶', %1, 10, %2, 0, %2, 0, 0, %2, '李四', '2023-01-02'), "
                            "('B3', 2, 'T1', 'A1', '桶装水', '桶', %3, 10, %4, 0, %4, 10, %5, %6, '李四', '2023-01-02')")
                 .arg(sign * 4)
                 .arg(sign * 40)
                 .arg(sign * 2)
                 .arg(sign * 20)
                 .arg(sign * 2)
                 .arg(sign * 22)
                 .toUtf8()
                 .constData());
    }
    // Moves the list to the wanted bill and then loads its lines explicitly, so that the line
    // query belongs to that bill before a test acts on it. With autoNumbers a copy gets a
    // generated number; without it the number window asks.
    void OpenOn(const char* recordId, bool autoNumbers = false) {
        Open(autoNumbers);
        List->Query->Locate("BILL_RECORD_ID", Variant(QString::fromLatin1(recordId)));
        Form->LoadBillLines();
    }
};

}  // namespace

TEST_F(PurchaseBillWindowTest, TheBoxesStoreTheirColumnsWithTheSignOfTheBill) {
    Open();
    const struct {
        int Choice;
        double Sign;
    } types[] = {{1, 1}, {2, -1}};
    // Both passes expect the same texts in the boxes, while the stored columns carry the sign: a
    // quantity of 5 on a return shows 5 and stores -5.
    for (const auto& t : types) {
        SCOPED_TRACE(t.Choice);
        NewBill(t.Choice);
        Type(B::Quantity, "5");
        Type(B::Price, "2");
        EXPECT_EQ(Box(B::Money), "10.00");
        // No tax rate is typed here, yet 5 x 2 = 10 becomes 11.70, so a new line already starts
        // with the rate 17.
        EXPECT_EQ(Box(B::Payable), "11.70");
        EXPECT_DOUBLE_EQ(Form->Query->FieldByName("DETAIL_STOCK_NUMBER")->AsFloat(), t.Sign * 5);
        EXPECT_DOUBLE_EQ(Form->Query->FieldByName("DETAIL_STOCK_MONEY")->AsFloat(), t.Sign * 10);
        EXPECT_DOUBLE_EQ(Form->Query->FieldByName("DETAIL_STTAX_SHOULD_MONEY")->AsFloat(), t.Sign * 11.7);
        // The columns with the leading N give the amount without the sign, so they read 5 and 10
        // for a return too.
        EXPECT_EQ(Line("NDETAIL_STOCK_NUMBER"), "5");
        EXPECT_EQ(Line("NDETAIL_STOCK_MONEY"), "10");
        // The same text again derives and stores nothing.
        Form->Query->FieldByName("DETAIL_STOCK_MONEY")->SetAsFloat(0);
        // The money column was set to 0 by hand just before. A recomputation would bring 10 or -10
        // back, so the 0 below shows that unchanged text does no work.
        Type(B::Quantity, "5");
        EXPECT_EQ(Line("DETAIL_STOCK_MONEY"), "0");
        // A rate derived from the actual price shows as 90, from the actual money as 90.00; 100 or
        // more empties it.
        Type(B::ActualPrice, "1.8");
        // 1.8 of the price 2 is 90%, and 5 x 1.8 gives the actual money 9.00.
        EXPECT_EQ(Box(B::DiscountRate), "90");
        EXPECT_EQ(Box(B::ActualMoney), "9.00");
        // 9.5 of the money 10 is 95%.
        Type(B::ActualMoney, "9.5");
        EXPECT_EQ(Box(B::DiscountRate), "95.00");
        // 11 of 10 would be 110%, which is no discount, so the rate is emptied. The actual price
        // still follows as 11 / 5 = 2.20, the text found again after the line is added.
        Type(B::ActualMoney, "11");
        EXPECT_EQ(Box(B::DiscountRate), "");
        // 增行 stores the line and empties the amount boxes: the payable shows 0.00, the others
        // nothing; the actual price and the rate keep their texts.
        Form->button_add->Click();
        ASSERT_EQ(Form->Query->State(), dsInsert);
        // The line count equals the type number by the order of the cases: one line after the
        // first pass, two after the second. Reordering the types breaks this check.
        EXPECT_EQ(SqlNumber("SELECT COUNT(*) FROM KV_STOCK_DETAIL_TABLE"), t.Choice);
        EXPECT_EQ(Box(B::Payable), "0.00");
        EXPECT_EQ(Box(B::Quantity), "");
        EXPECT_EQ(Box(B::Money), "");
        EXPECT_EQ(Box(B::Tax), "");
        EXPECT_EQ(Box(B::ActualPrice), "2.20");
        Form->button_cancel->Click();
        // The add left texts in these two boxes. They are emptied by hand, without focus events,
        // so that the second bill type starts from the same boxes as the first.
        for (B box : {B::ActualPrice, B::DiscountRate}) Control<TCustomEdit>(EditorOf(box))->SetText(QString());
    }
    // The worked example: a money of 100 typed with the quantity 4 and the tax rate 10 on a return.
    NewBill(2);
    // Quantity and rate must be there before the money, since the money derives from both: price
    // 100 / 4 = 25, tax 100 x 10% = 10, payable 110. The price column stays positive on a return,
    // whereas the four amounts are stored negative.
    Type(B::Quantity, "4");
    Type(B::TaxRate, "10");
    Type(B::Money, "100");
    EXPECT_EQ(Line("DETAIL_STOCK_PRICE"), "25");
    EXPECT_EQ(Box(B::ActualMoney), "100.00");
    EXPECT_EQ(Box(B::Tax), "10.00");
    EXPECT_EQ(Box(B::Payable), "110.00");
    EXPECT_EQ(Line("DETAIL_STOCK_MONEY"), "-100");
    EXPECT_EQ(Line("DETAIL_STOCK_SHOULD_MONEY"), "-100");
    EXPECT_EQ(Line("DETAIL_STOCK_TAX_MONEY"), "-10");
    EXPECT_EQ(Line("DETAIL_STTAX_SHOULD_MONEY"), "-110");
    // Outside insert and edit the boxes derive nothing.
    Form->button_cancel->Click();
    Form->button_cancel->Click();
    ASSERT_EQ(Form->Query->State(), dsBrowse);
    const QString money = Line("DETAIL_STOCK_MONEY");
    // Sets the text directly, without the focus events, to reach the change handling while the
    // query is in browse state. The stored money must not follow the 7.
    Control<TCustomEdit>(EditorOf(B::Quantity))->SetText("7");
    EXPECT_EQ(Line("DETAIL_STOCK_MONEY"), money);
}

TEST_F(PurchaseBillWindowTest, AProductPickedByNumberOrNameSeedsThePricesAndRecomputes) {
    // The rows try out the quoting of the search text. The number A'1 contains a quote, and A'12
    // would join in if the number were matched by its beginning. The name 水A桶 would match 水%桶 if
    // the percent sign worked as a wildcard.
    Exec("INSERT INTO BOM_ENDPRODUCT_TABLE (ENDPRODUCT_RECORD_ID, ENDPRODUCT_TYPE_ID, ENDPRODUCT_ID, ENDPRODUCT_NAME) "
         "VALUES ('E2', 'T1', 'A''1', '水%桶'), ('E3', 'T1', 'A''12', '水%桶大'), ('E4', 'T1', 'X', '水A桶')");
    TFakeProductPicker picker;
    Open();
    Form->ProductPicker = &picker;
    NewBill(1);
    // The quantity is entered before a product is picked, so the seeded price of 2.5 has something
    // to multiply: 3 x 2.5 = 7.50.
    Type(B::Quantity, "3");
    const struct {
        bool ByName;
        const char* Typed;
        const char* Label;
        // The number is compared for equality and finds E2 alone. The name is a partial match with
        // a literal percent sign and finds E2 and E3, but not E4.
        int Matches;
    } cases[] = {{false, "A'1", "查找条件：产品编号 等于 A'1", 1}, {true, "水%桶", "查找条件：产品名称 相似 水%桶", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Typed);
        Control<TCustomEdit>(c.ByName ? "KVDBComboEdit_ENDPRODUCT_NAME" : "KVDBComboEdit_ENDPRODUCT_ID")
            ->SetText(QString::fromUtf8(c.Typed));
        picker.Answer = TPickedProduct{"A1", "桶装水", "桶", "T1", "2.5", "9"};
        // The argument false stands for Enter in the editor, true for its button. The result tells
        // whether the picker was opened.
        EXPECT_TRUE(c.ByName ? Form->ChooseLineProductByName(false) : Form->ChooseLineProductByID(false));
        EXPECT_EQ(picker.Label, QString::fromUtf8(c.Label));
        EXPECT_EQ(picker.LabelWidth, Form->Panel4->Width() - 10);
        // Runs the condition against the real table instead of comparing its text, so a wrongly
        // escaped quote or percent sign shows up as an SQL error or a wrong count.
        EXPECT_EQ(SqlNumber("SELECT COUNT(*) FROM BOM_ENDPRODUCT_TABLE WHERE " + picker.Condition), c.Matches);
        // The 2.5 of the answer goes into three places: the price, the cost price and the actual
        // price box. The amounts are then recomputed from it without a visit to the price box.
        EXPECT_EQ(Line("DETAIL_STOCK_PRICE"), "2.5");
        EXPECT_EQ(Line("DETAIL_STOCK_COST_PRICE"), "2.5");
        EXPECT_EQ(Box(B::ActualPrice), "2.5");
        EXPECT_EQ(Box(B::Money), "7.50");
        EXPECT_EQ(Line("DETAIL_STOCK_MONEY"), "7.5");
        EXPECT_EQ(Line("ENDPRODUCT_UNIT"), "桶");
    }
    // Enter in an empty editor moves on without the picker; the button opens it without a condition.
    Control<TCustomEdit>("KVDBComboEdit_ENDPRODUCT_ID")->SetText(QString());
    const int shown = picker.Shown;
    EXPECT_FALSE(Form->ChooseLineProductByID(false));
    EXPECT_EQ(picker.Shown, shown);
    // From here the picker is closed without a choice. The call below still returns true, because
    // the window was shown.
    picker.Answer.reset();
    EXPECT_TRUE(Form->ChooseLineProductByID(true));
    // The condition of the previous search has to be replaced by an empty one. If the window
    // merely skipped setting it, the button would open the picker with the old filter.
    EXPECT_EQ(picker.Condition, "");
    EXPECT_EQ(picker.Label, "查找条件：");
    Form->button_cancel->Click();
    Form->button_cancel->Click();
}

TEST_F(PurchaseBillWindowTest, TheCostPriceButtonByState) {
    QString seen;
    bool editable = false;
    QString answer;
    // The factory captures the three variables by reference, so a popup created in the loop below
    // gets the answer set for that pass.
    RegisterPickService<ICostPricePopup>(
        [&](TComponent*) { return std::make_unique<TFakeCostPrice>(&seen, &editable, answer); });
    Open();
    Form->KVDBComboEdit_DETAIL_STOCK_PRICEButtonClick(Form);
    EXPECT_EQ(Boxes.LastText(), "没有采购纪录，不能显示库存成本价格");
    Bills();
    Exec("UPDATE KV_STOCK_DETAIL_TABLE SET DETAIL_STOCK_COST_PRICE = 6");
    // The bills and their cost price were written behind the open query, so it has to be reopened
    // and the lines reloaded before the button can see the 6.
    List->Query->CloseQuery();
    List->Query->OpenQuery();
    Form->LoadBillLines();
    // Outside edit the popup is for reading, and its answer 9 is ignored. In edit 7.5 is taken,
    // abc is not a number and leaves the 6, and an empty answer clears the column.
    const struct {
        bool Edit;
        const char* Answer;
        const char* Stored;
    } cases[] = {{false, "9", "6"}, {true, "7.5", "7.5"}, {true, "abc", "6"}, {true, "", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Answer);
        answer = QString::fromUtf8(c.Answer);
        if (c.Edit) Form->Query->Edit();
        Form->KVDBComboEdit_DETAIL_STOCK_PRICEButtonClick(Form);
        EXPECT_EQ(seen, "6");
        EXPECT_EQ(editable, c.Edit);
        EXPECT_EQ(Line("DETAIL_STOCK_COST_PRICE"), QString::fromUtf8(c.Stored));
        // Cancelling puts the 6 back, which the next pass relies on when it checks the text shown
        // in the popup.
        if (c.Edit) Form->Query->Cancel();
    }
}

TEST_F(PurchaseBillWindowTest, SaveWritesTheTotalsFromTheFootersForBothTypesWhateverTheDecimals) {
    // The decimals setting must not reach the stored amounts: with 0 decimals the tax is still
    // 15.3, not 15.
    const struct {
        int Choice;
        double Sign;
        int Decimals;
    } cases[] = {{1, 1, 2}, {2, -1, 0}, {1, 1, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Decimals);
        Open();
        Form->MoneyDecimals = c.Decimals;
        // The first two cases share the number 0002, which works because one is a stock-in and the
        // other a return. The third is a stock-in again and needs a number of its own.
        NewBill(c.Choice, c.Decimals == 4 ? "0004" : "0002");
        TypeStandardLine();
        EXPECT_EQ(Box(B::Payable), "105.30");
        Save();
        ASSERT_EQ(Form->Query->State(), dsBrowse) << Boxes.LastText().toStdString();
        const QString id = Current("BILL_RECORD_ID");
        // Reads the header from the database by its record id, so the checks see what was written
        // rather than what the window still holds.
        const auto header = [&](const char* column) {
            return SqlNumber(QStringLiteral("SELECT %1 FROM KV_STOCK_MASTER_TABLE WHERE BILL_RECORD_ID = '%2'")
                                 .arg(QString::fromLatin1(column), id));
        };
        EXPECT_DOUBLE_EQ(header("BILL_STOCK_MONEY"), c.Sign * 100);
        EXPECT_DOUBLE_EQ(header("BILL_STOCK_KICKBACK_MONEY"), c.Sign * 10);
        EXPECT_DOUBLE_EQ(header("BILL_STOCK_SHOULD_MONEY"), c.Sign * 90);
        EXPECT_DOUBLE_EQ(header("BILL_STOCK_TAX_MONEY"), c.Sign * 15.3);
        EXPECT_DOUBLE_EQ(header("BILL_STTAX_SHOULD_MONEY"), c.Sign * 105.3);
        EXPECT_DOUBLE_EQ(SqlNumber("SELECT DETAIL_STOCK_NUMBER FROM KV_STOCK_DETAIL_TABLE WHERE BILL_RECORD_ID = '" + id +
                                   "'"),
                         c.Sign);
        EXPECT_DOUBLE_EQ(SqlNumber("SELECT DETAIL_STTAX_SHOULD_MONEY FROM KV_STOCK_DETAIL_TABLE WHERE BILL_RECORD_ID = '" +
                                   id + "'"),
                         c.Sign * 105.3);
        // The form is freed within the loop and its pointer cleared, so that nothing uses the old
        // window before the next pass opens one.
        Form->Free();
        Form = nullptr;
    }
    // A note-only edit keeps the totals and stamps the header.
    Open();
    Form->button1_last->Click();
    Form->button_edit->Click();
    // Changes a line column that no amount depends on. The save must still write the header for
    // its edit stamp, and the recomputed total must come out as the same 105.3.
    Form->Query->FieldByName("STOCK_NOTE")->SetAsString("备注");
    Save();
    EXPECT_EQ(Form->Query->State(), dsBrowse);
    EXPECT_EQ(Sql("SELECT STOCK_NOTE FROM KV_STOCK_DETAIL_TABLE WHERE BILL_RECORD_ID = '" + Current("BILL_RECORD_ID") + "'"),
              "备注");
    EXPECT_EQ(Current("EDIT_NAME"), "张三");
    EXPECT_DOUBLE_EQ(List->Query->FieldByName("BILL_STTAX_SHOULD_MONEY")->AsFloat(), 105.3);
}

TEST_F(PurchaseBillWindowTest, TheStockQuestionOnlyForAReturnBeyondTheStock) {
    WarnStockShortage = true;
    Open();
    const struct {
        int Choice;
        const char* Quantity;
        bool Asked;
    } cases[] = {{2, "8", true}, {2, "5", false}, {1, "8", false}};
    // The product has 5 in stock. Returning 8 exceeds that and asks, returning exactly 5 does not,
    // and a stock-in of 8 adds to the stock and does not ask either.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Quantity);
        NewBill(c.Choice, c.Choice == 1 ? "0011" : "0012");
        Type(B::Quantity, QString::fromLatin1(c.Quantity));
        // Old messages are cleared first, since the check reads the last text shown and could
        // otherwise match one from an earlier case.
        Boxes.Clear();
        Boxes.Answers = {false};
        Save();
        const bool asked = Boxes.LastText().startsWith("该产品库存数量:5\r\n本次出库数量:" + QString::fromLatin1(c.Quantity));
        EXPECT_EQ(asked, c.Asked) << Boxes.LastText().toStdString();
        if (c.Asked) {
            // No ends the save with nothing written and the bill still open.
            EXPECT_EQ(Form->Query->State(), dsInsert);
            // The zero depends on the asked case running first. Once a later case has saved its
            // bill, the table is no longer empty.
            EXPECT_EQ(SqlNumber("SELECT COUNT(*) FROM KV_STOCK_MASTER_TABLE"), 0);
            Form->button_cancel->Click();
            Form->button_cancel->Click();
        } else {
            EXPECT_EQ(Form->Query->State(), dsBrowse);
        }
    }
}

TEST_F(PurchaseBillWindowTest, DeletingALineRewritesTheTotals) {
    TwoLineBill("采购退货", -1);
    OpenOn("B3");
    Form->Rights.Edit = true;
    Form->Rights.Manage = true;
    Choices.Answers = {1};
    // The answer 1 deletes the current line, so the position decides which one goes. Here it is 4
    // x 10, leaving the return with -20, tax -2 and payable -22.
    Form->Query->First();
    Delete();
    EXPECT_EQ(SqlNumber("SELECT COUNT(*) FROM KV_STOCK_DETAIL_TABLE WHERE BILL_RECORD_ID = 'B3'"), 1);
    EXPECT_DOUBLE_EQ(SqlNumber("SELECT BILL_STOCK_MONEY FROM KV_STOCK_MASTER_TABLE WHERE BILL_RECORD_ID = 'B3'"), -20);
    EXPECT_DOUBLE_EQ(SqlNumber("SELECT BILL_STOCK_TAX_MONEY FROM KV_STOCK_MASTER_TABLE WHERE BILL_RECORD_ID = 'B3'"), -2);
    EXPECT_DOUBLE_EQ(SqlNumber("SELECT BILL_STTAX_SHOULD_MONEY FROM KV_STOCK_MASTER_TABLE WHERE BILL_RECORD_ID = 'B3'"), -22);
    EXPECT_EQ(Form->Query->RecordCount(), 1);
    // Rewriting the totals must not leave the list query in edit state.
    EXPECT_EQ(List->Query->State(), dsBrowse);
}

// The header totals come from the bill's stored lines, whatever the line layout shows (here without
// 应付金额), and only an open bill's header is written: a delete chooser closed writes nothing.
TEST_F(PurchaseBillWindowTest, TheTotalsOfADeleteComeFromTheStoredLinesOfAnOpenBillOnly) {
    // The layout table is filled first so that there is a row to remove. This happens before the
    // form is opened, so the form loads a layout without the payable column and can have no footer
    // for it.
    FillEmptyLayoutTable(StockDetailFieldLayout());
    Exec("DELETE FROM SYS_STOCK_DETAIL_FIELD_TABLE WHERE FIELD_NAME = 'NDETAIL_STOCK_TAX_SHOULD_MONEY'");
    const struct {
        const char* Status;
        int Answer;          // of the delete chooser: 1 the current line, 0 closed
        int Lines;           // left afterwards
        const char* Totals;  // the header's five totals afterwards, '' when unchanged
    } cases[] = {
        {"未审核", 1, 1, "22|20|0|20|2"},
        {"未审核", 0, 2, ""},
        {"已审核", 0, 2, ""},
        {"已审核", 1, 2, ""},  // refused by the status lock
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Status) + std::to_string(c.Answer));
        // Both tables are emptied because the next statement inserts the same bill B3 again.
        Exec("DELETE FROM KV_STOCK_MASTER_TABLE");
        Exec("DELETE FROM KV_STOCK_DETAIL_TABLE");
        TwoLineBill("采购入库", 1);
        Exec(QStringLiteral("UPDATE KV_STOCK_MASTER_TABLE SET STATUS = '%1'")
                 .arg(QString::fromUtf8(c.Status))
                 .toUtf8()
                 .constData());
        // Taken after the status is set and before the window opens, so any difference found later
        // comes from the window.
        const QStringList header = Rows("KV_STOCK_MASTER_TABLE");
        OpenOn("B3");
        Form->Rights.Edit = true;
        Form->Rights.Manage = true;
        Choices.Answers = {c.Answer};
        Form->Query->First();
        Delete();
        EXPECT_EQ(SqlNumber("SELECT COUNT(*) FROM KV_STOCK_DETAIL_TABLE WHERE BILL_RECORD_ID = 'B3'"), c.Lines);
        if (QString::fromLatin1(c.Totals).isEmpty())
            EXPECT_EQ(Rows("KV_STOCK_MASTER_TABLE"), header);
        else
            EXPECT_EQ(Sql("SELECT printf('%g|%g|%g|%g|%g', BILL_STTAX_SHOULD_MONEY, BILL_STOCK_MONEY, "
                          "BILL_STOCK_KICKBACK_MONEY, BILL_STOCK_SHOULD_MONEY, BILL_STOCK_TAX_MONEY) FROM "
                          "KV_STOCK_MASTER_TABLE"),
                      QString::fromLatin1(c.Totals));
        EXPECT_EQ(Form->Query->RecordCount(), c.Lines);
        EXPECT_EQ(List->Query->State(), dsBrowse);
        Form->Free();
        Form = nullptr;
    }
    // A save follows the same rule.
    Open();
    NewBill(1);
    TypeStandardLine();
    Save();
    ASSERT_EQ(Form->Query->State(), dsBrowse) << Boxes.LastText().toStdString();
    // Selects by number because the B3 of the last case is still in the table.
    EXPECT_DOUBLE_EQ(SqlNumber("SELECT BILL_STTAX_SHOULD_MONEY FROM KV_STOCK_MASTER_TABLE WHERE BILL_ID = '0009'"),
                     105.3);
}

TEST_F(PurchaseBillWindowTest, CopiesUnderGeneratedAndTypedNumbers) {
    TwoLineBill("采购退货", -1);
    // Status, verifier, date and money are given values that differ from those of a fresh bill, so
    // the checks below can tell what the copy resets from what it takes over.
    Exec("UPDATE KV_STOCK_MASTER_TABLE SET STATUS = '已审核', VERIFY_NAME = '王五', BILL_DATE = '2023-01-02', "
         "BILL_STOCK_MONEY = -60 WHERE BILL_RECORD_ID = 'B3'");
    // A line stored without its payable gets it as the post of a line computes it.
    Exec("UPDATE KV_STOCK_DETAIL_TABLE SET DETAIL_STTAX_SHOULD_MONEY = NULL WHERE DETAIL_RECORD_ID = 1");
    // Generated: a verified return copied unverified, dated today, with the old lines and stamps.
    OpenOn("B3", true);
    Copy();
    EXPECT_EQ(Boxes.LastText(), "单据数据复制完成");
    const QString copy = Current("BILL_RECORD_ID");
    EXPECT_NE(copy, "B3");
    EXPECT_EQ(Current("STATUS"), "未审核");
    EXPECT_EQ(Current("BILL_TYPE"), "采购退货");
    EXPECT_EQ(Current("BILL_DATE"), "2024-05-06");
    EXPECT_EQ(Current("VERIFY_NAME"), "");
    EXPECT_EQ(Current("PROVIDER_RECORD_ID"), "P1");
    // The header money is taken over as stored.
    EXPECT_EQ(Current("BILL_STOCK_MONEY"), "-60");
    EXPECT_FALSE(Current("BILL_ID").trimmed().isEmpty());
    EXPECT_NE(Current("BILL_ID"), "0003");
    EXPECT_EQ(Form->Query->RecordCount(), 2);
    // The new record id followed by the cell separator picks out the rows of the copy in the
    // flattened table.
    EXPECT_EQ(Rows("KV_STOCK_DETAIL_TABLE").filter(copy + "|").size(), 2);
    EXPECT_EQ(Sql("SELECT MIN(DETAIL_STOCK_NUMBER) FROM KV_STOCK_DETAIL_TABLE WHERE BILL_RECORD_ID = '" + copy + "'"), "-4");
    EXPECT_EQ(Sql("SELECT group_concat(DETAIL_RECORD_ID || ':' || DETAIL_STTAX_SHOULD_MONEY, ' ') FROM "
                  "KV_STOCK_DETAIL_TABLE WHERE BILL_RECORD_ID = '" + copy + "'"),
              "1.0:-40.0 2.0:-22.0");
    // The creation stamps are those of the source lines, not of the user who copies.
    EXPECT_EQ(Sql("SELECT MAX(CREATE_NAME || CREATE_DATE) FROM KV_STOCK_DETAIL_TABLE WHERE BILL_RECORD_ID = '" + copy + "'"),
              "李四2023-01-02");
    Form->Free();
    Form = nullptr;

    // Typed: a number of the same type is refused in the number window, then another is taken.
    OpenOn("B3");
    QStringList refusals;
    // A refused number leaves the window open, so one handler can press the button twice. The
    // refusal is noted in between, because the message at the end of the copy replaces it as the
    // last text.
    OnNextModal<TSetBillIDForm>([this, &refusals](TSetBillIDForm* f) {
        EXPECT_EQ(f->TableMode, btmPurchase);
        f->KVEdit1->SetText("0003");
        f->Button_ok->Click();
        refusals << Boxes.LastText();
        f->KVEdit1->SetText("0077");
        f->Button_ok->Click();
    });
    Copy();
    EXPECT_EQ(refusals, QStringList{"已有此单据编号,单据编号重复"});
    EXPECT_EQ(Current("BILL_ID"), "0077");
    EXPECT_EQ(Boxes.LastText(), "单据数据复制完成");
    // Without a bill there is nothing to copy.
    Exec("DELETE FROM KV_STOCK_MASTER_TABLE");
    // The bill was deleted behind the list query, which goes on holding the old rows until it is
    // reopened.
    List->Query->CloseQuery();
    List->Query->OpenQuery();
    Copy();
    EXPECT_EQ(Boxes.LastText(), "没有当前单据，不能进行复制");
}

// Lines whose own numbers do not run 1, 2 ... in the order they were written are numbered so in
// the copy, each recomputed where its stored amounts differ; a third line is read as written.
TEST_F(PurchaseBillWindowTest, CopyNumbersTheLinesInTheOrderTheyWereWritten) {
    // In 7 3 9 the line with 4 pieces was written first and still becomes number 1. Sorting by the
    // old numbers would put the line numbered 3 in front.
    const struct {
        const char* Numbers;  // the source lines' numbers, in the order written
        const char* Copied;   // the copy's lines by number: quantity and payable with tax
    } cases[] = {{"1 2 3", "1.0:4.0:40.0 2.0:2.0:22.0 3.0:1.0:10.0"},
                 {"7 3 9", "1.0:4.0:40.0 2.0:2.0:22.0 3.0:1.0:10.0"},
                 {"2 1 3", "1.0:4.0:40.0 2.0:2.0:22.0 3.0:1.0:10.0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Numbers);
        Exec("DELETE FROM KV_STOCK_MASTER_TABLE");
        Exec("DELETE FROM KV_STOCK_DETAIL_TABLE");
        TwoLineBill("采购入库", 1);
        // This line has a quantity and a money but no rate and no payable. Its copy is expected to
        // carry the payable 10.
        Exec("INSERT INTO KV_STOCK_DETAIL_TABLE (BILL_RECORD_ID, DETAIL_RECORD_ID, ENDPRODUCT_ID, DETAIL_STOCK_NUMBER, "
             "DETAIL_STOCK_MONEY) VALUES ('B3', 3, 'A2', 1, 10)");
        const QStringList numbers = QString::fromLatin1(c.Numbers).split(' ');
        // The numbers are made negative first so that old and new ones cannot collide. For 2 1 3,
        // changing 1 to 2 directly would give two lines the number 2, and the next step would
        // change both to 1.
        Exec("UPDATE KV_STOCK_DETAIL_TABLE SET DETAIL_RECORD_ID = -DETAIL_RECORD_ID");
        for (int i = 0; i < 3; ++i)
            Exec(QStringLiteral("UPDATE KV_STOCK_DETAIL_TABLE SET DETAIL_RECORD_ID = %1 WHERE DETAIL_RECORD_ID = %2")
                     .arg(numbers[i])
                     .arg(-(i + 1))
                     .toUtf8()
                     .constData());
        // The line with 4 pieces loses its payable, so its copy has to compute the 40 again.
        Exec("UPDATE KV_STOCK_DETAIL_TABLE SET DETAIL_STTAX_SHOULD_MONEY = NULL WHERE ENDPRODUCT_ID = 'A1' AND "
             "DETAIL_STOCK_NUMBER = 4");
        OpenOn("B3", true);
        Copy();
        EXPECT_EQ(Boxes.LastText(), "单据数据复制完成");
        const QString copy = Current("BILL_RECORD_ID");
        // The rows are read in the order they were inserted, so the expected text checks the
        // writing order as well as the numbers.
        EXPECT_EQ(Sql("SELECT group_concat(DETAIL_RECORD_ID || ':' || DETAIL_STOCK_NUMBER || ':' || "
                      "DETAIL_STTAX_SHOULD_MONEY, ' ') FROM (SELECT * FROM KV_STOCK_DETAIL_TABLE WHERE BILL_RECORD_ID = '" +
                      copy + "' ORDER BY rowid)"),
                  c.Copied);
        EXPECT_EQ(Form->Query->RecordCount(), 3);
        Form->Free();
        Form = nullptr;
    }
}

TEST_F(PurchaseBillWindowTest, VerificationMovesStockLedgersAndProviderAndUnverifyRestores) {
    // The starting figures agree with each other: 500 bought less 120 paid leaves 380 owed.
    Exec("UPDATE KV_PROVIDER_TABLE SET PROVIDER_STOCK_NUMBER = 2, PROVIDER_STOCK_MONEY = 500, PROVIDER_PAY_MONEY = 120, "
         "PROVIDER_OWE_MONEY = 380");
    const struct {
        const char* Type;
        double Sign;
    } cases[] = {{"采购入库", 1}, {"采购退货", -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Type);
        Exec("DELETE FROM KV_STOCK_MASTER_TABLE");
        Exec("DELETE FROM KV_STOCK_DETAIL_TABLE");
        TwoLineBill(c.Type, c.Sign);
        OpenOn("B3");
        Form->Rights.Verify = true;
        const QStringList before = Books();
        Verify("已审核");
        EXPECT_EQ(Current("STATUS"), "已审核");
        EXPECT_EQ(Current("VERIFY_NAME"), "张三");
        // Verification must leave the list query with its usual update object, which later saves
        // of the header go through.
        EXPECT_EQ(List->Query->UpdateObject(), List->UpdateSQL1);
        // The two lines hold 4 + 2 = 6 pieces, so the stock goes from 5 to 11 for a stock-in and
        // to -1 for a return.
        EXPECT_DOUBLE_EQ(SqlNumber("SELECT ENDPRODUCT_NUMBER FROM BOM_ENDPRODUCT_TABLE"), 5 + c.Sign * 6);
        EXPECT_DOUBLE_EQ(SqlNumber("SELECT STOCK_INTO_MONEY FROM KV_STOCK_MONEY_MONTH_TABLE"), c.Sign * 62);
        // The provider's bill count rises by one for either type, while money and debt move with
        // the sign: 562 and 442, or 438 and 318.
        EXPECT_DOUBLE_EQ(SqlNumber("SELECT PROVIDER_STOCK_NUMBER FROM KV_PROVIDER_TABLE"), 3);
        EXPECT_DOUBLE_EQ(SqlNumber("SELECT PROVIDER_STOCK_MONEY FROM KV_PROVIDER_TABLE"), 500 + c.Sign * 62);
        EXPECT_DOUBLE_EQ(SqlNumber("SELECT PROVIDER_OWE_MONEY FROM KV_PROVIDER_TABLE"), 380 + c.Sign * 62);
        // The same status chosen again does nothing.
        Verify("已审核");
        // A second posting would make this 4.
        EXPECT_DOUBLE_EQ(SqlNumber("SELECT PROVIDER_STOCK_NUMBER FROM KV_PROVIDER_TABLE"), 3);
        // Taking the verification back must reverse the stock, the provider and the monthly money.
        // The second case depends on it, because product and provider are not reset in between.
        Verify("未审核");
        EXPECT_EQ(Current("STATUS"), "未审核");
        EXPECT_DOUBLE_EQ(SqlNumber("SELECT ENDPRODUCT_NUMBER FROM BOM_ENDPRODUCT_TABLE"), 5);
        EXPECT_DOUBLE_EQ(SqlNumber("SELECT PROVIDER_STOCK_NUMBER FROM KV_PROVIDER_TABLE"), 2);
        EXPECT_DOUBLE_EQ(SqlNumber("SELECT PROVIDER_OWE_MONEY FROM KV_PROVIDER_TABLE"), 380);
        EXPECT_DOUBLE_EQ(SqlNumber("SELECT STOCK_INTO_MONEY FROM KV_STOCK_MONEY_MONTH_TABLE"), 0);
        Form->Free();
        Form = nullptr;
        // The monthly rows are removed so that the next type starts its ledgers afresh and the
        // one-value queries above meet no older rows.
        Exec("DELETE FROM KV_ENDPRODUCT_MONTH_TABLE");
        Exec("DELETE FROM KV_STOCK_MONEY_MONTH_TABLE");
    }
}

TEST_F(PurchaseBillWindowTest, AClosedMonthRefusesWithNothingChangedAndARetryPostsOnce) {
    TwoLineBill("采购入库", 1);
    // The verified month row covers May 2024 and the product of both lines, and the bill's date of
    // 2024-05-06 falls into it.
    Exec("INSERT INTO KV_ENDPRODUCT_MONTH_TABLE (ENDPRODUCT_MONTH_ID, ENDPRODUCT_MONTH, ENDPRODUCT_TYPE_ID, "
         "ENDPRODUCT_ID, ENDPRODUCT_NAME, ENDPRODUCT_UNIT, BILL_START_DATE, BILL_END_DATE, PRIOR_NUMBER, "
         "STOCK_INTO_NUMBER, SELL_OUT_NUMBER, TODAY_NUMBER, STATUS) VALUES ('240501000000', '2024年05月', 'T1', "
         "'A1', '桶装水', '桶', '2024-05-01', '2024-05-31', 5, 0, 0, 5, '已审核')");
    OpenOn("B3");
    Form->Rights.Verify = true;
    const QStringList before = Books();
    Boxes.Clear();
    Verify("已审核");
    EXPECT_FALSE(Boxes.Shown.empty());
    // The refusal has to come before or undo whatever the verification already wrote, so the whole
    // snapshot must match.
    EXPECT_EQ(Books(), before);
    EXPECT_EQ(Current("STATUS"), "未审核");
    EXPECT_EQ(List->Query->State(), dsBrowse);
    Exec("UPDATE KV_ENDPRODUCT_MONTH_TABLE SET STATUS = '未审核'");
    // The month is open again. Stock 5 + 6 = 11, month intake 0 + 6 = 6 and a provider count of 1
    // show that nothing of the refused attempt was added on top.
    Verify("已审核");
    EXPECT_EQ(Current("STATUS"), "已审核");
    EXPECT_DOUBLE_EQ(SqlNumber("SELECT ENDPRODUCT_NUMBER FROM BOM_ENDPRODUCT_TABLE"), 11);
    EXPECT_DOUBLE_EQ(SqlNumber("SELECT STOCK_INTO_NUMBER FROM KV_ENDPRODUCT_MONTH_TABLE"), 6);
    EXPECT_DOUBLE_EQ(SqlNumber("SELECT PROVIDER_STOCK_NUMBER FROM KV_PROVIDER_TABLE"), 1);
    // Without the verify right the button does nothing.
    Form->Rights.Verify = false;
    // Reports a failure if the chooser appears and closes it as well, so that the test does not
    // hang in a modal window. When it stays unused, TearDown drops the hook.
    OnNextModal<TSetStatusForm>([](TSetStatusForm* chooser) {
        ADD_FAILURE() << "the status chooser was shown";
        chooser->SetModalResult(mrCancel);
    });
    Guarded(Form, [this] { Form->button_OkClick(Form); });
    EXPECT_EQ(Current("STATUS"), "已审核");
}

// Each statement of a save with totals, a line delete, a copy and a verification refused in turn
// by the database: nothing changes and the user is told.
TEST_F(PurchaseBillWindowTest, AStatementRefusedAnywhereLeavesTheDatabaseAsItWas) {
    enum class Op { Save, DeleteLine, Copy, Verify };
    // Trigger is the middle of a CREATE TRIGGER statement and picks which write fails. The one
    // with the WHEN clause lets the header and the first line of a copy through and refuses the
    // second line, so writes already made have to be rolled back.
    const struct {
        Op Operation;
        const char* Trigger;
    } cases[] = {
        {Op::Save, "BEFORE INSERT ON KV_STOCK_MASTER_TABLE"},
        {Op::Save, "BEFORE INSERT ON KV_STOCK_DETAIL_TABLE"},
        {Op::Save, "BEFORE UPDATE ON KV_STOCK_MASTER_TABLE"},
        {Op::DeleteLine, "BEFORE DELETE ON KV_STOCK_DETAIL_TABLE"},
        {Op::DeleteLine, "BEFORE UPDATE ON KV_STOCK_MASTER_TABLE"},
        {Op::Copy, "BEFORE INSERT ON KV_STOCK_MASTER_TABLE"},
        {Op::Copy, "BEFORE INSERT ON KV_STOCK_DETAIL_TABLE"},
        {Op::Copy, "BEFORE INSERT ON KV_STOCK_DETAIL_TABLE WHEN NEW.DETAIL_RECORD_ID = 2"},
        {Op::Verify, "BEFORE INSERT ON KV_ENDPRODUCT_MONTH_TABLE"},
        {Op::Verify, "BEFORE UPDATE ON KV_ENDPRODUCT_MONTH_TABLE"},
        {Op::Verify, "BEFORE UPDATE ON BOM_ENDPRODUCT_TABLE"},
        {Op::Verify, "BEFORE INSERT ON KV_STOCK_MONEY_MONTH_TABLE"},
        {Op::Verify, "BEFORE UPDATE ON KV_PROVIDER_TABLE"},
        {Op::Verify, "BEFORE UPDATE ON KV_STOCK_MASTER_TABLE"},
    };
    // Stored once for the whole loop: since a refused operation must change nothing, the same bill
    // serves each case.
    TwoLineBill("采购入库", 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Trigger);
        OpenOn("B3", true);
        Form->Rights.Edit = true;
        Form->Rights.Verify = true;
        // A save needs an open bill, so it is prepared before the trigger exists. Nothing but the
        // save itself then meets the refusal.
        if (c.Operation == Op::Save) {
            NewBill(1);
            TypeStandardLine();
        }
        const QStringList before = Books();
        const int bills = List->Query->RecordCount();
        // In SQLite, RAISE(ABORT) undoes the refused statement but leaves the surrounding
        // transaction open. Earlier statements of the same operation vanish only if the window
        // rolls back.
        Exec(QStringLiteral("CREATE TRIGGER REFUSE %1 BEGIN SELECT RAISE(ABORT, 'refused'); END")
                 .arg(QString::fromLatin1(c.Trigger))
                 .toUtf8()
                 .constData());
        Boxes.Clear();
        switch (c.Operation) {
            case Op::Save:
                Save();
                break;
            case Op::DeleteLine:
                Choices.Answers = {1};
                Delete();
                break;
            case Op::Copy:
                Copy();
                break;
            case Op::Verify:
                Verify("已审核");
                break;
        }
        // Dropped before the checks and the cancels, so these run on a database that refuses
        // nothing, and the next case can create a trigger of the same name.
        Exec("DROP TRIGGER REFUSE");
        EXPECT_EQ(Books(), before);
        // The user may be told by a message box or through the recorded errors; either is enough.
        EXPECT_FALSE(Boxes.Shown.empty() && Errors.messages.isEmpty());
        Errors.messages.clear();
        if (c.Operation == Op::Save) {
            // The bill stays open as it was, the new header still pending.
            EXPECT_EQ(List->Query->State(), dsEdit);
            EXPECT_EQ(Form->Query->State(), dsInsert);
            EXPECT_TRUE(Form->NewBillPending);
            Form->button_cancel->Click();
            Form->button_cancel->Click();
        } else {
            // The list must not keep a row for a copy that was rolled back, and it must stand on
            // B3 again with both lines loaded.
            EXPECT_EQ(List->Query->RecordCount(), bills);
            EXPECT_EQ(Current("BILL_RECORD_ID"), "B3");
            EXPECT_EQ(Current("STATUS"), "未审核");
            EXPECT_EQ(Form->Query->RecordCount(), 2);
        }
        if (c.Operation == Op::Copy) {
            EXPECT_EQ(Boxes.LastText(), "数据复制过程发生错误");
        }
        Form->Free();
        Form = nullptr;
    }
}
