/*
 * Tests the picker windows that choose a node from a tree of regions, product types or
 * departments, and the one that lists employees beside such a tree. Test rows go into the database
 * first, then a picker is created, and a callback registered with OnNextModal plays the user once
 * the window opens. The callback has to be registered before the call that shows the window.
 * Results are read from the picker's fields, from the filter condition it produced, or from the
 * recorded message boxes.
 */
#include <gtest/gtest.h>

#include "FindValuePickerUnit.h"
#include "PickersFixture.h"
#include "SelectClientRegionFormUnit.h"
#include "SelectDeptFormUnit.h"
#include "SelectEmployeeFormUnit.h"
#include "SelectEndproductTypeFormUnit.h"
#include "SelectProviderRegionFormUnit.h"

namespace {
// The child of Node with the code, expanding Node first.
TTreeNode* Child(TKVTreeView* tree, TTreeNode* node, const QString& code) {
    // Children are loaded on expansion; until then a node may hold just a placeholder, and the
    // search would miss the code. The node must not be null, so nested calls rely on the inner
    // lookup finding its code.
    node->Expand(false);
    for (int i = 0; i < node->Count(); ++i) {
        QString id;
        tree->GetNodeID(node->Item(i), id);
        if (id == code) return node->Item(i);
    }
    return nullptr;
}
}  // namespace

// Shares one set of rows and one pick scenario among pickers that differ in table, column names
// and refusal text.
class NodePickers : public PickersTest {
protected:
    // A tree five levels deep below the root, and a sibling branch.
    void Rows(const QString& table, const QString& id, const QString& name) {
        // Each code is its parent's code plus three digits, and the second column names the
        // parent, with G001 as the root. A subtree can therefore be recognised by its code prefix:
        // 001001 covers itself and the three longer codes below it.
        Tree(table, id, name,
             {{{"001", "G001", "东区"}},
              {{"002", "G001", "西区"}},
              {{"001001", "001", "东一"}},
              {{"001001001", "001001", "东一甲"}},
              {{"001001001001", "001001001", "东一甲1"}},
              {{"001001001001001", "001001001001", "过深"}}});
    }

    // Picks through the filter routine: OK on the root is refused, then the node 001001 is taken;
    // the condition selects its subtree. A cancelled pick leaves Value and ID alone.
    template <class TPicker, class TPick>
    void PickThroughFilter(TPicker* picker, TPick pick, const QString& table, const QString& id, const QString& name,
                           const QString& refusal) {
        Rows(table, id, name);
        // The product type picker builds its tree when it is created; the others need LoadTree,
        // and it has to come after the rows are stored.
        if constexpr (!std::is_same_v<TPicker, TSelectEndproductTypeForm>) picker->LoadTree();
        QString value = "typed", cond;
        OnNextModal<TPicker>([&](TPicker* f) {
            ASSERT_NE(f->KVTreeView->RootNode(), nullptr);
            EXPECT_EQ(f->KVTreeView->Selected(), f->KVTreeView->RootNode());
            EXPECT_EQ(f->SelectedNodeID, "G001");
            // The refusal leaves the modal result at mrNone, so the window stays open and the same
            // callback can go on to a valid node.
            f->Button_ok->Click();
            EXPECT_EQ(Boxes.LastText(), refusal);
            EXPECT_EQ(f->ModalResult(), mrNone);
            f->KVTreeView->SetSelected(
                Child(f->KVTreeView, Child(f->KVTreeView, f->KVTreeView->RootNode(), "001"), "001001"));
            // A double click accepts the selected node just as OK would, which ends the modal
            // call.
            f->KVTreeView->DblClick();
        });
        // The return value tells whether the pick was cancelled: false after a choice, true after
        // closing the window.
        EXPECT_FALSE(pick(picker, value, cond, QString()));
        EXPECT_EQ(value, "东一");
        // The condition is put directly behind WHERE, so it must bring its own separator. It
        // matches 4 of the 6 rows: 001001 and its three descendants, but neither the parent 001
        // nor 002.
        EXPECT_EQ(Count("SELECT COUNT(*) FROM " + table + " WHERE" + cond), 4) << cond.toStdString();

        // The second pick opens the same picker and closes it. It passes the alias A where the
        // first passed none, so a condition rewritten on cancel would differ from the kept one.
        QString keptValue = value, keptCond = cond;
        OnNextModal<TPicker>([](TPicker* f) {
            EXPECT_EQ(f->SelectedNodeID, "001001") << "the kept picker keeps its selection";
            f->Button_Close->Click();
        });
        EXPECT_TRUE(pick(picker, value, cond, "A"));
        EXPECT_EQ(value, keptValue);
        EXPECT_EQ(cond, keptCond);
    }
};

TEST_F(NodePickers, ClientRegionsThroughTheirFilter) {
    auto* picker = CreateForm<TSelectClientRegionForm>(nullptr);
    EXPECT_EQ(picker->Caption(), "客户区域选择窗口");
    PickThroughFilter(picker, &PickClientRegionFilter, "KV_CLIENT_REGION_TABLE", "CLIENT_REGION_ID",
                      "CLIENT_REGION_NAME", "必须选择一个客户区域节点");
    // Created without an owner, the picker has to be freed by hand.
    picker->Free();
}

TEST_F(NodePickers, ProviderRegionsThroughTheirFilter) {
    auto* picker = CreateForm<TSelectProviderRegionForm>(nullptr);
    PickThroughFilter(picker, &PickProviderRegionFilter, "KV_PROVIDER_REGION_TABLE", "PROVIDER_REGION_ID",
                      "PROVIDER_REGION_NAME", "必须选择一个厂商区域节点");
    picker->Free();
}

TEST_F(NodePickers, ProductTypesThroughTheirFilterWithAnAlias) {
    // The rows must exist before the form is created, because this picker reads them at that
    // moment.
    Rows("BOM_ENDPRODUCT_TYPE_TABLE", "ENDPRODUCT_TYPE_ID", "ENDPRODUCT_TYPE_NAME");
    auto* picker = CreateForm<TSelectEndproductTypeForm>(nullptr);
    EXPECT_NE(picker->KVTreeView->RootNode(), nullptr) << "built at create";
    OnNextModal<TSelectEndproductTypeForm>([&](TSelectEndproductTypeForm* f) {
        f->KVTreeView->SetSelected(Child(f->KVTreeView, f->KVTreeView->RootNode(), "002"));
        f->Button_ok->Click();
    });
    QString value, cond;
    // The alias has to match the one in the FROM clause below. Node 002 has no descendants, so its
    // condition finds 1 row.
    EXPECT_FALSE(PickEndproductTypeFilter(picker, value, cond, "A"));
    EXPECT_EQ(value, "西区");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM BOM_ENDPRODUCT_TYPE_TABLE A WHERE" + cond), 1);
    picker->Free();
}

TEST_F(NodePickers, TheFourthLevelOpensOnLeaves) {
    Rows("KV_CLIENT_REGION_TABLE", "CLIENT_REGION_ID", "CLIENT_REGION_NAME");
    auto* picker = CreateForm<TSelectClientRegionForm>(nullptr);
    picker->Show();
    TKVTreeView* tree = picker->KVTreeView;
    TTreeNode* node = tree->RootNode();
    // Each step expands the node found before it, so the levels load one after another down to the
    // third.
    for (const char* code : {"001", "001001", "001001001"}) {
        node = Child(tree, node, code);
        ASSERT_NE(node, nullptr) << code;
    }
    TTreeNode* fourth = Child(tree, node, "001001001001");
    ASSERT_NE(fourth, nullptr);
    // This has to be checked before Child expands the node, since expansion replaces the
    // placeholder with the real children.
    EXPECT_TRUE(TKVTreeView::IsPlaceholder(fourth->GetFirstChild())) << "the fourth level shows its button";
    TTreeNode* fifth = Child(tree, fourth, "001001001001001");
    ASSERT_NE(fifth, nullptr);
    // A count of 0 means there is not even a placeholder, so the node shows no expand button.
    EXPECT_EQ(fifth->Count(), 0) << "below the fourth level nothing more is offered";
    picker->Free();
}

TEST_F(NodePickers, TheDepartmentPickerTakesTheRootAndRebuildsUnlessItWasChosen) {
    Tree("SYS_COMPANY_TABLE", "COMPANY_ID", "COMPANY_NAME", {{{"001", "G001", "销售部"}}, {{"002", "G001", "财务部"}}});
    auto* picker = CreateForm<TSelectDeptForm>(nullptr);
    // The root's code and name come from the caller, not from the table, and are set before the
    // first show builds the tree. OK without any selection then returns this root.
    picker->RootID = "G001";
    picker->RootName = CurrentCompanyName;
    OnNextModal<TSelectDeptForm>([](TSelectDeptForm* f) { f->Button_ok->Click(); });
    EXPECT_EQ(picker->ShowModal(), mrOk);
    EXPECT_EQ(picker->SelectedNodeID, "G001");
    EXPECT_EQ(picker->SelectedNodeName, "青岚公司");

    // The node's address is remembered because an unchanged root pointer shows that the tree was
    // not rebuilt.
    TTreeNode* root = picker->KVTreeView->RootNode();
    OnNextModal<TSelectDeptForm>([&](TSelectDeptForm* f) {
        EXPECT_EQ(f->KVTreeView->RootNode(), root) << "the root was chosen: the tree is kept";
        f->KVTreeView->SetSelected(Child(f->KVTreeView, root, "002"));
        f->Button_ok->Click();
    });
    EXPECT_EQ(picker->ShowModal(), mrOk);
    EXPECT_EQ(picker->SelectedNodeID, "002");

    // The previous choice was 002, not the root, so this show builds the tree again and the
    // selection returns to G001.
    OnNextModal<TSelectDeptForm>([](TSelectDeptForm* f) {
        EXPECT_EQ(f->SelectedNodeID, "G001") << "rebuilt on the root";
        EXPECT_EQ(f->KVTreeView->Selected(), f->KVTreeView->RootNode());
        f->Button_Close->Click();
    });
    EXPECT_EQ(picker->ShowModal(), mrCancel);
    picker->Free();
}

class EmployeePicker : public PickersTest {
protected:
    void SetUp() override {
        PickersTest::SetUp();
        Tree("SYS_COMPANY_TABLE", "COMPANY_ID", "COMPANY_NAME",
             {{{"001", "G001", "销售部"}}, {{"001001", "001", "一组"}}, {{"002", "G001", "财务部"}}});
        // One employee per department, the company root included, so the listed numbers tell
        // exactly which departments a query covered.
        for (const char* row : {"('G001', 'R1', 'E1', '王一')", "('001', 'R2', 'E2', '王二')",
                                "('001001', 'R3', 'E3', '王三')", "('002', 'R4', 'E4', '王四')"})
            Exec(QStringLiteral("INSERT INTO KV_EMPLOYEE_TABLE (COMPANY_ID, EMPLOYEE_RECORD_ID, EMPLOYEE_ID,"
                                " EMPLOYEE_NAME) VALUES ") +
                 row);
    }
    static QStringList Listed(TSelectEmployeeForm* f) {
        QStringList ids;
        TKVQuery* q = f->Query_Select;
        // A query that is not open gives an empty list. Otherwise the cursor goes back to the
        // first row after the walk, so callers can read fields from that row.
        if (!q->Active()) return ids;
        for (q->First(); !q->Eof(); q->Next()) ids << q->FieldByName("EMPLOYEE_ID")->AsString();
        q->First();
        return ids;
    }
};

TEST_F(EmployeePicker, ListsBySubtreeOrByTheDepartmentAlone) {
    auto* f = CreateForm<TSelectEmployeeForm>(nullptr);
    EXPECT_EQ(f->CheckBox1->Caption(), "不显示下级部门人员记录");
    f->Show();
    // Called directly, so the test does not depend on the window really becoming active.
    f->FormActivate(f);
    TTreeNode* root = f->KVTreeView->RootNode();
    EXPECT_EQ(f->KVTreeView->Selected(), root);
    EXPECT_EQ(Listed(f), QStringList({"E1", "E2", "E3", "E4"})) << "the root lists everyone";
    // Changing the box reloads the list at once. For the root this narrows four employees to E1;
    // for department 001 further down it narrows E2 and E3 to E2.
    f->CheckBox1->SetChecked(true);
    EXPECT_EQ(Listed(f), QStringList({"E1"})) << "only the company root's own";
    f->CheckBox1->SetChecked(false);
    f->KVTreeView->SetSelected(Child(f->KVTreeView, root, "001"));
    EXPECT_EQ(Listed(f), QStringList({"E2", "E3"}));
    // The employee rows store only the department's code, so the name shows that the query also
    // brings in the department table.
    EXPECT_EQ(f->Query_Select->FieldByName("COMPANY_NAME")->AsString(), "销售部");
    f->CheckBox1->SetChecked(true);
    EXPECT_EQ(Listed(f), QStringList({"E2"}));

    f->Query_Select->Next();
    EXPECT_TRUE(f->Query_Select->Eof() || f->Query_Select->RecordCount() == 1);
    // Enter accepts like the OK button, and the chosen employee stays readable from the query
    // afterwards.
    WORD enter = VK::Return;
    f->OnKeyDown(f, enter, 0);
    EXPECT_EQ(f->ModalResult(), mrOk);
    EXPECT_EQ(f->Query_Select->FieldByName("EMPLOYEE_NAME")->AsString(), "王二");
    f->Free();
}

TEST_F(EmployeePicker, ASecondShowOfTheSameDepartmentKeepsTheList) {
    auto* f = CreateForm<TSelectEmployeeForm>(nullptr);
    OnNextModal<TSelectEmployeeForm>([](TSelectEmployeeForm* p) { p->Button_OK->Click(); });
    EXPECT_EQ(f->ShowModal(), mrOk);
    // This row is added behind the picker's back: a reload on the second show would list 5
    // employees, the kept list has 4.
    Exec("INSERT INTO KV_EMPLOYEE_TABLE (COMPANY_ID, EMPLOYEE_RECORD_ID, EMPLOYEE_ID) VALUES ('002', 'R5', 'E5')");
    int listed = 0;
    OnNextModal<TSelectEmployeeForm>([&](TSelectEmployeeForm* p) {
        listed = p->Query_Select->RecordCount();
        p->Button_Cancel->Click();
    });
    EXPECT_EQ(f->ShowModal(), mrCancel);
    EXPECT_EQ(listed, 4) << "not reloaded";
    f->Free();
}

TEST_F(EmployeePicker, OkNeedsAnEmployeeUnlessOnlyTheDepartmentCounts) {
    Exec("DELETE FROM KV_EMPLOYEE_TABLE");
    auto* f = CreateForm<TSelectEmployeeForm>(nullptr);
    f->Show();
    f->FormActivate(f);
    f->Button_OK->Click();
    EXPECT_EQ(Boxes.LastText(), "必须选择一个人员记录");
    EXPECT_EQ(f->ModalResult(), mrNone);
    // With NodeOnly set, a department is enough even though the employee list is empty.
    f->NodeOnly = true;
    f->KVTreeView->SetSelected(Child(f->KVTreeView, f->KVTreeView->RootNode(), "002"));
    f->Button_OK->Click();
    EXPECT_EQ(f->ModalResult(), mrOk);
    EXPECT_EQ(f->DeptID(), "002");
    EXPECT_EQ(f->DeptName(), "财务部");
    // The earlier mrOk is cleared, as it would otherwise hide whether the next OK is refused. The
    // recorded boxes are cleared for the same reason.
    f->SetModalResult(mrNone);
    // NodeOnly drops the need for an employee, not for a node: without a selection OK is still
    // refused.
    f->KVTreeView->SetSelected(nullptr);
    Boxes.Clear();
    f->Button_OK->Click();
    EXPECT_EQ(Boxes.LastText(), "必须选择一个部门[节点]");
    EXPECT_EQ(f->ModalResult(), mrNone);
    f->Free();
}
