#pragma once
// A fresh main database with every subsystem's tables, statements run on it, and the message boxes
// recorded.

#include <QFile>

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
    // Tests of this binary that start the program expect no alias configuration.
    void TearDown() override {
        MainDatabaseFixture::TearDown();
        QFile::remove(Session().ConfigFileName());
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
