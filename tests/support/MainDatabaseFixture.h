#pragma once
// A fresh main database for one test: the alias "ZADevizLink" pointing at a new folder under the
// test's ZEZODERED_HOME, the data module created and its database connected.

#include <QDir>
#include <QUuid>
#include <gtest/gtest.h>

#include "DataModuleUnit.h"
#include "DatabaseUnit.h"
#include "SessionUnit.h"
#include "SharedState.h"

class MainDatabaseFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ResetSharedState();
        DataFolder = qEnvironmentVariable("ZEZODERED_HOME") + QStringLiteral("/db-") +
                     QUuid::createUuid().toString(QUuid::WithoutBraces);
        QDir().mkpath(DataFolder);
        Session().AddAlias(QStringLiteral("ZADevizLink"), DataFolder);
        delete DM;
        DM = new TDM;
        DM->DataModuleCreate();
        DM->MainDatabase->SetConnected(true);
    }
    void TearDown() override {
        delete DM;
        DM = nullptr;
    }
    QString DataFolder;
};
