#pragma once
// TKVPackTable: packs the tables of a database (frees the space of deleted rows and rebuilds the
// indexes). SQLite packs a whole database file at once, so packing one table packs its database,
// and packing every table is one pass over the file.

#include "ClassesUnit.h"

class TDatabase;
class TTable;

class TKVPackTable : public TComponent {
public:
    explicit TKVPackTable(TComponent* AOwner = nullptr) : TComponent(AOwner) {}

    TDatabase* DataBase() const { return FDataBase; }
    void SetDataBase(TDatabase* value) { FDataBase = value; }

    // Table must be open, exclusively; it is closed for the pack and opened again.
    void PackTable(TTable& Table);
    // Packs every table of DataBase; raises when the pack fails.
    void PackAllTables();

private:
    TDatabase* FDataBase = nullptr;
};
