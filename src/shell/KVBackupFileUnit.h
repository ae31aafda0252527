#pragma once
// TKVBackupFile: writes files into one archive of the system's own format and restores them.
// Format: a header (title, total bytes, file count), one entry per file (name in the ANSI code page,
// DOS date-time, segments of "EC2\0" + blocks + 0) and a closing 0. Every block holds at most 16384
// bytes: a positive length is a complete zlib stream of one source block, a negative one raw bytes.
// Integers are 32-bit little-endian. A restore reads volumes written elsewhere ("NEXT:DISKnnn"); a
// backup here never splits one.

#include <QBuffer>
#include <QFile>
#include <QString>
#include <functional>

#include "ApplicationUnit.h"

enum TBackupMode { bmAll, bmIncremental };
// A scoped enumeration: clNone and clDefault are also colours.
enum class TCompressionLevel { clFastest, clNone, clDefault, clMax };
enum TRestoreMode { rmAll, rmNoOverwrite, rmNewer, rmExisting, rmExistingNewer };

// 0 to 100.
using TPercentage = int;
using TProgressEvent = std::function<void(TObject* Sender, const QString& Filename, TPercentage Percent, bool& Continue)>;
using TNeedDiskEvent = std::function<void(TObject* Sender, quint16 DiskID, bool& Continue)>;
using TRestoreFileEvent = std::function<void(TObject* Sender, QString& Filename, int FA, bool& DoRestore)>;
using TFileRestoredEvent = std::function<void(TObject* Sender, QString& Filename, QFile& Stream)>;
using TBackupErrorEvent = std::function<void(TObject* Sender, int Error, const QString& ErrString)>;
// Raised for each file a backup lists: ReadFrom (at first the file itself) may name another file
// whose bytes are stored under the listed name; DoBackup False leaves the file out.
using TBackupFileEvent = std::function<void(TObject* Sender, const QString& Filename, QString& ReadFrom, bool& DoBackup)>;

// Error codes of the last operation.
enum TBackupError {
    beNone = 0,
    beReadFile = 1,       // "不能读文件"
    beOverwrite = 2,      // "覆盖文件失败"
    beReadArchive = 3,    // "不能读备份的文件"
    beWriteArchive = 4,   // "不能写备份的文件"
    beInvalidArchive = 5, // "无效的备份文件"
    beCompression = 6,    // "压缩错误"
    beFileList = 7,       // "不能建立临时文件去保存文件标示"
};
QString BackupErrorText(int Code);

// The archive name that stands for the component's streams.
inline const QString ArchiveStreamName = QStringLiteral(":STREAM");
// Source bytes of one block.
inline constexpr int ArchiveBlockSize = 16384;

// DOS (FAT) packed local date-time: date in the high word, time (two-second steps) in the low
// word; 0 outside 1980-2107. An invalid packed value gives an invalid QDateTime.
qint32 DosDateTimeOf(const QDateTime& Local);
QDateTime DateTimeOfDos(qint32 Packed);

class TKVBackupFile : public TComponent {
public:
    explicit TKVBackupFile(TComponent* AOwner = nullptr);
    ~TKVBackupFile() override;

    QString Version() const { return QStringLiteral("5.00"); }
    void SetVersion(const QString&) {}
    QString BackupTitle;
    TBackupMode BackupMode() const { return FBackupMode; }
    // bmIncremental also sets SetArchiveFlag.
    void SetBackupMode(TBackupMode Mode);
    TCompressionLevel CompressionLevel = TCompressionLevel::clFastest;
    TRestoreMode RestoreMode = rmAll;
    // Volume size; a backup sets it from the archive path (always 0: no volumes here).
    int MaxSize = 0;
    bool SetArchiveFlag = false;
    TProgressEvent OnProgress;
    TNeedDiskEvent OnNeedDisk;
    TRestoreFileEvent OnRestoreFile;
    TFileRestoredEvent OnFileRestored;
    TBackupErrorEvent OnError;
    TBackupFileEvent OnBackupFile;
    bool RestoreFullPath = false;
    bool SaveFileID = false;

    // Stores SourcePath (a folder's files with AllFilesOfFolder, else a file or mask, " /s" for
    // subfolders too) into ArchiveFile or the output stream. The archive file appears, replacing an
    // older one, only when complete. True when the whole archive was written.
    bool Backup(const QString& SourcePath, const QString& ArchiveFile, bool AllFilesOfFolder);
    // Restores from ArchiveFile (first volume) or the input stream into DestinationPath (flattened),
    // or to the stored full paths when it is empty. False without a message for a missing archive.
    // An unreadable header raises "不能读备份的文件", a damaged or implausible archive "无效的备份文件".
    bool Restore(const QString& ArchiveFile, const QString& DestinationPath);
    // Hands the code to OnError or shows its text in an error box.
    void ReportError(int Code);

    int ErrorCode() const { return FErrorCode; }
    bool Busy() const { return FBusy; }
    int FileCount() const { return FFileCount; }
    QBuffer& OutputStream() { return FOutputStream; }
    QBuffer& InputStream() { return FInputStream; }

private:
    struct TListedFile;
    class TWriter;
    class TReader;
    struct TRestoreEntry;

    void Fail(int Code);
    void Progress(const QString& Filename, TPercentage Percent);
    TPercentage PercentDone() const;
    void LetMessagesThrough();
    void WriteEntry(TWriter& Out, const TListedFile& File);
    void WriteSegment(TWriter& Out, QFile& Source);
    bool ReadEntry(TReader& In, const QString& Name, const QString& Destination, TRestoreEntry& Entry);
    bool OpenNextVolume(TReader& In, const QString& Name, QString& VolumeName);
    void DecodeSegment(TReader& In, QFile* Target);
    void FinishTarget(TRestoreEntry& Entry, QFile& Target);
    bool Decide(const QString& Target, qint32 Stored) const;
    bool AskForDisk(int Number);

    TBackupMode FBackupMode = bmAll;
    int FErrorCode = beNone;
    bool FContinue = false;
    bool FBusy = false;
    QString FCurrentFile;
    qint64 FTotalBytes = 0;
    qint64 FBytesDone = 0;
    int FFileCount = 0;
    QBuffer FOutputStream;
    QBuffer FInputStream;
};
