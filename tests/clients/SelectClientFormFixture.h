#pragma once
// The client pickers' fixture: four clients in two regions, the client rights, a data folder for
// attachment copies, and the client folder's pick services registered.

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "ClientFieldLayoutUnit.h"
#include "ClientsFixture.h"
#include "ClientsWindowsUnit.h"
#include "KVGridLayoutSchemaUnit.h"
#include "PickServiceUnit.h"
#include "SelectClientFormUnit.h"

// Four clients in two regions, the client rights, and the client folder's pickers registered.
class ClientPickersTest : public ClientsTest {
protected:
    void SetUp() override {
        RegisterGridLayoutSchema();
        RegisterClientFieldLayoutSchema();
        ClientsTest::SetUp();
        ASSERT_TRUE(Home.isValid());
        ProgramDirectory = Home.path();
        QDir().mkpath(Home.filePath("DataFile"));
        Regions({{"001", "G001", "东区"}, {"002", "G001", "西区"}});
        Client("R1", "001", "K001", "清泉水站", "王立", "13800 6612", "未审核");
        Client("R2", "002", "K002", "奥'布赖恩", "李", "13911", "已审核");
        Client("R3", "001", "K003", "百分100%店", "赵", "6612", "未审核");
        Client("R4", "002", "K004", "北门店", "王", "88001380", "未审核");
        Grant("送水管理", "客户资料录入编辑", {"ADD_RIGHT", "VERIFY_RIGHT"});
        RegisterClientsWindows();
    }
    void TearDown() override {
        Picker.reset();
        UnregisterPickService<IClientPicker>();
        UnregisterPickService<ICallerClientList>();
        ClientsTest::TearDown();
    }
    void Client(const QString& id, const QString& region, const QString& number, const QString& name,
                const QString& contact, const QString& phone, const QString& status) {
        Exec(QStringLiteral("INSERT INTO KV_CLIENT_TABLE (CLIENT_RECORD_ID, CLIENT_REGION_ID, CLIENT_ID, CLIENT_NAME, "
                            "CLIENT_RELATION_NAME, CLIENT_PHONE, CLIENT_PHONE_NEW, CLIENT_ADD, STATUS) VALUES "
                            "(%1, %2, %3, %4, %5, %6, %7, %8, %9)")
                 .arg(QuotedStr(id), QuotedStr(region), QuotedStr(number), QuotedStr(name), QuotedStr(contact),
                      QuotedStr(phone), QuotedStr(" " + phone + " "), QuotedStr(name + "路"), QuotedStr(status)));
    }
    TSelectClientForm* Make() {
        Picker = CreatePickService<IClientPicker>(Main.get());
        auto* form = dynamic_cast<TSelectClientForm*>(Picker.get());
        EXPECT_NE(form, nullptr);
        return form;
    }
    // Record ids of the listed clients, in list order.
    template <class TList>
    static QStringList Listed(TList* f) {
        QStringList ids;
        if (!f->Query->GetActive())
            return ids;
        for (f->Query->First(); !f->Query->Eof(); f->Query->Next())
            ids << f->Query->FieldByName("CLIENT_RECORD_ID")->AsString();
        f->Query->First();
        return ids;
    }
    template <class TList>
    static bool Locate(TList* f, const QString& id) {
        return f->Query->Locate("CLIENT_RECORD_ID", id, {});
    }
    // Shows the picker, runs Action in it and gives what Execute gave.
    bool Show(const std::function<void(TSelectClientForm*)>& Action, TPickedClient& Client) {
        OnNextModal<TSelectClientForm>(Action);
        return Picker->Execute(Client);
    }
    static void Press(TBitBtn* Button) {
        try {
            Button->Click();
        } catch (const EAbort&) {
        }
    }

    QTemporaryDir Home;
    std::unique_ptr<IClientPicker> Picker;
};

