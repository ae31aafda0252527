#pragma once
// Steps the record lists share on their query's current row: verifying it through the status
// statements, deleting it with its attachments and storing fields the program sets.

#include <QString>
#include <initializer_list>
#include <utility>

class TAttachmentSweep;
class TKVQuery;
class TUpdateSQL;

// Asks for a status of the current row (Choose: the status chooser) and, when another is chosen,
// stores it through Status; Record serves the query again afterwards, also after a failure.
// True when a status was stored.
bool VerifyListRecord(TKVQuery* Query, TUpdateSQL* Status, TUpdateSQL* Record,
                      bool (*Choose)(const QString& Current, QString& Chosen));
// Deletes the current row and its attachments (see DeleteOwnerRecord): silently refused on a closed
// query, nothing on an empty one.
void DeleteListOwnerRecord(TKVQuery* Query, TAttachmentSweep& Sweep);
// Stores Values in the current row's fields and saves the row as the program's own change; a
// refused or failed save is dropped (the query has told the user) and its edit cancelled.
void SaveListRecordFields(TKVQuery* Query, std::initializer_list<std::pair<const char*, QString>> Values);
