#pragma once
// A fresh main database with the product, rights and grid-layout tables, three product types and
// two units, the line tables a product move reaches, recorded message boxes, answered choices, and
// a main window for the product list to open under.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "BusinessWindowFixture.h"
#include "ChoiceFunUnit.h"
#include "DataSchemaUnit.h"
#include "EndProductFormUnit.h"
#include "FormsUnit.h"
#include "KVFindFormUnit.h"
#include "KVFunUnit.h"
#include "KVGridLayoutSchemaUnit.h"
#include "ModalDriver.h"
#include "ProductsSchemaUnit.h"
#include "QueuedChoices.h"
#include "RecordingPresenter.h"
#include "ReportsSchemaUnit.h"
#include "RightsSchemaUnit.h"
#include "SharedState.h"
#include "ValueListSchemaUnit.h"
#include "VclTestSupport.h"

class ProductListTest : public BusinessWindowFixture {
protected:
    void SetUp() override {
        RegisterDataSchema();
        RegisterRightsSchema();
        RegisterProductsSchema();
        RegisterGridLayoutSchema();
        RegisterReportsSchema();
        RegisterValueListSchema();
        BusinessWindowFixture::SetUp();
        CurrentUserID = QStringLiteral("U01");
        CurrentUserName = QStringLiteral("张三");
        CurrentDateText = QStringLiteral("2024-03-05");
        CurrentUserIsAdmin = false;
        MainClientWidth = 1000;
        MainClientHeight = 700;
        ASSERT_TRUE(Home.isValid());
        ProgramDirectory = Home.path();
        QDir().mkpath(Home.filePath("DataFile"));
        for (const char* table : {"KV_SELL_DETAIL_TABLE", "KV_STOCK_DETAIL_TABLE", "KV_OTHER_LINE_TABLE"})
            Exec(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (LINE_ID VARCHAR(16), ENDPRODUCT_TYPE_ID VARCHAR(16), "
                                "ENDPRODUCT_ID VARCHAR(50), ENDPRODUCT_NAME VARCHAR(50))")
                     .arg(QLatin1String(table)));
        Exec("INSERT INTO BOM_ENDPRODUCT_TYPE_TABLE (ENDPRODUCT_TYPE_ID, PRIOR_ID, ENDPRODUCT_TYPE_NAME, ORDER_ID) "
             "VALUES ('001', 'G001', '饮用水', 1), ('001001', '001', '桶装水', 2), ('002', 'G001', '茶', 3)");
        Exec("INSERT INTO KV_ENDPRODUCT_UNIT_TABLE (ENDPRODUCT_UNIT, DECIMAL_NUMBER) VALUES ('桶', 0), ('瓶', 2)");
    }
    void TearDown() override {
        delete Form.data();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(Errors.messages.isEmpty()) << Errors.messages.join("; ").toStdString();
        BusinessWindowFixture::TearDown();
    }
    // The rights columns (such as ADD_RIGHT) of the current user on a program of 产品库存管理.
    void Grant(const QString& program, const QStringList& columns) {
        BusinessWindowFixture::Grant(QStringLiteral("产品库存管理"), program, columns);
    }
    void Product(const QString& id, const QString& type, const QString& number, const QString& name,
                 const QString& stock = "NULL", const QString& sell = "NULL", const QString& cost = "NULL",
                 const QString& min = "NULL", const QString& max = "NULL") {
        Exec(QStringLiteral("INSERT INTO BOM_ENDPRODUCT_TABLE (ENDPRODUCT_RECORD_ID, ENDPRODUCT_TYPE_ID, ENDPRODUCT_ID, "
                            "ENDPRODUCT_NAME, ENDPRODUCT_UNIT, ENDPRODUCT_NUMBER, ENDPRODUCT_SELL_PRICE, "
                            "ENDPRODUCT_COST_PRICE, ENDPRODUCT_MIN_NUMBER, ENDPRODUCT_MAX_NUMBER) VALUES "
                            "(%1, %2, %3, %4, '桶', %5, %6, %7, %8, %9)")
                 .arg(QuotedStr(id), QuotedStr(type), QuotedStr(number), QuotedStr(name), stock, sell, cost, min, max));
    }
    // Opens the list; the find dialog shown at once is answered by Find ("全部数据" unless given).
    TEndProductForm* Open(std::function<void(TKVFindForm*)> Find = {}) {
        if (!Find)
            Find = [](TKVFindForm* f) { f->AllDataButton->Click(); };
        OnNextModal<TKVFindForm>(Find);
        Form = CreateForm<TEndProductForm>(Main.get());
        Form->KVChild->NotTopShow = true;
        Form->KVChild->ShowChild(ChildShowMode);
        return Form;
    }
    // Record ids of the listed products, in list order.
    QStringList Listed() {
        QStringList ids;
        if (!Form->Query->GetActive())
            return ids;
        for (Form->Query->First(); !Form->Query->Eof(); Form->Query->Next())
            ids << Form->Query->FieldByName("ENDPRODUCT_RECORD_ID")->AsString();
        Form->Query->First();
        return ids;
    }
    bool Locate(const QString& id) {
        for (Form->Query->First(); !Form->Query->Eof(); Form->Query->Next())
            if (Form->Query->FieldByName("ENDPRODUCT_RECORD_ID")->AsString() == id)
                return true;
        return false;
    }
    // A press whose refusal ends its handler, as the handler guard does in the running program.
    static void Press(TControl* button) {
        try {
            button->Click();
        } catch (const EAbort&) {
        }
    }

    QTemporaryDir Home;
    QPointer<TEndProductForm> Form;
    RecordingPresenter Boxes;
    TQueuedChoices Choices;
    TExceptionRecorder Errors;
};
