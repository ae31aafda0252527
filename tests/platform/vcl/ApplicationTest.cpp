/*
 * Tests how exceptions from event handlers are caught and reported, how a member function becomes
 * an event handler, and how the interface is set up for Chinese. Guarded runs a callable and
 * answers whether it finished; TExceptionRecorder collects what reaches the application's handler.
 * The click test sends real mouse events, so it covers the same path from inside Qt's event
 * delivery.
 */
#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QPushButton>

#include <stdexcept>

#include "StdCtrlsUnit.h"
#include "VclTestSupport.h"

TEST(Guarded, AbortIsSilentAndOtherExceptionsReachTheHandler) {
    TExceptionRecorder rec;
    TComponent sender;
    EXPECT_FALSE(Guarded(&sender, [] { Abort(); }));
    EXPECT_TRUE(rec.messages.isEmpty());

    EXPECT_FALSE(Guarded(&sender, [] { throw EConvertError("'x' is not a valid integer value"); }));
    EXPECT_FALSE(Guarded(&sender, [] { throw std::runtime_error("disk full"); }));
    // A thrown value that is no exception object has no text, so a fixed message stands in for it;
    // it and the standard exception are both reported under the class name "Exception".
    EXPECT_FALSE(Guarded(&sender, [] { throw 42; }));
    EXPECT_TRUE(Guarded(&sender, [] {}));
    EXPECT_EQ(rec.messages, QStringList({"'x' is not a valid integer value", "disk full", "Unknown exception"}));
    EXPECT_EQ(rec.classes, QStringList({"EConvertError", "Exception", "Exception"}));
    EXPECT_EQ(rec.senders.front(), &sender);
}

TEST(Guarded, AnExceptionInsideTheHandlerIsDropped) {
    // The handler belongs to the global Application, so it is put back for the tests that follow.
    auto previous = Application->OnException;
    Application->OnException = [](TObject*, const Exception&) { throw std::runtime_error("again"); };
    // Nothing may escape Guarded, even when reporting the first exception throws a second.
    EXPECT_FALSE(Guarded(nullptr, [] { throw Exception("first"); }));
    Application->OnException = previous;
}

TEST(Guarded, ClickHandlerExceptionsReachTheGlobalHandlerAndAbortReachesNothing) {
    TExceptionRecorder rec;
    auto* form = new TForm(nullptr);
    auto* ok = new TButton(form);
    ok->SetName("Button_ok");
    auto* quiet = new TButton(form);
    int afterAbort = 0;
    ok->OnClick = [](TObject*) { throw Exception("保存失败"); };
    quiet->OnClick = [&](TObject*) {
        // Abort leaves by throwing, so the increment below is not reached.
        Abort();
        ++afterAbort;
    };
    ASSERT_TRUE(ShowActive(form));
    QTest::mouseClick(ok, Qt::LeftButton);
    QTest::mouseClick(quiet, Qt::LeftButton);
    EXPECT_EQ(rec.messages, QStringList({"保存失败"}));
    // The recorded sender is the button whose handler threw, and the aborted click adds no entry.
    EXPECT_EQ(rec.senders, std::vector<TObject*>({ok}));
    EXPECT_EQ(afterAbort, 0);
    form->Free();
}

TEST(MakeHandler, BindsAMemberFunction) {
    // A plain struct is enough: the object needs no component base class.
    struct TWindow {
        int clicks = 0;
        void Button_okClick(TObject*) { ++clicks; }
    } window;
    TNotifyEvent handler = MakeHandler(&window, &TWindow::Button_okClick);
    handler(nullptr);
    EXPECT_EQ(window.clicks, 1);
}

TEST(ChineseInterface, LocaleTranslationsAndAFontForTwelvePixelLayouts) {
    // The default locale and the application font are process-wide; both are saved here and
    // restored at the end.
    const QLocale locale;
    const QFont font = QApplication::font();
    const QString family = InstallChineseInterface();
    // Qt counts weekdays from 1 for Monday.
    EXPECT_EQ(QLocale().dayName(1, QLocale::ShortFormat), QStringLiteral("周一"));
    EXPECT_EQ(QLocale().toString(QDate(2024, 5, 1), QStringLiteral("MMMM")), QStringLiteral("五月"));
    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("取消"));
    ASSERT_FALSE(family.isEmpty()) << "no CJK font installed";
    EXPECT_EQ(QApplication::font().family(), family);
    EXPECT_EQ(QApplication::font().pixelSize(), 12);
    const QFontMetrics metrics(QApplication::font());
    // A font family can be set and still lack Chinese glyphs, so one character is looked up.
    EXPECT_TRUE(metrics.inFont(QChar(0x9001)));  // 送
    EXPECT_LE(metrics.height(), 16);
    QLocale::setDefault(locale);
    QApplication::setFont(font);
}
