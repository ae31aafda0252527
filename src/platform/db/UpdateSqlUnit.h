#pragma once
// The update object of a query with cached updates: one statement each for modifying, inserting
// and deleting a record, with :FIELD bound to the record's new value and :OLD_FIELD to its value
// before the change. It writes exactly the columns its statements name; each statement must
// change exactly one row ("Update failed" otherwise).

#include <vector>

#include "ClassesUnit.h"
#include "DataSetUnit.h"

class TQuery;

class TUpdateSQL : public TComponent {
public:
    explicit TUpdateSQL(TComponent* AOwner = nullptr);

    TStrings& ModifySQL() { return FSQL[ukModify]; }
    TStrings& InsertSQL() { return FSQL[ukInsert]; }
    TStrings& DeleteSQL() { return FSQL[ukDelete]; }
    TStrings& SQL(TUpdateKind kind) { return FSQL[kind]; }
    const TStrings& SQL(TUpdateKind kind) const { return FSQL[kind]; }

    // The query whose current record Apply writes (set when the query takes this object).
    TQuery* DataSet() const { return FDataSet; }
    void SetDataSet(TQuery* dataSet) { FDataSet = dataSet; }
    // Runs the statement of that kind for DataSet's active record on DataSet's database.
    void Apply(TUpdateKind kind);

private:
    friend class TQuery;
    void ApplyFor(TQuery& query, TUpdateKind kind);
    void AddUser(TQuery* query);
    void RemoveUser(TQuery* query);

    TStrings FSQL[3];
    // Per kind, the field position each parameter of its statement found last time (-1: none).
    std::vector<int> FGuesses[3];
    TQuery* FDataSet = nullptr;
    std::vector<TQuery*> FUsers;
};
