/*
 * Drives the provider list window through its tree, query and buttons, and checks the outcome both
 * in the window and in the database tables. Open queues the answer to the sort question, creates
 * the window and shows it; tests then select a region, locate a row and press a button. Dialogs
 * run inside the click that opens them, so their scripts and the message box answers have to be
 * queued beforehand. The cases build on two providers of the base fixture, P1 in region 001001 and
 * P2 in region 002. The statement builder is tested alone, without a window or database.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <QImage>
#include <QPainter>
#include <QPointer>

#include "AttachmentWindowRoad.h"
#include "EditProviderFormUnit.h"
#include "KVExcelUnit.h"
#include "ProviderAttachmentFormsUnit.h"
#include "SelectPrintTableFormUnit.h"
#include "SetProviderRegionFormUnit.h"
#include "GridCanvasUnit.h"
#include "KVChildUnit.h"
#include "ProviderFormUnit.h"
#include "ProvidersFixture.h"
#include "PurchasingWindowsUnit.h"
#include "SelectProviderRegionFormUnit.h"
#include "SelectProviderStockMneyEditFormUnit.h"
#include "SetProviderFieldFormUnit.h"
#include "SetStatusFormUnit.h"
#include "SharedState.h"
#include "SysOptionsUnit.h"
#include "WindowFactoryUnit.h"

namespace {

class ProviderList : public ProvidersTest {
protected:
    void TearDown() override {
        delete Form.data();
        ProvidersTest::TearDown();
    }
    // Opens the list from its menu key; the sort dialog is answered with its first key.
    TProviderForm* Open() {
        RegisterPurchasingWindows();
        Choices.Answers.push_back(1);
        Form = dynamic_cast<TProviderForm*>(CreateRegisteredWindow(QStringLiteral("ProviderForm"), Main.get()));
        // EXPECT is used because gtest's ASSERT macros return without a value, which does not
        // compile in a function that returns a pointer.
        EXPECT_NE(Form.data(), nullptr);
        Form->KVChild->NotTopShow = true;
        Form->KVChild->ShowChild(ChildShowMode);
        return Form;
    }
    // Selecting a node filters the list by its region. G001 is the code of the root, which is
    // taken directly from the tree; other codes are searched with NodeOf.
    void Select(const QString& code) {
        TTreeNode* node = code == "G001" ? Form->KVTreeView->RootNode() : NodeOf(Form->KVTreeView, code);
        ASSERT_NE(node, nullptr);
        Form->KVTreeView->SetSelected(node);
    }
    // Captions of the visible query fields in order.
    QStringList Columns() const {
        QStringList out;
        for (int i = 0; i < Form->Query->FieldCount(); ++i)
            if (Form->Query->Fields(i)->Visible())
                out << Form->Query->Fields(i)->DisplayLabel();
        return out;
    }
    // Turns null when the window is destroyed, so a test may delete the window and open another,
    // and TearDown cannot delete the same one twice.
    QPointer<TProviderForm> Form;
};

TEST_F(ProviderList, OpensFromItsKeyWithTheSeededLayoutColumnsCaptionsAndOneSortQuestion) {
    // A leftover in the shared caption variable, which opening the window has to overwrite with
    // the caption from the layout, 厂商类别.
    ProviderTextField1Caption = QStringLiteral("旧");
    Open();
    EXPECT_EQ(Form->Caption(), "厂商资料录入编辑窗口");
    EXPECT_EQ(Form->objectName(), "ProviderForm");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM SYS_PROVIDER_FIELD_TABLE"), 10);
    // Ten stored layout rows go with 21 visible columns, so the layout table does not hold a row
    // for each column. The order of the captions is part of the check.
    EXPECT_EQ(Columns(), QStringList({"状态", "厂商编号", "厂商名称", "厂商区域", "联系人员", "联系电话", "邮编",
                                      "厂商类别", "主管员工", "未付金额", "已付金额", "采购金额", "采购次数", "厂商地址",
                                      "厂商备注", "审核人员", "审核日期", "修改人员", "修改日期", "建档人员", "建档日期"}));
    EXPECT_EQ(ProviderTextField1Caption, "厂商类别");
    EXPECT_EQ(ProviderTextField4Caption, "邮编");
    EXPECT_TRUE(ProviderDateField1Caption.isEmpty()) << "captions are cleared before a rebuild";
    ASSERT_EQ(Choices.Asked.size(), 1u);
    EXPECT_EQ(Choices.Asked[0].Caption, "排序方式选择");
    EXPECT_EQ(Listed(Form->Query), QStringList({"P1", "P2"}));
    EXPECT_EQ(Form->button_save->Caption(), "设 置");
    EXPECT_FALSE(Form->button_save->Visible());
    EXPECT_EQ(Form->button_cancel->Caption(), "移动");
    // The second window meets a layout table that is already filled. Seeding again would raise the
    // count above ten.
    delete Form.data();
    Open();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM SYS_PROVIDER_FIELD_TABLE"), 10) << "seeded once";
}

TEST_F(ProviderList, RegionsFilterTheListWithoutAskingTheOrderAgain) {
    Open();
    // P1 is stored under 001001, not under 001 itself. It is found because the first three
    // characters of its region code are 001.
    Select("001");
    EXPECT_EQ(Listed(Form->Query), QStringList({"P1"})) << "a region lists its subregions' providers";
    EXPECT_TRUE(Form->Query->SQL().Text().contains("substr(PROVIDER_REGION_ID"));
    Select("002");
    EXPECT_EQ(Listed(Form->Query), QStringList({"P2"}));
    // P3 is written straight to the table, unseen by the window. Calling the change handler for
    // the node already selected must keep the old rows; the move to the root below reads the table
    // and finds all three.
    Provider("P3", "002", "H003", "丙厂", "未审核");
    Form->KVTreeViewChange(Form->KVTreeView, Form->KVTreeView->Selected());
    EXPECT_EQ(Listed(Form->Query), QStringList({"P2"})) << "the same region is not read again";
    Select("G001");
    EXPECT_EQ(Listed(Form->Query).size(), 3);
    // The order chosen at opening serves the later region changes too, so the count of questions
    // stays at one.
    EXPECT_EQ(Choices.Asked.size(), 1u);
}

// Each region level takes three characters of the code, so level 2 compares the first 2 * 3 = 6
// characters and level 1 the first 3. Level 0 is the root and adds no condition. WHERE appears
// only when there is a find text or a region, and AND only when there are both. The text is
// compared exactly, spaces included.
TEST(ProviderStatement, FindAndRegionConditionsJoin) {
    const struct {
        QString Find, Region;
        int Level;
        QString Sql;
    } cases[] = {
        {"", "G001", 0, "SELECT * FROM KV_PROVIDER_TABLE "},
        {"", "001001", 2, "SELECT * FROM KV_PROVIDER_TABLE  WHERE substr(PROVIDER_REGION_ID, 1, 6) = '001001'"},
        {"(PROVIDER_NAME LIKE '%厂%')", "G001", 0, "SELECT * FROM KV_PROVIDER_TABLE  WHERE (PROVIDER_NAME LIKE '%厂%')"},
        {"(A = 1)", "002", 1, "SELECT * FROM KV_PROVIDER_TABLE  WHERE (A = 1) AND substr(PROVIDER_REGION_ID, 1, 3) = '002'"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProviderListStatement(c.Find, c.Region, c.Level), c.Sql);
}

TEST_F(ProviderList, NewProvidersAreNumberedByYearAndADuplicateNameAsks) {
    // Stored before Open, so that the window comes up with automatic numbering switched on.
    SaveSysIDValue(QStringLiteral("厂商资料管理"), QStringLiteral("是"));
    Open();
    EXPECT_TRUE(Form->AutoProviderNumber);
    Form->Query->AppendRecord();
    // The first number of a year is the four-digit year and a six-digit counter, for example
    // 2026000001 in 2026. Codes of another shape, such as H002 of P2, do not move the counter on.
    const QString number = QString::number(QDate::currentDate().year()) + "000001";
    EXPECT_EQ(Form->Query->FieldByName("PROVIDER_ID")->AsString(), number);
    EXPECT_EQ(Form->Query->FieldByName("PROVIDER_OWE_MONEY")->AsFloat(), 0);
    // Another provider already has this name, so saving asks first. The answer queued below lets
    // the save go on.
    Form->Query->FieldByName("PROVIDER_NAME")->SetAsString("甲厂");
    Form->Query->FieldByName("PROVIDER_REGION_ID")->SetAsString("002");
    Form->Query->FieldByName("PROVIDER_PHONE")->SetAsString("8801 139001");
    Boxes.Answers.push_back(true);
    Form->Query->SaveRecord();
    EXPECT_TRUE(Boxes.LastText().startsWith("厂商名称重复,是否保存")) << Boxes.LastText().toStdString();
    // The phone text is also stored in PROVIDER_PHONE_NEW with a space at each end, and the
    // purchase total that nobody entered is stored as zero, not NULL. A NULL in either would make
    // the whole concatenation NULL.
    EXPECT_EQ(Value("SELECT PROVIDER_PHONE_NEW || '/' || PROVIDER_STOCK_MONEY FROM KV_PROVIDER_TABLE "
                    "WHERE PROVIDER_ID = " + QuotedStr(number)),
              " 8801 139001 /0.0");
}

TEST_F(ProviderList, OwedMoneyOtherThanZeroColoursTheFontAndPostingsCountAnEmptyTotalAsZero) {
    Provider("P3", "002", "H003", "丙厂", "已审核");
    Provider("P4", "002", "H004", "丁厂", "已审核");
    // The three rows cover the colour rule: 12.5 and -0.5 both differ from zero and are coloured,
    // while NULL counts as nothing owed and keeps the normal font.
    Exec("UPDATE KV_PROVIDER_TABLE SET PROVIDER_OWE_MONEY = NULL WHERE PROVIDER_RECORD_ID = 'P4'");
    Exec("UPDATE KV_PROVIDER_TABLE SET PROVIDER_OWE_MONEY = 12.5 WHERE PROVIDER_RECORD_ID = 'P2'");
    Exec("UPDATE KV_PROVIDER_TABLE SET PROVIDER_OWE_MONEY = -0.5 WHERE PROVIDER_RECORD_ID = 'P3'");
    Open();
    const std::pair<const char*, TColor> cases[] = {
        {"P2", OwingProviderColor}, {"P3", OwingProviderColor}, {"P4", clWindowText}};
    QImage image(10, 10, QImage::Format_RGB32);
    QPainter painter(&image);
    for (const auto& [id, font] : cases) {
        ASSERT_TRUE(Locate(Form->Query, id));
        // A new canvas with the default colours for each row, so a colour set for one provider
        // cannot pass for the result of the next.
        TCanvas canvas(painter, QFont());
        canvas.Brush->Color = clWindow;
        canvas.Font->Color = clWindowText;
        DrawProviderRow(Form->Query->FieldByName("PROVIDER_NAME"), &canvas);
        EXPECT_EQ(canvas.Font->Color, font) << id;
    }
    EXPECT_EQ(Value("SELECT PROVIDER_OWE_MONEY FROM KV_PROVIDER_TABLE WHERE PROVIDER_RECORD_ID = 'P1'"), "0")
        << "a stored provider starts at 0";
    // In SQL a number added to NULL gives NULL, so a posting that did not treat empty totals as
    // zero would lose its amounts. The owed money of P4 is already NULL from above.
    Exec("UPDATE KV_PROVIDER_TABLE SET PROVIDER_STOCK_NUMBER = NULL, PROVIDER_STOCK_MONEY = NULL, "
         "PROVIDER_PAY_MONEY = NULL WHERE PROVIDER_RECORD_ID = 'P4'");
    // After the id come the number of purchases, the purchase amount and the payment. One purchase
    // of 100 and then a payment of 30 give 1, 100 and 30, and an owed amount of 0 + 100 - 30 = 70.
    PostProviderTotals("P4", 1, 100, 0);
    PostProviderTotals("P4", 0, 0, 30);
    EXPECT_EQ(Value("SELECT PROVIDER_STOCK_NUMBER || '/' || PROVIDER_STOCK_MONEY || '/' || PROVIDER_PAY_MONEY || '/' "
                    "|| PROVIDER_OWE_MONEY FROM KV_PROVIDER_TABLE WHERE PROVIDER_RECORD_ID = 'P4'"),
              "1.0/100.0/30.0/70.0");
}

// One table of guard cases over the list and the picker's shared rules, and the windows' refusals.
TEST_F(ProviderList, DeleteMoveAndVerifyGuards) {
    // Gives P1 one document and one picture, each with a stored copy. A refused delete must leave
    // both records and both copies alone.
    Attachments();
    Open();
    struct TCase {
        const char* Setup;
        QString Refusal;
    } deletes[] = {
        {"INSERT INTO KV_STOCK_PAY_MONEY_TABLE (PROVIDER_RECORD_ID, STOCK_PAY_RECORD_ID) VALUES ('P1', 'M1')",
         ProviderPaymentRefusal},
        {"INSERT INTO KV_STOCK_MASTER_TABLE (BILL_RECORD_ID, PROVIDER_RECORD_ID) VALUES ('B1', 'P1')",
         ProviderBillRefusal},
    };
    for (const TCase& c : deletes) {
        SCOPED_TRACE(c.Refusal.toStdString());
        Exec(c.Setup);
        ASSERT_TRUE(Locate(Form->Query, "P1"));
        Boxes.Clear();
        // The confirmation is answered with yes, so it is the guard that stops the delete and not
        // a declined question.
        Boxes.Answers.push_back(true);
        Press(Form->button_delete);
        EXPECT_EQ(Boxes.LastText(), c.Refusal);
        EXPECT_EQ(Count("SELECT COUNT(*) FROM KV_PROVIDER_TABLE"), 2);
        EXPECT_EQ(Count("SELECT COUNT(*) FROM KV_PROVIDER_MASTER_FILE_TABLE"), 1) << "attachments kept";
        EXPECT_EQ(Copies(), 2);
        // With the payments gone, the rule shared with the picker is asked directly. The payment
        // case now has nothing to refuse, while the bill case still returns the bill text,
        // whatever payment text the caller hands in.
        Exec("DELETE FROM KV_STOCK_PAY_MONEY_TABLE");
        EXPECT_EQ(ProviderDeleteRefusal("P1", PickerPaymentRefusal), QString(c.Refusal == ProviderPaymentRefusal
                                                                                 ? QString()
                                                                                 : ProviderBillRefusal));
        Exec("DELETE FROM KV_STOCK_MASTER_TABLE");
        Form->Query->CloseQuery();
        Form->OpenProviders();
    }
    // Moves: a verified provider, its own region, another region with its bills and payments.
    Exec("INSERT INTO KV_STOCK_PAY_MONEY_TABLE (PROVIDER_RECORD_ID, STOCK_PAY_RECORD_ID, PROVIDER_REGION_ID) "
         "VALUES ('P1', 'M1', '001001')");
    Exec("INSERT INTO KV_STOCK_MASTER_TABLE (BILL_RECORD_ID, PROVIDER_RECORD_ID, PROVIDER_REGION_ID) VALUES "
         "('B1', 'P1', '001001')");
    // P2 starts out verified, which is why the move is refused. No region picker is scripted, as
    // only the message is expected.
    ASSERT_TRUE(Locate(Form->Query, "P2"));
    Form->button_cancel->Click();
    EXPECT_EQ(Boxes.LastText(), "只有厂商状态是“未审核”厂商记录才能被移动");
    const auto move = [&](const char* to) {
        ASSERT_TRUE(Locate(Form->Query, "P1"));
        // The current row decides which provider moves, so P1 is located first. The script has to
        // be in place before the click, which returns only after the picker has closed.
        OnNextModal<TSelectProviderRegionForm>([to](TSelectProviderRegionForm* picker) {
            picker->KVTreeView->SetSelected(NodeOf(picker->KVTreeView, to));
            picker->Button_ok->Click();
        });
        Form->button_cancel->Click();
    };
    // Joins the provider's region, its editor, the bill's region and the payment's region into one
    // string, so a single comparison shows whether the three tables agree. IFNULL turns a missing
    // editor into '-', since a NULL part would make the whole string NULL.
    const QString regions = "SELECT (SELECT PROVIDER_REGION_ID || '/' || IFNULL(EDIT_NAME, '-') FROM KV_PROVIDER_TABLE "
                            "WHERE PROVIDER_RECORD_ID = 'P1') || '/' || (SELECT PROVIDER_REGION_ID FROM "
                            "KV_STOCK_MASTER_TABLE) || '/' || (SELECT PROVIDER_REGION_ID FROM KV_STOCK_PAY_MONEY_TABLE)";
    move("001001");
    EXPECT_EQ(Value(regions), "001001/-/001001/001001") << "its own region changes nothing";
    // A real move writes 002 to the provider, its bill and its payment together and fills
    // EDIT_NAME, which the move to its own region left empty.
    move("002");
    EXPECT_EQ(Value(regions), "002/张三/002/002");
    EXPECT_EQ(Form->Query->FieldByName("PROVIDER_REGION_NAME")->AsString(), "西区");
    // Verification both ways; the same status writes nothing.
    const auto verify = [&](const QString& id, const QString& choice) {
        ASSERT_TRUE(Locate(Form->Query, id));
        OnNextModal<TSetStatusForm>([choice](TSetStatusForm* f) {
            f->KVComboBox1->SetItemIndex(f->KVComboBox1->Items().IndexOf(choice));
            f->Button_ok->Click();
        });
        Form->button_check->Click();
        // After each verification, stored or not, the query must have its usual update object
        // back, because later saves of the list go through it.
        EXPECT_EQ(Form->Query->UpdateObject(), Form->UpdateSQL1);
    };
    const QString status = "SELECT STATUS || '/' || IFNULL(VERIFY_NAME, '') FROM KV_PROVIDER_TABLE WHERE "
                           "PROVIDER_RECORD_ID = ";
    verify("P1", "已审核");
    EXPECT_EQ(Value(status + "'P1'"), "已审核/张三");
    // X marks the stored verifier. Choosing the status P2 already has must leave X in place; only
    // the real change to 未审核 below replaces it.
    Exec("UPDATE KV_PROVIDER_TABLE SET VERIFY_NAME = 'X' WHERE PROVIDER_RECORD_ID = 'P2'");
    verify("P2", "已审核");
    EXPECT_EQ(Value(status + "'P2'"), "已审核/X") << "the same status stores nothing";
    verify("P2", "未审核");
    EXPECT_EQ(Value(status + "'P2'"), "未审核/张三");
}

// A statement failing at each step of a move and of a delete leaves the tables and copies as they were.
TEST_F(ProviderList, AFaultAnywhereInAMoveOrADeleteChangesNothing) {
    Attachments();
    Exec("INSERT INTO KV_STOCK_PAY_MONEY_TABLE (PROVIDER_RECORD_ID, STOCK_PAY_RECORD_ID, PROVIDER_REGION_ID) "
         "VALUES ('P1', 'M1', '001001')");
    Exec("INSERT INTO KV_STOCK_MASTER_TABLE (BILL_RECORD_ID, PROVIDER_RECORD_ID, PROVIDER_REGION_ID) VALUES "
         "('B1', 'P1', '001001')");
    Open();
    // The three region codes run together without a separator, so an untouched state reads 001001
    // three times.
    const QString regions = "SELECT (SELECT PROVIDER_REGION_ID FROM KV_PROVIDER_TABLE WHERE PROVIDER_RECORD_ID = 'P1')"
                            " || (SELECT PROVIDER_REGION_ID FROM KV_STOCK_MASTER_TABLE) || (SELECT PROVIDER_REGION_ID "
                            "FROM KV_STOCK_PAY_MONEY_TABLE)";
    for (const char* table : {"KV_PROVIDER_TABLE", "KV_STOCK_PAY_MONEY_TABLE", "KV_STOCK_MASTER_TABLE"}) {
        SCOPED_TRACE(table);
        // The trigger aborts updates of one table, so each round breaks the move at a different
        // statement. In SQLite, ABORT undoes only the failing statement; what earlier statements
        // of the move wrote goes back only if the whole move is one transaction that is rolled
        // back.
        Exec(QStringLiteral("CREATE TRIGGER FAULT BEFORE UPDATE ON %1 BEGIN SELECT RAISE(ABORT, 'fault'); END").arg(table));
        ASSERT_TRUE(Locate(Form->Query, "P1"));
        OnNextModal<TSelectProviderRegionForm>([](TSelectProviderRegionForm* picker) {
            picker->KVTreeView->SetSelected(NodeOf(picker->KVTreeView, "002"));
            picker->Button_ok->Click();
        });
        // The handler is called as a plain function, so its exception travels straight to the
        // macro.
        EXPECT_ANY_THROW(Form->button_cancelClick(nullptr));
        // Dropped before the next round, where creating a second trigger named FAULT would fail.
        Exec("DROP TRIGGER FAULT");
        EXPECT_EQ(Value(regions), "001001001001001001");
        ASSERT_TRUE(Locate(Form->Query, "P1"));
        EXPECT_EQ(Form->Query->FieldByName("PROVIDER_REGION_ID")->AsString(), "001001") << "the rows are read again";
    }
    // A payment or a bill would make the guard refuse the delete before any of its statements
    // reached a trigger.
    Exec("DELETE FROM KV_STOCK_PAY_MONEY_TABLE");
    Exec("DELETE FROM KV_STOCK_MASTER_TABLE");
    // Counts providers, documents and pictures: 2/1/1 before a delete, 1/0/0 after P1 has gone
    // with its attachments.
    const auto rows = [] {
        return Value("SELECT (SELECT COUNT(*) FROM KV_PROVIDER_TABLE) || '/' || (SELECT COUNT(*) FROM "
                     "KV_PROVIDER_MASTER_FILE_TABLE) || '/' || (SELECT COUNT(*) FROM KV_PROVIDER_MASTER_PICTURE_TABLE)");
    };
    for (const char* table : {"KV_PROVIDER_TABLE", "KV_PROVIDER_MASTER_FILE_TABLE", "KV_PROVIDER_MASTER_PICTURE_TABLE"}) {
        SCOPED_TRACE(table);
        Exec(QStringLiteral("CREATE TRIGGER FAULT BEFORE DELETE ON %1 BEGIN SELECT RAISE(ABORT, 'fault'); END").arg(table));
        ASSERT_TRUE(Locate(Form->Query, "P1"));
        Boxes.Clear();
        Boxes.Answers.push_back(true);
        Press(Form->button_delete);
        Exec("DROP TRIGGER FAULT");
        EXPECT_EQ(rows(), "2/1/1");
        // A rollback brings back rows but not files, so the copies may be removed only once the
        // database part of the delete can no longer fail.
        EXPECT_EQ(Copies(), 2);
        // One box is the confirmation, the other reports the failure.
        EXPECT_GE(Boxes.Shown.size(), 2u) << "the failure is shown";
        Form->Query->CloseQuery();
        Form->OpenProviders();
    }
    // The same delete without a trigger goes through, which shows that the rounds above failed
    // because of the fault alone. Only P2 remains, and no copy is left.
    ASSERT_TRUE(Locate(Form->Query, "P1"));
    Boxes.Answers.push_back(true);
    Press(Form->button_delete);
    EXPECT_EQ(rows(), "1/0/0");
    EXPECT_EQ(Copies(), 0);
}

TEST_F(ProviderList, TheDesignerRebuildsTheListAndClearsEverySavedColumnLayout) {
    // Set before Open, since the designer button is shown to an administrator and hidden in the
    // opening test above.
    CurrentUserIsAdmin = true;
    Open();
    EXPECT_TRUE(Form->button_save->Visible());
    // A saved column layout under the user id U99. The check at the end counts by form name alone,
    // so the rebuild has to remove the rows of all users.
    Exec("INSERT INTO SYS_PROVIDER_DBGRID_TABLE (USE_ID, FORM_NAME, DBGRID_NAME, FIELD_NAME) VALUES "
         "('U99', 'ProviderForm', 'DBGrid1', 'PROVIDER_ID')");
    OnNextModal<TSetProviderFieldForm>([](TSetProviderFieldForm* designer) {
        EXPECT_EQ(designer->Caption(), "厂商资料字段设置窗口");
        Exec("UPDATE SYS_PROVIDER_FIELD_TABLE SET FIELD_DISPLAY_NAME = '供方编号' WHERE FIELD_NAME = 'PROVIDER_ID'");
        // The designer reports a changed layout through this flag. It closes with mrCancel here,
        // and the list still has to be rebuilt.
        designer->LayoutChanged = true;
        designer->SetModalResult(mrCancel);
    });
    // Answers the sort question of the rebuilt list; the answer queued by Open was used up at
    // opening.
    Choices.Answers.push_back(1);
    Form->button_save->Click();
    // Column 0 is the status, so the provider number is at 1. With value, a list that is too short
    // gives an empty string and a failed check instead of an index out of range.
    EXPECT_EQ(Columns().value(1), "供方编号");
    EXPECT_EQ(ProviderIDCaption, "供方编号");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM SYS_PROVIDER_DBGRID_TABLE WHERE FORM_NAME = 'ProviderForm'"), 0);
    EXPECT_EQ(Listed(Form->Query).size(), 2);
}

TEST_F(ProviderList, PrintHandsTheChooserTheProviderFieldsWithoutAGap) {
    Open();
    // The expectations sit inside the callback and would be passed over in silence if the chooser
    // never opened, so its openings are counted.
    int shown = 0;
    OnNextModal<TSelectPrintTableForm>([&](TSelectPrintTableForm* chooser) {
        ++shown;
        EXPECT_EQ(chooser->PrintIndex, "ProviderFormMaster");
        EXPECT_EQ(chooser->SingleTitle, "设置厂商资料报表(单表报表模版)");
        EXPECT_EQ(chooser->DataSetBinding1, "M,ProviderForm.Query");
        EXPECT_EQ(chooser->TemplateFolder, DataDirectory);
        EXPECT_EQ(chooser->TemplateKind, 1);
        EXPECT_TRUE(chooser->ExcelNumbered);
        EXPECT_EQ(chooser->KVExcel->ReportName, "厂商资料");
        QStringList named;
        // The print fields may hold unnamed entries. The names that remain, in their order, must
        // be exactly what the Excel export receives.
        for (const TPrintFields& f : Form->ProviderFields.Print)
            if (!f.FieldName.isEmpty())
                named << f.FieldName;
        QStringList excel;
        for (const auto& f : chooser->ExcelFields)
            excel << f.Name;
        EXPECT_EQ(excel, named);
        EXPECT_FALSE(excel.contains(QString()));
        chooser->SetModalResult(mrCancel);
    });
    Form->button_print->Click();
    EXPECT_EQ(shown, 1);
}

// The four buttons' guards: the empty list, a missing browse right, and each button enabled again.
TEST_F(ProviderList, LinkedButtonsGuardsAndTheirTexts) {
    Open();
    Select("002");
    ASSERT_EQ(Form->Query->RecordCount(), 1);
    // Pairs each button with its message before and after the browse right is granted. A null
    // second text marks the button that would open its own window, which the second loop skips.
    const struct {
        TSpeedButton* TProviderForm::*Button;
        const char* NoRight;
        const char* WithRight;
    } bills[] = {{&TProviderForm::SpeedButton2, "您没有在程序\"产品采购单据管理\"中的权限", nullptr},
                 {&TProviderForm::SpeedButton1, "您没有在程序\"产品采购付款单据管理\"中的权限",
                  ""}};
    for (const auto& b : bills) {
        Boxes.Clear();
        (Form->*b.Button)->Click();
        EXPECT_EQ(Boxes.LastText(), QString::fromUtf8(b.NoRight));
    }
    // The rights are granted while the list is already open, and the next clicks follow them, so
    // they are looked up at the click and not kept from the opening.
    Grant("产品采购管理", "产品采购单据管理", {"BROWSE_RIGHT"});
    Grant("产品采购管理", "产品采购付款单据管理", {"BROWSE_RIGHT"});
    OnNextModal<TSelectProviderStockMneyEditForm>([this](TSelectProviderStockMneyEditForm* f) {
        EXPECT_FALSE(Form->SpeedButton1->Enabled()) << "disabled while the payments are open";
        f->button_close->Click();
    });
    for (const auto& b : bills) {
        if (!b.WithRight)
            continue;  // opens its window
        Boxes.Clear();
        (Form->*b.Button)->Click();
        EXPECT_EQ(Boxes.LastText(), QString::fromUtf8(b.WithRight));
        EXPECT_TRUE((Form->*b.Button)->Enabled());
    }
    // A list window that fails at its opening: the button comes back.
    Exec("ALTER TABLE KV_PROVIDER_MASTER_FILE_TABLE RENAME TO GONE_TABLE");
    OnNextModal<TSelectAttachmentForm>([&](TSelectAttachmentForm* list) {
        EXPECT_FALSE(Form->SpeedButton3->Enabled()) << "disabled while its window is open";
        list->button_close->Click();
    });
    Press(Form->SpeedButton3);
    EXPECT_TRUE(Form->SpeedButton3->Enabled());
    // The table gets its name back because the checks below use the window again.
    Exec("ALTER TABLE GONE_TABLE RENAME TO KV_PROVIDER_MASTER_FILE_TABLE");

    // Region 002 is still selected, and selecting it again would change nothing. Going elsewhere
    // first makes the later Select read the emptied table.
    Select("001001");
    Exec("DELETE FROM KV_PROVIDER_TABLE");
    Form->LoadedRegionID.clear();
    Select("002");
    ASSERT_EQ(Form->Query->RecordCount(), 0);
    const std::pair<TSpeedButton* TProviderForm::*, const char*> empty[] = {
        {&TProviderForm::SpeedButton2, ""},
        {&TProviderForm::SpeedButton1, "没有厂商记录,不能有采购收付款资料"},
        {&TProviderForm::SpeedButton3, "没有厂商记录,不能有厂商电子文档"},
        {&TProviderForm::SpeedButton6, "没有厂商记录,不能有厂商图片资料"}};
    for (const auto& [button, text] : empty) {
        Boxes.Clear();
        (Form->*button)->Click();
        EXPECT_EQ(Boxes.LastText(), QString::fromUtf8(text));
    }
}

// Documents and pictures of a provider from the list: prefixes, titles, grid keys, and view only
// without the list's add right.
TEST_F(ProviderList, AttachmentsFromTheListWithTheProviderKeys) {
    QTemporaryDir chosen;
    QFile source(chosen.filePath("合同.jpg"));
    ASSERT_TRUE(source.open(QIODevice::WriteOnly));
    source.write("jpeg");
    source.close();
    TDialogAnswers dialogs;
    ProviderIDCaption = "厂商编号";
    ProviderNameCaption = "厂商名称";
    Open();
    Select("002");
    // One row per attachment kind: its button, window title, grid key, table, id column and id
    // length. The loop runs the same steps for documents and pictures.
    const struct {
        TSpeedButton* TProviderForm::*Button;
        const char* Caption;
        const char* GridKey;
        const char* Table;
        const char* Column;
        int Length;
    } kinds[] = {{&TProviderForm::SpeedButton3, "供货厂商电子文档保存浏览窗口", "SelectProviderFileForm",
                  "KV_PROVIDER_MASTER_FILE_TABLE", "FILE_RECORD_ID", 12},
                 {&TProviderForm::SpeedButton6, "供货厂商图片保存浏览窗口", "SelectClientFileForm",
                  "KV_PROVIDER_MASTER_PICTURE_TABLE", "PICTURE_RECORD_ID", 14}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.Caption);
        int shown = 0;
        OnNextModal<TSelectAttachmentForm>([&](TSelectAttachmentForm* list) {
            ++shown;
            EXPECT_EQ(list->Caption(), QString::fromUtf8(k.Caption));
            EXPECT_EQ(dynamic_cast<TKVNDBGrid*>(list->DBGrid)->LayoutFormName, k.GridKey);
            EXPECT_EQ(list->LabelHeader->Caption(), "厂商编号:H002  厂商名称:乙厂");
            EXPECT_EQ(AttachmentListButtons(list), BrowsingAttachmentListButtons(list));
            EXPECT_EQ(AddAttachmentAsUser(list, dialogs, source.fileName()), "1");
            list->button_close->Click();
        });
        (Form->*k.Button)->Click();
        EXPECT_EQ(shown, 1);
        // Document ids have 12 characters and must not begin with PP; picture ids have 14 and
        // must. The id is also the name of the stored copy in DataFile.
        const QString id = Value(QStringLiteral("SELECT %1 FROM %2 WHERE PROVIDER_RECORD_ID = 'P2'")
                                     .arg(QLatin1String(k.Column), QLatin1String(k.Table)));
        EXPECT_EQ(id.size(), k.Length);
        EXPECT_EQ(id.startsWith("PP"), k.Length == 14);
        EXPECT_TRUE(QFile::exists(Home.filePath("DataFile/" + id)));
    }
    // The right is taken from the open window, so the next attachment list has to follow the
    // current value. The single record it shows is the document added in the loop.
    Form->Rights.Add = false;
    OnNextModal<TSelectAttachmentForm>([&](TSelectAttachmentForm* list) {
        EXPECT_EQ(list->Query->RecordCount(), 1);
        EXPECT_FALSE(list->button_add->Enabled());
        EXPECT_FALSE(list->button_delete->Enabled());
        EXPECT_TRUE(list->button_find->Enabled()) << "viewing stays";
        list->button_close->Click();
    });
    Form->SpeedButton3->Click();
}

// The tree menu: only with the region window's add right; a fifth level; the delete guards of the
// region window, purchase bills and payments included.
TEST_F(ProviderList, RegionMenuAddsAFifthLevelAndGuardsItsDeletes) {
    Open();
    EXPECT_EQ(Form->KVTreeView->PopupMenu(), nullptr);
    delete Form.data();
    Grant("基本数据录入编辑", "厂商区域资料录入编辑", {"ADD_RIGHT"});
    // Extends the branch under 001 to four levels and adds two regions without children or
    // providers. Region 003 then gets only a bill and 004 only a payment, so each reaches its own
    // delete guard.
    Exec("INSERT INTO KV_PROVIDER_REGION_TABLE (PROVIDER_REGION_ID, PRIOR_ID, PROVIDER_REGION_NAME, ORDER_ID) VALUES "
         "('001001001', '001001', '三', 1), ('001001001001', '001001001', '四', 1), ('003', 'G001', '南区', 9), "
         "('004', 'G001', '北区', 10)");
    Exec("INSERT INTO KV_STOCK_MASTER_TABLE (BILL_RECORD_ID, PROVIDER_REGION_ID) VALUES ('B1', '003')");
    Exec("INSERT INTO KV_STOCK_PAY_MONEY_TABLE (PROVIDER_RECORD_ID, STOCK_PAY_RECORD_ID, PROVIDER_REGION_ID) VALUES "
         "('X', 'M1', '004')");
    Open();
    EXPECT_EQ(Form->KVTreeView->PopupMenu(), Form->PopupMenu);
    EXPECT_EQ(Form->MenuItem1->Caption(), "增加厂商区域");
    // This code has 4 * 3 = 12 characters, the fourth level. A region added below it gets three
    // more, 001001001001001.
    Select("001001001001");
    OnNextModal<TSetProviderRegionForm>([](TSetProviderRegionForm* d) {
        EXPECT_EQ(d->Caption(), "厂商区域编辑窗口");
        EXPECT_EQ(d->KVEdit1->Name(), "KVEdit1");
        EXPECT_EQ(d->KVEdit1->Text(), "1");
        // An empty name must keep the dialog open, which mrNone shows. The same script then enters
        // a name and confirms again.
        d->KVEdit2->SetText("");
        d->Button_ok->Click();
        EXPECT_EQ(d->ModalResult(), mrNone);
        d->KVEdit2->SetText("五");
        d->Button_ok->Click();
    });
    Form->MenuItem1->Click();
    EXPECT_EQ(Value("SELECT PROVIDER_REGION_ID FROM KV_PROVIDER_REGION_TABLE WHERE PROVIDER_REGION_NAME = '五'"),
              "001001001001001")
        << "no level limit from the menu";
    const std::pair<const char*, const char*> refusals[] = {
        {"001", "请先删除该厂商区域(节点)的下级厂商区域(节点)"},
        {"002", "有该厂商区域下的厂商资料,该厂商区域不能删除"},
        {"003", "产品采购资料管理窗口里有该厂商区域下的产品采购资料,不能删除该厂商区域"},
        {"004", "产品采购付款资料管理窗口里有该厂商区域下的产品采购付款资料,不能删除该厂商区域"},
        {"G001", "当前节点不是厂商区域(节点)"}};
    for (const auto& [code, text] : refusals) {
        Select(QLatin1String(code));
        Boxes.Clear();
        Form->MenuItem3->Click();
        EXPECT_EQ(Boxes.LastText(), QString::fromUtf8(text)) << code;
    }
    // Three regions at the start, four inserted above and one added from the menu make eight, so
    // none of the refused deletes removed a row.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM KV_PROVIDER_REGION_TABLE"), 8);
    // The menu stays attached to the open window, so the command itself has to check the right
    // again when it is clicked.
    Form->Rights.Add = false;
    Form->MenuItem20->Click();
    EXPECT_EQ(Boxes.LastText(), "您没有编辑权限，不能修改厂商区域");
}

}  // namespace
