#include <gtest/gtest.h>

#include <QCoreApplication>

#include "BillQuerySetUpUnit.h"
#include "DataSchemaUnit.h"
#include "FieldLayoutTableUnit.h"
#include "KV3DLABELUnit.h"
#include "KVEditUnit.h"
#include "KVFunUnit.h"
#include "KVGridLayoutSchemaUnit.h"
#include "MainDatabaseFixture.h"
#include "ProductsSchemaUnit.h"
#include "PurchasingSchemaUnit.h"
#include "QueuedChoices.h"
#include "RecordingPresenter.h"
#include "RightsSchemaUnit.h"
#include "SelectStockEndproductDetailFormUnit.h"
#include "SharedState.h"
#include "StockBillRecordsUnit.h"
#include "StockFieldLayoutUnit.h"
#include "StockLineColumnsUnit.h"
#include "UpdateSqlUnit.h"
#include "VclTestSupport.h"

namespace {

// The opener: the bill-header query as a purchase bill list sets it up, and its layout queries.
class TTestStockList : public TForm {
public:
    explicit TTestStockList(bool autoNumbers) : TForm(nullptr) {
        SetName(QStringLiteral("StockEndproductForm"));
        Regions = Open("QyRegion", "SELECT * FROM KV_PROVIDER_REGION_TABLE");
        Query = Add<TKVQuery>(this, "Query");
        UpdateSQL1 = Add<TUpdateSQL>(this, "UpdateSQL1");
        QStringList columns = {"BILL_RECORD_ID", "BILL_ID", "BILL_TYPE", "PROVIDER_REGION_ID", "STATUS", "BILL_DATE",
                               "PROVIDER_RECORD_ID", "BILL_STTAX_SHOULD_MONEY", "BILL_EMPLOYEE_NAME", "BILL_TEXT_NOTE",
                               "EDIT_NAME", "EDIT_DATE", "CREATE_NAME", "CREATE_DATE"};
        FillBillStatements(*UpdateSQL1, QStringLiteral("KV_STOCK_MASTER_TABLE"), columns, {QStringLiteral("BILL_RECORD_ID")});
        PrepareEditingQuery(*Query, QStringLiteral("KV_STOCK_MASTER_TABLE"), *UpdateSQL1);
        auto inserts = std::make_shared<TInsertDataArray>();
        inserts->push_back(BillInsertItem("BILL_RECORD_ID", "T", {}, 12, "B"));
        inserts->push_back(BillInsertItem("STATUS", "A", StockStatusOpen));
        inserts->push_back(BillInsertItem("CREATE_NAME", "A", CurrentUserName));
        inserts->push_back(BillInsertItem("BILL_DATE", "A", CurrentDateText));
        inserts->push_back(autoNumbers ? BillInsertItem("BILL_ID", "Y", {}, 11) : BillInsertItem("BILL_ID", "A", "  "));
        Query->SetInsertData(inserts);
        Query->SetEditData(BillEditStamps());
        Query->ActiveStatus = true;
        Query->SetStatusEditValue(StockStatusOpen);
        Query->SQL().SetText(QStringLiteral(
            "SELECT A.*,B.PROVIDER_ID,B.PROVIDER_NAME,B.PROVIDER_RELATION_NAME,B.PROVIDER_PHONE,B.PROVIDER_ADD "
            "FROM KV_STOCK_MASTER_TABLE A LEFT JOIN KV_PROVIDER_TABLE B ON A.PROVIDER_RECORD_ID = B.PROVIDER_RECORD_ID "
            "ORDER BY A.BILL_ID"));
        Query->BeforePost = [](TDataSet* ds) {
            TField* total = ds->FieldByName(QStringLiteral("BILL_STTAX_SHOULD_MONEY"));
            if (total->AsString().isEmpty()) total->SetAsFloat(0);
        };
        Query->OpenQuery();
        SeedLayouts();
        HeaderLayout = Open("QyMaster", "SELECT  *  FROM  SYS_STOCK_MASTER_FIELD_TABLE  ORDER BY FIELD_ORDER");
        LineLayout = Open("QyDetail", "SELECT  *  FROM  SYS_STOCK_DETAIL_FIELD_TABLE   ORDER BY FIELD_ORDER");
        ProductLayout = Add<TKVQuery>(this, "QyProduct");
        ProductLayout->SetDatabaseName(MainDatabaseName);
        ProductLayout->SQL().SetText(QStringLiteral("SELECT  *  FROM  SYS_ENDPRODUCT_FIELD_TABLE  ORDER BY FIELD_ORDER"));
    }
    void SeedLayouts() {
        FillEmptyLayoutTable(StockMasterFieldLayout());
        FillEmptyLayoutTable(StockDetailFieldLayout());
    }
    TQuery* Open(const char* name, const char* sql) {
        auto* q = Add<TQuery>(this, QString::fromLatin1(name));
        q->SetDatabaseName(MainDatabaseName);
        q->SQL().SetText(QString::fromLatin1(sql));
        q->Open();
        return q;
    }
    TQuery* Regions;
    TKVQuery* Query;
    TUpdateSQL* UpdateSQL1;
    TQuery* HeaderLayout;
    TQuery* LineLayout;
    TKVQuery* ProductLayout;
};

class StockBillWindowTest : public MainDatabaseFixture {
protected:
    void SetUp() override {
        MainDatabaseFixture::SetUp();
        RegisterDataSchema();
        RegisterProductsSchema();
        RegisterPurchasingSchema();
        RegisterGridLayoutSchema();
        RegisterRightsSchema();
        Main = std::make_unique<TForm>(nullptr);
        Application->SetMainForm(Main.get());
        CurrentUserID = QStringLiteral("U01");
        CurrentUserName = QStringLiteral("张三");
        CurrentDateText = QStringLiteral("2024-05-06");
        Exec("INSERT INTO KV_PROVIDER_TABLE (PROVIDER_RECORD_ID, PROVIDER_ID, PROVIDER_NAME, PROVIDER_PHONE) VALUES "
             "('P1', 'C01', '甲厂', '123')");
        Exec("INSERT INTO BOM_ENDPRODUCT_TABLE (ENDPRODUCT_RECORD_ID, ENDPRODUCT_TYPE_ID, ENDPRODUCT_ID, ENDPRODUCT_NAME) "
             "VALUES ('E1', 'T1', 'A1', '桶装水')");
    }
    void TearDown() override {
        if (Form) Form->Free();
        List.reset();
        QCoreApplication::sendPostedEvents();
        EXPECT_TRUE(Errors.messages.isEmpty()) << Errors.messages.join("; ").toStdString();
        Application->SetMainForm(nullptr);
        Main.reset();
        MainDatabaseFixture::TearDown();
    }
    static void Exec(const char* sql) { ASSERT_TRUE(ExecSql(MainDatabaseName, QString::fromUtf8(sql))) << sql; }
    void Bills() {
        Exec("INSERT INTO KV_STOCK_MASTER_TABLE (BILL_RECORD_ID, BILL_ID, BILL_TYPE, STATUS, PROVIDER_RECORD_ID) VALUES "
             "('B1', '0001', '采购入库', '未审核', 'P1'), ('B2', '0002', '采购退货', '未审核', 'P1')");
        Exec("INSERT INTO KV_STOCK_DETAIL_TABLE (BILL_RECORD_ID, DETAIL_RECORD_ID, ENDPRODUCT_ID, ENDPRODUCT_NAME, "
             "DETAIL_STOCK_NUMBER, DETAIL_STOCK_MONEY) VALUES ('B1', 1, 'A1', '桶装水', 2, 20), "
             "('B2', 1, 'A1', '桶装水', -3, -30)");
    }
    void Open(bool autoNumbers = false, bool fixed = false) {
        List = std::make_unique<TTestStockList>(autoNumbers);
        Form = CreateForm<TSelectStockEndproductDetailForm>(Application);
        Form->MasterDataSet = List->Query;
        Form->Rights.Add = true;
        Form->Rights.Print = true;
        Form->AutoBillNumber = autoNumbers;
        Form->ProviderFixed = fixed;
        if (fixed) {
            Form->FixedProviderRecordID = QStringLiteral("P1");
            Form->FixedProviderID = QStringLiteral("C01");
            Form->FixedProviderName = QStringLiteral("甲厂");
        }
        Form->NewBillRegionID = QStringLiteral("G001");
        Form->HeaderLayoutQuery = List->HeaderLayout;
        Form->LineLayoutQuery = List->LineLayout;
        Form->ProductLayoutQuery = List->ProductLayout;
        Form->ProviderRegionQuery = List->Regions;
        Form->BillUpdateSQL = List->UpdateSQL1;
        Form->DefaultTaxRate = QStringLiteral("17");
        Form->PrintBinding = QStringLiteral("M,StockEndproductForm.Query");
        Form->Show();
    }
    template <class T>
    T* Control(const char* name) const {
        return dynamic_cast<T*>(Form->FindComponent(QString::fromLatin1(name)));
    }
    QString Banner() const { return Form->Label240->Caption(); }
    // 保存 as its button runs it: a refusal ends the handler only.
    void Save() { Guarded(Form, [this] { Form->button_saveClick(Form); }); }

    std::unique_ptr<TForm> Main;
    std::unique_ptr<TTestStockList> List;
    TSelectStockEndproductDetailForm* Form = nullptr;
    RecordingPresenter Boxes;
    TQueuedChoices Choices;
    TExceptionRecorder Errors;
};

}  // namespace

TEST_F(StockBillWindowTest, AnEmptyListShowsTheStockInCaptionsAndRefusesALine) {
    Open();
    EXPECT_EQ(Form->Caption(), "产品采购单据录入编辑窗口");
    EXPECT_EQ(Form->Name(), "SelectStockEndproductDetailForm");
    EXPECT_EQ(Form->Width(), 818);
    EXPECT_EQ(Banner(), "采购入库单");
    EXPECT_EQ(Form->BillCaption, "产品采购单");
    EXPECT_EQ(Form->Panel5->Height(), 74);
    EXPECT_EQ(Form->Panel3->Height(), 94);
    EXPECT_EQ(Form->HeaderLabels[3]->Caption(), "厂商名称");
    Boxes.Clear();
    Form->button_add->Click();
    EXPECT_EQ(Boxes.LastText(), "请按[新单F3]按钮增加一个新产品采购单");
    EXPECT_TRUE(Form->Query->GetActive());
    EXPECT_TRUE(Form->Query->IsEmpty());
}

TEST_F(StockBillWindowTest, NewBillsOfBothTypesAndAFixedProvider) {
    Open(false, true);
    const struct {
        int Choice;
        const char* Type;
        const char* Banner;
        const char* Bill;
    } cases[] = {{1, "采购入库", "采购入库单", "产品采购单"}, {2, "采购退货", "采购退货单", "产品采购退货单"}};
    auto* provider = Control<TKVDBComboEdit>("KVDBComboEdit_PROVIDER_NAME");
    for (const auto& c : cases) {
        Choices.Answers = {c.Choice};
        Form->Button_New->Click();
        ASSERT_TRUE(Form->NewBillPending) << c.Type << Boxes.LastText().toStdString() << Errors.messages.join(";").toStdString();
        EXPECT_EQ(Choices.Asked.back().Caption, "操作选择");
        EXPECT_EQ(List->Query->FieldByName("BILL_TYPE")->AsString(), QString::fromUtf8(c.Type));
        EXPECT_EQ(List->Query->FieldByName("BILL_ID")->AsString(), "  ");
        EXPECT_EQ(List->Query->FieldByName("PROVIDER_REGION_ID")->AsString(), "G001");
        EXPECT_EQ(List->Query->FieldByName("PROVIDER_RECORD_ID")->AsString(), "P1");
        EXPECT_EQ(List->Query->FieldByName("PROVIDER_NAME")->AsString(), "甲厂");
        EXPECT_EQ(Banner(), QString::fromUtf8(c.Banner));
        EXPECT_EQ(Form->BillCaption, QString::fromUtf8(c.Bill));
        EXPECT_FALSE(provider->ButtonVisible());
        EXPECT_TRUE(Form->Query->State() == dsInsert);
        EXPECT_EQ(Form->Query->FieldByName("DETAIL_STOCK_TAX_RATE")->AsString(), "17");
        // The unbound editors take the typing while the line is entered.
        EXPECT_TRUE(Control<TControl>("KVEdit_DETAIL_STOCK_NUMBER")->Visible());
        EXPECT_FALSE(Control<TControl>("KVDBEdit_DETAIL_STOCK_NUMBER")->Visible());
        Form->button_cancel->Click();
        EXPECT_FALSE(Form->NewBillPending);
        EXPECT_EQ(SqlNumber("SELECT COUNT(*) FROM KV_STOCK_MASTER_TABLE"), 0);
        EXPECT_TRUE(List->Query->IsEmpty());
        EXPECT_FALSE(provider->ButtonVisible());
        EXPECT_TRUE(Control<TControl>("KVDBEdit_DETAIL_STOCK_NUMBER")->Visible());
    }
    TColor background = clWindow, font = clWindowText, footer = clBlack;
    StockLineCellColours("未审核", "采购退货", background, font, footer);
    EXPECT_EQ(background, RGBColor(208, 255, 220));
    EXPECT_EQ(font, clRed);
    EXPECT_EQ(footer, clRed);
}

TEST_F(StockBillWindowTest, NavigationKeepsTheLinesOfEachBillAndShowsItsSign) {
    Bills();
    Open();
    EXPECT_EQ(Form->Query->RecordCount(), 1);
    EXPECT_EQ(Form->Query->FieldByName("NDETAIL_STOCK_NUMBER")->AsString(), "2");
    Boxes.Clear();
    Form->button1_prior->Click();
    EXPECT_EQ(Boxes.LastText(), "已到第一个纪录");
    EXPECT_EQ(Form->Query->FieldByName("DETAIL_RECORD_ID")->AsString(), "1");
    Form->button1_next->Click();
    EXPECT_EQ(Banner(), "采购退货单");
    EXPECT_EQ(Form->Query->FieldByName("DETAIL_STOCK_NUMBER")->AsString(), "-3");
    EXPECT_EQ(Form->Query->FieldByName("NDETAIL_STOCK_NUMBER")->AsString(), "3");
    EXPECT_EQ(Form->Query->FieldByName("NDETAIL_STOCK_MONEY")->AsString(), "30");
    // 编辑 fills the unbound editors with the positive values first.
    Form->button_edit->Click();
    EXPECT_EQ(Control<TCustomEdit>("KVEdit_DETAIL_STOCK_NUMBER")->Text(), "3");
    EXPECT_EQ(Control<TCustomEdit>("KVEdit_DETAIL_STOCK_MONEY")->Text(), "30");
    EXPECT_EQ(Form->PriorLineTotals[0], -3);
    Form->button_cancel->Click();
    EXPECT_EQ(SqlNumber("SELECT COUNT(*) FROM KV_STOCK_DETAIL_TABLE"), 2);
}

TEST_F(StockBillWindowTest, TheHeaderCheckRefusesANumberTakenWithinItsTypeAndTheSameProductAsks) {
    Bills();
    Open();
    Exec("DELETE FROM KV_STOCK_DETAIL_TABLE WHERE BILL_RECORD_ID = 'B2'");
    const struct {
        int Choice;
        bool Refused;
    } cases[] = {{1, true}, {2, false}};
    for (const auto& c : cases) {
        Choices.Answers = {c.Choice};
        Form->Button_New->Click();
        ASSERT_TRUE(Form->NewBillPending);
        List->Query->FieldByName("BILL_ID")->SetAsString("0001");
        Form->Query->FieldByName("ENDPRODUCT_ID")->SetAsString("A1");
        Form->Query->FieldByName("ENDPRODUCT_NAME")->SetAsString("桶装水");
        Boxes.Clear();
        Save();
        if (c.Refused) {
            EXPECT_EQ(Boxes.LastText(), "单据编号重复");
            Form->button_cancel->Click();
            Form->button_cancel->Click();
        } else {
            EXPECT_NE(Boxes.LastText(), "单据编号重复");
        }
    }
    EXPECT_EQ(SqlNumber("SELECT COUNT(*) FROM KV_STOCK_MASTER_TABLE WHERE BILL_ID = '0001'"), 2);
    // The same product again on that bill asks; No keeps the line open.
    Form->button_add->Click();
    ASSERT_TRUE(Form->Query->State() == dsInsert);
    Form->Query->FieldByName("ENDPRODUCT_ID")->SetAsString("A1");
    Form->Query->FieldByName("ENDPRODUCT_NAME")->SetAsString("桶装水");
    Boxes.Answers = {false};
    Save();
    EXPECT_TRUE(Boxes.LastText().startsWith("已有此产品编号的产品记录，记录重复是否保存"));
    EXPECT_TRUE(Form->Query->State() == dsInsert);
    Form->button_cancel->Click();
}

TEST_F(StockBillWindowTest, FirstFocusFollowsAutomaticNumbersAndTheStockCardNeedsItsRight) {
    Bills();
    Open(true);
    EXPECT_EQ(List->Query->ActiveControl, "KVDBComboEdit_BILL_DATE");
    Boxes.Clear();
    Form->SpeedButton5->Click();
    EXPECT_EQ(Boxes.LastText(), "您没有在程序\"产品库存资料管理\"中的权限");
    EXPECT_EQ(SqlNumber("SELECT COUNT(*) FROM SYS_ENDPRODUCT_FIELD_TABLE"), 0);
    EXPECT_TRUE(Form->SpeedButton5->Enabled());
}

TEST_F(StockBillWindowTest, TheProviderButtonCopiesThePickedProviderOnlyWhileTheHeaderIsEdited) {
    Bills();
    Open();
    int runs = 0;
    Form->PickProvider = [&runs](const TProviderPickInputs&, std::map<QString, QString>& picked) {
        ++runs;
        picked = {{"PROVIDER_RECORD_ID", "P9"}, {"PROVIDER_ID", "C09"}, {"PROVIDER_NAME", "乙厂"},
                  {"PROVIDER_PHONE", "999"}, {"PROVIDER_REGION_ID", "G00101"}};
        return true;
    };
    Form->KVDBComboEdit_PROVIDER_NAMEButtonClick(Form);
    EXPECT_EQ(runs, 0);
    Form->button_edit->Click();
    Form->KVDBComboEdit_PROVIDER_NAMEButtonClick(Form);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(List->Query->FieldByName("PROVIDER_RECORD_ID")->AsString(), "P9");
    EXPECT_EQ(List->Query->FieldByName("PROVIDER_NAME")->AsString(), "乙厂");
    EXPECT_EQ(List->Query->FieldByName("PROVIDER_REGION_ID")->AsString(), "G00101");
    Form->button_cancel->Click();
    EXPECT_EQ(SqlNumber("SELECT COUNT(*) FROM KV_STOCK_MASTER_TABLE WHERE PROVIDER_RECORD_ID = 'P9'"), 0);
}
