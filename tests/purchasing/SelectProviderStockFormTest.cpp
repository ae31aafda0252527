// A supplier's purchase bills as a user reaches them from the provider list: the supplier's rows,
// columns, finds and sorts from the layouts, bills added through the entry window, verifying,
// deleting and printing.
#include <gtest/gtest.h>

#include <QFile>

#include "KV3DLABELUnit.h"
#include "KVFindConditionUnit.h"
#include "ProviderFormUnit.h"
#include "SelectPrintTableFormUnit.h"
#include "SelectProviderStockFormUnit.h"
#include "SelectStockEndproductDetailFormUnit.h"
#include "SetStatusFormUnit.h"
#include "StockBillListFixture.h"
#include "StockFieldLayoutUnit.h"

namespace {

// Drives the bills window through the provider list, as its button does. WithBills opens the list
// if needed, runs the test's body while the modal window is up and closes it. Bills is set just
// for that time, so Shown, On and Entry may be called only inside a body.
class SupplierBills : public StockBillListTest {
protected:
    // The provider list goes before the base fixture takes down what it was built on. When a test
    // has already deleted it, the QPointer is null and the delete does nothing.
    void TearDown() override {
        delete Providers.data();
        StockBillListTest::TearDown();
    }
    void GrantBills(const QStringList& columns = {"ADD_RIGHT", "BROWSE_RIGHT", "PRINT_RIGHT", "VERIFY_RIGHT"}) {
        BusinessWindowFixture::Grant(QStringLiteral("产品采购管理"), QStringLiteral("产品采购单据管理"), columns);
    }
    // The provider list from its key on the region of supplier R1.
    void OpenProviders() {
        RegisterPurchasingWindows();
        // A test may open the list several times; its rights are granted on the first time only.
        if (!ListGranted)
            BusinessWindowFixture::Grant(QStringLiteral("产品采购管理"), QStringLiteral("厂商资料录入编辑"),
                                         {"ADD_RIGHT", "BROWSE_RIGHT"});
        ListGranted = true;
        // Queued before the window exists, so that a question raised while it opens finds its
        // answer.
        Choices.Answers.push_back(1);
        Providers = dynamic_cast<TProviderForm*>(CreateRegisteredWindow(QStringLiteral("ProviderForm"), Main.get()));
        ASSERT_TRUE(Providers);
        Providers->KVChild->NotTopShow = true;
        Providers->KVChild->ShowChild(ChildShowMode);
        // Choosing the region narrows the list to one supplier, which makes that supplier the
        // current record when the bills button is pressed. The count below guards this.
        Providers->KVTreeView->SetSelected(NodeOf(Providers->KVTreeView, "001001"));
        ASSERT_EQ(Providers->Query->RecordCount(), 1);
    }
    // "产品采购资料" of the provider list; Body runs on the supplier's bills, which then close.
    void WithBills(const std::function<void(TSelectProviderStockForm*)>& Body) {
        if (!Providers)
            OpenProviders();
        bool shown = false;
        OnNextModal<TSelectProviderStockForm>([&](TSelectProviderStockForm* f) {
            shown = true;
            Bills = f;
            Body(f);
            // An ASSERT that fails in the body returns from the body alone, so the window is still
            // closed here and the click can return.
            f->button_close->Click();
        });
        Providers->SpeedButton2->Click();
        EXPECT_TRUE(shown);
        Bills = nullptr;
    }
    // Walks the list's own query and leaves it on the first row, so a bill selected earlier is no
    // longer current. Call On again before pressing a button that works on the current bill. An
    // empty list gives no ids.
    QStringList Shown() const {
        QStringList ids;
        for (Bills->Query->First(); !Bills->Query->Eof(); Bills->Query->Next())
            ids << Bills->Query->FieldByName("BILL_RECORD_ID")->AsString();
        Bills->Query->First();
        return ids;
    }
    // Makes the bill the current record, which the window's buttons act on, and gives false if the
    // list does not show it.
    bool On(const char* bill) const { return Bills->Query->Locate("BILL_RECORD_ID", QString::fromLatin1(bill)); }
    // Prepares the answer for the next status chooser, so it must be called before the press that
    // opens it. The status is captured by value because the handler runs after this method has
    // returned.
    static void Choose(const QString& status) {
        OnNextModal<TSetStatusForm>([status](TSetStatusForm* chooser) {
            chooser->KVComboBox1->SetItemIndex(chooser->KVComboBox1->Items().IndexOf(status));
            chooser->Button_ok->Click();
        });
    }
    // The books a verification touches.
    static QString Books() {
        QStringList parts;
        for (const char* sql :
             {"SELECT group_concat(ENDPRODUCT_NUMBER) FROM BOM_ENDPRODUCT_TABLE",
              "SELECT group_concat(STOCK_INTO_NUMBER) || '/' || COUNT(*) FROM KV_ENDPRODUCT_MONTH_TABLE",
              "SELECT group_concat(STOCK_INTO_MONEY) || '/' || COUNT(*) FROM KV_STOCK_MONEY_MONTH_TABLE",
              "SELECT PROVIDER_STOCK_NUMBER || '/' || PROVIDER_STOCK_MONEY || '/' || PROVIDER_OWE_MONEY FROM "
              "KV_PROVIDER_TABLE WHERE PROVIDER_RECORD_ID = 'R1'",
              "SELECT group_concat(STATUS || IFNULL(VERIFY_NAME, '')) FROM KV_STOCK_MASTER_TABLE"})
            parts << SqlValueText(QString::fromLatin1(sql));
        return parts.join(QLatin1Char('|'));
    }
    // Points into the window's own list, so the result holds only while that list is unchanged.
    // Null means that the layout gave no such entry.
    const TFieldsData* Entry(const QString& field) const {
        for (const TFieldsData& e : *Bills->FieldsData)
            if (e.FieldName == field)
                return &e;
        return nullptr;
    }

    // A QPointer, because the list can be deleted during a test and must then read as null, so
    // that the next WithBills opens a new one.
    QPointer<TProviderForm> Providers;
    TSelectProviderStockForm* Bills = nullptr;
    bool ListGranted = false;
};

TEST_F(SupplierBills, TheProviderListOpensTheSuppliersBillsWithItsRightsAndSeededLayouts) {
    OpenProviders();
    Boxes.Clear();
    // Without any right on the bills program the press ends in a message and no window opens,
    // which is why this click needs no modal handler.
    Providers->SpeedButton2->Click();
    EXPECT_EQ(Boxes.LastText(), "您没有在程序\"产品采购单据管理\"中的权限");

    // The list stays open while the right is granted, so this also shows that the rights are
    // looked up at each press and not just when the list opens.
    GrantBills({"BROWSE_RIGHT"});
    const size_t asked = Choices.Asked.size();
    WithBills([&](TSelectProviderStockForm* f) {
        EXPECT_EQ(f->Caption(), "产品采购单据显示窗口");
        EXPECT_EQ(f->Name(), "SelectProviderStockForm");
        EXPECT_EQ(f->ClientWidth(), 790);
        EXPECT_EQ(f->ClientHeight(), 450);
        // The button is off while its window is open and comes back on after closing, as checked
        // below.
        EXPECT_FALSE(Providers->SpeedButton2->Enabled());
        EXPECT_EQ(f->KV3DLabel1->Caption(), "厂商编号:P01  厂商名称:甲厂");
        EXPECT_EQ(Shown(), QStringList({"B1", "B3"}));
        // With no sort key in the layout the bills come by date and then by number, and the user
        // is not asked.
        EXPECT_TRUE(f->Query->SQL().Text().trimmed().endsWith(" ORDER BY A.BILL_DATE,A.BILL_ID"));
        EXPECT_EQ(Choices.Asked.size(), asked);  // the default layout has no sort key
        ASSERT_TRUE(On("B1"));
        EXPECT_EQ(f->Query->FieldByName("PROVIDER_REGION_NAME")->AsString(), "北京");
        // Without the add right nothing is added, changed or deleted.
        EXPECT_FALSE(f->button_add->Enabled());
        EXPECT_FALSE(f->button_delete->Enabled());
        EXPECT_FALSE(f->button_save->Visible());
    });
    EXPECT_TRUE(Providers->SpeedButton2->Enabled());
    // After the bills window has closed, the supplier list must still save through its own update
    // object.
    EXPECT_EQ(Providers->Query->UpdateObject(), Providers->UpdateSQL1);
    // The line layout is seeded with the supplier list's rows, all of them.
    EXPECT_EQ(SqlValueText("SELECT group_concat(FIELD_NAME || ':' || FIELD_ORDER) FROM (SELECT * FROM "
                           "SYS_STOCK_DETAIL_FIELD_TABLE WHERE FIELD_ORDER BETWEEN 3 AND 5 ORDER BY FIELD_ORDER)"),
              "ENDPRODUCT_NAME:3,ENDPRODUCT_STANDARD:4,ENDPRODUCT_UNIT:5");
    // Opening the window has filled the line layout table, which gives the 14 rows counted here.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM SYS_STOCK_DETAIL_FIELD_TABLE"), 14);
    EXPECT_EQ(SqlValueText("SELECT FIELD_DISPLAY_NAME || FIELD_ORDER FROM SYS_STOCK_DETAIL_FIELD_TABLE WHERE "
                           "FIELD_NAME = 'NDETAIL_STOCK_SHOULD_MONEY'"),
              "实购金额10");
    EXPECT_EQ(SqlValueText("SELECT FIELD_ORDER FROM SYS_STOCK_DETAIL_FIELD_TABLE WHERE FIELD_NAME = 'STOCK_NOTE'"), "21");
}

// Columns, print fields and find entries from a table of header and line layouts.
TEST_F(SupplierBills, ColumnsPrintFieldsAndFindsFollowTheLayouts) {
    // An empty SQL text leaves the seeded layout as it is. Finds is compared in order, so it also
    // fixes the sequence of the supplier entries.
    const struct {
        const char* Name;
        const char* HeaderSql;  // run on the seeded header layout
        const char* LineSql;    // run on the seeded line layout
        QStringList Finds;      // find-only supplier entries
        bool StockMoney;        // the goods amount column behind the date
    } cases[] = {
        {"defaults", "", "", {"PROVIDER_NAME"}, true},
        {"number and name",
         "INSERT INTO SYS_STOCK_MASTER_FIELD_TABLE (FIELD_NAME, FIELD_DISPLAY_NAME, FIELD_TYPE, FIELD_FIND_TYPE, "
         "FIELD_ORDER) VALUES ('PROVIDER_ID', '厂商编号', 'String', 'T', 4)",
         "", {"PROVIDER_NAME", "PROVIDER_ID"}, true},
        {"no line amount", "", "DELETE FROM SYS_STOCK_DETAIL_FIELD_TABLE WHERE FIELD_NAME = 'NDETAIL_STOCK_MONEY'",
         {"PROVIDER_NAME"}, false},
    };
    GrantBills();
    for (const auto& c : cases) {
        // Both layouts are emptied and seeded anew in each round, so the change of one case does
        // not reach the next. It is made before WithBills, so that the window opens on the changed
        // layout.
        Exec("DELETE FROM SYS_STOCK_MASTER_FIELD_TABLE");
        Exec("DELETE FROM SYS_STOCK_DETAIL_FIELD_TABLE");
        FillEmptyLayoutTable(StockMasterFieldLayout());
        FillEmptyLayoutTable(StockDetailFieldLayout(), SupplierBillLineRows());
        if (*c.HeaderSql)
            Exec(QString::fromUtf8(c.HeaderSql));
        if (*c.LineSql)
            Exec(QString::fromUtf8(c.LineSql));
        WithBills([&](TSelectProviderStockForm* f) {
            QStringList finds;
            for (const TFieldsData& e : *f->FieldsData) {
                // A supplier column of the layout stays in the list but is hidden and cannot be
                // searched. Its search goes through a separate hidden entry of type "LS", whose
                // name comes from SupplierFindField.
                if (e.FindType == "LS") {
                    EXPECT_FALSE(e.Visible) << c.Name;
                    finds << e.FieldName;
                }
                if (e.FieldName == "PROVIDER_ID" || e.FieldName == "PROVIDER_NAME") {
                    EXPECT_FALSE(e.Visible) << c.Name;
                    EXPECT_TRUE(e.FindType.isEmpty()) << c.Name;
                }
                EXPECT_NE(e.FieldName, "PROVIDER_REGION_NAME") << c.Name;  // nothing the layout lacks is added
            }
            QStringList expected;
            for (const QString& column : c.Finds)
                expected << SupplierFindField(column);
            EXPECT_EQ(finds, expected) << c.Name;
            // All bills here are one supplier's, and neither print list may carry the supplier's
            // number or name as a column.
            for (const TPrintFieldsArray* list : {&f->Bill.PrintFields, &f->Bill.BillPrintFields})
                for (const TPrintFields& p : *list) {
                    EXPECT_NE(p.FieldName, "PROVIDER_NAME") << c.Name;
                    EXPECT_NE(p.FieldName, "PROVIDER_ID") << c.Name;
                }
            EXPECT_EQ(f->Bill.PrintFields[2].FieldName, "BILL_ID") << c.Name;
            // Without NDETAIL_STOCK_MONEY in the line layout the goods amount drops out, and the
            // kickback amount moves up into its place.
            EXPECT_EQ(f->Bill.PrintFields[4].FieldName, c.StockMoney ? "BILL_STOCK_MONEY" : "BILL_STOCK_KICKBACK_MONEY")
                << c.Name;
            EXPECT_EQ(f->Bill.BillPrintFields[4].FieldName,
                      c.StockMoney ? "NBILL_STOCK_MONEY" : "NBILL_STOCK_KICKBACK_MONEY")
                << c.Name;
            EXPECT_EQ(Entry("BILL_STOCK_MONEY") != nullptr, c.StockMoney) << c.Name;
            // The amounts follow the date in the grid.
            EXPECT_EQ(f->Query->FieldByName("BILL_STOCK_MONEY")->Index(),
                      f->Query->FieldByName("BILL_DATE")->Index() + 2) << c.Name;
            // Each supplier entry finds this supplier's bills by its number or name.
            for (const QString& column : c.Finds) {
                const TFieldsData* find = Entry(SupplierFindField(column));
                ASSERT_TRUE(find);
                // The first value is the supplier's own number or name and finds both bills. The
                // second ends in a quote: it must be taken as plain text and find nothing, not
                // break the SQL.
                for (const auto& [value, rows] :
                     {std::pair<QString, QStringList>{column == "PROVIDER_ID" ? "P01" : "甲厂", {"B1", "B3"}},
                      {"乙厂'", {}}}) {
                    TFindValue typed;
                    typed.Operator = "=";
                    typed.Text = value;
                    TFindCondition condition;
                    ASSERT_TRUE(BuildFindCondition(*find, typed, condition)) << condition.Refusal.toStdString();
                    // The brackets keep the condition a single term beside whatever it is joined
                    // with. Setting it changes nothing until OpenBillList runs the query again.
                    f->FindCondition = "(" + condition.Sql + ")";
                    f->OpenBillList();
                    EXPECT_EQ(Shown(), rows) << c.Name << " " << value.toStdString();
                }
            }
        });
    }
}

TEST_F(SupplierBills, TheSortIsAskedOnlyWithTwoKeysAndAShownAmountFindsAndSortsAsShown) {
    GrantBills();
    // A return is stored with negative amounts. Its payable of -70 lets the test tell sorting and
    // finding by the shown 70 from doing so by the stored value.
    Exec("INSERT INTO KV_STOCK_MASTER_TABLE (BILL_RECORD_ID, BILL_ID, BILL_TYPE, BILL_DATE, PROVIDER_RECORD_ID, STATUS, "
         "BILL_STOCK_MONEY, BILL_STTAX_SHOULD_MONEY) VALUES ('B4', '0004', '采购退货', '2024-03-04', 'R1', '未审核', "
         "-70, -70)");
    // Seeded before the next insert, so that the payable joins the default rows and does not stand
    // alone in the table.
    FillEmptyLayoutTable(StockMasterFieldLayout());
    Exec("INSERT INTO SYS_STOCK_MASTER_FIELD_TABLE (FIELD_NAME, FIELD_DISPLAY_NAME, FIELD_TYPE, FIELD_FIND_TYPE, "
         "FIELD_ORDER_TYPE, FIELD_ORDER) VALUES ('NBILL_STOCK_TAX_SHOULD_MONEY', '应付', 'Float', 'T', '是', 6)");
    // With the date key off, the payable is the one sort key left: nothing is asked and the order
    // stays B1, B3, B4. With both keys on, the user is asked once, and the second choice sorts by
    // the shown payable: B3, then B4 with 70, then B1. By the stored -70, B4 would come first.
    const struct {
        const char* DateKey;
        size_t Questions;
        QStringList Rows;
    } cases[] = {{"否", 0, {"B1", "B3", "B4"}}, {"是", 1, {"B3", "B4", "B1"}}};
    for (const auto& c : cases) {
        Exec(QStringLiteral("UPDATE SYS_STOCK_MASTER_FIELD_TABLE SET FIELD_ORDER_TYPE = '%1' WHERE FIELD_NAME = "
                            "'BILL_DATE'").arg(QString::fromUtf8(c.DateKey)));
        OpenProviders();
        // Cleared after the provider list is open, so that just the questions of the bills window
        // are counted.
        Choices.Asked.clear();
        Choices.Answers = {2};  // by the shown payable
        WithBills([&](TSelectProviderStockForm* f) {
            const size_t asked = Choices.Asked.size();
            EXPECT_EQ(asked, c.Questions) << c.DateKey;
            EXPECT_EQ(Shown(), c.Rows) << c.DateKey;
            // The return's payable shows positive and is found as shown.
            ASSERT_TRUE(On("B4"));
            EXPECT_DOUBLE_EQ(f->Query->FieldByName("NBILL_STOCK_TAX_SHOULD_MONEY")->AsFloat(), 70);
            const TFieldsData* shown = Entry("NBILL_STOCK_TAX_SHOULD_MONEY");
            ASSERT_TRUE(shown);
            EXPECT_FALSE(shown->Visible);
            TFindValue typed;
            // The find works on the shown value: 70 is above 50 and brings in B4, which a test of
            // the stored -70 would miss. The entry can be searched although it is not visible in
            // the grid.
            typed.Operator = ">";
            typed.Text = "50";
            TFindCondition condition;
            ASSERT_TRUE(BuildFindCondition(*shown, typed, condition));
            f->FindCondition = "(" + condition.Sql + ")";
            f->OpenBillList();
            QStringList found = Shown();
            // Sorted because the order differs between the two cases, and only the set of bills
            // found matters here.
            found.sort();
            EXPECT_EQ(found, QStringList({"B1", "B4"})) << c.DateKey;
            EXPECT_EQ(Choices.Asked.size(), asked) << "a find keeps the order";
        });
        // The list is removed so that the next round opens a new one, with the changed date key
        // already in the table.
        delete Providers.data();
    }
}

TEST_F(SupplierBills, ABillAddedInTheEntryWindowCarriesTheSupplierAndItsRegion) {
    GrantBills();
    WithBills([&](TSelectProviderStockForm* f) {
        // Takes the place of showing the entry window, so the test can work in it directly while
        // the add press is still running.
        f->ShowEntryWindow = [&](TSelectStockEndproductDetailForm* entry) {
            // The entry window works on the list's own query and update objects and not on copies,
            // which is how a bill saved there turns up in this list.
            EXPECT_EQ(entry->MasterDataSet, f->Query);
            EXPECT_TRUE(entry->ProviderFixed);
            EXPECT_EQ(entry->BillUpdateSQL, f->UpdateSQL1);
            EXPECT_EQ(entry->StatusUpdateSQL, f->UpStatus);
            EXPECT_EQ(entry->PrintBinding, "M,SelectProviderStockForm.Query");
            EXPECT_EQ(entry->LineLayoutQuery, f->QyFieldNameDetail);
            EXPECT_EQ(entry->PrintFields[4].FieldName, "NBILL_STOCK_MONEY");
            EXPECT_FALSE(f->button_add->Enabled());
            entry->Show();
            // Queued before the press, since starting a new bill asks for a choice.
            Choices.Answers = {1};
            entry->Button_New->Click();
            ASSERT_TRUE(entry->NewBillPending);
            // The bill's header is a row of the list's query, while its lines are rows of the
            // entry window's query.
            f->Query->FieldByName("BILL_ID")->SetAsString("0009");
            entry->Query->FieldByName("ENDPRODUCT_ID")->SetAsString("001");
            entry->Query->FieldByName("ENDPRODUCT_NAME")->SetAsString("纯净水");
            entry->Query->FieldByName("ENDPRODUCT_UNIT")->SetAsString("桶");
            entry->Query->FieldByName("ENDPRODUCT_TYPE_ID")->SetAsString("001");
            Guarded(entry, [entry] { entry->button_saveClick(entry); });
            entry->Close();
        };
        f->button_add->Click();
        EXPECT_TRUE(f->button_add->Enabled());
        // The two bills from before and the new one, without the window being opened again.
        EXPECT_EQ(Shown().size(), 3);
    });
    // The test sets neither supplier, region, status nor creator; they must be filled in on the
    // way. The join below finds the line through the bill's record id, so it also proves that the
    // line was saved under the header's key.
    EXPECT_EQ(SqlValueText("SELECT PROVIDER_RECORD_ID || '/' || PROVIDER_REGION_ID || '/' || STATUS || '/' || "
                           "CREATE_NAME FROM KV_STOCK_MASTER_TABLE WHERE BILL_ID = '0009'"),
              "R1/001001/未审核/张三");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM KV_STOCK_DETAIL_TABLE A, KV_STOCK_MASTER_TABLE B WHERE A.BILL_RECORD_ID = "
                    "B.BILL_RECORD_ID AND B.BILL_ID = '0009'"),
              1);
}

TEST_F(SupplierBills, VerifyingPostsOnceAClosedMonthRefusesAndTheSameStatusWritesNothing) {
    GrantBills();
    const QString before = Books();
    WithBills([&](TSelectProviderStockForm* f) {
        ASSERT_TRUE(On("B1"));
        Choose("已审核");
        f->button_Ok->Click();
        EXPECT_EQ(f->Query->FieldByName("STATUS")->AsString(), "已审核");
        // Whatever the status change was written through, the list must save bills through
        // UpdateSQL1 again afterwards.
        EXPECT_EQ(f->Query->UpdateObject(), f->UpdateSQL1);
        const QString verified = Books();
        // Goods in stock 50; one month row with 10 goods; one month row with 100 money; the
        // supplier at 3 bills, 600 bought and 480 owed. A second posting would move these numbers,
        // so the next press is compared with the same text.
        EXPECT_EQ(verified.section('|', 0, 3), "50.0|10.0/1|100.0/1|3.0/600.0/480.0");

        Choose("已审核");  // the status it has: nothing is written
        f->button_Ok->Click();
        EXPECT_EQ(Books(), verified);

        Choose("未审核");
        f->button_Ok->Click();
        EXPECT_EQ(f->Query->FieldByName("STATUS")->AsString(), "未审核");
        // Taking the verification back must restore the goods in stock and the supplier's totals.
        // The month tables are left out of this comparison.
        EXPECT_EQ(Books().section('|', 0, 0), before.section('|', 0, 0));
        EXPECT_EQ(Books().section('|', 3, 3), before.section('|', 3, 3));

        // A closed payables month: refused, the status and the books unchanged.
        Exec("UPDATE KV_STOCK_MONEY_MONTH_TABLE SET STATUS = '已审核' WHERE PROVIDER_RECORD_ID = 'R1'");
        // Closing the month works on the money row that the first verification left for R1, so
        // this step depends on the ones above. The books are read after the closing, so that the
        // change itself does not count as a difference.
        const QString closed = Books();
        Boxes.Clear();
        ASSERT_TRUE(On("B1"));
        Choose("已审核");
        f->button_Ok->Click();
        EXPECT_FALSE(Boxes.Texts().empty());
        // The refusal has to be shown after the unit of work has ended, so that no transaction
        // stays open while the user reads it.
        EXPECT_FALSE(Boxes.AnyShownInUnitOfWork());
        EXPECT_EQ(Books(), closed);
        EXPECT_EQ(f->Query->FieldByName("STATUS")->AsString(), "未审核");
    });
}

// A failure at any statement of a verification from this window leaves the database as it was.
TEST_F(SupplierBills, AFaultAtAnyStatementOfAVerificationChangesNothing) {
    GrantBills();
    Exec("INSERT INTO BOM_ENDPRODUCT_TABLE (ENDPRODUCT_RECORD_ID, ENDPRODUCT_TYPE_ID, ENDPRODUCT_ID, ENDPRODUCT_NAME, "
         "ENDPRODUCT_UNIT, ENDPRODUCT_NUMBER) VALUES ('P2', '001', '002', '矿泉水', '桶', 7)");
    Exec("UPDATE KV_STOCK_DETAIL_TABLE SET ENDPRODUCT_ID = '002', ENDPRODUCT_NAME = '矿泉水' WHERE DETAIL_RECORD_ID = 2");
    // Each entry is the middle of a trigger definition. Together they cover the month and stock
    // tables for both products, the money month, the supplier and the bill itself.
    const char* const faults[] = {
        "BEFORE INSERT ON KV_ENDPRODUCT_MONTH_TABLE WHEN NEW.ENDPRODUCT_ID = '001'",
        "BEFORE UPDATE ON BOM_ENDPRODUCT_TABLE WHEN NEW.ENDPRODUCT_ID = '001'",
        "BEFORE INSERT ON KV_ENDPRODUCT_MONTH_TABLE WHEN NEW.ENDPRODUCT_ID = '002'",
        "BEFORE UPDATE ON BOM_ENDPRODUCT_TABLE WHEN NEW.ENDPRODUCT_ID = '002'",
        "BEFORE INSERT ON KV_STOCK_MONEY_MONTH_TABLE",
        "BEFORE UPDATE ON KV_PROVIDER_TABLE",
        "BEFORE UPDATE ON KV_STOCK_MASTER_TABLE",
    };
    // Read after the second product is in place, so that the product belongs to the starting
    // state.
    const QString before = Books();
    WithBills([&](TSelectProviderStockForm* f) {
        for (const char* fault : faults) {
            // In SQLite, ABORT undoes the failing statement but keeps the transaction and its
            // earlier writes. The books therefore match only if the verification rolls back the
            // whole unit of work itself.
            Exec(QStringLiteral("CREATE TRIGGER FAULT %1 BEGIN SELECT RAISE(ABORT, 'fault'); END").arg(QLatin1String(fault)));
            ASSERT_TRUE(On("B1"));
            Boxes.Clear();
            // Answers in place of the chooser window, and returning true stands for OK. It stays
            // set after the loop, so the last press uses it too.
            f->ChooseStatus = [](const QString&, QString& chosen) {
                chosen = "已审核";
                return true;
            };
            // The press may end with EAbort or return normally, and both are accepted. What counts
            // is the state checked afterwards.
            try {
                f->button_Ok->Click();
            } catch (const EAbort&) {
            }
            // The errors noted for a fault that was planned are dropped, so they do not carry over
            // into the next round.
            Errors.messages.clear();
            EXPECT_EQ(Books(), before) << fault;
            EXPECT_FALSE(Boxes.Texts().empty()) << fault;
            EXPECT_FALSE(Boxes.AnyShownInUnitOfWork()) << fault;
            // The list's current row must fall back as well; a rollback in the database does not
            // by itself undo a value already set in the dataset.
            EXPECT_EQ(f->Query->FieldByName("STATUS")->AsString(), "未审核") << fault;
            Exec("DROP TRIGGER FAULT");
        }
        // With no fault left the same press posts.
        ASSERT_TRUE(On("B1"));
        // Shows that the failed attempts left nothing behind that blocks a later verification, in
        // the window or in the database.
        f->button_Ok->Click();
        EXPECT_EQ(SqlValueText("SELECT STATUS FROM KV_STOCK_MASTER_TABLE WHERE BILL_RECORD_ID = 'B1'"), "已审核");
    });
}

TEST_F(SupplierBills, AVerifiedBillStaysAndAnOpenOneGoesWithItsLinesAndDocuments) {
    GrantBills();
    // Set directly in the table before the window opens, so B3 is already verified when the list
    // first reads it.
    Exec("UPDATE KV_STOCK_MASTER_TABLE SET STATUS = '已审核' WHERE BILL_RECORD_ID = 'B3'");
    Exec("INSERT INTO KV_STOCK_MASTER_FILE_TABLE (FILE_RECORD_ID, BILL_RECORD_ID, FILE_TITLE_NAME, FILE_ORDER) VALUES "
         "('SEF1', 'B1', 'a.txt', 1)");
    const QString copy = Home.filePath("DataFile/SEF1");
    {
        // The inner block closes the file before the bill is deleted, since Windows, for one, can
        // refuse to remove a file that is still open.
        QFile file(copy);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("doc");
    }
    WithBills([&](TSelectProviderStockForm* f) {
        ASSERT_TRUE(On("B3"));
        // No answer is queued for this press, and the bill must still be there after it.
        Press(f->button_delete);
        EXPECT_EQ(Count("SELECT COUNT(*) FROM KV_STOCK_MASTER_TABLE WHERE BILL_RECORD_ID = 'B3'"), 1);
        ASSERT_TRUE(On("B1"));
        // The yes to the confirmation has to be queued before the press.
        Boxes.Answers.push_back(true);
        Press(f->button_delete);
        EXPECT_EQ(Shown(), QStringList({"B3"}));
    });
    EXPECT_EQ(Count("SELECT COUNT(*) FROM KV_STOCK_MASTER_TABLE WHERE BILL_RECORD_ID = 'B1'"), 0);
    // Counted over the whole table: B3 is still there, but it has no lines, so nothing may remain
    // once those of B1 are gone.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM KV_STOCK_DETAIL_TABLE"), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM KV_STOCK_MASTER_FILE_TABLE"), 0);
    // The stored copy on disk has to go too, not just its row in the file table.
    EXPECT_FALSE(QFile::exists(copy));
}

TEST_F(SupplierBills, PrintHandsTheChooserTheSuppliersBillFieldsAndDocumentsNeedABill) {
    GrantBills();
    WithBills([&](TSelectProviderStockForm* f) {
        bool printed = false;
        OnNextModal<TSelectPrintTableForm>([&](TSelectPrintTableForm* chooser) {
            printed = true;
            EXPECT_EQ(chooser->PrintIndex, "ShowProviderStockFindForm");
            EXPECT_EQ(chooser->SingleTitle, "设置产品采购单据资料(报表模版)");
            EXPECT_EQ(chooser->TemplateKind, 1);
            EXPECT_EQ(chooser->MasterFields[2].FieldName, "BILL_ID");
            EXPECT_EQ(chooser->PrintDataSet, f->Query);
            // The footer runs parallel to the fields, so the same index gives a field's total. 130
            // is the sum of the payables of B1 and B3.
            for (size_t i = 0; i < chooser->ExcelFields.size(); ++i)
                if (chooser->ExcelFields[i].Name == "BILL_STTAX_SHOULD_MONEY") {
                    EXPECT_DOUBLE_EQ(chooser->ExcelFooter[i].Caption.toDouble(), 130);
                }
            // Cancelling ends the chooser, so the press returns without a report being printed.
            chooser->SetModalResult(mrCancel);
        });
        f->Button_Print->Click();
        EXPECT_TRUE(printed);

        // A condition that no bill meets leaves the window with an empty list. The document button
        // must then answer with a message, as there is no bill a document could belong to.
        f->FindCondition = "(A.BILL_ID = 'none')";
        f->OpenBillList();
        Boxes.Clear();
        f->button_File->Click();
        EXPECT_EQ(Boxes.LastText(), "没有产品采购单据记录,不能有产品采购单据电子文档");
    });
}

}  // namespace
