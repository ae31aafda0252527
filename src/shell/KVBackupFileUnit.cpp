/*
 * Writes a set of files as one stream of length-prefixed records and turns such a stream back into
 * files. Backup collects paths with TFileLister, then sends header, entries and a closing zero
 * through TWriter. Restore walks the same records through TReader, and DecodeSegment either writes
 * an entry's blocks or reads past them. Fail stores an error code and clears FContinue, which the
 * loops test; a progress handler can clear FContinue as well, without a code. Both operations
 * reset and share the same counters, so one object can run one operation at a time.
 */
#include "KVBackupFileUnit.h"

#include <sys/xattr.h>
#include <zlib.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryFile>
#include <QtEndian>
#include <array>
#include <memory>

#include "GbkTextUnit.h"
#include "KVFunUnit.h"
#include "ShellApiUnit.h"

namespace {
// The size is given because the zero byte belongs to the magic; without it the array would end
// after three bytes.
const QByteArray SegmentMagic("EC2\0", 4);
const QByteArray FileListName("FILE:LIST");
const QByteArray VolumeBreakPrefix("NEXT:DISK");
// Longer names cannot come from a backup: a stored name is one path.
constexpr int MaxNameLength = 4096;
const QString RecursiveSwitch = QStringLiteral(" /s");

// ---- names and paths ----

QString StoredNameOf(const QString& path) {
    // Stored names are lower case with backslashes: /Data/A.txt is stored as \data\a.txt.
    QString name = path.toLower();
    name.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return name;
}

QString FileNamePart(const QString& name) {
    // The rightmost separator or colon ends the folder part, so c:a.txt gives a.txt. Without one
    // the cut is -1 and the whole name is kept.
    const qsizetype cut = qMax(qMax(name.lastIndexOf(QLatin1Char('\\')), name.lastIndexOf(QLatin1Char('/'))),
                               name.lastIndexOf(QLatin1Char(':')));
    return name.mid(cut + 1);
}

// Refuses names that could lead out of the target folder (empty, dot, two dots, a separator
// inside) and control characters.
bool IsPlainBaseName(const QString& name) {
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20)
            return false;
    return true;
}

[[noreturn]] void ThrowInvalidArchive() {
    throw Exception(BackupErrorText(beInvalidArchive));
}

// Where a stored name goes: into Destination under its file-name part, or back to its full path,
// which must then be absolute and free of "." and ".." steps.
QString TargetOf(const QString& name, const QString& destination) {
    // With the destination /out/ the stored \data\a.txt goes to /out/a.txt, without one to
    // /data/a.txt. The destination must already end in a separator, because the name is simply
    // appended.
    if (!destination.isEmpty()) {
        const QString base = FileNamePart(name);
        if (!IsPlainBaseName(base))
            ThrowInvalidArchive();
        return destination + base;
    }
    QString path = name;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!path.startsWith(QLatin1Char('/')))
        ThrowInvalidArchive();
    // The leading slash is cut off first, since it would give an empty first step. A doubled or
    // trailing slash still gives an empty step and is refused.
    const QStringList steps = path.mid(1).split(QLatin1Char('/'));
    for (const QString& step : steps)
        if (!IsPlainBaseName(step))
            ThrowInvalidArchive();
    return path;
}

// An empty path stays empty, because TargetOf reads that as a restore to the stored full paths.
QString WithSeparator(const QString& path) {
    if (path.isEmpty() || path.endsWith(QLatin1Char('/')) || path.endsWith(QLatin1Char('\\')))
        return path;
    return path + QLatin1Char('/');
}

// The file of volume Number after the volume named Previous: its extension replaced by ".nnn".
QString NextVolumeName(const QString& previous, int number) {
    // Number 2 after /b/data.001 gives /b/data.002. A dot counts only behind the last separator,
    // so /b.d/data becomes /b.d/data.002.
    const QString digits = QStringLiteral("%1").arg(number, 3, 10, QLatin1Char('0'));
    const qsizetype nameStart = qMax(previous.lastIndexOf(QLatin1Char('/')), previous.lastIndexOf(QLatin1Char('\\'))) + 1;
    const qsizetype dot = previous.lastIndexOf(QLatin1Char('.'));
    if (dot >= nameStart)
        return previous.left(dot) + QLatin1Char('.') + digits;
    return previous + QLatin1Char('.') + digits;
}

// ---- file listing ----

// A Windows file mask (* and ?, case-insensitive; "*.*" matches every name).
bool MatchesMask(const QString& name, const QString& mask) {
    // Needs its own case: translated like other masks, "*.*" would demand a dot and miss names
    // without an extension.
    if (mask == QLatin1String("*.*") || mask == QLatin1String("*"))
        return true;
    QString pattern;
    for (const QChar c : mask) {
        if (c == QLatin1Char('*'))
            pattern += QLatin1String(".*");
        else if (c == QLatin1Char('?'))
            pattern += QLatin1Char('.');
        else
            pattern += QRegularExpression::escape(QString(c));
    }
    // Anchored, so the mask must cover the whole name: a*.txt does not match ba.txt.
    const QRegularExpression re(QRegularExpression::anchoredPattern(pattern), QRegularExpression::CaseInsensitiveOption);
    return re.match(name).hasMatch();
}

QFileInfoList FilesIn(const QString& folder) {
    return QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// ---- the archive attribute ----
// Linux keeps no archive attribute: a file counts as changed since its last backup (attribute set)
// unless its modification time equals the one recorded in an extended attribute when it was cleared.

const char* const ArchiveMarkName = "user.zezodered.archived";

// Milliseconds since the epoch as decimal digits, short enough for the 32-byte buffer in
// HasArchiveAttribute.
QByteArray ModificationMark(const QString& path) {
    return QByteArray::number(QFileInfo(path).lastModified().toMSecsSinceEpoch());
}

bool HasArchiveAttribute(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    std::array<char, 32> value{};
    const ssize_t n = getxattr(native.constData(), ArchiveMarkName, value.data(), value.size());
    // A missing mark or a failed read gives n <= 0 and counts as changed, so in doubt an
    // incremental backup stores the file.
    return n <= 0 || QByteArray(value.data(), static_cast<qsizetype>(n)) != ModificationMark(path);
}

void ClearArchiveAttribute(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    // Records the present modification time; a later write to the file changes that time, and the
    // file counts as changed again.
    const QByteArray mark = ModificationMark(path);
    setxattr(native.constData(), ArchiveMarkName, mark.constData(), static_cast<size_t>(mark.size()), 0);
}

// ---- blocks ----

int ZlibLevel(TCompressionLevel level) {
    // clFastest leaves the switch and gets level 1, as does a value outside the enumeration.
    switch (level) {
    case TCompressionLevel::clNone: return 0;
    case TCompressionLevel::clDefault: return Z_DEFAULT_COMPRESSION;
    case TCompressionLevel::clMax: return 9;
    case TCompressionLevel::clFastest: break;
    }
    return 1;
}

enum class TBlockResult { Compressed, Raw, Failed };

// Deflates one source block into a complete zlib stream of at most ArchiveBlockSize bytes.
TBlockResult DeflateBlock(const char* data, int size, int level, QByteArray& out) {
    z_stream zs{};
    if (deflateInit(&zs, level) != Z_OK)
        return TBlockResult::Failed;
    out.resize(ArchiveBlockSize);
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
    zs.avail_in = static_cast<uInt>(size);
    zs.next_out = reinterpret_cast<Bytef*>(out.data());
    zs.avail_out = ArchiveBlockSize;
    // The whole block must be finished in one call with 16384 bytes of room. Z_OK or Z_BUF_ERROR
    // means that the stream would be longer, and the block is then stored raw. At level 0 a full
    // block grows by the zlib framing and ends up raw, while 100 bytes still fit as a stream.
    const int rc = deflate(&zs, Z_FINISH);
    TBlockResult result = TBlockResult::Failed;
    if (rc == Z_STREAM_END) {
        out.resize(static_cast<qsizetype>(zs.total_out));
        result = TBlockResult::Compressed;
    } else if (rc == Z_OK || rc == Z_BUF_ERROR) {
        result = TBlockResult::Raw;
    }
    deflateEnd(&zs);
    return result;
}

// Inflates one complete zlib stream of at most ArchiveBlockSize output bytes; all of the input
// must belong to the stream.
bool InflateBlock(const QByteArray& data, QByteArray& out) {
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK)
        return false;
    out.resize(ArchiveBlockSize);
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    zs.avail_in = static_cast<uInt>(data.size());
    zs.next_out = reinterpret_cast<Bytef*>(out.data());
    zs.avail_out = ArchiveBlockSize;
    const int rc = inflate(&zs, Z_FINISH);
    // Z_STREAM_END means the stream is complete and its checksum matched; avail_in must be 0 so
    // that nothing follows it. Data that would inflate to more than 16384 bytes runs out of room
    // and fails too.
    const bool ok = rc == Z_STREAM_END && zs.avail_in == 0;
    out.resize(static_cast<qsizetype>(zs.total_out));
    inflateEnd(&zs);
    return ok;
}

// Thrown when writing to the archive or a target, or reading a source, fails; the callers catch
// them and turn them into codes with Fail.
struct TWriteFailure {};
struct TSourceFailure {};
}  // namespace

QString BackupErrorText(int Code) {
    switch (Code) {
    case beReadFile: return QStringLiteral("不能读文件");
    case beOverwrite: return QStringLiteral("覆盖文件失败");
    case beReadArchive: return QStringLiteral("不能读备份的文件");
    case beWriteArchive: return QStringLiteral("不能写备份的文件");
    case beInvalidArchive: return QStringLiteral("无效的备份文件");
    case beCompression: return QStringLiteral("压缩错误");
    case beFileList: return QStringLiteral("不能建立临时文件去保存文件标示");
    default: return QString();
    }
}

qint32 DosDateTimeOf(const QDateTime& Local) {
    const QDate d = Local.date();
    const QTime t = Local.time();
    // The year has seven bits counted from 1980, hence the last year 2107.
    if (!d.isValid() || d.year() < 1980 || d.year() > 2107)
        return 0;
    // 2024-03-15 10:30:21 gives the date word 44 * 512 + 3 * 32 + 15 = 22639 and the time word 10
    // * 2048 + 30 * 32 + 10 = 21450. The odd second is lost: it reads back as 20.
    const quint32 date = (static_cast<quint32>(d.year() - 1980) << 9) | (static_cast<quint32>(d.month()) << 5) |
                         static_cast<quint32>(d.day());
    const quint32 time = (static_cast<quint32>(t.hour()) << 11) | (static_cast<quint32>(t.minute()) << 5) |
                         static_cast<quint32>(t.second() / 2);
    return static_cast<qint32>((date << 16) | time);
}

QDateTime DateTimeOfDos(qint32 Packed) {
    // Shifted as unsigned, because packed values from the year 2044 on are negative and a signed
    // shift would carry the sign into the year.
    const quint32 v = static_cast<quint32>(Packed);
    const QDate d(static_cast<int>(v >> 25) + 1980, static_cast<int>((v >> 21) & 0x0F), static_cast<int>((v >> 16) & 0x1F));
    const QTime t(static_cast<int>((v >> 11) & 0x1F), static_cast<int>((v >> 5) & 0x3F), static_cast<int>(v & 0x1F) * 2);
    // A packed 0 has month 0 and day 0 and ends here; FinishTarget then leaves the file's time
    // alone.
    if (!d.isValid() || !t.isValid())
        return QDateTime();
    return QDateTime(d, t, Qt::LocalTime);
}

// ---- archive streams ----

class TKVBackupFile::TWriter {
public:
    explicit TWriter(QIODevice& device) : FDevice(device) {}
    void Bytes(const char* data, qint64 size) {
        // A short write counts as a failure. Size 0 writes nothing, so an empty title is just its
        // length 0.
        if (size > 0 && FDevice.write(data, size) != size)
            throw TWriteFailure();
    }
    void Bytes(const QByteArray& data) { Bytes(data.constData(), data.size()); }
    void Int32(qint32 value) {
        // The byte order is fixed whatever the processor: 16384 goes out as 00 40 00 00.
        char raw[4];
        qToLittleEndian<qint32>(value, raw);
        Bytes(raw, 4);
    }
    // A length and its text.
    void Text(const QByteArray& text) {
        Int32(static_cast<qint32>(text.size()));
        Bytes(text);
    }

private:
    QIODevice& FDevice;
};

class TKVBackupFile::TReader {
public:
    // Starts on a borrowed device; Open replaces it with a file the reader owns.
    explicit TReader(QIODevice* device) : FDevice(device) {}
    void Open(std::unique_ptr<QFile> file) {
        // Taking the new file destroys the former one, so FDevice must be moved to the new file
        // before the next read.
        FFile = std::move(file);
        FDevice = FFile.get();
    }
    // Closes an owned file only; a borrowed stream stays open.
    void Close() {
        if (FFile)
            FFile->close();
    }
    QByteArray Bytes(qint64 size) {
        // Fewer bytes than asked for mean a truncated archive. Int32 and Skip rely on this check
        // and need none of their own.
        QByteArray data = FDevice->read(size);
        if (data.size() != size)
            ThrowInvalidArchive();
        return data;
    }
    qint32 Int32() { return qFromLittleEndian<qint32>(Bytes(4).constData()); }
    void Skip(qint64 size) { Bytes(size); }
    qint64 Remaining() const { return FDevice->bytesAvailable(); }

private:
    QIODevice* FDevice;
    std::unique_ptr<QFile> FFile;
};

struct TKVBackupFile::TListedFile {
    QString Path;    // as on disk
    QString Stored;  // name written into the entry
};

// The entry being restored: a volume break continues its data in the next volume.
struct TKVBackupFile::TRestoreEntry {
    QString Target;
    qint32 DateTime = 0;
    // False for skipped entries and the file list, so that their continuation in a later volume is
    // read past as well.
    bool Restoring = false;
};

TKVBackupFile::TKVBackupFile(TComponent* AOwner) : TComponent(AOwner) {}

TKVBackupFile::~TKVBackupFile() = default;

void TKVBackupFile::SetBackupMode(TBackupMode Mode) {
    FBackupMode = Mode;
    // An incremental backup selects files by their marks, and WriteEntry sets marks only with this
    // flag. Going back to bmAll leaves the flag set.
    if (Mode == bmIncremental)
        SetArchiveFlag = true;
}

void TKVBackupFile::Fail(int Code) {
    // Only records the failure; Backup and Restore report it once at their end. A later code
    // replaces an earlier one.
    FErrorCode = Code;
    FContinue = false;
}

void TKVBackupFile::ReportError(int Code) {
    const QString text = BackupErrorText(Code);
    if (OnError)
        OnError(this, Code, text);
    else
        ShowError(text);
}

void TKVBackupFile::Progress(const QString& Filename, TPercentage Percent) {
    if (OnProgress)
        OnProgress(this, Filename, Percent, FContinue);
}

TPercentage TKVBackupFile::PercentDone() const {
    // Avoids a division by zero for an empty backup or a header that states no bytes. The bound is
    // needed because restored data may exceed the stated total.
    if (FTotalBytes <= 0)
        return 0;
    return static_cast<TPercentage>(qBound<qint64>(qint64(0), FBytesDone * 100 / FTotalBytes, qint64(100)));
}

void TKVBackupFile::LetMessagesThrough() {
    // Runs pending events between blocks, so other handlers of the program may execute in the
    // middle of an operation.
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

// ---- backup ----

namespace {
struct TFileLister {
    QString Archive;
    bool Incremental = false;
    QStringList Paths;

    void Take(const QString& path) {
        // Overlapping masks list a file once. The archive itself is left out, so a backup into its
        // own source folder does not store the older archive.
        if (Paths.contains(path) || path == Archive)
            return;
        if (Incremental && !HasArchiveAttribute(path))
            return;
        Paths << path;
    }
    // An item is a file, a mask, or a mask followed by " /s" (its subfolders first).
    void Expand(const QString& item) {
        QString mask = item;
        const bool recursive = mask.toLower().endsWith(RecursiveSwitch);
        if (recursive)
            mask = mask.left(mask.size() - RecursiveSwitch.size()).trimmed();
        QString path = mask;
        path.replace(QLatin1Char('\\'), QLatin1Char('/'));
        const qsizetype cut = path.lastIndexOf(QLatin1Char('/'));
        const QString folder = cut < 0 ? QStringLiteral(".") : path.left(cut + 1);
        const QString pattern = path.mid(cut + 1);
        if (recursive) {
            const QFileInfoList dirs = QDir(folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
            for (const QFileInfo& dir : dirs)
                Expand(dir.filePath() + QLatin1Char('/') + pattern + RecursiveSwitch);
        }
        const bool wildcard = pattern.contains(QLatin1Char('*')) || pattern.contains(QLatin1Char('?'));
        // A plain name needs no folder scan; if no such file exists, nothing is listed.
        if (!wildcard) {
            const QFileInfo info(path);
            if (info.isFile())
                Take(info.absoluteFilePath());
            return;
        }
        for (const QFileInfo& info : FilesIn(folder))
            if (MatchesMask(info.fileName(), pattern))
                Take(info.absoluteFilePath());
    }
};
}  // namespace

// Reads the source in blocks of 16384 bytes and closes the segment with a 0. A file of 40000 bytes
// gives blocks of 16384, 16384 and 7232 source bytes.
void TKVBackupFile::WriteSegment(TWriter& Out, QFile& Source) {
    Out.Bytes(SegmentMagic);
    const int level = ZlibLevel(CompressionLevel);
    QByteArray packed;
    while (FContinue) {
        const QByteArray block = Source.read(ArchiveBlockSize);
        if (block.isEmpty()) {
            // An empty read means either the end of the file or an error; only error() tells them
            // apart.
            if (Source.error() != QFileDevice::NoError)
                throw TSourceFailure();
            break;
        }
        switch (DeflateBlock(block.constData(), static_cast<int>(block.size()), level, packed)) {
        case TBlockResult::Compressed:
            Out.Text(packed);
            break;
        case TBlockResult::Raw:
            // The minus sign marks raw bytes: a full raw block is announced as -16384.
            Out.Int32(-static_cast<qint32>(block.size()));
            Out.Bytes(block);
            break;
        case TBlockResult::Failed:
            Fail(beCompression);
            break;
        }
        // The breaks above leave only the switch; this one leaves the loop before a failed block
        // is counted as done.
        if (!FContinue)
            break;
        FBytesDone += block.size();
        LetMessagesThrough();
        Progress(FCurrentFile, PercentDone());
        // A short block is the last one. A file of exactly 16384 bytes instead ends at the next,
        // empty read.
        if (block.size() < ArchiveBlockSize)
            break;
    }
    Out.Int32(0);
}

void TKVBackupFile::WriteEntry(TWriter& Out, const TListedFile& File) {
    FCurrentFile = File.Path;
    Out.Text(ToGbk(File.Stored));
    QFile source(File.Path);
    // The name is already written at this point, so the entry can no longer be left out and the
    // whole backup ends.
    if (!source.open(QIODevice::ReadOnly)) {
        Fail(beReadFile);
        return;
    }
    try {
        Out.Int32(DosDateTimeOf(source.fileTime(QFileDevice::FileModificationTime).toLocalTime()));
    } catch (const TWriteFailure&) {
        Fail(beReadFile);
        return;
    }
    try {
        WriteSegment(Out, source);
    } catch (const TWriteFailure&) {
        Fail(beWriteArchive);
    } catch (const TSourceFailure&) {
        Fail(beWriteArchive);
    }
    source.close();
    if (SetArchiveFlag)
        ClearArchiveAttribute(File.Path);
    ++FFileCount;
}

bool TKVBackupFile::Backup(const QString& SourcePath, const QString& ArchiveFile, bool AllFilesOfFolder) {
    MaxSize = 0;
    const bool toStream = ArchiveFile == ArchiveStreamName;
    TFileLister lister;
    // Made absolute because the lister compares it with absolute paths. For a stream it is empty
    // and equals none of them.
    lister.Archive = toStream ? QString() : QFileInfo(ArchiveFile).absoluteFilePath();
    lister.Incremental = FBackupMode == bmIncremental;
    if (AllFilesOfFolder) {
        for (const QFileInfo& info : FilesIn(SourcePath))
            lister.Take(info.absoluteFilePath());
    } else {
        lister.Expand(SourcePath);
    }

    FErrorCode = beNone;
    FBusy = true;
    FContinue = true;
    FFileCount = 0;
    FTotalBytes = 0;
    FBytesDone = 0;
    Progress(QString(), 0);

    std::vector<TListedFile> files;
    QByteArray listText;
    for (const QString& path : lister.Paths) {
        QFile probe(path);
        // Files that cannot be opened are dropped here, before WriteEntry would end the backup
        // over them.
        if (!probe.open(QIODevice::ReadOnly))
            continue;
        const QString stored = StoredNameOf(path);
        // The total must be known before writing starts: it goes into the header and is the base
        // of the percentage.
        FTotalBytes += probe.size();
        files.push_back({path, stored});
        // One line per file with name, tab, packed time, equals sign and size, for example
        // \data\a.txt, tab, 1483690954=500.
        if (SaveFileID)
            listText += ToGbk(stored) + '\t' +
                        QByteArray::number(DosDateTimeOf(probe.fileTime(QFileDevice::FileModificationTime).toLocalTime())) +
                        '=' + QByteArray::number(probe.size()) + "\r\n";
    }
    const int listedCount = static_cast<int>(lister.Paths.size());

    QTemporaryFile listFile(GetTempPath() + QStringLiteral("FIDXXXXXX"));
    bool listStored = false;
    if (SaveFileID) {
        // The flush is needed because WriteEntry opens the list again by its name and would miss
        // bytes still buffered here.
        if (!listFile.open() || listFile.write(listText) != listText.size() || !listFile.flush()) {
            Fail(beFileList);
        } else {
            // The list becomes the first entry, under a fixed name by which ReadEntry recognises
            // it.
            files.insert(files.begin(), {listFile.fileName(), QString::fromLatin1(FileListName)});
            FTotalBytes += listText.size();
            listStored = true;
        }
    }

    bool result = false;
    QSaveFile saveFile(ArchiveFile);
    QIODevice* device = &FOutputStream;
    if (!toStream)
        device = &saveFile;
    else if (!FOutputStream.isOpen())
        FOutputStream.open(QIODevice::ReadWrite);
    if (FContinue && !toStream && !saveFile.open(QIODevice::WriteOnly))
        Fail(beWriteArchive);
    if (FContinue) {
        TWriter out(*device);
        try {
            out.Text(ToGbk(BackupTitle));
            // The header field has 32 bits, so larger totals are stored as INT32_MAX.
            out.Int32(static_cast<qint32>(qMin<qint64>(FTotalBytes, INT32_MAX)));
            out.Int32(listedCount);
        } catch (const TWriteFailure&) {
            Fail(beWriteArchive);
        }
        for (const TListedFile& file : files) {
            if (!FContinue)
                break;
            // A file deleted since the listing is skipped before its name is written, so the
            // archive stays well formed.
            if (!QFileInfo::exists(file.Path))
                continue;
            try {
                WriteEntry(out, file);
            } catch (const TWriteFailure&) {
                Fail(beWriteArchive);
            }
        }
        if (FContinue) {
            try {
                // Stands where the next name length would be and tells Restore that the archive is
                // complete.
                out.Int32(0);
                result = true;
            } catch (const TWriteFailure&) {
                Fail(beWriteArchive);
            }
        }
    }
    if (!toStream) {
        // Only commit puts the finished file under its final name, and it can still fail, so the
        // result is taken back then. Cancelling discards the temporary file and leaves an older
        // archive in place.
        if (result && !saveFile.commit()) {
            Fail(beWriteArchive);
            result = false;
        }
        if (!result)
            saveFile.cancelWriting();
    }
    // WriteEntry counted the file list too, but FileCount is meant for source files.
    if (listStored && FFileCount > 0)
        --FFileCount;
    FCurrentFile.clear();
    Progress(QString(), 100);
    FBusy = false;
    // Reported after FBusy is cleared, so an error handler finds the operation ended.
    if (FErrorCode != beNone)
        ReportError(FErrorCode);
    return result;
}

// ---- restore ----

bool TKVBackupFile::AskForDisk(int Number) {
    bool carryOn = true;
    if (OnNeedDisk)
        OnNeedDisk(this, static_cast<quint16>(Number), carryOn);
    else
        carryOn = AskYesNo(QStringLiteral("请插入一个空白的磁盘%1并且按《确定》按钮继续。").arg(Number));
    return carryOn;
}

bool TKVBackupFile::Decide(const QString& Target, qint32 Stored) const {
    const QFileInfo info(Target);
    const bool exists = info.exists();
    // Both times are compared in packed form, in two-second steps: a file changed at 10:30:21 is
    // not older than a stored 10:30:20.
    const bool older = exists && DosDateTimeOf(info.lastModified().toLocalTime()) < Stored;
    switch (RestoreMode) {
    case rmAll: return true;
    case rmNoOverwrite: return !exists;
    case rmNewer: return !exists || older;
    case rmExisting: return exists;
    case rmExistingNewer: return older;
    }
    return false;
}

// With a null Target the blocks are read and their lengths checked, but nothing is inflated,
// written or counted.
void TKVBackupFile::DecodeSegment(TReader& In, QFile* Target) {
    if (In.Bytes(4) != SegmentMagic)
        ThrowInvalidArchive();
    QByteArray plain;
    while (FContinue) {
        const qint32 length = In.Int32();
        if (length == 0)
            break;
        // Checked before the read, so a damaged length cannot ask for a huge buffer. The limits
        // -16384 and 16384 are themselves valid.
        if (length < -ArchiveBlockSize || length > ArchiveBlockSize)
            ThrowInvalidArchive();
        const QByteArray data = In.Bytes(length < 0 ? -length : length);
        if (Target) {
            if (length > 0 && !InflateBlock(data, plain)) {
                Fail(beCompression);
                break;
            }
            const QByteArray& bytes = length > 0 ? plain : data;
            if (Target->write(bytes) != bytes.size())
                throw TWriteFailure();
            FBytesDone += bytes.size();
        }
        LetMessagesThrough();
        if (Target)
            Progress(Target->fileName(), PercentDone());
    }
}

void TKVBackupFile::FinishTarget(TRestoreEntry& Entry, QFile& Target) {
    // The handler gets the file still open and may write to it. Flush and time stamp come
    // afterwards because a later write would change the time again, and before the close because
    // setFileTime needs an open file.
    if (OnFileRestored)
        OnFileRestored(this, Entry.Target, Target);
    Target.flush();
    const QDateTime stamp = DateTimeOfDos(Entry.DateTime);
    if (stamp.isValid())
        Target.setFileTime(stamp, QFileDevice::FileModificationTime);
    Target.close();
}

bool TKVBackupFile::ReadEntry(TReader& In, const QString& Name, const QString& Destination, TRestoreEntry& Entry) {
    // Cleared first, so a volume break after a skipped entry cannot append to the previous target.
    Entry = TRestoreEntry();
    Entry.DateTime = In.Int32();
    if (Name == QLatin1String(FileListName)) {
        DecodeSegment(In, nullptr);
        return true;
    }
    Entry.Target = TargetOf(Name, Destination);
    bool doRestore = Decide(Entry.Target, Entry.DateTime);
    // Raised even when Decide said no, so the handler can overrule it. It may also change the
    // target, which is why the folder is worked out afterwards.
    if (OnRestoreFile)
        OnRestoreFile(this, Entry.Target, Entry.DateTime, doRestore);
    if (doRestore) {
        const QString folder = QFileInfo(Entry.Target).absolutePath();
        QDir().mkpath(folder);
        // The folder itself is tested rather than the result of mkpath; if it is not there, the
        // entry is skipped and the restore goes on.
        doRestore = QFileInfo(folder).isDir();
    }
    if (!doRestore) {
        // The data must still be consumed, or the next read would take block bytes for a name
        // length.
        DecodeSegment(In, nullptr);
        return true;
    }
    Entry.Restoring = true;
    FCurrentFile = Entry.Target;
    QFile target(Entry.Target);
    if (!target.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        Fail(beReadFile);
        return false;
    }
    try {
        DecodeSegment(In, &target);
    } catch (const TWriteFailure&) {
        Fail(beReadFile);
    }
    ++FFileCount;
    FinishTarget(Entry, target);
    return FContinue;
}

bool TKVBackupFile::OpenNextVolume(TReader& In, const QString& Name, QString& VolumeName) {
    In.Close();
    bool ok = false;
    // NEXT:DISK002 gives 2. Numbers below 2 are refused, since a continuation cannot be the first
    // volume.
    const int number = Name.mid(VolumeBreakPrefix.size(), 3).toInt(&ok);
    if (!ok || number < 2)
        ThrowInvalidArchive();
    const QString next = NextVolumeName(VolumeName, number);
    bool carryOn = true;
    // Asks at least once and again until the volume's file exists or the answer is no.
    do {
        carryOn = AskForDisk(number);
    } while (carryOn && !QFileInfo::exists(next));
    if (!carryOn) {
        // A refusal sets no error code, so Restore returns False without a message.
        FContinue = false;
        return false;
    }
    auto file = std::make_unique<QFile>(next);
    if (!file->open(QIODevice::ReadOnly))
        throw Exception(BackupErrorText(beReadArchive));
    In.Open(std::move(file));
    VolumeName = next;
    return true;
}

bool TKVBackupFile::Restore(const QString& ArchiveFile, const QString& DestinationPath) {
    const QString destination = WithSeparator(DestinationPath);
    FErrorCode = beNone;
    FFileCount = 0;
    FContinue = true;
    FTotalBytes = 0;
    FBytesDone = 0;

    const bool fromStream = ArchiveFile == ArchiveStreamName;
    TReader in(&FInputStream);
    if (fromStream) {
        if (!FInputStream.isOpen())
            FInputStream.open(QIODevice::ReadOnly);
    } else {
        if (!QFileInfo::exists(ArchiveFile))
            return false;
        auto file = std::make_unique<QFile>(ArchiveFile);
        if (!file->open(QIODevice::ReadOnly))
            throw Exception(BackupErrorText(beReadArchive));
        in.Open(std::move(file));
    }
    FBusy = true;
    // Many steps below can throw; the destructor clears FBusy on those ways out too.
    struct TBusyGuard {
        bool& Busy;
        ~TBusyGuard() { Busy = false; }
    } busyGuard{FBusy};

    try {
        const qint32 titleLength = in.Int32();
        // Checked against the bytes left, because Skip reads the whole title into memory.
        if (titleLength < 0 || titleLength > in.Remaining())
            ThrowInvalidArchive();
        in.Skip(titleLength);
        FTotalBytes = in.Int32();
        // The file count is read only to get past it.
        in.Int32();
    } catch (const Exception&) {
        // A failure inside the header is raised again with the text for an unreadable archive;
        // later ones keep the text for an invalid one.
        throw Exception(BackupErrorText(beReadArchive));
    }

    QString volume = ArchiveFile;
    // Lives outside the loop, because a volume break needs the entry read before it.
    TRestoreEntry entry;
    bool ended = false;
    while (FContinue) {
        const qint32 length = in.Int32();
        if (length == 0) {
            ended = true;
            break;
        }
        if (length < 0)
            continue;
        if (length > MaxNameLength)
            ThrowInvalidArchive();
        const QByteArray raw = in.Bytes(length);
        // A volume break stands where a name would be, so it is tested before the bytes are
        // decoded as a name.
        if (raw.startsWith(VolumeBreakPrefix)) {
            if (!OpenNextVolume(in, QString::fromLatin1(raw), volume))
                break;
            if (!entry.Restoring) {
                DecodeSegment(in, nullptr);
                continue;
            }
            QFile target(entry.Target);
            // Append keeps what the earlier volume wrote; truncating would lose it.
            if (!target.open(QIODevice::WriteOnly | QIODevice::Append)) {
                Fail(beReadFile);
                break;
            }
            try {
                DecodeSegment(in, &target);
            } catch (const TWriteFailure&) {
                Fail(beReadFile);
            }
            // Needed after each continuation, as the added bytes changed the file's time.
            // OnFileRestored is therefore raised once more for the same file.
            FinishTarget(entry, target);
            continue;
        }
        QString name;
        if (!FromGbk(raw, name))
            ThrowInvalidArchive();
        if (!ReadEntry(in, name, destination, entry))
            break;
    }
    in.Close();
    FCurrentFile.clear();
    // All three must hold: no error, no stop by a handler or the user, and the closing zero seen.
    const bool result = FErrorCode == beNone && FContinue && ended;
    Progress(QString(), 100);
    FBusy = false;
    if (FErrorCode != beNone)
        ReportError(FErrorCode);
    return result;
}
