// The per-product sums of a settled year and the settled lines of one product: the sums under
// finds, type nodes and renamed products, missing year tables, the columns and the lines window.
#include <gtest/gtest.h>

#include <QTest>

#include "KVExcelUnit.h"
#include "QuerySellMoneyItemFormUnit.h"
#include "SelectPrintTableFormUnit.h"
#include "SelectSumPayMoneyYearFormUnit.h"
#include "SettledYearsFixture.h"
#include "ShowSellMoneyItemFormFormUnit.h"

namespace {

// Picks the field, relation and value of one condition and confirms the find.
void FindBy(TKVFindForm* f, const QString& Caption, const QString& Relation, const QString& Value) {
    // The signal is emitted by hand because QComboBox sends activated only for a choice the user
    // makes, not for setCurrentIndex. A text that is not in the box fails the test, but the ASSERT
    // leaves just this lambda, so FindBy goes on with the old selection.
    const auto choose = [](TComboBox* combo, const QString& text) {
        const int index = combo->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    };
    choose(f->ComboBox1, Caption);
    choose(f->ComboBox2, Relation);
    // The editors are tested after both choices, so the value goes to the one that is visible for
    // the chosen field and relation. ComboBox3 takes it when neither the text nor the date editor
    // is visible.
    if (f->TextEdit->isVisible())
        f->TextEdit->SetText(Value);
    else if (f->DateEdit->isVisible())
        f->DateEdit->SetText(Value);
    else
        f->ComboBox3->SetText(Value);
    f->DownButton->Click();
    f->SureButton->Click();
}

// The fixture works on one window at a time. OpenSums stores it in Form, and Sums and SelectType
// read that pointer, so a test has to call OpenSums before either of them.
class ProductSums : public SettledYearsTest {
protected:
    void SetUp() override {
        SettledYearsTest::SetUp();
        Grant(6);  // 已日结送水明细统计查询
        // The type codes grow by three digits a level: 001 hangs under the root G001, 001001 under
        // 001, and 002 beside 001. PRIOR_ID carries the parent's code.
        Exec("INSERT INTO BOM_ENDPRODUCT_TYPE_TABLE (ENDPRODUCT_TYPE_ID, PRIOR_ID, ENDPRODUCT_TYPE_NAME, ORDER_ID) "
             "VALUES ('001', 'G001', '饮用水', 1), ('001001', '001', '桶装', 1), ('002', 'G001', '其他', 2)");
        // P1 gets the code 001001002, which has no row of its own in the type table, so a node
        // finds it by the start of its code. Node 001001 therefore covers P1, node 001 covers P1
        // and P2 (001002), and the remaining products lie under 002. Both years are changed so
        // that a test can switch between them.
        for (const char* year : {"2025", "2026"})
            Exec(QStringLiteral("UPDATE KV_%1_SELL_DETAIL_TABLE SET ENDPRODUCT_TYPE_ID = CASE ENDPRODUCT_ID "
                                "WHEN 'P1' THEN '001001002' WHEN 'P2' THEN '001002' ELSE '002' END")
                     .arg(QLatin1String(year)));
    }
    // Opens the window, picks Year in the year picker and answers the find.
    TQuerySellMoneyItemForm* OpenSums(std::function<void(TKVFindForm*)> find = AllData, const char* year = "2026") {
        // An empty year means that the picker is cancelled. No find hook is installed then, and
        // the find argument goes unused.
        const QString wanted = QString::fromLatin1(year);
        // The picker comes first: its hook goes in after the find's.
        if (!wanted.isEmpty())
            OnNextModal<TKVFindForm>(std::move(find));
        // The loop visits the top-level nodes and compares their text with the year. A year that
        // is not listed leaves the picker's own selection in place before the OK click.
        OnNextModal<TSelectSumPayMoneyYearForm>([wanted](TSelectSumPayMoneyYearForm* picker) {
            for (TTreeNode* n = picker->KVTreeView->Items().GetFirstNode(); n; n = n->GetNextSibling())
                if (n->Text() == wanted)
                    picker->KVTreeView->SetSelected(n);
            if (wanted.isEmpty())
                picker->SetModalResult(mrCancel);
            else
                picker->Button_ok->Click();
        });
        // The hooks have to be in place before this call. Form is set when it returns, so a find
        // callback must work on the dialog it is handed and not on Form.
        Form = Open<TQuerySellMoneyItemForm>("QuerySellMoneyItemForm", nullptr);
        return Form;
    }
    // One row a product: code|name|quantity|amount due|cost|gain.
    QStringList Sums() {
        // Rows come in the order of the query, so a comparison with the result also checks the
        // sorting. In "P1|桶装水P1|4|10|12|-2" the last figure is the gain, 10 due less 12 cost.
        QStringList rows;
        for (Form->Query->First(); !Form->Query->Eof(); Form->Query->Next()) {
            QStringList values;
            for (const char* f : {"ENDPRODUCT_ID", "ENDPRODUCT_NAME", "NDETAIL_SELL_NUMBER", "NDETAIL_SELL_SHOULD_MONEY",
                                  "DETAIL_SELL_COST_MONEY", "DETAIL_SELL_GAIN_MONEY"})
                values << Form->Query->FieldByName(QString::fromLatin1(f))->AsString();
            rows << values.join('|');
        }
        // The cursor goes back to the first row. The lines window test relies on this: after Sums
        // it reads the quantity of P1 and opens the details from that same row.
        Form->Query->First();
        return rows;
    }
    void SelectType(const QString& Code) {
        TKVTreeView* tree = Form->KVTreeView;
        // The search goes depth first and needs a std::function, because a lambda held in auto has
        // no name to call itself by. It returns the first node whose ID equals Code, or nullptr
        // when the branch holds none.
        std::function<TTreeNode*(TTreeNode*)> find = [&](TTreeNode* node) -> TTreeNode* {
            for (; node; node = node->GetNextSibling()) {
                QString id;
                tree->GetNodeID(node, id);
                if (id == Code)
                    return node;
                // Expanding comes before GetFirstChild, so that children which a tree adds on
                // expansion are searched too. The branches passed on the way stay expanded.
                node->Expand(false);
                if (TTreeNode* inner = find(node->GetFirstChild()))
                    return inner;
            }
            return nullptr;
        };
        TTreeNode* node = find(tree->Items().GetFirstNode());
        // A missing code fails the test here, before a null node could be selected. The ASSERT
        // returns from SelectType alone, so the caller continues with the selection it had.
        ASSERT_TRUE(node) << Code.toStdString();
        tree->SetSelected(node);
    }
    TQuerySellMoneyItemForm* Form = nullptr;
};

// One row of the parameter table below. Relation and Value are read only when FindCaption is set,
// and Setup is dereferenced without a null check, so a case without a statement needs "" there.
struct TSumCase {
    const char* Name;
    const char* Setup;  // a statement run before opening, or ""
    const char* FindCaption;  // nullptr: "全部数据"
    const char* Relation;
    const char* Value;
    const char* TypeCode;  // nullptr: the root
    // The expected result of Sums, compared row by row in this order.
    std::vector<const char*> Rows;
};

class ProductSumCases : public ProductSums, public ::testing::WithParamInterface<TSumCase> {};

TEST_P(ProductSumCases, SumTheSettledLinesOfTheYear) {
    const TSumCase& c = GetParam();
    // The statement runs before the window opens, so that the first query already sees the changed
    // lines.
    if (*c.Setup)
        Exec(QString::fromUtf8(c.Setup));
    OpenSums([&c](TKVFindForm* find) {
        if (!c.FindCaption)
            find->AllDataButton->Click();
        else
            FindBy(find, QString::fromUtf8(c.FindCaption), QString::fromUtf8(c.Relation), QString::fromUtf8(c.Value));
    });
    // The type is chosen after the find, so its condition comes on top of the one already
    // confirmed. Without a type code the tree keeps the selection it opened with.
    if (c.TypeCode)
        SelectType(QString::fromLatin1(c.TypeCode));
    QStringList expected;
    for (const char* row : c.Rows)
        expected << QString::fromUtf8(row);
    EXPECT_EQ(Sums(), expected);
    EXPECT_TRUE(Boxes.Shown.empty()) << Boxes.LastText().toStdString();
}

// P1 has a delivery of 5 for 25 at cost 15 and a return of -1 for -15 at cost -3, so the full sum
// is 4, 10 and 12 with a gain of -2. The ticket condition drops the return line before summing,
// which is why P1 shows 5 there and not 4. Renaming the product on B3 splits P1 into 5 and -1,
// since lines are grouped by code and name together. Under type 001 P3 disappears, as its type is
// 002.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProductSumCases,
    ::testing::Values(
        TSumCase{"DeliveriesLessReturns", "", nullptr, "", "", nullptr,
                 {"P1|桶装水P1|4|10|12|-2", "P2|桶装水P2|1|10|4|6", "P3|桶装水P3|1|0|1|-1"}},
        TSumCase{"ReturnsOnly", "", "单据类别", "等于", "退货单", nullptr,
                 {"P1|桶装水P1|-1|-15|-3|-12", "P2|桶装水P2|-1|-15|-4|-11"}},
        TSumCase{"LinesFilteredBeforeSumming", "", "合计水票数", "大于等于", "1", nullptr,
                 {"P1|桶装水P1|5|25|15|10", "P2|桶装水P2|2|25|8|17", "P3|桶装水P3|1|0|1|-1"}},
        TSumCase{"RenamedProductGivesTwoRows",
                 "UPDATE KV_2026_SELL_DETAIL_TABLE SET ENDPRODUCT_NAME = '新桶装水' WHERE BILL_RECORD_ID = 'B3' "
                 "AND ENDPRODUCT_ID = 'P1'",
                 nullptr, "", "", nullptr,
                 {"P1|新桶装水|5|25|15|10", "P1|桶装水P1|-1|-15|-3|-12", "P2|桶装水P2|1|10|4|6",
                  "P3|桶装水P3|1|0|1|-1"}},
        TSumCase{"TypeNodeOfLevelTwo", "", nullptr, "", "", "001001", {"P1|桶装水P1|4|10|12|-2"}},
        TSumCase{"TypeNodeAndFind", "", "单据类别", "等于", "送水单", "001", {"P1|桶装水P1|5|25|15|10",
                                                                       "P2|桶装水P2|2|25|8|17"}}),
    [](const ::testing::TestParamInfo<TSumCase>& info) { return std::string(info.param.Name); });

TEST_F(ProductSums, ATypeNodeKeepsItsConditionAcrossFindsAndYears) {
    OpenSums();
    ASSERT_EQ(Choices.Asked.size(), 0u);  // the default line layout has no sort keys
    EXPECT_TRUE(Form->Query->SQL().Text().contains(ProductSumDefaultOrder));
    SelectType("001001");
    EXPECT_EQ(Sums(), QStringList({"P1|桶装水P1|4|10|12|-2"}));
    // The second find asks for all data, yet one row remains: the condition of the tree node is
    // kept apart from that of the find.
    OnNextModal<TKVFindForm>(AllData);
    Form->button_find->Click();
    EXPECT_EQ(Sums(), QStringList({"P1|桶装水P1|4|10|12|-2"}));
    OnNextModal<TSelectSumPayMoneyYearForm>([](TSelectSumPayMoneyYearForm* picker) {
        // The second node of the picker is the year 2025, as the button caption below confirms.
        picker->KVTreeView->SetSelected(picker->KVTreeView->Items().GetFirstNode()->GetNextSibling());
        picker->Button_ok->Click();
    });
    Form->Button_Year->Click();
    EXPECT_EQ(Form->Button_Year->Caption(), "日结年份: 2025");
    EXPECT_EQ(Sums(), QStringList({"P1|桶装水P1|2|10|6|4"}));
    // In 2025 the sums hold just P1, so the rows look the same with the type condition and without
    // it. The check on LineConditions is what proves that selecting the root removed the
    // condition.
    Form->KVTreeView->SetSelected(Form->KVTreeView->RootNode());
    EXPECT_EQ(Sums(), QStringList({"P1|桶装水P1|2|10|6|4"}));
    EXPECT_FALSE(Form->LineConditions.contains("ENDPRODUCT_TYPE_ID"));
}

TEST_F(ProductSums, ACancelledPickerOrFindShowsNothingUntilAFindIsConfirmed) {
    // The empty year cancels the year picker, so no find is asked. With 2026 the year is picked
    // and the find itself is cancelled. Both have to end in an open but empty query without a
    // message.
    for (const char* year : {"", "2026"}) {
        OpenSums(Cancel, year);
        EXPECT_EQ(Form->Label1->Caption(), "查找条件：不显示资料") << year;
        EXPECT_TRUE(Form->Query->Active());
        EXPECT_TRUE(Form->Query->IsEmpty());
        EXPECT_TRUE(Boxes.Shown.empty());
        OnNextModal<TKVFindForm>(AllData);
        Form->button_find->Click();
        // Confirming a find later fills the window only if a year was picked: three products for
        // 2026, and still none when the picker was cancelled.
        EXPECT_EQ(Sums().size(), *year ? 3 : 0) << year;
        // Each round frees its window, so Form is not usable again until the next OpenSums sets
        // it.
        Form->Free();
    }
}

TEST_F(ProductSums, PrintingHandsTheSumsAndTheirFootersToTheChooser) {
    OpenSums();
    // The hook fills these while the chooser is open, and they are checked after it has closed. If
    // the chooser never appeared, the list would stay empty and the comparison below would fail.
    QStringList fields;
    QString quantityFooter;
    OnNextModal<TSelectPrintTableForm>([&](TSelectPrintTableForm* chooser) {
        EXPECT_EQ(chooser->PrintIndex, "QuerySellMoneyItemForm");
        EXPECT_EQ(chooser->KVExcel->ReportName, "送水明细统计报表");
        // Fields and footers are parallel lists: the footer at index i belongs to the field at
        // index i.
        for (size_t i = 0; i < chooser->ExcelFields.size(); ++i) {
            fields << chooser->ExcelFields[i].Name;
            if (chooser->ExcelFields[i].Name == "NDETAIL_SELL_NUMBER")
                quantityFooter = chooser->ExcelFooter[i].Caption;
        }
        chooser->Button_Close->Click();
    });
    Form->button_print->Click();
    EXPECT_EQ(fields, QStringList({"ENDPRODUCT_ID", "ENDPRODUCT_NAME", "NDETAIL_SELL_NUMBER", "NDETAIL_SELL_MONEY",
                                   "ENDPRODUCT_PAPER_NUMBER", "NDETAIL_SELL_PAPER_NUMBER", "DETAIL_SELL_COST_MONEY",
                                   "DETAIL_SELL_GAIN_MONEY"}));
    // The total of the three products: 4 + 1 + 1.
    EXPECT_EQ(quantityFooter, "6");
}

TEST_F(ProductSums, AYearWhoseTablesAreGoneFallsBackWithTheWarning) {
    // The table can go only now, because SetUp has already updated the detail lines of both years.
    Exec("DROP TABLE KV_2025_SELL_DETAIL_TABLE");
    OpenSums(AllData, "2025");
    EXPECT_TRUE(Form->Query->Active());
    EXPECT_TRUE(Form->Query->IsEmpty());
    // The join falls back to a placeholder, so the query can still open and shows no rows instead
    // of failing. The user gets exactly one message, which names the year.
    EXPECT_TRUE(IsPlaceholderYearJoin(Form->YearJoin));
    EXPECT_EQ(Boxes.Texts(), std::vector<QString>{"数据年份:2025\r\n没有该年份的日结后的送水记录或数据库打开过程发生错误"});
}

TEST_F(ProductSums, TheLinesWindowListsTheProductsLinesAndStepsThroughTheProducts) {
    // Any existing row of this setting is removed first, so that two decimals with rounding is the
    // one in force. The real price of 10 / 3 then shows as 3.33.
    Exec("DELETE FROM KV_DECIMAL_TABLE WHERE FORM_NAME = '产品销售单价'");
    Exec("INSERT INTO KV_DECIMAL_TABLE (FORM_NAME, DECIMAL_NUMBER, SET_ABANDON) VALUES ('产品销售单价', 2, '四舍五入')");
    Exec("UPDATE KV_2026_SELL_DETAIL_TABLE SET DETAIL_SELL_NUMBER = 3, DETAIL_SELL_SHOULD_MONEY = 10 "
         "WHERE BILL_RECORD_ID = 'B3' AND ENDPRODUCT_ID = 'P1'");
    // Every line gets the list price 7. A real price other than 7 must therefore come from amount
    // and quantity, while a 7 shows that the list price was used.
    Exec("UPDATE KV_2026_SELL_DETAIL_TABLE SET DETAIL_SELL_PRICE = 7");
    // A line with quantity 0 cannot give a price by division. It is expected to show an empty real
    // price, not the list price, although nothing is due on it either.
    Exec("INSERT INTO KV_2026_SELL_DETAIL_TABLE (BILL_RECORD_ID, DETAIL_RECORD_ID, ENDPRODUCT_ID, ENDPRODUCT_NAME, "
         "DETAIL_SELL_NUMBER, DETAIL_SELL_SHOULD_MONEY, DETAIL_SELL_PRICE) VALUES ('B3', 9, 'P1', '桶装水P1', 0, 0, 7)");
    Choices.Answer = 2;  // by bill date
    OpenSums();
    ASSERT_EQ(Sums().size(), 3u);
    const QString quantity = Form->Query->FieldByName("NDETAIL_SELL_NUMBER")->AsString();
    // A copy of what the window shows at one moment. The values are taken while it is open and
    // compared after it has closed.
    struct TSeen {
        QString Label;
        int Lines = 0;
        QString QuantityFooter, CountFooter;
        QStringList RealPrices;
    };
    std::vector<TSeen> seen;
    std::vector<QString> messages;
    OnNextModal<TShowSellMoneyItemFormForm>([&](TShowSellMoneyItemFormForm* lines) {
        // The braces fill TSeen by position, so the order here has to match its members: label,
        // line count, quantity footer, count footer, real prices. The real price is read from the
        // query because its field is not among the visible columns.
        const auto look = [&] {
            TKVNDBGrid* grid = lines->Grid;
            seen.push_back({lines->Label1->Caption(), lines->Query->RecordCount(),
                            grid->FooterText(grid->ColumnOfField("NDETAIL_SELL_NUMBER")),
                            grid->FooterText(grid->ColumnOfField("BILL_ID")),
                            Column(lines->Query, "DETAIL_REAL_SELL_PRICE")});
        };
        EXPECT_EQ(lines->Caption(), "送水单明细显示窗口");
        EXPECT_EQ(lines->Width(), 900);
        QStringList columns;
        for (int i = 0; i < lines->Grid->ColumnCount(); ++i)
            if (lines->Grid->Columns(i)->Visible())
                columns << lines->Grid->Columns(i)->FieldName();
        EXPECT_EQ(columns, QStringList({"STATUS", "BILL_ID", "ENDPRODUCT_ID", "ENDPRODUCT_NAME", "ENDPRODUCT_UNIT",
                                        "NDETAIL_SELL_NUMBER", "DETAIL_SELL_PRICE", "NDETAIL_SELL_MONEY",
                                        "ENDPRODUCT_PAPER_NUMBER", "NDETAIL_SELL_PAPER_NUMBER", "SELL_NOTE",
                                        "BILL_DATE"}));
        look();
        // The window opens on the first product, so stepping back gives a message and no other
        // product. The jump to the last one then lands on P3.
        lines->button1_prior->Click();
        messages.push_back(Boxes.LastText());
        lines->button1_last->Click();
        look();
        // Without clearing, the message of the step back would still be the last text if the step
        // forward showed none.
        Boxes.Clear();
        lines->button1_next->Click();
        messages.push_back(Boxes.LastText());
        EXPECT_FALSE(lines->button_add->Visible() || lines->button_find->Visible() || lines->button_Ok->Visible());
        lines->button_close->Click();
    });
    Form->Button_Detail->Click();
    EXPECT_TRUE(Form->Button_Detail->Enabled());
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].Label, "产品编号: P1  产品名称: 桶装水P1");
    EXPECT_EQ(seen[0].Lines, 3);
    EXPECT_EQ(seen[0].CountFooter, "3");
    EXPECT_EQ(seen[0].QuantityFooter, "2");  // -1 + 3 + 0, the sums window's figure
    EXPECT_EQ(quantity, "2");
    // By bill date then: the return B2, the delivery B3 (3 for 10) and the line of quantity 0.
    EXPECT_EQ(seen[0].RealPrices, QStringList({"15", "3.33", ""}));
    EXPECT_EQ(seen[1].Label, "产品编号: P3  产品名称: 桶装水P3");
    EXPECT_EQ(seen[1].RealPrices, QStringList({"7"}));  // nothing due: the list price
    EXPECT_EQ(messages, (std::vector<QString>{"已到第一个纪录", "已到最后一个纪录"}));
    ASSERT_EQ(Choices.Asked.size(), 1u);  // once per opening, not at each step
    EXPECT_EQ(Choices.Asked[0].Items.mid(0, 2), QStringList({"按单据编号排序", "按单据日期排序"}));
}

TEST(ProductSumColumns, CostAndGainAreMoneyColumnsOnlyWithTheManageRight) {
    // Of the three layout rows only the unit price carries the mark "是" in the sort position,
    // which makes A.DETAIL_SELL_PRICE the single sort key expected below.
    std::vector<TLayoutRow> lines = {{"ENDPRODUCT_ID", "产品编号", "String", 50, 20, "DT", "", 2},
                                     {"NDETAIL_SELL_MONEY", "金额", "Float", 0, 10, "T", "", 7},
                                     {"DETAIL_SELL_PRICE", "单价", "Float", 0, 10, "T", "是", 6}};
    // The pointer leads into the columns of c and is valid only as long as c lives. It is nullptr
    // for a field that is not there.
    const auto entry = [](const TProductSumColumns& c, const char* name) -> const TFieldsData* {
        for (const TFieldsData& e : c.Columns)
            if (e.FieldName == QLatin1String(name))
                return &e;
        return nullptr;
    };
    for (bool manage : {false, true}) {
        const TProductSumColumns c = ResetSumColumns(lines, {}, manage, true, false);
        // The number of columns is fixed at SumEntryCount, although the layout passes just three
        // rows.
        ASSERT_EQ(c.Columns.size(), static_cast<size_t>(SumEntryCount));
        EXPECT_EQ(entry(c, "DETAIL_SELL_COST_MONEY")->Money, manage);
        EXPECT_EQ(entry(c, "DETAIL_SELL_GAIN_MONEY")->Money, manage);
        EXPECT_TRUE(entry(c, "NDETAIL_SELL_MONEY")->Money);
        // The summed amount shown has no find type, and the hidden line amount carries it instead.
        // Conditions thus apply to single lines before they are summed.
        EXPECT_TRUE(entry(c, "NDETAIL_SELL_MONEY")->FindType.isEmpty());
        EXPECT_EQ(entry(c, "DETAIL_SELL_MONEY")->FindType, "T");  // the hidden find entry of the sum
        EXPECT_FALSE(entry(c, "DETAIL_SELL_MONEY")->Visible);
        EXPECT_TRUE(entry(c, "DETAIL_SELL_PRICE")->Footer.isEmpty());
        EXPECT_EQ(entry(c, "ENDPRODUCT_ID")->Footer, "合计");
        EXPECT_EQ(c.SortKeys, QStringList({"A.DETAIL_SELL_PRICE"}));
        // The print array also holds entries with an empty name, which are skipped. Cost and gain
        // are printed with and without the manage right; the right changes their money mark alone.
        QStringList printed;
        for (const TPrintFields& p : c.PrintFields)
            if (!p.FieldName.isEmpty())
                printed << p.FieldName;
        EXPECT_EQ(printed, QStringList({"ENDPRODUCT_ID", "NDETAIL_SELL_MONEY", "DETAIL_SELL_COST_MONEY",
                                        "DETAIL_SELL_GAIN_MONEY"}));
    }
}

TEST(ProductLineStatement, BindsTheProductAndMatchesAnEmptyValueAsEmptyOrNull) {
    EXPECT_EQ(ProductLineStatement("BASE", "P1", "水", " ORDER BY X"),
              "BASE AND A.ENDPRODUCT_ID = :ENDPRODUCT_ID AND A.ENDPRODUCT_NAME = :ENDPRODUCT_NAME ORDER BY X");
    // An empty code adds no :ENDPRODUCT_ID parameter to the text. A plain comparison with '' would
    // miss the lines where the column is NULL, as NULL equals nothing in SQL.
    EXPECT_EQ(ProductLineStatement("BASE", "", "水", ""),
              "BASE AND (A.ENDPRODUCT_ID IS NULL OR A.ENDPRODUCT_ID = '') AND A.ENDPRODUCT_NAME = :ENDPRODUCT_NAME");
}

TEST(ProductLineColours, TicketsThenReturns) {
    // On a selected ticket row the highlight stays as the brush and the tint moves to the font. A
    // cash row keeps both colours it came with, so the function has to leave its arguments alone
    // there.
    const std::tuple<const char*, const char*, bool, TColor, TColor> cases[] = {
        {"水票结账", "送水单", false, 0xD5EAEA, clWindowText},
        {"水票结账", "退货单", false, 0xE8EFFF, clWindowText},
        {"现金结账", "送水单", false, 0x123456, clBlack},
        {"水票结账", "送水单", true, clHighlight, 0xD5EAEA}};
    for (const auto& [status, type, selected, wantBrush, wantFont] : cases) {
        TColor brush = selected ? clHighlight : 0x123456;
        TColor font = clBlack;
        ProductLineRowColours(QString::fromUtf8(status), QString::fromUtf8(type), brush, font);
        EXPECT_EQ(brush, wantBrush) << status << type;
        EXPECT_EQ(font, wantFont) << status << type;
    }
}

}  // namespace
