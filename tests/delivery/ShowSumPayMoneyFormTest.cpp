// The settlement sheet over a settlement of three products.
#include <gtest/gtest.h>

#include "GridFooterValueUnit.h"
#include "KVExcelUnit.h"
#include "KVGridLayoutSchemaUnit.h"
#include "ModalDriver.h"
#include "SelectPrintTableFormUnit.h"
#include "SellFieldLayoutUnit.h"
#include "SettlementFixture.h"
#include "ShowSumPayMoneyFormUnit.h"

namespace {

class SettlementSheet : public SettlementTest {
protected:
    void SetUp() override {
        RegisterSellFieldLayoutSchema();
        RegisterGridLayoutSchema();
        SettlementTest::SetUp();
        Bill("B1", "现金结账", 36);
        Line("B1", 1, "P3", 2, 1, 3);
        Line("B1", 2, "P1", 5, 3, 30);
        Bill("B2", "现金结账", 20);
        Line("B2", 1, "P2", 1, 2, 4);
        Line("B2", 2, "P1", 5, 1, 10);
        ASSERT_TRUE(Run("2026-01-03", "备注一"));
        Layout = OpenSqlQuery(MainDatabaseName, "SELECT * FROM SYS_SELL_DETAIL_FIELD_TABLE ORDER BY FIELD_ORDER");
    }
    std::unique_ptr<TShowSumPayMoneyForm> Open(bool manage) {
        auto form = std::make_unique<TShowSumPayMoneyForm>(nullptr);
        form->SumRecordID = Sheets.front();
        form->LineLayoutQuery = Layout.get();
        form->Rights.Print = true;
        form->Rights.Manage = manage;
        form->FormShow(nullptr);
        return form;
    }
    std::unique_ptr<TQuery> Layout;
};

TEST_F(SettlementSheet, ShowsTheProductRowsByCodeWithTheirSums) {
    auto form = Open(false);
    EXPECT_EQ(form->Caption(), "送水单据日结窗口");
    EXPECT_EQ(form->Width(), 689);
    EXPECT_EQ(form->Label_SumRecordID->Caption(), "2026010501");
    EXPECT_EQ(form->Label_SumDate->Caption(), "2026-01-03");
    EXPECT_EQ(form->HeaderValues.back()->Caption(), "备注一");
    QStringList codes;
    for (form->QyDetail->First(); !form->QyDetail->Eof(); form->QyDetail->Next())
        codes << form->QyDetail->FieldByName("ENDPRODUCT_ID")->AsString();
    EXPECT_EQ(codes, QStringList({"P1", "P2", "P3"}));
    QStringList captions;
    TKVNDBGrid* grid = form->Grid;
    for (int i = 0; i < grid->ColumnCount(); ++i)
        if (grid->Columns(i)->Visible())
            captions << grid->Columns(i)->Title();
    EXPECT_EQ(captions, QStringList({"产品编号", "产品名称", "单位", "数量", "金额", "合计水票数", "成本金额", "利润金额"}));
    EXPECT_EQ(grid->FooterText(grid->ColumnOfField("ENDPRODUCT_ID")), "合计");
    EXPECT_EQ(grid->FooterText(grid->ColumnOfField("ENDPRODUCT_NAME")), "3");
    QString sum;
    GetGridFooterValue(grid, "NDETAIL_SELL_NUMBER", sum);
    EXPECT_EQ(sum.toDouble(), 7);
    GetGridFooterValue(grid, "DETAIL_SELL_COST_MONEY", sum);
    EXPECT_EQ(sum.toDouble(), 24);
}

TEST_F(SettlementSheet, PrintHandsTheChooserTheSheetsInputs) {
    auto form = Open(true);
    TSelectPrintTableForm* seen = nullptr;
    QStringList excel, footer;
    OnNextModal<TSelectPrintTableForm>([&](TSelectPrintTableForm* chooser) {
        seen = chooser;
        EXPECT_EQ(chooser->PrintIndex, "ShowSumPayMoneyForm");
        EXPECT_EQ(chooser->SingleTitle, "设置送水日结单(主从报表模版)");
        EXPECT_EQ(chooser->TemplateKind, 2);
        EXPECT_EQ(chooser->DataSetBinding1, "M,ShowSumPayMoneyForm.Query");
        EXPECT_EQ(chooser->DataSetBinding2, "D,ShowSumPayMoneyForm.QyDetail");
        EXPECT_EQ(chooser->KVExcel->ReportName, "送水日结单");
        EXPECT_TRUE(chooser->ExcelNumbered);
        EXPECT_EQ(chooser->MasterFields.size(), chooser->DetailFields.size());
        for (const auto& f : chooser->ExcelFields)
            excel << f.Caption;
        for (const auto& f : chooser->ExcelFooter)
            footer << f.Caption;
        chooser->SetModalResult(mrCancel);
    });
    form->Button_Print->Click();
    EXPECT_TRUE(seen);
    EXPECT_EQ(excel, QStringList({"产品编号", "产品名称", "数量", "金额", "合计水票数", "成本金额", "利润金额"}));
    ASSERT_EQ(footer.size(), 7);
    EXPECT_TRUE(footer[0].isEmpty());
    EXPECT_EQ(footer[2].toDouble(), 7);
}

TEST_F(SettlementSheet, UnknownSettlementShowsAnEmptySheet) {
    Sheets = QStringList{"0000000000"};
    auto form = Open(false);
    EXPECT_TRUE(form->QyDetail->IsEmpty());
    EXPECT_TRUE(form->Label_SumRecordID->Caption().isEmpty());
}

}  // namespace
