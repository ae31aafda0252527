#pragma once
// A fresh main database with the rights tables, a recording message presenter, and a main window
// that records the window messages the controllers post to it.

#include <QCoreApplication>
#include <memory>
#include <vector>

#include "ChoiceFunUnit.h"
#include "FormsUnit.h"
#include "KVChildUnit.h"
#include "KVFunUnit.h"
#include "MainDatabaseFixture.h"
#include "MessagesUnit.h"
#include "QueuedChoices.h"
#include "RecordingPresenter.h"
#include "RightsSchemaUnit.h"
#include "VclTestSupport.h"

// The main window as the controllers see it: it keeps every registered message it receives.
class TTestMainForm : public TForm {
public:
    TTestMainForm() : TForm(nullptr) { SetBounds(0, 0, 1000, 800); }
    struct TReceived {
        QString Name;
        LPARAM Handle;
    };
    std::vector<TReceived> Received;
    // The messages received since the last call, by name.
    std::vector<TReceived> Take() {
        QCoreApplication::sendPostedEvents();
        auto out = std::move(Received);
        Received.clear();
        return out;
    }

protected:
    bool event(QEvent* e) override {
        if (const TMessage* m = WindowMessageOf(e)) {
            const QString name = m->Msg == RegisterWindowMessage(ShowFormMessageName)    ? ShowFormMessageName
                                 : m->Msg == RegisterWindowMessage(HideFormMessageName)  ? HideFormMessageName
                                 : m->Msg == RegisterWindowMessage(CloseFormMessageName) ? CloseFormMessageName
                                                                                         : QStringLiteral("?");
            Received.push_back({name, m->LParam});
            return true;
        }
        return TForm::event(e);
    }
};

class FrameworkTest : public MainDatabaseFixture {
protected:
    void SetUp() override {
        RegisterRightsSchema();
        MainDatabaseFixture::SetUp();
        Main = std::make_unique<TTestMainForm>();
        Application->SetMainForm(Main.get());
        CurrentUserID = "U01";
        CurrentUserName = "张三";
    }
    void TearDown() override {
        QCoreApplication::sendPostedEvents();
        EXPECT_TRUE(Errors.messages.isEmpty()) << Errors.messages.join("; ").toStdString();
        Application->SetMainForm(nullptr);
        Main.reset();
        MainDatabaseFixture::TearDown();
    }
    void Exec(const QString& sql) { ASSERT_TRUE(ExecSql(MainDatabaseName, sql)) << sql.toStdString(); }
    QString Value(const QString& sql) { return SqlValueText(sql); }
    // A rights row of the user for (group, program) ids with the given columns set to "是".
    void Grant(const QString& user, int group, int program, const QStringList& columns) {
        QStringList values;
        for (int i = 0; i < columns.size(); ++i) values << "'是'";
        Exec(QStringLiteral("INSERT INTO SYS_RIGHT_TABLE (USE_ID, COMPOSE_ID, PROGRAM_ID%1) VALUES (%2, %3, %4%5)")
                 .arg(columns.isEmpty() ? QString() : ", " + columns.join(", "), QuotedStr(user))
                 .arg(group)
                 .arg(program)
                 .arg(values.isEmpty() ? QString() : ", " + values.join(", ")));
    }

    std::unique_ptr<TTestMainForm> Main;
    RecordingPresenter Boxes;
    // Errors that reach the application's handler, instead of a message box that waits.
    TExceptionRecorder Errors;
};
