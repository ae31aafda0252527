/*
 * Tests the backup archive format byte by byte and the behaviour of backup and restore around it.
 * ArchiveBytes builds archives by hand, either as the expected output of Backup or as odd input
 * for Restore. Each test works in its own temporary folder, with error codes collected in Errors
 * and message boxes recorded in Boxes. The cases run from exact layout and damaged data to name
 * handling, restore modes, multi-volume sets, interrupted backups and incremental runs.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <random>

#include "ArchiveBytes.h"
#include "KVBackupFileUnit.h"
#include "RecordingPresenter.h"

namespace {
// The odd second is deliberate input: DOS times count in steps of two seconds, so 31 comes back as
// 30.
const QDateTime Stamp(QDate(2009, 3, 5), QTime(10, 20, 31));
// 2009-03-05 10:20:30 packed: date 0x3A65, time 0x528F.
constexpr qint32 StampDos = 0x3A65528F;

// Archives hold names in lower case with backslashes, so "/tmp/Data/Table.db" is stored as
// "\tmp\data\table.db". Restored files are therefore looked up by lower-case names.
QByteArray StoredName(const QString& path) {
    return path.toLower().replace(QLatin1Char('/'), QLatin1Char('\\')).toUtf8();
}

// The fixed seed makes equal sizes give equal bytes. The random16384 case relies on this, as it
// calls the function once for the content and again for the expected block.
QByteArray RandomBytes(int size) {
    std::mt19937 gen(20090305);
    QByteArray out(size, '\0');
    for (char& c : out)
        c = static_cast<char>(gen() & 0xFF);
    return out;
}

class BackupFileTest : public ::testing::Test {
protected:
    // With this handler set, codes land in Errors; a test that wants the message box instead
    // clears the handler.
    void SetUp() override {
        ASSERT_TRUE(Dir.isValid());
        Archive.OnError = [this](TObject*, int code, const QString&) { Errors.push_back(code); };
    }
    QString Path(const QString& rel) const { return Dir.filePath(rel); }
    // Creates the folder and returns it with a trailing slash, so callers can append a file name
    // directly.
    QString Folder(const QString& rel) const {
        QDir().mkpath(Path(rel));
        return Path(rel) + QLatin1Char('/');
    }
    // Restore that reports an exception's message instead of raising it.
    bool RestoreInto(const QString& archive, const QString& dest, QString* message = nullptr) {
        // False can mean either a plain failure or an exception; message is filled only for an
        // exception.
        try {
            return Archive.Restore(archive, dest);
        } catch (const Exception& e) {
            if (message)
                *message = e.Message();
            return false;
        }
    }

    // Declared first and so destroyed last: the folder is removed only after Archive is gone.
    QTemporaryDir Dir;
    RecordingPresenter Boxes;
    TKVBackupFile Archive;
    std::vector<int> Errors;
};

struct ExactCase {
    const char* Name;
    QByteArray Content;
    std::function<void(ArchiveBytes&)> Blocks;  // the blocks of the one segment
};

class ExactArchiveTest : public BackupFileTest, public ::testing::WithParamInterface<int> {};

// Built on the first call and shared by the test body and the name generator. The parameter is an
// index into this list, so the Range at the instantiation has to grow with it or a new case will
// not run.
const std::vector<ExactCase>& ExactCases() {
    static const std::vector<ExactCase> cases = {
        {"empty", QByteArray(), [](ArchiveBytes&) {}},
        {"random16384", RandomBytes(16384), [](ArchiveBytes& a) { a.Raw(QByteArray::fromHex("00C0FFFF")).Raw(RandomBytes(16384)); }},
        {"zeros16385", QByteArray(16385, '\0'),
         [](ArchiveBytes& a) {
             // Blocks hold at most 16384 bytes of content, so 16385 zeros leave one byte for a
             // second block. That block is a four-byte little-endian length of 9 followed by nine
             // bytes of zlib stream.
             a.ZlibBlock(QByteArray(16384, '\0'));
             a.Raw(QByteArray::fromHex("09000000" "78016300000001" "0001"));
         }},
    };
    return cases;
}

TEST_P(ExactArchiveTest, HasTheFormatsBytesAndRestoresIdentically) {
    const ExactCase& c = ExactCases()[static_cast<size_t>(GetParam())];
    const QString source = Folder(QStringLiteral("Data"));
    WriteFileAt(source + QStringLiteral("Table.db"), c.Content, Stamp);
    const QString archivePath = Path(QStringLiteral("archive"));
    ASSERT_TRUE(Archive.Backup(source, archivePath, true));

    // The layout is the header with total size and file count, then the stored name, packed time,
    // magic and blocks. The first closing zero ends the segment and the second ends the archive,
    // so an empty file has no block at all.
    ArchiveBytes expected;
    expected.Header(static_cast<qint32>(c.Content.size()), 1).Text(StoredName(source + QStringLiteral("Table.db")));
    expected.Int(StampDos).Magic();
    c.Blocks(expected);
    expected.Int(0).Int(0);
    const QByteArray actual = ReadAll(archivePath);
    EXPECT_EQ(actual.toHex(), expected.Data.toHex());
    if (c.Content.size() == 16385) {
        // Skips four bytes of magic and four of block length to reach the first two bytes of the
        // zlib stream. The explicit size 4 keeps the magic's final zero byte in the search.
        EXPECT_EQ(actual.mid(expected.Data.indexOf(QByteArray("EC2\0", 4)) + 8, 2).toHex(), "7801");
    }

    const QString dest = Folder(QStringLiteral("Restored"));
    ASSERT_TRUE(Archive.Restore(archivePath, dest));
    EXPECT_EQ(Archive.FileCount(), 1);
    const QString restored = dest + QStringLiteral("table.db");
    EXPECT_EQ(ReadAll(restored), c.Content);
    EXPECT_EQ(QFileInfo(restored).lastModified(), QDateTime(QDate(2009, 3, 5), QTime(10, 20, 30)));
    EXPECT_TRUE(Errors.empty());
}

// Range excludes its end, so the indexes are 0, 1 and 2.
INSTANTIATE_TEST_SUITE_P(Files, ExactArchiveTest, ::testing::Range(0, 3),
                         [](const auto& info) { return std::string(ExactCases()[static_cast<size_t>(info.param)].Name); });

// In a run of zeros a flipped match distance still copies zeros: such an archive restores the very
// same bytes. Any other damage must be refused, and a damaged checksum always is.
TEST_F(BackupFileTest, FlippedBlockBytesAndTruncationsNeverRestoreOtherData) {
    const QString source = Folder(QStringLiteral("Data"));
    const QByteArray content(16385, '\0');
    WriteFileAt(source + QStringLiteral("t.db"), content, Stamp);
    const QString archivePath = Path(QStringLiteral("archive"));
    ASSERT_TRUE(Archive.Backup(source, archivePath, true));
    const QByteArray good = ReadAll(archivePath);
    const qsizetype blocksStart = good.indexOf(QByteArray("EC2\0", 4)) + 4;
    const qsizetype blocksEnd = good.size() - 8;  // segment end and archive end
    // The second block takes 4 bytes of length and 9 of stream. The four bytes before it are
    // therefore the first block's checksum, and the last four before blocksEnd are its own.
    const qsizetype secondBlock = blocksEnd - 13;
    const std::vector<qsizetype> checksums = {secondBlock - 4, secondBlock - 3, secondBlock - 2, secondBlock - 1,
                                              blocksEnd - 4,   blocksEnd - 3,   blocksEnd - 2,   blocksEnd - 1};
    const QString tampered = Path(QStringLiteral("tampered"));
    int round = 0;
    // 1: refused, 0: restored the original bytes, -1: restored anything else.
    auto outcome = [&](const QByteArray& bytes) {
        WriteBytes(tampered, bytes);
        // Each round restores into a new folder, so a file left by an earlier round cannot pass
        // for this one's result.
        const QString dest = Folder(QStringLiteral("r%1").arg(++round));
        if (!RestoreInto(tampered, dest))
            return 1;
        return ReadAll(dest + QStringLiteral("t.db")) == content ? 0 : -1;
    };
    // Walks over every byte of both blocks, lengths included, flipping the lowest bit, the highest
    // bit and then all bits.
    for (qsizetype i = blocksStart; i < blocksEnd; ++i)
        for (const char mask : {'\x01', '\x80', '\xFF'}) {
            QByteArray bytes = good;
            bytes[i] = static_cast<char>(bytes[i] ^ mask);
            const int result = outcome(bytes);
            const bool checksum = std::find(checksums.begin(), checksums.end(), i) != checksums.end();
            // For a checksum byte only 1 passes. Elsewhere 0 and 1 equal themselves and pass,
            // while -1 is compared with qMax(-1, 0) = 0 and fails.
            EXPECT_EQ(result, checksum ? 1 : qMax(result, 0)) << "byte " << i << " mask " << int(static_cast<unsigned char>(mask));
        }
    // Covers every shorter length, from the empty file to an archive lacking just its last byte;
    // the complete one must still restore.
    for (qsizetype size = 0; size < good.size(); ++size)
        EXPECT_EQ(outcome(good.left(size)), 1) << "truncated to " << size;
    EXPECT_EQ(outcome(good), 0);
}

TEST_F(BackupFileTest, HostileArchivesAreInvalid) {
    const QByteArray name = "c:\\data\\t.db";
    struct Case {
        const char* What;
        QByteArray Bytes;
        bool ToStoredPaths;
        QString Message;
    };
    const QString invalid = QStringLiteral("无效的备份文件");
    const QString unreadable = QStringLiteral("不能读备份的文件");
    // Builds an otherwise complete archive with one entry of one byte, so the name is the only
    // thing under test.
    const auto withEntry = [](const QByteArray& n) { return ArchiveBytes().Header(1, 1).Entry(n, StampDos, "x").Int(0).Data; };
    // Block length is tried at 16385, one above the limit, and at -16385, since a negative length
    // marks a raw block. In the control character case the escape ends before z, which is no hex
    // digit.
    const std::vector<Case> cases = {
        {"dot-dot name", withEntry("c:\\data\\.."), false, invalid},
        {"dot name", withEntry("."), false, invalid},
        {"folder name", withEntry("c:\\data\\"), false, invalid},
        {"control character", withEntry("a\x01z"), false, invalid},
        {"relative stored path", withEntry("data\\t.db"), true, invalid},
        {"stored path with dot-dot", withEntry("\\tmp\\..\\t.db"), true, invalid},
        {"windows stored path", withEntry(name), true, invalid},
        {"huge name length", ArchiveBytes().Header(1, 1).Int(0x7FFFFFFF).Raw("abc").Data, false, invalid},
        {"block too long",
         ArchiveBytes().Header(1, 1).Text(name).Int(StampDos).Magic().Int(16385).Raw(QByteArray(16385, 'a')).Int(0).Int(0).Data,
         false, invalid},
        {"raw block too long",
         ArchiveBytes().Header(1, 1).Text(name).Int(StampDos).Magic().Int(-16385).Raw(QByteArray(16385, 'a')).Int(0).Int(0).Data,
         false, invalid},
        {"wrong magic", ArchiveBytes().Header(1, 1).Text(name).Int(StampDos).Raw("EC3\0").Int(0).Int(0).Data, false, invalid},
        {"no end of archive", ArchiveBytes().Header(1, 1).Entry(name, StampDos, "x").Data, false, invalid},
        {"not an archive", "hello, this is a text file and no archive", false, unreadable},
        {"empty file", QByteArray(), false, unreadable},
    };
    const QString archivePath = Path(QStringLiteral("hostile"));
    for (const Case& c : cases) {
        WriteBytes(archivePath, c.Bytes);
        // An empty destination asks for the stored paths, which is where relative and Windows
        // paths have to be refused.
        const QString dest = c.ToStoredPaths ? QString() : Folder(QStringLiteral("dest"));
        QString message;
        EXPECT_FALSE(RestoreInto(archivePath, dest, &message)) << c.What;
        EXPECT_EQ(message, c.Message) << c.What;
        // Busy must be reset even when Restore leaves by an exception, because the same Archive
        // object runs the next case.
        EXPECT_FALSE(Archive.Busy()) << c.What;
    }
}

TEST_F(BackupFileTest, DamagedZlibDataIsACompressionError) {
    // The flipped bit lies in the trailing checksum, so the data itself still inflates and only
    // the final comparison can fail.
    QByteArray stream = ArchiveBytes::Deflated("abcdef");
    stream[stream.size() - 1] = static_cast<char>(stream[stream.size() - 1] ^ 1);  // Adler-32
    // Text writes a four-byte length and then the bytes, the same shape as a compressed block, so
    // it can carry the altered stream.
    WriteBytes(Path(QStringLiteral("a")),
               ArchiveBytes().Header(6, 1).Text("c:\\t.txt").Int(StampDos).Magic().Text(stream).Int(0).Int(0).Data);
    // Without a handler the error is shown as a message box, and Restore returns false instead of
    // throwing.
    Archive.OnError = nullptr;
    EXPECT_FALSE(Archive.Restore(Path(QStringLiteral("a")), Folder(QStringLiteral("d"))));
    EXPECT_EQ(Archive.ErrorCode(), beCompression);
    ASSERT_EQ(Boxes.Shown.size(), 1u);
    EXPECT_EQ(Boxes.Shown[0].Kind, TMessageKind::Error);
    EXPECT_EQ(Boxes.Shown[0].Text, QStringLiteral("压缩错误"));
}

TEST_F(BackupFileTest, MaskWithSubfoldersFlattensIntoTheDestination) {
    const QString src = Folder(QStringLiteral("Src"));
    WriteFileAt(src + QStringLiteral("a/X.txt"), "first", Stamp);
    WriteFileAt(src + QStringLiteral("b/X.txt"), "second", Stamp);
    WriteFileAt(src + QStringLiteral("c.dat"), "other", Stamp);
    const QString archivePath = Path(QStringLiteral("archive"));
    // The /S after the mask takes in the subfolders where both X.txt files lie; c.dat does not
    // match the mask.
    ASSERT_TRUE(Archive.Backup(src + QStringLiteral("*.txt /S"), archivePath, false));
    EXPECT_EQ(Archive.FileCount(), 2);
    const QString dest = Folder(QStringLiteral("dest"));
    ASSERT_TRUE(Archive.Restore(archivePath, dest));
    // Both entries count as restored although they share one target name; the second overwrites
    // the first.
    EXPECT_EQ(Archive.FileCount(), 2);
    EXPECT_EQ(QDir(dest).entryList(QDir::Files), QStringList{QStringLiteral("x.txt")});
    EXPECT_EQ(ReadAll(dest + QStringLiteral("x.txt")), "second");
}

TEST_F(BackupFileTest, FileListIsTheFirstEntryAndIsNeverRestored) {
    const QString src = Folder(QStringLiteral("Src"));
    WriteFileAt(src + QStringLiteral("one"), "1", Stamp);
    WriteFileAt(src + QStringLiteral("two"), "22", Stamp);
    Archive.SaveFileID = true;
    const QString archivePath = Path(QStringLiteral("archive"));
    ASSERT_TRUE(Archive.Backup(src, archivePath, true));
    EXPECT_EQ(Archive.FileCount(), 2);
    const QByteArray bytes = ReadAll(archivePath);
    // Each list line is the stored name, a tab, the packed time in decimal, an equals sign, the
    // file size and CRLF.
    const QByteArray list = StoredName(src + QStringLiteral("one")) + "\t" + QByteArray::number(StampDos) + "=1\r\n" +
                            StoredName(src + QStringLiteral("two")) + "\t" + QByteArray::number(StampDos) + "=2\r\n";
    // The total size covers the list as well as the 1 + 2 bytes of content, but the file count of
    // 2 leaves the list out.
    EXPECT_EQ(bytes.mid(0, 12).toHex(), ArchiveBytes().Header(static_cast<qint32>(3 + list.size()), 2).Data.toHex());
    EXPECT_EQ(bytes.mid(12, 13), ArchiveBytes().Text("FILE:LIST").Data);
    const QString dest = Folder(QStringLiteral("dest"));
    ASSERT_TRUE(Archive.Restore(archivePath, dest));
    EXPECT_EQ(QDir(dest).entryList(QDir::Files), (QStringList{QStringLiteral("one"), QStringLiteral("two")}));
}

TEST_F(BackupFileTest, RestoreModesDecideByExistenceAndAge) {
    const QString src = Folder(QStringLiteral("Src"));
    WriteFileAt(src + QStringLiteral("f"), "archived", Stamp);
    const QString archivePath = Path(QStringLiteral("archive"));
    ASSERT_TRUE(Archive.Backup(src, archivePath, true));
    enum Target { Missing, Older, Newer };
    struct Case {
        TRestoreMode Mode;
        Target State;
        bool Restored;
    };
    // Covers all five modes against a missing, an older and a newer target.
    const std::vector<Case> cases = {
        {rmAll, Missing, true},          {rmAll, Older, true},          {rmAll, Newer, true},
        {rmNoOverwrite, Missing, true},  {rmNoOverwrite, Older, false}, {rmNoOverwrite, Newer, false},
        {rmNewer, Missing, true},        {rmNewer, Older, true},        {rmNewer, Newer, false},
        {rmExisting, Missing, false},    {rmExisting, Older, true},     {rmExisting, Newer, true},
        {rmExistingNewer, Missing, false}, {rmExistingNewer, Older, true}, {rmExistingNewer, Newer, false},
    };
    int round = 0;
    for (const Case& c : cases) {
        const QString dest = Folder(QStringLiteral("d%1").arg(++round));
        if (c.State != Missing)
            WriteFileAt(dest + QStringLiteral("f"), "present", Stamp.addDays(c.State == Older ? -1 : 1));
        Archive.RestoreMode = c.Mode;
        // Skipping a file is no failure: Restore returns true and only FileCount shows whether
        // anything was written.
        EXPECT_TRUE(Archive.Restore(archivePath, dest)) << round;
        // For a missing target that must stay missing, the expected content is empty, which is
        // what ReadAll gives for it.
        const QByteArray expected = c.Restored ? "archived" : (c.State == Missing ? "" : "present");
        EXPECT_EQ(ReadAll(dest + QStringLiteral("f")), expected) << round;
        EXPECT_EQ(Archive.FileCount(), c.Restored ? 1 : 0) << round;
    }
}

TEST_F(BackupFileTest, VolumesAreAskedForUntilTheirFileExistsOrTheUserStops) {
    const QByteArray name = "a:\\data\\v.txt";
    // The first volume closes its segment and then names the next disk where the end of the
    // archive would be. The second begins with the magic and continues the same file, so the
    // header's size of 6 covers "abc" and "def".
    WriteBytes(Path(QStringLiteral("set.bak")),
               ArchiveBytes().Header(6, 1).Text(name).Int(StampDos).Magic().ZlibBlock("abc").Int(0).Text("NEXT:DISK002").Data);
    const QByteArray second = ArchiveBytes().Magic().ZlibBlock("def").Int(0).Int(0).Data;
    std::vector<int> asked;
    int allowMissing = 2;
    // With the volume missing, allowMissing goes 2, 1, 0: two requests carry on and the third
    // stops, which gives three entries in asked. Once the file exists carryOn is left as it was
    // passed in.
    Archive.OnNeedDisk = [&](TObject*, quint16 disk, bool& carryOn) {
        asked.push_back(disk);
        if (!QFileInfo::exists(Path(QStringLiteral("set.002"))))
            carryOn = allowMissing-- > 0;
    };
    const QString dest = Folder(QStringLiteral("dest"));
    EXPECT_FALSE(Archive.Restore(Path(QStringLiteral("set.bak")), dest));
    EXPECT_EQ(asked, (std::vector<int>{2, 2, 2}));

    WriteBytes(Path(QStringLiteral("set.002")), second);
    asked.clear();
    ASSERT_TRUE(Archive.Restore(Path(QStringLiteral("set.bak")), dest));
    EXPECT_EQ(asked, std::vector<int>{2});
    EXPECT_EQ(ReadAll(dest + QStringLiteral("v.txt")), "abcdef");
    EXPECT_EQ(QFileInfo(dest + QStringLiteral("v.txt")).lastModified(), DateTimeOfDos(StampDos));

    // Without a handler the box offers OK and Cancel, as its text says; Cancel stops.
    Archive.OnNeedDisk = nullptr;
    // One queued OK is enough, because the second volume is already in place.
    Boxes.Answers = {true};
    ASSERT_TRUE(Archive.Restore(Path(QStringLiteral("set.bak")), dest));
    EXPECT_EQ(Boxes.Texts(), std::vector<QString>{QStringLiteral("请插入一个空白的磁盘2并且按《确定》按钮继续。")});
    ASSERT_EQ(Boxes.Shown.size(), 1u);
    EXPECT_EQ(Boxes.Shown[0].Kind, TMessageKind::Confirm);
    // With the volume gone and no new answer queued, the box counts as cancelled and Restore must
    // stop there.
    QFile::remove(Path(QStringLiteral("set.002")));
    Boxes.Clear();
    EXPECT_FALSE(Archive.Restore(Path(QStringLiteral("set.bak")), dest));
    EXPECT_EQ(Boxes.Shown.size(), 1u) << "Cancel is not asked again";
}

TEST_F(BackupFileTest, MissingArchiveFailsSilently) {
    // Called directly, not through RestoreInto, so an exception would fail the test too.
    EXPECT_FALSE(Archive.Restore(Path(QStringLiteral("nothing")), Folder(QStringLiteral("d"))));
    EXPECT_TRUE(Boxes.Shown.empty());
    EXPECT_TRUE(Errors.empty());
}

TEST_F(BackupFileTest, FailedOrStoppedBackupLeavesTheOlderArchive) {
    const QString src = Folder(QStringLiteral("Src"));
    // At 16384 bytes a block, 40000 bytes need three blocks, so the file is not done after its
    // first.
    WriteFileAt(src + QStringLiteral("f"), RandomBytes(40000), Stamp);
    const QString backups = Folder(QStringLiteral("Backups"));
    const QString archivePath = backups + QStringLiteral("archive");
    WriteBytes(archivePath, "older archive");
    // Stops at the first progress call that names a file.
    Archive.OnProgress = [](TObject*, const QString& file, TPercentage, bool& carryOn) {
        if (!file.isEmpty())
            carryOn = false;
    };
    EXPECT_FALSE(Archive.Backup(src, archivePath, true));
    EXPECT_EQ(ReadAll(archivePath), "older archive");
    // Hidden files are listed too, so a leftover temporary file would show up here.
    EXPECT_EQ(QDir(backups).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("archive")});

    Archive.OnProgress = nullptr;
    EXPECT_FALSE(Archive.Backup(src, Path(QStringLiteral("no/such/folder/archive")), true));
    // This is the only code collected, so the stopped backup before it reported no error.
    EXPECT_EQ(Errors, std::vector<int>{beWriteArchive});
}

TEST_F(BackupFileTest, IncrementalBackupTakesOnlyChangedFiles) {
    const QString src = Folder(QStringLiteral("Src"));
    WriteFileAt(src + QStringLiteral("a"), "a", Stamp);
    WriteFileAt(src + QStringLiteral("b"), "b", Stamp);
    Archive.SetBackupMode(bmIncremental);
    // Choosing the incremental mode also turns on SetArchiveFlag, by which the next run can tell
    // what was already saved.
    EXPECT_TRUE(Archive.SetArchiveFlag);
    const QString archivePath = Path(QStringLiteral("archive"));
    ASSERT_TRUE(Archive.Backup(src, archivePath, true));
    EXPECT_EQ(Archive.FileCount(), 2);
    // A run that finds nothing changed still succeeds, with a count of 0.
    ASSERT_TRUE(Archive.Backup(src, archivePath, true));
    EXPECT_EQ(Archive.FileCount(), 0);
    WriteFileAt(src + QStringLiteral("b"), "changed", Stamp.addSecs(60));
    ASSERT_TRUE(Archive.Backup(src, archivePath, true));
    EXPECT_EQ(Archive.FileCount(), 1);
}

TEST(DosDateTime, PacksLocalTimeInTwoSecondSteps) {
    EXPECT_EQ(DosDateTimeOf(Stamp), StampDos);
    EXPECT_EQ(DateTimeOfDos(StampDos), QDateTime(QDate(2009, 3, 5), QTime(10, 20, 30)));
    // DOS years start at 1980, so an earlier date packs to 0.
    EXPECT_EQ(DosDateTimeOf(QDateTime(QDate(1979, 12, 31), QTime(23, 59))), 0);
    // Zero unpacks to month 0 and day 0, which is no valid date.
    EXPECT_FALSE(DateTimeOfDos(0).isValid());
}
}  // namespace
