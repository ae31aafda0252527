// The call log list: its columns from the layout, the find at opening and its pickers, status
// change, region move, delete, colours, the layout designer, print and the caller's records.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "CallLogFixture.h"
#include "ClientPhoneListUnit.h"
#include "EditClientPhoneFormUnit.h"
#include "FieldLayoutTableUnit.h"
#include "FindValuePickerUnit.h"
#include "GridCanvasUnit.h"
#include "KVExcelUnit.h"
#include "QueryUnit.h"
#include "SelectClientRegionFormUnit.h"
#include "SelectPhoneFormUnit.h"
#include "SelectPrintTableFormUnit.h"
#include "SetStatusFormUnit.h"

namespace {

const QString S = QStringLiteral("String");

// Qt emits activated only for a user's choice, not for setCurrentIndex, so the signal is emitted
// by hand to run the handlers connected to it. A missing text fails the assertion and leaves the
// combo as it was.
void Choose(TComboBox* combo, const QString& text) {
    const int index = combo->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

QStringList Names(const TFieldsDataArray& columns) {
    QStringList names;
    for (const TFieldsData& d : columns)
        names << d.FieldName;
    return names;
}

// ---- the rules without the window

class CallColumnsTest : public CallLogTest {
protected:
    // The caller owns the returned query. The tests pass Layout().get() straight to
    // ResetCallColumns, where the temporary lives until that full statement ends.
    std::unique_ptr<TQuery> Layout() {
        auto q = std::make_unique<TQuery>();
        q->SetDatabaseName(MainDatabaseName);
        q->SQL().SetText("SELECT * FROM SYS_CLIENT_PHONE_FIELD_TABLE");
        q->Open();
        return q;
    }
    // Replaces the whole layout, so a case sees its own rows and nothing left by the case before
    // it.
    void Rows(const std::vector<TLayoutRow>& rows) {
        Exec("DELETE FROM SYS_CLIENT_PHONE_FIELD_TABLE");
        Exec(LayoutRowsInsertSql("SYS_CLIENT_PHONE_FIELD_TABLE", rows));
    }
};

TEST_F(CallColumnsTest, TheDefaultLayoutGivesTheFixedEntriesAroundItsRows) {
    ASSERT_TRUE(FillEmptyLayoutTable(ClientPhoneFieldLayout()));
    const TCallListColumns c = ResetCallColumns(Layout().get(), false);
    // Four fixed entries come first, so the layout's own rows start at index 4 with CLIENT_NAME.
    // The region name is slipped in right behind it at index 5, and the stamps, the record number
    // and two helper columns close the list.
    const QStringList expected = {"STATUS",      "PHONE_NUMBER", "PHONE_DATE_TIME", "PHONE_DATE",       "CLIENT_NAME",
                                  "CLIENT_REGION_NAME", "CLIENT_RELATION_NAME", "CLIENT_PHONE", "PHONE_TEXT_FIELD6",
                                  "CLIENT_ADD",  "PHONE_TEXT_NOTE", "VERIFY_NAME",   "VERIFY_DATE",      "CREATE_NAME",
                                  "CREATE_DATE", "EDIT_NAME",    "EDIT_DATE",       "PHONE_ID",         "CLIENT_REGION_ID",
                                  "CLIENT_PHONE_NEW"};
    EXPECT_EQ(Names(c.Columns), expected);
    QStringList captions, visible, finds;
    for (const TFieldsData& d : c.Columns) {
        captions << d.Caption;
        visible << (d.Visible ? "1" : "0");
        finds << d.FindType;
    }
    EXPECT_EQ(captions.mid(0, 6), (QStringList{"状态", "来电号码", "来电时间", "来电日期", "客户名称", "客户区域"}));
    EXPECT_EQ(captions.mid(11), (QStringList{"审核人员", "审核日期", "建档人员", "建档日期", "修改人员", "修改日期",
                                             "纪录编号", "CLIENT_REGION_ID", "CLIENT_PHONE_NEW"}));
    // The zeros are index 3, PHONE_DATE, and the last two, CLIENT_REGION_ID and CLIENT_PHONE_NEW.
    // The date is already visible as part of PHONE_DATE_TIME at index 2.
    EXPECT_EQ(visible.join(""), "11101111111111111100");
    // An empty entry means no find type. PHONE_DATE_TIME at index 2 has none while the hidden
    // PHONE_DATE at index 3 has D, so a find by date goes through the hidden column.
    EXPECT_EQ(finds.join(","), "B,T,,D,DT,BS,T,BS,DT,T,T,T,D,T,D,T,D,,,");
    EXPECT_EQ(c.Columns[0].FindParam, "未处理;已处理");
    EXPECT_EQ(c.Columns[0].Footer, "合计");
    EXPECT_EQ(c.Columns[1].Footer, "@Count");
    EXPECT_TRUE(c.Columns[0].Required && c.Columns[17].Required);
    EXPECT_EQ(c.Columns[4].DisplayWidth, 30);

    QStringList printed;
    for (const TPrintFields& p : c.PrintFields) {
        printed << p.FieldName;
        EXPECT_EQ(p.DataSetName, "M");
        EXPECT_TRUE(p.MasterField && p.DetailField);
    }
    // The first 17 entries run from STATUS to EDIT_DATE. PHONE_DATE is among them, although the
    // grid hides it.
    EXPECT_EQ(printed, expected.mid(0, 17)) << "the record number and the hidden columns are not printed";
    EXPECT_EQ(c.SortCaptions, (QStringList{"客户名称", "客户地址"}));
    EXPECT_EQ(ClientNameCaption, "客户名称");
    EXPECT_EQ(PhoneTextField6Caption, "来电内容");
}

TEST_F(CallColumnsTest, SortKeysAndSumsFollowTheLayoutRows) {
    // The seventh value of a row marks it as a sort key. Descending adds DESC to the date key
    // only: with both keys set, the expected list is "PHONE_DATE_FIELD1 DESC" followed by a plain
    // "CLIENT_ADD".
    const struct {
        const char* Title;
        std::vector<TLayoutRow> Rows;
        bool Descending;
        QStringList Keys;
    } cases[] = {
        {"one key", {{"CLIENT_NAME", "客户名称", S, 50, 30, "DT", "是", 1}}, false, {"CLIENT_NAME"}},
        {"no key", {{"CLIENT_NAME", "客户名称", S, 50, 30, "DT", {}, 1}}, true, {}},
        {"date key descending",
         {{"PHONE_DATE_FIELD1", "回访日期", "Date", 10, 10, "D", "是", 1}, {"CLIENT_ADD", "地址", S, 120, 60, "T", "是", 21}},
         true,
         {"PHONE_DATE_FIELD1 DESC", "CLIENT_ADD"}},
        {"date key ascending", {{"PHONE_DATE_FIELD1", "回访日期", "Date", 10, 10, "D", "是", 1}}, false,
         {"PHONE_DATE_FIELD1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Title);
        Rows(c.Rows);
        const TCallListColumns columns = ResetCallColumns(Layout().get(), c.Descending);
        EXPECT_EQ(columns.SortKeys, c.Keys);
        // One key leaves nothing to choose between, so the sort question is expected from two keys
        // upwards.
        EXPECT_EQ(CallListAsksSortOrder(columns.SortCaptions), c.Keys.size() >= 2);
    }
    Rows({{"PHONE_NUMBER_FIELD1", "数量", "Float", 10, 10, "T", {}, 1},
          {"PHONE_NUMBER_FIELD2", "桶数", "Integer", 10, 10, "T", {}, 2}});
    const TCallListColumns sums = ResetCallColumns(Layout().get(), false);
    // Float and Integer rows are summed in the footer. They sit at 4 and 5, directly after the
    // four fixed entries, because without a CLIENT_NAME row no region entry takes index 5.
    EXPECT_EQ(sums.Columns[4].Footer, "@Sum");
    EXPECT_EQ(sums.Columns[5].Footer, "@Sum");
    EXPECT_EQ(Names(sums.Columns).indexOf("CLIENT_REGION_NAME"), -1) << "no client name, no region entry";
}

// ---- the window

class CallLogWindow : public CallLogTest {
protected:
    // Stores one call in each status, so that every test has an open, a handled and a cancelled
    // record to work on. The third has no region code, which the region move relies on.
    void SetUp() override {
        CallLogTest::SetUp();
        Grant("客户来电记录管理", {"ADD_RIGHT", "BROWSE_RIGHT", "PRINT_RIGHT", "VERIFY_RIGHT"});
        AddCall("2405000001", "13900001111", "未处理", "G001001", "甲店", "青山路");
        AddCall("2405000002", "13900002222", "已处理", "G001002", "乙店", "北门");
        AddCall("2405000003", "555", "已取消", "", "丙店", "东街");
    }
};

TEST_F(CallLogWindow, ACancelledOpeningFindShowsNothingUntilAFindForAll) {
    Open(Cancel);
    EXPECT_EQ(Form->Caption(), "客户来电记录管理窗口");
    EXPECT_TRUE(Form->Query->Active());
    EXPECT_TRUE(Form->Query->IsEmpty());
    EXPECT_EQ(Form->Label1->Caption(), "查找条件：不显示资料");
    EXPECT_TRUE(Choices.Asked.empty());
    // The key is compared with the literal text 'PHONE_ID', not with itself. No stored number
    // equals that text, so the query is open with all its columns but has no rows.
    EXPECT_EQ(Form->Query->SQL().Text().trimmed(), "SELECT * FROM KV_CLIENT_PHONE_TABLE WHERE PHONE_ID = 'PHONE_ID'");

    Choices.Answer = 2;  // by the address
    // The handler has to be registered before the click, because the click does not return until
    // the modal form has been closed.
    OnNextModal<TKVFindForm>(All);
    Form->button_find->Click();
    ASSERT_EQ(Choices.Asked.size(), 1u);
    EXPECT_EQ(Choices.Asked[0].Items, (QStringList{"按客户名称排序", "按客户地址排序"}));
    // By address the order is 东街, 北门, 青山路, which are the third, second and first call.
    EXPECT_EQ(Listed(), (QStringList{"2405000003", "2405000002", "2405000001"}));
    EXPECT_EQ(Form->Label1->Caption(), "查找条件：");

    // A closed sort question falls back to the record number; the next find asks again.
    Choices.Answer = 0;
    OnNextModal<TKVFindForm>(All);
    Form->button_find->Click();
    EXPECT_EQ(Choices.Asked.size(), 2u);
    EXPECT_EQ(Form->SortClause, " ORDER BY PHONE_ID ");
    EXPECT_EQ(Listed(), (QStringList{"2405000001", "2405000002", "2405000003"}));
}

TEST_F(CallLogWindow, AFindOffersTheCallDateAndTwoStatusesAndNarrowsTheList) {
    Open(All);
    // The find at opening has already asked for the sort order. Clearing the log leaves only the
    // question of the find below to be counted.
    Choices.Asked.clear();
    QStringList fields, statuses;
    OnNextModal<TKVFindForm>([&](TKVFindForm* f) {
        EXPECT_EQ(f->Caption(), "客户来电记录查找窗口");
        fields = f->ComboBox1->Items().List();
        // The field is chosen first because the values offered in ComboBox3 depend on it. They are
        // copied out here and compared after the form has closed.
        Choose(f->ComboBox1, "状态");
        statuses = f->ComboBox3->Items().List();
        Choose(f->ComboBox2, "等于");
        f->ComboBox3->SetText("已处理");
        f->DownButton->Click();
        f->SureButton->Click();
    });
    Form->button_find->Click();
    EXPECT_TRUE(fields.contains("来电日期"));
    // The record number has an empty find type in the column list, so it is not offered as a
    // field.
    EXPECT_FALSE(fields.contains("纪录编号"));
    EXPECT_EQ(statuses, (QStringList{"未处理", "已处理"}));
    EXPECT_EQ(Listed(), (QStringList{"2405000002"}));
    EXPECT_TRUE(Form->Label1->Caption().startsWith("查找条件："));
    EXPECT_TRUE(Form->Label1->Caption().contains("已处理"));
    EXPECT_EQ(Choices.Asked.size(), 1u) << "every find asks the sort order again";
}

TEST_F(CallLogWindow, ThePhoneFindMatchesTheNumberAsAWordOfTheSearchColumn) {
    Open(Cancel);
    // Removes the three calls from SetUp, so that only the search columns below can match.
    Exec("DELETE FROM KV_CLIENT_PHONE_TABLE");
    const std::pair<const char*, const char*> calls[] = {
        {"C1", " 8861 13900001111 "}, {"C2", " 8861 222"}, {"C3", " 913900001111 "}, {"C4", " 10%off 77 "}};
    for (const auto& [id, search] : calls)
        Exec(QStringLiteral("INSERT INTO KV_CLIENT_PHONE_TABLE (PHONE_ID, PHONE_NUMBER, CLIENT_PHONE_NEW) "
                            "VALUES ('%1', '1', '%2')")
                 .arg(id, search));
    const struct {
        const char* Typed;
        const char* Matches;
    } cases[] = {
        {"13900001111", "C1"},   // a word; not inside 913900001111
        {" 222 ", "C2"},         // at the very end, typed with blanks
        {"8861", "C1,C2"},       // a word of two columns
        {"3900001111", ""},      // only inside longer numbers
        {"10%", ""},             // "%" matches itself only
        {"10%off", "C4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Typed);
        OnNextModal<TSelectPhoneForm>([&](TSelectPhoneForm* f) {
            f->PhoneEdit->SetText(QString::fromUtf8(c.Typed));
            f->Button_ok->Click();
        });
        // The field name goes in; the trimmed number comes back in value and the finished
        // condition in id, despite its name. That condition is then run as a real statement, so
        // the matching rows are compared and not the SQL text.
        QString value, id, field = "CLIENT_PHONE";
        Form->FindFormDialogPopupWindow(value, id, field);
        EXPECT_EQ(value, QString::fromUtf8(c.Typed).trimmed());
        auto q = OpenSqlQuery(MainDatabaseName, ClientPhoneStatement(id, ClientPhoneDefaultOrder));
        QStringList ids;
        for (; !q->Eof(); q->Next())
            ids << q->Fields(0)->AsString();
        EXPECT_EQ(ids.join(","), QString::fromUtf8(c.Matches));
    }
}

TEST_F(CallLogWindow, TheStatusChangeWritesAnyOtherStatusWithUserAndDate) {
    Open(All);
    // The form suggests a likely next status: handled for an open call, open for the other two.
    // Choosing the status the call already has, as in the second case, must leave the row
    // untouched.
    const struct {
        const char* Id;
        const char* Preselected;
        const char* Chosen;
        const char* Stored;  // STATUS || VERIFY_NAME afterwards, then the working date when written
    } cases[] = {
        {"2405000001", "已处理", "已取消", "已取消张三"},
        {"2405000002", "未处理", "已处理", "已处理"},  // unchanged: nothing written
        {"2405000003", "未处理", "未处理", "未处理张三"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Id);
        ASSERT_TRUE(Locate(c.Id));
        QString offered;
        OnNextModal<TSetStatusForm>([&](TSetStatusForm* f) {
            offered = f->KVComboBox1->Text();
            f->KVComboBox1->SetItemIndex(f->KVComboBox1->Items().IndexOf(QString::fromUtf8(c.Chosen)));
            f->Button_ok->Click();
        });
        Form->button_check->Click();
        EXPECT_EQ(offered, QString::fromUtf8(c.Preselected));
        // IFNULL is needed because NULL joined with text is NULL in SQL. The second call has no
        // verifier or date, and without it the whole value would be lost instead of reading as the
        // bare status.
        EXPECT_EQ(Value(QStringLiteral("SELECT STATUS || IFNULL(VERIFY_NAME, '') || IFNULL(VERIFY_DATE, '') FROM "
                                       "KV_CLIENT_PHONE_TABLE WHERE PHONE_ID = '%1'")
                            .arg(c.Id)),
                  QString::fromUtf8(c.Stored) + (QString::fromUtf8(c.Stored).endsWith("张三") ? CurrentDateText : ""));
    }
    EXPECT_EQ(Form->Query->State(), dsBrowse);
}

TEST_F(CallLogWindow, MovingAChangesItsRegionAndARefusedWriteLeavesItAsItWas) {
    Open(All);
    ASSERT_TRUE(Locate("2405000003"));
    // The third call was stored without a region, so the move stops at a message. No picker
    // handler is registered, as none is expected to open.
    Form->button_cancel->Click();
    EXPECT_EQ(Boxes.LastText(), "没有客户记录");

    // Registers an answer for one showing of the picker, so it is called again before each click.
    // The node name is a dummy: the list is later expected to show 青山, which shows that the name
    // is looked up from the code.
    const auto pick = [](const char* code) {
        OnNextModal<TSelectClientRegionForm>([code](TSelectClientRegionForm* picker) {
            picker->SelectedNodeID = QString::fromLatin1(code);
            picker->SelectedNodeName = QStringLiteral("picked");
            picker->SetModalResult(mrOk);
        });
    };
    ASSERT_TRUE(Locate("2405000002"));  // a handled call moves too
    pick("G001001001");
    Form->button_cancel->Click();
    EXPECT_EQ(Value("SELECT CLIENT_REGION_ID FROM KV_CLIENT_PHONE_TABLE WHERE PHONE_ID = '2405000002'"), "G001001001");
    EXPECT_EQ(Form->Query->FieldByName("CLIENT_REGION_NAME")->AsString(), "青山");

    // The trigger makes SQLite abort any update of the region column, so the move passes through
    // the picker as usual and fails only at the write.
    Exec("CREATE TRIGGER NoMove BEFORE UPDATE OF CLIENT_REGION_ID ON KV_CLIENT_PHONE_TABLE "
         "BEGIN SELECT RAISE(ABORT, 'locked'); END");
    Boxes.Clear();
    pick("G001002");
    Form->button_cancel->Click();
    EXPECT_FALSE(Boxes.Shown.empty()) << "the failed write is reported";
    // After the failed write the query has to be browsing again with InternalChange reset, and
    // both the record in memory and the table keep G001001001, the region from the move that
    // succeeded.
    EXPECT_EQ(Form->Query->State(), dsBrowse);
    EXPECT_FALSE(Form->Query->InternalChange);
    EXPECT_EQ(Form->Query->FieldByName("CLIENT_REGION_ID")->AsString(), "G001001001");
    EXPECT_EQ(Value("SELECT CLIENT_REGION_ID FROM KV_CLIENT_PHONE_TABLE WHERE PHONE_ID = '2405000002'"), "G001001001");
}

TEST_F(CallLogWindow, AddEditAndDoubleClickOpenTheEditorInTheirModes) {
    Open(All);
    ASSERT_TRUE(Locate("2405000001"));
    const struct {
        const char* Title;
        std::function<void()> Press;
        TDataSetState State;
    } cases[] = {
        {"增加F5", [this] { Form->button_add->Click(); }, dsInsert},
        {"编辑F6", [this] { Form->button_edit->Click(); }, dsEdit},
        {"double-click", [this] { Form->DBGrid1DblClick(Form->DBGrid1); }, dsBrowse},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Title);
        TDataSetState seen = dsInactive;
        QString caption;
        // The state is read before anything is pressed. An insert or edit is cancelled first so
        // that the editor closes without a pending record; in browse mode there is nothing to
        // cancel.
        OnNextModal<TEditClientPhoneForm>([&](TEditClientPhoneForm* e) {
            seen = e->EditDataSet->State();
            caption = e->Caption();
            if (seen != dsBrowse)
                e->button_cancel->Click();
            e->button_close->Click();
        });
        // Adding a call also opens the region picker, so that case needs a second handler. Closing
        // the question must still lead to the editor in insert mode.
        if (c.State == dsInsert)  // the new call's region: the question closed
            OnNextModal<TSelectClientRegionForm>([](TSelectClientRegionForm* p) { p->SetModalResult(mrCancel); });
        c.Press();
        EXPECT_EQ(seen, c.State);
        EXPECT_EQ(caption, "客户来电记录录入编辑窗口");
        EXPECT_EQ(Form->Query->State(), dsBrowse);
    }
    EXPECT_EQ(Listed().size(), 3) << "the list is not rebuilt after the editor";
}

TEST_F(CallLogWindow, OnlyOpenCallsCanBeDeletedAndAnEmptyListIsNotEdited) {
    Open(All);
    for (const char* id : {"2405000002", "2405000003"}) {
        ASSERT_TRUE(Locate(id));
        Boxes.Clear();
        // The confirmation is answered with yes, so a call that survives was kept by its status
        // and not by a declined question.
        Boxes.Answers = {true};
        EXPECT_THROW(Form->button_delete->Click(), EAbort) << "the status lock refuses";
        EXPECT_FALSE(Boxes.Shown.empty());
        EXPECT_EQ(Value(QStringLiteral("SELECT COUNT(*) FROM KV_CLIENT_PHONE_TABLE WHERE PHONE_ID = '%1'").arg(id)), "1");
    }
    ASSERT_TRUE(Locate("2405000001"));
    Boxes.Answers = {true};
    Form->button_delete->Click();
    EXPECT_EQ(Value("SELECT COUNT(*) FROM KV_CLIENT_PHONE_TABLE WHERE PHONE_ID = '2405000001'"), "0");

    // The rows are removed behind the window's back, so a new find is needed before the list is
    // really empty.
    Exec("DELETE FROM KV_CLIENT_PHONE_TABLE");
    OnNextModal<TKVFindForm>(All);
    Form->button_find->Click();
    Boxes.Clear();
    Form->button_edit->Click();
    EXPECT_EQ(Boxes.Texts(), std::vector<QString>{"没有客户来电资料"});
}

TEST_F(CallLogWindow, OpenCallsAreTintedAndOthersKeepTheGridColours) {
    Open(All);
    // The canvas needs something to paint on, but only its colours are read afterwards, so a tiny
    // off-screen image is enough.
    QImage image(4, 4, QImage::Format_RGB32);
    QPainter painter(&image);
    TCanvas canvas(painter, QFont());
    // An open call changes the background of a normal cell, but on a highlighted cell it keeps the
    // highlight and changes the font instead. A handled call leaves both colours as they were set,
    // hence clBlack in the last case.
    const struct {
        const char* Id;
        TColor Brush, BrushAfter, FontAfter;
    } cases[] = {{"2405000001", clWindow, 0xFFD9D9, clWindowText},
                 {"2405000001", clHighlight, clHighlight, 0xFFD2FF},
                 {"2405000002", clWindow, clWindow, clBlack}};
    for (const auto& c : cases) {
        ASSERT_TRUE(Locate(c.Id));
        // The handler changes the canvas in place, so both colours are set again before each case.
        canvas.Brush->Color = c.Brush;
        canvas.Font->Color = clBlack;
        Form->DBGrid1ApplyCellAttr(Form->DBGrid1, Form->Query->FieldByName("PHONE_NUMBER"), &canvas, 0);
        EXPECT_EQ(canvas.Brush->Color, c.BrushAfter) << c.Id;
        EXPECT_EQ(canvas.Font->Color, c.FontAfter) << c.Id;
    }
}

// Replaces the layout designer with a function supplied by the test, whose result is returned as
// the designer's own. Designer must be set before the design button is pressed, since calling an
// empty std::function throws.
class TDesignedCallLog : public TClientPhoneForm {
public:
    using TClientPhoneForm::TClientPhoneForm;
    std::function<bool()> Designer;

protected:
    bool DesignCallLayout() override { return Designer(); }
};

TEST_F(CallLogWindow, ARedesignClearsEveryUsersColumnsAndFollowsTheNewLayout) {
    // Stores a column width for two different users, so a count of zero afterwards shows that the
    // clearing is not limited to the current one.
    for (const char* user : {"U01", "U02"})
        Exec(QStringLiteral("INSERT INTO SYS_CLIENT_PHONE_DBGRID_TABLE (USE_ID, FORM_NAME, DBGRID_NAME, FIELD_NAME, "
                            "FIELD_WIDTH) VALUES ('%1', 'ClientPhoneForm', 'DBGrid1', 'CLIENT_NAME', 99)")
                 .arg(user));
    auto* window = CreateForm<TDesignedCallLog>(nullptr);
    bool designed = false;
    window->Designer = [&] {
        designed = true;
        // Changes the layout table itself, as a designer would. The new caption can only reach the
        // column list and the field label if the window reads the table again.
        Exec("UPDATE SYS_CLIENT_PHONE_FIELD_TABLE SET FIELD_DISPLAY_NAME = '来电客户' WHERE FIELD_NAME = 'CLIENT_NAME'");
        return true;
    };
    Open(All, window);
    // Without administrator rights the button must stop at the message, before the designer is
    // reached.
    CurrentUserIsAdmin = false;
    Form->button_save->Click();
    EXPECT_EQ(Boxes.LastText(), "只有系统管理员才能设置");
    EXPECT_FALSE(designed);

    CurrentUserIsAdmin = true;
    Form->button_save->Click();
    EXPECT_TRUE(designed);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM SYS_CLIENT_PHONE_DBGRID_TABLE"), "0");
    // Index 4 is the first layout row after the four fixed entries, here CLIENT_NAME.
    EXPECT_EQ(Form->CallColumns->at(4).Caption, "来电客户");
    EXPECT_EQ(Form->Query->FieldByName("CLIENT_NAME")->DisplayLabel(), "来电客户");
    EXPECT_EQ(Listed().size(), 3);
    EXPECT_FALSE(Form->Panel_Busy->Visible());
}

TEST_F(CallLogWindow, ThePrintHandsTheChooserTheListAndItsFields) {
    Open(All);
    // Everything of interest is copied while the chooser is open, because the checks run after it
    // has closed. The pointer itself is then only tested for null, to prove that the form
    // appeared.
    TSelectPrintTableForm* seen = nullptr;
    QString key, title, binding1, binding2, report, folder;
    int kind = 0;
    bool excel = false, numbered = false, controlsOff = false;
    TDataSet* excelData = nullptr;
    size_t masters = 0;
    TExcelFieldArray excelFields;
    OnNextModal<TSelectPrintTableForm>([&](TSelectPrintTableForm* f) {
        seen = f;
        key = f->PrintIndex;
        title = f->SingleTitle;
        binding1 = f->DataSetBinding1;
        binding2 = f->DataSetBinding2;
        kind = f->TemplateKind;
        folder = f->TemplateFolder;
        excel = f->ExcelEnabled();
        numbered = f->ExcelNumbered;
        excelData = f->KVExcel->DataSet;
        report = f->KVExcel->ReportName;
        masters = f->MasterFields.size();
        excelFields = f->ExcelFields;
        // Captured during the dialog because it holds only then: the list's controls are off while
        // the chooser is open and must be on again once the click returns.
        controlsOff = Form->Query->ControlsDisabled();
        f->Button_Close->Click();
    });
    Form->button_print->Click();
    ASSERT_TRUE(seen);
    EXPECT_EQ(key, "ClientPhoneForm");
    EXPECT_EQ(title, "设置客户来电资料报表(单表报表模版)");
    EXPECT_EQ(binding1, "M,ClientPhoneForm.Query");
    EXPECT_TRUE(binding2.isEmpty());
    EXPECT_EQ(kind, 1);
    EXPECT_EQ(folder, DataDirectory);
    EXPECT_TRUE(excel && numbered);
    EXPECT_EQ(excelData, Form->Query);
    EXPECT_EQ(report, "客户来电资料");
    EXPECT_EQ(masters, Form->Call.PrintFields.size());
    // An ASSERT, since the next check reads element 1 and must not run on a shorter array.
    ASSERT_EQ(excelFields.size(), masters);
    EXPECT_EQ(excelFields[1].Name + excelFields[1].Caption, "PHONE_NUMBER来电号码");
    EXPECT_TRUE(controlsOff);
    EXPECT_FALSE(Form->Query->ControlsDisabled());
}

TEST_F(CallLogWindow, TheCallersClientsAndBillsAreRequestedByTheCallsNumber) {
    Open(All);
    ASSERT_TRUE(Locate("2405000001"));
    Form->Button_Client->Click();
    EXPECT_EQ(CallLog.ListRuns, 1);
    EXPECT_EQ(CallLog.Caption, "联系电话 等于 13900001111");
    EXPECT_EQ(CallLog.Condition, CallerPhoneCondition("13900001111").Condition);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM SYS_CLIENT_FIELD_TABLE"), "7");
    EXPECT_TRUE(Form->Button_Client->Enabled());

    Boxes.Clear();
    Form->Button_Bill->Click();
    // The clients opened without this right, but the bills need one of their own: the list is not
    // run and the message names the program concerned.
    EXPECT_EQ(CallLog.BillRuns, 0);
    EXPECT_EQ(Boxes.Texts(), std::vector<QString>{"您没有在程序\"送水单据录入编辑\"中的权限"});

    // The right is granted while the window is open and works at the next click, so it is checked
    // on each press and not only at opening.
    Grant("送水单据录入编辑", {"BROWSE_RIGHT"});
    Form->Button_Bill->Click();
    EXPECT_EQ(CallLog.BillRuns, 1);
    EXPECT_EQ(CallLog.BillLabel, "联系电话 等于 13900001111");
    // The bill list receives one finished statement with no parameters beside it, so the number is
    // expected in its Literal form. The client list above is compared with the Condition form.
    EXPECT_EQ(CallLog.BillSql,
              "SELECT * FROM KV_SELL_MASTER_TABLE WHERE " + CallerPhoneCondition("13900001111").Literal);
    // The bill list is handed the window's own query as the caller's record, not a copy. The query
    // must therefore have its usual update object back once the list has closed.
    EXPECT_EQ(CallLog.CallerRecord, Form->Query);
    EXPECT_EQ(Form->Query->UpdateObject(), Form->UpdateSQL1) << "the ordinary statements again";
    EXPECT_TRUE(Form->Button_Bill->Enabled());
}

}  // namespace
