#pragma once
// A fresh main database with every subsystem's tables, statements run on it, and the message boxes
// recorded.

#include "KVFunUnit.h"
#include "MainDatabaseFixture.h"
#include "ProgramUnit.h"
#include "QueryUnit.h"
#include "RecordingPresenter.h"

class ShellDatabaseTest : public MainDatabaseFixture {
protected:
    void SetUp() override {
        MainDatabaseFixture::SetUp();
        RegisterAllSchemas();
    }
    void Exec(const QString& sql) { DM->MainDatabase->Execute(sql); }
    // The first field of the first row as text ('' without a row).
    QString Value(const QString& sql) {
        TQuery q;
        q.SetDatabaseName(MainDatabaseName);
        q.SQL().SetText(sql);
        q.Open();
        return q.IsEmpty() ? QString() : q.Fields(0)->AsString();
    }

    RecordingPresenter Boxes;
};
