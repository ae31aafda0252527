#pragma once
// What the purchase bill window tests share: a fresh main database with the schemas the bill
// windows need, a main window, the current user U01, the boxes shown and the errors caught (none
// may be left at the end), and a stock card that counts how often it was shown.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <memory>

#include "DataSchemaUnit.h"
#include "FormsUnit.h"
#include "KVGridLayoutSchemaUnit.h"
#include "MainDatabaseFixture.h"
#include "PickServiceUnit.h"
#include "ProductsSchemaUnit.h"
#include "PurchasingSchemaUnit.h"
#include "RecordingPresenter.h"
#include "RightsSchemaUnit.h"
#include "SharedState.h"
#include "VclTestSupport.h"

class TFakeCard : public IProductCard {
public:
    explicit TFakeCard(int* shown) : FShown(shown) {}
    void SetLayoutQuery(TKVQuery*) override {}
    void SetSourceDataSet(TKVQuery*) override {}
    void Execute() override { ++*FShown; }

private:
    int* FShown;
};

class StockBillFixtureBase : public MainDatabaseFixture {
protected:
    void SetUp() override {
        MainDatabaseFixture::SetUp();
        RegisterDataSchema();
        RegisterProductsSchema();
        RegisterPurchasingSchema();
        RegisterGridLayoutSchema();
        RegisterRightsSchema();
        Main = std::make_unique<TForm>(nullptr);
        Application->SetMainForm(Main.get());
        CurrentUserID = QStringLiteral("U01");
    }
    // Runs after the test's own windows are gone.
    void TearDown() override {
        QCoreApplication::sendPostedEvents();
        EXPECT_TRUE(Errors.messages.isEmpty()) << Errors.messages.join("; ").toStdString();
        Application->SetMainForm(nullptr);
        Main.reset();
        MainDatabaseFixture::TearDown();
    }
    static void Exec(const char* sql) { ASSERT_TRUE(ExecSql(MainDatabaseName, QString::fromUtf8(sql))) << sql; }

    std::unique_ptr<TForm> Main;
    RecordingPresenter Boxes;
    TExceptionRecorder Errors;
};
