/*
 * Tests the monthly stock ledger: the list window with its layout, node filter, verification and
 * deletion, and the row editor opened from it. LedgerList stores two unverified rows and opens the
 * window, answering the find dialog that appears on the way. LedgerEditor builds on it and runs
 * steps inside the modal editor. Several tests change a row by SQL behind the open window, so that
 * the window's copy is out of date when a button is pressed. Handlers and answers are set before
 * the click that needs them.
 */
#include <gtest/gtest.h>

#include <QPointer>

#include "EditEndProductMonthFormUnit.h"
#include "EndproductMonthFormUnit.h"
#include "KVEditUnit.h"
#include "SelectFieldFormUnit.h"
#include "SetEndproductMonthDateFormUnit.h"
#include "SetEndproductMonthFieldFormUnit.h"
#include "SetStatusFormUnit.h"
#include "StockFixture.h"
#include "StockLedgerUnit.h"
#include "TreeNodes.h"
#include "WindowFactoryUnit.h"

namespace {

// The program name under which the rights are granted; it differs from the window's title.
const QString Program = QStringLiteral("产品进出库平衡台账管理");

class LedgerList : public StockTest {
protected:
    void SetUp() override {
        StockTest::SetUp();
        // E1 and E2 share the month but differ in type and product. The last argument is the
        // opening quantity, which the editor tests read back as PRIOR_NUMBER 5.0 for E1.
        Ledger("E1", "001001", "K1", "甲", "2024年03月", "未审核", 5);
        Ledger("E2", "002", "K2", "乙", "2024年03月", "未审核", 2);
        Grant(Program, {"ADD_RIGHT", "PRINT_RIGHT", "BROWSE_RIGHT", "VERIFY_RIGHT"});
    }
    void TearDown() override {
        delete Form.data();
        StockTest::TearDown();
    }
    // Find answers the dialog shown while the window opens. It is a plain function pointer, so a
    // lambda passed here cannot capture anything.
    void Open(void (*Find)(TKVFindForm*) = AllData) {
        OnNextModal<TKVFindForm>(Find);
        Form = dynamic_cast<TEndproductMonthForm*>(CreateRegisteredWindow(QStringLiteral("EndproductMonthForm"), Main.get()));
        ASSERT_TRUE(Form);
        Form->KVChild->NotTopShow = true;
        Form->KVChild->ShowChild(ChildShowMode);
    }
    QStringList Listed() {
        QStringList ids;
        if (!Form->Query->GetActive())
            return ids;
        for (Form->Query->First(); !Form->Query->Eof(); Form->Query->Next())
            ids << Form->Query->FieldByName("ENDPRODUCT_MONTH_ID")->AsString();
        Form->Query->First();
        return ids;
    }
    void Select(const QString& code) {
        TTreeNode* node = code == "G001" ? Form->KVTreeView->RootNode() : NodeOf(Form->KVTreeView, code);
        ASSERT_NE(node, nullptr) << code.toStdString();
        Form->KVTreeView->SetSelected(node);
    }
    void Locate(const char* id) { ASSERT_TRUE(Form->Query->Locate("ENDPRODUCT_MONTH_ID", QString(id))); }
    // Sets the status dialog to the given status, item 1 for 已审核 and item 0 for 未审核, and presses
    // the check button. Press swallows the EAbort of a refusal, so the caller can look at the
    // message afterwards.
    void Verify(const char* status) {
        OnNextModal<TSetStatusForm>([status](TSetStatusForm* f) {
            f->KVComboBox1->SetItemIndex(QString::fromUtf8(status) == "已审核" ? 1 : 0);
            f->Button_ok->Click();
        });
        Press(Form->button_check);
    }
    QPointer<TEndproductMonthForm> Form;
};

TEST_F(LedgerList, OpensFromItsKeySeedsTheLayoutOnceAndBuildsItsColumns) {
    Open();
    EXPECT_EQ(Form->windowTitle(), "产品进出平衡台帐管理窗口");
    EXPECT_EQ(Form->objectName(), "EndproductMonthForm");
    for (const char* name : {"KVTreeView", "KV3DLabel1", "DBGrid1", "PanelShow", "Panel6", "SpeedButton1",
                             "SpeedButton3", "SpeedButton5", "QyFieldName", "UpdateSQL1", "UpStatus"})
        EXPECT_NE(Form->FindComponent(name), nullptr) << name;
    EXPECT_EQ(Count("SELECT COUNT(*) FROM SYS_ENDPRODUCT_MONTH_FIELD_TABLE"), 11);
    EXPECT_EQ(Listed(), QStringList({"E1", "E2"}));
    EXPECT_FALSE(Form->Button_Other->Visible()) << "settings are for administrators";
    QStringList names;
    for (const TFieldsData& c : *Form->Arrays.Columns)
        names << c.FieldName;
    // Two columns stand before the layout with STATUS first, eleven come from the layout and six
    // stamp columns close the list, 19 in all.
    EXPECT_EQ(names.size(), 2 + 11 + 6);
    EXPECT_EQ(names.first(), "STATUS");
    EXPECT_EQ(names.mid(names.size() - 6).join(","),
              "VERIFY_NAME,VERIFY_DATE,CREATE_NAME,CREATE_DATE,EDIT_NAME,EDIT_DATE");
    // Finds a column by its place in names, so the field must be one of the listed columns; an
    // unknown name would give index -1.
    const auto entry = [&](const char* field) { return (*Form->Arrays.Columns)[names.indexOf(field)]; };
    EXPECT_EQ(entry("ENDPRODUCT_ID").FindType, "T") << "typed text whatever the layout says";
    EXPECT_EQ(entry("ENDPRODUCT_UNIT").FindType, "T");
    EXPECT_EQ(entry("ENDPRODUCT_MONTH").Footer, "@Count");
    EXPECT_EQ(entry("PRIOR_NUMBER").Footer, "@Sum");
    EXPECT_FALSE(entry("ENDPRODUCT_TYPE_NAME").Visible);
    EXPECT_TRUE(Form->Arrays.SortCaptions.isEmpty());
    // Only the ends are trimmed, so the three spaces before ORDER BY are part of the comparison.
    // With no sort field in the layout, the order falls back to month, product number and name.
    EXPECT_EQ(Form->Query->SQL().Text().trimmed(),
              "SELECT * FROM KV_ENDPRODUCT_MONTH_TABLE   ORDER BY ENDPRODUCT_MONTH,ENDPRODUCT_ID,ENDPRODUCT_NAME");
    for (const TPrintFields& p : Form->Arrays.Print)
        EXPECT_EQ(p.DataSetName, "D");
    delete Form.data();

    Exec("DELETE FROM SYS_ENDPRODUCT_MONTH_FIELD_TABLE WHERE FIELD_NAME = 'NOTE'");
    // Marks one date as a sort field. The window now has an order to ask for, so an answer is
    // queued; the first opening needed none because its sort captions were empty.
    Exec("UPDATE SYS_ENDPRODUCT_MONTH_FIELD_TABLE SET FIELD_ORDER_TYPE = '是' WHERE FIELD_NAME = 'BILL_START_DATE'");
    DateSortDescending = true;
    Choices.Answers = {1};
    Open();
    // This is a global setting and has to be put back for later tests. The line is reached even if
    // an ASSERT fails inside Open, since that leaves just the helper.
    DateSortDescending = false;
    EXPECT_EQ(Count("SELECT COUNT(*) FROM SYS_ENDPRODUCT_MONTH_FIELD_TABLE"), 10) << "seeded only when empty";
    EXPECT_EQ(Form->Arrays.SortFields, QStringList({"BILL_START_DATE DESC"}));
    EXPECT_TRUE(Form->Query->SQL().Text().trimmed().endsWith("ORDER BY BILL_START_DATE DESC"));
}

// Follows one window through a row of loads, so each step depends on the one before. A cancelled
// find shows no data and keeps doing so when a node is selected; a new find lifts this and ignores
// the selected node until another one is chosen.
TEST_F(LedgerList, TheNodeFilterFollowsLoadsNodesAndFinds) {
    Open([](TKVFindForm* f) { f->SetModalResult(mrCancel); });
    EXPECT_EQ(Form->KV3DLabel1->Caption(), "查找条件：不显示资料");
    EXPECT_TRUE(Listed().isEmpty());
    Select("001");
    EXPECT_TRUE(Listed().isEmpty()) << "the closed find stays in force";
    OnNextModal<TKVFindForm>(AllData);
    Form->button_find->Click();
    EXPECT_EQ(Listed(), QStringList({"E1", "E2"})) << "a find lists every type";
    Select("002");
    EXPECT_EQ(Listed(), QStringList({"E2"}));
    // The row is removed behind the window's back. That E2 is still listed after selecting 002
    // again shows that no query was run.
    Exec("DELETE FROM KV_ENDPRODUCT_MONTH_TABLE WHERE ENDPRODUCT_MONTH_ID = 'E2'");
    Select("002");
    EXPECT_EQ(Listed(), QStringList({"E2"})) << "the node loaded last is not loaded again";
    Select("001");
    EXPECT_EQ(Listed(), QStringList({"E1"}));
    // Selecting the root leaves the rows of 001 in place, unlike the stocktaking list, which goes
    // empty there.
    Select("G001");
    EXPECT_EQ(Listed(), QStringList({"E1"})) << "the root has no filter of its own";
}

TEST_F(LedgerList, VerifiesBothWaysAndRefusesAStatusChangedMeanwhile) {
    Open();
    Locate("E1");
    Verify("未审核");
    EXPECT_EQ(Value("SELECT VERIFY_NAME FROM KV_ENDPRODUCT_MONTH_TABLE WHERE ENDPRODUCT_MONTH_ID = 'E1'"), "")
        << "the status it has writes nothing";
    Verify("已审核");
    EXPECT_EQ(Value("SELECT STATUS || VERIFY_NAME FROM KV_ENDPRODUCT_MONTH_TABLE WHERE ENDPRODUCT_MONTH_ID = 'E1'"),
              "已审核张三");
    // Posting depends on the month's status: the same call for March is refused while E1 is
    // verified and accepted once the verification is taken back.
    EXPECT_FALSE(PostEndproductMonth("2024-03-10", "001001", "K1", "甲", "桶", "", "1", "0", 2, "", true))
        << "a verified month takes no posting";
    Verify("未审核");
    EXPECT_EQ(Value("SELECT STATUS FROM KV_ENDPRODUCT_MONTH_TABLE WHERE ENDPRODUCT_MONTH_ID = 'E1'"), "未审核");
    EXPECT_TRUE(PostEndproductMonth("2024-03-10", "001001", "K1", "甲", "桶", "", "1", "0", 2, "", true));

    Locate("E2");
    // Another user's change is imitated by SQL, so the list still shows 未审核 while the table says
    // 已审核. The check must use the table, name the current status in its message and write no
    // verifier.
    Exec("UPDATE KV_ENDPRODUCT_MONTH_TABLE SET STATUS = '已审核' WHERE ENDPRODUCT_MONTH_ID = 'E2'");
    Boxes.Shown.clear();
    Verify("已审核");
    EXPECT_EQ(Boxes.LastText(), "该记录的状态已经被其他用户审核成 已审核，请重新打开窗口刷新数据后再审核");
    EXPECT_EQ(Value("SELECT VERIFY_NAME FROM KV_ENDPRODUCT_MONTH_TABLE WHERE ENDPRODUCT_MONTH_ID = 'E2'"), "");
    // The status change uses its own update statements for a while. Even after a refusal the query
    // must have its ordinary ones back, or the next save would go through the wrong ones.
    EXPECT_EQ(Form->Query->UpdateObject(), Form->UpdateSQL1);
}

TEST_F(LedgerList, DeleteIsRefusedForVerifiedRows) {
    Open();
    Locate("E2");
    // The list still holds the old status, so the refusal shows that the delete reads the status
    // from the table. The delete of E1, still unverified, goes through.
    Exec("UPDATE KV_ENDPRODUCT_MONTH_TABLE SET STATUS = '已审核' WHERE ENDPRODUCT_MONTH_ID = 'E2'");
    Boxes.Answers = {true};
    Press(Form->button_delete);
    EXPECT_EQ(Boxes.LastText(), "该记录的状态已经被其他用户修改成 已审核，不能删除该记录");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM KV_ENDPRODUCT_MONTH_TABLE WHERE ENDPRODUCT_MONTH_ID = 'E2'"), 1);
    Locate("E1");
    Boxes.Answers = {true};
    Press(Form->button_delete);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM KV_ENDPRODUCT_MONTH_TABLE WHERE ENDPRODUCT_MONTH_ID = 'E1'"), 0);
}

TEST_F(LedgerList, SettingsAreForAdministratorsAndARedesignDropsEverySavedLayout) {
    Open();
    // The button is hidden for ordinary users, yet its handler checks the right itself and refuses
    // a press that reaches it.
    Press(Form->Button_Other);
    EXPECT_EQ(Boxes.LastText(), "只有系统管理员才能设置");
    CurrentUserIsAdmin = true;
    // This table holds the users' saved grid columns. It is neither the ledger table nor the field
    // layout table, whose names are much alike. The row belongs to U02, so its removal shows that
    // the reset is not limited to the current user.
    Exec("INSERT INTO SYS_ENDPRODUCT_MONTH_TABLE (USE_ID, FORM_NAME, DBGRID_NAME, FIELD_NAME, FIELD_WIDTH, "
         "FIELD_ORDER) VALUES ('U02', 'EndproductMonthForm', 'DBGrid1', 'STATUS', 10, 1)");
    Choices.Answers = {1};
    OnNextModal<TSetEndproductMonthDateForm>([](TSetEndproductMonthDateForm* f) { f->Button_Close->Click(); });
    Form->Button_Other->Click();
    Choices.Answers = {2};
    OnNextModal<TSetEndproductMonthFieldForm>([](TSetEndproductMonthFieldForm* f) {
        EXPECT_EQ(f->windowTitle(), "产品进出平衡台帐字段设置窗口");
        EXPECT_FALSE(f->SlotButton(1)->Enabled());
        // The field selection opens from inside this dialog, so its handler is registered here,
        // just before the click on the second slot.
        OnNextModal<TSelectFieldForm>([](TSelectFieldForm* d) { d->Button_Close->Click(); });
        f->SlotButton(2)->Click();
        f->Button_Close->Click();
    });
    Form->Button_Other->Click();
    // Puts the global flag back to the state the test began with.
    CurrentUserIsAdmin = false;
    EXPECT_EQ(Count("SELECT COUNT(*) FROM SYS_ENDPRODUCT_MONTH_TABLE"), 0);
    EXPECT_EQ(Listed(), QStringList({"E1", "E2"})) << "rebuilt and loaded again";
    EXPECT_FALSE(Form->PanelShow->Visible());
}

// Adds helpers for the row editor. It opens in browse state on the list's current row, so a test
// first locates a row and then presses add or edit inside the editor.
class LedgerEditor : public LedgerList {
protected:
    // Opens the row editor from 增加 and runs Steps in it.
    void InEditor(std::function<void(TEditEndProductMonthForm*)> Steps) {
        OnNextModal<TEditEndProductMonthForm>([Steps](TEditEndProductMonthForm* e) {
            Steps(e);
            // A record still being edited is cancelled first, so steps may end in the middle of an
            // edit without blocking the close.
            if (e->EditDataSet->State() != dsBrowse)
                e->button_cancel->Click();
            e->button_close->Click();
        });
        Form->button_add->Click();
    }
    // Enters text through the control and not through the dataset, so that the editor reacts as it
    // does to typing and works out the closing quantity again.
    static void Type(TKVDBEdit* Edit, const QString& Text) {
        Edit->SetFocus();
        Edit->SetText(Text);
    }
};

TEST_F(LedgerEditor, AddsARowThroughItsChecksAndKeepsTheClosingQuantity) {
    Open();
    Locate("E1");
    InEditor([this](TEditEndProductMonthForm* e) {
        EXPECT_EQ(e->windowTitle(), "产品进出平衡台帐录入编辑窗口");
        EXPECT_EQ(e->button_Ok->Caption(), "审核[F3]");
        EXPECT_EQ(e->Label240->Caption(), "饮用水桶装水");
        Press(e->Button_add);
        // The new row takes its product type from E1, the row the editor was opened on.
        EXPECT_EQ(e->LastTypeID, "001001");
        EXPECT_EQ(e->EditDataSet->FieldByName("ENDPRODUCT_TYPE_ID")->AsString(), "001001");
        // The checks are met one after another: the empty month is reported first, and the start
        // date once month, product and unit are filled.
        Press(e->button_save);
        EXPECT_EQ(Boxes.LastText(), "必须输入台帐年月");
        e->EditDataSet->FieldByName("ENDPRODUCT_MONTH")->SetAsString("2024年04月");
        e->EditDataSet->FieldByName("ENDPRODUCT_ID")->SetAsString("K1");
        e->EditDataSet->FieldByName("ENDPRODUCT_NAME")->SetAsString("甲");
        e->EditDataSet->FieldByName("ENDPRODUCT_UNIT")->SetAsString("瓶");
        Press(e->button_save);
        EXPECT_EQ(Boxes.LastText(), "起始日期必须输入");
        e->EditDataSet->FieldByName("BILL_START_DATE")->SetAsString("2024-04-01");
        e->EditDataSet->FieldByName("BILL_END_DATE")->SetAsString("2024-04-30");
        Type(e->KVDBEdit_PRIOR_NUMBER, "3.5");
        Type(e->KVDBEdit_STOCK_INTO_NUMBER, "12");
        Type(e->KVDBEdit_SELL_OUT_NUMBER, "4.25");
        // The closing quantity is 3.5 + 12 - 4.25 = 11.25, shown and stored with one decimal as
        // 11.3.
        EXPECT_EQ(e->KVDBEdit_TODAY_NUMBER->Text(), "11.3");
        Press(e->button_save);
    });
    EXPECT_EQ(Value("SELECT STATUS || '/' || TODAY_NUMBER || '/' || substr(ENDPRODUCT_MONTH_ID, 1, 1) FROM "
                    "KV_ENDPRODUCT_MONTH_TABLE WHERE ENDPRODUCT_MONTH = '2024年04月'"),
              "未审核/11.3/E");
}

TEST_F(LedgerEditor, AQuantityTheLayoutDoesNotPlaceKeepsItsValue) {
    // The layout is replaced before the window opens, so the table is not empty and no default
    // rows are seeded. It places the incoming quantity but neither the opening nor the closing
    // one.
    Exec("DELETE FROM SYS_ENDPRODUCT_MONTH_FIELD_TABLE");
    Exec("INSERT INTO SYS_ENDPRODUCT_MONTH_FIELD_TABLE (FIELD_NAME, FIELD_DISPLAY_NAME, FIELD_TYPE, FIELD_WIDTH, "
         "FIELD_DISPLAY_WIDTH, FIELD_FIND_TYPE, FIELD_ORDER) VALUES ('ENDPRODUCT_MONTH', '台账年月', 'String', 10, 10, "
         "'T', 1), ('ENDPRODUCT_ID', '产品编号', 'String', 50, 20, 'T', 2), ('ENDPRODUCT_NAME', '产品名称', 'String', "
         "50, 20, 'T', 3), ('ENDPRODUCT_UNIT', '单位', 'String', 10, 4, 'DT', 4), ('STOCK_INTO_NUMBER', '采购入库', "
         "'Float', 0, 10, 'T', 5), ('BILL_START_DATE', '起始', 'Date', 0, 10, 'D', 6), ('BILL_END_DATE', '终止', "
         "'Date', 0, 10, 'D', 7)");
    Open();
    Locate("E1");
    OnNextModal<TEditEndProductMonthForm>([](TEditEndProductMonthForm* e) {
        EXPECT_TRUE(e->Placement().Editors.at("KVDBComboEdit_ENDPRODUCT_ID").Bound)
            << "the number stored as typed text keeps its picker editor";
        e->button_edit->Click();
        e->KVDBEdit_STOCK_INTO_NUMBER->SetFocus();
        e->KVDBEdit_STOCK_INTO_NUMBER->SetText("2");
        Press(e->button_save);
        e->button_close->Click();
    });
    Form->button_edit->Click();
    // E1 started with 5 and receives 2. The unplaced opening quantity keeps its 5.0 and still
    // counts, so the closing quantity becomes 7.0.
    EXPECT_EQ(Value("SELECT PRIOR_NUMBER || '/' || STOCK_INTO_NUMBER || '/' || TODAY_NUMBER FROM "
                    "KV_ENDPRODUCT_MONTH_TABLE WHERE ENDPRODUCT_MONTH_ID = 'E1'"),
              "5.0/2.0/7.0");
}

// With true the pickers are asked to open, and in browse state they must refuse. With false they
// act as on Enter, where the result depends on whether the box is filled. No dialog handler is
// registered, so no picker may open here.
TEST_F(LedgerEditor, PickersActOnlyWhileEditing) {
    Open();
    Locate("E1");
    InEditor([](TEditEndProductMonthForm* e) {
        EXPECT_FALSE(e->PickUnit(true)) << "browse state: nothing opens";
        EXPECT_FALSE(e->PickProductByID(true));
        EXPECT_FALSE(e->PickMonthTextField(1));
        e->button_edit->Click();
        EXPECT_FALSE(e->PickUnit(false)) << "Enter in a filled unit moves on";
        e->KVDBComboEdit_ENDPRODUCT_ID->SetText("");
        EXPECT_FALSE(e->PickProductByID(false)) << "Enter in an empty number moves on";
    });
}

TEST_F(LedgerEditor, VerifiesTheRowThroughTheStatusStatementsAndShowsEachRowsStatus) {
    Open();
    Locate("E1");
    InEditor([this](TEditEndProductMonthForm* e) {
        EXPECT_EQ(e->Panel3->Caption(), "未审核");
        OnNextModal<TSetStatusForm>([](TSetStatusForm* f) {
            EXPECT_EQ(f->KVComboBox1->ItemIndex(), 1) << "the other status preselected";
            f->Button_Close->Click();
        });
        Press(e->button_Ok);
        EXPECT_EQ(Value("SELECT STATUS FROM KV_ENDPRODUCT_MONTH_TABLE WHERE ENDPRODUCT_MONTH_ID = 'E1'"), "未审核");
        EXPECT_EQ(e->EditDataSet->UpdateObject(), e->RecordUpdateSQL);
        // Confirms without choosing an item, so this step relies on the other status being
        // preselected.
        OnNextModal<TSetStatusForm>([](TSetStatusForm* f) { f->Button_ok->Click(); });
        Press(e->button_Ok);
        EXPECT_EQ(Value("SELECT STATUS FROM KV_ENDPRODUCT_MONTH_TABLE WHERE ENDPRODUCT_MONTH_ID = 'E1'"), "已审核");
        EXPECT_EQ(e->Panel3->Caption(), "已审核");
        EXPECT_EQ(e->Label240->Caption(), "饮用水桶装水");
        EXPECT_EQ(e->EditDataSet->UpdateObject(), e->RecordUpdateSQL) << "the record statements again";
        // E1 is verified by now and E2 is not, so moving on shows that the status panel follows
        // the current row.
        e->button1_next->Click();
        EXPECT_EQ(e->EditDataSet->FieldByName("ENDPRODUCT_MONTH_ID")->AsString(), "E2");
        EXPECT_EQ(e->Panel3->Caption(), "未审核");
    });
}

}  // namespace
