/*
 * Checks the stocktaking window of one product: how its figures depend on each other, how a
 * verified count changes the stock, and what it hands to the print chooser. The fixture plays the
 * part of the caller and gives the window an open product query, a type query, rights and rounding
 * settings. A count is entered, saved and then verified, and the verification adds the record's
 * difference to the stock stored at that moment. Tests therefore compare three places: the
 * window's query, the caller's product query and the database itself. A few tests call the rules
 * directly, and the last one comes in through the product list's button.
 */
#include <gtest/gtest.h>

#include <QDate>

#include "ChoiceFunUnit.h"
#include "EndproductCheckRulesUnit.h"
#include "KVExcelUnit.h"
#include "KVGridLayoutSchemaUnit.h"
#include "KVFindFormUnit.h"
#include "ModalDriver.h"
#include "ProductsFixture.h"
#include "ProductsWindowsUnit.h"
#include "SelectEditEndproductCheckFormUnit.h"
#include "SelectPrintTableFormUnit.h"
#include "SetStatusFormUnit.h"
#include "SysOptionsUnit.h"
#include "WindowFactoryUnit.h"

namespace {
// Takes the first sort choice and records what was asked.
struct TFirstChoice : IChoicePresenter {
    // Installs itself for its lifetime and puts the earlier presenter back at the end, so a later
    // test does not call a destroyed object.
    TFirstChoice() { previous = SetChoicePresenter(this); }
    ~TFirstChoice() override { SetChoicePresenter(previous); }
    // Choices are counted from 1, so this takes the first sort.
    int Present(const TChoiceRequest& Request) override {
        asked << Request.Caption;
        return 1;
    }
    IChoicePresenter* previous;
    QStringList asked;
};
}  // namespace

// Products, Types and Updates belong to the fixture; the window works with the two queries it is
// given and has to go before them.
class EndproductCheckTest : public ProductsTest {
protected:
    void SetUp() override {
        ProductsTest::SetUp();
        RegisterGridLayoutSchema();
        // Record numbers begin with the year of this date, so the expected numbers are built from
        // it and not written out.
        CurrentDateText = QDate::currentDate().toString(Qt::ISODate);
        EndproductIDCaption = "产品编号";
        EndproductNameCaption = "产品名称";
        EndproductUnitCaption = "单位";
        // The decimals decide how stock is rounded: whole numbers for 桶, one decimal for 升.
        Exec("INSERT INTO KV_ENDPRODUCT_UNIT_TABLE (ENDPRODUCT_UNIT, DECIMAL_NUMBER) VALUES ('桶', 0), ('升', 1)");
        Exec("INSERT INTO BOM_ENDPRODUCT_TYPE_TABLE (ENDPRODUCT_TYPE_ID, PRIOR_ID, ENDPRODUCT_TYPE_NAME, ORDER_ID) "
             "VALUES ('001', 'G001', '桶装水', 1)");
        // The code A'1 holds a quote on purpose: a statement built without doubling it would fail
        // or find nothing.
        Exec("INSERT INTO BOM_ENDPRODUCT_TABLE (ENDPRODUCT_RECORD_ID, ENDPRODUCT_TYPE_ID, ENDPRODUCT_ID, "
             "ENDPRODUCT_NAME, ENDPRODUCT_UNIT, ENDPRODUCT_NUMBER, ENDPRODUCT_COST_PRICE, ENDPRODUCT_SELL_PRICE) VALUES "
             "('R1', '001', 'A''1', '纯净水', '桶', 20, 3, 8), ('R2', '001', 'B1', '矿泉水', '升', 5.5, 2, 4)");
        Products = new TKVQuery(nullptr);
        Products->SetDatabaseName(MainDatabaseName);
        Products->SetTableName("BOM_ENDPRODUCT_TABLE");
        Updates = new TUpdateSQL(nullptr);
        // Writes the stock column alone, found by the record number the row was loaded with, so
        // this statement cannot put an old price back.
        Updates->ModifySQL().SetText(
            "UPDATE BOM_ENDPRODUCT_TABLE SET ENDPRODUCT_NUMBER = :ENDPRODUCT_NUMBER WHERE ENDPRODUCT_RECORD_ID = "
            ":OLD_ENDPRODUCT_RECORD_ID");
        Products->SetUpdateObject(Updates);
        Products->SQL().SetText("SELECT * FROM BOM_ENDPRODUCT_TABLE ORDER BY ENDPRODUCT_RECORD_ID");
        Products->Open();
        Types = new TKVQuery(nullptr);
        Types->SetDatabaseName(MainDatabaseName);
        Types->SQL().SetText("SELECT ENDPRODUCT_TYPE_ID, ENDPRODUCT_TYPE_NAME FROM BOM_ENDPRODUCT_TYPE_TABLE");
        Types->Open();
    }
    // Order matters: the window uses the queries, and Products refers to Updates, so each is
    // released before what it depends on.
    void TearDown() override {
        if (Form) Form->Free();
        delete Products;
        delete Types;
        delete Updates;
        ProductsTest::TearDown();
    }
    // Opens the window on the product of record R, taking all data at the find dialog.
    void Open(const char* record = "R1") {
        if (Form) Form->Free();
        // SetProduct takes the query's current row, so the right product has to be current first.
        ASSERT_TRUE(Products->Locate("ENDPRODUCT_RECORD_ID", Variant(QString(record))));
        RegisterProductsWindows();
        Form = static_cast<TSelectEditEndproductCheckForm*>(
            CreateRegisteredWindow("SelectEditEndproductCheckForm", nullptr));
        ASSERT_TRUE(Form);
        Form->KVChild->NotTopShow = true;
        Form->Rights = {true, true, true, true, true, true, true, true};
        Form->ProductTypeQuery = Types;
        // Two decimals for prices is why a money of 10 over a difference of 3 gives 3.33 in the
        // figure test.
        Form->AmountDecimals = 2;
        Form->PriceDecimals = 2;
        Form->AmountRule = "四舍五入";
        Form->SetProduct(Products);
        // Queued before Show, because the window raises its find dialog while it opens.
        OnNextModal<TKVFindForm>([](TKVFindForm* f) { f->AllDataButton->Click(); });
        Form->Show();
        ASSERT_TRUE(Form->Query->Active()) << Boxes.LastText().toStdString() << Errors.messages.join(";").toStdString()
                                          << Form->Query->SQL().Text().toStdString();
    }
    void AddRecord() {
        Click(Form->button_add);
        ASSERT_EQ(Form->Query->State(), dsInsert);
    }
    void Save() {
        Click(Form->button_save);
        ASSERT_EQ(Form->Query->State(), dsBrowse) << Boxes.LastText().toStdString();
    }
    // Types Text into Box as the user does: the box has the focus.
    static void TypeInto(TKVDBEdit* Box, const QString& Text) {
        Box->SetFocus();
        Box->setText(Text);
    }
    QString Field(const char* name) { return Form->Query->FieldByName(name)->AsString(); }
    // Answers the status chooser with Status.
    void ChooseStatus(const QString& Status) {
        OnNextModal<TSetStatusForm>([Status](TSetStatusForm* f) {
            // With a status preselected, a quick OK could verify a record by accident.
            EXPECT_EQ(f->KVComboBox1->ItemIndex(), -1) << "nothing preselected";
            f->KVComboBox1->SetItemIndex(f->KVComboBox1->Items().IndexOf(Status));
            f->Button_ok->Click();
        });
        Click(Form->button_Ok);
    }
    // Reads the stored stock, which can differ from the row loaded in Products.
    QString Stock(const char* record = "R1") {
        return Value(QString("SELECT ENDPRODUCT_NUMBER FROM BOM_ENDPRODUCT_TABLE WHERE ENDPRODUCT_RECORD_ID = '%1'")
                         .arg(record));
    }

    // As a member it is built before SetUp and destroyed after TearDown, so the sort question is
    // answered during the whole test.
    TFirstChoice Sorts;
    TKVQuery* Products = nullptr;
    TKVQuery* Types = nullptr;
    TUpdateSQL* Updates = nullptr;
    // Becomes null when the window is destroyed, so the checks in Open and TearDown cannot free it
    // twice.
    QPointer<TSelectEditEndproductCheckForm> Form;
};

TEST_F(EndproductCheckTest, OpensOnTheProductWithItsNamesAndANewRecordStartsFromTheProduct) {
    Open();
    EXPECT_EQ(Form->objectName(), "SelectEditEndproductCheckForm");
    EXPECT_EQ(Form->windowTitle(), "产品库存盘点资料录入编辑窗口");
    EXPECT_EQ(Form->KV3DLabel1->Caption(), "产品编号:A'1 产品名称:纯净水");
    // The caption shows the code as it is, while the statement has its quote doubled.
    EXPECT_EQ(Form->SelectHead,
              "SELECT * FROM KV_ENDPRODUCT_CHECK_TABLE WHERE ENDPRODUCT_ID = 'A''1' AND ENDPRODUCT_NAME = '纯净水'");
    EXPECT_EQ(Sorts.asked, QStringList({"排序方式选择"}));
    EXPECT_EQ(Form->button_Ok->Caption(), "审核[F3]");
    AddRecord();
    EXPECT_EQ(Form->focusWidget(), Form->KVDBEdit10);
    // A new record assumes that the count agrees with the book: both are 20, so the difference and
    // the money are 0, and the price is the product's cost price of 3.
    EXPECT_EQ(Field("BEHOVE_NUMBER"), "20");
    EXPECT_EQ(Field("FACT_NUMBER"), "20");
    EXPECT_EQ(Field("CHECK_NUMBER"), "0");
    EXPECT_EQ(Field("CHECK_PRICE"), "3");
    EXPECT_EQ(Field("CHECK_MONEY"), "0");
    EXPECT_EQ(Field("CHECK_DATE"), CurrentDateText);
    EXPECT_EQ(Field("CHECK_TIME"), "");
    EXPECT_EQ(Field("STATUS"), "未审核");
    EXPECT_EQ(Field("ENDPRODUCT_TYPE_NAME"), "桶装水");
    // The year followed by an eight-digit running number, which starts at 1 in an empty table.
    EXPECT_EQ(Field("ENDPRODUCT_CHECK_ID"), CurrentDateText.left(4) + "00000001");
    Save();
    EXPECT_EQ(Value("SELECT ENDPRODUCT_ID || '/' || CREATE_NAME FROM KV_ENDPRODUCT_CHECK_TABLE"), "A'1/张三");
    // Date and time are joined with a blank; the time is empty, so the blank stays at the end.
    EXPECT_EQ(Field("CHECK_DATE_TIME"), CurrentDateText + " ");
}

// Each step goes on from the figures the step before left, so the order of the rows matters.
TEST_F(EndproductCheckTest, EachFigureFollowsOnlyTheRuleOfTheBoxTyped) {
    Open();
    AddRecord();
    const struct {
        // A pointer to member names the box without needing a window; it is applied to the open
        // one in the loop.
        TKVDBEdit* TSelectEditEndproductCheckForm::*box;
        const char* typed;
        const char* book;
        const char* counted;
        const char* difference;
        const char* price;
        const char* money;
    } steps[] = {
        {&TSelectEditEndproductCheckForm::KVDBEdit10, "18", "20", "18", "-2", "3", "-6"},
        {&TSelectEditEndproductCheckForm::KVDBEdit2, "-3", "21", "18", "-3", "3", "-9"},
        {&TSelectEditEndproductCheckForm::KVDBEdit6, "2.5", "21", "18", "-3", "2.5", "-7.5"},
        {&TSelectEditEndproductCheckForm::KVDBEdit7, "-10", "21", "18", "-3", "3.33", "-10"},
        {&TSelectEditEndproductCheckForm::KVDBEdit10, "21", "21", "21", "0", "3.33", "0"},
        {&TSelectEditEndproductCheckForm::KVDBEdit7, "5", "21", "21", "0", "3.33", "5"},
    };
    for (const auto& s : steps) {
        TKVDBEdit* box = Form->*s.box;
        TypeInto(box, s.typed);
        // The figures are worked out when the box is left, so leaving it is triggered here by
        // hand.
        box->CMExit();
        const std::string at = box->Name().toStdString() + " " + s.typed;
        EXPECT_EQ(Field("BEHOVE_NUMBER"), s.book) << at;
        EXPECT_EQ(Field("FACT_NUMBER"), s.counted) << at;
        EXPECT_EQ(Field("CHECK_NUMBER"), s.difference) << at;
        EXPECT_EQ(Field("CHECK_PRICE"), s.price) << at;
        EXPECT_EQ(Field("CHECK_MONEY"), s.money) << at;
    }
    // Ends the insert before TearDown frees the window.
    Click(Form->button_cancel);
}

class EndproductCheckVerifyTest : public EndproductCheckTest {
protected:
    // A record of product R1 counted at Counted, saved.
    void AddCounted(const char* counted) {
        AddRecord();
        TypeInto(Form->KVDBEdit10, counted);
        Form->KVDBEdit10->CMExit();
        Save();
    }
};

// The list was loaded with a stock of 20, and 25 is stored by the time of the verification. The
// difference of -2 goes on the stored value: 25 - 2 = 23, not the counted 18. Taking the status
// back adds the 2 again.
TEST_F(EndproductCheckVerifyTest, VerifyingMovesTheStoredStockAndTakingBackMovesItBack) {
    Open();
    AddCounted("18");
    // Changed elsewhere after the list loaded: the stock and the price.
    Exec("UPDATE BOM_ENDPRODUCT_TABLE SET ENDPRODUCT_NUMBER = 25, ENDPRODUCT_SELL_PRICE = 9 WHERE "
         "ENDPRODUCT_RECORD_ID = 'R1'");
    ChooseStatus("已审核");
    EXPECT_EQ(Stock(), "23");
    // The price of 9 set elsewhere survives, so the verification does not write the older loaded
    // row back.
    EXPECT_EQ(Value("SELECT ENDPRODUCT_SELL_PRICE || '/' || EDIT_NAME FROM BOM_ENDPRODUCT_TABLE WHERE "
                    "ENDPRODUCT_RECORD_ID = 'R1'"),
              "9.0/张三");
    EXPECT_EQ(Field("STATUS"), "已审核");
    EXPECT_EQ(Field("VERIFY_NAME"), "张三");
    EXPECT_EQ(Products->FieldByName("ENDPRODUCT_NUMBER")->AsString(), "23") << "the product row shown as stored";

    // If the same status were applied again, the stock would drop to 21.
    ChooseStatus("已审核");
    EXPECT_EQ(Stock(), "23") << "the same status changes nothing";
    Boxes.Clear();
    Click(Form->button_edit);
    EXPECT_EQ(Form->Query->State(), dsBrowse) << "a verified record is locked";

    ChooseStatus("未审核");
    EXPECT_EQ(Stock(), "25");
    EXPECT_EQ(Field("STATUS"), "未审核");
}

// The record of R2 is the newer one, so the record of R1 is refused although it is the newest of
// its own product. No status window is expected, and none is answered.
TEST_F(EndproductCheckVerifyTest, OnlyTheNewestRecordOfTheWholeTableIsVerified) {
    Open();
    AddCounted("18");
    Open("R2");
    AddRecord();
    Save();
    Open("R1");
    Boxes.Clear();
    Click(Form->button_Ok);
    EXPECT_EQ(Boxes.LastText(), "只有最后的盘点记录才可以进行审核操作");
    EXPECT_EQ(Stock(), "20");
    EXPECT_EQ(Value("SELECT COUNT(*) FROM KV_ENDPRODUCT_CHECK_TABLE WHERE STATUS = '已审核'"), "0");
}

TEST_F(EndproductCheckVerifyTest, TheStockIsRoundedToTheUnitsDecimals) {
    Exec("UPDATE BOM_ENDPRODUCT_TABLE SET ENDPRODUCT_NUMBER = 5.55 WHERE ENDPRODUCT_RECORD_ID = 'R2'");
    Exec("INSERT INTO KV_ENDPRODUCT_CHECK_TABLE (ENDPRODUCT_CHECK_ID, ENDPRODUCT_ID, ENDPRODUCT_NAME, CHECK_NUMBER, "
         "STATUS) VALUES ('202600000001', 'B1', '矿泉水', 1.02, '未审核')");
    // Forgets decimals read earlier, so the rounding uses this test's unit table.
    ClearUnitDecimalsCache();
    EXPECT_TRUE(SetEndproductCheckStatus("202600000001", "已审核", "李四", "2026-12-01"));
    // 5.55 + 1.02 = 6.57, which becomes 6.6 with the one decimal of 升.
    EXPECT_EQ(Stock("R2"), "6.6");
    // False reports that the record already had the status, and the stock is left alone.
    EXPECT_FALSE(SetEndproductCheckStatus("202600000001", "已审核", "李四", "2026-12-01"));
    EXPECT_EQ(Stock("R2"), "6.6") << "a second verify never applies the difference twice";
}

TEST_F(EndproductCheckVerifyTest, AFailingStatementLeavesBothRowsAsStored) {
    Open();
    AddCounted("18");
    const QString id = Field("ENDPRODUCT_CHECK_ID");
    // The stock and the status are two updates that must stand or fall together. Failing each
    // table in turn shows that neither is kept without the other, whichever is written first.
    for (const char* table : {"BOM_ENDPRODUCT_TABLE", "KV_ENDPRODUCT_CHECK_TABLE"}) {
        Exec(QString("CREATE TRIGGER FAIL_WRITE BEFORE UPDATE ON %1 BEGIN SELECT RAISE(ABORT, 'disk full'); END")
                 .arg(table));
        EXPECT_ANY_THROW(SetEndproductCheckStatus(id, "已审核", "张三", CurrentDateText)) << table;
        EXPECT_EQ(Stock(), "20") << table;
        // Joining with NULL gives NULL in SQL, so the missing name is replaced to keep the status
        // readable.
        EXPECT_EQ(Value("SELECT STATUS || coalesce(VERIFY_NAME, '') FROM KV_ENDPRODUCT_CHECK_TABLE"), "未审核") << table;
        Exec("DROP TRIGGER FAIL_WRITE");
    }
    // The same failure through the window: there it is shown once as an error, and both the record
    // and the product row keep showing what is stored.
    Exec("CREATE TRIGGER FAIL_WRITE BEFORE UPDATE ON KV_ENDPRODUCT_CHECK_TABLE BEGIN SELECT RAISE(ABORT, 'x'); END");
    ChooseStatus("已审核");
    EXPECT_EQ(Errors.messages.size(), 1) << "the failure is shown";
    Errors.messages.clear();
    EXPECT_EQ(Field("STATUS"), "未审核");
    EXPECT_EQ(Products->FieldByName("ENDPRODUCT_NUMBER")->AsString(), "20");
    EXPECT_EQ(Stock(), "20");
}

TEST_F(EndproductCheckVerifyTest, TheExcelExportCarriesTheFooterSums) {
    Open();
    AddCounted("18");
    AddCounted("23");
    auto* chooser = new TSelectPrintTableForm(Form);
    Form->FillChooser(chooser);
    EXPECT_EQ(chooser->PrintIndex, "SelectEditEndproductCheck");
    EXPECT_EQ(chooser->KVExcel->DataSet, Form->Query);
    std::map<QString, QString> footer;
    for (const TExcelFieldName& f : chooser->ExcelFooter) footer[f.Name] = f.Caption;
    // Both records have book 20, so the sum is 40; the counts add up to 18 + 23 = 41, the
    // differences to -2 + 3 = 1 and the money to -6 + 9 = 3. A sum of prices would mean nothing,
    // so that cell is blank.
    EXPECT_EQ(footer["BEHOVE_NUMBER"], "40");
    EXPECT_EQ(footer["FACT_NUMBER"], "41");
    EXPECT_EQ(footer["CHECK_NUMBER"], "1");
    EXPECT_EQ(footer["CHECK_MONEY"], "3");
    EXPECT_EQ(footer["CHECK_PRICE"], "");
    // The footer needs one entry for each exported column, blank ones included, or the sums would
    // not line up.
    EXPECT_EQ(chooser->ExcelFields.size(), chooser->ExcelFooter.size());
    chooser->Free();
}

TEST(EndproductCheckRules, TheListStatementAndSortChoices) {
    // The head already has its WHERE, so a condition is joined with AND; an empty one must not
    // leave a dangling AND behind.
    EXPECT_EQ(EndproductCheckListSql("SELECT * FROM T WHERE A = 1", "(B = 2)", " ORDER BY C"),
              "SELECT * FROM T WHERE A = 1 AND (B = 2) ORDER BY C");
    EXPECT_EQ(EndproductCheckListSql("SELECT * FROM T WHERE A = 1", "", " ORDER BY C"),
              "SELECT * FROM T WHERE A = 1 ORDER BY C");
    QStringList captions, fields;
    EndproductCheckSortChoices(true, captions, fields);
    EXPECT_EQ(captions.size(), 6);
    // The newest comes first, and the record number decides between records with the same date and
    // time.
    EXPECT_EQ(fields[1], "CHECK_DATE DESC,CHECK_TIME DESC,ENDPRODUCT_CHECK_ID DESC");
    EXPECT_EQ(fields[2], "BEHOVE_NUMBER");
    EXPECT_EQ(EndproductCheckColumns(false).size(), 23u);
}

TEST_F(EndproductCheckTest, TheProductListsStocktakingButtonOpensTheRecordsOfItsProduct) {
    GrantAll(QStringLiteral("产品库存资料管理"));
    GrantAll(QStringLiteral("产品库存盘点资料管理"));
    // One record for each product: the window opened from R2 has to show the first and leave out
    // the second.
    Exec("INSERT INTO KV_ENDPRODUCT_CHECK_TABLE (ENDPRODUCT_CHECK_ID, ENDPRODUCT_ID, ENDPRODUCT_NAME, STATUS) VALUES "
         "('202600000001', 'B1', '矿泉水', '未审核'), ('202600000002', 'A''1', '纯净水', '未审核')");
    RegisterProductsWindows();
    QPointer<TForm> list = CreateRegisteredWindow("EndProductForm", nullptr);
    ASSERT_TRUE(list);
    static_cast<TKVChild*>(list->FindComponent("KVChild"))->NotTopShow = true;
    OnNextModal<TKVFindForm>([](TKVFindForm* f) { f->AllDataButton->Click(); });
    list->Show();
    auto* products = dynamic_cast<TKVQuery*>(list->FindComponent("Query"));
    ASSERT_TRUE(products && products->Locate("ENDPRODUCT_RECORD_ID", Variant(QString("R2"))));
    QStringList shown;
    // This handler and the next are both queued before the click, because the stocktaking window
    // raises a find dialog of its own while it opens.
    OnNextModal<TSelectEditEndproductCheckForm>([&shown](TSelectEditEndproductCheckForm* f) {
        for (f->Query->First(); !f->Query->Eof(); f->Query->Next())
            shown << f->Query->FieldByName("ENDPRODUCT_CHECK_ID")->AsString();
        shown << f->KV3DLabel1->Caption();
        f->button_close->Click();
    });
    OnNextModal<TKVFindForm>([](TKVFindForm* f) { f->AllDataButton->Click(); });
    Click(static_cast<TControl*>(list->FindComponent("SpeedButton5")));
    // The record of B1 alone and then the caption, so both the filter and the heading come from
    // the product selected in the list.
    EXPECT_EQ(shown, QStringList({"202600000001", "产品编号:B1 产品名称:矿泉水"}));
    list->Free();
}
