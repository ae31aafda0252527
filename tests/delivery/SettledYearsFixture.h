#pragma once
// Settled bills in two years (2025: one delivery bill; 2026: a return settled with tickets and a
// delivery bill owing money), the rights of the settled-year programs, recorded sort questions
// and the opening of a registered window whose opening find the test answers.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>

#include "ChoiceAnswers.h"
#include "DataSchemaUnit.h"
#include "DeliveryWindowsUnit.h"
#include "KVFindFormUnit.h"
#include "KVGridLayoutSchemaUnit.h"
#include "ModalDriver.h"
#include "RightsSchemaUnit.h"
#include "SellFieldLayoutUnit.h"
#include "SettlementFixture.h"
#include "VclTestSupport.h"
#include "WindowFactoryUnit.h"

class SettledYearsTest : public SettlementTest {
protected:
    void SetUp() override {
        RegisterDataSchema();
        RegisterRightsSchema();
        RegisterSellFieldLayoutSchema();
        RegisterGridLayoutSchema();
        SettlementTest::SetUp();
        Main = std::make_unique<TForm>(nullptr);
        Application->SetMainForm(Main.get());
        CurrentUserID = QStringLiteral("U01");
        Choices.Answer = 0;  // the sort question closed without a choice: the window's default order
        Bill("B1", "现金结账", 10);
        Line("B1", 1, "P1", 3, 2, 10);
        ASSERT_TRUE(Run("2025-12-31"));
        Bill("B2", "水票结账", 30, -1);
        Line("B2", 1, "P1", 3, -1, -15);
        Line("B2", 2, "P2", 4, -1, -15);
        Bill("B3", "现金结账", 50);
        Exec("UPDATE KV_SELL_MASTER_TABLE SET BILL_SELL_OWE_MONEY = 5 WHERE BILL_RECORD_ID = 'B3'");
        Line("B3", 1, "P1", 3, 5, 25);
        Line("B3", 2, "P2", 4, 2, 25);
        Line("B3", 3, "P3", 1, 1, 0);
        ASSERT_TRUE(Run("2026-01-03"));
        Boxes.Clear();
    }
    void TearDown() override {
        for (TForm* form : Forms)
            if (form)
                form->Free();
        QCoreApplication::sendPostedEvents();
        EXPECT_TRUE(Errors.messages.isEmpty()) << Errors.messages.join("; ").toStdString();
        Application->SetMainForm(nullptr);
        Main.reset();
        SettlementTest::TearDown();
    }
    // Every right of program Program (of the group 送水管理) for the current user; "否" takes them.
    void Grant(int Program, const char* yes = "是") {
        Exec(QStringLiteral("INSERT OR REPLACE INTO SYS_RIGHT_TABLE (USE_ID, COMPOSE_ID, PROGRAM_ID, ADD_RIGHT, "
                            "EDIT_RIGHT, DElETE_RIGHT, BROWSE_RIGHT, PRINT_RIGHT, VERIFY_RIGHT, CURRENCY_RIGHT) "
                            "VALUES ('U01', 1, %1, '%2', '%2', '%2', '是', '%2', '%2', '%2')")
                 .arg(Program)
                 .arg(QString::fromUtf8(yes)));
    }
    // Opens the registered window Key; Find, when given, answers its opening find dialog. (A dialog
    // shown before the find is answered by a hook installed after this one.)
    template <class T>
    T* Open(const char* Key, std::function<void(TKVFindForm*)> Find) {
        RegisterDeliveryWindows();
        if (Find)
            OnNextModal<TKVFindForm>(std::move(Find));
        auto* form = dynamic_cast<T*>(CreateRegisteredWindow(QString::fromLatin1(Key), nullptr));
        EXPECT_TRUE(form);
        if (!form)
            return nullptr;
        Forms.push_back(form);
        form->KVChild->NotTopShow = true;
        form->Show();
        return form;
    }
    static void AllData(TKVFindForm* Find) { Find->AllDataButton->Click(); }
    static void Cancel(TKVFindForm* Find) { Find->SetModalResult(mrCancel); }
    // The values of Field over the rows of DataSet, in order.
    static QStringList Column(TDataSet* DataSet, const char* Field) {
        QStringList values;
        for (DataSet->First(); !DataSet->Eof(); DataSet->Next())
            values << DataSet->FieldByName(QString::fromLatin1(Field))->AsString();
        DataSet->First();
        return values;
    }

    std::unique_ptr<TForm> Main;
    std::vector<QPointer<TForm>> Forms;
    TChoiceAnswers Choices;
    TExceptionRecorder Errors;
};
