/*
 * Checks PickDate by opening its calendar window modally and letting a registered handler press
 * keys or buttons in it. Pick wraps that sequence and returns the text left in the output
 * argument. The tests cover the date the window opens on, the actions that accept or give up a
 * date, and the month and year buttons.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "DateFormUnit.h"
#include "ModalDriver.h"

namespace {
QString Pick(const QString& text, const QString& def, std::function<void(TDateForm*)> answer) {
    OnNextModal<TDateForm>(std::move(answer));
    // No date can equal this marker, so an output that PickDate left untouched would show up where
    // an empty string is expected.
    QString picked = "stale";
    PickDate(text, def, picked);
    return picked;
}
}  // namespace

TEST(PickDate, ReturnsTheChosenDateOrNothing) {
    QDate shown;
    QString title;
    // Empty text: the default date; F4 closes without a date.
    EXPECT_EQ(Pick("", "2009-01-31",
                   [&](TDateForm* f) {
                       shown = f->Calendar->Date();
                       title = f->TitleLabel->Caption();
                       QTest::keyClick(f->Calendar, Qt::Key_F4);
                   }),
              "");
    EXPECT_EQ(shown, QDate(2009, 1, 31));
    EXPECT_EQ(title, "2009-01-31");

    // F3 takes the calendar's date; a time part is dropped.
    EXPECT_EQ(Pick("2009-03-05 12:30:00", "", [](TDateForm* f) { QTest::keyClick(f->Calendar, Qt::Key_F3); }),
              "2009-03-05");

    // An invalid date leaves today; the close button gives nothing.
    EXPECT_EQ(Pick("2009-13-45", "2001-01-01",
                   [&](TDateForm* f) {
                       // The default 2001-01-01 does not replace a text that is present but
                       // invalid.
                       shown = f->Calendar->Date();
                       f->button_close->Click();
                   }),
              "");
    EXPECT_EQ(shown, QDate::currentDate());

    // A double click on the calendar is OK.
    EXPECT_EQ(Pick("2024-02-29", "", [](TDateForm* f) { emit f->Calendar->activated(f->Calendar->Date()); }),
              "2024-02-29");
}

TEST(PickDate, ButtonsMoveByMonthAndYear) {
    QStringList titles;
    const QString picked = Pick("2009-03-31", "", [&](TDateForm* f) {
        EXPECT_EQ(f->Caption(), "日期选择窗口");
        EXPECT_EQ(f->Calendar->firstDayOfWeek(), Qt::Sunday);
        // February has no 31st, so the day drops to 28 and stays there: 2009-02-28, 2010-02-28,
        // 2010-03-28, 2009-03-28.
        f->PrevMonthBtn->Click();
        titles << f->TitleLabel->Caption();
        f->SpeedButton2->Click();
        titles << f->TitleLabel->Caption();
        f->NextMonthBtn->Click();
        f->SpeedButton1->Click();
        titles << f->TitleLabel->Caption();
        f->button_ok->Click();
    });
    EXPECT_EQ(titles, (QStringList{"2009-02-28", "2010-02-28", "2009-03-28"}));
    EXPECT_EQ(picked, "2009-03-28");
}
