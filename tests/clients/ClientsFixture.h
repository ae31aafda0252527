#pragma once
// A fresh main database with the client, region, delivery-bill and rights tables, recorded message
// boxes, answered choice dialogs, and a main window for the business windows to open under.

#include <QCoreApplication>
#include <array>
#include <ostream>
#include <memory>
#include <vector>

#include "ChoiceFunUnit.h"
#include "ClientsSchemaUnit.h"
#include "DataSchemaUnit.h"
#include "DeliverySchemaUnit.h"
#include "FormsUnit.h"
#include "KVFunUnit.h"
#include "KVTreeViewUnit.h"
#include "MainDatabaseFixture.h"
#include "ModalDriver.h"
#include "RecordingPresenter.h"
#include "ReportsSchemaUnit.h"
#include "RightsSchemaUnit.h"
#include "SharedState.h"
#include "VclTestSupport.h"

// The node of a code, opening its ancestors on the way.
inline TTreeNode* NodeOf(TKVTreeView* tree, const QString& code) {
    TTreeNode* node = tree->RootNode();
    for (int len = 3; node && len <= code.size(); len += 3) {
        node->Expand(false);
        TTreeNode* found = nullptr;
        for (int i = 0; i < node->Count() && !found; ++i) {
            QString id;
            tree->GetNodeID(node->Item(i), id);
            if (id == code.left(len))
                found = node->Item(i);
        }
        node = found;
    }
    return node;
}

inline void PrintTo(const QString& s, std::ostream* os) { *os << s.toStdString(); }

class TClientsChoices : public IChoicePresenter {
public:
    TClientsChoices() { FPrevious = SetChoicePresenter(this); }
    ~TClientsChoices() override { SetChoicePresenter(FPrevious); }
    int Present(const TChoiceRequest& Request) override {
        Asked.push_back(Request);
        if (Answers.empty())
            return 0;
        const int answer = Answers.front();
        Answers.erase(Answers.begin());
        return answer;
    }
    std::vector<int> Answers;
    std::vector<TChoiceRequest> Asked;

private:
    IChoicePresenter* FPrevious;
};

class ClientsTest : public MainDatabaseFixture {
protected:
    void SetUp() override {
        RegisterDataSchema();
        RegisterRightsSchema();
        RegisterClientsSchema();
        RegisterDeliverySchema();
        RegisterReportsSchema();
        MainDatabaseFixture::SetUp();
        Main = std::make_unique<TForm>(nullptr);
        Application->SetMainForm(Main.get());
        CurrentUserID = QStringLiteral("U01");
        CurrentUserName = QStringLiteral("张三");
        CurrentDateText = QStringLiteral("2024-03-05");
        CurrentCompanyName = QStringLiteral("青岚公司");
    }
    void TearDown() override {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(Errors.messages.isEmpty()) << Errors.messages.join("; ").toStdString();
        Application->SetMainForm(nullptr);
        Main.reset();
        MainDatabaseFixture::TearDown();
    }
    void Exec(const QString& sql) { ASSERT_TRUE(ExecSql(MainDatabaseName, sql)) << sql.toStdString(); }
    QString Value(const QString& sql) { return SqlValueText(sql); }
    int Count(const QString& sql) { return Value(sql).toInt(); }
    // The add (and print) right of the current user on a program of a group.
    void Grant(const QString& group, const QString& program, const QStringList& columns) {
        const QString g = Value("SELECT COMPOSE_ID FROM SYS_COMPOSE_TABLE WHERE COMPOSE_NAME = " + QuotedStr(group));
        const QString p = Value("SELECT PROGRAM_ID FROM SYS_PROGRAM_TABLE WHERE PROGRAM_NAME = " + QuotedStr(program) +
                                " AND COMPOSE_ID = " + g);
        QStringList values;
        for (int i = 0; i < columns.size(); ++i)
            values << "'是'";
        Exec(QStringLiteral("INSERT INTO SYS_RIGHT_TABLE (USE_ID, COMPOSE_ID, PROGRAM_ID, %1) VALUES (%2, %3, %4, %5)")
                 .arg(columns.join(", "), QuotedStr(CurrentUserID), g, p, values.join(", ")));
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

    std::unique_ptr<TForm> Main;
    RecordingPresenter Boxes;
    TClientsChoices Choices;
    TExceptionRecorder Errors;

private:
    int FOrder = 0;
};
