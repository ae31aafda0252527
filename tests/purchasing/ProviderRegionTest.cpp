/*
 * Drives the supplier region window through its buttons and checks the tree, the region table and
 * the printouts. A test opens the form with Open, picks a node with Select and then clicks add,
 * delete or print, while message boxes and choice dialogs take their answers from the queues of
 * the base fixture. Results are read back by SQL as well as from the form, so a change that
 * reaches just the screen is noticed. Rows inserted by SQL that Select has to find go in before
 * Open.
 */
#include <gtest/gtest.h>

#include <QPointer>

#include "ExcelApplicationUnit.h"
#include "KVChildUnit.h"
#include "PrevFormUnit.h"
#include "ProviderRegionFormUnit.h"
#include "ProvidersFixture.h"
#include "RecordingOpener.h"
#include "PurchasingWindowsUnit.h"
#include "SysOptionsUnit.h"
#include "WindowFactoryUnit.h"
#include "WorkbookReaderUnit.h"

namespace {

// The workbooks the preview exports are recorded in Opened.
class ProviderRegions : public ProvidersTest, public TRecordingOpener {
protected:
    void SetUp() override {
        ProvidersTest::SetUp();
        Grant("基本数据录入编辑", "厂商区域资料录入编辑", {"ADD_RIGHT", "PRINT_RIGHT"});
    }
    // The preview and the form go first, while the surroundings the base fixture set up still
    // stand. Deleting a null pointer does nothing, so a test that showed no preview ends here as
    // well.
    void TearDown() override {
        delete CurrentPrevForm.data();
        delete Form.data();
        ProvidersTest::TearDown();
    }
    // An earlier form is deleted first, so a test may call this again. The window is created by
    // its registered name, hence the registration before it; a window of another class leaves Form
    // null and stops at the assertion.
    void Open() {
        delete Form.data();
        RegisterPurchasingWindows();
        Form = dynamic_cast<TProviderRegionForm*>(CreateRegisteredWindow("ProviderRegionForm", Main.get()));
        ASSERT_NE(Form.data(), nullptr);
        Form->KVChild->NotTopShow = true;
        Form->KVChild->ShowChild(ChildShowMode);
    }
    // A failed ASSERT leaves just this helper: the calling test runs on with the old selection.
    void Select(const QString& code) {
        TTreeNode* node = code == "G001" ? Form->KVTreeView->RootNode() : NodeOf(Form->KVTreeView, code);
        ASSERT_NE(node, nullptr) << code.toStdString();
        Form->KVTreeView->SetSelected(node);
    }
    // The query has to go to dsInsert on add and back to dsBrowse on save. A refusal appears in a
    // message box, so its last text is attached to the failure.
    void AddRegion(const QString& name) {
        Form->button_add->Click();
        ASSERT_EQ(Form->Query->State(), dsInsert) << Boxes.LastText().toStdString();
        Form->KVDBEdit1->SetText(name);
        Form->Query->FieldByName("PROVIDER_REGION_NAME")->SetAsString(name);
        Form->button_save->Click();
        ASSERT_EQ(Form->Query->State(), dsBrowse) << Boxes.LastText().toStdString();
    }
    static QString CodeOrder(const QString& name) {
        return Value("SELECT PROVIDER_REGION_ID || '/' || ORDER_ID FROM KV_PROVIDER_REGION_TABLE WHERE "
                     "PROVIDER_REGION_NAME = " +
                     QuotedStr(name));
    }
    // Prints with the choice; the preview shown, or null.
    TPrevForm* Print(int choice) {
        // With the old preview gone, a non-null result can come only from this click.
        delete CurrentPrevForm.data();
        Choices.Answers = {choice};
        Form->button_print->Click();
        return CurrentPrevForm.data();
    }
    QPointer<TProviderRegionForm> Form;
};

TEST_F(ProviderRegions, CodesAndOrdersAcrossLevelsAndTheFourLevelRefusal) {
    Open();
    EXPECT_EQ(Form->Caption(), "厂商区域资料录入编辑窗口");
    EXPECT_EQ(Form->KVTreeView->RootNode()->Text(), "厂商区域");
    EXPECT_LT(Form->KVDBEdit3->Top(), Form->KVDBEdit1->Top()) << "序号 above 区域名称";
    EXPECT_EQ(Form->KVDBEdit3->DataField(), "ORDER_ID");
    Select("G001");
    AddRegion("南区");
    // The first-level regions 001 and 002 hold orders 1 and 3, so the new one gets order 4: one
    // past the highest, not the number of siblings plus one.
    EXPECT_EQ(CodeOrder("南区"), "003/4");
    // Each round goes one level deeper: 001001 gets the child 001001001, and that one gets
    // 001001001001, both with order 1 as first children.
    QString parent = "001001";
    for (const char* name : {"东一甲", "东一甲1"}) {
        Select(parent);
        AddRegion(QString::fromUtf8(name));
        EXPECT_EQ(CodeOrder(QString::fromUtf8(name)), parent + "001/1");
        parent += "001";
    }
    Select("001001001001");
    Form->button_add->Click();
    EXPECT_EQ(Boxes.LastText(), "厂商区域只能有四级");
    EXPECT_EQ(Form->Query->State(), dsBrowse);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM KV_PROVIDER_REGION_TABLE"), 6);
}

TEST_F(ProviderRegions, DeleteGuardsInTheirOrder) {
    Exec("INSERT INTO KV_PROVIDER_REGION_TABLE (PROVIDER_REGION_ID, PRIOR_ID, PROVIDER_REGION_NAME, ORDER_ID) VALUES "
         "('003', 'G001', '南区', 3), ('004', 'G001', '北区', 4), ('005', 'G001', '中区', 5)");
    // P2 is the one supplier in 002. With it gone, nothing guards that region and it can be
    // deleted at the end.
    Exec("DELETE FROM KV_PROVIDER_TABLE WHERE PROVIDER_RECORD_ID = 'P2'");
    Provider("P3", "003", "H003", "丙厂", "未审核");
    Exec("INSERT INTO KV_STOCK_MASTER_TABLE (BILL_RECORD_ID, PROVIDER_REGION_ID) VALUES ('B1', '004')");
    Exec("INSERT INTO KV_STOCK_PAY_MONEY_TABLE (PROVIDER_RECORD_ID, STOCK_PAY_RECORD_ID, PROVIDER_REGION_ID) VALUES "
         "('X', 'M1', '005')");
    Open();
    // Each code meets a different guard: 001 has the child 001001, 003 has supplier P3, 004 has
    // bill B1, 005 has payment M1, and G001 is the root.
    const struct {
        const char* Code;
        const char* Text;
    } cases[] = {
        {"001", "请先删除该厂商区域的下级厂商区域"},
        {"003", "厂商资料管理窗口里有该厂商区域下的厂商资料,不能删除该厂商区域"},
        {"004", "产品采购资料管理窗口里有该厂商区域下的产品采购资料,不能删除该厂商区域"},
        {"005", "产品采购付款资料管理窗口里有该厂商区域下的产品采购付款资料,不能删除该厂商区域"},
        {"G001", "根节点不能删除"},
    };
    for (const auto& c : cases) {
        Select(QLatin1String(c.Code));
        // Without this, the message of the case before could pass for this one.
        Boxes.Clear();
        Form->button_delete->Click();
        EXPECT_EQ(Boxes.LastText(), QString::fromUtf8(c.Text)) << c.Code;
    }
    EXPECT_EQ(Count("SELECT COUNT(*) FROM KV_PROVIDER_REGION_TABLE"), 6);
    Select("002");
    Boxes.Answers.push_back(true);
    Form->button_delete->Click();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM KV_PROVIDER_REGION_TABLE WHERE PROVIDER_REGION_ID = '002'"), 0);
    EXPECT_EQ(NodeOf(Form->KVTreeView, "002"), nullptr);
}

// Root with choice 1: 1, 2 and the two inner rows indented; 36 first-level rows make two pages of 35.
TEST_F(ProviderRegions, PrintRowsPagesAndExcel) {
    Open();
    Select("G001");
    ASSERT_NE(Print(1), nullptr);
    QStringList names;
    for (Form->PrintList->First(); !Form->PrintList->Eof(); Form->PrintList->Next())
        names << Form->PrintList->FieldByName("PROVIDER_REGION_NAME")->AsString();
    // The numbers count the position under the parent, not ORDER_ID: the orders are 1, 2 and 3,
    // the list shows 1, 1 and 2.
    EXPECT_EQ(names, QStringList({"1.东区", "  1.东一", "2.西区"}));
    EXPECT_TRUE(Form->RepRegion->PageTexts(0).contains("厂商区域列表"));
    CurrentPrevForm->Button_Excel->Click();
    ASSERT_EQ(Opened.size(), 1);
    const auto sheet = ReadWorkbook(Opened.back());
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->Fields(0)->FieldName(), "厂商区域");
    EXPECT_EQ(sheet->RecordCount(), 3);

    // Adds 34 rows to the two first-level ones. The first arg pads 3 to 003, the second fills both
    // places marked %2.
    for (int i = 3; i <= 36; ++i)
        Exec(QStringLiteral("INSERT INTO KV_PROVIDER_REGION_TABLE (PROVIDER_REGION_ID, PRIOR_ID, PROVIDER_REGION_NAME, "
                            "ORDER_ID) VALUES ('%1', 'G001', '区%2', %2)")
                 .arg(i, 3, 10, QLatin1Char('0'))
                 .arg(i));
    for (int choice : {1, 2}) {
        ASSERT_NE(Print(choice), nullptr);
        TQuickRep* report = choice == 1 ? Form->RepRegion : Form->RepRegionOrder;
        EXPECT_EQ(report->PageCount(), 2) << choice;
        EXPECT_TRUE(report->PageTexts(0).contains("共2页"));
    }
    EXPECT_EQ(Form->PrintList->FieldByName("PROVIDER_REGION_NAME")->AsString(), "东区") << "choice 2 has no numbers";
}

}  // namespace
