/*
 * Sends keys to three popup forms and checks their buttons, messages and modal results against the
 * state of the query beneath. A test fills T_POP with one row or none, opens an editable query on
 * it, shows the form and calls its key handler. Two of the forms work on a Query of their own, the
 * third on a data set handed over by the caller. Rights and data set are assigned before Show,
 * since the buttons are checked right after it.
 */
#include <gtest/gtest.h>

#include <QDate>

#include "FrameworkFixture.h"
#include "KVAppPopFormUnit.h"
#include "KVBasePopEditShowFormUnit.h"
#include "KVBasePopFormUnit.h"
#include "SharedState.h"

class Popups : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // A plain CREATE TABLE fails if T_POP exists, and this runs before each test, so the base
        // SetUp has to leave a database without that table.
        Exec("CREATE TABLE T_POP (ID VARCHAR(4) PRIMARY KEY, NAME VARCHAR(20), STATUS VARCHAR(10))");
    }
    // An editing query over T_POP with its update statements.
    static void MakeEditable(TKVQuery* query, TUpdateSQL* update) {
        query->SetDatabaseName(MainDatabaseName);
        query->SetCachedUpdates(true);
        query->SetRequestLive(true);
        query->SetUpdateObject(update);
        // :OLD_ID is the key as it was before the edit, so a row whose ID was changed is still
        // found.
        update->ModifySQL().SetText("update T_POP set ID = :ID, NAME = :NAME where ID = :OLD_ID");
        update->InsertSQL().SetText("insert into T_POP (ID, NAME) values (:ID, :NAME)");
        update->DeleteSQL().SetText("delete from T_POP where ID = :OLD_ID");
        query->SetTableName("T_POP");
    }
    // Calls the handler directly, so the form needs no keyboard focus; key is a copy that the
    // handler may change.
    static void Key(TForm* form, WORD key) { form->OnKeyDown(form, key, 0); }
};

TEST_F(Popups, APickPopupKeepsTheCallersRightsAndRefusesOkOnAnEmptyList) {
    auto* pop = CreateForm<TKVAppPopForm>(nullptr);
    MakeEditable(pop->Query, pop->UpdateSQL1);
    pop->Query->OpenQuery();
    pop->Show();
    EXPECT_TRUE(pop->button_add->Enabled()) << "Add is granted at create";
    EXPECT_FALSE(pop->Button_Print->Enabled());
    // T_POP has no rows in this test, so there is nothing to pick and the modal result stays
    // mrNone.
    Key(pop, VK::F3);
    EXPECT_EQ(Boxes.LastText(), "必须选择一个记录");
    EXPECT_EQ(pop->ModalResult(), mrNone);
    pop->Free();

    pop = CreateForm<TKVAppPopForm>(nullptr);
    MakeEditable(pop->Query, pop->UpdateSQL1);
    TProgramRights callers;
    callers.Print = true;
    // Replaces the rights granted at create: with just Print set, Add and Edit go off and Print
    // comes on.
    pop->Rights = callers;
    pop->Query->OpenQuery();
    pop->Show();
    EXPECT_FALSE(pop->button_add->Enabled());
    EXPECT_FALSE(pop->button_edit->Enabled());
    EXPECT_TRUE(pop->Button_Print->Enabled());
    pop->Free();
}

TEST_F(Popups, APickPopupStaysWhileItsQueryEditsAndHidesOnClose) {
    Exec("INSERT INTO T_POP VALUES ('1', 'a', NULL)");
    auto* pop = CreateForm<TKVAppPopForm>(nullptr);
    MakeEditable(pop->Query, pop->UpdateSQL1);
    pop->Query->OpenQuery();
    pop->Show();
    Key(pop, VK::F6);
    EXPECT_EQ(pop->Query->State(), dsEdit);
    pop->Close();
    EXPECT_EQ(Boxes.LastText(), "必须先保存或取消新增的数据或修改后的数据");
    EXPECT_TRUE(pop->isVisible());
    // F9 takes the query out of editing; after that F3 picks the row and Close hides the form.
    Key(pop, VK::F9);
    Key(pop, VK::F3);
    EXPECT_EQ(pop->ModalResult(), mrOk);
    pop->Close();
    EXPECT_FALSE(pop->isVisible());
    pop->Free();
}

TEST_F(Popups, ARecordPopupWorksOnTheCallersDataSet) {
    Exec("INSERT INTO T_POP VALUES ('1', 'a', NULL)");
    // The popup refers to a query that belongs to this form, so it is freed before caller leaves
    // scope.
    TForm caller(nullptr);
    auto* query = Add<TKVQuery>(&caller, "Query");
    auto* update = Add<TUpdateSQL>(&caller, "UpdateSQL1");
    MakeEditable(query, update);
    query->OpenQuery();
    auto* pop = CreateForm<TKVBasePopEditShowForm>(nullptr);
    pop->EditDataSet = query;
    pop->Rights.Add = true;
    pop->Show();
    EXPECT_EQ(pop->DS->DataSet(), query);
    Key(pop, VK::F10);
    EXPECT_TRUE(Boxes.Shown.empty()) << "F10 does nothing in a record popup";

    // A stale date makes the refresh visible when F5 starts the insert.
    CurrentDateText = "2001-01-01";
    Key(pop, VK::F5);
    EXPECT_EQ(query->State(), dsInsert);
    EXPECT_TRUE(pop->Added);
    EXPECT_EQ(CurrentDateText, QDate::currentDate().toString("yyyy-MM-dd")) << "add refreshes the working date";
    Key(pop, VK::F12);
    EXPECT_TRUE(pop->isVisible()) << "the close button is off while the record edits";
    pop->Close();
    EXPECT_EQ(Boxes.LastText(), "必须先按“保存”或“取消”按钮后才能关闭窗口");
    EXPECT_TRUE(pop->isVisible());

    // Activated again while the caller's record still edits and the save button is off: dropped.
    pop->button_save->SetEnabled(false);
    pop->OnActivate(pop);
    EXPECT_EQ(query->State(), dsBrowse);
    // The query browses again, so the key that was ignored during the insert now hides the form.
    Key(pop, VK::F12);
    EXPECT_FALSE(pop->isVisible());
    pop->Free();
}

TEST_F(Popups, ARecordPopupWithItsOwnQueryOffersOkOnlyWhileBrowsing) {
    Exec("INSERT INTO T_POP VALUES ('1', 'a', NULL)");
    auto* pop = CreateForm<TKVBasePopForm>(nullptr);
    MakeEditable(pop->Query, pop->UpdateSQL1);
    pop->Rights.Add = true;
    pop->Query->OpenQuery();
    pop->Show();
    EXPECT_TRUE(pop->button_Ok->Enabled());
    Key(pop, VK::F6);
    EXPECT_EQ(pop->Query->State(), dsEdit);
    EXPECT_FALSE(pop->button_Ok->Enabled());
    pop->Query->FieldByName("NAME")->SetAsString("b");
    Key(pop, VK::F8);
    // Updates are cached, so reading the table itself shows that F8 also applied them.
    EXPECT_EQ(Value("SELECT NAME FROM T_POP WHERE ID = '1'"), "b");
    EXPECT_TRUE(pop->button_Ok->Enabled());
    Key(pop, VK::F3);
    EXPECT_EQ(pop->ModalResult(), mrOk);
    pop->Free();
}
