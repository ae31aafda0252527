/*
 * Exercises the upkeep of client regions along two paths: the buttons of the region window, and
 * the menu functions that act on a TRegionMenuContext. Both write KV_CLIENT_REGION_TABLE, so
 * results are read back from the table as well as from the tree nodes and the message texts in
 * Boxes. Region codes grow by three digits per level below the root G001, and the expected codes
 * rest on that. Answers to confirmations and handlers for modal dialogs have to be queued before
 * the click or call that raises them.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QPointer>

#include "ClientRegionFormUnit.h"
#include "ClientRegionMenuUnit.h"
#include "ClientsFixture.h"
#include "ClientsWindowsUnit.h"
#include "ExcelApplicationUnit.h"
#include "KVChildUnit.h"
#include "PrevFormUnit.h"
#include "SelectClientRegionFormUnit.h"
#include "SetClientRegionFormUnit.h"
#include "WindowFactoryUnit.h"
#include "WorkbookReaderUnit.h"

namespace {

const QString Group = QStringLiteral("基本数据录入编辑");
const QString Program = QStringLiteral("客户区域资料录入编辑");

// A null node gives an empty list, so a parent missing from the tree shows as a failed comparison
// and not as a crash.
QStringList ChildCaptions(TTreeNode* node) {
    QStringList out;
    for (int i = 0; node && i < node->Count(); ++i)
        out << node->Item(i)->Text();
    return out;
}

}  // namespace

class ClientRegions : public ClientsTest {
protected:
    // The caller deletes the returned form; the tests do so as their last step.
    TClientRegionForm* Open() {
        auto* form = CreateForm<TClientRegionForm>(Main.get());
        form->KVChild->NotTopShow = true;
        form->KVChild->ShowChild(ChildShowMode);
        return form;
    }
    void Select(TClientRegionForm* form, const QString& code) {
        TTreeNode* node = code == "G001" ? form->KVTreeView->RootNode() : NodeOf(form->KVTreeView, code);
        ASSERT_NE(node, nullptr) << code.toStdString();
        form->KVTreeView->SetSelected(node);
        ASSERT_EQ(form->CurrentRegionCode, code);
    }
    // Adds a region named Name under the selected node, with a typed order when given.
    void AddRegion(TClientRegionForm* form, const QString& name, const QString& order = QString()) {
        form->button_add->Click();
        // A refused add never reaches insert state. Stopping here shows the refusal text and keeps
        // the lines below from writing to a row that was not started.
        ASSERT_EQ(form->Query->State(), dsInsert) << Boxes.LastText().toStdString();
        form->Query->FieldByName("CLIENT_REGION_NAME")->SetAsString(name);
        // Without a typed order the one the form works out is saved.
        if (!order.isEmpty())
            form->Query->FieldByName("ORDER_ID")->SetAsString(order);
        form->button_save->Click();
        ASSERT_EQ(form->Query->State(), dsBrowse) << Boxes.LastText().toStdString();
    }
    // Names must be unique within a test for this to be exact. A name that is not in the table
    // gives an empty text, which serves as proof of a delete.
    QString CodeOf(const QString& name) {
        return Value("SELECT CLIENT_REGION_ID FROM KV_CLIENT_REGION_TABLE WHERE CLIENT_REGION_NAME = " + QuotedStr(name));
    }
    QString OrderOf(const QString& name) {
        return Value("SELECT ORDER_ID FROM KV_CLIENT_REGION_TABLE WHERE CLIENT_REGION_NAME = " + QuotedStr(name));
    }
};

TEST_F(ClientRegions, OpensFromItsWindowKeyWithItsCaptionAndControls) {
    RegisterClientsWindows();
    QPointer<TForm> form = CreateRegisteredWindow("ClientRegionForm", Main.get());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->objectName(), "ClientRegionForm");
    EXPECT_EQ(form->windowTitle(), "客户区域资料录入编辑窗口");
    auto* region = dynamic_cast<TClientRegionForm*>(form.data());
    // The factory hands back a plain TForm, so the cast proves which class the key stands for.
    ASSERT_NE(region, nullptr);
    EXPECT_EQ(region->KVTreeView->objectName(), "KVTreeView");
    EXPECT_EQ(region->KVTreeView->RootNode()->Text(), "客户区域");
    EXPECT_FALSE(region->button_find->Visible());
    EXPECT_FALSE(region->button_First->Visible());
    EXPECT_FALSE(region->button_check->Visible());
    delete form.data();
}

TEST_F(ClientRegions, CountersGiveCodesAndOrdersAcrossFourLevels) {
    Grant(Group, Program, {"ADD_RIGHT"});
    auto* form = Open();
    Select(form, "G001");
    AddRegion(form, "东区");
    AddRegion(form, "西区");
    EXPECT_EQ(CodeOf("东区"), "001");
    EXPECT_EQ(OrderOf("东区"), "1");
    EXPECT_EQ(CodeOf("西区"), "002");
    EXPECT_EQ(OrderOf("西区"), "2");
    EXPECT_EQ(ChildCaptions(form->KVTreeView->RootNode()), QStringList({"东区", "西区"}));
    EXPECT_EQ(form->CurrentRegionCode, "G001") << "the selection stays on the parent";

    // Each name becomes the first child of the one before, so its code is the parent's plus 001
    // and its order starts again at 1: 001001, then 001001001, then 001001001001.
    const QString names[] = {"东一", "东一甲", "东一甲1"};
    QString parent = "001";
    for (const QString& name : names) {
        Select(form, parent);
        AddRegion(form, name);
        EXPECT_EQ(CodeOf(name), parent + "001");
        EXPECT_EQ(OrderOf(name), "1");
        parent += "001";
    }
    // Twelve digits make the fourth level, so a child here would be a fifth. The refusal comes
    // before the query enters insert state.
    Select(form, "001001001001");
    form->button_add->Click();
    EXPECT_EQ(Boxes.LastText(), "客户区域只能有四级");
    EXPECT_EQ(form->Query->State(), dsBrowse);
    // Two top regions and three below 东区; the refused add left no row.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM KV_CLIENT_REGION_TABLE"), 5);
    // One read covers both stamps: joining with a null name or date would give null and fail the
    // comparison.
    EXPECT_EQ(Value("SELECT CREATE_NAME || CREATE_DATE FROM KV_CLIENT_REGION_TABLE WHERE CLIENT_REGION_ID = '001'"),
              "张三" + CurrentDateText);
    delete form;
}

TEST_F(ClientRegions, ADeletedLastCodeReturnsAGapStaysAndATypedClashIsReplaced) {
    // ADD_RIGHT alone is enough here for deleting as well as adding.
    Grant(Group, Program, {"ADD_RIGHT"});
    Regions({{"002", "G001", "西区"}, {"002001", "002", "西一"}, {"002002", "002", "西二"}, {"002003", "002", "西三"}});
    auto* form = Open();
    Select(form, "002003");
    // The delete asks first, and true is the answer that lets it go ahead.
    Boxes.Answers.push_back(true);
    form->button_delete->Click();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM KV_CLIENT_REGION_TABLE WHERE CLIENT_REGION_ID = '002003'"), 0);
    Select(form, "002");
    AddRegion(form, "西三新");
    // A new code is one above the highest child left. With 002001 and 002002 remaining, 002003 is
    // given out again.
    EXPECT_EQ(CodeOf("西三新"), "002003");

    // This time a code below the highest goes. 002003 is still in use, so the next child gets
    // 002004.
    Select(form, "002001");
    Boxes.Answers.push_back(true);
    form->button_delete->Click();
    Select(form, "002");
    // The order of 西二 is typed on purpose to force a clash with a sibling.
    AddRegion(form, "西四", OrderOf("西二"));
    EXPECT_EQ(CodeOf("西四"), "002004") << "the gap of 002001 is not refilled";
    EXPECT_EQ(OrderOf("西四").toInt(), OrderOf("西三新").toInt() + 1) << "a typed order a sibling holds is replaced";
    EXPECT_EQ(ChildCaptions(NodeOf(form->KVTreeView, "002")), QStringList({"西二", "西三新", "西四"}));
    delete form;
}

// Three digits end at 999, and the highest code decides, not the number of children: the single
// child 005999 is enough to fill 005.
TEST_F(ClientRegions, AFullParentRefusesANewChildAndWritesNothing) {
    Grant(Group, Program, {"ADD_RIGHT"});
    Regions({{"005", "G001", "南区"}, {"005999", "005", "南末"}});
    auto* form = Open();
    Select(form, "005");
    form->button_add->Click();
    EXPECT_EQ(Boxes.LastText(), "\"南区\"下的编号已用到999,不能再增加下级");
    EXPECT_EQ(form->Query->State(), dsBrowse);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM KV_CLIENT_REGION_TABLE"), 2);
    delete form;
}

TEST_F(ClientRegions, SavingAChangedRegionRenamesItsNode) {
    Grant(Group, Program, {"ADD_RIGHT"});
    Regions({{"001", "G001", "东区"}});
    auto* form = Open();
    Select(form, "001");
    EXPECT_EQ(form->KVDBEdit2->Text(), "东区");
    form->button_edit->Click();
    ASSERT_EQ(form->Query->State(), dsEdit);
    EXPECT_FALSE(form->KVTreeView->Enabled()) << "the tree rests while the region is edited";
    form->Query->FieldByName("CLIENT_REGION_NAME")->SetAsString("东城");
    form->button_save->Click();
    EXPECT_TRUE(form->KVTreeView->Enabled());
    EXPECT_EQ(NodeOf(form->KVTreeView, "001")->Text(), "东城");
    // The name the tree gives for the node is read apart from the node's text, since a rename has
    // to reach both.
    QString stored;
    form->KVTreeView->GetNodeName(NodeOf(form->KVTreeView, "001"), stored);
    EXPECT_EQ(stored, "东城");
    EXPECT_EQ(Value("SELECT EDIT_NAME FROM KV_CLIENT_REGION_TABLE WHERE CLIENT_REGION_ID = '001'"), "张三");
    delete form;
}

// The delete guards of the window and of the client list's tree menu, each with its text.
TEST_F(ClientRegions, DeleteGuardsInTheWindowAndInTheMenu) {
    Grant(Group, Program, {"ADD_RIGHT"});
    Regions({{"001", "G001", "东区"},
             {"001001", "001", "东一"},
             {"002", "G001", "西区"},
             {"002001", "002", "西一"},
             {"003", "G001", "南区"},
             {"004", "G001", "北区"}});
    Exec("INSERT INTO KV_CLIENT_TABLE (CLIENT_RECORD_ID, CLIENT_REGION_ID, CLIENT_NAME) VALUES ('C1', '003', '王五')");
    Exec("INSERT INTO KV_SELL_MASTER_TABLE (BILL_RECORD_ID, CLIENT_REGION_ID) VALUES ('S1', '004')");
    // 001 and 002 are held by a lower region, 003 by a client and 004 by a sale. The first two
    // differ in whether their children have been read into the tree, so the guard has to hold for
    // a node that was never expanded.
    const struct {
        QString Code;
        bool OpenFirst;  // the node's children read before the delete
        QString Window, Menu;
    } cases[] = {
        {"001", true, "请先删除该客户区域的下级客户区域", "请先删除该客户区域(节点)的下级客户区域(节点)"},
        {"002", false, "请先删除该客户区域的下级客户区域", "请先删除该客户区域(节点)的下级客户区域(节点)"},
        {"003", false, "客户资料管理窗口里有该客户区域下的客户资料,不能删除该客户区域",
         "有该客户区域下的客户资料,该客户区域不能删除"},
        {"004", false, "产品销售资料管理窗口里有该客户区域下的产品销售资料,不能删除该客户区域",
         "产品销售资料管理窗口里有该客户区域下的产品销售资料,不能删除该客户区域"},
    };
    auto* form = Open();
    TKVQuery lookup;
    TUpdateSQL update;
    TRegionArrays arrays = MakeRegionArrays();
    lookup.SetDatabaseName(MainDatabaseName);
    SetUpRegionQuery(&lookup, &update, arrays);
    lookup.OpenQuery();
    for (const auto& c : cases) {
        TTreeNode* node = NodeOf(form->KVTreeView, c.Code);
        ASSERT_NE(node, nullptr);
        // A node with unread children holds one placeholder, and a node without children holds
        // nothing. The assert makes sure the unread state is what gets tested.
        if (c.OpenFirst)
            node->Expand(false);
        else
            ASSERT_TRUE(TKVTreeView::IsPlaceholder(node->GetFirstChild()) || node->Count() == 0);
        form->KVTreeView->SetSelected(node);
        Boxes.Clear();
        form->button_delete->Click();
        EXPECT_EQ(Boxes.LastText(), c.Window + "") << c.Code.toStdString();
        // The final true is the right to edit. Without it the menu would answer with the missing
        // right and never reach the delete guard.
        TRegionMenuContext menu{Main.get(), &lookup, &arrays, form->KVTreeView, node, c.Code, nullptr, true};
        MenuDeleteClientRegion(menu);
        EXPECT_EQ(Boxes.LastText(), c.Menu + "") << c.Code.toStdString();
    }
    // None of the eight attempts removed a region.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM KV_CLIENT_REGION_TABLE"), 6);
    Select(form, "G001");
    form->button_delete->Click();
    EXPECT_EQ(Boxes.LastText(), "根节点不能删除");
    delete form;
}

TEST_F(ClientRegions, MenuAddsChangesAndDeletesThroughTheDialog) {
    Regions({{"001", "G001", "东区"}, {"001001", "001", "东一"}});
    // A tree without a window, set up by hand, is enough for the menu functions.
    TKVTreeView tree(nullptr);
    tree.DataBaseName = MainDatabaseName;
    tree.RootID = "G001";
    tree.RootName = "客户区域";
    // The statement for the children is set as a node expands, from that node's own level.
    tree.OnExpanding = [&](TObject*, TTreeNode* node, bool&) {
        SetNodeLevelSql(&tree, ClientRegionTable(), node->Level(), "G001", true);
    };
    tree.HookEvents();
    tree.SetLevelSQL(1, QString(), QString(), "A", QString(), 0);
    tree.CreateRootNode();
    TKVQuery lookup;
    TUpdateSQL update;
    TRegionArrays arrays = MakeRegionArrays();
    lookup.SetDatabaseName(MainDatabaseName);
    SetUpRegionQuery(&lookup, &update, arrays);
    lookup.SQL().SetText("SELECT * FROM KV_CLIENT_REGION_TABLE");
    lookup.OpenQuery();
    auto* pickerForm = CreateForm<TSelectClientRegionForm>(nullptr);
    // The picker is created without a parent, so this pointer is what deletes it, also when an
    // assert leaves the test early.
    std::unique_ptr<TSelectClientRegionForm> owned(pickerForm);
    TSelectClientRegionForm& picker = *pickerForm;
    picker.LoadTree();
    // The picker must hold nodes now, or the count of 0 after the add would prove nothing.
    ASSERT_GT(picker.KVTreeView->Items().Count(), 0);

    // Reads the real children of 001 in place of the placeholder, so the child lists compared
    // below are made of regions.
    NodeOf(&tree, "001")->Expand(false);
    TRegionMenuContext menu{Main.get(), &lookup, &arrays, &tree, NodeOf(&tree, "001"), "001", &picker, false};
    // No dialog handler is queued for this loop, as the missing right is reported before a dialog
    // would open.
    for (auto* op : {&MenuAddClientRegion, &MenuEditClientRegion, &MenuDeleteClientRegion}) {
        Boxes.Clear();
        op(menu);
        EXPECT_TRUE(Boxes.LastText().startsWith("您没有编辑权限")) << Boxes.LastText().toStdString();
    }
    menu.RightAdd = true;

    // The handler runs while MenuAddClientRegion waits in the modal dialog, so it has to be
    // registered before the call.
    OnNextModal<TSetClientRegionForm>([](TSetClientRegionForm* d) {
        EXPECT_EQ(d->Caption(), "客户区域编辑窗口");
        EXPECT_EQ(d->Edit1->Text(), "3") << "the proposed order is one above the siblings'";
        d->Edit2->SetText("东二");
        d->Button_ok->Click();
    });
    MenuAddClientRegion(menu);
    // Code and order are counted apart: the second child of 001 gets code 001002 but order 3.
    EXPECT_EQ(Value("SELECT CLIENT_REGION_ID || '/' || ORDER_ID FROM KV_CLIENT_REGION_TABLE WHERE "
                    "CLIENT_REGION_NAME = '东二'"),
              "001002/3");
    EXPECT_EQ(ChildCaptions(NodeOf(&tree, "001")), QStringList({"东一", "东二"}));
    EXPECT_EQ(picker.KVTreeView->Items().Count(), 0) << "the picker reads the regions again";

    OnNextModal<TSetClientRegionForm>([](TSetClientRegionForm* d) { d->Button_Close->Click(); });
    MenuAddClientRegion(menu);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM KV_CLIENT_REGION_TABLE"), 3) << "closing the dialog adds nothing";

    // The add does not move the context to the new region. Node and Code are set together because
    // they have to name the same one.
    menu.Node = NodeOf(&tree, "001002");
    menu.Code = "001002";
    OnNextModal<TSetClientRegionForm>([](TSetClientRegionForm* d) {
        EXPECT_EQ(d->Edit1->Text(), "3");
        EXPECT_EQ(d->Edit2->Text(), "东二");
        d->Edit2->SetText("东贰");
        d->Button_ok->Click();
    });
    MenuEditClientRegion(menu);
    EXPECT_EQ(CodeOf("东贰"), "001002");
    // The node is renamed in place, so the pointer held in the context still serves for the delete
    // that follows.
    EXPECT_EQ(menu.Node->Text(), "东贰");

    Boxes.Answers.push_back(true);
    MenuDeleteClientRegion(menu);
    EXPECT_EQ(Boxes.Shown.at(Boxes.Shown.size() - 1).Text, "是否删除客户区域：东贰 ?");
    EXPECT_EQ(CodeOf("东贰"), "");
    EXPECT_EQ(ChildCaptions(NodeOf(&tree, "001")), QStringList({"东一"}));

    // The delete took the node out of the tree, so the context must get another one before it is
    // used again.
    menu.Node = tree.RootNode();
    menu.Code = "G001";
    MenuEditClientRegion(menu);
    EXPECT_EQ(Boxes.LastText(), "当前节点不是客户区域(节点)");
    // Code still holds G001, so the different text shows that a null node is caught before the
    // root is.
    menu.Node = nullptr;
    MenuDeleteClientRegion(menu);
    EXPECT_EQ(Boxes.LastText(), "必须选择一个客户区域(节点)");
}

TEST_F(ClientRegions, MenuRefusesAFifthLevel) {
    Regions({{"001", "G001", "a"}, {"001001", "001", "b"}, {"001001001", "001001", "c"}, {"001001001001", "001001001", "d"}});
    auto* form = Open();
    TKVQuery lookup;
    TUpdateSQL update;
    TRegionArrays arrays = MakeRegionArrays();
    lookup.SetDatabaseName(MainDatabaseName);
    SetUpRegionQuery(&lookup, &update, arrays);
    lookup.OpenQuery();
    TRegionMenuContext menu{Main.get(), &lookup, &arrays, form->KVTreeView, NodeOf(form->KVTreeView, "001001001001"),
                            "001001001001", nullptr, true};
    // The menu keeps the same limit of four levels as the window. It refuses before a dialog
    // opens, so no handler is queued, and lookup stays in browse state.
    MenuAddClientRegion(menu);
    EXPECT_EQ(Boxes.LastText(), "客户区域只能有四级");
    EXPECT_EQ(lookup.State(), dsBrowse);
    delete form;
}

TEST_F(ClientRegions, RegionDialogRefusesEmptyEditsWithTheirFocus) {
    TSetClientRegionForm dialog(nullptr);
    // The focus checks below need an active window, so the test stops here if the dialog does not
    // become one.
    ASSERT_TRUE(ShowActive(&dialog));
    EXPECT_EQ(Focused(), dialog.Edit2);
    const struct {
        QString Order, Name, Text;
        TKVEdit* Focus;
    } cases[] = {{" ", "东区", "必须有排列序号", dialog.Edit1}, {"2", " ", "必须有客户区域", dialog.Edit2}};
    // A lone blank counts as empty. Each case fills the other edit, so just one refusal can apply,
    // and the focus must land on the edit that lacks its text. The result stays mrNone, since a
    // refused OK must not close the dialog.
    for (const auto& c : cases) {
        dialog.Edit1->SetText(c.Order);
        dialog.Edit2->SetText(c.Name);
        dialog.Button_ok->Click();
        EXPECT_EQ(Boxes.LastText(), c.Text);
        EXPECT_EQ(dialog.ModalResult(), mrNone);
        EXPECT_EQ(Focused(), c.Focus);
    }
    dialog.Edit1->SetText("2");
    dialog.Edit2->SetText("东区");
    dialog.Button_ok->Click();
    EXPECT_EQ(dialog.ModalResult(), mrOk);
}
