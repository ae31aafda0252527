/*
 * Prepares the surroundings in which the supplier windows are tested and offers helpers to add,
 * list and find suppliers. SetUp registers the schemas, lets the base fixture start, then sets the
 * user, the date and the program folder and inserts the rows the tests count on. TearDown handles
 * pending Qt events before the base fixture ends. Derived fixtures call both and add their own
 * rows and rights in between.
 */
#pragma once
// A fresh main database with the provider, purchasing, layout, grid and rights tables, three
// provider regions and two providers, recorded message boxes and answered choice dialogs.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <ostream>

#include "BusinessWindowFixture.h"
#include "DataSchemaUnit.h"
#include "DataSetUnit.h"
#include "KVGridLayoutSchemaUnit.h"
#include "ModalDriver.h"
#include "PurchasingSchemaUnit.h"
#include "QueuedChoices.h"
#include "RecordingPresenter.h"
#include "RightsSchemaUnit.h"
#include "TreeNodes.h"
#include "ValueListSchemaUnit.h"
#include "VclTestSupport.h"

// Lets a failed comparison show the text of a QString. The function has to stand in the namespace
// of QString, where gtest looks it up by argument type.
inline void PrintTo(const QString& s, std::ostream* os) { *os << s.toStdString(); }

class ProvidersTest : public BusinessWindowFixture {
protected:
    // The schemas are registered before the base SetUp, so their tables exist when the first Exec
    // runs.
    void SetUp() override {
        RegisterDataSchema();
        RegisterRightsSchema();
        RegisterPurchasingSchema();
        RegisterGridLayoutSchema();
        RegisterValueListSchema();
        BusinessWindowFixture::SetUp();
        CurrentUserID = QStringLiteral("U01");
        CurrentUserName = QStringLiteral("张三");
        CurrentDateText = QStringLiteral("2024-03-05");
        MainClientWidth = 1000;
        MainClientHeight = 700;
        // The user is no administrator, so what a window allows rests on the rights given by
        // Grant.
        CurrentUserIsAdmin = false;
        ASSERT_TRUE(Home.isValid());
        ProgramDirectory = Home.path();
        QDir().mkpath(Home.filePath("DataFile"));
        // One counter runs through all levels: 001 gets order 1, 001001 gets 2 and 002 gets 3,
        // though 002 is the second region of its level.
        int order = 0;
        for (const auto& [code, parent, name] : {std::array<const char*, 3>{"001", "G001", "东区"},
                                                 {"001001", "001", "东一"},
                                                 {"002", "G001", "西区"}})
            Exec(QStringLiteral("INSERT INTO KV_PROVIDER_REGION_TABLE (PROVIDER_REGION_ID, PRIOR_ID, "
                                "PROVIDER_REGION_NAME, ORDER_ID) VALUES ('%1', '%2', '%3', %4)")
                     .arg(code, parent, QString::fromUtf8(name))
                     .arg(++order));
        Provider("P1", "001001", "H001", "甲厂", "未审核");
        Provider("P2", "002", "H002", "乙厂", "已审核");
        Grant(QStringLiteral("产品采购管理"), QStringLiteral("厂商资料录入编辑"), {"ADD_RIGHT", "PRINT_RIGHT", "VERIFY_RIGHT"});
    }
    void TearDown() override {
        QCoreApplication::sendPostedEvents();
        // Objects released with deleteLater wait for an event loop, which a test does not run, so
        // their deletion is forced here before the base fixture is torn down.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        BusinessWindowFixture::TearDown();
    }
    static void Provider(const QString& id, const QString& region, const QString& number, const QString& name,
                         const QString& status) {
        Exec(QStringLiteral("INSERT INTO KV_PROVIDER_TABLE (PROVIDER_RECORD_ID, PROVIDER_REGION_ID, PROVIDER_ID, "
                            "PROVIDER_NAME, STATUS) VALUES ('%1', '%2', '%3', '%4', '%5')")
                 .arg(id, region, number, name, status));
    }
    // Ids of the rows of Query in order; the cursor back on the first.
    static QStringList Listed(TDataSet* Query) {
        QStringList ids;
        for (Query->First(); !Query->Eof(); Query->Next())
            ids << Query->FieldByName("PROVIDER_RECORD_ID")->AsString();
        Query->First();
        return ids;
    }
    // On success the cursor stays on the row found, ready for the next action; otherwise it is
    // left at the end.
    static bool Locate(TDataSet* Query, const QString& id) {
        for (Query->First(); !Query->Eof(); Query->Next())
            if (Query->FieldByName("PROVIDER_RECORD_ID")->AsString() == id)
                return true;
        return false;
    }
    // EAbort is the silent way to break off an action, so a refused click is no failure here.
    // Other exceptions pass through.
    template <class B>
    static void Press(B* button) {
        try {
            button->Click();
        } catch (const EAbort&) {
        }
    }
    // A document and a picture of P1 with their copies.
    void Attachments() {
        Exec("INSERT INTO KV_PROVIDER_MASTER_FILE_TABLE (PROVIDER_RECORD_ID, FILE_RECORD_ID, FILE_TITLE_NAME) VALUES "
             "('P1', 'F1', 'a.txt')");
        Exec("INSERT INTO KV_PROVIDER_MASTER_PICTURE_TABLE (PROVIDER_RECORD_ID, PICTURE_RECORD_ID, "
             "PICTURE_TITLE_NAME) VALUES ('P1', 'PP1', 'p.jpg')");
        // The copy on disk bears the record id, not the title: a.txt is stored as DataFile/F1.
        // Copies gives 2 after this in a fresh folder.
        for (const char* f : {"F1", "PP1"}) {
            QFile copy(Home.filePath(QStringLiteral("DataFile/") + QLatin1String(f)));
            ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
            copy.write("x");
        }
    }
    int Copies() const { return static_cast<int>(QDir(Home.filePath("DataFile")).entryList(QDir::Files).size()); }

    QTemporaryDir Home;
    RecordingPresenter Boxes;
    TQueuedChoices Choices;
};
