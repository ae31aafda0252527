/*
 * Checks a popup that shows one stock product in full while its buttons step through a list owned
 * by the caller. The fixture fills the product table, opens the layout and list queries, and lends
 * both to each popup; a handler then inspects the popup while it runs modally. Since the popup
 * moves the caller's query itself, every step depends on the one before it. A separate test at the
 * end covers how a purchase line's shown field is turned into the column to sort by.
 */
#include <gtest/gtest.h>

#include "DataSchemaUnit.h"
#include "EndproductFieldLayoutUnit.h"
#include "FieldLayoutTableUnit.h"
#include "KVFunUnit.h"
#include "KVGridLayoutSchemaUnit.h"
#include "MainDatabaseFixture.h"
#include "ModalDialogUnit.h"
#include "ModalDriver.h"
#include "QueryUnit.h"
#include "RecordingPresenter.h"
#include "SelectShowEndproductFormUnit.h"
#include "SharedState.h"

namespace {

class StockProductPopup : public MainDatabaseFixture {
protected:
    // The schemas are registered before the base SetUp because the inserts need the tables as soon
    // as it returns.
    void SetUp() override {
        RegisterDataSchema();
        RegisterGridLayoutSchema();
        RegisterEndproductFieldLayoutSchema();
        MainDatabaseFixture::SetUp();
        CurrentUserID = QStringLiteral("U01");
        // R1 and R2 share the number K1 and differ by name, and the list below selects only number
        // and name, so a search by number alone could not tell them apart. The doubled quote
        // stores 甲'水.
        Run("INSERT INTO BOM_ENDPRODUCT_TABLE (ENDPRODUCT_RECORD_ID, ENDPRODUCT_ID, ENDPRODUCT_NAME, ENDPRODUCT_NUMBER, "
            "ENDPRODUCT_SELL_PRICE, ENDPRODUCT_COST_PRICE) VALUES ('R1', 'K1', '甲''水', 5, 12, 8), "
            "('R2', 'K1', '乙', 7, 3, 2), ('R3', 'K3', '丙', 9, 4, 1)");
        FillEmptyLayoutTable(EndproductFieldLayout());
        Layout = OpenSqlQuery(MainDatabaseName, EndproductFieldLayout().LayoutSql);
        List = OpenSqlQuery(MainDatabaseName, QStringLiteral("SELECT ENDPRODUCT_ID, ENDPRODUCT_NAME FROM "
                                                             "BOM_ENDPRODUCT_TABLE ORDER BY ENDPRODUCT_RECORD_ID"));
    }
    static void Run(const QString& sql) { ASSERT_TRUE(ExecSql(MainDatabaseName, sql)) << sql.toStdString(); }
    // The handler is set before ExecuteDialog, which blocks until button_close is clicked; Look
    // therefore runs while the popup is open.
    void Show(const std::function<void(TSelectShowEndproductForm*)>& Look) {
        auto* form = CreateForm<TSelectShowEndproductForm>(nullptr);
        form->ProductLayoutQuery = Layout.get();
        form->ProductListQuery = List.get();
        OnNextModal<TSelectShowEndproductForm>([&](TSelectShowEndproductForm* f) {
            Look(f);
            f->button_close->Click();
        });
        ExecuteDialog(form);
    }
    static QString Shown(TSelectShowEndproductForm* f) {
        if (f->Query->IsEmpty())
            return {};
        return f->Query->FieldByName("ENDPRODUCT_RECORD_ID")->AsString();
    }
    std::unique_ptr<TQuery> Layout, List;
    RecordingPresenter Boxes;
};

TEST_F(StockProductPopup, StepsTheCallersListAndTellsProductsOfOneNumberApart) {
    Show([&](TSelectShowEndproductForm* f) {
        EXPECT_EQ(f->windowTitle(), "库存产品明细显示窗口");
        EXPECT_FALSE(f->Button_Print->Visible());
        EXPECT_FALSE(f->button_Ok->Visible());
        EXPECT_EQ(Shown(f), "R1") << "an apostrophe in the name";
        EXPECT_EQ(f->Query->RecordCount(), 1);
        EXPECT_EQ(f->KV3DLabel1->Caption(), "产品编号:K1  产品名称:甲'水");
        EXPECT_EQ(f->Grid->FooterText(f->Grid->ColumnOfField("ENDPRODUCT_NUMBER")), "5");
        // The steps form one path: R1 stays at the start with a message, then R2, then R3, which
        // stays at the end with a message, then back to R1.
        struct TStep {
            TBitBtn* Button;
            const char* Shown;
            const char* Message;
        } steps[] = {{f->button1_prior, "R1", "已到第一个纪录"}, {f->button1_next, "R2", ""},
                     {f->button1_last, "R3", ""},                {f->button1_next, "R3", "已到最后一个纪录"},
                     {f->button1_first, "R1", ""}};
        for (const TStep& s : steps) {
            Boxes.Clear();
            s.Button->Click();
            EXPECT_EQ(Shown(f), s.Shown) << s.Button->Name().toStdString();
            EXPECT_EQ(Boxes.LastText(), QString::fromUtf8(s.Message)) << s.Button->Name().toStdString();
        }
    });
    EXPECT_EQ(List->FieldByName("ENDPRODUCT_NAME")->AsString(), "甲'水") << "the caller's list stays where it was left";
}

// The price comes after the product fields, 备注 included, and before the four edit and create
// columns; the cost price is not among the visible columns.
TEST_F(StockProductPopup, TheSellPriceFollowsTheFieldsPlacedAfterIt) {
    Show([](TSelectShowEndproductForm* f) {
        QStringList columns;
        for (int i = 0; i < f->Grid->ColumnCount(); ++i)
            if (f->Grid->Columns(i)->Visible())
                columns << f->Grid->Columns(i)->FieldName();
        EXPECT_EQ(columns, QStringList({"ENDPRODUCT_ID", "ENDPRODUCT_NAME", "ENDPRODUCT_UNIT", "ENDPRODUCT_PAPER_NUMBER",
                                        "ENDPRODUCT_NUMBER", "ENDPRODUCT_TEXT_NOTE", "ENDPRODUCT_SELL_PRICE",
                                        "EDIT_NAME", "EDIT_DATE", "CREATE_NAME", "CREATE_DATE"}));
    });
}

}  // namespace

#include "ShowProviderStockEndproductFormUnit.h"

namespace {

// A shown copy carries an N in front and maps to a stored column with the prefix A., whose name
// may differ: STOCK_TAX becomes STTAX. A lookup gives an empty text, meaning no sort column.
TEST(PurchaseLineSort, AShownCopySortsByItsStoredColumnAndALookupNotAtAll) {
    auto* form = new TShowProviderStockEndproductForm(nullptr);
    const std::pair<const char*, const char*> cases[] = {
        {"NDETAIL_STOCK_NUMBER", "A.DETAIL_STOCK_NUMBER"},
        {"NDETAIL_STOCK_TAX_SHOULD_MONEY", "A.DETAIL_STTAX_SHOULD_MONEY"},
        {"NDETAIL_STOCK_KICKBACK_MONEY", "A.DETAIL_STKICKBACK_MONEY"},
        {"STOCK_NOTE", "A.STOCK_NOTE"},
        {"ENDPRODUCT_TYPE_NAME", ""},
    };
    for (const auto& [field, column] : cases)
        EXPECT_EQ(PurchaseLineSortColumn(field, form->Query), column) << field;
    delete form;
}

}  // namespace
