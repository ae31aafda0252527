#pragma once
// The replacement of a data folder's files by those of a restore, so that the folder holds either
// its old files or the restored ones whenever the program is stopped. The restored files wait in a
// staging folder inside the data folder; a mark written there before the first live file changes
// says which way an interrupted swap goes: forward (the staged files had all passed their checks)
// or back. Each file is replaced by one rename, its old copy kept as a hard link (or a copy) until
// the swap is done. The database must be closed while its files move.

#include <QString>
#include <functional>

// Called with a step's name before each step that changes the file system; tests stop there.
using TRestoreStepHook = std::function<void(const QString& Step)>;

// A new staging folder inside DataFolder ('' when it cannot be made).
QString MakeRestoreStaging(const QString& DataFolder, const TRestoreStepHook& Hook = {});
// The folder of the staged files inside Staging.
QString StagedFilesFolder(const QString& Staging);
// Removes the staging folder and everything in it.
void RemoveRestoreStaging(const QString& Staging);

// Puts every staged file in place, DatabaseFileName last (the live database's journal files are set
// aside first). The old files stay in the staging folder until FinishRestoreSwap drops them or
// RollBackRestoreSwap puts them back. False when a step failed: the swap is then only partly done.
bool SwapInRestoredFiles(const QString& Staging, const QString& DataFolder, const QString& DatabaseFileName,
                         const TRestoreStepHook& Hook = {});
// Ends a swap that is to stand: its mark and the staging folder with the old files go.
void FinishRestoreSwap(const QString& Staging, const TRestoreStepHook& Hook = {});
// Puts back the files a swap replaced and takes away those it added, then removes the staging
// folder. False when a file could not be put back (the staging folder then stays for the next start).
bool RollBackRestoreSwap(const QString& Staging, const QString& DataFolder, const TRestoreStepHook& Hook = {});

// At start, before the database opens: every staging folder left in DataFolder by a stopped restore
// is rolled forward or back, as its mark says, or dropped when the swap had not begun.
void RecoverRestoreStaging(const QString& DataFolder, const QString& DatabaseFileName);
