#pragma once
// A fresh main database with the client, region, delivery-bill and rights tables, recorded message
// boxes, answered choice dialogs, and a main window for the business windows to open under.

#include <QCoreApplication>
#include <array>
#include <ostream>
#include <memory>
#include <vector>

#include "BusinessWindowFixture.h"
#include "ChoiceFunUnit.h"
#include "ClientsSchemaUnit.h"
#include "DataSchemaUnit.h"
#include "DeliverySchemaUnit.h"
#include "FormsUnit.h"
#include "KVFunUnit.h"
#include "ModalDriver.h"
#include "QueuedChoices.h"
#include "RecordingPresenter.h"
#include "ReportsSchemaUnit.h"
#include "RightsSchemaUnit.h"
#include "SharedState.h"
#include "TreeNodes.h"
#include "VclTestSupport.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << s.toStdString(); }

class ClientsTest : public BusinessWindowFixture {
protected:
    void SetUp() override {
        RegisterDataSchema();
        RegisterRightsSchema();
        RegisterClientsSchema();
        RegisterDeliverySchema();
        RegisterReportsSchema();
        BusinessWindowFixture::SetUp();
        CurrentUserID = QStringLiteral("U01");
        CurrentUserName = QStringLiteral("张三");
        CurrentDateText = QStringLiteral("2024-03-05");
        CurrentCompanyName = QStringLiteral("青岚公司");
    }
    void TearDown() override {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(Errors.messages.isEmpty()) << Errors.messages.join("; ").toStdString();
        BusinessWindowFixture::TearDown();
    }
    // Region rows (code, parent, name); ORDER_ID follows the given order among all rows.
    void Regions(const std::vector<std::array<QString, 3>>& rows) {
        for (const auto& [code, parent, name] : rows)
            Exec(QStringLiteral("INSERT INTO KV_CLIENT_REGION_TABLE (CLIENT_REGION_ID, PRIOR_ID, CLIENT_REGION_NAME, "
                                "ORDER_ID, NOTE) VALUES (%1, %2, %3, %4, %5)")
                     .arg(QuotedStr(code), QuotedStr(parent), QuotedStr(name))
                     .arg(++FOrder)
                     .arg(QuotedStr(name + "备注")));
    }

    RecordingPresenter Boxes;
    TQueuedChoices Choices;
    TExceptionRecorder Errors;

private:
    int FOrder = 0;
};
