/*
 * Checks general helpers for date texts, delimited items, zero padding, line breaks counted in
 * double-byte positions, paths and folders. The string helpers answer through an output argument,
 * which is often reused or preset to "stale" so that leftovers show up. The file tests work on
 * real files made by Touch.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <limits>

#include "GeneralFunUnit.h"
#include "RecordingPresenter.h"

namespace {
// Creates the parent folders first, since opening a file for writing doesn't make them. A failed
// ASSERT leaves just this helper, and the calling test goes on.
void Touch(const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
}
}  // namespace

TEST(CheckDateText, AcceptsOnlyFullDates) {
    RecordingPresenter presenter;
    EXPECT_TRUE(CheckDateText("2009-03-05", "日期"));
    EXPECT_TRUE(presenter.Shown.empty());
    // An empty text is refused silently, unlike the malformed ones below, which bring up one
    // warning apiece.
    EXPECT_FALSE(CheckDateText("", "日期"));
    EXPECT_TRUE(presenter.Shown.empty());
    for (const char* bad : {"2009-3-5", "2009-02-30", "2009/03/05", "abc", "2009-03-05x"}) {
        presenter.Clear();
        EXPECT_FALSE(CheckDateText(bad, "日期")) << bad;
        ASSERT_EQ(presenter.Shown.size(), 1u) << bad;
        EXPECT_EQ(presenter.Shown[0].Kind, TMessageKind::Warning);
        EXPECT_EQ(presenter.Shown[0].Text, "错误的日期,正确的日期格式是:“2000-09-18” ");
    }
}

TEST(TryParseDateText, ReadsShortForms) {
    QDate d;
    EXPECT_TRUE(TryParseDateText("2009-3-5", d));
    EXPECT_EQ(d, QDate(2009, 3, 5));
    EXPECT_TRUE(TryParseDateText(" 2009-01-31 ", d));
    EXPECT_EQ(d, QDate(2009, 1, 31));
    // A failed parse leaves the date as it was, so 31 January from the call before is still there.
    EXPECT_FALSE(TryParseDateText("2009-13-45", d));
    EXPECT_EQ(d, QDate(2009, 1, 31));
}

TEST(GetDelimitedItem, IndexesOfABC) {
    // Index 1 is the item after the first delimiter and -1 the last one. Index 0 and an index past
    // the end clear the output.
    const struct {
        int index;
        const char* item;
    } cases[] = {{1, "b"}, {2, "c"}, {-1, "c"}, {0, ""}, {3, ""}};
    for (const auto& c : cases) {
        QString item = "stale";
        GetDelimitedItem("a\\b\\c", "\\", c.index, item);
        EXPECT_EQ(item, QString(c.item)) << "index " << c.index;
    }
    QString item;
    GetDelimitedItem("plain.jpg", "\\", -1, item);
    EXPECT_EQ(item, "plain.jpg");
    GetDelimitedItem("a\\b\\", "\\", -1, item);
    EXPECT_EQ(item, "");
    GetDelimitedItem("a::b::c", "::", 2, item);
    EXPECT_EQ(item, "c");
    GetDelimitedItem("a\\b", "", 1, item);
    EXPECT_EQ(item, "");
}

TEST(PadZeros, KeepsTheLastWidthCharacters) {
    QString r;
    PadZeros("42", 4, r);
    EXPECT_EQ(r, "0042");
    PadZeros("98765", 4, r);
    EXPECT_EQ(r, "8765");
    // At most nine zeros go in front before the last width characters are kept, so an empty text
    // stays at nine even for width 12.
    PadZeros("", 12, r);
    EXPECT_EQ(r, "000000000");
    PadZeros("7", 0, r);
    EXPECT_EQ(r, "");
}

TEST(LineBreaks, DoubleByteCharactersStayWhole) {
    // "a" is one byte, each Chinese character two.
    EXPECT_FALSE(EndsInsideDoubleByte("a中", 1));
    // The a is byte 1 and 中 takes bytes 2 and 3, so a cut after byte 2 would split it.
    EXPECT_TRUE(EndsInsideDoubleByte("a中", 2));
    EXPECT_FALSE(EndsInsideDoubleByte("a中", 3));
    EXPECT_FALSE(EndsInsideDoubleByte("a中", 9));

    QString r;
    // Every fourth position of the growing text (the inserted CR LF counts too).
    InsertLineBreaks("abcdefgh", 3, r);
    // The first CR LF takes positions 5 and 6, which puts f at 8 and h at 12, and a break follows
    // both.
    EXPECT_EQ(r, "abcd\r\nef\r\ngh\r\n");
    // Positions 4 and 8 fall on first bytes: the breaks go before them.
    InsertLineBreaks("abc国家", 3, r);
    EXPECT_EQ(r, "abc\r\n国\r\n家");
    // Position 4 is the second byte of 中: the break goes after it.
    InsertLineBreaks("ab中国", 3, r);
    EXPECT_EQ(r, "ab中\r\n国\r\n");
    InsertLineBreaks("abc", 0, r);
    EXPECT_EQ(r, "abc");
}

TEST(GetFilePath, CutsAtTheLastSeparator) {
    const struct {
        const char* name;
        const char* path;
    } cases[] = {
        {"C:\\KV\\Data", "C:\\KV\\"},
        {"D:\\Data\\Sub\\Data", "D:\\Data\\Sub\\"},
        {"/home/kv/Data/Data", "/home/kv/Data/"},
        {"file.db", ""},
        {"/home/kv/", ""},
    };
    for (const auto& c : cases) {
        QString path = "stale";
        GetFilePath(c.name, path);
        EXPECT_EQ(path, QString(c.path)) << c.name;
    }
}

TEST(Folders, TempDirAndIsDirectory) {
    QString temp;
    GetTempDir(temp);
    EXPECT_TRUE(temp.endsWith('/'));
    EXPECT_TRUE(IsDirectory(temp));
    QTemporaryDir tmp;
    Touch(tmp.path() + "/f.txt");
    EXPECT_FALSE(IsDirectory(tmp.path() + "/f.txt"));
    EXPECT_FALSE(IsDirectory(tmp.path() + "/missing"));
    EXPECT_FALSE(IsDirectory(""));
}

TEST(ShellCopyDelete, ReportSuccessAndFailure) {
    QTemporaryDir tmp;
    Touch(tmp.path() + "/Data/a.db");
    Touch(tmp.path() + "/Data/Sub/b.db");
    EXPECT_TRUE(ShellCopy(tmp.path() + "/Data", tmp.path() + "/DataBak"));
    EXPECT_TRUE(QFileInfo::exists(tmp.path() + "/DataBak/Sub/b.db"));
    EXPECT_FALSE(ShellCopy(tmp.path() + "/Missing", tmp.path() + "/X"));
    EXPECT_TRUE(ShellDelete(tmp.path() + "/DataBak"));
    EXPECT_FALSE(QFileInfo::exists(tmp.path() + "/DataBak"));
    // The folder is already gone, so a second delete reports failure.
    EXPECT_FALSE(ShellDelete(tmp.path() + "/DataBak"));
}

TEST(ClearWorkTables, OnlyTheProgramsWorkFolder) {
    const QString work = WorkTablesDirectory();
    for (const char* name : {"T1.DB", "t2.mb", "SYS_BACK_TABLE.DB", "notes.txt", "T3.DB.BAK"})
        Touch(work + "/" + name);
    QTemporaryDir other;
    Touch(other.path() + "/Clients.DB");

    // A folder other than the work folder is left alone, and so is an empty path.
    ClearWorkTables(other.path());
    EXPECT_TRUE(QFileInfo::exists(other.path() + "/Clients.DB"));
    ClearWorkTables("");
    EXPECT_TRUE(QFileInfo::exists(work + "/T1.DB"));

    // The trailing slash still names the work folder. T1.DB and t2.mb go, while SYS_BACK_TABLE.DB
    // stays despite its extension and T3.DB.BAK stays because it ends in .BAK.
    ClearWorkTables(work + "/");
    QStringList left = QDir(work).entryList(QDir::Files);
    left.sort();
    EXPECT_EQ(left, (QStringList{"SYS_BACK_TABLE.DB", "T3.DB.BAK", "notes.txt"}));
}

TEST(LineBreaks, WidthOneEndsAndLongTextsTakeOnePass) {
    QString r;
    const struct {
        const char* text;
        const char* result;
    } cases[] = {
        {"abcd", "ab\r\ncd\r\n"},
        {"a中", "a\r\n中"},
        {"中文", "中\r\n文\r\n"},
        {"a", "a"},
    };
    for (const auto& c : cases) {
        InsertLineBreaks(QString::fromUtf8(c.text), 1, r);
        EXPECT_EQ(r, QString::fromUtf8(c.result)) << c.text;
    }
    // Width 2: the break after "abc" lands before 中 on the next line's first position.
    InsertLineBreaks("abc中", 2, r);
    // The c is at position 3 and gets the first break. CR LF take 4 and 5, so 中 starts at 6 and a
    // second break goes before it. That moves it to 8 and 9, and its second byte at 9 brings the
    // third break.
    EXPECT_EQ(r, "abc\r\n\r\n中\r\n");

    const QString big = QString(100000, QLatin1Char('x')) + QString(50000, QChar(0x6C34));
    InsertLineBreaks(big, 1, r);
    // Two x make a line, which gives 50000 breaks, and each of the 50000 double-byte characters
    // fills a line of its own.
    EXPECT_EQ(r.count(QStringLiteral("\r\n")), 100000);
    InsertLineBreaks(big, 40, r);
    EXPECT_EQ(QString(r).remove(QStringLiteral("\r\n")), big);
    // The break distance is the width plus one, which doesn't fit an int here. The text still has
    // to come back unbroken.
    InsertLineBreaks("abc", std::numeric_limits<int>::max(), r);
    EXPECT_EQ(r, "abc");
}
