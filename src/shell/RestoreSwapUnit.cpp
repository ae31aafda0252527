/*
 * Swaps staged files into the data folder by rename and keeps the progress on disk, so a stopped
 * swap can be resumed. SwapInRestoredFiles lists the staged files, writes the mark and runs
 * RollForward; RollBackRestoreSwap turns the mark round before RollBack. Nothing is held in memory
 * between calls: the mark gives the direction and the names, and whether a file is still under new
 * or old tells how far it got. RecoverRestoreStaging therefore runs the same two loops again at
 * start, and Finish removes the mark before the folder.
 */
#include "RestoreSwapUnit.h"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>
#include <cstdio>
#include <vector>

#include "DatabaseUnit.h"

namespace {
// Both the name template of MakeRestoreStaging and the search filter of RecoverRestoreStaging. The
// leading dot hides the folder, so that search needs QDir::Hidden.
const QString StagingPattern = QStringLiteral(".restore-");
const QString MarkName = QStringLiteral("swap");
const QByteArray Forward = "forward";
const QByteArray Back = "back";

// One staged file and whether the data folder had a file of that name when the swap began.
struct TSwapEntry {
    QString Name;
    // Stored in the mark because it cannot be found out later: once a file is placed, an added one
    // and a replaced one look alike in the data folder.
    bool Existed = false;
};

// For data folder /d, staging /d/.restore-x and name a.txt: /d/a.txt, /d/.restore-x/new/a.txt and
// /d/.restore-x/old/a.txt. Staging lies inside the data folder because a rename cannot cross file
// systems.
struct TSwapPaths {
    QString Live, Staged, Kept;
};

TSwapPaths PathsOf(const QString& staging, const QString& dataFolder, const QString& name) {
    return {dataFolder + QLatin1Char('/') + name, StagedFilesFolder(staging) + QLatin1Char('/') + name,
            staging + QStringLiteral("/old/") + name};
}

void Step(const TRestoreStepHook& hook, const QString& step) {
    if (hook)
        hook(step);
}

bool Exists(const QString& path) {
    // QFileInfo::exists follows links and is false for a dangling one; the second test still
    // counts such a name as taken.
    return QFileInfo::exists(path) || QFileInfo(path).isSymLink();
}

// One rename that replaces the target, never leaving the target's name without a file.
bool ReplaceByRename(const QString& from, const QString& to) {
    // std::rename, not QFile::rename, which refuses a target that already exists.
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// The old file stays reachable under kept: a second name of the same file where the file system
// allows it, else a complete copy.
bool KeepOldFile(const QString& live, const QString& kept) {
    if (::link(QFile::encodeName(live).constData(), QFile::encodeName(kept).constData()) == 0)
        return true;
    // The copy grows under another name and is renamed when complete, so a stop halfway never
    // leaves a partial file at kept, which RollForward would accept as the old one. A leftover
    // part goes first because QFile::copy does not overwrite.
    const QString part = kept + QStringLiteral(".part");
    QFile::remove(part);
    return QFile::copy(live, part) && ReplaceByRename(part, kept);
}

// A journal beside the replaced database would be rolled into the restored one.
bool SetJournalsAside(const QString& staging, const QString& dataFolder, const QString& databaseFileName) {
    for (const QString& journal : TDatabase::JournalFilesOf(databaseFileName)) {
        const TSwapPaths p = PathsOf(staging, dataFolder, journal);
        if (Exists(p.Live) && !ReplaceByRename(p.Live, p.Kept))
            return false;
    }
    return true;
}

bool WriteMark(const QString& staging, const QByteArray& direction, const std::vector<TSwapEntry>& entries) {
    // Example: "forward", then "1<tab>a.txt" for a file that was there and "0<tab>b.txt" for an
    // added one, each on its own line.
    QByteArray text = direction + '\n';
    for (const TSwapEntry& e : entries)
        text += (e.Existed ? "1\t" : "0\t") + e.Name.toUtf8() + '\n';
    // QSaveFile replaces the mark only at commit, so a stop while the direction changes leaves
    // either the old mark or the new one, complete.
    QSaveFile mark(staging + QLatin1Char('/') + MarkName);
    return mark.open(QIODevice::WriteOnly) && mark.write(text) == text.size() && mark.commit();
}

// False without a mark or with one that cannot be read.
bool ReadMark(const QString& staging, QByteArray& direction, std::vector<TSwapEntry>& entries) {
    QFile mark(staging + QLatin1Char('/') + MarkName);
    if (!mark.open(QIODevice::ReadOnly))
        return false;
    const QList<QByteArray> lines = mark.readAll().split('\n');
    direction = lines.value(0);
    if (direction != Forward && direction != Back)
        return false;
    entries.clear();
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray& line = lines[i];
        if (line.isEmpty())
            continue;
        // Shortest valid line: the flag, a tab and a name of one character. The empty piece after
        // the last newline was skipped above.
        if (line.size() < 3 || line[1] != '\t' || (line[0] != '0' && line[0] != '1'))
            return false;
        entries.push_back({QString::fromUtf8(line.mid(2)), line[0] == '1'});
    }
    return true;
}

// Puts each staged file not yet in place there; repeating it after a stop finishes the same swap.
bool RollForward(const QString& staging, const QString& dataFolder, const QString& databaseFileName,
                 const std::vector<TSwapEntry>& entries, const TRestoreStepHook& hook) {
    for (const TSwapEntry& e : entries) {
        const TSwapPaths p = PathsOf(staging, dataFolder, e.Name);
        // The rename into place takes the file out of new, so a missing staged file means this
        // entry was finished in an earlier run.
        if (!Exists(p.Staged))
            continue;
        if (e.Name == databaseFileName) {
            Step(hook, QStringLiteral("journals"));
            if (!SetJournalsAside(staging, dataFolder, databaseFileName))
                return false;
        }
        // A copy kept by an earlier run stays: it is the old file, and link would fail on a name
        // already in use.
        if (e.Existed && Exists(p.Live) && !Exists(p.Kept)) {
            Step(hook, QStringLiteral("keep ") + e.Name);
            if (!KeepOldFile(p.Live, p.Kept))
                return false;
        }
        Step(hook, QStringLiteral("place ") + e.Name);
        // Only the live name moves to the new file; a hard link under old still leads to the old
        // content.
        if (!ReplaceByRename(p.Staged, p.Live))
            return false;
    }
    return true;
}

// Puts back each replaced file still kept and takes away each added one already placed, last first.
bool RollBack(const QString& staging, const QString& dataFolder, const std::vector<TSwapEntry>& entries,
              const TRestoreStepHook& hook) {
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        const TSwapPaths p = PathsOf(staging, dataFolder, it->Name);
        if (it->Existed && Exists(p.Kept)) {
            Step(hook, QStringLiteral("put back ") + it->Name);
            // When the swap stopped after keeping but before placing, both names may be links to
            // one file. POSIX rename then succeeds without doing anything, and the live file is
            // already the old one.
            if (!ReplaceByRename(p.Kept, p.Live))
                return false;
        } else if (!it->Existed && !Exists(p.Staged) && Exists(p.Live)) {
            // Still staged would mean never placed, so a live file of that name would not come
            // from this swap. On a repeat the live file is gone and the entry is passed over.
            Step(hook, QStringLiteral("take away ") + it->Name);
            if (!QFile::remove(p.Live))
                return false;
        }
    }
    return true;
}

// The swap is over once its mark is gone; what is left of the folder is then only dropped.
bool Finish(const QString& staging, const TRestoreStepHook& hook) {
    Step(hook, QStringLiteral("finish"));
    const QString mark = staging + QLatin1Char('/') + MarkName;
    // If the mark cannot be removed the folder stays with it, and the next start repeats the roll
    // and this step.
    if (QFileInfo::exists(mark) && !QFile::remove(mark))
        return false;
    RemoveRestoreStaging(staging);
    return true;
}
}  // namespace

QString MakeRestoreStaging(const QString& DataFolder, const TRestoreStepHook& Hook) {
    Step(Hook, QStringLiteral("staging"));
    QTemporaryDir dir(QDir::cleanPath(DataFolder) + QLatin1Char('/') + StagingPattern + QStringLiteral("XXXXXX"));
    if (!dir.isValid())
        return QString();
    // Otherwise the QTemporaryDir would delete the folder when this function returns. From here a
    // failure has to remove it explicitly.
    dir.setAutoRemove(false);
    const QString staging = dir.path();
    if (!QDir().mkpath(StagedFilesFolder(staging)) || !QDir().mkpath(staging + QStringLiteral("/old"))) {
        RemoveRestoreStaging(staging);
        return QString();
    }
    return staging;
}

QString StagedFilesFolder(const QString& Staging) {
    return Staging + QStringLiteral("/new");
}

void RemoveRestoreStaging(const QString& Staging) {
    // An empty path makes QDir mean the current directory, which would then be deleted with all
    // its content.
    if (!Staging.isEmpty())
        QDir(Staging).removeRecursively();
}

bool SwapInRestoredFiles(const QString& Staging, const QString& DataFolder, const QString& DatabaseFileName,
                         const TRestoreStepHook& Hook) {
    const QString dataFolder = QDir::cleanPath(DataFolder);
    std::vector<TSwapEntry> entries;
    bool hasDatabase = false;
    // Only files directly in the staged folder are listed, hidden ones included. With a.txt,
    // data.db and z.txt staged and data.db as the database, the order becomes a.txt, z.txt,
    // data.db.
    for (const QFileInfo& f :
         QDir(StagedFilesFolder(Staging)).entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name)) {
        if (f.fileName() == DatabaseFileName)
            hasDatabase = true;
        else
            entries.push_back({f.fileName(), Exists(dataFolder + QLatin1Char('/') + f.fileName())});
    }
    if (hasDatabase)
        entries.push_back({DatabaseFileName, Exists(dataFolder + QLatin1Char('/') + DatabaseFileName)});
    Step(Hook, QStringLiteral("mark"));
    // Has to succeed before any live file changes: a folder without a mark is dropped at the next
    // start, and the kept old files would go with it.
    if (!WriteMark(Staging, Forward, entries))
        return false;
    return RollForward(Staging, dataFolder, DatabaseFileName, entries, Hook);
}

void FinishRestoreSwap(const QString& Staging, const TRestoreStepHook& Hook) {
    Finish(Staging, Hook);
}

bool RollBackRestoreSwap(const QString& Staging, const QString& DataFolder, const TRestoreStepHook& Hook) {
    QByteArray direction;
    std::vector<TSwapEntry> entries;
    if (!ReadMark(Staging, direction, entries))
        return Finish(Staging, Hook);
    Step(Hook, QStringLiteral("mark back"));
    // Turned round before the first file goes back; with "forward" still in the mark, a stop
    // during the rollback would make the next start place the remaining staged files again.
    if (!WriteMark(Staging, Back, entries))
        return false;
    return RollBack(Staging, QDir::cleanPath(DataFolder), entries, Hook) && Finish(Staging, Hook);
}

void RecoverRestoreStaging(const QString& DataFolder, const QString& DatabaseFileName) {
    const QString dataFolder = QDir::cleanPath(DataFolder);
    const QStringList left = QDir(dataFolder).entryList({StagingPattern + QLatin1Char('*')},
                                                        QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString& name : left) {
        const QString staging = dataFolder + QLatin1Char('/') + name;
        QByteArray direction;
        std::vector<TSwapEntry> entries;
        if (!QFileInfo::exists(staging + QLatin1Char('/') + MarkName)) {
            RemoveRestoreStaging(staging);
            continue;
        }
        // A mark that exists but does not parse gives no direction, so the folder is left
        // untouched with the old files it may hold.
        if (!ReadMark(staging, direction, entries))
            continue;
        const bool done = direction == Forward ? RollForward(staging, dataFolder, DatabaseFileName, entries, {})
                                               : RollBack(staging, dataFolder, entries, {});
        // After a failed step the mark and folder stay, and the next start tries again from where
        // this one ended.
        if (done)
            Finish(staging, {});
    }
}
