/*
 * Prepares everything a test of TClientPhoneForm needs and takes it down again. SetUp registers
 * schemas and fake services and sets the current user and date; a test then adds rights and calls,
 * runs Open, and looks at Form and CallLog. The fakes write to the one global CallLog, which SetUp
 * empties, so nothing carries over from the previous test. TearDown destroys the window and fails
 * the test if an error was recorded.
 */
#pragma once
// A fresh main database with the call log, clients, regions, rights, layouts and value lists; the
// call log window opened as the main window opens it, with its opening find answered; fake client
// and bill services that record what they were handed.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <functional>
#include <memory>

#include "BusinessWindowFixture.h"
#include "CallerIdSchemaUnit.h"
#include "CallerIdWindowsUnit.h"
#include "CallerServiceFakes.h"
#include "ChoiceAnswers.h"
#include "ClientFieldLayoutUnit.h"
#include "ClientPhoneFieldLayoutUnit.h"
#include "ClientPhoneFormUnit.h"
#include "ClientsSchemaUnit.h"
#include "DataSchemaUnit.h"
#include "FieldsUnit.h"
#include "KVChildUnit.h"
#include "KVFindFormUnit.h"
#include "KVFunUnit.h"
#include "KVGridLayoutSchemaUnit.h"
#include "ModalDriver.h"
#include "ProductsSchemaUnit.h"
#include "RecordingPresenter.h"
#include "ReportsSchemaUnit.h"
#include "RightsSchemaUnit.h"
#include "SharedState.h"
#include "StaffSchemaUnit.h"
#include "SysUtilsUnit.h"
#include "ValueListSchemaUnit.h"
#include "VclTestSupport.h"
#include "WindowFactoryUnit.h"

// What the fake services were handed, and how the client picker answers.
struct TCallServiceLog {
    int PickerRuns = 0;
    bool PickerConfirms = false;
    TPickedClient Picked;
    QString Condition;
    TSqlParams Params;
    QString Caption;
    int ListRuns = 0;
    QString BillSql;
    QString BillLabel;
    // Borrowed from the window that handed it over, so it must not be freed here or used after
    // that window is gone.
    TDataSet* CallerRecord = nullptr;
    int BillRuns = 0;
};
// One instance for the whole test program, which lets a test read what a fake was handed even
// after the fake itself is destroyed.
inline TCallServiceLog CallLog;

// Reports no clients and no current client, so a window gets a client from it only through the
// picker's answer, not by reading its list.
class TLogClientPicker : public TLoggingClientPicker<TCallServiceLog> {
public:
    TLogClientPicker() : TLoggingClientPicker(CallLog) {}
    void LoadCondition(const QString& Condition, const TSqlParams& Params) override { SetFindCondition(Condition, Params); }
    int ClientCount() override { return 0; }
    bool CurrentClient(TPickedClient&) override { return false; }
};

class TLogClientList : public TLoggingClientList<TCallServiceLog> {
public:
    TLogClientList() : TLoggingClientList(CallLog) {}
};

class TLogBillList : public TFakeCallerBillList {
public:
    void SetCallerRecord(TDataSet* Record) override { CallLog.CallerRecord = Record; }
    void SetLabelText(const QString& Text) override { CallLog.BillLabel = Text; }
    // The bound values are not kept, so tests can check the text of the statement but not its
    // parameters.
    void SetCallerSelectSql(const QString& Sql, const TSqlParams&) override { CallLog.BillSql = Sql; }
    // Leaves the record without its update object, so a window that goes on writing through it
    // must attach its own again. Without a record, or with one that is no TKVQuery, the cast gives
    // null and only the run is counted.
    void Execute() override {
        ++CallLog.BillRuns;
        // the bill list binds the caller record to statements of its own meanwhile
        if (auto* query = dynamic_cast<TKVQuery*>(CallLog.CallerRecord))
            query->SetUpdateObject(nullptr);
    }
};

class CallLogTest : public BusinessWindowFixture {
protected:
    // The schemas are registered before the base SetUp and the rows are inserted after it; a
    // schema added later belongs in the first group.
    void SetUp() override {
        RegisterDataSchema();
        RegisterRightsSchema();
        RegisterClientsSchema();
        RegisterReportsSchema();
        RegisterProductsSchema();
        RegisterStaffSchema();
        RegisterValueListSchema();
        RegisterCallerIdSchema();
        RegisterGridLayoutSchema();
        RegisterClientFieldLayoutSchema();
        RegisterClientPhoneFieldLayoutSchema();
        BusinessWindowFixture::SetUp();
        CurrentUserID = QStringLiteral("U01");
        CurrentUserName = QStringLiteral("张三");
        CurrentDateText = QStringLiteral("2024-05-06");
        CallLog = {};
        RegisterPickService<IClientPicker>([](TComponent*) { return std::make_unique<TLogClientPicker>(); });
        RegisterPickService<ICallerClientList>([](TComponent*) { return std::make_unique<TLogClientList>(); });
        RegisterPickService<ICallerBillList>([](TComponent*) { return std::make_unique<TLogBillList>(); });
        // Each code extends its parent's: 青山 (G001001001) lies under 东区 (G001001), which lies
        // under G001. A filter on the prefix G001001 therefore takes in both but not 西区.
        Exec("INSERT INTO KV_CLIENT_REGION_TABLE (CLIENT_REGION_ID, PRIOR_ID, CLIENT_REGION_NAME, ORDER_ID) VALUES "
             "('G001001', 'G001', '东区', 1), ('G001002', 'G001', '西区', 2), ('G001001001', 'G001001', '青山', 3)");
    }
    void TearDown() override {
        // Form is a QPointer and turns null when the window has been deleted, so a test may close
        // and destroy it itself.
        if (Form)
            Form->Free();
        QCoreApplication::sendPostedEvents();
        // Deferred deletes have to be asked for by type, since no event loop is running here to
        // carry them out. The error check below comes later, so errors raised during destruction
        // count too.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        UnregisterPickService<IClientPicker>();
        UnregisterPickService<ICallerClientList>();
        UnregisterPickService<ICallerBillList>();
        EXPECT_TRUE(Errors.messages.isEmpty()) << Errors.messages.join("; ").toStdString();
        BusinessWindowFixture::TearDown();
    }

    // The rights columns (such as ADD_RIGHT) of the current user on a program of 送水管理.
    void Grant(const QString& program, const QStringList& columns) {
        BusinessWindowFixture::Grant(QStringLiteral("送水管理"), program, columns);
    }

    // A logged call.
    static void AddCall(const QString& id, const QString& number, const QString& status = QStringLiteral("未处理"),
                        const QString& region = QString(), const QString& client = QString(),
                        const QString& address = QString()) {
        // Date and time are the same for each call, so they cannot tell rows apart.
        // CLIENT_PHONE_NEW gets the number with two spaces before and one after: "139" becomes "
        // 139 ", while PHONE_NUMBER keeps it as given. All values go in through one arg call, so a
        // "%1" inside a value is not replaced again.
        Exec(QStringLiteral("INSERT INTO KV_CLIENT_PHONE_TABLE (PHONE_ID, PHONE_NUMBER, PHONE_DATE, PHONE_TIME, STATUS, "
                            "CLIENT_REGION_ID, CLIENT_NAME, CLIENT_ADD, CLIENT_PHONE_NEW) VALUES "
                            "(%1, %2, '2024-05-01', '09:30', %3, %4, %5, %6, %7)")
                 .arg(QuotedStr(id), QuotedStr(number), QuotedStr(status), QuotedStr(region), QuotedStr(client),
                      QuotedStr(address), QuotedStr("  " + number + " ")));
    }

    // Shows Window (the registered one when null) with the opening find answered by Find.
    void Open(std::function<void(TKVFindForm*)> find, TClientPhoneForm* window = nullptr) {
        // Has to be in place before Show, because the opening find is modal and would otherwise
        // wait without an answer.
        OnNextModal<TKVFindForm>(std::move(find));
        if (!window) {
            RegisterCallerIdWindows();
            window = dynamic_cast<TClientPhoneForm*>(CreateRegisteredWindow("ClientPhoneForm", nullptr));
        }
        Form = window;
        // Fails when the registered window is of another class. ASSERT_TRUE leaves only Open, not
        // the test that called it.
        ASSERT_TRUE(Form);
        Form->KVChild->NotTopShow = true;
        Form->Show();
    }
    static void All(TKVFindForm* find) { find->AllDataButton->Click(); }
    static void Cancel(TKVFindForm* find) { find->SetModalResult(mrCancel); }

    // The listed PHONE_IDs in the list's order.
    QStringList Listed() const {
        QStringList ids;
        TKVQuery* q = Form->Query;
        // A query that was not opened gives an empty list, the same result as an open one without
        // rows.
        if (!q->Active())
            return ids;
        for (q->First(); !q->Eof(); q->Next())
            ids << q->FieldByName("PHONE_ID")->AsString();
        // The walk moves the window's current row and leaves it on the first, so call Locate after
        // Listed, not before.
        q->First();
        return ids;
    }
    bool Locate(const QString& id) const {
        return Form->Query->Locate("PHONE_ID", Variant(id));
    }

    QPointer<TClientPhoneForm> Form;
    RecordingPresenter Boxes;
    TChoiceAnswers Choices;
    TExceptionRecorder Errors;
};

// Found by googletest through the argument's namespace, so failure messages show a QString as
// text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << s.toStdString(); }
