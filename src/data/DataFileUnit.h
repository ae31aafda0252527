#pragma once
// The attachment folder: "DataFile" under the program folder, where every attached document and
// picture is kept as a file named after its record id.

#include <QString>

// ProgramDirectory + "/DataFile", made when Make is set and it is missing; '' while the program
// folder is unknown.
QString DataFileFolder(bool Make = true);
// A record id that can name a file of the folder: letters, digits, "_" and "-" only.
bool IsPlainRecordID(const QString& RecordID);
// The file of a record id in the folder (the folder made when missing); '' for a record id that is
// not plain, so a stored id never reaches outside the folder.
QString DataFilePath(const QString& RecordID);
