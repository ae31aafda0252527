// The payment list window driven as a user does: opening from its command, regions, the layout's
// columns, the return column and colours, numbering, the move, verification, print and 设 置.
#include <gtest/gtest.h>

#include "KVExcelUnit.h"
#include "MainCommandsTableUnit.h"
#include "PaymentListFixture.h"
#include "SelectPrintTableFormUnit.h"
#include "SelectProviderRegionFormUnit.h"

namespace {

// Turns the columns into comparable text. Hidden columns stay in the list with a mark, so a test
// can tell a hidden column from one that is absent.
QStringList Names(const TFieldsDataArray& columns) {
    QStringList out;
    for (const TFieldsData& c : columns)
        out << c.FieldName + (c.Visible ? "" : "(hidden)");
    return out;
}
// The print entries are listed by bare name, in order, with no mark for visibility.
QStringList Names(const TPrintFieldsArray& print) {
    QStringList out;
    for (const TPrintFields& p : print)
        out << p.FieldName;
    return out;
}

TEST_F(PaymentList, OpensFromItsCommandSeedsOnceAndListsByDateWithoutASortQuestion) {
    const TProgramCommand* command = FindProgramCommand(QStringLiteral("N38"));
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->Program, "产品采购付款单据管理");
    EXPECT_EQ(command->WindowKey, "StockPayMoneyForm");
    // The table has to be empty beforehand, or the six rows counted after opening would not prove
    // that the window seeded them.
    ASSERT_EQ(Count("SELECT COUNT(*) FROM SYS_STOCK_PAY_MONEY_FIELD_TABLE"), 0);
    Open();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM SYS_STOCK_PAY_MONEY_FIELD_TABLE"), 6);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM SYS_PROVIDER_FIELD_TABLE"), 10);
    EXPECT_EQ(Form->Caption(), "产品采购付款单据管理窗口");
    EXPECT_EQ(Form->windowTitle(), "产品采购付款单据管理窗口");
    EXPECT_EQ(Form->objectName(), "StockPayMoneyForm");
    for (const char* name : {"KVTreeView", "DBGrid1", "SpeedButton1", "SpeedButton4", "Query", "UpdateSQL1", "UpStatus",
                             "QyFieldName", "QyProviderFieldName", "QyProviderRegion", "FindFormDialog", "KV3DLabel1",
                             "PanelShow", "button_closeNew"})
        EXPECT_NE(Form->FindComponent(name), nullptr) << name;
    EXPECT_EQ(Form->Button_Other->Caption(), "移动");
    EXPECT_EQ(Form->button_close->Caption(), "设 置");
    EXPECT_FALSE(Form->button_close->Visible()) << "设 置 is for administrators";
    EXPECT_TRUE(Choices.Asked.empty()) << "the default layout marks no sort key";
    EXPECT_EQ(Listed(), QStringList({"240301000001", "240301000002", "240301000003"}));
    EXPECT_TRUE(Form->KV3DLabel1->Caption().startsWith("查找条件："));
    // The grid's default columns: status, the layout's fields with the provider behind the date, stamps.
    QStringList order;
    // The order of the dataset's first fields is what the grid falls back on, so the provider's
    // name and number have to follow the date here.
    for (int i = 0; i < 6; ++i)
        order << Form->Query->Fields(i)->FieldName();
    EXPECT_EQ(order.join(' ').toStdString(),
              "STATUS STOCK_PAY_ID STOCK_PAY_DATE PROVIDER_NAME PROVIDER_ID STOCK_PAY_TEXT_FIELD1");

    // F12 closes; it never opens the designer.
    delete Form.data();
    // The second opening finds the layout table filled and must not add to it; its cancelled find
    // also leaves the list empty.
    Open(Cancel);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM SYS_STOCK_PAY_MONEY_FIELD_TABLE"), 6) << "seeded once";
    EXPECT_EQ(Form->KV3DLabel1->Caption(), "查找条件：不显示资料");
    EXPECT_TRUE(Listed().isEmpty());
    // The handler takes the key by reference, so it needs a variable and not a constant.
    WORD key = VK::F12;
    Form->FormKeyDown(Form, key, {});
    // Closing may only schedule the deletion, so it is carried out here. The check then accepts
    // either a destroyed window or a hidden one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(Form.isNull() || !Form->isVisible());
}

TEST_F(PaymentList, RegionsFilterByCodePrefixAndTheSameRegionIsNotReadAgain) {
    Open();
    // Payment 1 belongs to 001001, and choosing 001 must list it as well, since the filter
    // compares the beginning of the code.
    Select("001");
    EXPECT_EQ(Listed(), QStringList({"240301000001", "240301000002"})) << "a region lists its subregions' payments";
    Select("002");
    EXPECT_EQ(Listed(), QStringList({"240301000003"}));
    Exec("INSERT INTO KV_STOCK_PAY_MONEY_TABLE (PROVIDER_RECORD_ID, STOCK_PAY_RECORD_ID, PROVIDER_REGION_ID, "
         "STOCK_PAY_DATE, STOCK_PAY_MONEY, STATUS) VALUES ('R2', '240301000004', '002', '2024-03-10', 5, '未审核')");
    // The new payment lies in the region already shown. Calling the handler for the same node
    // leaves one row, and only the move to the root reads again and brings all four.
    Form->KVTreeViewChange(Form->KVTreeView, Form->KVTreeView->Selected());
    EXPECT_EQ(Listed(), QStringList({"240301000003"})) << "the same region is not read again";
    Select("G001");
    EXPECT_EQ(Listed().size(), 4);
}

TEST_F(PaymentList, TheLayoutDecidesTheProviderEntriesAndTheReturnColumn) {
    Open();
    // The entries have fixed places, and fields that are not shown are still present but hidden.
    EXPECT_EQ(Names(*Form->Arrays.Columns),
              QStringList({"STATUS", "STOCK_PAY_ID", "STOCK_PAY_DATE", "STOCK_PAY_TEXT_FIELD1", "STOCK_PAY_MONEY",
                           "PROVIDER_ID(hidden)", "PROVIDER_NAME", "PROVIDER_REGION_NAME(hidden)",
                           "STOCK_PAY_EMPLOYEE_NAME", "STOCK_PAY_TEXT_NOTE", "VERIFY_NAME", "VERIFY_DATE",
                           "CREATE_NAME", "CREATE_DATE", "EDIT_NAME", "EDIT_DATE"}));
    // The return column exists in the print fields directly behind the payment amount; it is not
    // an entry of the column list above.
    EXPECT_EQ(Names(Form->Arrays.Print).mid(4, 4),
              QStringList({"STOCK_PAY_MONEY", "STOCK_RETURN_MONEY", "PROVIDER_ID", "PROVIDER_NAME"}));
    EXPECT_EQ(Form->Arrays.Print[0].DataSetName, "D");
    EXPECT_EQ(StockPayDateCaption, "付款日期");
    EXPECT_EQ(StockPayTextField1Caption, "摘要");

    // Without the amount in the layout, the provider entries and the return column disappear as
    // well. The table still has rows, so the next opening does not seed it again and these edits
    // stay.
    Exec("DELETE FROM SYS_STOCK_PAY_MONEY_FIELD_TABLE WHERE FIELD_NAME = 'STOCK_PAY_MONEY'");
    Exec("UPDATE SYS_STOCK_PAY_MONEY_FIELD_TABLE SET FIELD_DISPLAY_NAME = '编号', FIELD_ORDER_TYPE = '是' "
         "WHERE FIELD_NAME = 'STOCK_PAY_ID'");
    StockPayTextField1Caption = "旧";
    // The sort key set above raises a question while the window opens, so its answer has to be
    // waiting before Open is called.
    Choices.Answers.push_back(0);
    Open();
    const QStringList names = Names(*Form->Arrays.Columns);
    // The names carry the hidden mark exactly as in the first list, because an entry without it
    // would be a different text.
    for (const char* gone : {"PROVIDER_ID(hidden)", "PROVIDER_NAME", "PROVIDER_REGION_NAME(hidden)"})
        EXPECT_FALSE(names.contains(gone)) << gone;
    EXPECT_FALSE(Names(Form->Arrays.Print).contains("STOCK_RETURN_MONEY"));
    EXPECT_EQ(Choices.Asked.size(), 1u) << "a sort key asks the order";
    EXPECT_EQ(StockPayIDCaption, "编号");
}

TEST_F(PaymentList, ANegativePaymentShowsItsReturnAndRedTextUnverifiedRowsTheirColour) {
    Open();
    ASSERT_TRUE(Locate("240301000002"));
    // A negative payment is shown a second time in the return column with its sign kept, -30; a
    // positive one shows 0 there.
    EXPECT_DOUBLE_EQ(Form->Query->FieldByName("STOCK_RETURN_MONEY")->AsFloat(), -30);
    // The pair is background and text colour. With true the cell takes the highlight as its
    // background and the payment's own colour moves to the text, so an unverified row can still be
    // told apart.
    EXPECT_EQ(CellColours(false), std::make_pair(UnverifiedPaymentColor, clRed));
    ASSERT_TRUE(Locate("240301000001"));
    EXPECT_DOUBLE_EQ(Form->Query->FieldByName("STOCK_RETURN_MONEY")->AsFloat(), 0);
    EXPECT_EQ(CellColours(false), std::make_pair(UnverifiedPaymentColor, clWindowText));
    EXPECT_EQ(CellColours(true), std::make_pair(clHighlight, UnverifiedPaymentColor));
}

TEST_F(PaymentList, NumbersByYearWhenTheOptionIsOnAndAClashingNumberIsReplaced) {
    Exec("INSERT INTO SYS_ID_TABLE (NAME_ID, AUTO_ID) VALUES ('采购付款编号', '是')");
    Open();
    const QString year = CurrentDateText.left(4);
    // Appending already gives the record its number, status and key before anything is stored. In
    // 2024, say, the first number would be 2024000001.
    Form->Query->AppendRecord();
    EXPECT_EQ(Form->Query->FieldByName("STOCK_PAY_ID")->AsString(), year + "000001") << "the year's first";
    EXPECT_EQ(Form->Query->FieldByName("STATUS")->AsString(), "未审核");
    EXPECT_EQ(Form->Query->FieldByName("STOCK_PAY_RECORD_ID")->AsString().size(), 12);
    // Another window stores the same number meanwhile: the save takes the next free one.
    Exec("INSERT INTO KV_STOCK_PAY_MONEY_TABLE (PROVIDER_RECORD_ID, STOCK_PAY_RECORD_ID, STOCK_PAY_ID) "
         "VALUES ('R2', 'X1', '" + year + "000001')");
    // The save needs an existing provider, so R2 is filled in with its region. The number given on
    // appending is taken by now, so the save has to move on from 000001 to 000002.
    Form->Query->FieldByName("PROVIDER_RECORD_ID")->SetAsString("R2");
    Form->Query->FieldByName("PROVIDER_REGION_ID")->SetAsString("002");
    Form->Query->SaveRecord();
    ASSERT_TRUE(Form->Query->Succeeded) << Boxes.LastText().toStdString();
    EXPECT_EQ(Form->Query->FieldByName("STOCK_PAY_ID")->AsString(), year + "000002");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM KV_STOCK_PAY_MONEY_TABLE WHERE STOCK_PAY_ID = '" + year + "000002'"), 1);

    // A provider that does not exist is refused.
    Form->Query->AppendRecord();
    Form->Query->FieldByName("PROVIDER_RECORD_ID")->SetAsString("NONE");
    // The refusal may come as an EAbort, which is swallowed here; the message box is what the test
    // checks.
    try {
        Form->Query->SaveRecord();
    } catch (const EAbort&) {
    }
    EXPECT_EQ(Boxes.LastText(), "没有该厂商编号和厂商名称的厂商资料,错误的厂商编号或厂商名称");
    // Drops the refused record, so that the dataset does not stay in insert state when the window
    // closes.
    Form->Query->CancelRecord();
}

TEST_F(PaymentList, TheMoveRefusesAndWritesTheRegionOnlyWhenItChanges) {
    // With nothing listed there is no payment to move, so the button answers with a message and
    // opens no region dialog.
    Open(Cancel);
    Form->Button_Other->Click();
    EXPECT_EQ(Boxes.LastText(), "没有资金收支记录");
    Exec("UPDATE KV_STOCK_PAY_MONEY_TABLE SET STATUS = '已审核' WHERE STOCK_PAY_RECORD_ID = '240301000003'");
    Open();
    ASSERT_TRUE(Locate("240301000003"));
    Form->Button_Other->Click();
    EXPECT_EQ(Boxes.LastText(), "状态是\"已审核\"的记录不能移动");

    ASSERT_TRUE(Locate("240301000001"));
    const QStringList before = Snapshot({"KV_STOCK_PAY_MONEY_TABLE"});
    // Queues the region dialog's answer. The code is captured by value, because the dialog appears
    // only after pick has returned and its argument is gone.
    const auto pick = [](const QString& code) {
        OnNextModal<TSelectProviderRegionForm>([code](TSelectProviderRegionForm* p) {
            p->SelectedNodeID = code;
            p->SelectedNodeName = code == "002" ? "华北" : "上海";
            p->SetModalResult(mrOk);
        });
    };
    // 001001 is the region the payment already has; confirming the dialog with it must leave the
    // table exactly as it was.
    pick("001001");
    Form->Button_Other->Click();
    EXPECT_EQ(Snapshot({"KV_STOCK_PAY_MONEY_TABLE"}), before) << "the same region writes nothing";
    pick("002");
    Form->Button_Other->Click();
    EXPECT_EQ(Stored("PROVIDER_REGION_ID"), "002");
    // The move writes the region alone and leaves the amount at 100. The row shows the new
    // region's name at once and the dataset is back in browse state.
    EXPECT_EQ(Stored("STOCK_PAY_MONEY"), "100");
    EXPECT_EQ(Form->Query->FieldByName("PROVIDER_REGION_NAME")->AsString(), "华北");
    EXPECT_EQ(Form->Query->State(), dsBrowse);
}

TEST_F(PaymentList, VerifyFromTheListPostsAndTheSameStatusWritesNothing) {
    Open();
    ASSERT_TRUE(Locate("240301000001"));
    // Choosing the status the payment already has must neither post nor write, which the
    // comparison of the snapshots shows.
    Choose("未审核");
    const QStringList before = Snapshot();
    Form->button_check->Click();
    EXPECT_EQ(Snapshot(), before);
    Choose("已审核");
    Form->button_check->Click();
    EXPECT_EQ(Stored("STATUS"), "已审核");
    EXPECT_EQ(Form->Query->FieldByName("STATUS")->AsString(), "已审核");
    // The provider had 200 paid before, so posting the 100 gives 300, and the same 100 appears in
    // the ledger.
    EXPECT_DOUBLE_EQ(Provider("PROVIDER_PAY_MONEY"), 300);
    EXPECT_DOUBLE_EQ(LedgerOut(), 100);
    // The list must still have its update object after verifying, or later edits in the grid could
    // not be stored.
    EXPECT_EQ(Form->Query->UpdateObject(), Form->UpdateSQL1);
}

// The list still shows a payment that another window has changed since: verifying from the list
// posts the payment as stored, and the row then shows it so; un-verifying takes out what was posted.
struct TStalePayment {
    const char* Name;
    const char* Change;  // made elsewhere while the list shows 100 paid on 2024-03-05 to 甲厂
    const char* Month;
    const char* Date;
    double Money;
    const char* Provider;
};

// Lets gtest print the case by its name in place of the raw bytes of the struct. It has to stand
// in the struct's namespace to be found.
void PrintTo(const TStalePayment& c, std::ostream* os) { *os << c.Name; }

class StalePayment : public PaymentList, public ::testing::WithParamInterface<TStalePayment> {};

TEST_P(StalePayment, VerifyPostsThePaymentAsStoredAndUnverifyTakesItOut) {
    const TStalePayment& c = GetParam();
    Open();
    ASSERT_TRUE(Locate("240301000001"));
    // The change is made after the row has been loaded and located, so the list still shows the
    // old values when the button is pressed.
    Exec(QString::fromUtf8(c.Change));
    // Taken after the change, so the later comparison expects a renamed provider to keep its new
    // name and only the amounts to go back.
    const QStringList start = Snapshot({"KV_PROVIDER_TABLE"});
    Choose("已审核");
    Form->button_check->Click();
    EXPECT_EQ(Stored("STATUS"), "已审核");
    // The months are joined into one text, so a posting to the shown month as well as the stored
    // one would give two months and fail.
    EXPECT_EQ(SqlValueText("SELECT group_concat(MONEY_MONTH) FROM KV_STOCK_MONEY_MONTH_TABLE"),
              QString::fromUtf8(c.Month));
    EXPECT_DOUBLE_EQ(LedgerOut(), c.Money);
    // For AmountAndDate the stored 200 counts, not the 100 on the screen: paid goes from 200 to
    // 400 and owed from 300 to 100.
    EXPECT_DOUBLE_EQ(Provider("PROVIDER_PAY_MONEY"), 200 + c.Money);
    EXPECT_DOUBLE_EQ(Provider("PROVIDER_OWE_MONEY"), 300 - c.Money);
    EXPECT_EQ(Form->Query->FieldByName("STATUS")->AsString(), "已审核");
    EXPECT_DOUBLE_EQ(Form->Query->FieldByName("STOCK_PAY_MONEY")->AsFloat(), c.Money);
    EXPECT_EQ(Form->Query->FieldByName("STOCK_PAY_DATE")->AsString(), QString::fromUtf8(c.Date));
    EXPECT_EQ(Form->Query->FieldByName("PROVIDER_NAME")->AsString(), QString::fromUtf8(c.Provider));

    Choose("未审核");
    Form->button_check->Click();
    EXPECT_EQ(Stored("STATUS"), "未审核");
    EXPECT_EQ(Snapshot({"KV_PROVIDER_TABLE"}), start);
    // The absolute values keep a wrong pair from cancelling out: 200 left in April and -200 in
    // March would add up to 0 without ABS. The month's row may remain as long as its amounts are
    // zero.
    EXPECT_DOUBLE_EQ(SqlNumber("SELECT TOTAL(ABS(STOCK_OUT_MONEY)) + TOTAL(ABS(STOCK_TODAY_MONEY)) FROM "
                               "KV_STOCK_MONEY_MONTH_TABLE"),
                     0);
    EXPECT_EQ(Form->Query->FieldByName("STATUS")->AsString(), "未审核");
    EXPECT_TRUE(Boxes.Shown.empty()) << Boxes.LastText().toStdString();
}

// One case changes values of the payment itself, which moves the posting to another month; the
// other changes only the provider's name, so the amounts stay and just the shown row differs.
INSTANTIATE_TEST_SUITE_P(
    ChangedElsewhere, StalePayment,
    ::testing::Values(TStalePayment{"AmountAndDate",
                                    "UPDATE KV_STOCK_PAY_MONEY_TABLE SET STOCK_PAY_MONEY = 200, STOCK_PAY_DATE = "
                                    "'2024-04-10' WHERE STOCK_PAY_RECORD_ID = '240301000001'",
                                    "2024年04月", "2024-04-10", 200, "甲厂"},
                      TStalePayment{
                          "ProviderName",
                          "UPDATE KV_PROVIDER_TABLE SET PROVIDER_NAME = '甲新厂' WHERE PROVIDER_RECORD_ID = 'R1'",
                          "2024年03月", "2024-03-05", 100, "甲新厂"}),
    [](const ::testing::TestParamInfo<TStalePayment>& info) { return std::string(info.param.Name); });

TEST_F(PaymentList, APaymentWithoutADateIsRefusedWithTheLedgersText) {
    // The date is removed before the window opens, so the list shows the payment as stored and the
    // refusal is due to the date alone.
    Exec("UPDATE KV_STOCK_PAY_MONEY_TABLE SET STOCK_PAY_DATE = NULL WHERE STOCK_PAY_RECORD_ID = '240301000001'");
    Open();
    ASSERT_TRUE(Locate("240301000001"));
    const QStringList before = Snapshot({"KV_PROVIDER_TABLE", "KV_STOCK_MONEY_MONTH_TABLE"});
    Choose("已审核");
    Form->button_check->Click();
    // Comparing the whole list of texts also proves that exactly one box was shown. Status,
    // provider and ledger must all be as before, so the refusal leaves no half-made posting.
    EXPECT_EQ(Boxes.Texts(), std::vector<QString>{"厂商编号:P01\r\n厂商名称:甲厂\r\n台帐年月数据错误"});
    EXPECT_EQ(Stored("STATUS"), "未审核");
    EXPECT_EQ(Form->Query->FieldByName("STATUS")->AsString(), "未审核");
    EXPECT_EQ(Snapshot({"KV_PROVIDER_TABLE", "KV_STOCK_MONEY_MONTH_TABLE"}), before);
}

TEST_F(PaymentList, PrintHandsTheChooserItsInputsAndTheExcelFooters) {
    Open();
    OnNextModal<TSelectPrintTableForm>([this](TSelectPrintTableForm* chooser) {
        EXPECT_EQ(chooser->PrintIndex, "StockPayMoneyForm");
        EXPECT_EQ(chooser->SingleTitle, "设置产品采购付款报表(报表模版)");
        EXPECT_EQ(chooser->TemplateKind, 1);
        EXPECT_TRUE(chooser->ExcelEnabled());
        EXPECT_EQ(chooser->KVExcel->ReportName, "产品采购付款报表");
        EXPECT_EQ(chooser->MasterFields.size(), Form->Arrays.Print.size());
        // The printed report gets the return column and the Excel export does not, so the Excel
        // list is one entry shorter. Footers and fields are matched by index, hence the check that
        // both lists have the same length.
        ASSERT_EQ(chooser->ExcelFields.size(), Form->Arrays.Print.size() - 1) << "no return column in Excel";
        ASSERT_EQ(chooser->ExcelFooter.size(), chooser->ExcelFields.size());
        for (size_t i = 0; i < chooser->ExcelFields.size(); ++i) {
            const QString name = chooser->ExcelFields[i].Name;
            EXPECT_NE(name, "STOCK_RETURN_MONEY");
            if (name == "STOCK_PAY_MONEY") {
                // The sum over all three payments, with the negative one counted as -30: 100 - 30
                // + 40 = 110.
                EXPECT_EQ(chooser->ExcelFooter[i].Caption.toStdString(), "110");
            } else if (name == "STOCK_PAY_ID") {
                EXPECT_EQ(chooser->ExcelFooter[i].Caption.toStdString(), "");
            }
        }
        chooser->SetModalResult(mrCancel);
    });
    Form->button_print->Click();
    EXPECT_TRUE(Form->Query->GetActive());
}

TEST_F(PaymentList, SettingsClearBothGridsSavedColumnsAndReopenWithTheSameFind) {
    // Set before the window opens, since the settings button is shown to administrators only.
    CurrentUserIsAdmin = true;
    SaveBothGridLayouts();
    // Opening with a narrow find makes the later check meaningful: the list must still hold the
    // one payment after the settings, not all three.
    Open(FindNumber2);
    ASSERT_EQ(Listed(), QStringList({"240301000002"})) << Form->FindCondition.toStdString();
    EXPECT_TRUE(Form->button_close->Visible());
    // The settings dialog is answered from this queued step, which renames a field to 金额二, so it
    // has to come before the click.
    DesignSlot5("金额二", [](TSetStockPayMoneyFieldForm* d) { EXPECT_EQ(d->Caption(), "采购付款资料字段设置窗口"); });
    Form->button_close->Click();
    // The saved column settings of both grids are dropped, as they could hide the changed layout;
    // the new caption in the columns shows that the window has read the layout again.
    EXPECT_EQ(BothGridLayoutRows(), 0);
    EXPECT_EQ(Listed(), QStringList({"240301000002"})) << "the same find";
    bool renamed = false;
    for (const TFieldsData& c : *Form->Arrays.Columns)
        renamed = renamed || c.Caption == "金额二";
    EXPECT_TRUE(renamed);
}

}  // namespace
