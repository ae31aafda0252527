#pragma once
// A table opened whole as a live result: all its columns and rows, written back by key.

#include "QueryUnit.h"

class TTable : public TQuery {
public:
    explicit TTable(TComponent* AOwner = nullptr);
    ~TTable() override;

    const QString& TableName() const { return FTableName; }
    void SetTableName(const QString& name);
    bool Exclusive() const { return FExclusive; }
    void SetExclusive(bool value) { FExclusive = value; }
    bool Exists();

protected:
    QString StatementText() const override;

private:
    QString FTableName;
    bool FExclusive = false;
};
