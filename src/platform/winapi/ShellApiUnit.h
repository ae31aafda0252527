#pragma once
// The shell's file operations and document opening, as the system calls them. Paths use "/"
// (a "\" is read as a separator too); the last part of a source may hold the wildcards * and ?.

#include <QString>
#include <QStringList>

enum TShellFileFunc : unsigned { FO_COPY = 2, FO_DELETE = 3 };

enum TShellFileFlags : unsigned {
    FOF_SILENT = 0x0004,
    FOF_NOCONFIRMATION = 0x0010,
    FOF_NOCONFIRMMKDIR = 0x0200,
};

// Results other than 0 that the file operation reports.
enum TShellFileError : int {
    SHERR_NO_SOURCE = 2,      // a source (or its wildcard) matches nothing
    SHERR_BAD_PATH = 3,       // an empty or relative path deleted, a root folder, or a folder copied into itself
    SHERR_COPY_FAILED = 0x70, // a file or folder could not be written
    SHERR_DELETE_FAILED = 0x78,
};

struct TSHFileOpStruct {
    unsigned wFunc = FO_COPY;
    QStringList pFrom;  // the sources
    QString pTo;        // the destination of a copy
    unsigned fFlags = 0;
};

// Copy: the sources are copied (folders with everything below them) into pTo when it is an existing
// folder or when several sources (or a wildcard) are given, else to pTo as the new name; missing
// folders are made, existing files are replaced. Delete: files and whole folders go; only absolute
// paths are deleted.
// Answers 0 on success; the first failure stops the operation and gives its error.
int SHFileOperation(const TSHFileOpStruct& op);

// Opens a document or an address with the desktop's default program. Above 32 on success, as the
// shell answers; SE_ERR_NOASSOC when nothing could open it.
inline constexpr int SE_ERR_NOASSOC = 31;
int ShellExecute(const QString& Operation, const QString& File);

// The temporary folder of the system, with its trailing separator.
QString GetTempPath();
