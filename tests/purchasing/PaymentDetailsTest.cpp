// The payment details popup: its columns from the payment layout, the order asked with two sort keys
// or more, the print chooser's inputs, and an empty layout showing the status alone.
#include <gtest/gtest.h>

#include "DataSchemaUnit.h"
#include "FieldLayoutTableUnit.h"
#include "KVFunUnit.h"
#include "KVExcelUnit.h"
#include "KVGridLayoutSchemaUnit.h"
#include "MainDatabaseFixture.h"
#include "ModalDialogUnit.h"
#include "ModalDriver.h"
#include "ProviderMoneyMonthRulesUnit.h"
#include "PurchasingSchemaUnit.h"
#include "QueryUnit.h"
#include "QueuedChoices.h"
#include "RecordingPresenter.h"
#include "ReportsSchemaUnit.h"
#include "SelectPrintTableFormUnit.h"
#include "SharedState.h"
#include "ShowProviderStockMoneyFormUnit.h"
#include "StockPayMoneyFieldLayoutUnit.h"

namespace {

// Drives the payment details popup over one provider with three payments, all opened through Show.
// Show reads the stored layout rows, builds the form, runs the test's callback while the popup is
// modal and then closes it. A test that wants other columns or sort keys changes the layout table
// first and then calls Show, since the form works from the layout query opened at that moment.
// Choices supplies the answer when a sort order is asked for and records what was asked.
class PaymentDetails : public MainDatabaseFixture {
protected:
    void SetUp() override {
        // The schemas are registered before the base SetUp, because the inserts below need their
        // tables as soon as it returns.
        RegisterDataSchema();
        RegisterGridLayoutSchema();
        RegisterReportsSchema();
        RegisterPurchasingSchema();
        MainDatabaseFixture::SetUp();
        CurrentUserID = QStringLiteral("U01");
        ProviderIDCaption = QStringLiteral("厂商编号");
        ProviderNameCaption = QStringLiteral("厂商名称");
        Run("INSERT INTO KV_PROVIDER_TABLE (PROVIDER_RECORD_ID, PROVIDER_ID, PROVIDER_NAME) VALUES ('P1', 'S01', '甲厂')");
        // M1 and M2 share a date, and their numbers run against their record ids. Ordering by
        // record id would give M1, M2, M3 and by number alone M3, M2, M1, so only date then number
        // gives M2, M1, M3.
        Run("INSERT INTO KV_STOCK_PAY_MONEY_TABLE (PROVIDER_RECORD_ID, STOCK_PAY_RECORD_ID, STOCK_PAY_ID, STATUS, "
            "STOCK_PAY_DATE, STOCK_PAY_MONEY) VALUES ('P1', 'M1', 'F2', '已审核', '2024-03-02', 40), "
            "('P1', 'M2', 'F1', '未审核', '2024-03-02', 25), ('P1', 'M3', 'F0', '已审核', '2024-03-09', 5)");
        FillEmptyLayoutTable(StockPayMoneyFieldLayout(), PayablesPaymentLayoutRows());
    }
    // An ASSERT needs a function returning void, and its failure leaves only Run; the calling test
    // carries on.
    static void Run(const QString& sql) { ASSERT_TRUE(ExecSql(MainDatabaseName, sql)) << sql.toStdString(); }
    void Show(const std::function<void(TShowProviderStockMoneyForm*)>& Look) {
        // Opened again on each call so that changes a test made to the layout table are seen. The
        // member keeps the query alive while the form uses the raw pointer to it.
        Layout = OpenSqlQuery(MainDatabaseName, StockPayMoneyFieldLayout().LayoutSql);
        auto* form = CreateForm<TShowProviderStockMoneyForm>(nullptr);
        form->LayoutQuery = Layout.get();
        form->Rights.Print = true;
        form->ProviderIDText = QStringLiteral("S01");
        form->ProviderNameText = QStringLiteral("甲厂");
        // The condition completes the head, and its parameter name has to match the key in
        // SqlParams.
        form->BaseSQL = PaymentDetailsHead + QStringLiteral("A.PROVIDER_RECORD_ID = :PROVIDER_RECORD_ID");
        form->SqlParams = {{QStringLiteral("PROVIDER_RECORD_ID"), QStringLiteral("P1")}};
        // The handler is queued before ExecuteDialog, which blocks until the popup closes. A
        // failed ASSERT inside Look returns from Look alone, so the close button is still clicked
        // and the dialog ends.
        OnNextModal<TShowProviderStockMoneyForm>([&](TShowProviderStockMoneyForm* f) {
            Look(f);
            f->button_close->Click();
        });
        ExecuteDialog(form);
    }
    static QStringList Column(TDataSet* q, const char* field) {
        QStringList values;
        for (q->First(); !q->Eof(); q->Next())
            values << q->FieldByName(QString::fromLatin1(field))->AsString();
        // The walk leaves the cursor at the end, so it is put back on the first row before the
        // form goes on using the same dataset.
        q->First();
        return values;
    }
    // Hidden columns are skipped and the rest keep their grid order, so a comparison checks both
    // visibility and position.
    static QStringList Shown(TKVNDBGrid* grid) {
        QStringList shown;
        for (int i = 0; i < grid->ColumnCount(); ++i)
            if (grid->Columns(i)->Visible())
                shown << grid->Columns(i)->FieldName();
        return shown;
    }
    std::unique_ptr<TQuery> Layout;
    RecordingPresenter Boxes;
    TQueuedChoices Choices;
};

TEST_F(PaymentDetails, ColumnsFollowTheLayoutAndPrintNamesTheExportAfterTheProvider) {
    Show([](TShowProviderStockMoneyForm* f) {
        EXPECT_EQ(f->windowTitle(), "产品采购付款明细显示窗口");
        EXPECT_EQ(f->width(), 790);
        EXPECT_FALSE(f->button_find->Visible());
        EXPECT_EQ(Column(f->Query, "STOCK_PAY_RECORD_ID"), QStringList({"M2", "M1", "M3"})) << "by date, then number";
        const QStringList shown = Shown(f->Grid);
        // Only the first seven columns are pinned by position; the later ones are checked just for
        // being present or absent.
        EXPECT_EQ(shown.mid(0, 7), QStringList({"STATUS", "STOCK_PAY_ID", "STOCK_PAY_DATE", "STOCK_PAY_TEXT_FIELD1",
                                                "STOCK_PAY_MONEY", "STOCK_PAY_EMPLOYEE_NAME", "STOCK_PAY_TEXT_NOTE"}));
        EXPECT_TRUE(shown.contains("VERIFY_NAME"));
        EXPECT_FALSE(shown.contains("PROVIDER_ID"));
        EXPECT_EQ(f->PrintFieldList.size(), 3u + 6u + 6u);
        // Queued while the popup is still modal, so the chooser runs nested inside it when the
        // print button is clicked below.
        OnNextModal<TSelectPrintTableForm>([](TSelectPrintTableForm* chooser) {
            EXPECT_EQ(chooser->PrintIndex, "ShowProviderStockMoneyForm");
            EXPECT_EQ(chooser->SingleTitle, "设置产品采购付款资料(报表模版)");
            EXPECT_EQ(chooser->KVExcel->ReportName, "S01  甲厂采购付款资料");
            // A fatal check, because the loop uses one index for both lists.
            ASSERT_EQ(chooser->ExcelFooter.size(), chooser->ExcelFields.size());
            // Only the money column has a footer: 40 + 25 + 5 = 70. The unverified payment of 25
            // is counted too, so the sum does not depend on the status.
            for (std::size_t i = 0; i < chooser->ExcelFields.size(); ++i)
                EXPECT_EQ(chooser->ExcelFooter[i].Caption,
                          chooser->ExcelFields[i].Name == "STOCK_PAY_MONEY" ? "70" : "")
                    << chooser->ExcelFields[i].Name.toStdString();
            chooser->SetModalResult(mrCancel);
        });
        f->Button_PrintClick(f);
    });
}

TEST_F(PaymentDetails, TheOrderIsAskedOnlyWithTwoSortKeys) {
    const struct {
        const char* Keys;
        std::size_t Asked;
        // One sort key asks nothing and keeps the default order by date and number. Two keys ask
        // once, and with answer 2 the clause becomes the money column alone.
        const char* Order;
    } cases[] = {{"'STOCK_PAY_ID'", 0, " ORDER BY STOCK_PAY_DATE,STOCK_PAY_ID"},
                 {"'STOCK_PAY_ID', 'STOCK_PAY_MONEY'", 1, " ORDER BY STOCK_PAY_MONEY"}};
    for (const auto& c : cases) {
        // The ELSE branch clears the mark on every other field, so keys set by the previous case
        // do not carry over.
        Run("UPDATE SYS_STOCK_PAY_MONEY_FIELD_TABLE SET FIELD_ORDER_TYPE = CASE WHEN FIELD_NAME IN (" +
            QString::fromLatin1(c.Keys) + ") THEN '是' ELSE '' END");
        // Choices lives for the whole test, so the questions recorded and the answers left by the
        // previous case are reset before each opening.
        Choices.Asked.clear();
        Choices.Answers = {2};
        QString order;
        Show([&](TShowProviderStockMoneyForm* f) { order = f->SortClause; });
        EXPECT_EQ(Choices.Asked.size(), c.Asked) << c.Keys;
        EXPECT_EQ(order, c.Order) << c.Keys;
    }
}

TEST_F(PaymentDetails, AnEmptyLayoutShowsTheStatusAlone) {
    // With no layout rows the status column remains, the default order applies and all three
    // payments are still loaded, so neither the rows nor the order depend on the layout having
    // fields.
    Run("DELETE FROM SYS_STOCK_PAY_MONEY_FIELD_TABLE");
    Show([](TShowProviderStockMoneyForm* f) {
        EXPECT_EQ(Shown(f->Grid), QStringList({"STATUS"}));
        EXPECT_EQ(f->SortClause, " ORDER BY STOCK_PAY_DATE,STOCK_PAY_ID");
        EXPECT_EQ(f->Query->RecordCount(), 3);
    });
}

}  // namespace
