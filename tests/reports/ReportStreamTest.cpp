/*
 * Checks the byte layout of saved report templates and the rules for loading them. The round-trip
 * tests save a template from one TDesigner, load it into another and save again, with equal bytes
 * as the measure of success. The offsets below and the hand-written OldStream follow one order:
 * header, cell counts of the lines, each line record followed by its cells, and a trailer of 20
 * bytes. The damage cases overwrite fields at computed offsets, so a change of the layout has to
 * be carried into these sums.
 */
#include <QDataStream>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <functional>

#include "GbkTextUnit.h"
#include "RecordingPresenter.h"
#include "ReportTestSupport.h"

namespace {
// Offsets of a saved stream of one line of empty, unmerged cells, without pictures.
constexpr int HeaderBytes = 59;
constexpr int LineRecordBytes = 32;
// Fixed fields, text length, format length, picture flag, font, owner line and cell, slave count:
// 181 bytes. Text, format, picture and slave list add their own bytes in between, so the sum holds
// just for a cell without them.
constexpr int EmptyCellBytes = 100 + 4 + 4 + 1 + 60 + 8 + 4;

void PutInt(QByteArray& bytes, int at, std::int32_t value) {
    // data() detaches the array, so writing into a copy leaves the original unchanged. The four
    // bytes from at must exist.
    qToLittleEndian<std::int32_t>(value, bytes.data() + at);
}

QByteArray Int(std::int32_t value) {
    QByteArray bytes(4, '\0');
    PutInt(bytes, 0, value);
    return bytes;
}

// A stream of an older version: one line of one cell with Text (and DispFormat for 0xAA56).
QByteArray OldStream(std::uint16_t magic, const QByteArray& text, const QByteArray& format) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // QDataStream writes big-endian by default, so the order is set before the first number.
    out.setByteOrder(QDataStream::LittleEndian);
    out << magic << std::int32_t(100) << std::int32_t(758) << std::int32_t(1037);
    for (int v : {77, 77, 38, 58, 20, 20, 10, 15})
        out << std::int32_t(v);
    // The last two numbers are the line count, at offset 55, and the cell count of that line, at
    // 59.
    out << std::uint8_t(1) << std::int32_t(2000) << std::int32_t(1) << std::int32_t(1) << std::int32_t(1);
    for (int v : {0, 0, 0, 77, 0, 0, 0, 0})
        out << std::int32_t(v);
    for (int v : {5, 0, 77, 200, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})
        out << std::int32_t(v);
    for (int i = 0; i < 4; ++i)
        out << std::uint8_t(1) << std::int32_t(1);
    for (int v : {0, 0, 0xFFFFFF, 0, 1})
        out << std::int32_t(v);
    // The length counts GBK bytes, not characters: 旧版 gives 4.
    out << std::int32_t(text.size());
    out.writeRawData(text.constData(), static_cast<int>(text.size()));
    if (magic != 0xAA55) {
        out << std::int32_t(format.size());
        out.writeRawData(format.constData(), static_cast<int>(format.size()));
    }
    const TLogFont font = DefaultLogFont();
    // The font follows as raw bytes; these versions have no picture flag in front of it.
    out.writeRawData(reinterpret_cast<const char*>(&font), sizeof font);
    out << std::int32_t(-1) << std::int32_t(-1) << std::int32_t(0);
    for (int v : {9, 1, 2970, 2100, 0})
        out << std::int32_t(v);
    return bytes;
}

// The folder must outlive the use of the path, as QTemporaryDir deletes its content when
// destroyed.
QString WriteBmp(const QTemporaryDir& dir) {
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(qRgb(200, 30, 40));
    const QString path = dir.filePath("pic.bmp");
    image.save(path, "BMP");
    return path;
}
}  // namespace

TEST(ReportStream, AnEmptyTemplateIsTheHeaderAndTheTrailer) {
    TDesigner d;
    const QByteArray bytes = d.Save();
    ASSERT_EQ(bytes.size(), HeaderBytes + 20);
    EXPECT_EQ(bytes.left(2), QByteArray("\x57\xAA", 2));
    EXPECT_EQ(qFromLittleEndian<std::int32_t>(bytes.constData() + 2), 100);
    EXPECT_EQ(qFromLittleEndian<std::int32_t>(bytes.constData() + 55), 0);
}

TEST(ReportStream, AFullTemplateSavesLoadsAndSavesToTheSameBytes) {
    QTemporaryDir dir;
    TDesigner d;
    // NewTable takes columns before lines, while Cell takes the line first: 4 lines of 3 cells,
    // with Cell(3, 2) as the last.
    d.Control->NewTable(3, 4);
    d.Select({{0, 0}, {1, 0}, {2, 0}});
    d.Control->CombineCells();
    d.Cell(0, 0)->SetCellText("合并\r\n三行");
    d.Cell(0, 1)->SetCellText("客户名称");
    d.Cell(1, 1)->SetDispFormat("0.00");
    d.Cell(3, 2)->SetCellText("{日期}");
    d.Cell(3, 2)->SetDispFormat("yyyy年mm月");
    ASSERT_TRUE(d.Control->LoadCellPicture(d.Cell(3, 1), WriteBmp(dir)));
    d.Select({{1, 2}});
    d.Control->SetCellDiagonal(LeftDiagonal1 | RightDiagonal3);
    d.Control->SetCellColor(0x0000FF, 0x00FFFF);
    d.Control->SetCellAlign(2, 0);
    d.Control->SetMargin(15, 12, 15, 10);
    d.Control->PaperSize = 9;
    d.Control->PaperLength = 2970;
    d.Control->PaperWidth = 2100;
    d.Control->UpdateLines();
    const QByteArray first = d.Save();

    TDesigner other;
    ASSERT_TRUE(other.Load(first));
    // Equal bytes alone would miss a value that is never saved, so single values are checked below
    // as well.
    EXPECT_EQ(other.Save(), first);
    const TReportCell* owner = other.Cell(0, 0);
    ASSERT_EQ(owner->SlaveCount(), 2);
    EXPECT_EQ(other.Cell(2, 0)->OwnerCell, owner);
    EXPECT_EQ(owner->CellRect.Bottom, other.Control->Line(2)->LineRect.Bottom);
    EXPECT_EQ(owner->CellText, QStringLiteral("合并\r\n三行"));
    EXPECT_EQ(other.Cell(3, 2)->DispFormat, QStringLiteral("yyyy年mm月"));
    EXPECT_TRUE(other.Cell(3, 1)->HasPicture);
    EXPECT_EQ(other.Cell(3, 1)->Picture().pixel(0, 0), qRgb(200, 30, 40));
    EXPECT_EQ(other.Cell(1, 2)->Diagonal, LeftDiagonal1 | RightDiagonal3);
    EXPECT_EQ(other.Control->GetMargin().Left, 15);
    EXPECT_EQ(other.Control->PaperLength, 2970);
    EXPECT_EQ(other.Control->Zoom, 100);

    // The same through a file.
    const QString file = dir.filePath("template.dat");
    ASSERT_TRUE(d.Control->SaveToFile(file));
    TDesigner third;
    ASSERT_TRUE(third.Control->LoadFromFile(file));
    EXPECT_EQ(third.Save(), first);
}

TEST(ReportStream, OlderVersionsLoad) {
    const QByteArray text = ToGbk(QStringLiteral("旧版"));
    for (const std::uint16_t magic : {std::uint16_t(0xAA55), std::uint16_t(0xAA56)}) {
        TDesigner d;
        ASSERT_TRUE(d.Load(OldStream(magic, text, "0.00"))) << std::hex << magic;
        ASSERT_EQ(d.Control->LineCount(), 1);
        EXPECT_EQ(d.Cell(0, 0)->CellText, QStringLiteral("旧版"));
        // Version 0xAA55 carries no display format, so the cell must come back with an empty one.
        EXPECT_EQ(d.Cell(0, 0)->DispFormat, magic == 0xAA55 ? QString() : QStringLiteral("0.00"));
        EXPECT_FALSE(d.Cell(0, 0)->HasPicture);
        EXPECT_EQ(d.Control->PaperSize, 9);
    }
}

TEST(ReportStream, ATemplateBehindOtherDataLoadsFromItsStart) {
    TDesigner d;
    d.Control->NewTable(2, 2);
    d.Cell(1, 1)->SetCellText("后");
    QByteArray bytes("other data before");
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadWrite);
    // The text in front is 17 characters long, so the template starts right behind it.
    d.Control->SaveToStream(buffer, 17);
    TDesigner other;
    ASSERT_TRUE(other.Load(bytes, 17));
    EXPECT_EQ(other.Cell(1, 1)->CellText, QStringLiteral("后"));
    EXPECT_EQ(other.Save(), bytes.mid(17));
}

TEST(ReportStream, DamagedStreamsAreRefusedAndTheTemplateStays) {
    QTemporaryDir dir;
    // One line of two empty cells, the second with a picture.
    TDesigner source;
    source.Control->NewTable(2, 1);
    ASSERT_TRUE(source.Control->LoadCellPicture(source.Cell(0, 1), WriteBmp(dir)));
    const QByteArray withPicture = source.Save();
    const int firstCell = HeaderBytes + 4 + LineRecordBytes;
    // Skips the first cell and the second one's fields up to its picture flag: 95 + 181 + 109 =
    // 385, the first byte of the picture.
    const int picture = firstCell + EmptyCellBytes + 100 + 4 + 4 + 1;
    // Three lines, the first cell merged over all of them.
    TDesigner merged;
    merged.Control->NewTable(1, 3);
    merged.Select({{0, 0}, {1, 0}, {2, 0}});
    merged.Control->CombineCells();
    const QByteArray threeLines = merged.Save();
    // Three cell counts precede the first line record, so the owner cell starts at 59 + 12 + 32 =
    // 103.
    const int ownerCell = HeaderBytes + 3 * 4 + LineRecordBytes;
    const int ownerRefs = ownerCell + 100 + 4 + 4 + 1 + 60;  // owner line, owner cell, count, slaves
    // The owner's two slaves take 8 bytes each, as line and cell, and the second line's record
    // follows: 272 + 12 + 16 + 32 = 332.
    const int firstSlaveCell = ownerRefs + 12 + 2 * 8 + LineRecordBytes;
    const int firstSlaveCount = firstSlaveCell + 100 + 4 + 4 + 1 + 60 + 8;
    // Ties the offsets to real fields first. With a wrong sum a case could still be refused, but
    // for another reason than its name says.
    ASSERT_EQ(qFromLittleEndian<std::int32_t>(threeLines.constData() + ownerRefs + 8), 2);
    ASSERT_EQ(qFromLittleEndian<std::int32_t>(threeLines.constData() + firstSlaveCount - 8), 0);

    struct Case {
        const char* name;
        std::function<QByteArray()> stream;
    };
    const Case cases[] = {
        {"wrong magic", [&] { QByteArray b = withPicture; b[0] = 0x58; return b; }},
        {"cut in the header", [&] { return withPicture.left(30); }},
        {"cut in a cell", [&] { return withPicture.left(firstCell + 50); }},
        {"cut in the picture", [&] { return withPicture.left(picture + 30); }},
        {"a picture that is no BMP", [&] { QByteArray b = withPicture; b[picture] = 'X'; return b; }},
        {"text length 3001", [&] { QByteArray b = withPicture; PutInt(b, firstCell + 100, 3001); return b; }},
        {"a negative text length", [&] { QByteArray b = withPicture; PutInt(b, firstCell + 100, -1); return b; }},
        {"a line without cells", [&] { QByteArray b = withPicture; PutInt(b, HeaderBytes, 0); return b; }},
        {"more lines than the stream holds", [&] { QByteArray b = withPicture; PutInt(b, 55, 100000000); return b; }},
        {"a slave reference beyond the lines", [&] { QByteArray b = threeLines; PutInt(b, ownerRefs + 12, 3); return b; }},
        {"an owner reference beyond the cells",
         [&] { QByteArray b = threeLines; PutInt(b, firstSlaveCount - 4, 1); return b; }},
        {"a cell its own slave", [&] { QByteArray b = threeLines; PutInt(b, ownerRefs + 12, 0); return b; }},
        {"a slave that lists slaves",
         [&] {
             QByteArray b = threeLines;
             // A raised count alone would turn the following bytes into a reference, so the pair
             // (2, 0) is inserted to keep the rest of the stream in step.
             PutInt(b, firstSlaveCount, 1);
             b.insert(firstSlaveCount + 4, Int(2) + Int(0));
             return b;
         }},
    };
    for (const Case& k : cases) {
        TDesigner d;
        d.Control->NewTable(3, 2);
        const QByteArray before = d.Save();
        // A new recorder for each case, so that exactly one message is expected.
        RecordingPresenter messages;
        EXPECT_FALSE(d.Load(k.stream())) << k.name;
        EXPECT_EQ(messages.Texts(), std::vector<QString>{QStringLiteral("格式不正确")}) << k.name;
        EXPECT_EQ(d.Save(), before) << k.name;
    }
}

TEST(ReportStream, AFailedSaveKeepsTheStoredFile) {
    QTemporaryDir dir;
    const QString file = dir.filePath("kept.dat");
    TDesigner d;
    d.Control->NewTable(2, 2);
    ASSERT_TRUE(d.Control->SaveToFile(file));
    // On Unix a folder without write permission refuses new files, while an existing file could
    // still be overwritten in place. The failure expected below therefore relies on SaveToFile
    // needing a new file there.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    // Root may write in spite of the permission bits, and then the test can show nothing. The
    // permission is restored first so that the folder can be deleted.
    if (QFile probe(dir.filePath("probe")); probe.open(QIODevice::WriteOnly)) {
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        GTEST_SKIP() << "the folder stays writable for this user";
    }
    TDesigner other;
    other.Control->NewTable(4, 4);
    EXPECT_FALSE(other.Control->SaveToFile(file));
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    TDesigner reread;
    ASSERT_TRUE(reread.Control->LoadFromFile(file));
    EXPECT_EQ(reread.Save(), d.Save());
}
