#pragma once
// The table utility: sessions, per-table verification and rebuild of the tables of an open
// database. A table is named by its path: the data folder of its database's alias, a separator and
// the table name. Verification runs SQLite's integrity check on the table and its indexes; a
// rebuild copies the rows into a fresh table made from the table's own statement and re-creates
// its indexes and triggers, all in one savepoint, so a failed rebuild leaves the table as it was
// and no transaction open. Damaged pages that keep the old table from being dropped are set aside
// and freed by a VACUUM once no damage is left. Every call answers 0 on success.

#include <QString>
#include <vector>

using hTUses = int;

// Results other than 0.
enum TUResult : int {
    TUERR_NONE = 0,
    TUERR_INVALIDSESSION = 1,  // no open session of that handle
    TUERR_NOSUCHTABLE = 2,     // no connected database at the path's folder, or no such table there
    TUERR_BADDESC = 3,         // a descriptor that does not fit the table (see TUFillCRTblDesc)
    TUERR_ENGINE = 4,          // the engine failed; TUGetErrorText says how
};

// One column of a table.
struct TUFieldDesc {
    QString Name;
    QString Type;  // as declared
    bool Required = false;
    int PrimaryKey = 0;  // position in the primary key, 0 when not part of it
};

// One index (automatic ones have no statement: the table's statement makes them) or trigger.
struct TUIndexDesc {
    QString Name;
    QString Sql;
    bool Unique = false;
};

// The restructure descriptor: the caller sizes the arrays from TUGetCRTblDescCount and sets the
// names and type; TUFillCRTblDesc fills the rest.
struct CRTblDesc {
    QString szTblName;
    QString szTblType;
    QString szErrTblName;
    QString szTblSql;  // the table's own CREATE statement
    std::vector<TUFieldDesc> pfldDesc;
    std::vector<TUIndexDesc> pidxDesc;
    std::vector<TUIndexDesc> pvchkDesc;  // triggers
    std::vector<QString> psecDesc;
    std::vector<QString> printDesc;
    std::vector<QString> poptParams;
};

int TUInit(hTUses* Session);
int TUExit(hTUses Session);
// The message of the session's last failure ('' after a success).
QString TUGetErrorText(hTUses Session);

// Checks the table and its indexes; ErrorLevel: 0 when sound, else the number of faults found.
int TUVerifyTable(hTUses Session, const QString& TablePath, const QString& DriverType, const QString& MsgTblName,
                  const char* Password, int Options, int* ErrorLevel);
// The sizes of the descriptor arrays: fields, indexes, security records, validity checks (the
// table's triggers), referential-integrity records, optional parameters and their data length.
int TUGetCRTblDescCount(hTUses Session, const QString& TablePath, int* FldCount, int* IdxCount, int* SecCount,
                        int* ValChkCount, int* RintCount, int* OptParams, int* OptDataLen);
int TUFillCRTblDesc(hTUses Session, CRTblDesc* Desc, const QString& TablePath, const char* Password);
// Rebuilds the table from Desc. The backup, key-violation and problem names are accepted for the
// caller's form: rows the fresh table refuses fail the rebuild instead, so nothing is set aside.
int TURebuildTable(hTUses Session, const QString& TablePath, const QString& DriverType, const QString& BackupTable,
                   const QString& KeyViolName, const QString& ProblemTable, CRTblDesc* Desc);
