#pragma once
// Small shared helpers: date texts, delimited items, zero padding, line breaking that keeps
// double-byte characters whole, folder tests, the folder part of a path, shell copy and delete,
// and the clean-up of the program's work tables. Paths use "/"; a "\" counts as a separator too.

#include <QDate>
#include <QString>

// True when Text reads as a date "Y-M-D" (one to four year digits, one or two for month and day,
// surrounding blanks ignored); Date receives it.
bool TryParseDateText(const QString& Text, QDate& Date);

// True when DateText is a valid date of exactly 10 characters ("2009-03-05"); an empty text gives
// False silently, anything else that fails shows the format warning built with Caption.
bool CheckDateText(const QString& DateText, const QString& Caption);

// The Index-th item after a Delimiter (Index 1 is the item after the first one); Index -1 gives the
// part after the last Delimiter, or the whole Text without one; any other Index gives ''.
void GetDelimitedItem(const QString& Text, const QString& Delimiter, int Index, QString& Item);

// The last Width characters of "000000000" + Text.
void PadZeros(const QString& Text, int Width, QString& Result);

// True when the Count-th byte of Text, counted in GBK bytes (one for ASCII, two for any other
// character), is the first half of a double-byte character.
bool EndsInsideDoubleByte(const QString& Text, int Count);
// Inserts CR LF at every Width + 1-th byte position of the growing text, before a double-byte
// character rather than inside it.
void InsertLineBreaks(const QString& Text, int Width, QString& Result);

bool IsDirectory(const QString& Path);
// The system's temporary folder, ending in the separator.
void GetTempDir(QString& Path);
// The folder part of FileName with its trailing separator ("/kv/Data" gives "/kv/"); '' when
// FileName has no separator or ends in one.
void GetFilePath(const QString& FileName, QString& Path);

// Shell copy of Source (a file, a folder or a wildcard) to Dest, without confirmations; True on
// success.
bool ShellCopy(const QString& Source, const QString& Dest);
// Shell delete of Path (a file, a folder with everything in it, or a wildcard); True on success.
bool ShellDelete(const QString& Path);

// The folder of the program's own work tables (created on demand); nothing else is kept there.
QString WorkTablesDirectory();
// Deletes the work tables (".DB" and ".MB" files, except "SYS_BACK_TABLE.DB") of Folder when it is
// the program's work-table folder; any other folder is left untouched.
void ClearWorkTables(const QString& Folder);

inline int MaxOf(int A, int B) {
    return A > B ? A : B;
}
inline int MinOf(int A, int B) {
    return A < B ? A : B;
}
