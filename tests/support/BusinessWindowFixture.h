#pragma once
// A fresh main database with a plain main window for the business windows to open under, and the
// statements tests run on it: rows written, values read, rights granted to the current user.

#include <QStringList>
#include <memory>

#include "FormsUnit.h"
#include "KVFunUnit.h"
#include "MainDatabaseFixture.h"
#include "SharedState.h"

class BusinessWindowFixture : public MainDatabaseFixture {
protected:
    // Register the schemas the test needs before this runs.
    void SetUp() override {
        MainDatabaseFixture::SetUp();
        Main = std::make_unique<TForm>(nullptr);
        Application->SetMainForm(Main.get());
    }
    void TearDown() override {
        Application->SetMainForm(nullptr);
        Main.reset();
        MainDatabaseFixture::TearDown();
    }

    static void Exec(const QString& sql) { ASSERT_TRUE(ExecSql(MainDatabaseName, sql)) << sql.toStdString(); }
    static QString Value(const QString& sql) { return SqlValueText(sql); }
    static int Count(const QString& sql) { return Value(sql).toInt(); }

    // The rights columns (such as ADD_RIGHT) of the current user on a program of a group.
    static void Grant(const QString& group, const QString& program, const QStringList& columns) {
        const QString g = Value("SELECT COMPOSE_ID FROM SYS_COMPOSE_TABLE WHERE COMPOSE_NAME = " + QuotedStr(group));
        const QString p = Value("SELECT PROGRAM_ID FROM SYS_PROGRAM_TABLE WHERE PROGRAM_NAME = " + QuotedStr(program) +
                                " AND COMPOSE_ID = " + g);
        QStringList values;
        for (int i = 0; i < columns.size(); ++i)
            values << "'是'";
        Exec(QStringLiteral("INSERT INTO SYS_RIGHT_TABLE (USE_ID, COMPOSE_ID, PROGRAM_ID, %1) VALUES (%2, %3, %4, %5)")
                 .arg(columns.join(", "), QuotedStr(CurrentUserID), g, p, values.join(", ")));
    }

    std::unique_ptr<TForm> Main;
};
