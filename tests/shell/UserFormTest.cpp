/*
 * Checks user administration twice: first the rules as plain functions, then the window working on
 * a seeded database. Each window test adds the rows it needs, calls Open, and drives the form
 * through Click or Choose. It then compares the controls with what Value, Count and Right read
 * back from the tables. Message boxes collect in Boxes, so tests clear it before a step whose
 * boxes they count. TearDown fails a test that left an exception in Errors.
 */
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "ExcelApplicationUnit.h"
#include "KVChildUnit.h"
#include "KVExcelUnit.h"
#include "KVFindSimpleFormUnit.h"
#include "KVGridLayoutSchemaUnit.h"
#include "ModalDriver.h"
#include "PasswordDigestUnit.h"
#include "RegistrySettingsUnit.h"
#include "PrevFormUnit.h"
#include "QRPreviewUnit.h"
#include "ShellDatabaseFixture.h"
#include "UserFormUnit.h"
#include "UserRulesUnit.h"
#include "VclTestSupport.h"
#include "WorkbookReaderUnit.h"

// ---- rules without a window -------------------------------------------------------------------

TEST(UserRules, AdministratorsCannotBeStoppedOrDeleted) {
    // An empty refusal text means the action is allowed.
    struct Case {
        const char* SysUser;
        const char* State;
        const char* SaveRefusal;
        const char* DeleteRefusal;
    };
    // The texts are compared exactly, punctuation included: the save refusal has an ASCII comma,
    // the delete refusal a full-width one. An empty SysUser counts as an ordinary user, like 否.
    const Case cases[] = {
        {"是", "停用", "该用户是系统管理员,不能被停用", "该用户是系统管理员，不能被删除"},
        {"是", "有效", "", "该用户是系统管理员，不能被删除"},
        {"否", "停用", "", ""},
        {"", "停用", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UserSaveRefusal(QString::fromUtf8(c.SysUser), QString::fromUtf8(c.State)),
                  QString::fromUtf8(c.SaveRefusal))
            << c.SysUser << c.State;
        // Deleting ignores the state: the active administrator of the second row may be saved but
        // still not deleted.
        EXPECT_EQ(UserDeleteRefusal(QString::fromUtf8(c.SysUser)), QString::fromUtf8(c.DeleteRefusal)) << c.SysUser;
    }
}

TEST(UserRules, AdministratorRowsStandOut) {
    // Both colours are passed in with the cell's present values and changed in place, so each call
    // below starts from known ones.
    TColor brush = clHighlight, font = clWhite;
    UserCellColours("是", true, brush, font);
    EXPECT_EQ(brush, clHighlight);
    EXPECT_EQ(font, AdminSelectedFontColor);
    // Only the brush is reset. The font still holds AdminSelectedFontColor, so the clBlack
    // expected below must come from the second call.
    brush = clWindow;
    UserCellColours("是", false, brush, font);
    EXPECT_EQ(brush, AdminRowColor);
    EXPECT_EQ(font, clBlack);
    // An ordinary user's row must leave both colours as they came in, so both are set afresh here.
    brush = clWindow, font = clWindowText;
    UserCellColours("否", false, brush, font);
    EXPECT_EQ(brush, clWindow);
    EXPECT_EQ(font, clWindowText);
}

TEST(UserRules, SelectionLoadsOnlyOnceBothListsWereClickedAndTheIdsChange) {
    // One object goes through the whole test, because each answer depends on what the earlier
    // calls left in it.
    TUserRightSelection s;
    EXPECT_EQ(s.Check(true, true, "U1", "1", "2"), TUserRightSelection::stNothing);
    s.UserChosen = true;
    EXPECT_EQ(s.Check(true, true, "U1", "1", "2"), TUserRightSelection::stNothing) << "no program clicked yet";
    s.ProgramChosen = true;
    // With no program to show, the answer is to clear the editor, not to load with an empty id.
    EXPECT_EQ(s.Check(true, false, "U1", "1", ""), TUserRightSelection::stClear);
    // These ids were already passed twice, yet they load now: the stNothing answers given before
    // both clicks did not use them up.
    EXPECT_EQ(s.Check(true, true, "U1", "1", "2"), TUserRightSelection::stLoad);
    EXPECT_EQ(s.Check(true, true, "U1", "1", "2"), TUserRightSelection::stNothing) << "same selection";
    EXPECT_EQ(s.Check(true, true, "U2", "1", "2"), TUserRightSelection::stLoad);
    // Check keeps the ids it answered stLoad for; LoadRefusal works on these stored ids.
    EXPECT_EQ(s.UserID, "U2");
    EXPECT_TRUE(s.LoadRefusal().isEmpty());
    // The ids are blanked in reverse order of checking: user first, then group, then program. Each
    // new blank therefore replaces the previous message although the later ids are still blank.
    // Spaces alone count as empty.
    s.ProgramID = " ";
    EXPECT_EQ(s.LoadRefusal(), "程序编号为空");
    s.ComposeID.clear();
    EXPECT_EQ(s.LoadRefusal(), "程序组编号为空");
    s.UserID = "  ";
    EXPECT_EQ(s.LoadRefusal(), "用户编号为空");
}

TEST(UserRules, BrowseStaysWhileAnotherRightIsGranted) {
    // Browse is the only right ticked here, and it does not hold itself in place.
    EXPECT_FALSE(BrowseRequired({false, true, false, false, false}));
    for (int other : {rbEdit, rbPrint, rbVerify, rbManage}) {
        // The braces set all five to false, so exactly one right is ticked in each round.
        std::array<bool, 5> ticked{};
        ticked[static_cast<size_t>(other)] = true;
        EXPECT_TRUE(BrowseRequired(ticked)) << other;
    }
}

// ---- the database and the window --------------------------------------------------------------

class UsersTest : public ShellDatabaseTest {
protected:
    void SetUp() override {
        ShellDatabaseTest::SetUp();
        RegisterGridLayoutSchema();
        // The tests rely on these three rows: A01 is the only administrator, and the apostrophe in
        // U02's name, doubled for SQL, exercises quoting in the rights and find tests.
        Exec("INSERT INTO SYS_USER_TABLE (USE_ID, USE_NAME, USE_PASSWORD, SYS_USER, STOP_RIGHT) VALUES "
             "('A01', '管理员', 'x', '是', '有效'), ('U01', '张三', 'x', '否', '有效'), "
             "('U02', 'O''Brien', 'x', '否', '有效')");
        // The name set here is expected later as CREATE_NAME and EDIT_NAME of saved records.
        CurrentUserID = "A01";
        CurrentUserName = "管理员";
    }
    // The form goes first, while the database is still there. Errors is read only after the posted
    // events have run, so an exception from a late handler counts too.
    void TearDown() override {
        if (Form)
            Form->Free();
        QCoreApplication::sendPostedEvents();
        EXPECT_TRUE(Errors.messages.isEmpty()) << Errors.messages.join("; ").toStdString();
        ShellDatabaseTest::TearDown();
    }
    // Not part of SetUp, so that a test can add rows or settings before the window reads them. The
    // form stays owned by the fixture.
    TUserForm* Open() {
        Form = CreateForm<TUserForm>(nullptr);
        Form->KVChild->NotTopShow = true;
        Form->Show();
        return Form;
    }
    // A click as the user's: a refusal ends only the handler.
    static void Click(TControl* control) {
        control->Raise([control] { control->Click(); });
    }
    int Count(const QString& sql) { return Value(sql).toInt(); }
    // The rights row's column for the user in group 1, program 1.
    QString Right(const QString& user, const QString& column) {
        // Both values go into the SQL as text, so pass plain literals. A column that was never
        // written reads as an empty string.
        return Value(QStringLiteral("SELECT %1 FROM SYS_RIGHT_TABLE WHERE USE_ID = '%2' AND COMPOSE_ID = 1 AND "
                                    "PROGRAM_ID = 1")
                         .arg(column, user));
    }
    // The rights page, as a click on its tab.
    void ShowRightsPage() {
        Form->PageControl1->SetActivePage(Form->SheetUserRight);
        Form->PageControl1->Change();
    }
    // Picks the group and program 1 and the user, as clicks in the lists.
    void Choose(const QString& userName, int programRow = 0) {
        ShowRightsPage();
        // Qt emits activated only for a user's choice, so setting the index in code would not
        // reach the handler.
        emit Form->KVDBComboBoxCompose->activated(0);
        const auto items = Form->KVDBListBoxUser->findItems(userName, Qt::MatchExactly);
        // A failed ASSERT leaves only this helper, not the calling test.
        ASSERT_EQ(items.size(), 1);
        const int row = Form->KVDBListBoxUser->row(items[0]);
        Form->KVDBListBoxUser->setCurrentRow(row);
        Form->KVDBListBoxProgram->setCurrentRow(programRow);
    }

    // Becomes null when the window deletes itself on closing, which keeps TearDown from freeing it
    // a second time.
    QPointer<TUserForm> Form;
    TExceptionRecorder Errors;
};

TEST_F(UsersTest, DeletingRightsBindsTheIdAndKeepsOtherUsers) {
    Exec("INSERT INTO SYS_RIGHT_TABLE (USE_ID, COMPOSE_ID, PROGRAM_ID, ADD_RIGHT) VALUES ('U01', 1, 1, '是'), "
         "('O''B', 1, 1, '是'), ('O''B', 1, 2, '是')");
    // Two of the three rows belong to O'B and go; U01's row stays.
    EXPECT_TRUE(DeleteUserRights("O'B"));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM SYS_RIGHT_TABLE"), 1);
    // Bound as a value, this is just an id that no row has. Nothing is deleted, and that still
    // counts as success.
    EXPECT_TRUE(DeleteUserRights("' OR 1=1 --"));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM SYS_RIGHT_TABLE"), 1);
}

TEST_F(UsersTest, LayoutsOfDeletedUsersArePurgedFromEveryLayoutTable) {
    ASSERT_EQ(GridLayoutTableNames().size(), 44);
    // U01 is in the user table and GONE is not; the purge tells the rows apart by that alone.
    for (const QString& table : GridLayoutTableNames())
        Exec(QStringLiteral("INSERT INTO %1 (USE_ID, FORM_NAME, DBGRID_NAME, FIELD_NAME) VALUES "
                            "('U01', 'F', 'G', 'X'), ('GONE', 'F', 'G', 'X')")
                 .arg(table));
    Exec("DROP TABLE SYS_CLIENT_DBGRID_TABLE");  // a failing statement is skipped
    PurgeDeletedUsersLayouts();
    // Skips the first name, which has to be the dropped table, since counting in it would fail.
    // The other 43 show that the purge went on after the failure.
    for (const QString& table : GridLayoutTableNames().mid(1)) {
        EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE USE_ID = 'GONE'").arg(table)), 0) << table.toStdString();
        EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE USE_ID = 'U01'").arg(table)), 1) << table.toStdString();
    }
}

TEST_F(UsersTest, NewUserGetsTheInitialPasswordDigestAndTheNoticeHidesIt) {
    WriteSettingString(InitialPasswordSetting, "907");
    Open();
    Click(Form->button_add);
    // The fields can be filled only while the query is inserting, so the test stops here
    // otherwise.
    ASSERT_EQ(Form->Query->State(), dsInsert);
    Form->Query->FieldByName("USE_ID")->SetAsString("U09");
    // The spaces around the name must be gone in the stored record.
    Form->Query->FieldByName("USE_NAME")->SetAsString(" 李四 ");
    // Cleared so that the single box counted below is the notice from this save.
    Boxes.Clear();
    Click(Form->button_save);
    ASSERT_EQ(Form->Query->State(), dsBrowse) << Boxes.LastText().toStdString();
    // In SQL, joining with NULL gives NULL, so the match also proves that none of the four columns
    // was left unset.
    EXPECT_EQ(Value("SELECT USE_NAME || '/' || SYS_USER || '/' || STOP_RIGHT || '/' || CREATE_NAME FROM "
                    "SYS_USER_TABLE WHERE USE_ID = 'U09'"),
              "李四/否/有效/管理员");
    const QString stored = Value("SELECT USE_PASSWORD FROM SYS_USER_TABLE WHERE USE_ID = 'U09'");
    EXPECT_TRUE(IsPasswordDigest(stored));
    EXPECT_TRUE(PasswordMatches(stored, "907"));
    ASSERT_EQ(Boxes.Shown.size(), 1u);
    EXPECT_FALSE(Boxes.LastText().contains("907"));
    EXPECT_TRUE(Boxes.LastText().contains("李四"));

    // An edit saves without the notice; the id cannot change.
    Click(Form->button_edit);
    EXPECT_TRUE(Form->KVDBEdit1->ReadOnly());
    Form->Query->FieldByName("NOTE")->SetAsString("备注");
    Boxes.Clear();
    Click(Form->button_save);
    EXPECT_TRUE(Boxes.Shown.empty());
    // The comparison yields 1 when the dates are equal, which is the 1 at the end of the expected
    // text.
    EXPECT_EQ(Value("SELECT NOTE || EDIT_NAME || (EDIT_DATE = CREATE_DATE) FROM SYS_USER_TABLE WHERE USE_ID = 'U09'"),
              "备注管理员1");
    // The rights page's user list lists the new user.
    Choose("李四");
}

TEST_F(UsersTest, DuplicateIdOrNameIsRefused) {
    Open();
    // Each pair breaks one rule only: U01 exists but 新人 does not, and U10 is free but 张三 is taken.
    for (const auto& [id, name, message] : {std::tuple{"U01", "新人", "用户编号重复"}, std::tuple{"U10", "张三", "用户名称重复"}}) {
        Click(Form->button_add);
        Form->Query->FieldByName("USE_ID")->SetAsString(id);
        Form->Query->FieldByName("USE_NAME")->SetAsString(QString::fromUtf8(name));
        Boxes.Clear();
        Click(Form->button_save);
        // A refused save leaves the new record open for correction, so it must be cancelled before
        // the next round can add another.
        EXPECT_EQ(Form->Query->State(), dsInsert);
        EXPECT_EQ(Boxes.LastText(), QString::fromUtf8(message));
        Click(Form->button_cancel);
    }
    EXPECT_EQ(Count("SELECT COUNT(*) FROM SYS_USER_TABLE"), 3);
}

TEST_F(UsersTest, AdministratorIsNeitherStoppedNorDeleted) {
    Open();
    // Edit and delete act on the current record, so the administrator's row is made current first.
    ASSERT_TRUE(Form->Query->Locate("USE_ID", Variant(QStringLiteral("A01"))));
    Click(Form->button_edit);
    Form->Query->FieldByName("STOP_RIGHT")->SetAsString("停用");
    Click(Form->button_save);
    EXPECT_EQ(Boxes.LastText(), "该用户是系统管理员,不能被停用");
    // The refusal also puts the old state back in the box, though the record stays open until the
    // cancel below.
    EXPECT_EQ(Form->KVDBComboBox1->Text(), "有效");
    EXPECT_EQ(Value("SELECT STOP_RIGHT FROM SYS_USER_TABLE WHERE USE_ID = 'A01'"), "有效");
    Click(Form->button_cancel);
    Boxes.Clear();
    Click(Form->button_delete);
    // Comparing the whole list shows that the refusal is the only box: no confirmation is asked
    // first.
    EXPECT_EQ(Boxes.Texts(), std::vector<QString>{"该用户是系统管理员，不能被删除"});
    EXPECT_EQ(Count("SELECT COUNT(*) FROM SYS_USER_TABLE WHERE USE_ID = 'A01'"), 1);
}

TEST_F(UsersTest, DeletingAUserAsksAndThenRemovesTheRightsAndAtCloseTheLayouts) {
    Exec("INSERT INTO SYS_RIGHT_TABLE (USE_ID, COMPOSE_ID, PROGRAM_ID, ADD_RIGHT) VALUES ('U01', 1, 1, '是'), "
         "('U02', 1, 1, '是')");
    Exec("INSERT INTO SYS_CLIENT_DBGRID_TABLE (USE_ID, FORM_NAME, DBGRID_NAME, FIELD_NAME) VALUES "
         "('U01', 'F', 'G', 'X'), ('U02', 'F', 'G', 'X')");
    Open();
    ASSERT_TRUE(Form->Query->Locate("USE_ID", Variant(QStringLiteral("U01"))));
    // The reply to the confirmation question; a no must leave both the user and the rights.
    Boxes.Answers = {false};
    Click(Form->button_delete);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM SYS_USER_TABLE WHERE USE_ID = 'U01'"), 1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM SYS_RIGHT_TABLE WHERE USE_ID = 'U01'"), 1);
    Boxes.Answers = {true};
    Click(Form->button_delete);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM SYS_USER_TABLE WHERE USE_ID = 'U01'"), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM SYS_RIGHT_TABLE"), 1);
    // Both layout rows are still there, as the purge waits until the window closes.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM SYS_CLIENT_DBGRID_TABLE"), 2);
    Form->Close();
    // No event loop runs here, so the deferred deletion has to be delivered explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(Form.isNull());
    EXPECT_EQ(Value("SELECT GROUP_CONCAT(USE_ID) FROM SYS_CLIENT_DBGRID_TABLE"), "U02");
}

TEST_F(UsersTest, RightsLoadOnlyAfterAUserAndAProgramWereClicked) {
    Exec("INSERT INTO SYS_RIGHT_TABLE (USE_ID, COMPOSE_ID, PROGRAM_ID, PRINT_RIGHT, BROWSE_RIGHT) VALUES "
         "('U01', 1, 1, '是', '是')");
    // Makes the verify right inapplicable to this program, which disables CB4 below.
    Exec("UPDATE SYS_PROGRAM_TABLE SET VERIFY_RIGHT = '否' WHERE COMPOSE_ID = 1 AND PROGRAM_ID = 1");
    Open();
    ShowRightsPage();
    emit Form->KVDBComboBoxCompose->activated(0);
    Form->KVDBListBoxProgram->setCurrentRow(0);
    EXPECT_FALSE(Form->Panel6->Enabled()) << "only the program was clicked";
    EXPECT_FALSE(Form->CB3->Checked());
    Choose("张三");
    EXPECT_TRUE(Form->Panel6->Enabled());
    EXPECT_TRUE(Form->Loaded);
    EXPECT_TRUE(Form->CB3->Checked());
    EXPECT_TRUE(Form->CB2->Checked());
    EXPECT_FALSE(Form->CB1->Checked());
    EXPECT_FALSE(Form->CB4->Enabled()) << "verifying does not apply to the program";
    // Setting the boxes while loading must not be taken for the user's clicks, which write to the
    // table.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM SYS_RIGHT_TABLE"), 1) << "loading writes nothing";
    EXPECT_EQ(Right("U01", "PRINT_RIGHT"), "是");

    // Unticking browse while printing is granted keeps it.
    Form->CB2->click();
    EXPECT_TRUE(Form->CB2->Checked());
    EXPECT_EQ(Right("U01", "BROWSE_RIGHT"), "是");
    // With printing withdrawn nothing holds browse any longer, so the next click on it succeeds.
    Form->CB3->click();
    EXPECT_EQ(Right("U01", "PRINT_RIGHT"), "否");
    Form->CB2->click();
    EXPECT_EQ(Right("U01", "BROWSE_RIGHT"), "否");

    // "全选" ticks the applicable boxes only and writes each.
    Click(Form->SpeedButton3);
    EXPECT_FALSE(Form->CB4->Checked());
    for (const char* column : {"ADD_RIGHT", "BROWSE_RIGHT", "PRINT_RIGHT", "CURRENCY_RIGHT"})
        EXPECT_EQ(Right("U01", column), "是") << column;
    // The seeded row left this column out, and it is still empty: the disabled box was skipped,
    // not written as 否.
    EXPECT_EQ(Right("U01", "VERIFY_RIGHT"), "");
    // "反选" turns them off; browse comes back while another right stays, and goes at the end.
    Click(Form->SpeedButton4);
    for (const char* column : {"ADD_RIGHT", "PRINT_RIGHT", "CURRENCY_RIGHT"})
        EXPECT_EQ(Right("U01", column), "否") << column;
    // Browse has its turn before 管理, so it is put back, and withdrawing 管理 afterwards does not
    // remove it.
    EXPECT_EQ(Right("U01", "BROWSE_RIGHT"), "是") << "unticked while 管理 was still granted";
    EXPECT_TRUE(Form->CB2->Checked());
}

TEST_F(UsersTest, TickingEditCreatesTheRowAndGrantsBrowse) {
    Open();
    Choose("O'Brien");
    ASSERT_TRUE(Form->Loaded);
    // U02 has no rights row yet, so this click has to insert one; ticking edit brings browse with
    // it in the same row.
    Form->CB1->click();
    EXPECT_EQ(Right("U02", "ADD_RIGHT"), "是");
    EXPECT_EQ(Right("U02", "BROWSE_RIGHT"), "是");
    EXPECT_TRUE(Form->CB2->Checked());
    EXPECT_EQ(Count("SELECT COUNT(*) FROM SYS_RIGHT_TABLE"), 1);

    // Another user loads that user's rights without writing any.
    Choose("张三");
    EXPECT_FALSE(Form->CB1->Checked());
    EXPECT_EQ(Count("SELECT COUNT(*) FROM SYS_RIGHT_TABLE"), 1);
    // A different group clears the editor until a program is clicked again.
    emit Form->KVDBComboBoxCompose->activated(1);
    EXPECT_FALSE(Form->Panel6->Enabled());
}

TEST_F(UsersTest, FindReopensTheListOnTheConditionOrOnAllUsers) {
    Open();
    // Sets the index and then emits activated, because Qt does not emit it for a change made in
    // code. findText gives -1 for a missing entry.
    const auto chooseIn = [](TComboBox* combo, const QString& text) {
        const int index = combo->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    };
    // Must be registered before the click, which does not return until the modal dialog is closed.
    OnNextModal<TKVFindSimpleForm>([&](TKVFindSimpleForm* f) {
        chooseIn(f->ComboBox1, "用户姓名");
        chooseIn(f->ComboBox2, "等于");
        f->TextEdit->SetText("O'Brien");
        f->SureButton->Click();
    });
    Click(Form->button_find);
    ASSERT_EQ(Form->Query->RecordCount(), 1);
    EXPECT_EQ(Form->Query->FieldByName("USE_ID")->AsString(), "U02");

    OnNextModal<TKVFindSimpleForm>([](TKVFindSimpleForm* f) { f->AllDataButton->Click(); });
    Click(Form->button_find);
    EXPECT_EQ(Form->Query->RecordCount(), 3);
    Form->Query->First();
    EXPECT_EQ(Form->Query->FieldByName("USE_ID")->AsString(), "A01") << "ordered by the user id";

    OnNextModal<TKVFindSimpleForm>([](TKVFindSimpleForm* f) { f->CloseButton->Click(); });
    Click(Form->button_find);
    EXPECT_EQ(Form->Query->RecordCount(), 3) << "a cancelled find keeps the list";
}

TEST_F(UsersTest, UserListPrintsToPdfWithTheFooterTexts) {
    // Adds 70 users, U10 to U79, to the three seeded ones: 73 rows, enough for a second page.
    for (int i = 10; i < 80; ++i)
        Exec(QStringLiteral("INSERT INTO SYS_USER_TABLE (USE_ID, USE_NAME, SYS_USER, STOP_RIGHT, CREATE_DATE) "
                            "VALUES ('U%1', '用户%1', '否', '有效', '2024-01-02')")
                 .arg(i));
    Open();
    Form->Query->CloseQuery();
    Form->Query->OpenQuery();
    QPointer<TPrevForm> preview;
    Click(Form->button_print);
    preview = CurrentPrevForm;
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->Caption(), "打印预览窗口");
    EXPECT_TRUE(preview->Button_Excel->isVisibleTo(preview));
    // Numbering puts 序号 in front of the exported columns, so 建档日期, index 4 in ExcelFields, is
    // column 5 of the sheet.
    EXPECT_EQ(preview->ExcelNumbered, 1);
    EXPECT_EQ(preview->KVExcel->ReportName, "用户列表");
    ASSERT_EQ(preview->ExcelFields.size(), 5u);
    EXPECT_EQ(preview->ExcelFields[4].Caption, "建档日期");
    const int pages = Form->RepUser->PageCount();
    ASSERT_EQ(pages, 2);
    EXPECT_EQ(preview->OwnQRPre->PageCount(), pages);
    EXPECT_EQ(preview->sbarPrint->SimpleText(), "总共2页,第1页");
    Click(preview->sbtnNext);
    // After paging the text has a space behind the comma, unlike the one shown on opening.
    EXPECT_EQ(preview->sbarPrint->SimpleText(), "总共2页, 第2页");
    Boxes.Clear();
    QStringList opened;
    // Stands in for the spreadsheet program and records the file instead of opening it.
    const TWorkbookOpener previous = SetWorkbookOpener([&](const QString& file) {
        opened << file;
        return true;
    });
    Click(preview->Button_Excel);
    // Restored before the checks: a failing ASSERT would otherwise leave an opener that refers to
    // the local list.
    SetWorkbookOpener(previous);
    EXPECT_TRUE(Boxes.Shown.empty()) << Boxes.LastText().toStdString();
    ASSERT_EQ(opened.size(), 1) << "the workbook of the users opens in the spreadsheet program";
    const auto sheet = ReadWorkbook(opened[0]);
    EXPECT_EQ(sheet->RecordCount(), Form->Query->RecordCount());
    EXPECT_EQ(sheet->Fields(0)->FieldName(), "序号");
    EXPECT_EQ(sheet->Fields(5)->FieldName(), "建档日期");
    // The export is written outside the temporary directory below, so the test removes it itself.
    QFile::remove(opened[0]);

    QTemporaryDir dir;
    const QString pdf = dir.filePath("users.pdf");
    ASSERT_TRUE(Form->RepUser->PrintToPdf(pdf));
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The line break in the pattern keeps the page tree's "/Type /Pages" entry out of the count.
    EXPECT_EQ(file.readAll().count("/Type /Page\n") + 0, pages) << "one PDF page per report page";
    for (int p = 0; p < pages; ++p) {
        const QStringList texts = Form->RepUser->PageTexts(p);
        EXPECT_TRUE(texts.contains("共:2页"));
        // Pages are indexed from 0 but printed from 1, so p = 0 must show 第:1.
        EXPECT_TRUE(texts.contains(QStringLiteral("第:%1").arg(p + 1)));
        EXPECT_TRUE(texts.contains("页"));
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const QString& t) { return t.startsWith("打印日期:"); }));
    }
    // Only the rows added in this test were given this date.
    EXPECT_TRUE(Form->RepUser->PageTexts(0).contains("2024-01-02"));
    preview->Close();
}
