// The templates a fresh installation ships for purchase bills, printed through the bill list's and
// the entry window's own choosers on their own queries.
#include <gtest/gtest.h>

#include <memory>

#include "OtherFunUnit.h"
#include "SelectStockEndproductDetailFormUnit.h"
#include "ShippedTemplatePrint.h"
#include "ShowProviderStockFormUnit.h"
#include "ShowStockEndproductDetailFormUnit.h"
#include "StockBillListFixture.h"
#include "StockLineQueryFormUnit.h"
#include "StockProviderPaySumFormUnit.h"

namespace {

QString Capitals(const char* Amount) {
    QString text;
    AmountToCapitals(QString::fromLatin1(Amount), text);
    return text;
}

class ShippedPurchaseTemplates : public StockBillListTest {
protected:
    void SetUp() override {
        StockBillListTest::SetUp();
        if (!TShippedTemplatePrint::CanRead())
            GTEST_SKIP() << "pdftotext is not installed";
        RegisterPurchasingWindows();
        Shipped = std::make_unique<TShippedTemplatePrint>(Home.filePath("DataFile"));
        ASSERT_TRUE(Shipped->Ready);
        Grant();
        for (const char* program : {"产品采购单据统计报表", "产品采购分类查询报表"})
            BusinessWindowFixture::Grant(QStringLiteral("产品采购管理"), QString::fromUtf8(program),
                                         {"BROWSE_RIGHT", "PRINT_RIGHT"});
        Open();
    }
    void TearDown() override {
        Shipped.reset();
        StockBillListTest::TearDown();
    }
    void ExpectPrinted(const QString& Text, const QStringList& Expected) {
        for (const QString& e : Expected)
            EXPECT_TRUE(Text.contains(e)) << e.toStdString() << " in\n" << Text.toStdString();
        const std::vector<QString> texts = Boxes.Texts();
        EXPECT_TRUE(texts.empty()) << QStringList(texts.begin(), texts.end()).join(',').toStdString();
    }

    // Prints Title from the entry window the list's edit button opens on Bill; '' when the list
    // lacks the bill.
    QString PrintFromEntryWindow(const char* Bill, const QString& Title) {
        QString text;
        if (!At(Bill))
            return text;
        OnNextModal<TSelectStockEndproductDetailForm>([&](TSelectStockEndproductDetailForm* entry) {
            text = Shipped->Print(entry->Button_Print, Title);
            entry->SetModalResult(mrCancel);
        });
        Form->button_edit->Click();
        return text;
    }

    // Opens the registered window Key, its find answered with all rows.
    template <class TWindow>
    std::unique_ptr<TWindow> OpenRegistered(const char* Key) {
        OnNextModal<TKVFindForm>(AllData);
        std::unique_ptr<TWindow> window(
            dynamic_cast<TWindow*>(CreateRegisteredWindow(QString::fromLatin1(Key), Main.get())));
        if (window) {
            window->KVChild->NotTopShow = true;
            window->KVChild->ShowChild(ChildShowMode);
        }
        return window;
    }

    // Opens the registered window Key on its row of Field = Value and prints Title from the window
    // its SpeedButton2 shows of that row.
    template <class TWindow, class TShown>
    QString PrintBehindRow(const char* Key, const char* Field, const char* Value, const QString& Title) {
        const auto window = OpenRegistered<TWindow>(Key);
        if (!window || !window->Query->Locate(QString::fromLatin1(Field), QString::fromLatin1(Value)))
            return {};
        QString text;
        OnNextModal<TShown>([&](TShown* shown) {
            text = Shipped->Print(shown->Button_Print, Title);
            shown->button_close->Click();
        });
        window->SpeedButton2->Click();
        return text;
    }

    std::unique_ptr<TShippedTemplatePrint> Shipped;
};

TEST_F(ShippedPurchaseTemplates, TheBillListPrintsItsBills) {
    ExpectPrinted(Shipped->Print(Form->button_print, QStringLiteral("产品采购单据")),
                  {"送水有限公司", "产品采购单据", "单据编号", "应付金额", "0001", "0002", "0003", "甲厂", "乙厂",
                   "100.00", "第 1/1 页"});
}

// Bill numbers, dates, supplier numbers and amounts each on one printed line (the template holds
// no phone: a supplier's bills, which share its key, have none).
TEST_F(ShippedPurchaseTemplates, TheBillListPrintsNumbersDatesAndAmountsOnOneLine) {
    Exec("UPDATE KV_PROVIDER_TABLE SET PROVIDER_ID = '2026000001', PROVIDER_PHONE = '0755-12345678', "
         "PROVIDER_NAME = '深圳市青岚饮用水有限公司' WHERE PROVIDER_RECORD_ID = 'R1'");
    Exec("UPDATE KV_STOCK_MASTER_TABLE SET BILL_ID = '20260000001', BILL_DATE = '2026-12-29', BILL_STOCK_MONEY = "
         "12345.6, BILL_STTAX_SHOULD_MONEY = 12345.6, VERIFY_NAME = '张三', VERIFY_DATE = '2026-12-30' "
         "WHERE BILL_RECORD_ID = 'B1'");
    Form->Query->Close();
    Form->Query->Open();
    const QString text = Shipped->Print(Form->button_print, QStringLiteral("产品采购单据"));
    for (const char* value : {"20260000001", "2026-12-29", "2026-12-30", "2026000001", "12345.60"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(value))) << value << " in\n" << text.toStdString();
    EXPECT_TRUE(Boxes.Texts().empty()) << Boxes.LastText().toStdString();
}

// Each bill with its header, its lines and its payable in capitals, a return's as a positive
// amount.
TEST_F(ShippedPurchaseTemplates, TheEntryWindowPrintsEachBillWithItsLinesAndThePayableInCapitals) {
    Exec("INSERT INTO KV_STOCK_DETAIL_TABLE (BILL_RECORD_ID, DETAIL_RECORD_ID, ENDPRODUCT_TYPE_ID, ENDPRODUCT_ID, "
         "ENDPRODUCT_NAME, ENDPRODUCT_UNIT, DETAIL_STOCK_NUMBER, DETAIL_STTAX_SHOULD_MONEY, DETAIL_STOCK_SHOULD_MONEY) "
         "VALUES ('B2', 1, '001', '001', '矿泉水', '桶', -5, -50, -50)");
    const struct {
        const char* Bill;
        const char* Title;
        QStringList Expected;
    } cases[] = {
        {"B1", "产品采购入库单", {"0001", "采购入库", "甲厂", "纯净水", "60.00", "40.00", "100.00", Capitals("100")}},
        {"B2", "产品采购退货单", {"0002", "采购退货", "乙厂", "矿泉水", "50.00", Capitals("50")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Bill);
        const QString text = PrintFromEntryWindow(c.Bill, QString::fromUtf8(c.Title));
        ExpectPrinted(text, QStringList{"送水有限公司", QString::fromUtf8(c.Title), "单据编号", "厂商名称", "产品名称",
                                        "应付金额", "金额大写", "第 1/1 页"} +
                                c.Expected);
        EXPECT_FALSE(text.contains("-50.00")) << text.toStdString();
        Boxes.Clear();
    }
}

// A day's large figures on each bill: the product code, the quantity, the price and every amount up
// to 1,234,567.89 each read back whole, on one printed line.
TEST_F(ShippedPurchaseTemplates, TheEntryWindowPrintsALinesCodesQuantitiesAndAmountsOnOneLine) {
    Exec("DELETE FROM KV_STOCK_DETAIL_TABLE");
    Exec("INSERT INTO KV_STOCK_DETAIL_TABLE (BILL_RECORD_ID, DETAIL_RECORD_ID, ENDPRODUCT_TYPE_ID, ENDPRODUCT_ID, "
         "ENDPRODUCT_NAME, ENDPRODUCT_UNIT, DETAIL_STOCK_NUMBER, DETAIL_STOCK_PRICE, DETAIL_STOCK_MONEY, "
         "DETAIL_STKICKBACK_MONEY, DETAIL_STOCK_SHOULD_MONEY, DETAIL_STOCK_TAX_RATE, DETAIL_STOCK_TAX_MONEY, "
         "DETAIL_STTAX_SHOULD_MONEY) VALUES "
         "('B1', 1, '001', 'P2026120001', '纯净水', '桶', 1000, 1234.56, 1234560, 12345.67, 1222214.33, 17, "
         "12345.67, 1234567.89), "
         "('B2', 1, '001', 'P2026120002', '矿泉水', '桶', -1000, 1234.56, -1234560, 0, -1234560, 17, -3456.78, "
         "-1234567.89)");
    const struct {
        const char* Bill;
        const char* Title;
        QStringList Values;
    } cases[] = {
        {"B1", "产品采购入库单",
         {"P2026120001", "1000", "1234.56", "1234560.00", "12345.67", "1222214.33", "1234567.89"}},
        {"B2", "产品采购退货单", {"P2026120002", "1000", "1234.56", "1234560.00", "3456.78", "1234567.89"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Bill);
        const QString text = PrintFromEntryWindow(c.Bill, QString::fromUtf8(c.Title));
        ExpectPrinted(text, c.Values);
        Boxes.Clear();
    }
}

// Every template shipped under a key that several windows print with prints from each of them, on
// that window's own rows.
TEST_F(ShippedPurchaseTemplates, EachTemplateOfASharedKeyPrintsFromEveryWindowOfTheKey) {
    const struct {
        const char* Window;
        QStringList Titles;
        std::function<QString(const QString& Title)> Print;  // reaches the window and prints Title
        QStringList Expected;
    } cases[] = {
        {"bill list",
         {"产品采购单据"},
         [this](const QString& title) { return Shipped->Print(Form->button_print, title); },
         {"0001", "0002", "甲厂", "乙厂"}},
        {"a supplier's bills",
         {"产品采购单据"},
         [this](const QString& title) {
             return PrintBehindRow<TStockProviderPaySumForm, TShowProviderStockForm>("StockProviderSumForm",
                                                                                     "PROVIDER_ID", "P01", title);
         },
         {"0001", "0003", "甲厂"}},
        {"entry window",
         {"产品采购入库单", "产品采购退货单"},
         [this](const QString& title) { return PrintFromEntryWindow("B1", title); },
         {"0001", "甲厂", "纯净水", "60.00"}},
        {"bill view of the purchase lines",
         {"产品采购入库单", "产品采购退货单"},
         [this](const QString& title) {
             return PrintBehindRow<TStockLineQueryForm, TShowStockEndproductDetailForm>(
                 "StockEndproductTypeQueryForm", "BILL_RECORD_ID", "B1", title);
         },
         {"0001", "甲厂", "纯净水", "60.00"}},
    };
    for (const auto& c : cases)
        for (const QString& title : c.Titles) {
            SCOPED_TRACE(std::string(c.Window) + " " + title.toStdString());
            ExpectPrinted(c.Print(title), QStringList{"送水有限公司", title, "第 1/1 页"} + c.Expected);
            Boxes.Clear();
        }
}

// A bill saved without a supplier is refused naming the supplier caption the bill list found,
// whether the shipped templates were described at start or not.
TEST_F(StockBillListTest, TheSupplierRefusalReadsTheSameWhetherTheTemplatesWereDescribedAtStart) {
    const auto refusal = [this] {
        for (QString* caption : LayoutCaptionGlobals())
            caption->clear();
        Open();
        Boxes.Clear();
        OnNextModal<TSelectStockEndproductDetailForm>([&](TSelectStockEndproductDetailForm* entry) {
            Choices.Answers = {1};
            entry->Button_New->Click();
            entry->button_save->Click();
            entry->button_cancel->Click();
            entry->SetModalResult(mrCancel);
        });
        Form->button_add->Click();
        delete Form.data();
        return Boxes.Texts();
    };
    Grant();
    const std::vector<QString> plain = refusal();
    ASSERT_FALSE(plain.empty());
    EXPECT_EQ(plain.front(), "必须有厂商名称,请从弹出的窗口里选择一个供货的厂商");
    ASSERT_TRUE(WriteDefaultPrintNames());
    ASSERT_FALSE(WriteMissingDefaultTemplates(Home.filePath("DataFile")).isEmpty());
    EXPECT_EQ(refusal(), plain);
}

}  // namespace
