/*
 * Drives the product type window through its own buttons and fields, then checks the type table,
 * the tree and the recorded message boxes. Tests that need existing rows seed them with Types
 * before Open, then choose a node and act through AddType or a button click. Order matters: an add
 * goes under the selected node, so the selection comes first, and the answer to a question box is
 * queued before the click that asks it. A type's code is its parent's code plus three digits,
 * except that codes directly under the root G001 start at 001.
 */
#include <array>
#include <gtest/gtest.h>

#include "EndproductTypeFormUnit.h"
#include "ProductsFixture.h"
#include "ProductsWindowsUnit.h"
#include "WindowFactoryUnit.h"

namespace {

// Lists direct children only, in tree order. A null node gives an empty list, and the placeholder
// under an unopened node would be listed like any other child.
QStringList ChildCaptions(TTreeNode* node) {
    QStringList out;
    for (int i = 0; node && i < node->Count(); ++i)
        out << node->Item(i)->Text();
    return out;
}

}  // namespace

class EndproductTypes : public ProductsTest {
protected:
    void SetUp() override {
        ProductsTest::SetUp();
        GrantAll(QStringLiteral("产品类别资料录入编辑"));
    }
    void TearDown() override {
        // Form is a QPointer, so it is already null if the window has been destroyed and is not
        // freed twice.
        if (Form)
            Form->Free();
        ProductsTest::TearDown();
    }
    TEndproductTypeForm* Open() {
        Form = CreateForm<TEndproductTypeForm>(nullptr);
        Form->KVChild->NotTopShow = true;
        Form->Show();
        return Form;
    }
    void Select(const QString& code) {
        TTreeNode* node = code == "G001" ? Form->KVTreeView->RootNode() : NodeOf(Form->KVTreeView, code);
        ASSERT_NE(node, nullptr) << code.toStdString();
        Form->KVTreeView->SetSelected(node);
        // The form must have followed the selection, because later adds, edits and deletes act on
        // it. A failed ASSERT ends only this helper, not the calling test.
        ASSERT_EQ(Form->CurrentTypeCode, code);
    }
    // Adds under the selected node and leaves the selection there, so two calls in a row make
    // siblings. With a blank order the form fills ORDER_ID itself.
    void AddType(const QString& name, const QString& order = QString()) {
        Click(Form->button_add);
        ASSERT_EQ(Form->Query->State(), dsInsert) << Boxes.LastText().toStdString();
        Form->Query->FieldByName("ENDPRODUCT_TYPE_NAME")->SetAsString(name);
        if (!order.isEmpty())
            Form->Query->FieldByName("ORDER_ID")->SetAsString(order);
        Click(Form->button_save);
        ASSERT_EQ(Form->Query->State(), dsBrowse) << Boxes.LastText().toStdString();
    }
    // Takes code, parent code and name, and writes straight to the table, bypassing the form's
    // checks. ORDER_ID runs on through the whole list instead of restarting per parent: 001,
    // 001001 and 002 get 1, 2 and 3.
    void Types(const std::vector<std::array<QString, 3>>& rows) {
        for (const auto& [code, parent, name] : rows)
            Exec(QStringLiteral("INSERT INTO BOM_ENDPRODUCT_TYPE_TABLE (ENDPRODUCT_TYPE_ID, PRIOR_ID, "
                                "ENDPRODUCT_TYPE_NAME, ORDER_ID) VALUES (%1, %2, %3, %4)")
                     .arg(QuotedStr(code), QuotedStr(parent), QuotedStr(name))
                     .arg(++FOrder));
    }
    // Finds the row by name, so a test must keep its type names distinct.
    QString CodeOf(const QString& name) {
        return Value("SELECT ENDPRODUCT_TYPE_ID FROM BOM_ENDPRODUCT_TYPE_TABLE WHERE ENDPRODUCT_TYPE_NAME = " +
                     QuotedStr(name));
    }
    QString OrderOf(const QString& name) {
        return Value("SELECT ORDER_ID FROM BOM_ENDPRODUCT_TYPE_TABLE WHERE ENDPRODUCT_TYPE_NAME = " + QuotedStr(name));
    }
    int Count(const QString& sql) { return Value(sql).toInt(); }

    QPointer<TEndproductTypeForm> Form;
    // Last ORDER_ID used by Types. Each test runs on a new fixture object, so it starts again from
    // 0.
    int FOrder = 0;
};

TEST_F(EndproductTypes, OpensFromItsWindowKeyWithItsCaptionAndControls) {
    RegisterProductsWindows();
    // A window of another class makes the cast give null, which stops the test at the next line.
    // Keeping the window in Form leaves the freeing to TearDown.
    Form = dynamic_cast<TEndproductTypeForm*>(CreateRegisteredWindow("EndproductTypeForm", nullptr));
    ASSERT_TRUE(Form);
    EXPECT_EQ(Form->objectName(), "EndproductTypeForm");
    EXPECT_EQ(Form->windowTitle(), "产品类别资料录入编辑窗口");
    EXPECT_EQ(Form->KVTreeView->RootNode()->Text(), "产品类别");
    for (TToolButton* b : {Form->button_find, Form->button_print, Form->button_First, Form->button_check})
        EXPECT_FALSE(b->Visible()) << b->Name().toStdString();
}

TEST_F(EndproductTypes, CodesAndOrdersAcrossFourLevelsAndNoFifth) {
    Open();
    Select("G001");
    AddType("饮用水");
    AddType("饮水机");
    EXPECT_EQ(CodeOf("饮用水") + "/" + OrderOf("饮用水"), "001/1");
    EXPECT_EQ(CodeOf("饮水机") + "/" + OrderOf("饮水机"), "002/2");
    EXPECT_EQ(ChildCaptions(Form->KVTreeView->RootNode()), QStringList({"饮用水", "饮水机"}));
    QString parent = "001";
    // Each round goes one level down: 001001, 001001001, 001001001001. The order is 1 each time
    // because the new type is the first under its parent.
    for (const QString& name : {QStringLiteral("桶装"), QStringLiteral("大桶"), QStringLiteral("十九升")}) {
        Select(parent);
        AddType(name);
        EXPECT_EQ(CodeOf(name), parent + "001");
        EXPECT_EQ(OrderOf(name), "1");
        parent += "001";
    }
    Select("001001001001");
    // Drops earlier texts, so the refusal read below can only come from this add.
    Boxes.Clear();
    Click(Form->button_add);
    EXPECT_EQ(Boxes.LastText(), "产品类别只能有四级");
    EXPECT_EQ(Form->Query->State(), dsBrowse);
    // Two types on the first level and one on each of the three below; the refused add left no
    // row.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM BOM_ENDPRODUCT_TYPE_TABLE"), 5);
    EXPECT_EQ(Value("SELECT CREATE_NAME FROM BOM_ENDPRODUCT_TYPE_TABLE WHERE ENDPRODUCT_TYPE_ID = '001'"), "张三");
}

TEST_F(EndproductTypes, ACodeAfterADeleteAndAnOrderASiblingHolds) {
    Types({{"001", "G001", "饮用水"}, {"002", "G001", "饮水机"}});
    Open();
    Select("001");
    Boxes.Answers = {true};
    Click(Form->button_delete);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM BOM_ENDPRODUCT_TYPE_TABLE WHERE ENDPRODUCT_TYPE_ID = '001'"), 0);
    EXPECT_EQ(ChildCaptions(Form->KVTreeView->RootNode()), QStringList({"饮水机"}));
    Select("G001");
    AddType("配件");
    // The new code follows the highest one left, 002, and does not refill the gap at 001.
    // Numbering by row count would give 002 again, which is taken.
    EXPECT_EQ(CodeOf("配件"), "003");
    // An order a sibling holds, typed into "序号".
    Click(Form->button_add);
    Form->Query->FieldByName("ENDPRODUCT_TYPE_NAME")->SetAsString("杯子");
    // On a new row a taken order does not block the save: the row is stored with another one. On
    // an edited row the same input is refused with "序号重复".
    Form->Query->FieldByName("ORDER_ID")->SetAsString(OrderOf("配件"));
    Click(Form->button_save);
    EXPECT_EQ(Form->Query->State(), dsBrowse) << Boxes.LastText().toStdString();
    EXPECT_NE(OrderOf("杯子"), OrderOf("配件"));
}

TEST_F(EndproductTypes, AChildOfAnUnopenedNodeShowsWhenItOpens) {
    Types({{"001", "G001", "饮用水"}, {"001001", "001", "桶装"}});
    Open();
    TTreeNode* node = Form->KVTreeView->RootNode();
    // Opens one level only, so the first-level node exists while its own children are still
    // unread.
    node->Expand(false);
    ASSERT_EQ(ChildCaptions(node), QStringList({"饮用水"}));
    TTreeNode* water = node->Item(0);
    Form->KVTreeView->SetSelected(water);
    // The rest of the test means something only if selecting the node has not opened it.
    ASSERT_TRUE(TKVTreeView::IsPlaceholder(water->GetFirstChild()));
    AddType("瓶装");
    EXPECT_TRUE(TKVTreeView::IsPlaceholder(water->GetFirstChild())) << "no node before the first opening";
    water->Expand(false);
    // The first opening reads both children from the table and replaces the placeholder.
    EXPECT_EQ(ChildCaptions(water), QStringList({"桶装", "瓶装"}));
}

TEST_F(EndproductTypes, RenamingTheSelectedTypeRenamesItsNode) {
    Types({{"001", "G001", "饮用水"}});
    Open();
    Select("001");
    Click(Form->button_edit);
    ASSERT_EQ(Form->Query->State(), dsEdit);
    // The tree is locked during an edit, so the selection cannot move away from the row being
    // changed.
    EXPECT_FALSE(Form->KVTreeView->Enabled());
    Form->Query->FieldByName("ENDPRODUCT_TYPE_NAME")->SetAsString("纯净水");
    Click(Form->button_save);
    EXPECT_TRUE(Form->KVTreeView->Enabled());
    EXPECT_EQ(NodeOf(Form->KVTreeView, "001")->Text(), "纯净水");
    QString stored;
    // The node's name is read separately from its caption, and the rename must reach both.
    Form->KVTreeView->GetNodeName(NodeOf(Form->KVTreeView, "001"), stored);
    EXPECT_EQ(stored, "纯净水");
}

TEST_F(EndproductTypes, SaveRefusalsKeepTheEditAndFocusTheirEdit) {
    Types({{"001", "G001", "饮用水"}, {"001001", "001", "桶装"}, {"002", "G001", "饮水机"}});
    Open();
    Select("001");
    Click(Form->button_edit);
    Form->Query->FieldByName("ENDPRODUCT_TYPE_NAME")->SetAsString("");
    Boxes.Clear();
    Click(Form->button_save);
    EXPECT_EQ(Boxes.LastText(), "产品类别必须有一个值");
    EXPECT_EQ(Form->Query->State(), dsEdit);
    // Ends the edit, so that the next type can be selected and edited.
    Click(Form->button_cancel);
    EXPECT_EQ(Value("SELECT ENDPRODUCT_TYPE_NAME FROM BOM_ENDPRODUCT_TYPE_TABLE WHERE ENDPRODUCT_TYPE_ID = '001'"),
              "饮用水");

    // A sibling's order typed into an edited type.
    Select("002");
    Click(Form->button_edit);
    // 饮用水 was seeded first and holds order 1; 002 was seeded third and holds 3, so this is a real
    // clash.
    Form->Query->FieldByName("ORDER_ID")->SetAsString(OrderOf("饮用水"));
    Boxes.Clear();
    Click(Form->button_save);
    EXPECT_EQ(Boxes.LastText(), "序号重复");
    EXPECT_EQ(Form->Query->State(), dsEdit);
    // hasFocus needs an active window, which a test run may not have; focusWidget still names the
    // control that was given the focus.
    EXPECT_TRUE(Form->KVDBEdit3->hasFocus() || Form->focusWidget() == Form->KVDBEdit3);
    Click(Form->button_cancel);
}

TEST_F(EndproductTypes, DeleteGuardsWithTheirTexts) {
    Types({{"001", "G001", "饮用水"}, {"001001", "001", "桶装"}, {"002", "G001", "饮水机"},
           {"002001", "002", "立式"}, {"003", "G001", "配件"}});
    Exec("INSERT INTO BOM_ENDPRODUCT_TABLE (ENDPRODUCT_RECORD_ID, ENDPRODUCT_TYPE_ID, ENDPRODUCT_NAME) VALUES "
         "('R1', '003', '水嘴')");
    const struct {
        const char* Code;
        // Covers both states of a parent: opened, with real child nodes, and unopened, where the
        // tree holds no real children to judge by.
        bool OpenFirst;
        const char* Text;
    } cases[] = {
        {"001", true, "请先删除该产品类别的下级产品类别"},
        {"002", false, "请先删除该产品类别的下级产品类别"},
        {"003", false, "该产品类别下有产品资料,不能删除该产品类别"},
    };
    Open();
    for (const auto& c : cases) {
        TTreeNode* node = NodeOf(Form->KVTreeView, c.Code);
        ASSERT_NE(node, nullptr);
        if (c.OpenFirst)
            node->Expand(false);
        Form->KVTreeView->SetSelected(node);
        Boxes.Clear();
        // A yes is ready, so a guard that wrongly let the delete through would really remove the
        // row and show in the final count.
        Boxes.Answers = {true};
        Click(Form->button_delete);
        // Comparing the whole list proves that the refusal was the only box and no confirmation
        // came before it.
        EXPECT_EQ(Boxes.Texts(), std::vector<QString>{QString::fromUtf8(c.Text)}) << c.Code;
    }
    Select("G001");
    Click(Form->button_delete);
    EXPECT_EQ(Boxes.LastText(), "根节点不能删除");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM BOM_ENDPRODUCT_TYPE_TABLE"), 5);
}
