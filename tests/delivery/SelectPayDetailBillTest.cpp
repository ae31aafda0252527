// The bill entry window's own steps: new bills with reserved numbers, saving with the header
// totals, cancelling, deleting, each write of a save rolled back as one; and typing a line.
#include <gtest/gtest.h>

#include <QDate>

#include "ChoiceFunUnit.h"
#include "PickServiceUnit.h"
#include "SelectPayDetailFixture.h"
#include "SellBillNumbersUnit.h"
#include "SysUtilsUnit.h"

namespace {

// Answers the delete choice with a fixed item (0: closed).
class TChoiceAnswer : public IChoicePresenter {
public:
    explicit TChoiceAnswer(int answer) : FAnswer(answer) { FPrevious = SetChoicePresenter(this); }
    ~TChoiceAnswer() override { SetChoicePresenter(FPrevious); }
    int Present(const TChoiceRequest& Request) override {
        Seen.push_back(Request);
        return FAnswer;
    }
    std::vector<TChoiceRequest> Seen;

private:
    int FAnswer;
    IChoicePresenter* FPrevious = nullptr;
};

class TFakeProductPicker : public IProductPicker {
public:
    void SetFindCondition(const QString& Condition, const TSqlParams& Params) override {
        this->Condition = Condition;
        this->Params = Params;
    }
    void SetFindLabel(const QString& Text) override { Label = Text; }
    void SetFindLabelWidth(int Width) override { LabelWidth = Width; }
    void SelectRootNode() override {}
    bool Execute(TPickedProduct& Product) override {
        ++Shown;
        if (!Answer) return false;
        Product = *Answer;
        return true;
    }
    QString Condition, Label;
    TSqlParams Params;
    int LabelWidth = 0;
    int Shown = 0;
    std::optional<TPickedProduct> Answer;
};

template <class F>
void Unaborted(F&& f) {
    try {
        f();
    } catch (const EAbort&) {
    }
}

class SelectPayDetailBillTest : public SelectPayDetailFixture {
protected:
    void SetUp() override {
        SelectPayDetailFixture::SetUp();
        Exec("UPDATE KV_SELL_MASTER_TABLE SET BILL_EMPLOYEE_NAME = '李四' WHERE BILL_RECORD_ID = 'B1'");
        List->Query->CloseQuery();
        List->Query->OpenQuery();
    }
    // The line layout gets a discount and a receivable column.
    static void AddDiscountColumns() {
        Exec("INSERT INTO SYS_SELL_DETAIL_FIELD_TABLE (FIELD_NAME, FIELD_DISPLAY_NAME, FIELD_TYPE, FIELD_FIND_TYPE, "
             "FIELD_WIDTH, FIELD_DISPLAY_WIDTH, FIELD_ORDER) VALUES "
             "('NDETAIL_SELL_KICKBACK_MONEY', '优惠金额', 'Float', 'T', 0, 10, 8), "
             "('NDETAIL_SELL_SHOULD_MONEY', '实售金额', 'Float', 'T', 0, 10, 11)");
    }
    void Reopen() {
        List->LineLayout->Close();
        List->LineLayout->Open();
    }
    TCustomEdit* Edit(const char* name) const { return Control<TCustomEdit>(name); }
    // Types the current line as a user would: product, unit price, quantity, discount.
    void TypeLine(const char* code, const char* name, const char* price, const char* quantity,
                  const char* discount = "") {
        Form->Query->FieldByName("ENDPRODUCT_ID")->SetAsString(QString::fromUtf8(code));
        Form->Query->FieldByName("ENDPRODUCT_NAME")->SetAsString(QString::fromUtf8(name));
        Form->Query->FieldByName("DETAIL_SELL_COST_PRICE")->SetAsString(code == std::string("P1") ? "6" : "3");
        Form->LineCalculator.Enter(TSellLineValue::Price);
        Form->Query->FieldByName("DETAIL_SELL_PRICE")->SetAsString(QString::fromUtf8(price));
        Form->LineCalculator.Exit(TSellLineValue::Price);
        Edit("KVEdit_DETAIL_SELL_NUMBER")->SetText(QString::fromUtf8(quantity));
        Form->LineCalculator.Enter(TSellLineValue::Kickback);
        Edit("KVEdit_DETAIL_SELL_KICKBACK_MONEY")->SetText(QString::fromUtf8(discount));
        Form->LineCalculator.Exit(TSellLineValue::Kickback);
    }
    static QString Stored(const QString& sql) { return SqlValueText(sql); }
    static QString Header(const QString& id, const char* column) {
        return SqlValueText(QStringLiteral("SELECT %1 FROM KV_SELL_MASTER_TABLE WHERE BILL_ID = %2")
                                .arg(QString::fromLatin1(column), QuotedStr(id)));
    }
    static QStringList Reservations() {
        QStringList ids;
        auto q = OpenSqlQuery(MainDatabaseName, QStringLiteral("SELECT BILL_ID FROM KV_SELL_MASTER_ID_TABLE ORDER BY BILL_ID"));
        for (q->First(); !q->Eof(); q->Next()) ids << q->Fields(0)->AsString();
        return ids;
    }
    // Every row of the three bill tables, as text.
    static QStringList Tables() {
        QStringList rows;
        for (const char* table : {"KV_SELL_MASTER_TABLE", "KV_SELL_DETAIL_TABLE", "KV_SELL_MASTER_ID_TABLE"}) {
            auto q = OpenSqlQuery(MainDatabaseName, QStringLiteral("SELECT * FROM %1 ORDER BY 1, 2").arg(table));
            for (q->First(); !q->Eof(); q->Next()) {
                QStringList cells;
                for (int i = 0; i < q->FieldCount(); ++i) cells << q->Fields(i)->AsString();
                rows << cells.join('|');
            }
        }
        return rows;
    }
    bool Editing(TDataSet* ds) const { return ds->State() == dsEdit || ds->State() == dsInsert; }

    QString Today = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
};

TEST_F(SelectPayDetailBillTest, NewDeliveryAndReturnBillsAreStoredWithTheirSignsTotalsAndNumbers) {
    AddDiscountColumns();
    Reopen();
    Open(true, true);
    struct Case {
        bool Return;
        const char *Type, *Sign;
    };
    int n = 0;
    for (const Case c : {Case{false, "送水单", ""}, Case{true, "退货单", "-"}}) {
        SCOPED_TRACE(c.Type);
        List->Query->First();
        Form->CheckBox1->SetChecked(c.Return);
        Form->Button_NewClick(Form);
        ASSERT_TRUE(Editing(List->Query));
        ASSERT_EQ(List->Query->State(), dsEdit);
        ASSERT_EQ(Form->Query->State(), dsInsert);
        const QString number = Today + QStringLiteral("%1").arg(++n, 4, 10, QLatin1Char('0'));
        // The number is reserved before the bill is saved, and the employee of the bill before kept.
        EXPECT_EQ(Form->ReservedBillID, number);
        EXPECT_EQ(List->Query->FieldByName("BILL_ID")->AsString(), number);
        EXPECT_TRUE(Reservations().contains(number));
        EXPECT_EQ(List->Query->FieldByName("BILL_EMPLOYEE_NAME")->AsString(), "李四");
        EXPECT_EQ(Form->Label240->Caption(), QString::fromUtf8(c.Type) + "(未派送)");
        EXPECT_EQ(Edit("KVEdit_DETAIL_SELL_NUMBER")->Text(), "1");

        TypeLine("P1", "桶装水", "5", "2", "1");
        EXPECT_EQ(Edit("KVEdit_DETAIL_SELL_MONEY")->Text(), "10.00");
        EXPECT_EQ(Edit("KVEdit_DETAIL_SELL_SHOULD_MONEY")->Text(), "9.00");
        Form->button_saveClick(Form);
        EXPECT_FALSE(Editing(List->Query));
        EXPECT_FALSE(Editing(Form->Query));
        EXPECT_FALSE(Form->ReservationPending);

        const QString sign = QString::fromUtf8(c.Sign);
        const QString record = Header(number, "BILL_RECORD_ID");
        ASSERT_FALSE(record.isEmpty());
        EXPECT_EQ(Header(number, "BILL_TYPE"), c.Type);
        for (const auto& [column, value] : {std::pair{"DETAIL_SELL_NUMBER", "2"}, {"DETAIL_SELL_MONEY", "10"},
                                            {"DETAIL_SEKICKBACK_MONEY", "1"}, {"DETAIL_SELL_SHOULD_MONEY", "9"},
                                            {"DETAIL_SELL_PAPER_NUMBER", "0"}, {"DETAIL_SELL_PRICE", ""}}) {
            const QString stored = Stored(QStringLiteral("SELECT %1 FROM KV_SELL_DETAIL_TABLE WHERE BILL_RECORD_ID = %2")
                                              .arg(column, QuotedStr(record)));
            const QString expected = QString::fromLatin1(value).isEmpty() ? QStringLiteral("5")
                                     : QString::fromLatin1(value) == "0" ? QStringLiteral("0")
                                                                         : sign + value;
            EXPECT_EQ(stored, expected) << column;
        }
        for (const auto& [column, value] : {std::pair{"BILL_SELL_MONEY", "10"}, {"BILL_SELL_KICKBACK_MONEY", "1"},
                                            {"BILL_SELL_SHOULD_MONEY", "9"}, {"BILL_SELL_COST_MONEY", "12"}})
            EXPECT_EQ(Header(number, column), sign + value) << column;
        // The grid shows the line positive.
        EXPECT_EQ(Line("NDETAIL_SELL_NUMBER"), "2");
        EXPECT_EQ(Line("NDETAIL_SELL_MONEY"), "10");
        EXPECT_EQ(Line("DETAIL_REAL_SELL_PRICE"), "4.5");
    }
    EXPECT_TRUE(Boxes.Shown.empty()) << Boxes.LastText().toStdString();
}

TEST_F(SelectPayDetailBillTest, ReceivableIsRoundedAndWithoutDiscountColumnEqualsTheAmount) {
    Open(true, false);
    Form->Button_NewClick(Form);
    List->Query->FieldByName("BILL_ID")->SetAsString("X1");
    TypeLine("P2", "矿泉水", "2.5", "3", "1");
    Form->MoneyDecimals = 1;
    Form->button_saveClick(Form);
    ASSERT_FALSE(Editing(Form->Query)) << Boxes.LastText().toStdString();
    EXPECT_EQ(Header("X1", "BILL_SELL_MONEY"), "7.5");
    EXPECT_EQ(Header("X1", "BILL_SELL_KICKBACK_MONEY"), "0");
    EXPECT_EQ(Header("X1", "BILL_SELL_SHOULD_MONEY"), "7.5");
    EXPECT_EQ(Header("X1", "BILL_SELL_COST_MONEY"), "9");
    // Without automatic numbers no reservation is written.
    EXPECT_TRUE(Reservations().isEmpty());
}

TEST_F(SelectPayDetailBillTest, SaveWithoutNumberIsRefused) {
    Open(true, false);
    Form->Button_NewClick(Form);
    TypeLine("P1", "桶装水", "5", "1");
    const QStringList before = Tables();
    Form->button_saveClick(Form);
    EXPECT_EQ(Boxes.LastText(), "必须有单据编号");
    EXPECT_TRUE(Editing(Form->Query));
    EXPECT_EQ(Tables(), before);
}

TEST_F(SelectPayDetailBillTest, ATypedOverNumberMovesItsReservationAtSave) {
    Open(true, true);
    Form->Button_NewClick(Form);
    const QString reserved = Form->ReservedBillID;
    List->Query->FieldByName("BILL_ID")->SetAsString("N'9");
    TypeLine("P1", "桶装水", "5", "1");
    Form->button_saveClick(Form);
    EXPECT_FALSE(Editing(Form->Query)) << Boxes.LastText().toStdString();
    EXPECT_EQ(Reservations(), QStringList({"N'9"}));
    EXPECT_EQ(Form->ReservedBillID, reserved);
}

TEST_F(SelectPayDetailBillTest, CancelGivesBackTheNewestNumberOnly) {
    Open(true, true);
    Form->Button_NewClick(Form);
    const QString first = Form->ReservedBillID;
    Form->button_cancelClick(Form);
    EXPECT_TRUE(Reservations().isEmpty());
    EXPECT_FALSE(Editing(List->Query));
    EXPECT_EQ(List->Query->FieldByName("BILL_RECORD_ID")->AsString(), "B1");
    EXPECT_EQ(Form->Query->RecordCount(), 2);

    // The same number again; with the number after it reserved the cancel is refused.
    Form->Button_NewClick(Form);
    EXPECT_EQ(Form->ReservedBillID, first);
    Exec(QStringLiteral("INSERT INTO KV_SELL_MASTER_ID_TABLE (BILL_RECORD_ID, BILL_ID) VALUES ('R2', '%1')")
             .arg(NextBillNumberText(first, 2))
             .toUtf8()
             .constData());
    Form->button_cancelClick(Form);
    EXPECT_EQ(Boxes.LastText(), "有别该单据编号大的单据，不能取消该单据");
    EXPECT_TRUE(Editing(Form->Query));
    EXPECT_TRUE(Form->ReservationPending);
    EXPECT_EQ(Reservations().size(), 2);
}

TEST_F(SelectPayDetailBillTest, ANumberThatCannotBeReservedDropsTheNewBill) {
    Exec("CREATE TRIGGER NO_RESERVATION BEFORE INSERT ON KV_SELL_MASTER_ID_TABLE "
         "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    Open(true, true);
    const int bills = List->Query->RecordCount();
    Form->Button_NewClick(Form);
    EXPECT_EQ(Boxes.LastText(), "单据编号建立错误");
    EXPECT_FALSE(Editing(List->Query));
    EXPECT_FALSE(Editing(Form->Query));
    EXPECT_EQ(List->Query->RecordCount(), bills);
    EXPECT_EQ(List->Query->FieldByName("BILL_RECORD_ID")->AsString(), "B1");
    EXPECT_EQ(Form->Query->RecordCount(), 2);
    EXPECT_TRUE(Reservations().isEmpty());
}

TEST_F(SelectPayDetailBillTest, CancelWithoutAutomaticNumbersTouchesNoReservation) {
    Exec("INSERT INTO KV_SELL_MASTER_ID_TABLE (BILL_RECORD_ID, BILL_ID) VALUES ('R1', '7')");
    Exec("CREATE TRIGGER NO_RESERVATION_WRITE BEFORE DELETE ON KV_SELL_MASTER_ID_TABLE "
         "BEGIN SELECT RAISE(ABORT, 'reservation touched'); END");
    Open(true, false);
    Form->Button_NewClick(Form);
    Form->ReservedBillID = QStringLiteral("7");
    Form->button_cancelClick(Form);
    EXPECT_TRUE(Boxes.Shown.empty()) << Boxes.LastText().toStdString();
    EXPECT_FALSE(Editing(List->Query));
    EXPECT_EQ(Reservations(), QStringList({"7"}));
}

TEST_F(SelectPayDetailBillTest, FiftyTwoBillsInOneWindowNumberWithoutAGap) {
    Open(true, true);
    QStringList numbers;
    for (int i = 0; i < 52; ++i) {
        Form->Button_NewClick(Form);
        numbers << Form->ReservedBillID;
        TypeLine("P1", "桶装水", "5", "1");
        Form->button_saveClick(Form);
        ASSERT_FALSE(Editing(Form->Query)) << i << " " << Boxes.LastText().toStdString();
    }
    for (int i = 0; i < 52; ++i) EXPECT_EQ(numbers[i], Today + QStringLiteral("%1").arg(i + 1, 4, 10, QLatin1Char('0')));
    EXPECT_EQ(SqlNumber("SELECT COUNT(*) FROM KV_SELL_MASTER_TABLE"), 54);
}

TEST_F(SelectPayDetailBillTest, EditThenSaveKeepsEveryStoredLineValue) {
    Exec("UPDATE KV_SELL_DETAIL_TABLE SET DETAIL_SEKICKBACK_MONEY = 2, DETAIL_SELL_SHOULD_MONEY = 18, "
         "DETAIL_SELL_PAPER_NUMBER = 4, ENDPRODUCT_PAPER_NUMBER = 2 WHERE BILL_RECORD_ID = 'B1' AND DETAIL_RECORD_ID = 1");
    Open();
    const auto line = [] {
        return Stored("SELECT DETAIL_SELL_NUMBER || '|' || DETAIL_SELL_MONEY || '|' || DETAIL_SEKICKBACK_MONEY || '|' || "
                      "DETAIL_SELL_SHOULD_MONEY || '|' || DETAIL_SELL_PAPER_NUMBER FROM KV_SELL_DETAIL_TABLE "
                      "WHERE BILL_RECORD_ID = 'B1' AND DETAIL_RECORD_ID = 1");
    };
    const QString before = line();
    Form->button_editClick(Form);
    ASSERT_EQ(Form->Query->State(), dsEdit);
    Form->button_saveClick(Form);
    EXPECT_FALSE(Editing(Form->Query)) << Boxes.LastText().toStdString();
    EXPECT_EQ(line(), before);
    EXPECT_EQ(Header("0001", "BILL_SELL_MONEY"), "25.5");
    EXPECT_EQ(Header("0001", "BILL_SELL_COST_MONEY"), "15");
}

TEST_F(SelectPayDetailBillTest, DeleteNeedsTheManageRight) {
    Open(false);
    TChoiceAnswer choice(2);
    Form->button_deleteClick(Form);
    EXPECT_EQ(Boxes.LastText(), "您没有管理权限，不能删除单据");
    EXPECT_TRUE(choice.Seen.empty());
    EXPECT_EQ(SqlNumber("SELECT COUNT(*) FROM KV_SELL_MASTER_TABLE"), 2);
}

TEST_F(SelectPayDetailBillTest, DeletingOneLineLowersAllTotalsAndKeepsTheReservation) {
    Exec("INSERT INTO KV_SELL_DETAIL_TABLE (BILL_RECORD_ID, DETAIL_RECORD_ID, ENDPRODUCT_ID, ENDPRODUCT_NAME, "
         "DETAIL_SELL_NUMBER, DETAIL_SELL_MONEY, DETAIL_SELL_COST_PRICE, DETAIL_SELL_PAPER_NUMBER) VALUES "
         "('B1', 3, 'P2', '矿泉水', 4, 10, 3, 4)");
    Exec("UPDATE KV_SELL_MASTER_TABLE SET BILL_SELL_MONEY = 35.5, BILL_SELL_SHOULD_MONEY = 35.5, "
         "BILL_SELL_COST_MONEY = 27, BILL_SELL_PAPER_NUMBER = 4 WHERE BILL_RECORD_ID = 'B1'");
    Exec("INSERT INTO KV_SELL_MASTER_ID_TABLE (BILL_RECORD_ID, BILL_ID) VALUES ('R1', '0001')");
    Open(true, true);
    Form->Query->Last();
    TChoiceAnswer choice(1);
    Form->button_deleteClick(Form);
    ASSERT_EQ(choice.Seen.size(), 1u);
    EXPECT_EQ(choice.Seen[0].Items, QStringList({"删除单个送水明细", "删除该送水单"}));
    EXPECT_EQ(Form->Query->RecordCount(), 2);
    EXPECT_EQ(Header("0001", "BILL_SELL_MONEY"), "25.5");
    EXPECT_EQ(Header("0001", "BILL_SELL_SHOULD_MONEY"), "25.5");
    EXPECT_EQ(Header("0001", "BILL_SELL_KICKBACK_MONEY"), "0");
    EXPECT_EQ(Header("0001", "BILL_SELL_PAPER_NUMBER"), "0");
    EXPECT_EQ(Header("0001", "BILL_SELL_COST_MONEY"), "15");
    EXPECT_EQ(Reservations(), QStringList({"0001"}));
}

TEST_F(SelectPayDetailBillTest, DeletingTheBillTakesItsReservationAndClosingTheChoiceNothing) {
    Exec("INSERT INTO KV_SELL_MASTER_ID_TABLE (BILL_RECORD_ID, BILL_ID) VALUES ('R1', '0001'), ('R2', '0002')");
    Open(true, true);
    const QStringList before = Tables();
    {
        TChoiceAnswer closed(0);
        Form->button_deleteClick(Form);
    }
    EXPECT_EQ(Tables(), before);
    TChoiceAnswer choice(2);
    Form->button_deleteClick(Form);
    EXPECT_EQ(SqlNumber("SELECT COUNT(*) FROM KV_SELL_MASTER_TABLE WHERE BILL_RECORD_ID = 'B1'"), 0);
    EXPECT_EQ(Reservations(), QStringList({"0002"}));
    // Only the header goes; the lines wait for the daily settlement.
    EXPECT_EQ(SqlNumber("SELECT COUNT(*) FROM KV_SELL_DETAIL_TABLE WHERE BILL_RECORD_ID = 'B1'"), 2);
}

// A trigger that refuses one write of a save or a delete: nothing of it stays, the message is
// shown and the bill stays open for correcting.
struct TFaultCase {
    const char* Name;
    const char* Trigger;
    int Delete;  // the delete choice; 0: a save
};

class SelectPayDetailFaults : public SelectPayDetailBillTest, public ::testing::WithParamInterface<TFaultCase> {};

TEST_P(SelectPayDetailFaults, RollsBackTheWholeStep) {
    const TFaultCase& c = GetParam();
    Exec("INSERT INTO KV_SELL_MASTER_ID_TABLE (BILL_RECORD_ID, BILL_ID) VALUES ('R1', '0001')");
    Open(true, true);
    if (c.Delete) {
        Form->Query->Last();
    } else {
        Form->Button_NewClick(Form);
        ASSERT_TRUE(Editing(Form->Query));
        if (QString::fromLatin1(c.Name) == "Renumber") List->Query->FieldByName("BILL_ID")->SetAsString("T9");
        TypeLine("P1", "桶装水", "5", "2");
    }
    Exec((QStringLiteral("CREATE TRIGGER FAULT ") + QString::fromLatin1(c.Trigger) +
          QStringLiteral(" BEGIN SELECT RAISE(ABORT, 'refused'); END"))
             .toUtf8()
             .constData());
    const QStringList before = Tables();
    Boxes.Clear();
    if (c.Delete) {
        TChoiceAnswer choice(c.Delete);
        Unaborted([&] { Form->button_deleteClick(Form); });
        EXPECT_EQ(List->Query->FieldByName("BILL_RECORD_ID")->AsString(), "B1");
        EXPECT_EQ(List->Query->RecordCount(), 2);
        EXPECT_EQ(Form->Query->RecordCount(), 2);
        EXPECT_FALSE(Editing(List->Query));
    } else {
        Unaborted([&] { Form->button_saveClick(Form); });
        EXPECT_TRUE(Editing(Form->Query));
        EXPECT_TRUE(Editing(List->Query));
        EXPECT_TRUE(Form->ReservationPending);
        EXPECT_EQ(Edit("KVEdit_DETAIL_SELL_NUMBER")->Text(), "2");
    }
    EXPECT_EQ(Tables(), before);
    EXPECT_FALSE(Boxes.Shown.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SelectPayDetailFaults,
    ::testing::Values(TFaultCase{"Header", "BEFORE INSERT ON KV_SELL_MASTER_TABLE", 0},
                      TFaultCase{"Line", "BEFORE INSERT ON KV_SELL_DETAIL_TABLE", 0},
                      TFaultCase{"Totals", "BEFORE UPDATE ON KV_SELL_MASTER_TABLE", 0},
                      TFaultCase{"Renumber", "BEFORE UPDATE ON KV_SELL_MASTER_ID_TABLE", 0},
                      TFaultCase{"LineDeleteTotals", "BEFORE UPDATE ON KV_SELL_MASTER_TABLE", 1},
                      TFaultCase{"BillDeleteReservation", "BEFORE DELETE ON KV_SELL_MASTER_ID_TABLE", 2}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(SelectPayDetailBillTest, TypingTheAmountChangesThePriceOnly) {
    Open();
    Form->button_editClick(Form);
    Form->LineCalculator.Enter(TSellLineValue::Amount);
    Edit("KVEdit_DETAIL_SELL_MONEY")->SetText("30");
    EXPECT_EQ(Line("DETAIL_SELL_PRICE"), "15");
    EXPECT_EQ(Edit("KVEdit_DETAIL_SELL_MONEY")->Text(), "30");
    EXPECT_EQ(Edit("KVEdit_DETAIL_SELL_SHOULD_MONEY")->Text(), "30.00");
}

TEST_F(SelectPayDetailBillTest, ProductLookupCopiesTheProductAndRecomputes) {
    TFakeProductPicker picker;
    picker.Answer = TPickedProduct{"P2", "矿泉水", "瓶", "T1", "3", "2.5", nullptr};
    Open();
    Form->ProductPicker = &picker;
    EndproductIDCaption = QStringLiteral("产品编号");
    Form->button_editClick(Form);
    Form->Query->FieldByName("ENDPRODUCT_PAPER_NUMBER")->SetAsString("2");
    Edit("KVEdit_DETAIL_SELL_NUMBER")->SetText("4");

    // Enter with a code typed moves on without the picker.
    EXPECT_FALSE(Form->LookUpLineProductByID(false));
    EXPECT_EQ(picker.Shown, 0);

    struct Case {
        bool Filter;
        const char *Label, *Condition;
    };
    for (const Case c : {Case{true, "查找条件：产品编号 等于 P1", "ENDPRODUCT_ID = 'P1'"}, Case{false, "查找条件：", ""}}) {
        FilterBillProducts = c.Filter;
        EXPECT_TRUE(Form->LookUpLineProductByID(true));
        EXPECT_EQ(picker.Label, QString::fromUtf8(c.Label));
        EXPECT_EQ(picker.Condition, c.Condition);
        EXPECT_EQ(picker.LabelWidth, Form->Panel4->Width() - 1);
    }
    for (const auto& [field, value] : {std::pair{"ENDPRODUCT_ID", "P2"}, {"ENDPRODUCT_NAME", "矿泉水"},
                                       {"ENDPRODUCT_UNIT", "瓶"}, {"ENDPRODUCT_TYPE_ID", "T1"},
                                       {"DETAIL_SELL_COST_PRICE", "3"}, {"DETAIL_SELL_PRICE", "2.5"},
                                       {"ENDPRODUCT_PAPER_NUMBER", "2"}})
        EXPECT_EQ(Line(field), QString::fromUtf8(value)) << field;
    EXPECT_EQ(Edit("KVEdit_DETAIL_SELL_MONEY")->Text(), "10.00");
    EXPECT_EQ(Edit("KVEdit_NDETAIL_SELL_PAPER_NUMBER")->Text(), "8.00");
    EXPECT_FALSE(Form->LineCalculator.PriceEditorActive);
}

TEST_F(SelectPayDetailBillTest, AddLineStartsEmptyWithTheNextLineNumber) {
    Open();
    Form->button_editClick(Form);
    Edit("KVEdit_NDETAIL_SELL_PAPER_NUMBER")->SetText("5");
    Unaborted([&] { Form->button_saveClick(Form); });
    ASSERT_FALSE(Editing(Form->Query));
    Form->button_addClick(Form);
    ASSERT_EQ(Form->Query->State(), dsInsert);
    EXPECT_EQ(Edit("KVEdit_DETAIL_SELL_NUMBER")->Text(), "1");
    for (const char* name : {"KVEdit_DETAIL_SELL_MONEY", "KVEdit_DETAIL_SELL_KICKBACK_MONEY", "KVEdit_DETAIL_SELL_SHOULD_MONEY"})
        EXPECT_EQ(Edit(name)->Text(), "") << name;
    EXPECT_EQ(Edit("KVEdit_NDETAIL_SELL_PAPER_NUMBER")->Text(), "0.00");
    EXPECT_TRUE(Control<TControl>("KVEdit_DETAIL_SELL_NUMBER")->Visible());
    EXPECT_FALSE(Control<TControl>("KVDBEdit_DETAIL_SELL_NUMBER")->Visible());
    TypeLine("P2", "矿泉水", "2.5", "2");
    Form->button_saveClick(Form);
    EXPECT_EQ(Stored("SELECT MAX(DETAIL_RECORD_ID) FROM KV_SELL_DETAIL_TABLE WHERE BILL_RECORD_ID = 'B1'"), "3");
    EXPECT_FALSE(Control<TControl>("KVEdit_DETAIL_SELL_NUMBER")->Visible());
}

TEST_F(SelectPayDetailBillTest, DeleteButtonFollowsTheEditRight) {
    for (const bool edit : {true, false}) {
        Open();
        Form->Rights.Edit = edit;
        Form->DSDetailStateChange(Form->DSDetail);
        EXPECT_EQ(Form->button_delete->Enabled(), edit && Form->button_add->Enabled()) << edit;
        Form->Free();
        Form = nullptr;
    }
}

}  // namespace
