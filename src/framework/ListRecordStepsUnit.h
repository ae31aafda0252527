#pragma once
// Steps the record lists share on their query's current row: verifying it through the status
// statements and deleting it with its attachments.

#include <QString>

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
