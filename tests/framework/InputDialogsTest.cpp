/*
 * Runs the small modal input windows for month, status, phone, number and input method and checks
 * what they preset, refuse and return. OnNextModal registers a callback before ShowModal, which
 * does not return until that callback has closed the window. RecordingPresenter collects the
 * messages, so a test can compare the refusals in order. The splitting and checking of year and
 * month are also tested alone, through tables of inputs.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <tuple>

#include "ImeUnit.h"
#include "ModalDriver.h"
#include "RecordingPresenter.h"
#include "SelectFindNumberFormUnit.h"
#include "SelectImesFormUnit.h"
#include "SelectMonthFormUnit.h"
#include "SelectPhoneFormUnit.h"
#include "SetStatusFormUnit.h"
#include "SharedState.h"

TEST(SelectMonth, PresetByMeaningOrTheWorkingDate) {
    const struct {
        const char* text;
        const char* year;
        const char* month;
    } cases[] = {{"2024年03月", "2024", "03"}, {"2024-03-17", "2024", "03"}, {" 2024 年 3 月", "2024", "3"},
                 {"20x4年03月", "", ""},     {"", "", ""}};
    for (const auto& c : cases) {
        // Both outputs start as "stale", so an unreadable text such as "20x4年03月" must actively
        // empty them; leaving them untouched would fail.
        QString y = "stale", m = "stale";
        SplitYearMonth(c.text, y, m);
        EXPECT_EQ(y, QString(c.year)) << c.text;
        EXPECT_EQ(m, QString(c.month)) << c.text;
    }
}

TEST(SelectMonth, ChecksInOrder) {
    const struct {
        const char* year;
        const char* month;
        const char* refusal;
        // Tells which box the refusal belongs to: true for the year, false for the month.
        bool yearBox;
    } cases[] = {
        {"", "03", "必须有一个年份", true},
        {"24", "03", "错误的年份,正确的年份如2000年是:“2000”", true},
        {"20#4", "03", "错误的年份,正确的年份如2000年是:“2000”", true},
        {"２０２４", "03", "错误的年份,正确的年份如2000年是:“2000”", true},
        {"2024", "1#", "月份必须是2位数，如2月应为：02 ", false},
        {"2024", "+3", "月份必须是2位数，如2月应为：02 ", false},
        {"2024", "", "必须输入月份", false},
        {"2024", "3", "月份必须是2位数，如2月应为：02 ", false},
        {"2024", "13", "月份不能大于12", false},
        {"2024", "00", "月份不能小于1", false},
        {"2024", "12", "", false},
    };
    // The rows run in the order of the checks: year first, then month. "1#" has two characters but
    // still gets the two-digit message, and the full-width year is refused although it has four
    // digits. "13" and "00" pass the form check and fail only on the range.
    for (const auto& c : cases) {
        bool yearWrong = false;
        EXPECT_EQ(CheckYearMonth(c.year, c.month, yearWrong), QString(c.refusal)) << c.year << "/" << c.month;
        // The flag is compared only for refusals; for the accepted pair 2024/12 its value does not
        // matter.
        if (*c.refusal) {
            EXPECT_EQ(yearWrong, c.yearBox) << c.refusal;
        }
    }
}

TEST(SelectMonth, WindowShowsThePresetAndRefusesInTheBox) {
    ResetSharedState();
    // PresetMonth is not set before the first showing, so the boxes must fall back to this date:
    // 2023 and 11.
    CurrentDateText = "2023-11-05";
    RecordingPresenter presenter;
    auto* form = CreateForm<TSelectMonthForm>(nullptr);
    QString year, month, focused;
    OnNextModal<TSelectMonthForm>([&](TSelectMonthForm* f) {
        year = f->YearEdit->Text();
        month = f->MonthEdit->Text();
        f->MonthEdit->SetText("3");
        // F3 confirms. The one-digit month "3" is refused, so the window stays open, the month box
        // gets the focus and the callback can go on to type "04".
        QTest::keyClick(f, Qt::Key_F3);
        focused = f->MonthEdit->Focused() ? "month" : "other";
        f->MonthEdit->SetText("04");
        QTest::keyClick(f->YearEdit, Qt::Key_Escape);  // Esc presses OK
    });
    EXPECT_EQ(form->ShowModal(), mrOk);
    EXPECT_EQ(year, "2023");
    EXPECT_EQ(month, "11");
    EXPECT_EQ(focused, "month");
    EXPECT_EQ(presenter.Texts(), std::vector<QString>{"月份必须是2位数，如2月应为：02 "});
    EXPECT_EQ(form->MonthEdit->Text(), "04");
    EXPECT_EQ(form->YearEdit->Color(), DefaultEditColor);
    EXPECT_EQ(form->YearEdit->ColorOnFocus(), DefaultFocusColor);

    // A ledger month preset is shown; anything else shows the working date's month.
    for (const auto& [preset, y, m] : {std::tuple{"2024年03月", "2024", "03"}, std::tuple{"2024年", "2023", "11"}}) {
        // "2024年" has no month, so the whole preset is dropped: the window shows 2023 and 11, not
        // 2024 and 11.
        form->PresetMonth = preset;
        OnNextModal<TSelectMonthForm>([&](TSelectMonthForm* f) {
            year = f->YearEdit->Text();
            month = f->MonthEdit->Text();
            QTest::keyClick(f, Qt::Key_F12);
        });
        EXPECT_EQ(form->ShowModal(), mrCancel);
        EXPECT_EQ(year, QString(y)) << preset;
        EXPECT_EQ(month, QString(m)) << preset;
    }
    form->Free();
}

TEST(SetStatus, PreselectsTheOtherStatus) {
    RecordingPresenter presenter;
    auto* form = CreateForm<TSetStatusForm>(nullptr);
    form->KVComboBox1->Items().Add("未审核");
    form->KVComboBox1->Items().Add("已审核");
    EXPECT_FALSE(form->CheckBox1->Visible());
    QString shown;
    for (const auto& [current, other] : {std::pair{"已审核", "未审核"}, std::pair{"未审核", "已审核"}}) {
        form->CurrentStatus = current;
        // Drops the choice of the round before, so the text read in the callback must come from
        // this opening.
        form->KVComboBox1->SetItemIndex(-1);
        OnNextModal<TSetStatusForm>([&](TSetStatusForm* f) {
            shown = f->KVComboBox1->Text();
            f->Button_ok->Click();
        });
        EXPECT_EQ(form->ShowModal(), mrOk);
        EXPECT_EQ(shown, QString(other));
    }
    // Without a current status nothing is preselected. OK is then refused and leaves the window
    // open, so the callback needs Close to end ShowModal.
    form->CurrentStatus.clear();
    form->KVComboBox1->SetItemIndex(-1);
    OnNextModal<TSetStatusForm>([](TSetStatusForm* f) {
        f->Button_ok->Click();
        f->Button_Close->Click();
    });
    EXPECT_EQ(form->ShowModal(), mrCancel);
    EXPECT_EQ(presenter.Texts(), std::vector<QString>{"必须选择状态"});
    form->Free();
}

TEST(InputBoxes, PhoneAndNumberMustNotBeEmpty) {
    RecordingPresenter presenter;
    auto* phone = CreateForm<TSelectPhoneForm>(nullptr);
    EXPECT_EQ(phone->PhoneEdit->MaxLength(), 28);
    EXPECT_EQ(phone->PhoneEdit->EditType(), etPhone);
    OnNextModal<TSelectPhoneForm>([](TSelectPhoneForm* f) {
        EXPECT_TRUE(f->PhoneEdit->Focused());
        // Blanks alone count as empty, so this OK is refused and the window stays open for the
        // real number.
        f->PhoneEdit->SetText("   ");
        f->Button_ok->Click();
        f->PhoneEdit->SetText("13800001111");
        // Escape confirms here instead of cancelling, hence mrOk below.
        QTest::keyClick(f->PhoneEdit, Qt::Key_Escape);
    });
    EXPECT_EQ(phone->ShowModal(), mrOk);
    EXPECT_EQ(phone->PhoneEdit->Text(), "13800001111");
    phone->Free();

    auto* number = CreateForm<TSelectFindNumberForm>(nullptr);
    EXPECT_EQ(number->YearEdit->EditType(), etFloat);
    EXPECT_EQ(number->YearEdit->MaxLength(), 8);
    OnNextModal<TSelectFindNumberForm>([](TSelectFindNumberForm* f) {
        f->Button_ok->Click();
        f->YearEdit->SetText("12abc");  // pasted past the key filter
        f->Button_ok->Click();
        // Both OK clicks were refused, the empty box and "12abc" with the same message. Without
        // this Close, ShowModal would not return.
        f->Button_Close->Click();
    });
    EXPECT_EQ(number->ShowModal(), mrCancel);
    number->Free();
    EXPECT_EQ(presenter.Texts(), (std::vector<QString>{"必须输入要查找的电话号码", "必须输入数据", "必须输入数据"}));
}

TEST(SelectImes, ListsTheInstalledInputMethods) {
    // Must come before CreateForm: the items are checked before the window is shown, so they are
    // filled at creation. Two names give five entries, the last three empty.
    SetInstalledImes({"中文 (简体) - 全拼", "中文 (简体) - 五笔型"});
    auto* form = CreateForm<TSelectImesForm>(nullptr);
    EXPECT_EQ(form->KVComboBox1->Items().List(),
              (QStringList{"中文 (简体) - 全拼", "中文 (简体) - 五笔型", "", "", ""}));
    OnNextModal<TSelectImesForm>([](TSelectImesForm* f) {
        f->KVComboBox1->SetItemIndex(1);
        f->Button_ok->Click();
    });
    EXPECT_EQ(form->ShowModal(), mrOk);
    EXPECT_EQ(form->KVComboBox1->Text(), "中文 (简体) - 五笔型");
    form->Free();
}
