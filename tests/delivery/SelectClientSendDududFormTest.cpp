// The caller's bill list: the bills its number selects, its layout seeds, columns and sort order,
// the caller's client and number on its new bills, delete, the checkout with its print, and the list
// print; opened as the caller-ID windows open it, through ICallerBillList.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>

#include "ChoiceAnswers.h"
#include "DeliveryBillFixture.h"
#include "DeliveryWindowsUnit.h"
#include "FindValuePickerUnit.h"
#include "KV3DLABELUnit.h"
#include "KVExcelUnit.h"
#include "MemDataSetUnit.h"
#include "KVGridLayoutSchemaUnit.h"
#include "ModalDriver.h"
#include "PhoneMatchUnit.h"
#include "POSPayFormUnit.h"
#include "PickServiceUnit.h"
#include "ReportsSchemaUnit.h"
#include "SelectClientSendDududFormRulesUnit.h"
#include "SelectClientSendDududFormUnit.h"
#include "SelectPayDetailFormUnit.h"
#include "SelectPrintTableFormUnit.h"
#include "SellFieldLayoutUnit.h"
#include "SetStatusFormUnit.h"
#include "SysOptionsUnit.h"
#include "VclTestSupport.h"

namespace {

// The same number stands in the phone column set by SetUp and in the caller's row, so by default
// the list shows the bills of the base fixture.
const char* const CallerNumber = "13900001111";

// Open creates the window from the current Rights and the caller's row in Call. A test that
// changes Rights, options or bills does so before Open, and calls it again to see a new state.
class SelectClientSendDududFormTest : public DeliveryWindowFixture {
protected:
    void SetUp() override {
        DeliveryWindowFixture::SetUp();
        // The column holds the phone numbers as words with a space before and after each, the
        // outer ends included. This lets a number be matched as a whole word wherever it stands.
        Exec("UPDATE KV_SELL_MASTER_TABLE SET CLIENT_PHONE_NEW = ' 555 13900001111 '");
        Calls = std::make_unique<TForm>(nullptr);
        Call = Add<TQuery>(Calls.get(), "Query");
        Call->SetDatabaseName(MainDatabaseName);
        // A SELECT without a table yields exactly one row, which plays the record of the incoming
        // call that a new bill copies its client from.
        Call->SQL().SetText(QStringLiteral(
            "SELECT '13900001111' AS PHONE_NUMBER, '王五' AS CLIENT_NAME, '小王' AS CLIENT_RELATION_NAME, "
            "'555' AS CLIENT_PHONE, '东路1号' AS CLIENT_ADD, 'G00101' AS CLIENT_REGION_ID, '东区' AS CLIENT_REGION_NAME"));
        Call->Open();
    }
    void TearDown() override {
        // The window goes before Calls, because it was handed the query Call, which Calls owns.
        if (Form) Form->Free();
        Calls.reset();
        UnregisterPickService<ICallerBillList>();
        // Posted events are delivered before the recorder is checked, so that an exception raised
        // by one of them still counts against this test.
        QCoreApplication::sendPostedEvents();
        EXPECT_TRUE(Errors.messages.isEmpty()) << Errors.messages.join("; ").toStdString();
        DeliveryWindowFixture::TearDown();
    }
    // The list on Number's bills as the caller-ID windows hand it over, shown without its modal loop.
    void Open(const QString& Number = QString::fromLatin1(CallerNumber), bool bound = false) {
        if (Form) Form->Free();
        RegisterDeliveryWindows();
        std::unique_ptr<ICallerBillList> list = CreatePickService<ICallerBillList>(nullptr);
        // release() ends the ownership of the unique_ptr, so Free in Open or TearDown is what
        // destroys the window. Form is a QPointer and turns null by itself once the object is
        // gone.
        Form = dynamic_cast<TSelectClientSendDududForm*>(list.release());
        ASSERT_TRUE(Form);
        const TCallerPhoneCondition match = CallerPhoneCondition(Number);
        // The condition comes in two forms: one with parameters, and one with the number written
        // into the statement as a quoted literal and an empty parameter list. Both must select the
        // same bills.
        if (bound)
            Form->SetCallerSelectSql(QStringLiteral("SELECT * FROM KV_SELL_MASTER_TABLE WHERE ") + match.Condition,
                                     match.Params);
        else
            Form->SetCallerSelectSql(QStringLiteral("SELECT * FROM KV_SELL_MASTER_TABLE WHERE ") + match.Literal, {});
        // Caller, label and rights are handed over before Show, so the window has them when it
        // first appears.
        Form->SetCallerRecord(Call);
        Form->SetLabelText(QStringLiteral("联系电话 等于 ") + Number);
        Form->SetRights(Rights);
        Form->KVChild->NotTopShow = true;
        Form->Show();
    }
    // The IDs are sorted as text, so C10 comes before C9 and the result does not depend on the
    // sort order of the list. The cursor ends behind the last row, so At has to follow before Row
    // is read.
    QStringList Listed() const {
        QStringList ids;
        for (Form->Query->First(); !Form->Query->Eof(); Form->Query->Next())
            ids << Form->Query->FieldByName("BILL_RECORD_ID")->AsString();
        ids.sort();
        return ids;
    }
    // Moves the list to the bill and gives false when it is not listed. Row and the buttons then
    // work on that record.
    bool At(const char* bill) { return Form->Query->Locate("BILL_RECORD_ID", QString::fromLatin1(bill)); }
    QString Row(const char* field) const { return Form->Query->FieldByName(QString::fromLatin1(field))->AsString(); }
    static void Click(TControl* control) { Guarded(control, [control] { control->Click(); }); }
    // Has to be called before the click that opens the chooser, as it only installs the answer.
    static void Choose(const QString& status) {
        OnNextModal<TSetStatusForm>([status](TSetStatusForm* chooser) {
            chooser->KVComboBox1->SetItemIndex(chooser->KVComboBox1->Items().IndexOf(status));
            chooser->Button_ok->Click();
        });
    }
    static void AddBill(const char* id, const char* phoneNew, const char* client = "丙") {
        // The three values go in through one arg call, which replaces all placeholders in a single
        // pass. With chained calls the text " 1%3 " would itself be taken for a placeholder.
        // QuotedStr doubles the quote in " 12'3 " and adds the outer quotes, so %2 stands bare.
        Exec(QStringLiteral("INSERT INTO KV_SELL_MASTER_TABLE (BILL_RECORD_ID, BILL_ID, BILL_TYPE, STATUS, BILL_DATE, "
                            "CLIENT_NAME, CLIENT_PHONE_NEW) VALUES ('%1', '%1', '送水单', '未派送', '2025-06-01', "
                            "'%3', %2)")
                 .arg(QString::fromLatin1(id), QuotedStr(QString::fromUtf8(phoneNew)), QString::fromUtf8(client)));
    }

    std::unique_ptr<TForm> Calls;
    TQuery* Call = nullptr;
    // The window is freed by hand in Open and TearDown; this pointer only watches it.
    QPointer<TSelectClientSendDududForm> Form;
    // All rights are granted by default. Open passes on the values of that moment, so a later
    // change has no effect on a window already shown.
    TProgramRights Rights{.Add = true, .Edit = true, .Delete = true, .Browse = true, .Print = true, .Verify = true,
                          .Manage = true};
    TChoiceAnswers Choices;
    TExceptionRecorder Errors;
};

TEST_F(SelectClientSendDududFormTest, TheNumberSelectsTheBillsThatHoldItAsAPhoneWord) {
    Exec("DELETE FROM KV_SELL_MASTER_TABLE");
    // The number 123 stands alone, last and first in C1 to C3, and must be found in each. In C4
    // and C5 it is only part of a longer number and must not be.
    AddBill("C1", " 123 ");
    AddBill("C2", " 555 123 ");
    AddBill("C3", " 123 555 ");
    AddBill("C4", " 1234 ");
    AddBill("C5", " 5123 ");
    AddBill("C6", " 12'3 ");
    AddBill("C7", " 1%3 ");
    AddBill("C8", " 1x3 ");
    AddBill("C9", " 777 ", "甲");
    AddBill("C10", " 888 777 ", "乙");
    AddBill("C11", " 7_7 ");
    // The characters % and _ count as themselves: 1%3 finds C7 but not C8, and 7_7 finds C11 but
    // not the bills with 777. Spaces around the number are dropped, and a quote stays part of the
    // number, so the last case finds no bill.
    const struct {
        const char* Number;
        QStringList Bills;
    } cases[] = {
        {"123", {"C1", "C2", "C3"}},  {"12'3", {"C6"}}, {"1%3", {"C7"}},      {" 777 ", {"C10", "C9"}},
        {"7_7", {"C11"}},             {"999", {}},      {"123' OR '1'='1", {}},
    };
    for (const bool bound : {false, true})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.Number) + (bound ? " bound" : " quoted"));
            Open(QString::fromUtf8(c.Number), bound);
            ASSERT_TRUE(Form->Query->Active());
            EXPECT_EQ(Listed(), c.Bills);
        }
}

TEST_F(SelectClientSendDududFormTest, EmptyLayoutsGetTheDefaultRowsColumnsAndOneSortQuestion) {
    Open();
    EXPECT_EQ(Form->Caption(), "送水单据录入编辑窗口");
    EXPECT_EQ(Form->KV3DLabel1->Caption(), "联系电话 等于 13900001111");
    // The layout tables get their default rows on opening: eleven for the header and ten for the
    // lines.
    EXPECT_EQ(SqlValueText("SELECT COUNT(*) FROM SYS_SELL_MASTER_FIELD_TABLE"), "11");
    EXPECT_EQ(SqlValueText("SELECT COUNT(*) FROM SYS_SELL_DETAIL_FIELD_TABLE"), "10");
    // Two of the default rows are marked for sorting, so the user is asked which one to use. The
    // query then sorts by the client's name, the first item.
    ASSERT_EQ(Choices.Asked.size(), 1u);
    EXPECT_EQ(Choices.Asked[0].Items, QStringList({"按客户名称排序", "按客户地址排序"}));
    EXPECT_EQ(Choices.Asked[0].Caption, "排序方式选择");
    EXPECT_TRUE(Form->Query->SQL().Text().trimmed().endsWith(" ORDER BY CLIENT_NAME"));
    EXPECT_EQ(Listed(), QStringList({"B1", "B2"}));

    QStringList shown;
    for (int i = 0; i < Form->Query->FieldCount(); ++i)
        if (Form->Query->Fields(i)->Visible()) shown << Form->Query->Fields(i)->FieldName();
    EXPECT_EQ(shown, QStringList({"STATUS", "BILL_TYPE", "BILL_ID", "BILL_DATE", "CLIENT_NAME", "BILL_SELL_SHOULD_MONEY",
                                  "BILL_SELL_PAY_MONEY", "BILL_SELL_OWE_MONEY", "CLIENT_REGION_NAME",
                                  "CLIENT_RELATION_NAME", "CLIENT_PHONE", "CLIENT_ADD", "BILL_SELL_PAPER_NUMBER",
                                  "BILL_EMPLOYEE_NAME", "BILL_TEXT_NOTE", "BILL_PAY_PAPER_NUMBER",
                                  "BILL_OWE_PAPER_NUMBER", "VERIFY_NAME", "VERIFY_DATE", "EDIT_NAME", "EDIT_DATE",
                                  "CREATE_NAME", "CREATE_DATE"}));
    const TFieldsDataArray& columns = *Form->ColumnInfo;
    ASSERT_EQ(columns.size(), 23u);
    EXPECT_EQ(columns[0].Footer, "合计");
    EXPECT_TRUE(columns[0].Required);
    EXPECT_EQ(columns[1].Footer, "@Count");
    EXPECT_EQ(columns[9].FieldName, "BILL_SELL_SHOULD_MONEY");
    EXPECT_EQ(columns[9].Footer, "@Sum");
    // The paid amount is not in the default layout and is added by the program, so it has its own
    // caption and neither footer nor find type. The next test shows the layout's version of it.
    EXPECT_EQ(columns[13].Caption, "已付金额");
    EXPECT_TRUE(columns[13].Footer.isEmpty());
    EXPECT_TRUE(columns[13].FindType.isEmpty());
    EXPECT_EQ(Form->Bill.ListPrintFields.size(), 58u);
    // The two print lists name their data set differently at the same index: D for the list, M for
    // a single bill. In the bill's list the names end at index 22, and the entry behind it is
    // empty.
    EXPECT_EQ(Form->Bill.ListPrintFields[2].DataSetName, "D");
    EXPECT_EQ(Form->Bill.BillPrintFields[2].DataSetName, "M");
    EXPECT_EQ(Form->Bill.BillPrintFields[22].FieldName, "EDIT_DATE");
    EXPECT_TRUE(Form->Bill.BillPrintFields[23].FieldName.isEmpty());
    // A return bill's amounts show positive in the display fields, and stay stored negative.
    ASSERT_TRUE(At("B2"));
    // The display field turns the stored -10 of the return into 10. The stored field is checked as
    // well, since sums over it need the sign.
    EXPECT_DOUBLE_EQ(Form->Query->FieldByName("NBILL_SELL_SHOULD_MONEY")->AsFloat(), 10);
    EXPECT_DOUBLE_EQ(Form->Query->FieldByName("BILL_SELL_SHOULD_MONEY")->AsFloat(), -10);

    // One sort field or none: no question, by date then number.
    Exec("UPDATE SYS_SELL_MASTER_FIELD_TABLE SET FIELD_ORDER_TYPE = '' WHERE FIELD_NAME = 'CLIENT_ADD'");
    // The question of the first opening is cleared, so that an empty list really means none was
    // asked now.
    Choices.Asked.clear();
    Open();
    EXPECT_TRUE(Choices.Asked.empty());
    EXPECT_TRUE(Form->Query->SQL().Text().trimmed().endsWith(" ORDER BY BILL_DATE,BILL_ID"));
}

TEST(CallerBillRules, TheSupplementaryColumnsFollowTheLayout) {
    struct TRow {
        const char *Field, *Caption, *Type;
    };
    // STATUS and BILL_TYPE come first, then the layout's rows, then the additions. A layout with
    // the paid amount brings in the owed amount, one with the ticket count brings in the paid and
    // owed tickets, and an empty one adds nothing at all.
    const struct {
        const char* Name;
        std::vector<TRow> Layout;
        bool Financial;
        QStringList Fields;
    } cases[] = {
        {"empty layout", {}, false, {"STATUS", "BILL_TYPE"}},
        {"paid in the layout",
         {{"BILL_SELL_PAY_MONEY", "实付", "Float"}},
         false,
         {"STATUS", "BILL_TYPE", "BILL_SELL_PAY_MONEY", "BILL_SELL_OWE_MONEY", "VERIFY_NAME", "VERIFY_DATE",
          "CREATE_NAME", "CREATE_DATE", "EDIT_NAME", "EDIT_DATE"}},
        {"tickets in the layout",
         {{"BILL_SELL_PAPER_NUMBER", "应收水票", "Float"}, {"BILL_SELL_OWE_MONEY", "欠款", "Float"}},
         true,
         {"STATUS", "BILL_TYPE", "BILL_SELL_PAPER_NUMBER", "BILL_SELL_OWE_MONEY", "BILL_SELL_PAY_MONEY",
          "BILL_PAY_PAPER_NUMBER", "BILL_OWE_PAPER_NUMBER", "VERIFY_NAME", "VERIFY_DATE", "CREATE_NAME",
          "CREATE_DATE", "EDIT_NAME", "EDIT_DATE"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // An in-memory table takes the place of the layout table, new for each case so that no row
        // carries over.
        TMemDataSet layout;
        for (const char* f : {"FIELD_NAME", "FIELD_DISPLAY_NAME", "FIELD_TYPE", "FIELD_FIND_TYPE", "FIELD_DISPLAY_WIDTH",
                             "FIELD_ORDER_TYPE"})
            layout.AddField(QString::fromLatin1(f), ftString, 40, fkData);
        layout.Open();
        for (const TRow& r : c.Layout) {
            layout.Append();
            layout.FieldByName("FIELD_NAME")->SetAsString(r.Field);
            layout.FieldByName("FIELD_DISPLAY_NAME")->SetAsString(QString::fromUtf8(r.Caption));
            layout.FieldByName("FIELD_TYPE")->SetAsString(r.Type);
            layout.FieldByName("FIELD_DISPLAY_WIDTH")->SetAsString("12");
            layout.Post();
        }
        const TSendDududColumns columns = CallerBillColumns(&layout, c.Financial, false);
        QStringList fields;
        for (const TFieldsData& entry : columns.Columns) fields << entry.FieldName;
        EXPECT_EQ(fields, c.Fields);
        EXPECT_EQ(columns.ListPrintFields.size(), 58u);
        for (const TFieldsData& entry : columns.Columns) {
            SCOPED_TRACE(entry.FieldName.toStdString());
            // The financial flag marks just the paid and the owed amount as money and widens them
            // to 21, whatever the layout says; its rows here ask for 12.
            const bool money = entry.FieldName == "BILL_SELL_PAY_MONEY" || entry.FieldName == "BILL_SELL_OWE_MONEY";
            EXPECT_EQ(entry.Money, c.Financial && money);
            if (c.Financial && money) {
                EXPECT_EQ(entry.Digits, 11);
                EXPECT_EQ(entry.DisplayWidth, 21);
            }
            // A layout of one row singles out the case with the paid amount. There the column
            // keeps the layout's caption and gets a sum footer, unlike the column the program adds
            // itself.
            if (entry.FieldName == "BILL_SELL_PAY_MONEY" && c.Layout.size() == 1) {
                EXPECT_EQ(entry.Caption, "实付");
                EXPECT_EQ(entry.Footer, "@Sum");
            }
        }
    }
}

TEST(CallerBillRules, BeforePostTheProgramsSavesKeepThePhoneColumn) {
    TMemDataSet header;
    for (const char* f : {"STATUS", "CLIENT_PHONE", "CLIENT_PHONE_NEW", "BILL_SELL_SHOULD_MONEY", "BILL_SELL_PAY_MONEY",
                          "BILL_SELL_OWE_MONEY", "BILL_SELL_PAPER_NUMBER", "BILL_PAY_PAPER_NUMBER",
                          "BILL_OWE_PAPER_NUMBER"})
        header.AddField(QString::fromLatin1(f), ftString, 40, fkData);
    header.Open();
    // All cases start from 100 due with 60 paid, and 10 tickets due with 7 given. An unsettled
    // bill resets the payment to 0 and owes all 100 and all 10 tickets. Cash leaves 100 - 60 = 40
    // owed and no tickets. Ticket settlement owes no money and 10 - 7 = 3 tickets.
    const struct {
        bool Program;
        const char *Status, *PhoneNew, *Pay, *Owe, *OwePaper;
    } cases[] = {
        {false, "已派送", " 555 139 ", "0", "100", "10"},
        {true, "现金结账", " old ", "60", "40", "0"},
        {true, "水票结账", " old ", "60", "0", "3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Status);
        header.Append();
        header.FieldByName("STATUS")->SetAsString(QString::fromUtf8(c.Status));
        header.FieldByName("CLIENT_PHONE")->SetAsString("555");
        header.FieldByName("CLIENT_PHONE_NEW")->SetAsString(" old ");
        header.FieldByName("BILL_SELL_SHOULD_MONEY")->SetAsString("100");
        header.FieldByName("BILL_SELL_PAY_MONEY")->SetAsString("60");
        header.FieldByName("BILL_SELL_PAPER_NUMBER")->SetAsString("10");
        header.FieldByName("BILL_PAY_PAPER_NUMBER")->SetAsString("7");
        // The flag tells whether the program itself saves. If not, the phone column is rebuilt
        // from the client's phone 555 and the calling number 139 as " 555 139 "; if so, " old "
        // must remain.
        CallerBillBeforePost(header, c.Program, "139", 2, QStringLiteral("四舍五入"));
        EXPECT_EQ(header.FieldByName("CLIENT_PHONE_NEW")->AsString(), c.PhoneNew);
        // Amounts are compared as numbers, because their text may carry decimals that the expected
        // value lacks.
        EXPECT_DOUBLE_EQ(header.FieldByName("BILL_SELL_PAY_MONEY")->AsString().toDouble(), QString(c.Pay).toDouble());
        EXPECT_DOUBLE_EQ(header.FieldByName("BILL_SELL_OWE_MONEY")->AsString().toDouble(), QString(c.Owe).toDouble());
        EXPECT_DOUBLE_EQ(header.FieldByName("BILL_OWE_PAPER_NUMBER")->AsString().toDouble(),
                         QString(c.OwePaper).toDouble());
        // The row is dropped without posting, so the next case appends to an empty table again.
        header.Cancel();
    }
}

TEST_F(SelectClientSendDududFormTest, ANewBillCarriesTheCallersClientAndAfterTheUsersSaveTheCallingNumber) {
    Open();
    bool seen = false;
    OnNextModal<TSelectPayDetailForm>([&](TSelectPayDetailForm* entry) {
        seen = true;
        // The entry window works on the list's own query, layouts, update objects and pickers, not
        // on copies. What it saves therefore goes through the list's query.
        EXPECT_EQ(entry->MasterDataSet, Form->Query);
        EXPECT_EQ(entry->PrintBinding, CallerBillBinding);
        EXPECT_EQ(entry->HeaderLayoutQuery, Form->QyFieldNameMaster);
        EXPECT_EQ(entry->LineLayoutQuery, Form->QyFieldNameDetail);
        EXPECT_EQ(entry->StatusUpdateSQL, Form->UpStatus);
        EXPECT_EQ(entry->HeaderUpdateSQL, Form->UpdateSQL1);
        EXPECT_TRUE(entry->EmployeePicker && entry->EmployeePicker == Form->EmployeePicker);
        EXPECT_TRUE(entry->RegionPicker && entry->RegionPicker == Form->RegionPicker);
        EXPECT_EQ(entry->PrintFields.size(), 58u);
        // The add button is off while the entry window is open and on again once it has closed.
        EXPECT_FALSE(Form->button_add->Enabled());
        // The entry window's checkout prints with the list's binding too.
        QString binding;
        // The hook installed last answers first. The status chooser appears before the payment
        // window, so its answer is installed after this one.
        OnNextModal<TPOSPayForm>([&](TPOSPayForm* pay) {
            binding = pay->PrintBinding;
            // Cancelling the payment keeps the checkout from settling anything; only the binding
            // it was given matters here.
            pay->SetModalResult(mrCancel);
        });
        Choose(SellStatusSettledChoice);
        Guarded(entry, [entry] { entry->button_OkClick(entry); });
        EXPECT_EQ(binding, CallerBillBinding);
        entry->SetModalResult(mrCancel);
    });
    Click(Form->button_add);
    EXPECT_TRUE(seen);
    EXPECT_TRUE(Form->button_add->Enabled());

    // The list's query as the entry window's new bill and save use it.
    const int bills = Form->Query->RecordCount();
    // The caller's client and the opening status are filled in by the append itself. Type and
    // number are set by the test before saving.
    Form->Query->AppendRecord();
    EXPECT_EQ(Row("CLIENT_NAME"), "王五");
    EXPECT_EQ(Row("CLIENT_RELATION_NAME"), "小王");
    EXPECT_EQ(Row("CLIENT_PHONE"), "555");
    EXPECT_EQ(Row("CLIENT_ADD"), "东路1号");
    EXPECT_EQ(Row("CLIENT_REGION_ID"), "G00101");
    EXPECT_EQ(Row("STATUS"), "未派送");
    Form->Query->FieldByName("BILL_TYPE")->SetAsString("送水单");
    Form->Query->FieldByName("BILL_ID")->SetAsString("0099");
    Form->Query->SaveRecord();
    ASSERT_TRUE(Form->Query->Succeeded);
    const QString record = Row("BILL_RECORD_ID");
    // Reads the table directly, so the checks show what was saved and not what the query still
    // holds in memory.
    const auto stored = [&](const char* column) {
        return SqlValueText(QStringLiteral("SELECT %1 FROM KV_SELL_MASTER_TABLE WHERE BILL_RECORD_ID = %2")
                                .arg(QString::fromLatin1(column), QuotedStr(record)));
    };
    // The client's phone and the calling number are stored as two words between spaces. That is
    // the form the number search matches, so the new bill belongs to this caller's list.
    EXPECT_EQ(stored("CLIENT_PHONE_NEW"), " 555 13900001111 ");
    EXPECT_EQ(stored("CLIENT_NAME"), "王五");
    EXPECT_EQ(Form->Query->RecordCount(), bills + 1);

    // A save of the program's leaves the phone column.
    Form->Query->InternalChange = true;
    Form->Query->EditRecord();
    Form->Query->FieldByName("CLIENT_PHONE")->SetAsString("666");
    Form->Query->SaveRecord();
    EXPECT_EQ(stored("CLIENT_PHONE"), "666");
    EXPECT_EQ(stored("CLIENT_PHONE_NEW"), " 555 13900001111 ");

    // A double click while the window of one is open opens no second.
    int opened = 0;
    // The second double click comes from inside the first window, which is the one moment when
    // EntryWindowOpen has to hold it back. The flag must be cleared again after closing.
    OnNextModal<TSelectPayDetailForm>([&](TSelectPayDetailForm* entry) {
        ++opened;
        Form->DBGridDblClick(Form->DBGrid);
        entry->SetModalResult(mrCancel);
    });
    Form->DBGridDblClick(Form->DBGrid);
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(Form->EntryWindowOpen);
}

TEST_F(SelectClientSendDududFormTest, DeleteTakesTheHeaderOnlyAndOnlyOfAnOpenBill) {
    Exec("UPDATE KV_SELL_MASTER_TABLE SET STATUS = '已派送' WHERE BILL_RECORD_ID = 'B2'");
    Open();
    ASSERT_TRUE(At("B2"));
    // B2 is already sent out, so the click must leave it as it is. No answer is queued for a
    // question here.
    Click(Form->button_delete);
    EXPECT_EQ(Stored("STATUS", "B2"), "已派送");
    ASSERT_TRUE(At("B1"));
    // The answer to the confirmation has to be queued before the click, as the click runs through
    // to the end.
    Boxes.Answers.push_back(true);
    Click(Form->button_delete);
    // An empty status means that the header row is gone. The two detail lines of B1 stay in their
    // table.
    EXPECT_EQ(Stored("STATUS", "B1"), "");
    EXPECT_EQ(SqlValueText("SELECT COUNT(*) FROM KV_SELL_DETAIL_TABLE WHERE BILL_RECORD_ID = 'B1'"), "2");
    EXPECT_EQ(Listed(), QStringList({"B2"}));
}

TEST_F(SelectClientSendDududFormTest, TheCheckoutKeepsCollectorAndNoteAndPrintsWhenAllowed) {
    // The bill is printed only if both the option and the print right are given; each is missing
    // once.
    const struct {
        bool Option, PrintRight;
        int Prints;
    } cases[] = {{true, true, 1}, {true, false, 0}, {false, true, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Prints);
        // The round before has settled B1 and taken its goods from stock, so status, note,
        // collector, stock and monthly figures are put back before each round.
        Exec("UPDATE KV_SELL_MASTER_TABLE SET STATUS = '未派送', BILL_TEXT_NOTE = '旧备注', BILL_EMPLOYEE_NAME = '王五' "
             "WHERE BILL_RECORD_ID = 'B1'");
        Exec("UPDATE BOM_ENDPRODUCT_TABLE SET ENDPRODUCT_NUMBER = 100");
        Exec("DELETE FROM KV_ENDPRODUCT_MONTH_TABLE");
        PrintBillOnCheckout = c.Option;
        Rights.Print = c.PrintRight;
        Open();
        ASSERT_TRUE(At("B1"));
        int prints = 0;
        // The hooks go in against the order in which the windows appear: print chooser first, then
        // payment, then the status choice that opens the sequence.
        OnNextModal<TSelectPrintTableForm>([&](TSelectPrintTableForm* chooser) {
            ++prints;
            EXPECT_EQ(chooser->PrintIndex, "SelectPayDetailForm");
            EXPECT_EQ(chooser->TemplateKind, 2);
            EXPECT_EQ(chooser->DataSetBinding1, CallerBillBinding);
            ASSERT_EQ(chooser->DetailFields.size(), 96u);
            EXPECT_EQ(chooser->DetailFields[0].FieldName, "DETAIL_RECORD_ID");
            // The detail print list holds the fields of the lines first and those of the bill
            // header behind them, the latter bound to the data set M.
            EXPECT_EQ(chooser->DetailFields[38].FieldName, "STATUS");
            EXPECT_EQ(chooser->DetailFields[40].FieldName, "BILL_ID");
            EXPECT_EQ(chooser->DetailFields[40].DataSetName, "M");
            EXPECT_EQ(chooser->PrintDataSet, Form->QyDetail);
            // The line query must hold just the lines of the bill being settled, 1 and 2 for B1,
            // while the chooser is open.
            QStringList lines;
            for (Form->QyDetail->First(); !Form->QyDetail->Eof(); Form->QyDetail->Next())
                lines << Form->QyDetail->FieldByName("DETAIL_RECORD_ID")->AsString();
            EXPECT_EQ(lines, QStringList({"1", "2"}));
            chooser->SetModalResult(mrCancel);
        });
        OnNextModal<TPOSPayForm>([](TPOSPayForm* pay) {
            // The payment window opens with the 30 due on B1. The note and the collector typed in
            // below must replace the old ones stored on the bill.
            EXPECT_EQ(pay->KVEdit5->Text(), "30");
            pay->KVEdit2->SetText(QStringLiteral("30"));
            pay->KVEdit4->SetText(QStringLiteral("已收清"));
            pay->KVComboEdit3->SetText(QStringLiteral("李四"));
            pay->Button_Save->Click();
        });
        Choose(SellStatusSettledChoice);
        Click(Form->button_Ok);
        EXPECT_EQ(prints, c.Prints);
        // If nothing was printed, the chooser's hook is still waiting and would answer a window of
        // a later round, so it is removed.
        if (prints == 0)
            TForm::SetModalHook({});
        EXPECT_EQ(Stored("STATUS"), "现金结账");
        // The settled bill takes 3 of P1 from the stock of 100.
        EXPECT_DOUBLE_EQ(Stock("P1"), 97);
        // After the checkout the line query is closed and the list's query has its usual update
        // object back, so later edits in the list are saved as before.
        EXPECT_FALSE(Form->QyDetail->Active());
        EXPECT_EQ(Form->Query->UpdateObject(), Form->UpdateSQL1);

        // Reopened, the list shows the collector and the note the checkout wrote.
        Open();
        ASSERT_TRUE(At("B1"));
        EXPECT_EQ(Row("BILL_EMPLOYEE_NAME"), "李四");
        EXPECT_EQ(Row("BILL_TEXT_NOTE"), "已收清");
        EXPECT_DOUBLE_EQ(Row("BILL_SELL_PAY_MONEY").toDouble(), 30);
    }
}

TEST_F(SelectClientSendDududFormTest, ThePrintHandsTheChooserTheListsFieldsAndExcelColumns) {
    Open();
    bool shown = false;
    OnNextModal<TSelectPrintTableForm>([&](TSelectPrintTableForm* chooser) {
        shown = true;
        EXPECT_EQ(chooser->PrintIndex, "ShowClientSellFindForm");
        EXPECT_EQ(chooser->SingleTitle, "设置产品销售单据资料(报表模版)");
        EXPECT_EQ(chooser->TemplateKind, 1);
        EXPECT_EQ(chooser->PrintDataSet, Form->Query);
        EXPECT_EQ(chooser->KVExcel->ReportName, "客户产品销售单据资料");
        EXPECT_EQ(chooser->KVExcel->DataSet, Form->Query);
        EXPECT_TRUE(chooser->ExcelNumbered);
        // The sizes are asserted before indexing. There is one Excel field and one footer for each
        // of the 23 list columns, in the same order.
        ASSERT_EQ(chooser->ExcelFields.size(), 23u);
        ASSERT_EQ(chooser->ExcelFooter.size(), 23u);
        EXPECT_EQ(chooser->ExcelFields[9].Name, "BILL_SELL_SHOULD_MONEY");
        EXPECT_EQ(chooser->ExcelFields[9].Caption, "单据金额");
        EXPECT_DOUBLE_EQ(chooser->ExcelFooter[9].Caption.toDouble(), 20);  // 30 and the return's -10
        EXPECT_TRUE(chooser->ExcelFooter[10].Caption.isEmpty());  // the ticket count has no money footer
        chooser->SetModalResult(mrCancel);
    });
    Click(Form->Button_Print);
    // The checks above sit in the hook and would be skipped silently if the chooser never opened,
    // so its appearance is checked separately.
    EXPECT_TRUE(shown);
}

}  // namespace

namespace {

TEST_F(SelectClientSendDududFormTest, TheButtonsFollowTheRightsTheOpenerGives) {
    // The edit and delete rights stay granted in all three cases, yet all three buttons are
    // expected to follow the add right. Print and checkout each follow their own right.
    const struct {
        bool Add, Print, Verify;
    } cases[] = {{true, true, true}, {false, false, false}, {true, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Add) + std::to_string(c.Print) + std::to_string(c.Verify));
        Rights.Add = c.Add;
        Rights.Print = c.Print;
        Rights.Verify = c.Verify;
        Open();
        for (TBitBtn* button : {Form->button_add, Form->button_edit, Form->button_delete})
            EXPECT_EQ(button->Enabled(), c.Add) << button->Name().toStdString();
        EXPECT_EQ(Form->Button_Print->Enabled(), c.Print);
        EXPECT_EQ(Form->button_Ok->Enabled(), c.Verify);
        EXPECT_EQ(Form->button_Ok->Caption(), "结账");
        // These buttons stay hidden whatever the rights, and closing the window remains possible
        // even without any of the three.
        for (TBitBtn* hidden : {Form->button_find, Form->button_save, Form->button_cancel})
            EXPECT_FALSE(hidden->Visible()) << hidden->Name().toStdString();
        EXPECT_TRUE(Form->button_close->Enabled());
    }
}

}  // namespace
