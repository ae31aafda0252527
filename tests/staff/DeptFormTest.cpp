/*
 * Drives the department window the way a user would, against the database of the staff fixture,
 * and compares the resulting table rows, tree nodes, captions and message texts. Tests that need
 * existing departments write them before Open, then select a node and press buttons, because an
 * added department goes under the selected node. Boxes and Choices stand in for the user's
 * answers, so they are filled before the button press that asks. The print list tests skip the
 * window and build the list straight into a memory dataset.
 */
#include <gtest/gtest.h>

#include <QPointer>
#include <QTest>

#include "DeptFormUnit.h"
#include "DeptRulesUnit.h"
#include "KVChildUnit.h"
#include "PrevFormUnit.h"
#include "StaffFixture.h"
#include "StaffWindowsUnit.h"
#include "WindowFactoryUnit.h"

// The guarded pointer to the window becomes null when the window is destroyed, so TearDown may
// delete it whether or not a test opened one or already removed it.
class DeptWindow : public StaffTest {
protected:
    void SetUp() override {
        StaffTest::SetUp();
        Grant(QStringLiteral("单位部门资料录入编辑"));
    }
    // The preview goes before the window whose report it shows, and both go before the base
    // fixture is taken down. Deleting a null pointer does nothing, so tests that never open either
    // need no special case.
    void TearDown() override {
        delete CurrentPrevForm.data();
        delete Form.data();
        StaffTest::TearDown();
    }
    // The window is created by its registered key, so registration has to come first. A failed
    // ASSERT leaves only this helper, not the calling test; the same holds for Select and AddDept.
    void Open() {
        RegisterStaffWindows();
        Form = dynamic_cast<TDeptForm*>(CreateRegisteredWindow("DeptForm", Main.get()));
        ASSERT_TRUE(Form);
        Form->KVChild->NotTopShow = true;
        Form->KVChild->ShowChild(ChildShowMode);
    }
    // The root is fetched directly and other nodes are looked up by code. The last check makes
    // sure the window followed the selection, since later button presses act on CurrentCode.
    void Select(const QString& code) {
        TTreeNode* node = code == "G001" ? Form->KVTreeView->RootNode() : NodeOf(Form->KVTreeView, code);
        ASSERT_NE(node, nullptr) << code.toStdString();
        Form->KVTreeView->SetSelected(node);
        ASSERT_EQ(Form->CurrentCode, code);
    }
    // Adds a child below the selected node and checks the state on both sides of the save. If a
    // step is refused, the text of the last box is printed as the reason.
    void AddDept(const QString& name) {
        Press(Form->button_add);
        ASSERT_EQ(Form->Query->State(), dsInsert) << Boxes.LastText().toStdString();
        Form->KVDBEdit_DEPT_NAME->SetText(name);
        Press(Form->button_save);
        ASSERT_EQ(Form->Query->State(), dsBrowse) << Boxes.LastText().toStdString();
    }
    // Gives code, parent and order as one text, such as "001/G001/1". The name must be unique in
    // the table for the result to be definite.
    QString Row(const QString& name) {
        return Value("SELECT COMPANY_ID || '/' || PRIOR_ID || '/' || ORDER_ID FROM SYS_COMPANY_TABLE WHERE COMPANY_NAME = " +
                     QuotedStr(name));
    }
    QPointer<TDeptForm> Form;
};

TEST_F(DeptWindow, OpensFromItsWindowKeyOnTheCompanyRoot) {
    Open();
    EXPECT_EQ(Form->objectName(), "DeptForm");
    EXPECT_EQ(Form->windowTitle(), "单位部门资料录入编辑窗口");
    EXPECT_EQ(Form->KVTreeView->RootNode()->Text(), "青岚公司");
    EXPECT_TRUE(Form->Panel_Company->isVisibleTo(Form));
    EXPECT_FALSE(Form->Panel_Dept->isVisibleTo(Form));
    for (TToolButton* b : {Form->button_find, Form->button_check, Form->button_First})
        EXPECT_FALSE(b->Visible()) << b->Name().toStdString();
}

// Each level adds three digits to the parent's code, from 001 down to 001001001001 on the fourth
// level; adding below that is refused before the query enters insert state. The second department
// is added without a new Select, so the root must still be the current node after the first save.
TEST_F(DeptWindow, CodesAndOrdersOverFourLevelsThenTheLevelRefusal) {
    Open();
    AddDept("一部");
    AddDept("二部");
    EXPECT_EQ(Row("一部"), "001/G001/1");
    EXPECT_EQ(Row("二部"), "002/G001/2");
    Select("001");
    EXPECT_TRUE(Form->Panel_Dept->isVisibleTo(Form));
    AddDept("一部甲");
    EXPECT_EQ(Row("一部甲"), "001001/001/1");
    Select("001001");
    AddDept("一部甲一");
    Select("001001001");
    AddDept("一部甲一A");
    EXPECT_EQ(Row("一部甲一A"), "001001001001/001001001/1");
    Select("001001001001");
    const int rows = Count("SELECT COUNT(*) FROM SYS_COMPANY_TABLE");
    Press(Form->button_add);
    EXPECT_EQ(Boxes.LastText(), "部门只能有四级");
    EXPECT_EQ(Form->Query->State(), dsBrowse);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM SYS_COMPANY_TABLE"), rows);
}

TEST_F(DeptWindow, ADepartmentAddedUnderAnUnreadParentShowsOnExpansion) {
    Depts({{"001", "G001", "一部"}, {"001001", "001", "一部甲"}});
    Open();
    Form->KVTreeView->RootNode()->Expand(false);
    TTreeNode* parent = Form->KVTreeView->RootNode()->Item(0);
    Form->KVTreeView->SetSelected(parent);
    ASSERT_EQ(Form->CurrentCode, "001");
    AddDept("一部乙");
    // The parent has one child, so an order taken from the number of children would be 2. The
    // expected 3 shows that it follows the highest order instead, while the code takes the next
    // free suffix, 002.
    EXPECT_EQ(Row("一部乙"), "001002/001/3") << "the order after the highest sibling's";
    // Until it is expanded the parent holds only a placeholder. Adding a child must leave that in
    // place, as a real node beside it would make the branch look read and hide the older sibling.
    ASSERT_EQ(parent->Count(), 1);
    EXPECT_TRUE(TKVTreeView::IsPlaceholder(parent->Item(0)));
    parent->Expand(false);
    ASSERT_EQ(parent->Count(), 2);
    EXPECT_EQ(parent->Item(1)->Text(), "一部乙");
}

TEST_F(DeptWindow, DeleteGuardsInOrderThenTheDelete) {
    Depts({{"001", "G001", "一部"}, {"001001", "001", "一部甲"}, {"002", "G001", "二部"}, {"003", "G001", "三部"}});
    Employee("E1", "002", "00001", "王");
    Open();
    const struct {
        const char* Code;
        const char* Text;
    } refusals[] = {{"G001", "根节点不能删除"},
                    {"001", "请先删除该部门的下级部门"},
                    {"002", "员工数据库中有对该记录的引用,记录不能删除"}};
    // Each entry trips one guard: the root, a department with a child, and one with an employee.
    // The boxes are cleared first so that an earlier text cannot satisfy the check, and the row
    // count must stay at 4.
    for (const auto& r : refusals) {
        Select(r.Code);
        Boxes.Clear();
        Press(Form->button_delete);
        EXPECT_EQ(Boxes.LastText(), r.Text) << r.Code;
        EXPECT_EQ(Count("SELECT COUNT(*) FROM SYS_COMPANY_TABLE"), 4);
    }
    EXPECT_EQ(DeptDeleteRefusal(nullptr, "G001"), "必须选择一个节点");
    Select("003");
    // Answers the confirmation with yes; department 003 has neither children nor employees, so no
    // guard stops it.
    Boxes.Answers = {true};
    Press(Form->button_delete);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM SYS_COMPANY_TABLE WHERE COMPANY_ID = '003'"), 0);
    EXPECT_EQ(NodeOf(Form->KVTreeView, "003"), nullptr);
}

TEST_F(DeptWindow, EditingTheRootMakesTheCompanyRowAndSpreadsItsName) {
    Open();
    // A caption that differs from both expected ones, so the later check proves that saving really
    // changed it.
    Main->SetCaption("旧");
    Press(Form->button_edit);
    // The table has no row for the company yet, so editing the root starts an insert. The second
    // edit below finds the row and must change it instead of adding another.
    ASSERT_EQ(Form->Query->State(), dsInsert);
    Form->KVDBEdit_COMPANY_NAME->SetText("新岚公司");
    Form->Query->FieldByName("COMPANY_PHONE")->SetAsString("0532-1");
    Form->Query->FieldByName("COMPANY_FAX")->SetAsString("0532-2");
    Press(Form->button_save);
    ASSERT_EQ(Form->Query->State(), dsBrowse) << Boxes.LastText().toStdString();
    EXPECT_EQ(Value("SELECT COMPANY_NAME || '/' || PRIOR_ID FROM SYS_COMPANY_TABLE WHERE COMPANY_ID = 'G001'"),
              "新岚公司/G002");
    EXPECT_EQ(Form->KVTreeView->RootNode()->Text(), "新岚公司");
    EXPECT_EQ(CurrentCompanyName, "新岚公司");
    EXPECT_EQ(CompanyPhone, "0532-1");
    EXPECT_EQ(CompanyFax, "0532-2");
    EXPECT_EQ(Main->Caption(), "新岚公司zezodered");
    // A second edit changes the same row.
    Press(Form->button_edit);
    ASSERT_EQ(Form->Query->State(), dsEdit);
    Form->KVDBEdit_COMPANY_NAME->SetText("岚");
    Press(Form->button_save);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM SYS_COMPANY_TABLE"), 1);
    EXPECT_EQ(Main->Caption(), "岚zezodered");
}

TEST_F(DeptWindow, TheDepartmentNameTakesTwentyBytes) {
    Open();
    Press(Form->button_add);
    const auto type = [this](const QString& text) {
        for (QChar ch : text) {
            QTest::sendKeyEvent(QTest::Press, Form->KVDBEdit_DEPT_NAME->Widget(), Qt::Key_unknown, QString(ch),
                                Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, Form->KVDBEdit_DEPT_NAME->Widget(), Qt::Key_unknown, QString(ch),
                                Qt::NoModifier);
        }
    };
    // Twelve characters are typed at two bytes each in the Chinese code page; ten fill the 20
    // bytes and the last two are dropped. The single byte "a" then no longer fits either.
    type("一二三四五六七八九十甲乙");
    EXPECT_EQ(Form->KVDBEdit_DEPT_NAME->Text(), "一二三四五六七八九十");
    type("a");
    EXPECT_EQ(Form->KVDBEdit_DEPT_NAME->Text(), "一二三四五六七八九十");
    Press(Form->button_cancel);
}

// Outline numbers with their filler blanks for sibling counts either side of 10 and 100; every row
// carries its department's phone.
TEST_F(DeptWindow, PrintListIndentsNumbersAndPhones) {
    TMemDataSet list;
    for (const char* name : {"COMPANY_ID", "COMPANY_NAME", "COMPANY_PHONE", "NOTE"})
        list.AddField(name, ftString, 120);
    list.CreateDataSet();
    // Rows pairs a zero-based list position with the expected name. The child and grandchild of D1
    // take positions 1 and 2, so from D2 on, department k stands at k + 1: D9 at 10 and D100 at
    // 101. Sibling numbers are filled to the width of the largest, so "1." gets two blanks when
    // there are 100.
    const struct {
        int Siblings;
        std::vector<std::pair<int, QString>> Rows;
    } cases[] = {
        {9, {{0, "1.D1"}, {1, "  1.子"}, {2, "    1.孙"}, {10, "9.D9"}}},
        {10, {{0, "1. D1"}, {11, "10.D10"}}},
        {99, {{10, "9. D9"}, {100, "99.D99"}}},
        {100, {{0, "1.  D1"}, {11, "10. D10"}, {101, "100.D100"}}},
    };
    for (const auto& c : cases) {
        Exec("DELETE FROM SYS_COMPANY_TABLE");
        std::vector<std::array<QString, 3>> rows;
        for (int i = 1; i <= c.Siblings; ++i)
            rows.push_back({QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0')), "G001", QStringLiteral("D%1").arg(i)});
        rows.push_back({"001001", "001", "子"});
        rows.push_back({"001001001", "001001", "孙"});
        Depts(rows);
        list.EmptyDataSet();
        BuildDeptPrintList("G001", true, list);
        // The siblings plus the one child and one grandchild; the starting root itself is not
        // listed.
        ASSERT_EQ(list.RecordCount(), c.Siblings + 2);
        for (const auto& [index, name] : c.Rows) {
            // Record numbers start at 1, the positions in the table at 0.
            list.SetRecNo(index + 1);
            EXPECT_EQ(list.FieldByName("COMPANY_NAME")->AsString(), name) << c.Siblings << " siblings, row " << index;
        }
    }
    list.EmptyDataSet();
    // Started from a department instead of the root, the list begins with that department itself,
    // unindented. Without numbering only the two blanks per level remain.
    BuildDeptPrintList("001", false, list);
    list.First();
    EXPECT_EQ(list.FieldByName("COMPANY_NAME")->AsString(), "D1");
    EXPECT_EQ(list.FieldByName("COMPANY_PHONE")->AsString(), "D1电话");
    list.Next();
    EXPECT_EQ(list.FieldByName("COMPANY_NAME")->AsString(), "  子");
    EXPECT_EQ(list.FieldByName("COMPANY_PHONE")->AsString(), "子电话");
}

// A damaged table where a department stands below its own child: the list ends there instead of
// going round; siblings keep their ORDER_ID order whatever the order they were written in.
TEST_F(DeptWindow, PrintListStopsAtADepartmentBelowItself) {
    TMemDataSet list;
    for (const char* name : {"COMPANY_ID", "COMPANY_NAME", "COMPANY_PHONE", "NOTE"})
        list.AddField(name, ftString, 120);
    list.CreateDataSet();
    Depts({{"002", "G001", "乙"}, {"001", "G001", "甲"}, {"001001", "001", "子"}, {"001", "001001", "甲again"}});
    // Code 001 is in the table twice, so the parent is needed to reach only the row below the
    // root. With these orders 甲 comes before 乙, although 乙 was written first.
    Exec("UPDATE SYS_COMPANY_TABLE SET ORDER_ID = 1 WHERE COMPANY_ID = '001' AND PRIOR_ID = 'G001'");
    Exec("UPDATE SYS_COMPANY_TABLE SET ORDER_ID = 2 WHERE COMPANY_ID = '002'");
    BuildDeptPrintList("G001", false, list);
    QStringList names;
    for (list.First(); !list.Eof(); list.Next())
        names << list.FieldByName("COMPANY_NAME")->AsString();
    // The walk goes 001, 001001, then 001 again, which is listed once more but not entered; the
    // remaining sibling still follows.
    EXPECT_EQ(names, QStringList({"甲", "  子", "    甲again", "乙"}));
}

// 35 detail rows a page, the total from the one preparation, the phone printed.
TEST_F(DeptWindow, BothReportsPageAtThirtyFiveRows) {
    // The counts sit on both sides of a page boundary: 35 rows fill one page and 36 need a second,
    // 70 fill two and 71 need a third.
    const struct {
        int Depts;
        int Choice;
        int Pages;
    } cases[] = {{35, 1, 1}, {36, 1, 2}, {70, 2, 2}, {71, 2, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Depts);
        // The preview and window of the previous pass must go before the table is refilled, as
        // Open makes a new window for each case.
        delete CurrentPrevForm.data();
        delete Form.data();
        Exec("DELETE FROM SYS_COMPANY_TABLE");
        std::vector<std::array<QString, 3>> rows;
        for (int i = 1; i <= c.Depts; ++i)
            rows.push_back({QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0')), "G001", QStringLiteral("部%1").arg(i)});
        Depts(rows);
        Open();
        Choices.Answers = {c.Choice};
        Form->button_print->Click();
        ASSERT_NE(CurrentPrevForm.data(), nullptr);
        EXPECT_TRUE(CurrentPrevForm->Button_Excel->isVisibleTo(CurrentPrevForm));
        TQuickRep* report = c.Choice == 1 ? Form->RepDept : Form->RepDeptOrder;
        ASSERT_EQ(report->PageCount(), c.Pages);
        for (int page = 0; page < c.Pages; ++page) {
            const QStringList texts = report->PageTexts(page);
            EXPECT_TRUE(texts.contains(QStringLiteral("共%1页").arg(c.Pages))) << texts.join("|").toStdString();
            EXPECT_TRUE(texts.contains("青岚公司"));
        }
        const QStringList first = report->PageTexts(0);
        EXPECT_TRUE(first.contains("单位部门资料"));
        EXPECT_TRUE(first.contains("联系电话"));
        EXPECT_TRUE(first.contains("部1电话"));
        // Only the second report has the sequence number column; the first carries outline numbers
        // in the name, with one filler blank here because the sibling counts have two digits.
        EXPECT_EQ(first.contains("序号"), c.Choice == 2);
        EXPECT_TRUE(first.contains(c.Choice == 1 ? "1. 部1" : "部1")) << first.join("|").toStdString();
    }
}

TEST_F(DeptWindow, TheNumberedListOfNoDepartmentsIsNotPrinted) {
    Open();
    Choices.Answers = {2};
    Form->button_print->Click();
    EXPECT_EQ(CurrentPrevForm.data(), nullptr);
    EXPECT_EQ(Boxes.LastText(), "没有数据，不能打印");
    // The choice window is still asked once, even though nothing gets printed.
    ASSERT_EQ(Choices.Asked.size(), 1u);
    EXPECT_EQ(Choices.Asked[0].Caption, "打印选择窗口");
}
