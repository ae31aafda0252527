// A provider's payments entered in place: the layout's columns and editors, a re-layout, new
// payments, the find, verification with its refusals and faults, delete with documents, the
// redesign, the employee button, and the road from the provider list's payments button.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>

#include "CodeTreeFunUnit.h"
#include "KVChildUnit.h"
#include "KVEditUnit.h"
#include "PaymentVerifyUnit.h"
#include "PaymentWindowFixture.h"
#include "ProviderFormUnit.h"
#include "PurchasingWindowsUnit.h"
#include "SelectEmployeeFormUnit.h"
#include "KVExcelUnit.h"
#include "SelectPrintTableFormUnit.h"
#include "SelectProviderStockMneyEditFormUnit.h"
#include "WindowFactoryUnit.h"

namespace {

// Keeps one payment window at a time on the data set up by PaymentWindowFixture. A test may call
// Open() again after changing tables: the window and its provider query are replaced, while the
// layout query and the employee picker are used again.
class ProviderPayments : public PaymentWindowFixture {
protected:
    // The captions outlive a window, so they are emptied here. The first test depends on it: it
    // expects Label800 to be blank and ProviderIDCaption to be filled once the window has opened.
    void SetUp() override {
        PaymentWindowFixture::SetUp();
        FinancialFormat = false;
        ProviderIDCaption.clear();
        ProviderNameCaption.clear();
    }
    // A message still in Errors fails the test, so a test that provokes one must clear the list
    // itself. The window is deleted before the picker and Providers because it was handed pointers
    // to both.
    void TearDown() override {
        EXPECT_TRUE(Errors.messages.isEmpty()) << Errors.messages.join("; ").toStdString();
        delete Form.data();
        delete Picker.data();
        Providers.reset();
        PaymentWindowFixture::TearDown();
    }
    // The window on provider R1, shown as its caller shows it (without the modal loop).
    TSelectProviderStockMneyEditForm* Open(const char* provider = "R1") {
        // The old window refers to the provider query replaced on the next line, so it goes first;
        // on the first call the pointer is null and nothing happens.
        delete Form.data();
        Providers = OpenSqlQuery(MainDatabaseName, QStringLiteral("SELECT * FROM KV_PROVIDER_TABLE WHERE "
                                                                  "PROVIDER_RECORD_ID = '%1'").arg(QLatin1String(provider)));
        if (!ProviderLayout) {
            ProviderLayout = Add<TKVQuery>(Owner.get(), "QyProviderFieldName");
            ProviderLayout->SetDatabaseName(MainDatabaseName);
            ProviderLayout->SQL().SetText(QStringLiteral("SELECT * FROM SYS_PROVIDER_FIELD_TABLE ORDER BY FIELD_ORDER"));
        }
        if (!Picker)
            Picker = CreateForm<TSelectEmployeeForm>(nullptr);
        Form = CreateForm<TSelectProviderStockMneyEditForm>(nullptr);
        Form->ProviderDataSet = Providers.get();
        Form->ProviderLayoutQuery = ProviderLayout;
        Form->EmployeePicker = Picker;
        Form->RegionQuery = Regions;
        Form->Show();
        return Form;
    }
    // Reads the record ids through the window's own query, so they come in its order and under its
    // filter. This moves the current row to the first payment; a test that needs another row must
    // call Locate afterwards.
    QStringList Listed() {
        QStringList ids;
        TKVQuery* q = Form->Query;
        for (q->First(); !q->Eof(); q->Next())
            ids << q->FieldByName("STOCK_PAY_RECORD_ID")->AsString();
        q->First();
        return ids;
    }
    QStringList Columns() const {
        QStringList out;
        for (int i = 0; i < Form->Query->FieldCount(); ++i)
            if (Form->Query->Fields(i)->Visible())
                out << Form->Query->Fields(i)->DisplayLabel();
        return out;
    }
    // Gives left, top and width, so "63,7,135" is an editor at 63,7 that is 135 wide. An absent
    // editor gives "missing", which fails the comparison with a readable value instead of a null
    // access.
    std::string Place(const char* editor) const {
        auto* c = dynamic_cast<TControl*>(Form->FindComponent(QLatin1String(editor)));
        if (!c)
            return "missing";
        return QStringLiteral("%1,%2,%3").arg(c->Left()).arg(c->Top()).arg(c->Width()).toStdString();
    }
    bool Locate(const char* id) { return Form->Query->Locate(QStringLiteral("STOCK_PAY_RECORD_ID"), QString::fromLatin1(id)); }
    // For clicks that may end in EAbort, such as a failing verification. Only that exception is
    // swallowed; another type still reaches the test.
    static void Press(TControl* button) {
        try {
            button->Click();
        } catch (const EAbort&) {
        }
    }
    static void CloseMonth(const char* status = "已审核") {
        Exec(QStringLiteral("INSERT INTO KV_STOCK_MONEY_MONTH_TABLE (MONEY_MONTH, PROVIDER_RECORD_ID, STATUS, "
                            "MONEY_START_DATE, MONEY_END_DATE, STOCK_PRIOR_MONEY, STOCK_INTO_MONEY, STOCK_OUT_MONEY, "
                            "STOCK_TODAY_MONEY) VALUES ('2024年03月', 'R1', '%1', '2024-03-01', '2024-03-31', 0, 0, 0, 0)")
                 .arg(QString::fromUtf8(status)));
    }

    std::unique_ptr<TQuery> Providers;
    TKVQuery* ProviderLayout = nullptr;
    // A QPointer turns null when its object is destroyed, so a form that is already gone is not
    // deleted a second time in TearDown.
    QPointer<TSelectEmployeeForm> Picker;
    QPointer<TSelectProviderStockMneyEditForm> Form;
};

TEST_F(ProviderPayments, TheDefaultLayoutGivesItsColumnsEditorsAndPanelAndListsOnlyTheProvider) {
    Open();
    EXPECT_EQ(Form->windowTitle(), "产品采购付款资料录入编辑窗口");
    EXPECT_EQ(Form->objectName(), "SelectProviderStockMneyEditForm");
    EXPECT_EQ(Form->width(), 813);
    EXPECT_EQ(Form->height(), 460);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM SYS_STOCK_PAY_MONEY_FIELD_TABLE"), 6);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM SYS_STOCK_MASTER_FIELD_TABLE"), 5);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM SYS_STOCK_DETAIL_FIELD_TABLE"), 14);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM SYS_STOCK_DETAIL_FIELD_TABLE WHERE FIELD_NAME = 'ENDPRODUCT_STANDARD' "
                    "AND FIELD_ORDER = 4"), 1);
    EXPECT_EQ(Form->Label800->Caption(), "");  // the captions as they stood before the window read them
    EXPECT_EQ(Form->Label100->Caption(), "P01");
    EXPECT_EQ(Form->Label1100->Caption(), "甲厂");
    EXPECT_EQ(ProviderIDCaption, "厂商编号");
    EXPECT_EQ(Listed(), QStringList({"240301000001", "240301000002"})) << "R2's payment is not listed";
    EXPECT_TRUE(Choices.Asked.empty());
    // Thirteen columns against six layout rows: 付款编号 to 备注 are six, and 状态 in front with the six
    // name and date columns behind make up the other seven.
    EXPECT_EQ(Columns().join(' ').toStdString(),
              "状态 付款编号 付款日期 摘要 付款金额 经办人员 备注 审核人员 审核日期 修改人员 修改日期 建档人员 建档日期");
    for (const TFieldsData& c : *Form->Arrays.Columns)
        if (c.FieldName.startsWith("PROVIDER_")) {
            EXPECT_FALSE(c.Visible) << c.FieldName.toStdString();
            EXPECT_TRUE(c.FindType.isEmpty()) << c.FieldName.toStdString();
        }
    // Editors stand in slots 201 apart, four to a row, with rows 20 apart: lefts 63, 264, 465 and
    // tops 7, 27, 47. One slot is 135 wide; 摘要 covers two, 201 + 135 = 336, and 备注 covers four, 3
    // * 201 + 135 = 738, so both end at 801.
    EXPECT_EQ(Place("KVDBEdit_STOCK_PAY_ID"), "63,7,135");
    EXPECT_EQ(Place("KVDBComboEdit_STOCK_PAY_DATE"), "264,7,135");
    EXPECT_EQ(Place("KVDBComboEdit_STOCK_PAY_TEXT_FIELD1"), "465,7,336");
    EXPECT_EQ(Place("KVDBEdit_STOCK_PAY_MONEY"), "63,27,135");
    EXPECT_EQ(Place("KVDBComboEdit_STOCK_PAY_EMPLOYEE_NAME"), "264,27,135");
    EXPECT_EQ(Place("KVDBEdit_STOCK_PAY_TEXT_NOTE"), "63,47,738");
    EXPECT_EQ(Form->Labels[20]->Top(), 49);
    // The height follows from the top of the last row: 47 + 2 + 25 = 74.
    EXPECT_EQ(Form->Panel3->Height(), 74);
    // 摘要 starts in slot 3 and also covers slot 4, so the label of slot 4 is hidden.
    EXPECT_FALSE(Form->Labels[3]->Visible());
    EXPECT_FALSE(Form->Button_Set->Visible());
    EXPECT_EQ(Form->button_Ok->Left(), 327);
    EXPECT_EQ(Form->button_Ok->Caption(), "审核[F3]");
    // A sort key asks nothing; two ask once per opening.
    Exec("UPDATE SYS_STOCK_PAY_MONEY_FIELD_TABLE SET FIELD_ORDER_TYPE = '是' WHERE FIELD_NAME IN "
         "('STOCK_PAY_ID', 'STOCK_PAY_MONEY')");
    // The answer is queued before Open() because the question comes up while the window opens,
    // caused by the two fields just marked.
    Choices.Answers.push_back(1);
    Open();
    EXPECT_EQ(Choices.Asked.size(), 1u);
    // The handler is set before the click, since the click does not return until the modal find
    // form is closed. Loading all data again must use the chosen order without a second question.
    OnNextModal<TKVFindForm>([](TKVFindForm* f) { f->AllDataButton->Click(); });
    Form->button_find->Click();
    EXPECT_EQ(Choices.Asked.size(), 1u) << "the order is kept until the window closes";
}

TEST_F(ProviderPayments, SlotsOneAndTwoOnlyGiveTheSmallestPanelAndARelayoutKeepsTheirLabels) {
    Exec("DELETE FROM SYS_STOCK_PAY_MONEY_FIELD_TABLE");
    Exec("INSERT INTO SYS_STOCK_PAY_MONEY_FIELD_TABLE (FIELD_NAME, FIELD_DISPLAY_NAME, FIELD_TYPE, FIELD_FIND_TYPE, "
         "FIELD_WIDTH, FIELD_DISPLAY_WIDTH, FIELD_ORDER) VALUES ('STOCK_PAY_ID', '编号', 'String', 'T', 20, 10, 1), "
         "('STOCK_PAY_DATE', '日期', 'Date', 'D', 0, 10, 2)");
    CurrentUserIsAdmin = true;
    Open();
    EXPECT_EQ(Form->Panel3->Height(), 25);
    EXPECT_EQ(Form->Labels[0]->Caption(), "编号");
    for (int n = 3; n <= 21; ++n)
        EXPECT_FALSE(Form->Labels[static_cast<size_t>(n - 1)]->Visible()) << n;
    EXPECT_TRUE(Form->Button_Set->Visible());
    EXPECT_EQ(Form->button_Ok->Left(), 364);
    EXPECT_EQ(Form->button_close->Left(), 440);

    // The redesign moves the two fields to slots 5 and 6: Label1 and Label2 stay, reading "未定义".
    SaveBothGridLayouts();
    // Order 1 becomes 5 and 2 becomes 6. The window's layout query still holds the old rows, so it
    // is closed and opened again before the redesign.
    Exec("UPDATE SYS_STOCK_PAY_MONEY_FIELD_TABLE SET FIELD_ORDER = FIELD_ORDER + 4");
    Form->QyFieldName->CloseQuery();
    Form->QyFieldName->OpenQuery();
    DesignSlot5("编号二");
    Form->Button_Set->Click();
    EXPECT_EQ(BothGridLayoutRows(), 0) << "both payment grids' saved columns go";
    EXPECT_EQ(Form->Labels[0]->Caption(), "未定义");
    EXPECT_EQ(Form->Labels[1]->Caption(), "未定义");
    EXPECT_TRUE(Form->Labels[0]->Visible());
    EXPECT_TRUE(Form->Labels[1]->Visible());
    EXPECT_EQ(Form->Labels[4]->Caption(), "编号二");
    // Slot 5 is the first of the second row, so the left is 63 again and the top is 7 + 20 = 27.
    EXPECT_EQ(Place("KVDBEdit_STOCK_PAY_ID"), "63,27,135");
    // The same sum as for the default layout, with the last row's top at 27 instead of 47, which
    // gives 54.
    EXPECT_EQ(Form->Panel3->Height(), 27 + 2 + 25);
    EXPECT_EQ(Listed().size(), 2);
}

// Enters the same payment twice, first without a numbering row and then with numbering switched
// on. Each pass writes the setting first and then opens a new window.
TEST_F(ProviderPayments, ANewPaymentTakesTheProviderAndItsRegionWithAndWithoutNumbering) {
    for (const bool numbered : {false, true}) {
        SCOPED_TRACE(numbered);
        Exec("DELETE FROM SYS_ID_TABLE WHERE NAME_ID = '采购付款编号'");
        if (numbered)
            Exec("INSERT INTO SYS_ID_TABLE (NAME_ID, AUTO_ID) VALUES ('采购付款编号', '是')");
        Open();
        const QString year = CurrentDateText.left(4);
        Form->button_add->Click();
        TKVQuery* q = Form->Query;
        ASSERT_EQ(q->State(), dsInsert);
        EXPECT_EQ(q->FieldByName("STATUS")->AsString(), "未审核");
        EXPECT_EQ(q->FieldByName("STOCK_PAY_DATE")->AsString(), CurrentDateText);
        EXPECT_EQ(q->FieldByName("STOCK_PAY_RECORD_ID")->AsString().size(), 12);
        EXPECT_EQ(q->FieldByName("PROVIDER_RECORD_ID")->AsString(), "R1");
        EXPECT_EQ(q->FieldByName("PROVIDER_REGION_ID")->AsString(), "001001");
        // With numbering the number is the four-digit year and six digits, so 2024 gives
        // 2024000001; without it the field starts empty.
        EXPECT_EQ(q->FieldByName("STOCK_PAY_ID")->AsString(), numbered ? year + "000001" : QString());
        if (!numbered)
            q->FieldByName("STOCK_PAY_ID")->SetAsString("2024000001");  // a duplicate is allowed untested
        q->FieldByName("STOCK_PAY_MONEY")->SetAsString("25");
        Form->button_save->Click();
        ASSERT_EQ(q->State(), dsBrowse) << Boxes.LastText().toStdString();
        const QString id = q->FieldByName("STOCK_PAY_RECORD_ID")->AsString();
        EXPECT_EQ(SqlValueText("SELECT PROVIDER_REGION_ID FROM KV_STOCK_PAY_MONEY_TABLE WHERE STOCK_PAY_RECORD_ID = '" +
                               id + "'"), "001001");
        // The payment list finds it under the provider's region.
        QString filter;
        // The filter is built for region 001 while the payment carries 001001, so finding it shows
        // that regions below the chosen one are included.
        BuildProviderRegionFilter(QStringLiteral("001"), 1, QStringLiteral("A"), filter);
        auto list = OpenSqlQuery(MainDatabaseName, PaymentListSql({}, filter, PaymentDefaultOrder));
        bool found = false;
        for (list->First(); !list->Eof(); list->Next())
            found = found || list->FieldByName("STOCK_PAY_RECORD_ID")->AsString() == id;
        EXPECT_TRUE(found);
        // Removes the new payment so that the second pass starts from the same rows and its
        // numbering does not meet the number typed here.
        Exec("DELETE FROM KV_STOCK_PAY_MONEY_TABLE WHERE STOCK_PAY_RECORD_ID = '" + id + "'");
    }
}

// The provider restriction is kept apart from FindCondition: after all data is chosen the
// condition is empty, yet only R1's two payments come back and R2's stays out.
TEST_F(ProviderPayments, AllDataDropsTheFindButKeepsTheProvider) {
    Open();
    OnNextModal<TKVFindForm>(FindNumber2);
    Form->button_find->Click();
    EXPECT_EQ(Listed(), QStringList({"240301000002"})) << Form->FindCondition.toStdString();
    OnNextModal<TKVFindForm>([](TKVFindForm* f) { f->AllDataButton->Click(); });
    Form->button_find->Click();
    EXPECT_TRUE(Form->FindCondition.isEmpty());
    EXPECT_EQ(Listed(), QStringList({"240301000001", "240301000002"}));
}

// Follows two payments of R1, 100 and -30, through one month. The provider starts with 200 paid
// and 300 owed, and the two figures add up to 500 wherever both are checked.
TEST_F(ProviderPayments, VerifyPostsIntoTheMonthAndTotalsAClosedMonthRefusesAndARetryPostsOnce) {
    Open();
    ASSERT_TRUE(Locate("240301000001"));
    Choose("已审核");
    Form->button_Ok->Click();
    EXPECT_EQ(Stored("STATUS"), "已审核");
    EXPECT_EQ(Form->Query->FieldByName("STATUS")->AsString(), "已审核");
    EXPECT_EQ(SqlValueText("SELECT MONEY_MONTH FROM KV_STOCK_MONEY_MONTH_TABLE WHERE PROVIDER_RECORD_ID = 'R1'"),
              "2024年03月") << "the month row is made";
    EXPECT_DOUBLE_EQ(LedgerOut(), 100);
    EXPECT_DOUBLE_EQ(Provider("PROVIDER_PAY_MONEY"), 300);
    EXPECT_DOUBLE_EQ(Provider("PROVIDER_OWE_MONEY"), 200);
    // Verification must leave UpdateSQL1 as the query's update object. The same is checked after
    // the refusal and in the fault cases, which leave the normal path early.
    EXPECT_EQ(Form->Query->UpdateObject(), Form->UpdateSQL1);

    // The month closed: the second payment's verification is refused and its status stays.
    Exec("UPDATE KV_STOCK_MONEY_MONTH_TABLE SET STATUS = '已审核'");
    ASSERT_TRUE(Locate("240301000002"));
    const QStringList before = Snapshot({"KV_PROVIDER_TABLE", "KV_STOCK_MONEY_MONTH_TABLE"});
    // Without this, a box shown by the first verification could satisfy the check that the refusal
    // showed one.
    Boxes.Clear();
    Choose("已审核");
    Form->button_Ok->Click();
    EXPECT_EQ(Stored("STATUS", "240301000002"), "未审核");
    EXPECT_EQ(Form->Query->FieldByName("STATUS")->AsString(), "未审核");
    EXPECT_EQ(Snapshot({"KV_PROVIDER_TABLE", "KV_STOCK_MONEY_MONTH_TABLE"}), before);
    EXPECT_FALSE(Boxes.Shown.empty());
    EXPECT_EQ(Form->Query->UpdateObject(), Form->UpdateSQL1);

    // Re-opened, a retry posts once.
    Exec("UPDATE KV_STOCK_MONEY_MONTH_TABLE SET STATUS = '未审核'");
    Choose("已审核");
    Form->button_Ok->Click();
    EXPECT_EQ(Stored("STATUS", "240301000002"), "已审核");
    // 100 - 30 = 70 in the month and 300 - 30 = 270 for the provider; posting twice would give 40
    // and 240.
    EXPECT_DOUBLE_EQ(LedgerOut(), 70);
    EXPECT_DOUBLE_EQ(Provider("PROVIDER_PAY_MONEY"), 270);

    // Un-verifying reverses.
    ASSERT_TRUE(Locate("240301000001"));
    Choose("未审核");
    Form->button_Ok->Click();
    EXPECT_EQ(Stored("STATUS"), "未审核");
    // Only the second payment is left: 70 - 100 = -30, paid falls to 270 - 100 = 170 and owed
    // rises to 330.
    EXPECT_DOUBLE_EQ(LedgerOut(), -30);
    EXPECT_DOUBLE_EQ(Provider("PROVIDER_PAY_MONEY"), 170);
    EXPECT_DOUBLE_EQ(Provider("PROVIDER_OWE_MONEY"), 330);
}

// Each statement of verifying in place fails in turn: nothing stored changes.
struct TFault {
    const char* Setup;
    const char* Trigger;
};
class ProviderPaymentsFault : public ProviderPayments, public ::testing::WithParamInterface<TFault> {};

// Runs one verification against a trigger that refuses one of its statements. RAISE(ABORT) undoes
// only the failing statement, so whatever the verification wrote before it has to be rolled back
// by the program for the two snapshots to match.
TEST_P(ProviderPaymentsFault, AFailingStatementLeavesTheDatabaseUnchanged) {
    if (*GetParam().Setup)
        Exec(QString::fromUtf8(GetParam().Setup));
    Open();
    // The restoring write gives the stamps the row already has.
    Exec("UPDATE KV_STOCK_PAY_MONEY_TABLE SET VERIFY_NAME = '" + CurrentUserName + "', VERIFY_DATE = '" +
         CurrentDateText + "'");
    // Installed after the window is open and the stamps are written, so that neither of these
    // steps can run into it.
    Exec(QString::fromUtf8(GetParam().Trigger));
    ASSERT_TRUE(Locate("240301000001"));
    const QStringList before = Snapshot();
    Choose("已审核");
    Press(Form->button_Ok);
    // The failure may be reported here, and TearDown would fail the test on a message still in the
    // list.
    Errors.messages.clear();
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(Form->Query->FieldByName("STATUS")->AsString(), "未审核");
    EXPECT_EQ(Form->Query->UpdateObject(), Form->UpdateSQL1);
}

// The cases stop the payment's status, a new month row, an existing month row and the provider's
// totals. The third needs its Setup: with an open month already there, verification updates that
// row instead of inserting one, which is what its trigger waits for.
INSTANTIATE_TEST_SUITE_P(
    Statements, ProviderPaymentsFault,
    ::testing::Values(
        TFault{"", "CREATE TRIGGER T BEFORE UPDATE ON KV_STOCK_PAY_MONEY_TABLE WHEN NEW.STATUS = '已审核' "
                   "BEGIN SELECT RAISE(ABORT, 'x'); END"},
        TFault{"", "CREATE TRIGGER T BEFORE INSERT ON KV_STOCK_MONEY_MONTH_TABLE BEGIN SELECT RAISE(ABORT, 'x'); END"},
        TFault{"INSERT INTO KV_STOCK_MONEY_MONTH_TABLE (MONEY_MONTH, PROVIDER_RECORD_ID, STATUS, MONEY_START_DATE, "
               "MONEY_END_DATE, STOCK_PRIOR_MONEY, STOCK_INTO_MONEY, STOCK_OUT_MONEY, STOCK_TODAY_MONEY) VALUES "
               "('2024年03月', 'R1', '未审核', '2024-03-01', '2024-03-31', 0, 0, 0, 0)",
               "CREATE TRIGGER T BEFORE UPDATE ON KV_STOCK_MONEY_MONTH_TABLE BEGIN SELECT RAISE(ABORT, 'x'); END"},
        TFault{"", "CREATE TRIGGER T BEFORE UPDATE ON KV_PROVIDER_TABLE BEGIN SELECT RAISE(ABORT, 'x'); END"}));

TEST_F(ProviderPayments, DeleteRemovesThePaymentItsDocumentRowsAndTheirCopies) {
    Exec("INSERT INTO KV_STOCK_MONEY_MASTER_FILE_TABLE (STOCK_PAY_RECORD_ID, FILE_RECORD_ID, FILE_TITLE_NAME) VALUES "
         "('240301000001', 'SMF1', 'a.txt'), ('240301000001', 'SMF2', 'b.txt')");
    // The copies on disk are named by FILE_RECORD_ID, not by the titles a.txt and b.txt. Each
    // QFile is closed, and its content written out, when it leaves the loop body.
    for (const char* f : {"SMF1", "SMF2"}) {
        QFile copy(Home.filePath(QStringLiteral("DataFile/") + QLatin1String(f)));
        ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
        copy.write("x");
    }
    Open();
    ASSERT_TRUE(Locate("240301000001"));
    Boxes.Answers = {true};
    Press(Form->button_delete);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM KV_STOCK_PAY_MONEY_TABLE WHERE STOCK_PAY_RECORD_ID = '240301000001'"), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM KV_STOCK_MONEY_MASTER_FILE_TABLE"), 0);
    EXPECT_TRUE(QDir(Home.filePath("DataFile")).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(Listed(), QStringList({"240301000002"}));
}

TEST_F(ProviderPayments, TheEmployeeButtonActsOnlyWhileEditing) {
    Exec("UPDATE KV_STOCK_PAY_MONEY_TABLE SET STOCK_PAY_EMPLOYEE_NAME = '旧人'");
    Open();
    auto* employee = dynamic_cast<TKVDBComboEdit*>(Form->FindComponent("KVDBComboEdit_STOCK_PAY_EMPLOYEE_NAME"));
    ASSERT_NE(employee, nullptr);
    ASSERT_TRUE(Locate("240301000001"));
    employee->ButtonClick();  // in browse: no picker, nothing written
    EXPECT_EQ(Form->Query->FieldByName("STOCK_PAY_EMPLOYEE_NAME")->AsString(), "旧人");
    Form->button_edit->Click();
    ASSERT_EQ(Form->Query->State(), dsEdit);
    // Proves that the picker ran; the checks inside a handler that was never called would pass
    // unnoticed.
    bool asked = false;
    OnNextModal<TSelectEmployeeForm>([&](TSelectEmployeeForm* p) {
        asked = true;
        EXPECT_TRUE(p->NodeOnly) << "a department is enough";
        // Accepts without choosing an employee, so the old name is replaced by an empty one.
        p->SetModalResult(mrOk);
    });
    employee->ButtonClick();
    EXPECT_TRUE(asked);
    EXPECT_EQ(Form->Query->FieldByName("STOCK_PAY_EMPLOYEE_NAME")->AsString(), "") << "a department without employees";
    Form->button_cancel->Click();
}

TEST_F(ProviderPayments, PrintRowColoursAndTheDocumentsGuard) {
    Open();
    OnNextModal<TSelectPrintTableForm>([](TSelectPrintTableForm* chooser) {
        EXPECT_EQ(chooser->PrintIndex, "SelectProviderStockMney");
        EXPECT_EQ(chooser->SingleTitle, "设置厂商产品采购付款报表(报表模版)");
        EXPECT_EQ(chooser->KVExcel->ReportName, "厂商产品采购付款报表");
        for (const auto& f : chooser->ExcelFields)
            EXPECT_NE(f.Name, "STOCK_RETURN_MONEY");
        chooser->SetModalResult(mrCancel);
    });
    Form->Button_Print->Click();
    // An unverified row: its colour behind the text, or as the text's colour when selected.
    for (const bool selected : {false, true}) {
        // Draws one cell and takes the brush and font colours that result. The marker colour is
        // expected in the brush for a normal row and in the font for a selected one.
        const auto [brush, font] = CellColours(selected, [this](TCanvas* canvas) {
            Form->DBGridApplyCellAttr(Form->Grid, Form->Query->FieldByName("STOCK_PAY_ID"), canvas, 0);
        });
        EXPECT_EQ(selected ? font : brush, ProviderPaymentUnverifiedColor);
    }
    Exec("DELETE FROM KV_STOCK_PAY_MONEY_TABLE WHERE PROVIDER_RECORD_ID = 'R1'");
    Open();
    Form->button_File->Click();
    EXPECT_EQ(Boxes.LastText(), "没有产品采购付款记录,不能有产品采购付款相关电子文档");
    WORD key = VK::F3;  // verify on an empty list: nothing
    Form->FormKeyDown(Form, key, {});
}

// The road from the provider list: its payments button opens the window on the current provider,
// a payment is added and saved there, and the list and the table show it.
class ProviderListPayments : public ProviderPayments {};

TEST_F(ProviderListPayments, ThePaymentsButtonOpensTheWindowWhereAPaymentIsAddedAndSaved) {
    Grant(QStringLiteral("产品采购管理"), QStringLiteral("厂商资料录入编辑"), {"ADD_RIGHT", "BROWSE_RIGHT"});
    RegisterPurchasingWindows();
    Choices.Answers.push_back(1);
    QPointer<TProviderForm> list = dynamic_cast<TProviderForm*>(CreateRegisteredWindow(QStringLiteral("ProviderForm"), Main.get()));
    ASSERT_NE(list.data(), nullptr);
    list->KVChild->NotTopShow = true;
    list->KVChild->ShowChild(ChildShowMode);
    ASSERT_TRUE(list->Query->Locate(QStringLiteral("PROVIDER_RECORD_ID"), QStringLiteral("R1")));
    QString saved;
    // Runs while the list's click is still waiting for the modal window, so the disabled button
    // can be seen here and the enabled one only after Click returns.
    OnNextModal<TSelectProviderStockMneyEditForm>([&](TSelectProviderStockMneyEditForm* f) {
        EXPECT_EQ(f->Label1100->Caption(), "甲厂");
        EXPECT_FALSE(list->SpeedButton1->Enabled());
        const int before = f->Query->RecordCount();
        WORD key = VK::F5;
        f->FormKeyDown(f, key, {});
        EXPECT_EQ(f->Query->State(), dsInsert);
        auto* money = dynamic_cast<TKVDBEdit*>(f->FindComponent("KVDBEdit_STOCK_PAY_MONEY"));
        ASSERT_NE(money, nullptr);
        money->SetText("88");
        f->Query->FieldByName("STOCK_PAY_MONEY")->SetAsString("88");
        key = VK::F8;
        f->FormKeyDown(f, key, {});
        EXPECT_EQ(f->Query->State(), dsBrowse) << Boxes.LastText().toStdString();
        EXPECT_EQ(f->Query->RecordCount(), before + 1);
        saved = f->Query->FieldByName("STOCK_PAY_RECORD_ID")->AsString();
        f->button_close->Click();
    });
    list->SpeedButton1->Click();
    EXPECT_TRUE(list->SpeedButton1->Enabled());
    // An ASSERT inside the handler leaves only the handler, and a handler that never ran fails
    // nothing; in both cases the empty id stops the test here.
    ASSERT_FALSE(saved.isEmpty());
    // Joins four stored values into one text; the cast makes the amount read 88 even if it is
    // stored with decimals.
    EXPECT_EQ(SqlValueText("SELECT CAST(STOCK_PAY_MONEY AS INTEGER) || '|' || PROVIDER_RECORD_ID || '|' || PROVIDER_REGION_ID || '|' || "
                           "STATUS FROM KV_STOCK_PAY_MONEY_TABLE WHERE STOCK_PAY_RECORD_ID = '" + saved + "'"),
              "88|R1|001001|未审核");
    delete list.data();
}

}  // namespace
