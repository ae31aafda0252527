// The payables ledger window, its row editor and cut-off day, driven as a user does: opened from its
// menu key, found, narrowed by region, closed and re-opened, rows added, saved, refused and deleted.
#include <gtest/gtest.h>

#include <QPointer>
#include <QTest>

#include "EditProviderMoneyMonthFormUnit.h"
#include "FindDialogAnswers.h"
#include "KVEditUnit.h"
#include "PayablesFixture.h"
#include "PayablesLedgerUnit.h"
#include "ProviderMoneyMonthFormUnit.h"
#include "SelectMonthFormUnit.h"
#include "SelectProviderFormUnit.h"
#include "SetStatusFormUnit.h"
#include "SetStockMonthMoneyDateFormUnit.h"
#include "ShowProviderFormUnit.h"
#include "ShowProviderStockFormUnit.h"
#include "ShowProviderStockMoneyFormUnit.h"
#include "TreeNodes.h"
#include "WindowFactoryUnit.h"

namespace {

void FindBy(TKVFindForm* f, const QString& Caption, const QString& Value) {
    FindOneCondition(f, Caption, QStringLiteral("等于"), Value);
}

// Seeds one closed month for P2 and two open months for P1. P1's months are linked: March closes
// at 100 + 50 - 20 = 130, which is April's prior balance, so a test can see whether a change in
// one month touches the next.
class PayablesLedger : public PayablesTest {
protected:
    void SetUp() override {
        PayablesTest::SetUp();
        Month("P2", "2024年02月", "2024-02-01", "2024-02-29", "已审核", 0, 10, 4);
        Month("P1", "2024年03月", "2024-03-01", "2024-03-31", "未审核", 100, 50, 20);
        Month("P1", "2024年04月", "2024-04-01", "2024-04-30", "未审核", 130, 0, 0);
        Grant({"ADD_RIGHT", "PRINT_RIGHT", "BROWSE_RIGHT", "VERIFY_RIGHT"});
    }
    // The window goes before the base fixture is taken down, since it still uses what that fixture
    // set up. Form is null when no window was opened or it has already gone, and deleting null
    // does nothing.
    void TearDown() override {
        delete Form.data();
        PayablesTest::TearDown();
    }
    // The find dialog appears while the window is opening, so its answer has to be registered
    // first. By default it asks for all rows; a test can pass another answer, such as cancelling.
    void Open(std::function<void(TKVFindForm*)> Find = AllData) {
        OnNextModal<TKVFindForm>(Find);
        Form = dynamic_cast<TProviderMoneyMonthForm*>(
            CreateRegisteredWindow(QStringLiteral("ProviderMoneyMonthForm"), Main.get()));
        ASSERT_TRUE(Form);
        Form->KVChild->NotTopShow = true;
        Form->KVChild->ShowChild(ChildShowMode);
    }
    // Returns rows as "S01/2024年03月" in the order of the query, or nothing when the query is not
    // open. It leaves the first row current, so call it before Locate and not between Locate and a
    // button that works on the current row.
    QStringList Listed() {
        QStringList rows;
        if (!Form->Query->GetActive())
            return rows;
        for (Form->Query->First(); !Form->Query->Eof(); Form->Query->Next())
            rows << Form->Query->FieldByName("PROVIDER_ID")->AsString() + "/" +
                        Form->Query->FieldByName("MONEY_MONTH")->AsString();
        Form->Query->First();
        return rows;
    }
    void Select(const QString& code) {
        // The code G001 stands for the root node, which is taken from the tree directly; other
        // codes are looked up among the nodes.
        TTreeNode* node = code == "G001" ? Form->KVTreeView->RootNode() : NodeOf(Form->KVTreeView, code);
        ASSERT_NE(node, nullptr) << code.toStdString();
        Form->KVTreeView->SetSelected(node);
    }
    void Locate(const char* provider, const char* month) {
        // A supplier has several months and a month several suppliers, so both fields are needed
        // to name one row. The values must stand in the order of the field names.
        ASSERT_TRUE(Form->Query->Locate("PROVIDER_RECORD_ID;MONEY_MONTH",
                                        Variant::Array({QString(provider), QString::fromUtf8(month)})));
    }
    // Answers the status dialog with the second entry for 已审核 and with the first for any other
    // text. The click goes through Press, so a refusal does not end the test.
    void Verify(const char* status) {
        OnNextModal<TSetStatusForm>([status](TSetStatusForm* f) {
            f->KVComboBox1->SetItemIndex(QString::fromUtf8(status) == "已审核" ? 1 : 0);
            f->Button_ok->Click();
        });
        Press(Form->button_check);
    }
    // Reads the table itself, not the window's query. The column text is put into the SQL as it
    // stands, so a test may pass an expression such as COUNT(*) or several columns joined with ||.
    static QString Stored(const char* column, const char* provider, const char* month) {
        return Value(QStringLiteral("SELECT %1 FROM KV_STOCK_MONEY_MONTH_TABLE WHERE PROVIDER_RECORD_ID = '%2' AND "
                                    "MONEY_MONTH = '%3'")
                         .arg(QLatin1String(column), QLatin1String(provider), QString::fromUtf8(month)));
    }
    // Becomes null by itself when the window is destroyed, so TearDown cannot delete it twice.
    QPointer<TProviderMoneyMonthForm> Form;
};

TEST_F(PayablesLedger, OpensFromItsKeyWithItsColumnsAndSeededLayouts) {
    Open();
    EXPECT_EQ(Form->windowTitle(), "产品采购欠款台账管理窗口");
    for (const char* name : {"KVTreeView", "KV3DLabel1", "DBGrid1", "SpeedButton1", "SpeedButton2", "SpeedButton3",
                             "QyFieldName", "QyFieldNameMaster", "QyFieldNameDetail", "QyProviderFieldName",
                             "QyProviderRegion", "UpdateSQL1", "UpStatus"})
        EXPECT_NE(Form->FindComponent(name), nullptr) << name;
    // P2's February was inserted first but comes last: the list is ordered by supplier and then by
    // month.
    EXPECT_EQ(Listed(), QStringList({"S01/2024年03月", "S01/2024年04月", "S02/2024年02月"}));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM SYS_STOCK_MASTER_FIELD_TABLE"), 5);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM SYS_STOCK_DETAIL_FIELD_TABLE"), 14);
    // The fixture emptied this caption, so the text can only have come from opening the window.
    EXPECT_EQ(ProviderIDCaption, "厂商编号");
    EXPECT_EQ(Form->Arrays.Columns->size(), 18u);
    EXPECT_EQ(Form->Arrays.Print.size(), 17u);
    EXPECT_FALSE(Form->Arrays.Columns->back().Visible);
    EXPECT_FALSE(Form->Button_Other->Visible()) << "settings are for administrators";
    EXPECT_TRUE(Form->button_check->Enabled());
}

// Needs no database or window, because the arrays are built from the flag alone. A column counts
// as money when its name ends in _MONEY, which MONEY_MONTH does not. Money columns get 12 digits
// and a width of 21 only under the financial format, but are summed in the footer under both.
TEST(PayablesArrays, MoneyColumnsTakeTwelveDigitBoxesUnderTheFinancialFormat) {
    for (const bool financial : {false, true}) {
        TListFieldArrays arrays;
        BuildPayablesArrays(arrays, financial);
        for (const TFieldsData& c : *arrays.Columns) {
            const bool money = c.FieldName.endsWith("_MONEY");
            EXPECT_EQ(c.Money, financial && money) << c.FieldName.toStdString();
            EXPECT_EQ(c.Digits, financial && money ? 12 : 0);
            EXPECT_EQ(c.DisplayWidth, financial && money ? 21 : 0);
            if (money) {
                EXPECT_EQ(c.Footer, "@Sum");
            }
        }
    }
}

// Follows one window through a cancelled find, a find by status, a find of everything and then
// region choices. The steps build on each other, since both the last find and the selected region
// stay in force.
TEST_F(PayablesLedger, ACancelledFindShowsNothingAndTheRegionRuleFollowsAFind) {
    Open([](TKVFindForm* f) { f->SetModalResult(mrCancel); });
    EXPECT_EQ(Form->KV3DLabel1->Caption(), "查找条件：不显示资料");
    EXPECT_TRUE(Listed().isEmpty());
    Select("002");
    EXPECT_TRUE(Listed().isEmpty()) << "the cancelled find stays in force";
    OnNextModal<TKVFindForm>([](TKVFindForm* f) { FindBy(f, "状态", "未审核"); });
    Form->button_find->Click();
    // Region 002 is still selected here, yet P1's rows from 001001 appear: the first load after a
    // find ignores the region, and only a later selection narrows the list.
    EXPECT_EQ(Listed(), QStringList({"S01/2024年03月", "S01/2024年04月"})) << "the first load after a find: all regions";
    OnNextModal<TKVFindForm>(AllData);
    Form->button_find->Click();
    EXPECT_EQ(Listed().size(), 3);
    Select("001");
    // P1 belongs to 001001, so choosing its parent 001 must take in the regions below it.
    EXPECT_EQ(Listed(), QStringList({"S01/2024年03月", "S01/2024年04月"}));
    Select("002");
    EXPECT_EQ(Listed(), QStringList({"S02/2024年02月"}));
    Select("G001");
    EXPECT_EQ(Listed().size(), 3) << "the root has no filter";
}

TEST_F(PayablesLedger, ClosingAMonthRefusesPostingsUntilItIsReopened) {
    Open();
    Locate("P1", "2024年03月");
    // March is already 未审核, so confirming the same status must not record a verifier.
    Verify("未审核");
    EXPECT_EQ(Stored("VERIFY_NAME", "P1", "2024年03月"), "") << "the status it has writes nothing";
    Verify("已审核");
    EXPECT_EQ(Stored("STATUS || VERIFY_NAME", "P1", "2024年03月"), "已审核张三");
    // Verifying must leave the query with its usual update object, whatever was used to write the
    // status.
    EXPECT_EQ(Form->Query->UpdateObject(), Form->UpdateSQL1);
    // The posting date lies in P1's March, which is closed by now, so the call returns false and
    // the stored 50 stays. After reopening, the same call succeeds and gives 50 + 5 = 55.
    EXPECT_FALSE(PostStockMoneyMonth("2024-03-10", "S01", "甲厂", "P1", "5", "0", true));
    EXPECT_EQ(Stored("STOCK_INTO_MONEY", "P1", "2024年03月"), "50");
    Verify("未审核");
    EXPECT_EQ(Stored("STATUS", "P1", "2024年03月"), "未审核");
    EXPECT_TRUE(PostStockMoneyMonth("2024-03-10", "S01", "甲厂", "P1", "5", "0", true));
    EXPECT_EQ(Stored("STOCK_INTO_MONEY", "P1", "2024年03月"), "55");
}

// Deleting March does not recalculate April, which keeps its prior and closing balance of 130.
// Values joined in SQL read as 130.0, while a plain column reads as 130.
TEST_F(PayablesLedger, DeletingAMonthLeavesLaterMonthsAndAClosedMonthStays) {
    Open();
    Locate("P1", "2024年03月");
    Boxes.Answers = {true};
    Press(Form->button_delete);
    EXPECT_EQ(Stored("COUNT(*)", "P1", "2024年03月"), "0");
    EXPECT_EQ(Stored("STOCK_PRIOR_MONEY || '/' || STOCK_TODAY_MONEY", "P1", "2024年04月"), "130.0/130.0");
    Locate("P2", "2024年02月");
    // The confirmation is answered with yes here too, so the row survives because of its status
    // and not because the question was declined.
    Boxes.Answers = {true};
    Press(Form->button_delete);
    EXPECT_EQ(Stored("COUNT(*)", "P2", "2024年02月"), "1") << "the status lock keeps a closed month";
}

TEST_F(PayablesLedger, TheDrillDownsListVerifiedRowsOfTheRangeBothEndsIncluded) {
    // M1 and M2 lie on the first and last day of March and must be listed. M3 is not verified, M4
    // is one day late and M5 belongs to the other supplier.
    Exec("INSERT INTO KV_STOCK_PAY_MONEY_TABLE (PROVIDER_RECORD_ID, STOCK_PAY_RECORD_ID, STOCK_PAY_DATE, STATUS) "
         "VALUES ('P1', 'M1', '2024-03-01', '已审核'), ('P1', 'M2', '2024-03-31', '已审核'), "
         "('P1', 'M3', '2024-03-15', '未审核'), ('P1', 'M4', '2024-04-01', '已审核'), "
         "('P2', 'M5', '2024-03-10', '已审核')");
    // Of the bills only B1 qualifies, on the last day. B2 is one day before the range and B3 is
    // not verified.
    Exec("INSERT INTO KV_STOCK_MASTER_TABLE (BILL_RECORD_ID, PROVIDER_RECORD_ID, BILL_DATE, STATUS) "
         "VALUES ('B1', 'P1', '2024-03-31', '已审核'), ('B2', 'P1', '2024-02-29', '已审核'), "
         "('B3', 'P1', '2024-03-02', '未审核')");
    Open();
    Locate("P1", "2024年03月");
    const auto rows = [](TDataSet* q, const char* key) {
        QStringList ids;
        for (q->First(); !q->Eof(); q->Next())
            ids << q->FieldByName(key)->AsString();
        q->First();
        return ids;
    };
    // The popups are gone once the click returns, so their rows and titles are copied out while
    // they are open and compared afterwards.
    QStringList payments, bills;
    QString paymentTitle, billTitle;
    OnNextModal<TShowProviderStockMoneyForm>([&](TShowProviderStockMoneyForm* f) {
        payments = rows(f->Query, "STOCK_PAY_RECORD_ID");
        paymentTitle = f->KV3DLabel1->Caption();
        EXPECT_EQ(f->ProviderIDText, "S01");
        EXPECT_FALSE(Form->SpeedButton1->Enabled()) << "held while the popup is open";
        f->button_close->Click();
    });
    Form->SpeedButton1->Click();
    EXPECT_EQ(payments, QStringList({"M1", "M2"}));
    EXPECT_EQ(paymentTitle, "厂商编号:S01  厂商名称:甲厂  日期范围:2024年03月01日--2024年03月31日");
    OnNextModal<TShowProviderStockForm>([&](TShowProviderStockForm* f) {
        bills = rows(f->Query, "BILL_RECORD_ID");
        billTitle = f->KV3DLabel1->Caption();
        f->button_close->Click();
    });
    Form->SpeedButton2->Click();
    EXPECT_EQ(bills, QStringList({"B1"}));
    EXPECT_EQ(billTitle, paymentTitle);
    EXPECT_TRUE(Form->SpeedButton1->Enabled());
    EXPECT_TRUE(Form->SpeedButton2->Enabled());
    // A quote in the record id stays a value.
    Exec("UPDATE KV_STOCK_MONEY_MONTH_TABLE SET PROVIDER_RECORD_ID = 'P''1' WHERE PROVIDER_RECORD_ID = 'P1'");
    // The supplier, its ledger months and its payments are tied by this id, so all three tables
    // change together. In SQL the doubled quote stores the id P'1.
    Exec("UPDATE KV_PROVIDER_TABLE SET PROVIDER_RECORD_ID = 'P''1' WHERE PROVIDER_RECORD_ID = 'P1'");
    Exec("UPDATE KV_STOCK_PAY_MONEY_TABLE SET PROVIDER_RECORD_ID = 'P''1' WHERE PROVIDER_RECORD_ID = 'P1'");
    Form->LoadedRegionID.clear();
    // The tables were changed behind the open window, so the ledger has to be read again before
    // the new id can be located.
    Form->OpenLedger();
    Locate("P'1", "2024年03月");
    OnNextModal<TShowProviderStockMoneyForm>([&](TShowProviderStockMoneyForm* f) {
        payments = rows(f->Query, "STOCK_PAY_RECORD_ID");
        f->button_close->Click();
    });
    Form->SpeedButton1->Click();
    EXPECT_EQ(payments, QStringList({"M1", "M2"}));
    QString card;
    OnNextModal<TShowProviderForm>([&](TShowProviderForm* f) {
        card = f->windowTitle();
        f->button_close->Click();
    });
    Form->SpeedButton3->Click();
    EXPECT_EQ(card, "厂商资料显示窗口");
    EXPECT_TRUE(Boxes.Texts().empty()) << Boxes.LastText().toStdString();
}

TEST_F(PayablesLedger, VerifyingFollowsTheVerifyRight) {
    // SetUp has already granted the verify right. The old rights are removed and a smaller set is
    // granted before the window opens, so that the button's state reflects the smaller set.
    Exec("DELETE FROM SYS_RIGHT_TABLE");
    Grant({"ADD_RIGHT", "BROWSE_RIGHT"});
    Open();
    EXPECT_FALSE(Form->button_check->Enabled());
    EXPECT_TRUE(Form->button_add->Enabled());
}

TEST_F(PayablesLedger, TheCutOffDayIsForAdministrators) {
    Open();
    Press(Form->Button_Other);
    EXPECT_EQ(Boxes.LastText(), "只有系统管理员才能设置");
    // The window stays open while the flag changes, so this also shows that the right is checked
    // at each press and not only at opening.
    CurrentUserIsAdmin = true;
    bool shown = false;
    OnNextModal<TSetStockMonthMoneyDateForm>([&](TSetStockMonthMoneyDateForm* f) {
        shown = true;
        f->Button_Close->Click();
    });
    Form->Button_Other->Click();
    EXPECT_TRUE(shown);
}

// Adds the row editor on top of the seeded ledger. The list window must be open and, for most
// tests, the wanted row located first, because the editor starts from the current row.
class PayablesEditor : public PayablesLedger {
protected:
    // Opens the row editor from Button and runs Steps in it.
    void InEditor(TControl* Button, std::function<void(TEditProviderMoneyMonthForm*)> Steps) {
        // Registered before the click, which returns only when the editor has closed. A row still
        // in insert or edit after Steps is cancelled first, so the close button meets a dataset in
        // browse.
        OnNextModal<TEditProviderMoneyMonthForm>([Steps](TEditProviderMoneyMonthForm* e) {
            Steps(e);
            if (e->EditDataSet->State() != dsBrowse)
                e->button_cancel->Click();
            e->button_close->Click();
        });
        Button->Click();
    }
    static void Type(TKVDBEdit* Edit, const QString& Text) {
        // Moving the focus first also leaves the box typed in before, as happens when a user goes
        // from box to box.
        Edit->SetFocus();
        Edit->SetText(Text);
    }
};

TEST_F(PayablesEditor, AddCarriesTheMonthAndKeepsTheClosingBalance) {
    Open();
    Locate("P1", "2024年04月");
    InEditor(Form->button_add, [](TEditProviderMoneyMonthForm* e) {
        EXPECT_EQ(e->windowTitle(), "产品采购帐款台帐录入编辑窗口");
        EXPECT_EQ(e->EditDataSet->State(), dsInsert);
        // The new row takes its month from the April row that was current in the list.
        EXPECT_EQ(e->EditDataSet->FieldByName("MONEY_MONTH")->AsString(), "2024年04月");
        EXPECT_EQ(e->EditDataSet->FieldByName("STATUS")->AsString(), "未审核");
        EXPECT_EQ(e->Button_Provider->Caption(), "厂商选择");
        EXPECT_EQ(e->Panel3->Caption(), "未审核");
        // The month dialog opens on top of the editor, so its answer is registered from inside the
        // editor's own callback. It must start from the row's 2024 and 04, and the changed 06 must
        // come back as 2024年06月.
        OnNextModal<TSelectMonthForm>([](TSelectMonthForm* m) {
            EXPECT_EQ(m->YearEdit->Text(), "2024");
            EXPECT_EQ(m->MonthEdit->Text(), "04");
            m->MonthEdit->SetText("06");
            m->Button_ok->Click();
        });
        e->KVDBComboEdit8->ButtonClick();
        EXPECT_EQ(e->EditDataSet->FieldByName("MONEY_MONTH")->AsString(), "2024年06月");
        // Closing is prior plus into minus out, rounded to two places with halves going away from
        // zero: 100 + 50.125 - 20 = 130.125 shows 130.13, and -0.005 shows -0.01. An empty box
        // counts as zero, a balance may be negative, and -10.5 gets no trailing zero.
        const struct {
            const char *Prior, *Into, *Out, *Closing;
        } cases[] = {{"100", "50.125", "20", "130.13"}, {"10", "0", "20.5", "-10.5"}, {"0", "-0.005", "", "-0.01"}};
        for (const auto& c : cases) {
            Type(e->KVDBEdit3, c.Prior);
            Type(e->KVDBEdit10, c.Into);
            Type(e->KVDBEdit1, c.Out);
            EXPECT_EQ(e->KVDBEdit2->Text(), c.Closing) << c.Prior << " " << c.Into << " " << c.Out;
        }
    });
}

TEST_F(PayablesEditor, SavesAfterItsChecksInOrderAndRefusesADuplicateMonth) {
    Open();
    Locate("P1", "2024年04月");
    InEditor(Form->button_add, [this](TEditProviderMoneyMonthForm* e) {
        TField* month = e->EditDataSet->FieldByName("MONEY_MONTH");
        // The add has carried April over, so the month is emptied to reach the first check.
        month->SetAsString("");
        // Each step saves, expects the refusal and only then fills the field, so the table also
        // fixes the order of the checks. The region appears twice because the root G001 fills the
        // field but is still refused; only 001001 gets past.
        const struct {
            const char* Field;
            const char* Value;
            const char* Refusal;  // shown before Field gets Value
        } steps[] = {{"MONEY_MONTH", "2024年03月", "台帐年月必须输入"},
                     {"MONEY_START_DATE", "2024-03-01", "起始日期必须输入"},
                     {"MONEY_END_DATE", "2024-03-31", "终止日期必须输入"},
                     {"PROVIDER_RECORD_ID", "P1", "必须选择一个厂商"},
                     {"PROVIDER_REGION_ID", "G001", "必须选择厂商区域"},
                     {"PROVIDER_REGION_ID", "001001", "必须选择厂商区域"}};
        for (const auto& s : steps) {
            Press(e->button_save);
            EXPECT_EQ(Boxes.LastText(), QString::fromUtf8(s.Refusal));
            e->EditDataSet->FieldByName(s.Field)->SetAsString(QString::fromUtf8(s.Value));
        }
        // as the supplier picker fills them
        e->EditDataSet->FieldByName("PROVIDER_ID")->SetAsString("S01");
        e->EditDataSet->FieldByName("PROVIDER_NAME")->SetAsString("甲厂");
        Type(e->KVDBEdit3, "8");
        Press(e->button_save);
        // P1 already has a March row. The refused save leaves the row in insert with its values,
        // so changing the month to one that is free is enough to store it.
        EXPECT_EQ(Boxes.LastText(), "有该台帐年月、该厂商的台帐记录重复");
        EXPECT_EQ(e->EditDataSet->State(), dsInsert);
        month->SetAsString("2024年05月");
        Press(e->button_save);
        EXPECT_EQ(e->EditDataSet->State(), dsBrowse);
    });
    // The into amount was never typed and is stored as 0.0, giving a closing balance of 8.0. The
    // creator is the current user from the fixture.
    EXPECT_EQ(Stored("STATUS || '/' || STOCK_PRIOR_MONEY || '/' || STOCK_INTO_MONEY || '/' || STOCK_TODAY_MONEY || '/' "
                     "|| CREATE_NAME",
                     "P1", "2024年05月"),
              "未审核/8.0/0.0/8.0/张三");
    EXPECT_EQ(Stored("STOCK_PRIOR_MONEY", "P1", "2024年04月"), "130") << "other months stay";
}

TEST_F(PayablesEditor, VerifiesWithoutPresetAndTheProviderButtonFollowsTheState) {
    Open();
    Locate("P1", "2024年03月");
    InEditor(Form->button_edit, [this](TEditProviderMoneyMonthForm* e) {
        EXPECT_EQ(e->Button_Provider->Caption(), "厂商详细资料");
        // The label joins the region names from the top level down, 华东 and then 上海, followed by
        // the supplier's number and name.
        EXPECT_EQ(e->Label240->Caption(), "华东上海  S01  甲厂");
        OnNextModal<TSetStatusForm>([](TSetStatusForm* f) {
            EXPECT_EQ(f->KVComboBox1->ItemIndex(), -1) << "nothing preselected";
            // Confirming without a choice must leave the dialog open, which the unset modal result
            // shows. The second press, with 已审核 chosen, closes it.
            f->Button_ok->Click();
            EXPECT_EQ(f->ModalResult(), mrNone);
            f->KVComboBox1->SetItemIndex(1);
            f->Button_ok->Click();
        });
        Press(e->button_Ok);
        EXPECT_EQ(Stored("STATUS", "P1", "2024年03月"), "已审核");
        EXPECT_EQ(e->Panel3->Caption(), "已审核");
        EXPECT_EQ(e->EditDataSet->UpdateObject(), e->RecordUpdateSQL);
        Press(e->button_edit);
        EXPECT_EQ(e->EditDataSet->State(), dsBrowse) << "a closed month is not edited";
        // The next row is P1's April, which is still open, so here the edit button works and the
        // provider button changes to picking.
        e->button1_next->Click();
        e->button_edit->Click();
        EXPECT_EQ(e->Button_Provider->Caption(), "厂商选择");
        Choices.Answers = {1};
        OnNextModal<TSelectProviderForm>([](TSelectProviderForm* p) {
            EXPECT_TRUE(p->Query->Locate("PROVIDER_RECORD_ID", Variant(QStringLiteral("P2"))));
            p->button_Ok->Click();
        });
        OnNextModal<TKVFindForm>(AllData);  // the picker's find runs before it shows
        e->Button_Provider->Click();
        EXPECT_EQ(e->EditDataSet->FieldByName("PROVIDER_REGION_ID")->AsString(), "002");
        // P2 lies directly under the root, so only one region name is shown. The label follows the
        // pick at once, before any save.
        EXPECT_EQ(e->Label240->Caption(), "华南  S02  乙厂");
        EXPECT_TRUE(e->Button_Provider->Enabled());
    });
}

// Runs the same add, cancel and close twice, once with real mouse clicks and once with F5, F9 and
// F12. Both ways must leave the editor and the list in browse, with no message, no other window
// and no new row.
TEST_F(PayablesEditor, AnAddCancelledWithTheMouseOrTheKeysLeavesEditorAndListInBrowse) {
    Open();
    Locate("P1", "2024年04月");
    QStringList others;  // any other window that opens is closed at once
    // Without this an unexpected window would wait for input and hang the test. Its name is kept
    // so that the failure says which one opened.
    TEveryModal<TForm> close([&](TForm* f) {
        others << f->Name();
        f->SetModalResult(mrCancel);
    });
    for (const bool mouse : {true, false}) {
        SCOPED_TRACE(mouse ? "mouse" : "keys");
        QString hit;
        // Starts as inactive, so the check for browse fails if the editor never opened.
        TDataSetState inEditor = dsInactive;
        bool closed = false;
        OnNextModal<TEditProviderMoneyMonthForm>([&](TEditProviderMoneyMonthForm* e) {
            EXPECT_EQ(e->EditDataSet->State(), dsInsert);
            // The click goes to whatever lies at the button's centre, and the name returned tells
            // whether that was the button itself or something covering it.
            if (mouse)
                hit = ClickAtCentreOf(e->button_cancel)->objectName();
            else
                QTest::keyClick(e, Qt::Key_F9);
            inEditor = e->EditDataSet->State();
            if (mouse)
                ClickAtCentreOf(e->button_close);
            else
                QTest::keyClick(e, Qt::Key_F12);
            closed = AskedToClose(e, e->button_cancel, e->button_close);
        });
        Boxes.Clear();
        if (mouse)
            ClickAtCentreOf(Form->button_add);
        else
            QTest::keyClick(Form, Qt::Key_F5);
        if (mouse) {
            EXPECT_EQ(hit.toStdString(), "button_cancel") << "a control laid over 取消 takes its click";
        }
        EXPECT_EQ(inEditor, dsBrowse);
        EXPECT_TRUE(closed);
        EXPECT_EQ(Form->Query->State(), dsBrowse);
        EXPECT_TRUE(Boxes.Texts().empty()) << Boxes.LastText().toStdString();
        EXPECT_TRUE(others.isEmpty()) << others.join(",").toStdString();
        others.clear();
    }
    EXPECT_EQ(Listed(), QStringList({"S01/2024年03月", "S01/2024年04月", "S02/2024年02月"}));
}

// Opens the editor with a double click on the grid, where the other tests use the buttons. In
// browse the provider button must show the supplier of the current row instead of offering a
// choice.
TEST_F(PayablesEditor, InBrowseTheProviderButtonShowsTheRowsProviderCard) {
    Open();
    Locate("P1", "2024年03月");
    bool shown = false;
    OnNextModal<TEditProviderMoneyMonthForm>([&](TEditProviderMoneyMonthForm* e) {
        shown = true;
        ASSERT_EQ(e->EditDataSet->State(), dsBrowse);
        EXPECT_EQ(e->Button_Provider->Caption(), "厂商详细资料");
        QString number;
        bool held = false;
        OnNextModal<TShowProviderForm>([&](TShowProviderForm* card) {
            number = card->KVDBEdit_PROVIDER_ID->Text();
            EXPECT_EQ(card->ProviderRecordID, "P1");
            EXPECT_EQ(card->LayoutQuery, e->ProviderLayoutQuery);
            // Read while the card is open, because the button is enabled again by the time the
            // click returns.
            held = !e->Button_Provider->Enabled();
            card->button_close->Click();
        });
        e->Button_Provider->Click();
        EXPECT_EQ(number, "S01");
        EXPECT_TRUE(held) << "the button is held while the card is open";
        EXPECT_TRUE(e->Button_Provider->Enabled());
        EXPECT_TRUE(Boxes.Texts().empty()) << Boxes.LastText().toStdString();
        e->button_close->Click();
    });
    Form->DBGrid1->DblClick();
    EXPECT_TRUE(shown);
}

// Drives the cut-off day dialog alone, without the ledger window. What it stores is read back from
// the row GSTOCK_MONTH_MONEY_DATE in SYS_ID_TABLE.
class CutOffDay : public PayablesTest {
protected:
    static QString Stored() {
        return SqlValueText("SELECT AUTO_ID FROM SYS_ID_TABLE WHERE NAME_ID = 'GSTOCK_MONTH_MONEY_DATE'");
    }
    static void ShowDialog(std::function<void(TSetStockMonthMoneyDateForm*)> Steps) {
        auto* form = CreateForm<TSetStockMonthMoneyDateForm>(nullptr);
        // ShowModal blocks until the dialog closes, so the steps must be registered before it, and
        // every Steps has to close the dialog itself.
        OnNextModal<TSetStockMonthMoneyDateForm>(Steps);
        form->ShowModal();
        form->Free();
    }
};

// The dialogs share one stored value, so their order matters. At first no row exists, and
// confirming without a choice makes one holding 0.
TEST_F(CutOffDay, ShowsTheStoredDayStoresTheChoiceEscSavesCloseDoesNot) {
    EXPECT_EQ(Count("SELECT COUNT(*) FROM SYS_ID_TABLE WHERE NAME_ID = 'GSTOCK_MONTH_MONEY_DATE'"), 0);
    ShowDialog([](TSetStockMonthMoneyDateForm* f) {
        EXPECT_EQ(f->windowTitle(), "采购帐款台帐年月日期设置窗口");
        EXPECT_EQ(f->NoteLabels.size(), 3u);
        EXPECT_EQ(f->KVComboBox1->ItemIndex(), -1);
        f->Button_ok->Click();
    });
    EXPECT_EQ(Stored(), "0") << "the row is made";
    SaveSysIDValue(SysIDKey::StockMoneyMonthCutDay, "28");
    ShowDialog([](TSetStockMonthMoneyDateForm* f) {
        EXPECT_EQ(f->KVComboBox1->Text(), "28号");
        // The list starts at day 1, so entry 14 is day 15, and leaving with Esc stores it. Entry
        // 30 would be day 31, but the close button discards it and 15 remains.
        f->KVComboBox1->SetItemIndex(14);
        QTest::keyClick(f, Qt::Key_Escape);
    });
    EXPECT_EQ(Stored(), "15");
    ShowDialog([](TSetStockMonthMoneyDateForm* f) {
        f->KVComboBox1->SetItemIndex(30);
        f->Button_Close->Click();
    });
    EXPECT_EQ(Stored(), "15");
}

}  // namespace
