/*
 * Gives each test a database of its own: SetUp registers the alias before opening the database
 * through it, and TearDown undoes this in reverse. Query, Open and Value build on one another,
 * from an unopened query to the first cell of its first row.
 */
#pragma once
// A database in a temporary folder of its own, reached as "TestDB" through the alias "TestLink".

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

#include "DatabaseUnit.h"
#include "QueryUnit.h"
#include "SessionUnit.h"

inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

class DbTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(FDir.isValid());
        Session().AddAlias(QStringLiteral("TestLink"), FDir.path());
        Db = std::make_unique<TDatabase>();
        Db->SetDatabaseName(QStringLiteral("TestDB"));
        Db->SetAliasName(QStringLiteral("TestLink"));
        Db->Open();
    }
    // The database goes before the alias it was opened through. FDir is a member, so the folder
    // outlasts both and is removed when the fixture is destroyed.
    void TearDown() override {
        Db.reset();
        Session().DeleteAlias(QStringLiteral("TestLink"));
    }

    QString Folder() const { return FDir.path(); }
    void Exec(const QString& sql) { Db->Execute(sql); }

    std::unique_ptr<TQuery> Query(const QString& sql) {
        auto q = std::make_unique<TQuery>();
        q->SetDatabaseName(QStringLiteral("TestDB"));
        q->SQL().SetText(sql);
        return q;
    }
    std::unique_ptr<TQuery> Open(const QString& sql) {
        auto q = Query(sql);
        q->Open();
        return q;
    }
    // A result without rows gives a null QString, which also compares equal to an empty text.
    QString Value(const QString& sql) {
        auto q = Open(sql);
        return q->IsEmpty() ? QString() : q->Fields(0)->AsString();
    }

    std::unique_ptr<TDatabase> Db;

private:
    QTemporaryDir FDir;
};
