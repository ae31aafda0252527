#pragma once
// A fresh main database with the business tables and the rights tables, the current user granted
// every right of the program under test, message boxes recorded and statements run on it.

#include <QCoreApplication>
#include <QPointer>

#include "DataSchemaUnit.h"
#include "KVFunUnit.h"
#include "MainDatabaseFixture.h"
#include "ProductsSchemaUnit.h"
#include "QueryUnit.h"
#include "RecordingPresenter.h"
#include "RightsSchemaUnit.h"
#include "SchemaUnit.h"
#include "TreeNodes.h"
#include "VclTestSupport.h"

class ProductsTest : public MainDatabaseFixture {
protected:
    void SetUp() override {
        MainDatabaseFixture::SetUp();
        RegisterDataSchema();
        RegisterRightsSchema();
        RegisterProductsSchema();
        CurrentUserID = QStringLiteral("U01");
        CurrentUserName = QStringLiteral("张三");
    }
    void TearDown() override {
        QCoreApplication::sendPostedEvents();
        EXPECT_TRUE(Errors.messages.isEmpty()) << Errors.messages.join("; ").toStdString();
        MainDatabaseFixture::TearDown();
    }
    // Every right of the program for the current user.
    void GrantAll(const QString& program) {
        Exec(QStringLiteral("INSERT INTO SYS_RIGHT_TABLE (USE_ID, COMPOSE_ID, PROGRAM_ID, ADD_RIGHT, EDIT_RIGHT, "
                            "DElETE_RIGHT, BROWSE_RIGHT, PRINT_RIGHT, VERIFY_RIGHT) SELECT '%1', COMPOSE_ID, "
                            "PROGRAM_ID, '是', '是', '是', '是', '是', '是' FROM SYS_PROGRAM_TABLE WHERE "
                            "PROGRAM_NAME = '%2'")
                 .arg(CurrentUserID, program));
    }
    void Exec(const QString& sql) { DM->MainDatabase->Execute(sql); }
    QString Value(const QString& sql) {
        TQuery q;
        q.SetDatabaseName(MainDatabaseName);
        q.SQL().SetText(sql);
        q.Open();
        return q.IsEmpty() ? QString() : q.Fields(0)->AsString();
    }
    // A click as the user's: a refusal ends only the handler.
    static void Click(TControl* control) {
        control->Raise([control] { control->Click(); });
    }

    RecordingPresenter Boxes;
    TExceptionRecorder Errors;
};
