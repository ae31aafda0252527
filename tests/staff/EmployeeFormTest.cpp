/*
 * Drives the employee list window and its editor against a fresh database and checks what they
 * store, show and refuse. EmployeeList fills departments and employees, opens the window by its
 * registered key and has helpers that move the window's own query; EmployeeDelete adds attachment
 * rows and files. The dialogs are modal, so a test registers the handler or queues the answer
 * first and then clicks the button that opens the dialog. Results are read back from the window,
 * from the recorded message boxes and by SQL on the tables.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QPointer>

#include "EditEmployeeFormUnit.h"
#include "EmployeeFormUnit.h"
#include "EmployeeListRulesUnit.h"
#include "FieldLayoutTableUnit.h"
#include "KVChildUnit.h"
#include "KVFunUnit.h"
#include "SelectDeptFormUnit.h"
#include "SetEmployeeFieldFormUnit.h"
#include "StaffFixture.h"
#include "StaffWindowsUnit.h"
#include "SysOptionsUnit.h"
#include "WindowFactoryUnit.h"

// Four employees are spread over a two-level tree: E1 in 001, E2 in its child 001001, E3 in 002
// and E4 in the company root G001 itself. A child's code begins with its parent's code. The lists
// expected in the tests depend on this placement, so moving an employee here changes them.
class EmployeeList : public StaffTest {
protected:
    void SetUp() override {
        // The base set-up has to run first, because the grants and inserts below need its tables.
        StaffTest::SetUp();
        Grant(QStringLiteral("单位员工资料录入编辑"));
        Depts({{"001", "G001", "一部"}, {"001001", "001", "一部甲"}, {"002", "G001", "二部"}});
        Employee("E1", "001", "00001", "王");
        Employee("E2", "001001", "00002", "李");
        Employee("E3", "002", "00003", "赵");
        Employee("E4", "G001", "00004", "钱");
    }
    void TearDown() override {
        // The window must go before the base tear-down, which flushes deferred deletes and fails
        // on recorded exceptions. If the window is already destroyed, the QPointer is null and the
        // delete does nothing.
        delete Form.data();
        StaffTest::TearDown();
    }
    // Opens the list; the sort asked at once is answered with the order number.
    void Open() {
        RegisterStaffWindows();
        // The answer is queued before the window exists, because the sort question comes up while
        // it opens. A failed ASSERT further down leaves this helper but not the calling test.
        Choices.Answers = {1};
        Form = dynamic_cast<TEmployeeForm*>(CreateRegisteredWindow("EmployeeForm", Main.get()));
        ASSERT_TRUE(Form);
        Form->KVChild->NotTopShow = true;
        Form->KVChild->ShowChild(ChildShowMode);
    }
    void Select(const QString& code) {
        // The root node is fetched directly when its code G001 is given; other codes are looked up
        // in the tree. Setting the selection is what makes the window load the department.
        TTreeNode* node = code == "G001" ? Form->KVTreeView->RootNode() : NodeOf(Form->KVTreeView, code);
        ASSERT_NE(node, nullptr) << code.toStdString();
        Form->KVTreeView->SetSelected(node);
    }
    // Reads the ids in the order the query holds them and then returns to the first row. This
    // moves the window's current row, so a test that acts on one employee has to call Locate after
    // Listed.
    QStringList Listed() {
        QStringList ids;
        for (Form->Query->First(); !Form->Query->Eof(); Form->Query->Next())
            ids << Form->Query->FieldByName("EMPLOYEE_RECORD_ID")->AsString();
        Form->Query->First();
        return ids;
    }
    // Leaves the query on the matching row, which is the row the window's buttons then act on. If
    // the id is not found, the query stays at its end.
    bool Locate(const QString& id) {
        for (Form->Query->First(); !Form->Query->Eof(); Form->Query->Next())
            if (Form->Query->FieldByName("EMPLOYEE_RECORD_ID")->AsString() == id)
                return true;
        return false;
    }
    // Adds through the editor opened by 增加: Fill types into it, then 保存; the editor is closed after.
    void AddInEditor(std::function<void(TEditEmployeeForm*)> Fill) {
        // The handler is registered before the click because the editor runs modally inside Click.
        // Fill is captured by value, so the stored handler owns its copy.
        OnNextModal<TEditEmployeeForm>([Fill](TEditEmployeeForm* e) {
            Fill(e);
            Press(e->button_save);
            // A state other than dsBrowse means the save was refused. Cancelling drops the pending
            // record so that the editor can be closed and Click can return.
            if (e->EditDataSet->State() != dsBrowse)
                Press(e->button_cancel);
            e->Close();
        });
        Form->button_add->Click();
    }
    QPointer<TEmployeeForm> Form;
};

// The first opening fills the empty layout table with 13 rows. One row is then deleted and the
// window opened again: the count stays at 12, so seeding depends on the table being empty and not
// on single missing fields.
TEST_F(EmployeeList, OpensFromItsKeyAndSeedsTheLayoutOnce) {
    Open();
    EXPECT_EQ(Form->objectName(), "EmployeeForm");
    EXPECT_EQ(Form->windowTitle(), "员工资料录入编辑窗口");
    EXPECT_EQ(Form->KVTreeView->RootNode()->Text(), "青岚公司");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM SYS_EMPLOYEE_FIELD_TABLE"), 13);
    EXPECT_EQ(Value("SELECT FIELD_ORDER FROM SYS_EMPLOYEE_FIELD_TABLE WHERE FIELD_NAME = 'EMPLOYEE_TEXT_NOTE'"), "22");
    EXPECT_EQ(Choices.Asked.at(0).Caption, "排序方式选择");
    EXPECT_EQ(Choices.Asked.at(0).Items.at(0), "按排列序号排序");
    EXPECT_TRUE(Form->button_check->Visible());
    EXPECT_FALSE(Form->button_save->Visible());
    delete Form.data();
    Exec("DELETE FROM SYS_EMPLOYEE_FIELD_TABLE WHERE FIELD_NAME = 'EMPLOYEE_TEXT_FIELD6'");
    Open();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM SYS_EMPLOYEE_FIELD_TABLE"), 12) << "a table with rows is left alone";
}

// Columns, print fields and sort keys follow the layout; the fixed columns come behind it.
TEST_F(EmployeeList, ArraysFollowTheLayout) {
    TKVQuery layout;
    layout.SetDatabaseName(MainDatabaseName);
    layout.SQL().SetText(EmployeeFieldLayout().LayoutSql);
    // Each case gives layout rows, the columns they should produce and the sort captions. A row
    // whose flag is 是 adds its caption to the sorts: in the second case 姓名 has the flag and 工号 has
    // not, which gives 排列序号 and 姓名. The order number is offered even for an empty layout.
    const struct {
        std::vector<TLayoutRow> Rows;
        QStringList Columns;  // the layout's part
        QStringList Sorts;
    } cases[] = {
        {EmployeeFieldLayout().DefaultRows,
         {"EMPLOYEE_ID", "EMPLOYEE_NAME", "EMPLOYEE_TEXT_FIELD1", "EMPLOYEE_DATE_FIELD1", "EMPLOYEE_TEXT_FIELD2",
          "EMPLOYEE_TEXT_FIELD3", "EMPLOYEE_TEXT_FIELD4", "EMPLOYEE_TEXT_FIELD5", "EMPLOYEE_DATE_FIELD2",
          "EMPLOYEE_TEXT_FIELD6", "EMPLOYEE_NUMBER_FIELD1", "EMPLOYEE_NUMBER_FIELD2", "EMPLOYEE_TEXT_NOTE"},
         {"排列序号", "员工编号", "员工姓名", "出生日期", "任职日期", "养老保险", "医疗保险"}},
        {{{"EMPLOYEE_ID", "工号", "String", 13, 8, "T", {}, 1},
          {"EMPLOYEE_NAME", "姓名", "String", 20, 10, "T", "是", 2},
          {"EMPLOYEE_TEXT_FIELD9", "籍贯", "String", 50, 10, "DT", {}, 3}},
         {"EMPLOYEE_ID", "EMPLOYEE_NAME", "EMPLOYEE_TEXT_FIELD9"},
         {"排列序号", "姓名"}},
        {{}, {}, {"排列序号"}},
    };
    for (const auto& c : cases) {
        Exec("DELETE FROM SYS_EMPLOYEE_FIELD_TABLE");
        if (!c.Rows.empty())
            Exec(LayoutRowsInsertSql("SYS_EMPLOYEE_FIELD_TABLE", c.Rows));
        // The query still holds the rows of the previous case, so it is closed and opened again
        // before the arrays are built.
        layout.CloseQuery();
        layout.OpenQuery();
        TListFieldArrays arrays;
        BuildEmployeeListArrays(&layout, arrays);
        QStringList columns, print;
        for (const TFieldsData& d : *arrays.Columns)
            columns << d.FieldName;
        for (const TPrintFields& p : arrays.Print)
            print << p.FieldName;
        // Seven fixed columns follow the layout's part in the grid. The print fields hold the
        // layout's part alone, so the two lists differ by exactly those seven.
        EXPECT_EQ(columns, c.Columns + QStringList({"CREATE_NAME", "CREATE_DATE", "EDIT_NAME", "EDIT_DATE",
                                                   "EMPLOYEE_RECORD_ID", "COMPANY_ID", "EMPLOYEE_ORDER_ID"}));
        EXPECT_EQ(print, c.Columns);
        EXPECT_EQ(arrays.SortCaptions, c.Sorts);
        // The order number comes first and the employee number decides between equal order
        // numbers.
        EXPECT_EQ(arrays.SortFields.at(0), "EMPLOYEE_ORDER_ID,EMPLOYEE_ID");
        if (!c.Rows.empty()) {
            EXPECT_EQ(arrays.Columns->at(0).Footer, "合计:");
            EXPECT_EQ(arrays.Columns->at(1).Footer, "@Count");
            EXPECT_EQ(EmployeeIDCaption, c.Rows[0].Caption);
        }
    }
    // This caption was set by the second case. The third case has an empty layout and leaves it as
    // it was, so captions outlive a rebuild that does not mention their field.
    EXPECT_EQ(EmployeeTextField9Caption, "籍贯");
}

// E4 sits directly in the root, so it shows up under G001 and under neither department. The walk
// goes from the whole company to 001 with its child and then to 001001 alone, before a find is
// laid over the department filter.
TEST_F(EmployeeList, ADepartmentListsItsSubtreeTheRootEverybodyAndAFindStays) {
    Open();
    EXPECT_EQ(Listed(), QStringList({"E1", "E2", "E3", "E4"}));
    Select("001");
    EXPECT_EQ(Listed(), QStringList({"E1", "E2"}));
    Select("001001");
    EXPECT_EQ(Listed(), QStringList({"E2"}));
    Form->FindCondition = "(EMPLOYEE_NAME <> '李')";
    // LoadedCode names the department already listed. It is cleared so that LoadEmployees queries
    // 001001 again with the new condition; E2 is the one employee there and is called 李, so
    // nothing remains.
    Form->LoadedCode.clear();
    Form->LoadEmployees();
    EXPECT_TRUE(Listed().isEmpty());
    Select("001");
    EXPECT_EQ(Listed(), QStringList({"E1"})) << "the find is kept for another department";
    Select("G001");
    EXPECT_EQ(Listed(), QStringList({"E1", "E3", "E4"}));
    EXPECT_EQ(Choices.Asked.size(), 1u) << "changing departments keeps the order";
}

TEST_F(EmployeeList, NumberingOnGivesTheNextFiveDigits) {
    // The option is saved before the window opens. With 00001 to 00004 in the table, the editor
    // proposes 00005. The test enters just the name, so the number and the department 002 in the
    // stored row come from the editor.
    SaveSysIDValue(SysIDKey::AutoEmployeeNumber, "是");
    Open();
    Select("002");
    AddInEditor([this](TEditEmployeeForm* e) {
        EXPECT_EQ(e->KVDBEdit41->Text(), "00005");
        EXPECT_EQ(e->Label24->Caption(), "二部");
        e->EditDataSet->FieldByName("EMPLOYEE_NAME")->SetAsString("孙");
    });
    EXPECT_EQ(Value("SELECT EMPLOYEE_ID || '/' || COMPANY_ID FROM KV_EMPLOYEE_TABLE WHERE EMPLOYEE_NAME = '孙'"),
              "00005/002")
        << Boxes.LastText().toStdString();
}

// The number 00003 belongs to E3. The refused save must keep the record in insert state with the
// focus in the number box, so that the user can correct it. AddInEditor then tries the save once
// more, is refused again and cancels, which is why no row for 周 is left.
TEST_F(EmployeeList, ADuplicateNumberIsRefusedInTheEditorAndLaterTouchesNothingClosed) {
    Open();
    Select("002");
    AddInEditor([this](TEditEmployeeForm* e) {
        EXPECT_TRUE(e->KVDBEdit41->Text().isEmpty()) << "numbering off: the number is typed";
        e->EditDataSet->FieldByName("EMPLOYEE_ID")->SetAsString("00003");
        e->EditDataSet->FieldByName("EMPLOYEE_NAME")->SetAsString("周");
        Press(e->button_save);
        EXPECT_EQ(Boxes.LastText(), "员工编号重复");
        EXPECT_EQ(e->EditDataSet->State(), dsInsert);
        EXPECT_EQ(QApplication::focusWidget(), e->KVDBEdit41->Widget());
    });
    EXPECT_EQ(Count("SELECT COUNT(*) FROM KV_EMPLOYEE_TABLE WHERE EMPLOYEE_NAME = '周'"), 0);
    // The same check refuses a later change made on the list's query, with no editor to focus.
    ASSERT_TRUE(Locate("E3"));
    Form->Query->EditRecord();
    Form->Query->FieldByName("EMPLOYEE_ID")->SetAsString("00004");
    Boxes.Clear();
    // SaveRecord is called directly here and not through Press, so the EAbort that ends a refused
    // save has to be caught on the spot.
    try {
        Form->Query->SaveRecord();
    } catch (const EAbort&) {
    }
    EXPECT_EQ(Boxes.LastText(), "员工编号重复");
    // The check entry outlives the editor. Its control pointer must be null by now, or the refusal
    // would try to focus a destroyed box.
    EXPECT_EQ(Form->CheckData->at(0).Control.data(), nullptr);
    // Ends the refused edit so that the window is not destroyed with a record still pending.
    Form->Query->CancelRecord();
}

// A new employee belongs to the selected department on every level, whether the editor was opened by
// 增加 or by a double click on the grid; the editor's title shows the department's path.
TEST_F(EmployeeList, AnEmployeeIsAddedInADepartmentOfEveryLevel) {
    Depts({{"003", "G001", "销售部"},
           {"003001", "003", "送水组"},
           {"003001001", "003001", "一班"},
           {"003001001001", "003001001", "早班"}});
    Open();
    // Path joins the department names from the top level down, while Name is the last level alone.
    // The editor's title is checked against Path and the list's department column against Name.
    const struct {
        const char* Code;
        const char* Name;
        const char* Path;
    } levels[] = {{"003", "销售部", "销售部"},
                  {"003001", "送水组", "销售部送水组"},
                  {"003001001", "一班", "销售部送水组一班"},
                  {"003001001001", "早班", "销售部送水组一班早班"}};
    int number = 10;
    for (const auto& level : levels) {
        for (const bool doubleClick : {false, true}) {
            SCOPED_TRACE(std::string(level.Code) + (doubleClick ? " double click" : " 增加"));
            // Numbers run from 00011 to 00018 over the four levels and two ways of opening, so
            // they stay five digits long and never meet the fixture's 00001 to 00004.
            const QString id = QStringLiteral("000%1").arg(++number);
            Select(level.Code);
            QString title;
            OnNextModal<TEditEmployeeForm>([&](TEditEmployeeForm* e) {
                // A double click opens the editor without starting a new record, so the add button
                // inside it has to be pressed. Opened by 增加, the editor is already inserting.
                if (doubleClick)
                    e->Button_add->Click();
                title = e->Label24->Caption();
                // Each box gets the focus before its text is set, as when a user types, so the
                // values pass through the edit controls and not straight into the dataset.
                e->KVDBEdit41->SetFocus();
                e->KVDBEdit41->SetText(id);
                e->KVDBEdit5->SetFocus();
                e->KVDBEdit5->SetText(QStringLiteral("李四"));
                Press(e->button_save);
                EXPECT_EQ(e->EditDataSet->State(), dsBrowse) << Boxes.LastText().toStdString();
                if (e->EditDataSet->State() != dsBrowse)
                    Press(e->button_cancel);
                e->Close();
            });
            if (doubleClick)
                Form->DBGrid1->DblClick();
            else
                Form->button_add->Click();
            EXPECT_EQ(title, QString::fromUtf8(level.Path));
            EXPECT_EQ(Value("SELECT COMPANY_ID FROM KV_EMPLOYEE_TABLE WHERE EMPLOYEE_ID = '" + id + "'"),
                      QString::fromUtf8(level.Code));
            // After the editor closes, the list must stand on the new employee without any Locate.
            EXPECT_EQ(Form->Query->FieldByName("EMPLOYEE_ID")->AsString(), id);
            EXPECT_EQ(Form->Query->FieldByName("COMPANY_DEPT_NAME")->AsString(), QString::fromUtf8(level.Name));
        }
    }
    EXPECT_TRUE(Boxes.Texts().empty()) << Boxes.LastText().toStdString();
}

TEST_F(EmployeeList, AMoveWritesTheDepartmentAndStampsOnlyWhenItChanges) {
    Open();
    ASSERT_TRUE(Locate("E3"));
    // Registers the answer for the next department dialog, so it has to be called before each
    // click. The code is captured by value because the handler runs after pick has returned.
    const auto pick = [](const QString& code) {
        OnNextModal<TSelectDeptForm>([code](TSelectDeptForm* p) {
            TTreeNode* node = code == "G001" ? p->KVTreeView->RootNode() : NodeOf(p->KVTreeView, code);
            p->KVTreeView->SetSelected(node);
            p->Button_ok->Click();
        });
    };
    pick("002");
    Form->button_check->Click();
    // E3 is already in 002, so choosing 002 must not write a stamp. COALESCE turns the NULL editor
    // name into a dash that can be compared.
    EXPECT_EQ(Value("SELECT COALESCE(EDIT_NAME, '-') FROM KV_EMPLOYEE_TABLE WHERE EMPLOYEE_RECORD_ID = 'E3'"), "-");
    pick("001001");
    Form->button_check->Click();
    // A real move from 002 to 001001 writes the department, the current user and the current date
    // together. The list row must then show the new department name and be back in browse state.
    EXPECT_EQ(Value("SELECT COMPANY_ID || '/' || EDIT_NAME || '/' || EDIT_DATE FROM KV_EMPLOYEE_TABLE WHERE "
                    "EMPLOYEE_RECORD_ID = 'E3'"),
              "001001/张三/" + CurrentDateText);
    EXPECT_EQ(Form->Query->FieldByName("COMPANY_DEPT_NAME")->AsString(), "一部甲");
    EXPECT_EQ(Form->Query->State(), dsBrowse);
}

TEST_F(EmployeeList, ARedesignDropsEveryUsersSavedColumns) {
    Open();
    // The saved column belongs to U02, not to the current user, so its removal shows that a
    // redesign clears the grid settings of other users too.
    Exec("INSERT INTO SYS_EMPLOYEE_DBGRID_TABLE (USE_ID, FORM_NAME, DBGRID_NAME, FIELD_NAME, FIELD_WIDTH, FIELD_ORDER) "
         "VALUES ('U02', 'EmployeeForm', 'DBGrid1', 'EMPLOYEE_NAME', 30, 1)");
    OnNextModal<TSetEmployeeFieldForm>([](TSetEmployeeFieldForm* d) {
        EXPECT_EQ(d->windowTitle(), "员工资料字段设置窗口");
        Exec("UPDATE SYS_EMPLOYEE_FIELD_TABLE SET FIELD_DISPLAY_NAME = '工号' WHERE FIELD_NAME = 'EMPLOYEE_ID'");
        // The flag tells the list that the layout was changed. The list then drops the saved
        // columns, rebuilds its arrays with the new caption and loads all four employees again.
        d->LayoutChanged = true;
        d->Close();
    });
    Choices.Answers = {1};
    Form->Button_Other->Click();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM SYS_EMPLOYEE_DBGRID_TABLE WHERE FORM_NAME = 'EmployeeForm'"), 0);
    EXPECT_EQ(Form->Arrays.Columns->at(0).Caption, "工号");
    EXPECT_EQ(Listed().size(), 4);
    CurrentUserIsAdmin = false;
    Form->Button_Other->Click();
    EXPECT_EQ(Boxes.LastText(), "只有系统管理员才能设置");
}

// The attachments are placed so that deleting E1 touches both attachment tables, while F2 of E2
// has to survive.
class EmployeeDelete : public EmployeeList {
protected:
    // E1 with a document and a picture (both stored), E2 with one document.
    void SetUp() override {
        EmployeeList::SetUp();
        for (const auto& [table, kind, id, owner] :
             {std::tuple{"KV_EMPLOYEE_MASTER_FILE_TABLE", "FILE", "F1", "E1"},
              std::tuple{"KV_EMPLOYEE_MASTER_PICTURE_TABLE", "PICTURE", "G1", "E1"},
              std::tuple{"KV_EMPLOYEE_MASTER_FILE_TABLE", "FILE", "F2", "E2"}}) {
            // The kind is put into three column names. For F1 this gives EMPLOYEE_RECORD_ID,
            // FILE_RECORD_ID, FILE_TITLE_NAME and FILE_ORDER with the values E1, F1, F1.txt and 1.
            // The copy on disk is named by the record id alone, without the extension.
            Exec(QStringLiteral("INSERT INTO %1 (EMPLOYEE_RECORD_ID, %2_RECORD_ID, %2_TITLE_NAME, %2_ORDER) VALUES "
                                "('%4', '%3', '%3.txt', 1)")
                     .arg(table, kind, id, owner));
            QFile f(Copy(id));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("x");
        }
    }
    QString Copy(const QString& id) { return Home.filePath("DataFile/" + id); }
    // Joins the ids of employees, documents and pictures into one sorted string, so a single
    // comparison covers three tables. Before a delete it reads E1,E2,E3,E4,F1,F2,G1.
    QString State() {
        return Value("SELECT group_concat(x) FROM (SELECT EMPLOYEE_RECORD_ID AS x FROM KV_EMPLOYEE_TABLE UNION ALL "
                     "SELECT FILE_RECORD_ID FROM KV_EMPLOYEE_MASTER_FILE_TABLE UNION ALL SELECT PICTURE_RECORD_ID FROM "
                     "KV_EMPLOYEE_MASTER_PICTURE_TABLE ORDER BY 1)");
    }
};

TEST_F(EmployeeDelete, RemovesTheRowsAndThenTheCopies) {
    Open();
    ASSERT_TRUE(Locate("E1"));
    // Answers the confirmation question with yes; it has to be queued before the click.
    Boxes.Answers = {true};
    Form->button_delete->Click();
    EXPECT_EQ(State(), "E2,E3,E4,F2");
    EXPECT_FALSE(QFile::exists(Copy("F1")));
    EXPECT_FALSE(QFile::exists(Copy("G1")));
    EXPECT_TRUE(QFile::exists(Copy("F2")));
}

// A statement refused at each step of the delete leaves the rows and the copies as they were.
TEST_F(EmployeeDelete, AFailureAtAnyStatementChangesNothing) {
    // The steps stand in the order of the delete: documents, pictures, employee. In the last one
    // both attachment deletes have already succeeded, so an unchanged state proves that they are
    // rolled back and that no copy is removed before the rows are gone for good. It has no fixed
    // text, so any message box will do.
    const struct {
        const char* Trigger;
        const char* Text;
    } steps[] = {
        {"BEFORE DELETE ON KV_EMPLOYEE_MASTER_FILE_TABLE", "该员工的电子文档记录删除过程发生错误"},
        {"BEFORE DELETE ON KV_EMPLOYEE_MASTER_PICTURE_TABLE", "该员工的图片记录删除过程发生错误"},
        {"BEFORE DELETE ON KV_EMPLOYEE_TABLE", nullptr},
    };
    Open();
    const QString before = State();
    for (const auto& s : steps) {
        SCOPED_TRACE(s.Trigger);
        Exec(QStringLiteral("CREATE TRIGGER FAIL_STEP %1 BEGIN SELECT RAISE(ABORT, 'refused'); END").arg(s.Trigger));
        ASSERT_TRUE(Locate("E1"));
        Boxes.Clear();
        Boxes.Answers = {true};
        Press(Form->button_delete);
        if (s.Text)
            EXPECT_EQ(Boxes.LastText(), s.Text);
        else
            EXPECT_FALSE(Boxes.Shown.empty());
        // The refused statement may be recorded as an exception, and the fixture's tear-down fails
        // on recorded messages. The expected ones are therefore cleared here.
        Errors.messages.clear();
        EXPECT_EQ(State(), before);
        EXPECT_TRUE(QFile::exists(Copy("F1")));
        EXPECT_TRUE(QFile::exists(Copy("G1")));
        EXPECT_TRUE(Locate("E1"));
        // Without the drop, the next step would fail to create its trigger under the same name.
        Exec("DROP TRIGGER FAIL_STEP");
    }
}

// The number is checked with a valid name and the name with a valid number, so each message has
// one possible cause. Two spaces count as a blank name. The last line of the handler repairs the
// name, and the save made by AddInEditor then stores the row under 001.
TEST_F(EmployeeList, TheEditorRefusesABlankNumberOrName) {
    Open();
    Select("001");
    AddInEditor([this](TEditEmployeeForm* e) {
        EXPECT_EQ(e->windowTitle(), "员工资料录入编辑窗口");
        EXPECT_EQ(e->ClientWidth(), 807);
        EXPECT_EQ(e->EditDataSet->FieldByName("COMPANY_ID")->AsString(), "001");
        e->EditDataSet->FieldByName("EMPLOYEE_NAME")->SetAsString("周");
        Press(e->button_save);
        EXPECT_EQ(Boxes.LastText(), "必须输入员工编号");
        EXPECT_EQ(QApplication::focusWidget(), e->KVDBEdit41->Widget());
        e->EditDataSet->FieldByName("EMPLOYEE_ID")->SetAsString("00009");
        e->EditDataSet->FieldByName("EMPLOYEE_NAME")->SetAsString("  ");
        Press(e->button_save);
        EXPECT_EQ(Boxes.LastText(), "必须输入员工姓名");
        EXPECT_EQ(e->EditDataSet->State(), dsInsert);
        e->EditDataSet->FieldByName("EMPLOYEE_NAME")->SetAsString("周");
    });
    EXPECT_EQ(Value("SELECT COMPANY_ID FROM KV_EMPLOYEE_TABLE WHERE EMPLOYEE_ID = '00009'"), "001");
}

TEST_F(EmployeeList, AttachmentsCarryTheEmployeeAndItsDepartment) {
    Open();
    ASSERT_TRUE(Locate("E2"));
    OnNextModal<TSelectEmployeePictureForm>([](TSelectEmployeePictureForm* l) {
        EXPECT_EQ(l->windowTitle(), "员工图片资料保存浏览窗口");
        // The header joins the department path and the name: 一部 and 一部甲 for 001001, then a space
        // and 李.
        EXPECT_EQ(l->LabelHeader->Caption(), "一部一部甲 李");
        EXPECT_EQ(l->OwnerRecordID, "E2");
        l->Close();
    });
    Form->SpeedButton3->Click();
    OnNextModal<TSelectEmployeeFileForm>([](TSelectEmployeeFileForm* l) {
        EXPECT_EQ(l->windowTitle(), "员工电子文档保存浏览窗口");
        EXPECT_FALSE(l->FieldsData->front().Visible) << "no running number in the document list";
        l->Close();
    });
    Form->SpeedButton2->Click();
}
