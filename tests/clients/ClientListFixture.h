/*
 * Gives tests of the client list a small known database and a form opened on it. SetUp seeds the
 * regions, clients and rights first. Open then creates the form, and the helpers that select a
 * region or walk the records all work through that form, so they need Open before them. The listed
 * records come from the form's own query, which means reading them also moves its cursor.
 */
#pragma once
// The client list over three regions and two clients, opened as the main menu opens it.

#include <QDir>
#include <QPointer>
#include <QTemporaryDir>

#include "ClientFieldLayoutUnit.h"
#include "ClientFormUnit.h"
#include "ClientsFixture.h"
#include "KVChildUnit.h"
#include "KVGridLayoutSchemaUnit.h"

inline const QString Group = QStringLiteral("送水管理");
inline const QString Program = QStringLiteral("客户资料录入编辑");

class ClientList : public ClientsTest {
protected:
    void SetUp() override {
        RegisterGridLayoutSchema();
        RegisterClientFieldLayoutSchema();
        ClientsTest::SetUp();
        MainClientWidth = 1000;
        MainClientHeight = 700;
        ASSERT_TRUE(Home.isValid());
        ProgramDirectory = Home.path();
        QDir().mkpath(Home.filePath("DataFile"));
        CurrentUserIsAdmin = false;
        Regions({{"001", "G001", "东区"}, {"001001", "001", "东一"}, {"002", "G001", "西区"}});
        Client("C1", "001001", "K001", "王五", "未审核");
        Client("C2", "002", "K002", "赵六", "已审核");
        Grant(Group, Program, {"ADD_RIGHT", "PRINT_RIGHT", "VERIFY_RIGHT"});
    }
    void TearDown() override {
        // The guarded pointer turns null when its form is destroyed, so this does nothing if a
        // test never opened the list or already deleted it.
        delete Form.data();
        ClientsTest::TearDown();
    }
    void Client(const QString& id, const QString& region, const QString& number, const QString& name,
                const QString& status) {
        Exec(QStringLiteral("INSERT INTO KV_CLIENT_TABLE (CLIENT_RECORD_ID, CLIENT_REGION_ID, CLIENT_ID, CLIENT_NAME, "
                            "STATUS) VALUES (%1, %2, %3, %4, %5)")
                 .arg(QuotedStr(id), QuotedStr(region), QuotedStr(number), QuotedStr(name), QuotedStr(status)));
    }
    // Opens the list; the sort dialog is answered with its first key.
    TClientForm* Open() {
        // Queued before the form exists, because the question comes up while the list is opening.
        Choices.Answers.push_back(1);
        Form = CreateForm<TClientForm>(Main.get());
        Form->KVChild->NotTopShow = true;
        Form->KVChild->ShowChild(ChildShowMode);
        return Form;
    }
    void Select(const QString& code) {
        // G001 stands for the root node, which is taken directly instead of being looked up by
        // code.
        TTreeNode* node = code == "G001" ? Form->KVTreeView->RootNode() : NodeOf(Form->KVTreeView, code);
        ASSERT_NE(node, nullptr) << code.toStdString();
        Form->KVTreeView->SetSelected(node);
        ASSERT_EQ(Form->CurrentRegionCode, code);
    }
    // Record ids of the listed clients, in list order.
    QStringList Listed() {
        // The cursor ends on the first record, whatever was current before.
        QStringList ids;
        for (Form->Query->First(); !Form->Query->Eof(); Form->Query->Next())
            ids << Form->Query->FieldByName("CLIENT_RECORD_ID")->AsString();
        Form->Query->First();
        return ids;
    }
    // A press whose refusal ends its handler, as the handler guard does in the running program.
    static void Press(TToolButton* button) {
        try {
            button->Click();
        } catch (const EAbort&) {
        }
    }
    // On success the cursor stays on the match, making it the current record for a following
    // press; on failure it has run to the end.
    bool Locate(const QString& id) {
        for (Form->Query->First(); !Form->Query->Eof(); Form->Query->Next())
            if (Form->Query->FieldByName("CLIENT_RECORD_ID")->AsString() == id)
                return true;
        return false;
    }
    QTemporaryDir Home;
    QPointer<TClientForm> Form;
};

