/*
 * Tests the two find dialogs, which turn a chosen field, relation and value into SQL conditions.
 * The list of Fields decides which fields are offered and which editor each one gets. The full
 * dialog collects several conditions joined by and/or, as readable lines and as SQL side by side;
 * the simple one holds a single condition. Each test passes its actions to OnNextModal, and these
 * run inside Execute and must close the window. RecordingPresenter keeps the refusals for
 * comparison.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "DateFormUnit.h"
#include "FieldsUnit.h"
#include "KVFindFormUnit.h"
#include "MemDataSetUnit.h"
#include "KVFindSimpleFormUnit.h"
#include "ModalDriver.h"
#include "RecordingPresenter.h"

namespace {
// Describes one field. The texts go through fromUtf8 because captions and parameters hold Chinese
// literals.
TFieldsData Field(const char* name, const char* caption, const char* kind, const char* type,
                  const char* findParam = "") {
    TFieldsData e;
    e.FieldName = QString::fromUtf8(name);
    e.Caption = QString::fromUtf8(caption);
    e.FindType = QString::fromUtf8(kind);
    e.DataType = QString::fromUtf8(type);
    e.FindParam = QString::fromUtf8(findParam);
    return e;
}

// The find type, third in each entry, sets the editor. A blank one keeps the field out of the
// list, as "备注" shows. The last argument depends on the type: for "Y" it is the caption shown
// instead of "月份", for "B" the values to offer, separated by semicolons.
TFieldsDataArrayRef Fields() {
    return std::make_shared<TFieldsDataArray>(TFieldsDataArray{
        Field("NAME", "名称", "T", "C"),
        Field("NOTE", "备注", " ", "C"),
        Field("PRICE", "单价", "T", "N"),
        Field("BILL_DATE", "日期", "D", "D"),
        Field("BILL_MONTH", "月份", "Y", "D", "开单年月"),
        Field("STATUS", "状态", "B", "C", "未审核;已审核"),
        Field("KIND", "类别", "S", "C"),
        Field("PROVIDER_NAME", "厂商", "ES", "C", "PROVIDER_NAME"),
        Field("CLIENT_PHONE", "电话", "BF", "C"),
        Field("REGION", "地区", "BS", "C"),
    });
}

// The user's choice of an item, as the drop-down list reports it.
void Choose(TComboBox* combo, const QString& text) {
    const int index = combo->findText(text);
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_GE(index, 0) << text.toStdString();
    combo->setCurrentIndex(index);
    // Qt sends activated only for a choice made by the user, not for setCurrentIndex, so it is
    // emitted by hand to run the window's reaction.
    emit combo->activated(index);
}

void ClickLine(TKVListBox* list, int row) {
    // visualItemRect gives viewport coordinates, so the click has to go to the viewport and not to
    // the list itself.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

void AddCondition(TKVFindForm* f, const char* field, const char* relation, const QString& v) {
    // The field comes first because choosing it sets up the relations and decides which editor is
    // visible. The value then goes into that editor. Year and month boxes are not handled here, so
    // tests fill those themselves.
    Choose(f->ComboBox1, QString::fromUtf8(field));
    Choose(f->ComboBox2, QString::fromUtf8(relation));
    if (f->TextEdit->isVisible())
        f->TextEdit->SetText(v);
    else if (f->DateEdit->isVisible())
        f->DateEdit->SetText(v);
    else
        f->ComboBox3->SetText(v);
    f->DownButton->Click();
}

QStringList Lines(TKVFindForm* f) {
    return f->ListBox1->Items().List();
}

class FindFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        Dialog.SetFieldsData(Fields());
        Dialog.Caption = QStringLiteral("客户");
        Dialog.AllDataSQL = QStringLiteral("SELECT * FROM T");
    }
    // Runs Execute with action on the shown window.
    bool Execute(std::function<void(TKVFindForm*)> action) {
        // Registered before Execute, which blocks until the action has closed the window.
        OnNextModal<TKVFindForm>(std::move(action));
        return Dialog.Execute();
    }
    TKVFindForm* Form() { return Dialog.Form(); }
    TFindFormDialog Dialog;
    RecordingPresenter Boxes;
};
}  // namespace

TEST_F(FindFormTest, ConditionsJoinRemoveAndComeBackAtTheNextFind) {
    const QString likeWang = QStringLiteral("(NAME LIKE '%王%' ESCAPE '\\')");
    // Dates are compared as whole numbers: the typed 2000-08-08 becomes 20000808, and the column
    // is brought to the same form.
    const QString dateKey = QStringLiteral("(CAST(strftime('%Y%m%d', BILL_DATE) AS INTEGER) <= 20000808)");
    ASSERT_TRUE(Execute([&](TKVFindForm* f) {
        EXPECT_EQ(f->Caption(), "客户查找窗口");
        EXPECT_EQ(f->ComboBox1->Items().List(),
                  (QStringList{"名称", "单价", "日期", "开单年月", "状态", "类别", "厂商", "电话", "地区"}));
        AddCondition(f, "名称", "相似", "王");
        EXPECT_TRUE(f->SureButton->Enabled());
        // Neither the and nor the or button is set yet, so a second condition is refused. The
        // editors keep their contents, so after choosing "and" the button alone is enough to add
        // the 12.5.
        AddCondition(f, "单价", "大于等于", "12.5");
        EXPECT_EQ(Boxes.LastText(), "必须有一个查找逻辑");
        EXPECT_EQ(Lines(f).size(), 1);
        f->AndButton->SetChecked(true);
        f->DownButton->Click();
        f->OrButton->SetChecked(true);
        AddCondition(f, "日期", "小于等于", "2000-08-08");
        EXPECT_EQ(Lines(f), (QStringList{" 名称 相似 王", " 并且 单价 大于等于 12.5", " 或着 日期 小于等于 2000-08-08"}));
        // Each later piece carries its own " and " or " or " in front, so joining is plain
        // concatenation inside one pair of brackets.
        EXPECT_EQ(f->ConditionSQL, (QStringList{likeWang, " and (PRICE >= 12.5)", " or " + dateKey}));

        EXPECT_FALSE(f->ClearButton->Enabled());
        // The button needs a selected line, and removing that line takes the selection away again.
        // Lines and ConditionSQL must both lose entry 1, or the text shown would no longer match
        // the SQL.
        ClickLine(f->ListBox1, 1);
        EXPECT_TRUE(f->ClearButton->Enabled());
        f->ClearButton->Click();
        EXPECT_FALSE(f->ClearButton->Enabled());
        EXPECT_EQ(Lines(f), (QStringList{" 名称 相似 王", " 或着 日期 小于等于 2000-08-08"}));
        EXPECT_EQ(f->ConditionSQL, (QStringList{likeWang, " or " + dateKey}));
        // F3 confirms like SureButton, even with the focus in a combo box.
        QTest::keyClick(f->ComboBox1, Qt::Key_F3);
    }));
    EXPECT_EQ(Dialog.GetFindResult(), 0);
    EXPECT_EQ(JoinFindConditions(Dialog.GetConditions()), "(" + likeWang + " or " + dateKey + ")");
    QString text;
    Dialog.GetConditionText(text);
    EXPECT_EQ(text, " 名称 相似 王 或着 日期 小于等于 2000-08-08");

    // The next find shows the same conditions; removing the first leaves the second as a first one.
    ASSERT_TRUE(Execute([&](TKVFindForm* f) {
        EXPECT_EQ(Lines(f).size(), 2);
        ClickLine(f->ListBox1, 0);
        f->ClearButton->Click();
        // The new first line must lose its " 或着" and its " or ", since a condition cannot start
        // with a connector.
        EXPECT_EQ(Lines(f), (QStringList{" 日期 小于等于 2000-08-08"}));
        f->SureButton->Click();
    }));
    EXPECT_EQ(Dialog.GetConditions(), (QStringList{dateKey}));
}

TEST_F(FindFormTest, RefusalsShowTheirMessageAndAddNothing) {
    Execute([&](TKVFindForm* f) {
        EXPECT_FALSE(f->SureButton->Enabled());
        // The button is disabled without conditions, so its handler is called directly to reach
        // the message.
        f->SureButtonClick(f->SureButton);
        // Each further click gets one check deeper: no field, then no relation, then no value. The
        // last one puts the focus into the empty editor.
        f->DownButton->Click();
        Choose(f->ComboBox1, "名称");
        f->DownButton->Click();
        Choose(f->ComboBox2, "等于");
        f->DownButton->Click();
        EXPECT_TRUE(f->TextEdit->Focused());
        // Month and day need two digits, so "2000-8-8" is refused.
        AddCondition(f, "日期", "等于", "2000-8-8");
        EXPECT_TRUE(f->DateEdit->Focused());
        Choose(f->ComboBox1, "开单年月");
        Choose(f->ComboBox2, "等于");
        // A year alone is not enough; the refusal leads to the empty month box.
        f->YearEdit->SetText("2005");
        f->DownButton->Click();
        EXPECT_TRUE(f->MonthEdit->Focused());
        EXPECT_TRUE(Lines(f).isEmpty());
        EXPECT_TRUE(f->ConditionSQL.isEmpty());
        QTest::keyClick(f->YearEdit, Qt::Key_F12);
    });
    EXPECT_EQ(Boxes.Texts(),
              (std::vector<QString>{"没有查找表达式", "必须有一个查找字段", "必须有一个查找关系", "必须有一个查找的值",
                                    "错误的日期格式,正确的日期格式如2000年8月8日是:“2000-08-08”",
                                    "必须有一个查找的月份"}));
    for (const auto& box : Boxes.Shown)
        EXPECT_EQ(box.Caption, "提示信息");
}

// Values no statement can take are refused in their editor, before anything is added.
TEST_F(FindFormTest, ValuesTheColumnOrTheEngineCannotTakeAreRefusedInTheEditor) {
    TMemDataSet data;
    // The width of 10 sets the limit for the last cases. Six Chinese characters are too long while
    // five fill the column, so each counts as two.
    data.AddField("NAME", ftString, 10);
    data.AddField("PRICE", ftFloat);
    data.CreateDataSet();
    Dialog.DataSet = &data;
    const struct {
        const char* field;
        QString value;
        const char* message;
    } cases[] = {
        {"单价", "1e309", "查找的数值超出了数值的范围"},
        {"单价", QString(310, QLatin1Char('9')), "查找的数值超出了数值的范围"},
        {"状态", QStringLiteral("未审核") + QChar(0), "查找的值中含有空字符(NUL),请删除这个字符后再查找"},
        {"名称", QStringLiteral("王五六七八九"), "查找的值太长,超出了字段能存放的长度"},
        {"名称", QString(64 * 1024, QLatin1Char('x')), "查找的值太长,超出了字段能存放的长度"},
    };
    Execute([&](TKVFindForm* f) {
        for (const auto& c : cases) {
            // Cleared for every row, so LastText cannot be a message from the row before.
            Boxes.Clear();
            AddCondition(f, c.field, "等于", c.value);
            // 1e309 and a number of 310 nines both lie beyond the largest double, about 1.8e308.
            // One is refused in exponent form, the other by its digits.
            EXPECT_EQ(Boxes.LastText(), QString::fromUtf8(c.message)) << c.value.left(20).toStdString();
            EXPECT_TRUE(f->TextEdit->isVisible() ? f->TextEdit->Focused() : f->ComboBox3->Focused());
        }
        EXPECT_TRUE(Lines(f).isEmpty());
        EXPECT_TRUE(f->ConditionSQL.isEmpty());
        // The longest text that fits must still pass, which guards the limit against being one too
        // strict.
        AddCondition(f, "名称", "等于", "王五六七八");
        EXPECT_EQ(f->ConditionSQL, (QStringList{"(NAME = '王五六七八')"})) << "a text that fills its column";
        f->CloseButton->Click();
    });
}

TEST_F(FindFormTest, ChoosingAFieldSetsTheEditorsUpByKind) {
    QString selectedField;
    // Called for a field of type "S" with the column name; the callback fills the list itself.
    Dialog.SelectSQL = [&](QString& Value, TComboBox* Combo) {
        selectedField = Value;
        Combo->Items().Add("甲");
    };
    Execute([&](TKVFindForm* f) {
        // Chosen before the field on purpose: "单价" is a number and has no "相似", so the relation
        // must be emptied along with the changed list.
        Choose(f->ComboBox2, "相似");
        Choose(f->ComboBox1, "单价");
        EXPECT_EQ(f->ComboBox2->Text(), "");
        EXPECT_EQ(f->ComboBox2->Items().IndexOf("相似"), -1);
        EXPECT_EQ(f->TextEdit->EditType(), etFloat);

        Choose(f->ComboBox1, "名称");
        EXPECT_EQ(f->ComboBox2->Items()[0], "相似");
        EXPECT_EQ(f->TextEdit->EditType(), etString);

        Choose(f->ComboBox1, "开单年月");
        EXPECT_TRUE(f->YearEdit->isVisible() && f->MonthEdit->isVisible());
        EXPECT_FALSE(f->TextEdit->isVisible());

        Choose(f->ComboBox1, "状态");
        EXPECT_TRUE(f->ComboBox3->isVisible());
        EXPECT_EQ(f->ComboBox3->Items().List(), (QStringList{"未审核", "已审核"}));

        Choose(f->ComboBox1, "类别");
        EXPECT_EQ(selectedField, "KIND");
        EXPECT_EQ(f->ComboBox3->Items().List(), (QStringList{"甲"}));

        // A "BS" field takes its value only from the popup: the box is read-only and blue, and the
        // relation is fixed to "等于".
        Choose(f->ComboBox1, "地区");
        EXPECT_TRUE(f->DateEdit->isVisible() && f->DateEdit->ReadOnly());
        EXPECT_EQ(f->DateEdit->FontColor(), clBlue);
        EXPECT_FALSE(f->ComboBox2->Enabled());
        EXPECT_EQ(f->ComboBox2->Text(), "等于");

        // The next field must undo this: the relation can be chosen again and the box can be typed
        // in.
        Choose(f->ComboBox1, "厂商");
        EXPECT_TRUE(f->ComboBox2->Enabled());
        EXPECT_FALSE(f->DateEdit->ReadOnly());
        EXPECT_EQ(f->ValueLabel->FontColor(), clRed);
        f->CloseButton->Click();
    });
}

TEST_F(FindFormTest, PopupContract) {
    struct Call {
        QString value, id, field;
    };
    std::vector<Call> calls;
    QString answerValue, answerId;
    Dialog.PopupWindow = [&](QString& Value, QString& ID, QString& FieldName) {
        // Recorded before the answer is written, because the arguments are references and would
        // then hold the picked values.
        calls.push_back({Value, ID, FieldName});
        // An ID left empty means that nothing was picked, so Value stays untouched as well.
        if (!answerId.isEmpty()) {
            Value = answerValue;
            ID = answerId;
        }
    };
    Execute([&](TKVFindForm* f) {
        Choose(f->ComboBox1, "厂商");
        Choose(f->ComboBox2, "等于");
        f->DateEdit->SetFocus();
        f->DateEdit->SetText("甲");
        QTest::keyClick(f->DateEdit, Qt::Key_Return);  // nothing picked: the text stays
        EXPECT_EQ(f->DateEdit->Text(), "甲");
        // The quote in the answer must be doubled in the SQL: '甲''厂'.
        answerValue = "甲'厂", answerId = "甲'厂";
        f->DateEdit->ButtonClick();
        EXPECT_EQ(f->DateEdit->Text(), "甲'厂");
        // After a pick the text must stay as picked. The longer text is refused, and putting the
        // picked one back makes the condition acceptable.
        f->DateEdit->SetText("甲'厂商");
        f->DownButton->Click();
        EXPECT_EQ(Boxes.LastText(), "选择出来的值不能改变");
        f->DateEdit->SetText("甲'厂");
        f->DownButton->Click();
        EXPECT_EQ(f->ConditionSQL, (QStringList{"(PROVIDER_NAME = '甲''厂')"}));

        // A condition whose code holds "@" fixes the relation to "等于".
        Choose(f->ComboBox1, "电话");
        Choose(f->ComboBox2, "不等于");
        // The code is itself a condition with a gap. "*@" becomes CLIENT_PHONE = '13800', while
        // the part before it goes into the SQL unchanged. The chosen "不等于" is replaced by "等于" in
        // the line as well.
        answerValue = "13800", answerId = "PHONE LIKE '% 13800' OR *@";
        f->DateEdit->ButtonClick();
        f->AndButton->SetChecked(true);
        f->DownButton->Click();
        EXPECT_FALSE(f->ComboBox2->Enabled());
        EXPECT_EQ(Lines(f).last(), " 并且  电话 等于 13800");
        EXPECT_EQ(f->ConditionSQL.last(), " and (PHONE LIKE '% 13800' OR CLIENT_PHONE = '13800')");
        f->DateEdit->ButtonClick();  // the next popup of a BF field enables the relations again
        EXPECT_TRUE(f->ComboBox2->Enabled());
        f->CloseButton->Click();
    });
    // One popup from the Return key and three from ButtonClick. The third call is the first one
    // for the phone field.
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].value, "甲");
    EXPECT_EQ(calls[0].id, "");
    EXPECT_EQ(calls[0].field, "PROVIDER_NAME");
    EXPECT_EQ(calls[2].field, "CLIENT_PHONE");
}

TEST_F(FindFormTest, DateKindOpensTheDateDialog) {
    Dialog.Color = clYellow;
    Execute([&](TKVFindForm* f) {
        Choose(f->ComboBox1, "日期");
        f->DateEdit->SetText("2009-03-05");
        // Registered inside the running find window, before the click that opens the date window
        // on top of it.
        OnNextModal<TDateForm>([](TDateForm* d) {
            EXPECT_EQ(d->Caption(), "日期选择窗口");
            EXPECT_EQ(d->button_ok->Caption(), "确认[F3]");
            EXPECT_EQ(d->button_close->Caption(), "关闭[F12]");
            EXPECT_EQ(d->Calendar->Color(), clYellow);
            EXPECT_EQ(d->Calendar->Date(), QDate(2009, 3, 5));
            d->Calendar->SetDate(QDate(2009, 3, 6));
            // Confirms with the calendar focused, so the key must reach the window from there; the
            // changed day then lands in the edit.
            QTest::keyClick(d->Calendar, Qt::Key_F3);
        });
        f->DateEdit->ButtonClick();
        EXPECT_EQ(f->DateEdit->Text(), "2009-03-06");
        // Closing with F12 leaves the date in the edit as it was.
        OnNextModal<TDateForm>([](TDateForm* d) { QTest::keyClick(d->Calendar, Qt::Key_F12); });
        f->DateEdit->ButtonClick();
        EXPECT_EQ(f->DateEdit->Text(), "2009-03-06");
        f->CloseButton->Click();
    });
}

TEST_F(FindFormTest, AllDataEmptiesTheListAndIsHiddenWithoutAStatement) {
    Dialog.ImeName = QStringLiteral("拼音");
    Dialog.ColorOnFocus = clLime;
    Dialog.ColorNotOnFocus = clCream;
    ASSERT_TRUE(Execute([&](TKVFindForm* f) {
        EXPECT_EQ(f->TextEdit->ImeName(), "拼音");
        // The input method goes to the text box only; the year box stays without one.
        EXPECT_EQ(f->YearEdit->ImeName(), "");
        EXPECT_EQ(f->MonthEdit->ColorOnFocus(), clLime);
        EXPECT_EQ(f->MonthEdit->Color(), clCream);
        EXPECT_TRUE(f->AllDataButton->isVisible());
        // Gives the button something to throw away: afterwards both the conditions and the lines
        // must be gone.
        AddCondition(f, "名称", "等于", "x");
        f->AllDataButton->Click();
    }));
    // 1 stands for "all data", 0 for a find by conditions.
    EXPECT_EQ(Dialog.GetFindResult(), 1);
    EXPECT_TRUE(Dialog.GetConditions().isEmpty());
    EXPECT_TRUE(Lines(Form()).isEmpty());

    // Without a statement for all data there is nothing the button could run, so it is hidden.
    Dialog.AllDataSQL.clear();
    EXPECT_FALSE(Execute([&](TKVFindForm* f) {
        EXPECT_FALSE(f->AllDataButton->isVisible());
        QTest::keyClick(f->ComboBox1, Qt::Key_F12);
    }));
}

TEST_F(FindFormTest, EnterMovesOnAndSetFieldsDataEmptiesTheWindow) {
    Dialog.FieldIndex = 0;
    // The relation index counts from 0. For a text field entry 0 is "相似", so 1 gives "等于".
    Dialog.ConnectionIndex = 1;
    Execute([&](TKVFindForm* f) {
        EXPECT_EQ(f->ComboBox1->Text(), "名称");
        EXPECT_EQ(f->ComboBox2->Text(), "等于");
        EXPECT_TRUE(f->ComboBox1->Focused());
        QTest::keyClick(f->ComboBox1, Qt::Key_Return);
        EXPECT_TRUE(f->ComboBox2->Focused());
        QTest::keyClick(f->ComboBox2, Qt::Key_Return);
        EXPECT_TRUE(f->TextEdit->Focused());
        AddCondition(f, "名称", "等于", "x");
        f->CloseButton->Click();
    });
    // Closing without confirming keeps the line in the window. Only the new field list removes it,
    // together with the offered fields.
    EXPECT_EQ(Lines(Form()).size(), 1);
    Dialog.SetFieldsData(Fields());
    EXPECT_TRUE(Lines(Form()).isEmpty());
    EXPECT_TRUE(Dialog.GetConditions().isEmpty());
    EXPECT_EQ(Form()->ComboBox1->Items().Count(), 0);
}

TEST(FindSimpleForm, OneConditionFirstOpeningPreselectsLaterOnesKeepTheChoice) {
    RecordingPresenter boxes;
    TFindSimpleFormDialog dialog;
    dialog.SetFieldsData(Fields());
    // Counts the fields offered, not all entries: "备注" is skipped, so 2 is "日期" although it stands
    // fourth in Fields.
    dialog.FieldIndex = 2;
    dialog.ConnectionIndex = 1;
    dialog.AllDataSQL = QStringLiteral("SELECT * FROM T");
    OnNextModal<TKVFindSimpleForm>([](TKVFindSimpleForm* f) {
        EXPECT_EQ(f->ComboBox1->Text(), "日期");
        EXPECT_EQ(f->ComboBox2->Text(), "等于");
        EXPECT_TRUE(f->DateEdit->isVisible());
        // The date is still empty, so this is refused and the window stays open for the second try
        // with F3.
        f->SureButton->Click();
        f->DateEdit->SetText("2000-08-08");
        QTest::keyClick(f->ComboBox1, Qt::Key_F3);
    });
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(boxes.Texts(), (std::vector<QString>{"必须有一个查找的日期"}));
    QString condition;
    dialog.GetCondition(condition);
    EXPECT_EQ(condition, "(CAST(strftime('%Y%m%d', BILL_DATE) AS INTEGER) = 20000808)");
    EXPECT_EQ(dialog.GetFindResult(), 0);

    // FieldIndex still says 2, but it applies to the first opening only. The choice made here must
    // survive, even though the window is closed without confirming.
    OnNextModal<TKVFindSimpleForm>([](TKVFindSimpleForm* f) {
        Choose(f->ComboBox1, "名称");
        Choose(f->ComboBox2, "不等于");
        f->CloseButton->Click();
    });
    EXPECT_FALSE(dialog.Execute());
    OnNextModal<TKVFindSimpleForm>([](TKVFindSimpleForm* f) {
        EXPECT_EQ(f->ComboBox1->Text(), "名称");
        EXPECT_EQ(f->ComboBox2->Text(), "不等于");
        // The focus check below needs an active window.
        QApplication::setActiveWindow(f);
        f->ComboBox2->SetFocus();
        // The right arrow leads from the relation to the value editor.
        QTest::keyClick(f->ComboBox2, Qt::Key_Right);
        EXPECT_TRUE(f->TextEdit->Focused());
        f->AllDataButton->Click();
    });
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.GetFindResult(), 1);
}

TEST(FindSimpleForm, Big5UsesSizeElevenText) {
    TFindSimpleFormDialog dialog;
    dialog.SetFieldsData(Fields());
    dialog.Language = TLanguage::BIG5;
    // A date field is preselected so that the edit's button opens the date window, whose text size
    // is checked too.
    dialog.FieldIndex = 2;
    int windowSize = 0, dateSize = 0;
    OnNextModal<TKVFindSimpleForm>([&](TKVFindSimpleForm* f) {
        windowSize = f->font().pointSize();
        OnNextModal<TDateForm>([&](TDateForm* d) {
            dateSize = d->font().pointSize();
            d->button_close->Click();
        });
        f->DateEdit->ButtonClick();
        f->CloseButton->Click();
    });
    // The result is ignored because the window is closed without a find; only the two sizes count.
    dialog.Execute();
    EXPECT_EQ(windowSize, 11);
    EXPECT_EQ(dateSize, 11);
}
