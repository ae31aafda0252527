#pragma once
// The rules of the client import from a workbook that need no window: the column map (its pairs,
// the refusals of a pair, its rewrite), the record ids of imported clients and the import loop
// itself over the client list's query. The whole run is one transaction and each row a savepoint
// of it: a row refused by its checks or by its own write is undone alone and listed; an error
// that ends the run undoes every row of it.

#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "FieldsDataUnit.h"

class TDataSet;
class TKVQuery;
class TUpdateSQL;

inline const QString ImportMapTable = QStringLiteral("KV_INTO_CLIENT_FIELD_TABLE");
inline const QString ImportMapSelect = QStringLiteral("SELECT * FROM KV_INTO_CLIENT_FIELD_TABLE ORDER BY FIELD_ORDER");
inline const QString ImportLayoutSelect = QStringLiteral("SELECT * FROM SYS_CLIENT_FIELD_TABLE ORDER BY FIELD_ORDER");
inline const QString ImportDoneText = QStringLiteral("客户资料导入完成");

// The message of a workbook the readers cannot open.
QString WorkbookOpenErrorText(const QString& Path);

// The only check of the client query while the import runs: the record id is not taken.
TCheckDataArray ImportRecordIdChecks();

// ---- the column map -------------------------------------------------------------------------

// What the map dialog holds: the client fields it offers (captions and names, parallel, from the
// layout without CLIENT_REGION_NAME) and the pairs chosen, workbook column and caption by position.
struct TImportMap {
    QStringList Captions;
    QStringList FieldNames;
    QStringList ExcelColumns;
    QStringList ClientCaptions;
};

// A TKVQuery on the map table whose update statements find a row by its old TABLE_FIELD_NAME.
void SetUpImportMapQuery(TKVQuery* Mapping, TUpdateSQL* Update);

// The captions and field names of the layout rows from the current one on.
void ReadImportMapFields(TDataSet* Layout, TImportMap& Map);
// The stored pairs whose field is offered, in FIELD_ORDER order; the others are passed over.
void ReadImportMapPairs(TDataSet* Mapping, TImportMap& Map);

enum class TImportMapFocus { None, ExcelCombo, ClientCombo };
struct TImportPairRefusal {
    QString Text;  // '' when the pair may be added
    TImportMapFocus Focus = TImportMapFocus::None;
};
// Why the pair chosen in the combos cannot be added.
TImportPairRefusal ImportPairRefusal(const TImportMap& Map, const QString& ExcelColumn, const QString& ClientCaption);

// Replaces the stored map by the pairs of Map through Mapping (a TKVQuery on the map table) in one
// transaction; '' when done, else the message to show (the stored map is unchanged then and
// Mapping is read again).
QString RewriteImportMap(TKVQuery* Mapping, const TImportMap& Map);

// ---- record ids -----------------------------------------------------------------------------

// The record ids of one import: the id the query generated for the row followed by a counter from
// 0 to 999 that starts again at 0 after 999. An id already stored, or given earlier in the run, is
// passed over for the next counter; when all thousand of one generated id are taken the id of the
// next second ("yymmddhhnnss" at its end) is used, so fast imports never clash.
class TImportRecordIds {
public:
    // The ids stored that begin with Base and go on with digits only.
    using TTakenLookup = std::function<QSet<QString>(const QString& Base)>;
    explicit TImportRecordIds(TTakenLookup Taken);
    QString Next(const QString& GeneratedId);
    int Counter() const { return FCounter; }

private:
    void UseBase(const QString& Base);
    TTakenLookup FTaken;
    QString FBase;
    QSet<QString> FUsed;
    int FCounter = 0;
};

// The ids of KV_CLIENT_TABLE that begin with Base and go on with digits.
QSet<QString> StoredClientIdsWithBase(const QString& Base);

// ---- the import -----------------------------------------------------------------------------

struct TClientImportInput {
    TDataSet* Sheet = nullptr;        // the open sheet: one string field per column, one record per row
    TKVQuery* ClientQuery = nullptr;  // the client list's query with its insert defaults and checks
    TDataSet* Mapping = nullptr;      // the stored map, open, in FIELD_ORDER order
    QString TargetRegionCode;
    // The progress position before each row (0 for the first); may process pending paint events.
    std::function<void(int Position)> Progress;
    // The id lookup of TImportRecordIds; StoredClientIdsWithBase when empty.
    TImportRecordIds::TTakenLookup TakenIds;
};

struct TClientImportResult {
    int Stored = 0;
    int Refused = 0;
    int Blank = 0;
    int Reopens = 0;  // closes of the client query after 50 rows
    bool BlankStop = false;
    // The entries of the error list, each as its lines.
    QStringList ErrorLines;
    // The message of an error that ended the run ('' when it ran to its end); nothing of the run is
    // stored then and the client query has been read again.
    QString Failure;
    bool Finished() const { return Failure.isEmpty(); }
};

// Imports the rows of the sheet into the client query: blank rows are passed (the hundredth blank
// row ends the import), each other row is appended with the query's defaults, its record id and
// the target region, gets the mapped cells and is saved. The messages of a refused row are not
// shown: they go into its entry of the error list.
TClientImportResult ImportClientRows(const TClientImportInput& Input);
