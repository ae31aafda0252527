// The delivery-bill list window opened through the registry on the fixture's bills: the opening
// list and its sort question, the status filters, delete, the entry window's inputs, status change
// and checkout with the bill print, the list print and the daily settlement.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDate>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "ChoiceAnswers.h"
#include "ClientFieldLayoutUnit.h"
#include "FieldLayoutTableUnit.h"
#include "DeliveryBillFixture.h"
#include "DefaultTemplatesUnit.h"
#include "DeliveryWindowsUnit.h"
#include "KVExcelUnit.h"
#include "KVGridLayoutSchemaUnit.h"
#include "ModalDriver.h"
#include "POSPayFormUnit.h"
#include "PrintersUnit.h"
#include "ReportRunTimeUnit.h"
#include "ReportsSchemaUnit.h"
#include "RightsSchemaUnit.h"
#include "SelectDateFormUnit.h"
#include "SelectPayDetailFormUnit.h"
#include "SelectPrintTableFormUnit.h"
#include "SellFieldLayoutUnit.h"
#include "SendDududFormUnit.h"
#include "SelectFieldFormUnit.h"
#include "SetSellMasterFieldFormUnit.h"
#include "SetStatusFormUnit.h"
#include "ShowSumPayMoneyFormUnit.h"
#include "SumDayNoteFormUnit.h"
#include "SysOptionsUnit.h"
#include "VclTestSupport.h"
#include "WindowFactoryUnit.h"

namespace {

// Shared base for the window tests: a database with the delivery bills, a user whose rights the
// test grants, and recorders for questions and exceptions. A test calls Grant, then Open, installs
// hooks for the modal windows it expects, and only then clicks, because a click runs its modal
// windows before it returns.
class SendDududFormTest : public DeliveryBillFixture {
protected:
    void SetUp() override {
        // The schemas are registered ahead of the base SetUp and rows are inserted only after it.
        // A schema needed by a new test belongs in this first group.
        RegisterRightsSchema();
        RegisterSellFieldLayoutSchema();
        RegisterClientFieldLayoutSchema();
        RegisterGridLayoutSchema();
        RegisterReportsSchema();
        DeliveryBillFixture::SetUp();
        CurrentUserID = QStringLiteral("U01");
        // B3 is already delivered, so the opening filter leaves it out: the list opens with two
        // bills and shows three once every status is listed.
        Exec("INSERT INTO KV_SELL_MASTER_TABLE (BILL_RECORD_ID, BILL_ID, BILL_TYPE, STATUS, BILL_DATE, CLIENT_NAME, "
             "BILL_SELL_SHOULD_MONEY) VALUES ('B3', '0003', '送水单', '已派送', '2025-06-05', '丙', 8)");
        Exec("INSERT INTO KV_SELL_DETAIL_TABLE (BILL_RECORD_ID, DETAIL_RECORD_ID, ENDPRODUCT_ID, ENDPRODUCT_NAME, "
             "DETAIL_SELL_NUMBER) VALUES ('B3', 1, 'P1', '桶装水', 1)");
    }
    void TearDown() override {
        // The pointer turns null when the window is destroyed, so a test that has already got rid
        // of its window is not freed again here.
        if (Form) Form->Free();
        // Pending events are delivered before the recorder is read, so an exception they raise
        // still counts against the test.
        QCoreApplication::sendPostedEvents();
        EXPECT_TRUE(Errors.messages.isEmpty()) << Errors.messages.join("; ").toStdString();
        DeliveryBillFixture::TearDown();
    }
    // Every right of the list's program, but those named in Without.
    void Grant(const QStringList& without = {}) {
        // The ids are looked up by name, and the program is searched within its group, so a
        // program of the same name in another group is not picked.
        const QString group = SqlValueText("SELECT COMPOSE_ID FROM SYS_COMPOSE_TABLE WHERE COMPOSE_NAME = '送水管理'");
        const QString program = SqlValueText(
            QStringLiteral("SELECT PROGRAM_ID FROM SYS_PROGRAM_TABLE WHERE PROGRAM_NAME = '送水单据录入编辑' AND "
                           "COMPOSE_ID = %1")
                .arg(group));
        QStringList values;
        // The values are positional, so this order must match the column list of the insert below.
        // Without PRINT_RIGHT, for example, the fifth value becomes '否' and the other six stay
        // '是'. The comparison is case-sensitive, so a name in Without needs the exact spelling
        // used here, DElETE_RIGHT included.
        for (const char* c : {"ADD_RIGHT", "EDIT_RIGHT", "DElETE_RIGHT", "BROWSE_RIGHT", "PRINT_RIGHT", "VERIFY_RIGHT",
                              "CURRENCY_RIGHT"})
            values << (without.contains(QString::fromLatin1(c)) ? QStringLiteral("'否'") : QStringLiteral("'是'"));
        // This adds a row and replaces none, so a test that grants more than once has to empty the
        // table in between.
        Exec(QStringLiteral("INSERT INTO SYS_RIGHT_TABLE (USE_ID, COMPOSE_ID, PROGRAM_ID, ADD_RIGHT, EDIT_RIGHT, "
                            "DElETE_RIGHT, BROWSE_RIGHT, PRINT_RIGHT, VERIFY_RIGHT, CURRENCY_RIGHT) VALUES "
                            "('U01', %1, %2, %3)")
                 .arg(group, program, values.join(", ")));
    }
    void Open() {
        RegisterDeliveryWindows();
        // The cast gives null when the registry returns nothing or a window of another class, and
        // the assertion below then leaves before the window is touched.
        Form = dynamic_cast<TSendDududForm*>(CreateRegisteredWindow("SendDududForm", nullptr));
        ASSERT_TRUE(Form);
        Form->KVChild->NotTopShow = true;
        Form->Show();
    }
    // Clicks as the user does: a refusal ends the handler silently.
    static void Click(TControl* control) { Guarded(control, [control] { control->Click(); }); }
    // Moves the list's cursor to the bill, which the buttons then act on. It returns false when
    // the current filter does not list the bill, so B3 is not found right after opening.
    bool At(const char* bill) { return Form->Query->Locate("BILL_RECORD_ID", QString::fromLatin1(bill)); }
    // Reads the list's current record, so it depends on where the last filter or At left the
    // cursor.
    QString Row(const char* field) const { return Form->Query->FieldByName(QString::fromLatin1(field))->AsString(); }
    // The status chooser answers Status.
    static void Choose(const QString& status) {
        // This only installs a hook, so it must come before the click that opens the chooser. The
        // status is found by its text, and IndexOf gives -1 if the chooser does not offer it.
        OnNextModal<TSetStatusForm>([status](TSetStatusForm* chooser) {
            chooser->KVComboBox1->SetItemIndex(chooser->KVComboBox1->Items().IndexOf(status));
            chooser->Button_ok->Click();
        });
    }

    QPointer<TSendDududForm> Form;
    // Keeps the questions in the order asked. No test sets an answer, and the expectations rest on
    // the first item being taken: sorting by client name, and designing the header fields.
    TChoiceAnswers Choices;
    TExceptionRecorder Errors;
};

TEST_F(SendDududFormTest, OpensOnTheOpenBillsAfterTheSortQuestionAndFiltersByStatus) {
    Grant();
    Open();
    EXPECT_EQ(Form->Caption(), "送水单据录入编辑窗口");
    // Exactly one question on opening; its items are built from the captions of the layout's sort
    // fields.
    ASSERT_EQ(Choices.Asked.size(), 1u);
    EXPECT_EQ(Choices.Asked[0].Items, QStringList({"按客户名称排序", "按客户地址排序"}));
    // The chosen key takes the place of the default order by bill number and date.
    EXPECT_TRUE(Form->Query->SQL().Text().contains("STATUS = '未派送' ORDER BY CLIENT_NAME"));
    EXPECT_EQ(Form->Query->RecordCount(), 2);
    ASSERT_TRUE(At("B2"));
    EXPECT_DOUBLE_EQ(Form->Query->FieldByName("NBILL_SELL_SHOULD_MONEY")->AsFloat(), 10);
    EXPECT_EQ(Form->Label1->Caption(), "查找条件：");
    EXPECT_TRUE(Form->button_sum->Enabled());
    EXPECT_EQ(Form->button_sum->Caption(), "日结");

    // The buttons follow the order of the status filters: 0 is open, 1 delivered, 5 every status.
    // Checking one reruns the list, so the count can be read at once.
    Form->StatusButtons[1]->SetChecked(true);
    EXPECT_EQ(Form->Query->RecordCount(), 1);
    EXPECT_EQ(Row("BILL_RECORD_ID"), "B3");
    Form->StatusButtons[5]->SetChecked(true);
    EXPECT_EQ(Form->Query->RecordCount(), 3);
    EXPECT_EQ(Choices.Asked.size(), 1u);  // the sort is kept
}

TEST_F(SendDududFormTest, ALayoutWithoutSortKeysAsksNothingAndKeepsTheDefaultOrder) {
    Grant();
    // The default rows are written first because the update below needs rows to act on.
    FillEmptyLayoutTable(SellMasterFieldLayout());
    // With no field marked for sorting there is nothing to offer, so the question is left out
    // altogether.
    Exec("UPDATE SYS_SELL_MASTER_FIELD_TABLE SET FIELD_ORDER_TYPE = '否'");
    Open();
    EXPECT_TRUE(Choices.Asked.empty());
    // Trimmed first, because the text of the SQL lines may end in a line break.
    EXPECT_TRUE(Form->Query->SQL().Text().trimmed().endsWith(" ORDER BY BILL_ID,BILL_DATE"));
}

TEST_F(SendDududFormTest, ARedesignedHeaderLayoutRebuildsTheColumnsAndClearsTheSavedOnes) {
    Grant();
    // The saved width belongs to U02 while U01 is logged in, so the count of 0 further down proves
    // that a redesign drops the saved columns of other users too.
    Exec("INSERT INTO SYS_SELL_MASTER_TABLE (USE_ID, FORM_NAME, DBGRID_NAME, FIELD_NAME, FIELD_WIDTH)"
         " VALUES ('U02', 'SendDududForm', 'DBGrid1', 'CLIENT_NAME', 120)");
    Open();
    // The first click comes before the administrator flag is set and must end in the refusal.
    Click(Form->Button_Other);
    EXPECT_EQ(Boxes.LastText(), "只有系统管理员才能设置");

    CurrentUserIsAdmin = true;
    // The slot window opens last, from inside the designer, yet its hook is installed first, since
    // the newest hook is served first.
    OnNextModal<TSelectFieldForm>([](TSelectFieldForm* slot) {
        slot->KVEdit1->SetText(QStringLiteral("已收"));
        slot->KVComboBox1->SetText(QStringLiteral("已收金额字段"));
        slot->Button_ok->Click();
    });
    OnNextModal<TSetSellMasterFieldForm>([](TSetSellMasterFieldForm* designer) {
        // This click opens the slot window and returns only when the hook above has closed it, so
        // the designer can be closed straight after.
        designer->SlotButton(11)->Click();
        designer->Button_Close->Click();
    });
    Click(Form->Button_Other);
    // Entry 0 is the sort question from opening; the choice between header and line fields is the
    // second one asked.
    EXPECT_EQ(Choices.Asked[1].Items, QStringList({"设置送水单表头字段", "设置送水单明细字段"}));
    EXPECT_EQ(SqlNumber("SELECT COUNT(*) FROM SYS_SELL_MASTER_TABLE"), 0);
    // The list adds BILL_SELL_PAY_MONEY by itself when the layout lacks it. Now that the layout
    // has it, it must appear once, under the designed caption 已收 and not the built-in one.
    int paid = 0;
    for (const TFieldsData& entry : *Form->BillColumns)
        if (entry.FieldName == QLatin1String("BILL_SELL_PAY_MONEY")) {
            ++paid;
            EXPECT_EQ(entry.Caption, "已收");
        }
    EXPECT_EQ(paid, 1);
    // The list must be open again and the busy panel gone once the columns have been rebuilt.
    EXPECT_TRUE(Form->Query->Active());
    EXPECT_FALSE(Form->Panel_Busy->Visible());
}

TEST_F(SendDududFormTest, DeleteIsRefusedForADeliveredBillAndLeavesTheLinesOfADeletedOne) {
    Grant();
    Open();
    // B3 is hidden by the opening filter, so every status is listed before it is looked up.
    Form->StatusButtons[5]->SetChecked(true);
    ASSERT_TRUE(At("B3"));
    // No answer is queued, as the refusal has to come without the bill being deleted; its message
    // names the status that stands in the way.
    Click(Form->button_delete);
    EXPECT_EQ(Stored("STATUS", "B3"), "已派送");
    ASSERT_FALSE(Boxes.Shown.empty());
    EXPECT_TRUE(Boxes.LastText().contains("已派送")) << Boxes.LastText().toStdString();

    ASSERT_TRUE(At("B1"));
    // Queued before the click, for the confirmation that deleting an open bill asks.
    Boxes.Answers.push_back(true);
    Click(Form->button_delete);
    // An empty text means that the header row is gone.
    EXPECT_EQ(Stored("STATUS", "B1"), "");
    // Only the header is deleted: both lines of B1 stay in the table.
    EXPECT_EQ(SqlValueText("SELECT COUNT(*) FROM KV_SELL_DETAIL_TABLE WHERE BILL_RECORD_ID = 'B1'"), "2");
    // An open bill has not taken anything from stock, so deleting it gives nothing back and the
    // 100 stay.
    EXPECT_DOUBLE_EQ(Stock("P1"), 100);
}

TEST_F(SendDududFormTest, TheEntryWindowReceivesEveryInput) {
    Grant();
    // This option is what AutoBillNumbering is checked against below.
    SaveSysIDValue(QStringLiteral("送水单据"), QStringLiteral("是"));
    // The amount row and the unit price row differ in both decimals and rule, so a mix-up of the
    // two would show: 2 with 四舍五入 for amounts, 3 with 五舍六入 for prices.
    Exec("INSERT OR REPLACE INTO KV_DECIMAL_TABLE (FORM_NAME, DECIMAL_NUMBER, SET_ABANDON, SELL_TAX) VALUES "
         "('产品销售单据', 2, '四舍五入', '0.17'), ('产品销售单价', 3, '五舍六入', '')");
    Open();
    bool buttonDisabled = false;
    OnNextModal<TSelectPayDetailForm>([&](TSelectPayDetailForm* entry) {
        // Pointers are compared, not contents: the entry window works on the list's own query, so
        // both windows share one cursor.
        EXPECT_EQ(entry->MasterDataSet, Form->Query);
        EXPECT_TRUE(entry->Rights.Add && entry->Rights.Verify && entry->Rights.Manage && entry->Rights.Print);
        EXPECT_TRUE(entry->AutoBillNumbering);
        EXPECT_EQ(entry->SellTax, "0.17");
        EXPECT_EQ(entry->MoneyDecimals, 2);
        EXPECT_EQ(entry->MoneyRule, "四舍五入");
        EXPECT_EQ(entry->PriceDecimals, 3);
        EXPECT_EQ(entry->PriceRule, "五舍六入");
        // The name before the comma ties the list's query to the print fields, whose DataSetName
        // must be the same M.
        EXPECT_EQ(entry->PrintBinding, "M,SendDududForm.Query");
        EXPECT_EQ(entry->HeaderLayoutQuery, Form->QyMasterField);
        EXPECT_EQ(entry->LineLayoutQuery, Form->QyDetailField);
        EXPECT_EQ(entry->ClientLayoutQuery, Form->QyClientField);
        EXPECT_TRUE(entry->EmployeePicker && entry->EmployeePicker == Form->EmployeePicker);
        EXPECT_TRUE(entry->RegionPicker && entry->RegionPicker == Form->RegionPicker);
        EXPECT_EQ(entry->ProductPicker, Form->ProductPicker.get());
        EXPECT_EQ(entry->StatusUpdateSQL, Form->UpStatus);
        EXPECT_EQ(entry->HeaderUpdateSQL, Form->UpdateSQL1);
        ASSERT_EQ(entry->PrintFields.size(), 48u);
        EXPECT_EQ(entry->PrintFields[2].FieldName, "BILL_ID");
        EXPECT_EQ(entry->PrintFields[2].DataSetName, "M");
        EXPECT_EQ(Form->Query->UpdateObject(), Form->UpdateSQL1);
        // The button is disabled only while the entry window is up, so its state is noted inside
        // the hook and checked after the click.
        buttonDisabled = !Form->button_add->Enabled();
        entry->SetModalResult(mrCancel);
    });
    Click(Form->button_add);
    // The window has closed again here: the button was disabled during the entry and must be
    // usable now, and EntryOpen must be cleared even though the entry was cancelled.
    EXPECT_TRUE(buttonDisabled);
    EXPECT_TRUE(Form->button_add->Enabled());
    EXPECT_FALSE(Form->EntryOpen);
}

TEST_F(SendDududFormTest, DeliveryLowersTheStockAndTheCheckoutPrintsTheBillWhenAllowed) {
    // The bill is printed at checkout only when the option is on and the user has the print right;
    // taking away either one gives 0 prints.
    const struct {
        bool Option, PrintRight;
        int Prints;
    } cases[] = {{true, true, 1}, {true, false, 0}, {false, true, 0}};
    for (const auto& c : cases) {
        // The previous round left a rights row, a settled bill and a lowered stock. All three are
        // put back, or the second round would not find B1 in the opening list.
        Exec("DELETE FROM SYS_RIGHT_TABLE");
        Grant(c.PrintRight ? QStringList() : QStringList{"PRINT_RIGHT"});
        SaveSysIDValue(QStringLiteral("打印收费单据"), c.Option ? QStringLiteral("是") : QStringLiteral("否"));
        Exec("UPDATE KV_SELL_MASTER_TABLE SET STATUS = '未派送' WHERE BILL_RECORD_ID = 'B1'");
        Exec("UPDATE BOM_ENDPRODUCT_TABLE SET ENDPRODUCT_NUMBER = 100 WHERE ENDPRODUCT_ID = 'P1'");
        Open();
        ASSERT_TRUE(At("B1"));
        Choose(SellStatusDelivered);
        Click(Form->button_check);
        // B1 carries 3 of P1, so delivery takes the stock from 100 to 97.
        EXPECT_DOUBLE_EQ(Stock("P1"), 97);
        EXPECT_EQ(Stored("STATUS"), "已派送");

        int prints = 0;
        // A delivered bill drops out of the opening filter, so the list is switched to delivered
        // bills before B1 is looked up again.
        Form->StatusButtons[1]->SetChecked(true);
        ASSERT_TRUE(At("B1"));
        OnNextModal<TSelectPrintTableForm>([&](TSelectPrintTableForm* chooser) {
            ++prints;
            EXPECT_EQ(chooser->PrintIndex, "SelectPayDetailForm");
            EXPECT_EQ(chooser->MasterDetailTitle, "设置费用单报表(主从表报表模版)");
            EXPECT_EQ(chooser->TemplateKind, 2);
            EXPECT_EQ(chooser->DataSetBinding1, "M,SendDududForm.Query");
            // The line fields fill 96 entries, with the 48 header fields laid over them from entry
            // 38. Header entry 0 is therefore at 38 and BILL_ID, header entry 2, at 40.
            ASSERT_EQ(chooser->DetailFields.size(), 96u);
            EXPECT_EQ(chooser->DetailFields[38].FieldName, Form->Bill.BillPrintFields[0].FieldName);
            EXPECT_EQ(chooser->DetailFields[40].FieldName, "BILL_ID");
            // Checkout prints from the list's own line query, which must hold the two lines of B1
            // at this moment.
            ASSERT_EQ(chooser->PrintDataSet, static_cast<TDataSet*>(Form->QyDetail));
            EXPECT_EQ(chooser->PrintDataSet->RecordCount(), 2);
            chooser->SetModalResult(mrCancel);
        });
        // The hooks in the reverse order of the windows: each one hands on to those installed before it.
        OnNextModal<TPOSPayForm>([](TPOSPayForm* pay) {
            EXPECT_EQ(pay->KVEdit5->Text(), "30");
            // 50 is entered against a bill of 30, and the stored payment checked below is the 30
            // due, not the amount entered.
            pay->KVEdit2->SetText(QStringLiteral("50"));
            pay->Button_Save->Click();
        });
        Choose(SellStatusSettledChoice);
        Click(Form->button_check);
        EXPECT_EQ(Stored("STATUS"), "现金结账");
        EXPECT_DOUBLE_EQ(Stored("BILL_SELL_PAY_MONEY").toDouble(), 30);
        // Settling must not take the goods from stock a second time; delivery has already done so.
        EXPECT_DOUBLE_EQ(Stock("P1"), 97);
        EXPECT_EQ(prints, c.Prints);
        // Without a print the chooser's hook is still waiting. It refers to this round's counter,
        // so it is removed before the counter goes out of scope.
        if (prints == 0)
            TForm::SetModalHook({});
        // After checkout the line query is closed and the list's query has its own update object
        // back, whether or not a print took place.
        EXPECT_FALSE(Form->QyDetail->Active());
        EXPECT_EQ(Form->Query->UpdateObject(), Form->UpdateSQL1);
        Form->Free();
        Exec("DELETE FROM KV_ENDPRODUCT_MONTH_TABLE");
    }
}

TEST_F(SendDududFormTest, ThePrintOfTheListHandsTheChooserItsFieldsAndExcelColumns) {
    Grant();
    Open();
    bool shown = false;
    // The flag proves that the hook ran; without it the test would pass even if no chooser
    // appeared.
    OnNextModal<TSelectPrintTableForm>([&](TSelectPrintTableForm* chooser) {
        shown = true;
        EXPECT_EQ(chooser->PrintIndex, "SendDududForm");
        EXPECT_EQ(chooser->SingleTitle, "设置送水单据(报表模版)");
        EXPECT_EQ(chooser->TemplateKind, 1);
        EXPECT_TRUE(chooser->ExcelEnabled());
        EXPECT_EQ(chooser->KVExcel->ReportName, "送水单资料");
        EXPECT_EQ(chooser->KVExcel->DataSet, Form->Query);
        // In the list print the bills are the repeated rows and carry the name D; the print of a
        // single bill uses M for the same header fields.
        EXPECT_EQ(chooser->MasterFields[0].DataSetName, "D");
        ASSERT_FALSE(chooser->ExcelFields.empty());
        EXPECT_EQ(chooser->ExcelFields[0].Name, "STATUS");
        // Footer and fields are parallel arrays, so the loop can read the footer at the index of
        // its field.
        EXPECT_EQ(chooser->ExcelFooter.size(), chooser->ExcelFields.size());
        for (size_t i = 0; i < chooser->ExcelFields.size(); ++i) {
            if (chooser->ExcelFields[i].Name == QLatin1String("BILL_SELL_SHOULD_MONEY")) {
                // The total covers the open bills only. With B3 and its 8 listed as well it would
                // be 28.
                EXPECT_DOUBLE_EQ(chooser->ExcelFooter[i].Caption.toDouble(), 20);
            }
        }
        EXPECT_EQ(chooser->PrintDataSet, Form->Query);
        chooser->SetModalResult(mrCancel);
    });
    Click(Form->button_print);
    EXPECT_TRUE(shown);
}

TEST_F(SendDududFormTest, TheDailySettlementSettlesACheckedOutBillFromTheList) {
    Grant();
    // B1 is turned into a fully paid bill directly in the table, so the settlement has one bill to
    // take without a checkout first.
    Exec("UPDATE KV_SELL_MASTER_TABLE SET STATUS = '现金结账', BILL_SELL_PAY_MONEY = 30, BILL_SELL_OWE_MONEY = 0 "
         "WHERE BILL_RECORD_ID = 'B1'");
    Open();
    EXPECT_EQ(Form->button_sum->Enabled(), Form->button_check->Enabled());
    QString sheet;
    // The windows open in the order date, note, sheet, so their hooks are installed the other way
    // round.
    OnNextModal<TShowSumPayMoneyForm>([&](TShowSumPayMoneyForm* form) {
        sheet = form->SumRecordID;
        form->SetModalResult(mrCancel);
    });
    OnNextModal<TSumDayNoteForm>([](TSumDayNoteForm* note) {
        note->KVEdit1->SetText(QStringLiteral("一日"));
        note->SetModalResult(mrOk);
    });
    OnNextModal<TSelectDateForm>([](TSelectDateForm* date) {
        date->KVComboEdit1->SetText(QStringLiteral("2025-06-10"));
        date->SetModalResult(mrOk);
    });
    Boxes.Answers.push_back(true);
    Click(Form->button_sum);
    EXPECT_FALSE(sheet.isEmpty());
    // The settled bill leaves the current table and is found with its status in the table of its
    // year, while the open B2 stays where it was.
    EXPECT_EQ(Stored("STATUS", "B1"), "");
    EXPECT_EQ(SqlValueText("SELECT STATUS FROM KV_2025_SELL_MASTER_TABLE WHERE BILL_RECORD_ID = 'B1'"), "现金结账");
    EXPECT_EQ(Stored("STATUS", "B2"), "未派送");
    EXPECT_TRUE(Form->Query->Active());
}

// The bill template a fresh installation ships, written into a temporary data folder and printed
// from the list's windows to the PDF printer.
class SendDududShippedBill : public SendDududFormTest {
protected:
    void SetUp() override {
        SendDududFormTest::SetUp();
        // Saved before the skip below, because TearDown also runs for a skipped test and writes
        // this value back.
        Dialog = TReportRunTime::PrintDialog;
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            GTEST_SKIP() << "pdftotext is not installed";
        ASSERT_TRUE(Data.isValid());
        // The templates go to a folder made for this test, which starts empty.
        DataDirectory = Data.path();
        CurrentCompanyName = QStringLiteral("送水有限公司");
        Printer()->SetInstalledForTest({TPrinter::PdfPrinterName});
        // Accepts the print at once, so no dialog waits for a user.
        TReportRunTime::PrintDialog = [](QPrinter&, int, int&, int&) { return true; };
        // The index is the key under which the chooser looks for templates, the name is what
        // PrintShipped selects, and the id is the one the template writer reports below.
        Exec("INSERT INTO SYS_PRINT_NAME_TABLE (PRINT_ID, PRINT_INDEX, PRINT_NAME, PRINT_TYPE) "
             "VALUES ('200700000008', 'SelectPayDetailForm', '送水单', 'MD')");
        RegisterDeliveryWindows();
        ASSERT_EQ(WriteMissingDefaultTemplates(DataDirectory), QStringList{"200700000008"});
        Owner.reset();  // the bindings name the list window; only the real one answers to its name
        Grant();
    }
    void TearDown() override {
        // The hook and the printer list outlive the test, so they are restored for the tests that
        // follow.
        TReportRunTime::PrintDialog = Dialog;
        Printer()->ResetInstalled();
        SendDududFormTest::TearDown();
    }
    // Prints the shipped template from Chooser.
    void PrintShipped(TSelectPrintTableForm* Chooser) {
        ++Prints;
        // IndexOf gives -1 when the chooser does not list the template, which the next line
        // reports.
        const int index = Chooser->RadioGroup->Items().IndexOf(QStringLiteral("送水单"));
        EXPECT_GE(index, 0);
        Chooser->RadioGroup->SetItemIndex(index);
        // The file name has to be set before the click, which prints straight away.
        Chooser->ReportRunTime1->PdfFileName = Pdf();
        Chooser->Button_Print->Click();
        Chooser->SetModalResult(mrCancel);
    }
    // Prints the current bill from the entry window its edit button opens.
    void PrintFromEntryWindow() {
        // The chooser opens from the entry window's print button, so its hook is installed inside
        // the entry window's hook, just before that click.
        OnNextModal<TSelectPayDetailForm>([&](TSelectPayDetailForm* entry) {
            OnNextModal<TSelectPrintTableForm>([this](TSelectPrintTableForm* chooser) { PrintShipped(chooser); });
            entry->Button_Print->Click();
            entry->SetModalResult(mrCancel);
        });
        Click(Form->button_edit);
    }
    QString Pdf() const { return Data.filePath(QStringLiteral("bill.pdf")); }
    QString PrintedText() const {
        QProcess p;
        // The last argument sends the text to standard output, and -layout keeps what is printed
        // on one line together. If the tool fails the text is empty and the checks on it fail.
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), Pdf(), QStringLiteral("-")});
        p.waitForFinished(60000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    QTemporaryDir Data;
    int Prints = 0;
    TReportRunTime::TPrintDialogHook Dialog;
};

// The bill template a fresh installation ships prints from every window of its key: the entry window
// on the bill's own lines, and the list's checkout on the list's lines.
TEST_F(SendDududShippedBill, TheShippedBillTemplatePrintsFromTheEntryWindowAndTheCheckout) {
    SaveSysIDValue(QStringLiteral("打印收费单据"), QStringLiteral("是"));
    // The order counts: the entry window is cancelled and leaves B1 open, as the checkout needs
    // it, while the checkout settles the bill. The printed status differs for the same reason.
    const struct {
        const char* Window;
        const char* Status;  // of the printed header
        std::function<void()> Print;
    } cases[] = {
        {"entry window", "未派送", [&] { PrintFromEntryWindow(); }},
        {"checkout", "现金结账",
         [&] {
             // Two steps, as in the window: deliver, find the bill again among the delivered ones,
             // then settle. Only the second step prints.
             Choose(SellStatusDelivered);
             Click(Form->button_check);
             Form->StatusButtons[1]->SetChecked(true);
             ASSERT_TRUE(At("B1"));
             OnNextModal<TSelectPrintTableForm>([this](TSelectPrintTableForm* chooser) { PrintShipped(chooser); });
             OnNextModal<TPOSPayForm>([](TPOSPayForm* pay) { pay->Button_Save->Click(); });
             Choose(SellStatusSettledChoice);
             Click(Form->button_check);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Window);
        Open();
        ASSERT_TRUE(At("B1"));
        Boxes.Clear();
        // Both cases print to the same path, so the old file is removed; otherwise a print that
        // failed could pass on the text of the one before.
        QFile::remove(Pdf());
        Prints = 0;
        c.Print();
        EXPECT_EQ(Prints, 1);
        // The boxes were cleared after opening, so a message found here was shown while printing.
        const std::vector<QString> texts = Boxes.Texts();
        EXPECT_TRUE(texts.empty()) << QStringList(texts.begin(), texts.end()).join(',').toStdString();
        const QString text = PrintedText();
        for (const char* e : {"送水有限公司", "送水单", "0001", c.Status, "甲", "桶装水", "矿泉水", "30.00", "第 1/1 页"})
            EXPECT_TRUE(text.contains(QString::fromUtf8(e))) << e << " in\n" << text.toStdString();
        Form->Free();
    }
}

// A day's large figures: the product code, the quantity, the prices and the amounts up to
// 1,234,567.89 each read back whole, on one printed line.
TEST_F(SendDududShippedBill, TheEntryWindowPrintsALinesCodeQuantityAndAmountsOnOneLine) {
    Exec("UPDATE KV_SELL_DETAIL_TABLE SET ENDPRODUCT_ID = 'P2026120001', DETAIL_SELL_NUMBER = 1000, "
         "DETAIL_SELL_PRICE = 1234.56, DETAIL_SELL_MONEY = 1234560, DETAIL_SELL_SHOULD_MONEY = 1234560 "
         "WHERE BILL_RECORD_ID = 'B1' AND DETAIL_RECORD_ID = 1");
    Exec("UPDATE KV_SELL_DETAIL_TABLE SET ENDPRODUCT_ID = 'P2026120002', DETAIL_SELL_NUMBER = 100, "
         "DETAIL_SELL_PRICE = 12345.6789, DETAIL_SELL_MONEY = 1234567.89, DETAIL_SELL_SHOULD_MONEY = 1234567.89 "
         "WHERE BILL_RECORD_ID = 'B1' AND DETAIL_RECORD_ID = 2");
    Open();
    ASSERT_TRUE(At("B1"));
    Boxes.Clear();
    PrintFromEntryWindow();
    ASSERT_EQ(Prints, 1);
    const QString text = PrintedText();
    // The price of the second line is stored with four decimals and printed with two, as 12345.68.
    for (const char* e : {"P2026120001", "P2026120002", "1000", "1234.56", "12345.68", "1234560.00", "1234567.89"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(e))) << e << " in\n" << text.toStdString();
    const std::vector<QString> texts = Boxes.Texts();
    EXPECT_TRUE(texts.empty()) << QStringList(texts.begin(), texts.end()).join(',').toStdString();
}

}  // namespace
