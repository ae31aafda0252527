/*
 * Builds the database, the current user and the working date that the call tests rely on, and
 * hands out queries wired with the call fields, update statements and rules. Window owns the
 * components made by MakeCallQuery, which keeps them alive for the whole test, and TearDown frees
 * them before the base fixture finishes. Tests write with Run or through a query and check with
 * Value.
 */
#pragma once
// A fresh main database with the call log, the clients and a region table, and a call query set up
// as the caller-ID windows set up theirs.

#include <QWidget>

#include "CallRulesUnit.h"
#include "CallerIdSchemaUnit.h"
#include "ClientsSchemaUnit.h"
#include "DataSchemaUnit.h"
#include "FieldsUnit.h"
#include "KVFunUnit.h"
#include "KVQueryUnit.h"
#include "MainDatabaseFixture.h"
#include "QueryUnit.h"
#include "RecordingPresenter.h"
#include "SysUtilsUnit.h"
#include "UpdateSqlUnit.h"

class TCallTestWindow : public QWidget, public TComponent {
public:
    TCallTestWindow() { TComponent::SetName(QStringLiteral("TestForm")); }
};

class CallerIdFixture : public MainDatabaseFixture {
protected:
    void SetUp() override {
        MainDatabaseFixture::SetUp();
        RegisterDataSchema();
        RegisterClientsSchema();
        RegisterCallerIdSchema();
        Run("CREATE TABLE IF NOT EXISTS KV_CLIENT_REGION_TABLE (CLIENT_REGION_ID VARCHAR(16) PRIMARY KEY, "
            "CLIENT_REGION_NAME VARCHAR(50))");
        CurrentUserName = QStringLiteral("张三");
        CurrentDateText = QStringLiteral("2024-05-06");
    }
    void TearDown() override {
        // Deletes from the end until the count reaches zero, relying on each deleted component
        // leaving the window's list. It runs before the base TearDown so the queries go while
        // their database is still set up.
        while (Window.ComponentCount() > 0)
            delete Window.Components(Window.ComponentCount() - 1);
        MainDatabaseFixture::TearDown();
    }

    // A failed ASSERT returns from Run only; the calling test is marked failed but carries on.
    static void Run(const QString& sql) { ASSERT_TRUE(ExecSql(MainDatabaseName, sql)) << sql.toStdString(); }
    static QString Value(const QString& sql) {
        auto q = OpenSqlQuery(MainDatabaseName, sql);
        return q->IsEmpty() ? QString() : q->Fields(0)->AsString();
    }

    // An open call query over the rows Where selects, with the call rules.
    TKVQuery* MakeCallQuery(const QString& where = QStringLiteral("PHONE_ID = '0'")) {
        // Each call replaces this pointer, while the earlier region query stays owned by Window
        // and goes on serving the query built with it.
        Regions = new TQuery(&Window);
        Regions->SetDatabaseName(MainDatabaseName);
        Regions->SQL().SetText(QStringLiteral("SELECT * FROM KV_CLIENT_REGION_TABLE"));
        Regions->Open();
        auto* query = new TKVQuery(&Window);
        auto* update = new TUpdateSQL(&Window);
        SetCallUpdateSql(update);
        query->SetName(QStringLiteral("Query"));
        query->SetDatabaseName(MainDatabaseName);
        query->SetCachedUpdates(true);
        query->SetRequestLive(true);
        query->SetUpdateObject(update);
        // Fields and rules are attached while the query is still closed; opening it is the last
        // step.
        AddCallFields(query, Regions);
        RegisterCallRules(query);
        query->SQL().SetText(QStringLiteral("SELECT * FROM KV_CLIENT_PHONE_TABLE WHERE ") + where);
        query->OpenQuery();
        return query;
    }
    // Appends and saves a call of Number.
    static QString LogCall(TKVQuery* query, const QString& number) {
        query->AppendRecord();
        query->FieldByName(QStringLiteral("PHONE_NUMBER"))->SetAsString(number);
        query->SaveRecord();
        return query->FieldByName(QStringLiteral("PHONE_ID"))->AsString();
    }

    TCallTestWindow Window;
    TQuery* Regions = nullptr;
    RecordingPresenter Boxes;
};
