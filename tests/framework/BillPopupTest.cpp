#include <gtest/gtest.h>

#include "FrameworkFixture.h"
#include "KVAppPopBillFormUnit.h"
#include "SharedState.h"
#include "UpdateSqlUnit.h"

namespace {

void MakeEditable(TKVQuery* query, TUpdateSQL* update, const QString& table, const QString& key,
                  const QStringList& columns) {
    QStringList sets, params;
    for (const QString& c : columns) {
        sets << QStringLiteral("%1 = :%1").arg(c);
        params << ":" + c;
    }
    update->ModifySQL().SetText(QStringLiteral("update %1 set %2 where %3 = :OLD_%3").arg(table, sets.join(", "), key));
    update->InsertSQL().SetText(
        QStringLiteral("insert into %1 (%2) values (%3)").arg(table, columns.join(", "), params.join(", ")));
    update->DeleteSQL().SetText(QStringLiteral("delete from %1 where %2 = :OLD_%2").arg(table, key));
    query->SetDatabaseName(MainDatabaseName);
    query->SetCachedUpdates(true);
    query->SetRequestLive(true);
    query->SetUpdateObject(update);
    query->SetTableName(table);
}

// The list window's bill-header query, as a caller hands it in.
class TTestBillList : public TForm {
public:
    TTestBillList() : TForm(nullptr) {
        Query = Add<TKVQuery>(this, "Query");
        MakeEditable(Query, Add<TUpdateSQL>(this, "UpdateSQL1"), "KV_BILL", "BILL_ID", {"BILL_ID", "CLIENT", "STATUS"});
        Query->SQL().SetText("SELECT * FROM KV_BILL ORDER BY BILL_ID");
        Query->SetStatusEditValue("未审核");
        Query->OnNewRecord = [this](TDataSet* ds) {
            ds->FieldByName("BILL_ID")->SetAsString(QStringLiteral("N%1").arg(++Counter));
            ds->FieldByName("STATUS")->SetAsString("未审核");
        };
    }
    TKVQuery* Query;
    int Counter = 0;
};

// A bill window over KV_LINE: a line belongs to its bill by BILL_ID and is found by its product,
// which it needs.
class TTestBillForm : public TKVAppPopBillForm {
public:
    TTestBillForm() : TKVAppPopBillForm(nullptr) {
        Lines = Add<TKVQuery>(this, "QueryDetail");
        MakeEditable(Lines, Add<TUpdateSQL>(this, "UpdateSQL2"), "KV_LINE", "PRODUCT",
                     {"BILL_ID", "PRODUCT", "CREATE_NAME"});
        Lines->SQL().SetText("SELECT * FROM KV_LINE WHERE BILL_ID = :BILL_ID ORDER BY PRODUCT");
        auto fields = std::make_shared<TFieldsDataArray>();
        TFieldsData product;
        product.FieldName = "PRODUCT";
        product.Caption = "产品";
        product.Required = true;
        fields->push_back(product);
        Lines->SetFieldsData(fields);
        Lines->OnNewRecord = [](TDataSet* ds) { ds->FieldByName("CREATE_NAME")->SetAsString(CurrentUserName); };
        Lines->BeforePost = [this](TDataSet* ds) {
            ds->FieldByName("BILL_ID")->SetAsString(MasterDataSet->FieldByName("BILL_ID")->AsString());
        };
    }
    void FormShow(TObject* Sender) override {
        BillCaption = "送水单据";
        LineCaption = "送水明细";
        DetailQuery = Lines;
        PrepareQuery(Lines);
        TKVAppPopBillForm::FormShow(Sender);
    }
    // Shows the lines of the current bill.
    void ReloadLines() {
        Lines->CloseQuery();
        Lines->ParamByName("BILL_ID")->SetAsString(MasterDataSet->FieldByName("BILL_ID")->AsString());
        Lines->OpenQuery();
    }
    TKVQuery* Lines;
};

}  // namespace

class BillPopup : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        Exec("CREATE TABLE KV_BILL (BILL_ID VARCHAR(10) PRIMARY KEY, CLIENT VARCHAR(20), STATUS VARCHAR(10))");
        Exec("CREATE TABLE KV_LINE (BILL_ID VARCHAR(10), PRODUCT VARCHAR(20) PRIMARY KEY, CREATE_NAME VARCHAR(20))");
        Exec("INSERT INTO KV_BILL VALUES ('A1', '老王', '未审核')");
        List = std::make_unique<TTestBillList>();
        Bill = CreateForm<TTestBillForm>();
        Bill->MasterDataSet = List->Query;
        List->Query->AfterScroll = [this](TDataSet*) {
            if (Bill->MasterDataSet && Bill->MasterDataSet->Active()) Bill->ReloadLines();
        };
        List->Query->OpenQuery();
        Bill->Show();
        Main->Take();
    }
    void TearDown() override {
        Bill->Free();
        List.reset();
        FrameworkTest::TearDown();
    }
    int Count(const QString& table) { return Value("SELECT COUNT(*) FROM " + table).toInt(); }
    // 增行 while a line is being typed: its button is off then, so the descendants call the handler.
    void AddLine() {
        Guarded(Bill, [&] { Bill->button_addClick(Bill); });
    }
    void Key(WORD key) {
        Guarded(Bill, [&] { Bill->OnKeyDown(Bill, key, 0); });
    }

    std::unique_ptr<TTestBillList> List;
    TTestBillForm* Bill = nullptr;
    TQueuedChoices Choices;
};

TEST_F(BillPopup, NewBillLinesAndSaveWriteHeaderAndEachLineOnce) {
    Key(VK::F3);
    EXPECT_TRUE(Bill->NewBillPending);
    EXPECT_EQ(List->Query->State(), dsEdit);
    EXPECT_EQ(Bill->Lines->State(), dsInsert);
    EXPECT_EQ(Count("KV_BILL"), 1) << "the new header stays local until saved";
    EXPECT_EQ(Bill->ModalResult(), mrNone) << "F3 starts a bill, it does not press OK";

    Key(VK::F5);
    EXPECT_EQ(Bill->Lines->State(), dsInsert) << "增行 is off while a line is typed";
    AddLine();  // an empty line: nothing to save, no second line
    EXPECT_EQ(Bill->Lines->State(), dsInsert);
    EXPECT_EQ(Count("KV_LINE"), 0);
    Bill->Lines->FieldByName("PRODUCT")->SetAsString("桶装水");
    AddLine();
    EXPECT_EQ(Count("KV_LINE"), 1);
    EXPECT_EQ(Bill->Lines->State(), dsInsert);
    EXPECT_EQ(Bill->Lines->FieldByName("PRODUCT")->AsString(), "");
    Bill->Lines->FieldByName("PRODUCT")->SetAsString("矿泉水");
    List->Query->FieldByName("CLIENT")->SetAsString("小李");
    Key(VK::F8);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM KV_BILL WHERE BILL_ID = 'N1' AND CLIENT = '小李'"), "1");
    EXPECT_EQ(Value("SELECT COUNT(*) FROM KV_LINE WHERE BILL_ID = 'N1'"), "2");
    EXPECT_EQ(Count("KV_BILL"), 2);
    EXPECT_FALSE(Bill->NewBillPending);
    EXPECT_EQ(List->Query->State(), dsBrowse);
    EXPECT_EQ(Bill->Lines->State(), dsBrowse);
    EXPECT_TRUE(Main->Take().empty()) << "a bill popup posts no window message";
}

TEST_F(BillPopup, CancellingALinelessNewBillLeavesNoRowAndReturnsToThePreviousBill) {
    Key(VK::F3);
    Key(VK::F9);
    EXPECT_EQ(Count("KV_BILL"), 1);
    EXPECT_EQ(List->Query->RecordCount(), 1);
    EXPECT_EQ(List->Query->FieldByName("BILL_ID")->AsString(), "A1");
    EXPECT_FALSE(Bill->Lines->Active());
    EXPECT_FALSE(Bill->NewBillPending);
    EXPECT_TRUE(Boxes.Shown.empty());
}

TEST_F(BillPopup, CancelAfterASavedLineKeepsTheBill) {
    Key(VK::F3);
    Bill->Lines->FieldByName("PRODUCT")->SetAsString("桶装水");
    AddLine();
    Key(VK::F9);
    EXPECT_EQ(List->Query->RecordCount(), 2) << "the header is not deleted once a line was saved";
    EXPECT_EQ(List->Query->FieldByName("BILL_ID")->AsString(), "N1");
    EXPECT_EQ(Bill->Lines->State(), dsBrowse);
    EXPECT_EQ(Bill->Lines->RecordCount(), 1);
    EXPECT_TRUE(Bill->Lines->Active());
}

TEST_F(BillPopup, AnInvalidLineStopsTheSaveOfTheHeaderToo) {
    Key(VK::F3);
    List->Query->FieldByName("CLIENT")->SetAsString("小李");
    Key(VK::F8);
    EXPECT_EQ(Boxes.LastText(), "产品必须有一个值");
    EXPECT_EQ(Count("KV_BILL"), 1);
    EXPECT_EQ(List->Query->State(), dsEdit);
    EXPECT_TRUE(Bill->NewBillPending);
    Bill->Lines->FieldByName("PRODUCT")->SetAsString("桶装水");
    Key(VK::F8);
    EXPECT_EQ(Count("KV_BILL"), 2);
    EXPECT_EQ(Count("KV_LINE"), 1);
}

TEST_F(BillPopup, DeletingAsksForTheBillOrOffersLineOrBill) {
    Bill->ReloadLines();
    Key(VK::F7);
    EXPECT_EQ(Boxes.LastText(), "是否删除该送水单据 ?");
    EXPECT_EQ(Count("KV_BILL"), 1) << "answered No";

    Exec("INSERT INTO KV_LINE VALUES ('A1', '桶装水', NULL)");
    Bill->ReloadLines();
    Key(VK::F7);
    ASSERT_EQ(Choices.Asked.size(), 1u);
    EXPECT_EQ(Choices.Asked[0].Items, (QStringList{"删除单个送水明细", "删除该送水单据"}));
    EXPECT_EQ(Choices.Asked[0].Caption, "删除选择窗口");
    EXPECT_EQ(Count("KV_LINE"), 1) << "closing the choice deletes nothing";
    Choices.Answers = {1};
    Key(VK::F7);
    EXPECT_EQ(Count("KV_LINE"), 0);
    EXPECT_EQ(Count("KV_BILL"), 1);
    Boxes.Answers.push_back(true);
    Key(VK::F7);
    EXPECT_EQ(Count("KV_BILL"), 0);
}

TEST_F(BillPopup, AddingALineNeedsABillAndClosingWaitsForTheLines) {
    Exec("DELETE FROM KV_BILL");
    List->Query->Close();
    List->Query->OpenQuery();
    Bill->Lines->ParamByName("BILL_ID")->SetAsString("");
    Bill->Lines->OpenQuery();
    Key(VK::F5);
    EXPECT_EQ(Boxes.LastText(), "请按[新单F3]按钮增加一个新送水单据");
    Key(VK::F3);
    EXPECT_FALSE(Bill->CloseQuery());
    EXPECT_EQ(Boxes.LastText(), "必须先保存或取消新增的数据或修改后的数据");
    Key(VK::F9);
    EXPECT_TRUE(Bill->CloseQuery());
    EXPECT_TRUE(Main->Take().empty());
}
