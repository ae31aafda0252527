/*
 * Checks that Space and Return on a focused button of either find window carry out that button's
 * own action. A table of cases supplies the button, the preparation and the test of the outcome,
 * and each case runs once per key in a new dialog. The handler works while Execute is running and
 * reports through a captured flag.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <functional>

#include "FieldsUnit.h"
#include "KVFindFormUnit.h"
#include "KVFindSimpleFormUnit.h"
#include "ModalDriver.h"
#include "RecordingPresenter.h"

namespace {

// The one field both dialogs offer. TypeCondition looks it up by its caption, so the two texts
// must agree.
TFieldsDataArrayRef NameField() {
    TFieldsData name;
    name.FieldName = QStringLiteral("NAME");
    name.Caption = QStringLiteral("名称");
    name.FindType = QStringLiteral("T");
    name.DataType = QStringLiteral("C");
    return std::make_shared<TFieldsDataArray>(TFieldsDataArray{name});
}

void Choose(TComboBox* combo, const QString& text) {
    const int index = combo->findText(text);
    // A failed ASSERT returns from this helper alone; its caller goes on.
    ASSERT_GE(index, 0) << text.toStdString();
    combo->setCurrentIndex(index);
    // Qt emits activated for a user's choice but not for setCurrentIndex, so the signal is sent by
    // hand.
    emit combo->activated(index);
}

// 名称 等于 王, as a user chooses and types it.
void TypeCondition(TKVFindFormBase* f) {
    Choose(f->ComboBox1, QStringLiteral("名称"));
    Choose(f->ComboBox2, QStringLiteral("等于"));
    f->TextEdit->SetText(QStringLiteral("王"));
}

// One button of a find window: what the window holds before the key, and whether the button's
// action happened after it.
struct TButtonCase {
    const char* Name;
    bool Simple;
    std::function<TButton*(TKVFindFormBase*)> Button;
    std::function<void(TKVFindFormBase*)> Prepare;
    std::function<bool(TKVFindFormBase*)> Done;
};

// The cast is unchecked: only cases with Simple false may use it.
TKVFindForm* Full(TKVFindFormBase* f) { return static_cast<TKVFindForm*>(f); }
bool EndedWith(TKVFindFormBase* f, TModalResult result, int findResult) {
    // FindResult counts only after mrOk, where 0 stands for a condition and 1 for all data; with
    // mrCancel the number passed is ignored.
    return f->ModalResult() == result && (result != mrOk || f->FindResult == findResult);
}
void AddOneLine(TKVFindFormBase* f) {
    TypeCondition(f);
    Full(f)->DownButton->Click();
}

TEST(FindFormButtonKeys, SpaceAndReturnPressTheFocusedButton) {
    RecordingPresenter boxes;
    const TButtonCase cases[] = {
        {"增加", false, [](TKVFindFormBase* f) { return Full(f)->DownButton; }, TypeCondition,
         [](TKVFindFormBase* f) { return Full(f)->ListBox1->Items().Count() == 1; }},
        {"清除", false, [](TKVFindFormBase* f) { return Full(f)->ClearButton; },
         [](TKVFindFormBase* f) {
             AddOneLine(f);
             // Selecting the row in code is no mouse click, so the click handler is called
             // directly afterwards.
             Full(f)->ListBox1->setCurrentRow(0);
             Full(f)->ListBox1Click(f);
         },
         [](TKVFindFormBase* f) { return Full(f)->ListBox1->Items().Count() == 0; }},
        {"确认[F3]", false, [](TKVFindFormBase* f) { return f->SureButton; }, AddOneLine,
         [](TKVFindFormBase* f) { return EndedWith(f, mrOk, 0); }},
        {"全部数据", false, [](TKVFindFormBase* f) { return f->AllDataButton; }, {},
         [](TKVFindFormBase* f) { return EndedWith(f, mrOk, 1); }},
        {"关闭[F12]", false, [](TKVFindFormBase* f) { return f->CloseButton; }, {},
         [](TKVFindFormBase* f) { return EndedWith(f, mrCancel, 0); }},
        {"确认[F3]", true, [](TKVFindFormBase* f) { return f->SureButton; }, TypeCondition,
         [](TKVFindFormBase* f) { return EndedWith(f, mrOk, 0); }},
        {"全部数据", true, [](TKVFindFormBase* f) { return f->AllDataButton; }, {},
         [](TKVFindFormBase* f) { return EndedWith(f, mrOk, 1); }},
        {"关闭[F12]", true, [](TKVFindFormBase* f) { return f->CloseButton; }, {},
         [](TKVFindFormBase* f) { return EndedWith(f, mrCancel, 0); }},
    };
    for (const TButtonCase& c : cases)
        for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
            SCOPED_TRACE(std::string(c.Simple ? "single-condition " : "") + c.Name +
                         (key == Qt::Key_Space ? " / Space" : " / Return"));
            // Stays false if the handler never runs or leaves early, and the check after Execute
            // then fails.
            bool done = false;
            const auto press = [&](TKVFindFormBase* f) {
                // Cases given {} hold an empty function, and calling that would throw.
                if (c.Prepare) c.Prepare(f);
                TButton* button = c.Button(f);
                // A disabled or hidden button cannot take the key, and the case would prove
                // nothing.
                ASSERT_TRUE(button->Enabled() && button->isVisible());
                button->SetFocus();
                QTest::keyClick(button, key);
                done = c.Done(f);
                // Some buttons, such as 增加, leave the window open, and Execute would go on
                // waiting. This has to follow Done, which reads the modal result.
                if (f->ModalResult() == mrNone) f->SetModalResult(mrAbort);
            };
            if (c.Simple) {
                TFindSimpleFormDialog dialog;
                dialog.SetFieldsData(NameField());
                dialog.AllDataSQL = QStringLiteral("SELECT * FROM T");
                OnNextModal<TKVFindSimpleForm>(press);
                dialog.Execute();
            } else {
                TFindFormDialog dialog;
                dialog.SetFieldsData(NameField());
                dialog.AllDataSQL = QStringLiteral("SELECT * FROM T");
                OnNextModal<TKVFindForm>(press);
                dialog.Execute();
            }
            EXPECT_TRUE(done);
            EXPECT_TRUE(boxes.Texts().empty());
        }
}

}  // namespace
