/*
 * Checks how a provider's change record replaces the four purchase totals: by calling the
 * verification directly, through the editor's change window, and in the change list. The fixture
 * keeps P1 open in Provider with cached updates, and Record opens one change record in Change;
 * VerifyProviderChange works on that pair. Outcomes are mostly read back from the tables, so that
 * a dataset that merely looks right does not pass. Dialog answers are queued before the click or
 * call that opens the dialogs.
 */
#include <gtest/gtest.h>

#include <QDate>

#include "EditProviderFormUnit.h"
#include "HeldMessagesUnit.h"
#include "KVFindFormUnit.h"
#include "ProviderChangeFormUnit.h"
#include "ProviderChangeRulesUnit.h"
#include "ProviderListRulesUnit.h"
#include "ProvidersFixture.h"
#include "SelectProviderChangeFormUnit.h"
#include "SetStatusFormUnit.h"
#include "SharedState.h"
#include "ShowProviderFormUnit.h"
#include "UpdateSqlUnit.h"
#include "WindowFactoryUnit.h"
#include "PurchasingWindowsUnit.h"

namespace {

// The totals in one string: stock number, stock money, paid, owed. Real columns are joined with
// their decimal, so 3, 100, 30 and 0 read "3.0/100.0/30.0/0.0". Record takes its values in the
// same order.
const char* const TotalsOf = "SELECT PROVIDER_STOCK_NUMBER || '/' || PROVIDER_STOCK_MONEY || '/' || PROVIDER_PAY_MONEY "
                             "|| '/' || PROVIDER_OWE_MONEY FROM KV_PROVIDER_TABLE WHERE PROVIDER_RECORD_ID = 'P1'";

// Provider is bound to one row and two sets of statements. Which set is its update object decides
// which columns an applied edit writes: the stored columns through RecordSql or the totals through
// TotalsSql.
class ProviderChanges : public ProvidersTest {
protected:
    void SetUp() override {
        ProvidersTest::SetUp();
        ProviderIDCaption = QStringLiteral("厂商编号");
        ProviderNameCaption = QStringLiteral("厂商名称");
        // There is no WHERE, so every provider starts at 2/100/40/60, where the owed money is 100
        // - 40.
        Exec("UPDATE KV_PROVIDER_TABLE SET PROVIDER_STOCK_NUMBER = 2, PROVIDER_STOCK_MONEY = 100, "
             "PROVIDER_PAY_MONEY = 40, PROVIDER_OWE_MONEY = 60");
        Grant(QStringLiteral("产品采购管理"), QStringLiteral("厂商采购数据更改记录"),
              {"BROWSE_RIGHT", "ADD_RIGHT", "PRINT_RIGHT"});
        Provider = std::make_unique<TKVQuery>(nullptr);
        BindProviderListQuery(Provider.get(), nullptr);
        RecordSql = std::make_unique<TUpdateSQL>(nullptr);
        TotalsSql = std::make_unique<TUpdateSQL>(nullptr);
        SetProviderStatements(RecordSql.get(), ProviderStoredColumns());
        SetProviderStatements(TotalsSql.get(), ProviderTotalColumns());
        Provider->SetDatabaseName(MainDatabaseName);
        Provider->SetCachedUpdates(true);
        Provider->SetTableName("KV_PROVIDER_TABLE");
        // The verification tests write totals, so they start with this set; the editor test
        // switches to RecordSql itself.
        Provider->SetUpdateObject(TotalsSql.get());
        Provider->SQL().SetText("SELECT * FROM KV_PROVIDER_TABLE WHERE PROVIDER_RECORD_ID = 'P1'");
        Provider->OpenQuery();
    }
    void TearDown() override {
        // Change goes before the base class's tear-down; Provider and the statement objects stay
        // until the fixture itself is destroyed.
        Change.reset();
        ProvidersTest::TearDown();
    }
    // A change record of P1 with these before- and after-values, "未审核"; the change query open on it.
    void Record(const char* id, const char* before, const char* after) {
        // Each text must hold four values, as the INSERT takes them by position: "2/100/40/60"
        // becomes "2, 100, 40, 60" for the columns from PROVIDER_STOCK_BNUMBER to
        // PROVIDER_OWE_BMONEY.
        const QStringList b = QString::fromLatin1(before).split('/'), a = QString::fromLatin1(after).split('/');
        Exec(QStringLiteral("INSERT INTO KV_PROVIDER_CHANGE_TABLE (PROVIDER_RECORD_ID, PROVIDER_CHANGE_ID, "
                            "PROVIDER_STOCK_BNUMBER, PROVIDER_STOCK_BMONEY, PROVIDER_PAY_BMONEY, PROVIDER_OWE_BMONEY, "
                            "PROVIDER_STOCK_ANUMBER, PROVIDER_STOCK_AMONEY, PROVIDER_PAY_AMONEY, PROVIDER_OWE_AMONEY, "
                            "STATUS) VALUES ('P1', '%1', %2, %3, '未审核')")
                 .arg(QLatin1String(id), b.join(", "), a.join(", ")));
        // On a second call in one test the old query is destroyed here, while the statement object
        // it points to still lives; ChangeSql is replaced only afterwards.
        Change = std::make_unique<TKVQuery>(nullptr);
        AddProviderChangeFields(Change.get(), false);
        Change->SetDatabaseName(MainDatabaseName);
        Change->SetCachedUpdates(true);
        Change->SetTableName(ProviderChangeTable);
        ChangeSql = std::make_unique<TUpdateSQL>(nullptr);
        SetProviderChangeStatements(ChangeSql.get());
        Change->SetUpdateObject(ChangeSql.get());
        Change->UserName = CurrentUserName;
        Change->WorkDate = CurrentDateText;
        // The condition is appended as plain text, so the SQL of ProviderChangeRowsSql has to end
        // inside its WHERE clause. It narrows the query to the one record just inserted.
        Change->SQL().SetText(ProviderChangeRowsSql("P1") + " AND PROVIDER_CHANGE_ID = '" + id + "'");
        Change->OpenQuery();
    }
    // One text for the totals and all change records, compared before and after a refused
    // verification. COALESCE matters: joining a NULL verifier gives NULL, which GROUP_CONCAT
    // skips, so an unverified record would drop out of the text.
    static QString Snapshot() {
        return Value(TotalsOf) + "|" +
               Value("SELECT GROUP_CONCAT(PROVIDER_CHANGE_ID || STATUS || COALESCE(VERIFY_NAME, '')) FROM "
                     "KV_PROVIDER_CHANGE_TABLE");
    }
    std::unique_ptr<TKVQuery> Provider, Change;
    std::unique_ptr<TUpdateSQL> RecordSql, TotalsSql, ChangeSql;
};

// The first record asks for 3/100/30/0. Money less paid would leave 70 owed, yet 0 must be stored,
// as the after-values are taken as they stand.
TEST_F(ProviderChanges, VerifyWritesTheAfterValuesAsTypedAndRefusesWhenTheTotalsMovedSince) {
    Record("202400000001", "2/100/40/60", "3/100/30/0");
    {
        // The inner block ends the life of held before the results are checked.
        THeldMessages held;
        VerifyProviderChange(Provider.get(), Change.get(), "已审核");
    }
    EXPECT_EQ(Value(TotalsOf), "3.0/100.0/30.0/0.0") << "the owed money is not recomputed";
    EXPECT_EQ(Provider->FieldByName("PROVIDER_PAY_MONEY")->AsFloat(), 30);
    EXPECT_EQ(Value("SELECT STATUS || VERIFY_NAME || VERIFY_DATE FROM KV_PROVIDER_CHANGE_TABLE"), "已审核张三2024-03-05");

    // A bill verified since the record was made: nothing is written.
    Record("202400000002", "3/100/30/0", "9/9/9/9");
    // The second record's before-values equal what the first verification left. Posting another
    // bill moves the stored totals away from them, so the before-values are the reason for the
    // refusal. The snapshot is taken after this posting, or the posting itself would count as a
    // change.
    PostProviderTotals("P1", 1, 50, 0);
    const QString before = Snapshot();
    EXPECT_THROW(
        {
            THeldMessages held;
            VerifyProviderChange(Provider.get(), Change.get(), "已审核");
        },
        EAbort);
    EXPECT_EQ(Boxes.LastText(), ChangedSinceText);
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(Change->FieldByName("STATUS")->AsString(), "未审核");
}

// A trigger refuses each statement of a verification in turn: nothing stays written and both
// datasets show their rows as before.
TEST_F(ProviderChanges, AFailingStatementLeavesTheDatabaseUnchanged) {
    // A verification updates both tables. Whichever update runs second, its failure must also undo
    // the first, so the trigger is put on each table in turn.
    for (const char* table : {"KV_PROVIDER_TABLE", "KV_PROVIDER_CHANGE_TABLE"}) {
        SCOPED_TRACE(table);
        // The second round inserts the same change number again, so the first round's record has
        // to go.
        Exec("DELETE FROM KV_PROVIDER_CHANGE_TABLE");
        Record("202400000001", "2/100/40/60", "5/5/5/5");
        Exec(QStringLiteral("CREATE TRIGGER FAIL BEFORE UPDATE ON %1 BEGIN SELECT RAISE(ABORT, 'injected'); END")
                 .arg(QLatin1String(table)));
        const QString before = Snapshot();
        EXPECT_ANY_THROW({
            THeldMessages held;
            VerifyProviderChange(Provider.get(), Change.get(), "已审核");
        });
        // The name FAIL is used again for the next table, so the trigger is dropped in each round.
        Exec("DROP TRIGGER FAIL");
        EXPECT_EQ(Snapshot(), before);
        // The dataset must be back at 2 and not keep the 5 it was about to write.
        EXPECT_EQ(Provider->FieldByName("PROVIDER_STOCK_NUMBER")->AsFloat(), 2);
        EXPECT_EQ(Provider->State(), dsBrowse);
        EXPECT_EQ(Change->FieldByName("STATUS")->AsString(), "未审核");
    }
}

// Through the editor's 数据更改: the find, a new record's values and number, the one-way chooser and
// the verification.
TEST_F(ProviderChanges, TheEditorOpensTheChangesWhereARecordIsAddedAndVerifiedOneWay) {
    // The year comes from the machine's clock, not from CurrentDateText, because the new number is
    // expected to begin with the real year.
    const QString year = QString::number(QDate::currentDate().year());
    // Both rows belong to P2 while the window is opened for P1, so ...00000008 proves that the
    // search covers other providers. The 1999 number ends in 9 and must not count, or the new one
    // would end in 10.
    Exec("INSERT INTO KV_PROVIDER_CHANGE_TABLE (PROVIDER_RECORD_ID, PROVIDER_CHANGE_ID, STATUS) VALUES "
         "('P2', '" + year + "00000007', '已审核'), ('P2', '199900000009', '已审核')");
    // The editor is never shown here: its dataset, statements and rights are set by hand and its
    // click handler is called directly.
    std::unique_ptr<TEditProviderForm> editor(CreateForm<TEditProviderForm>(nullptr));
    editor->EditDataSet = Provider.get();
    editor->RecordUpdateSQL = RecordSql.get();
    editor->TotalsUpdateSQL = TotalsSql.get();
    editor->Rights.Add = editor->Rights.Verify = true;
    // Starting from the record statements makes the switch visible: the window must find TotalsSql
    // in place, and RecordSql must be back after it closes.
    Provider->SetUpdateObject(RecordSql.get());
    int shown = 0;
    OnNextModal<TSelectProviderChangeForm>([&](TSelectProviderChangeForm* w) {
        ++shown;
        EXPECT_EQ(w->Caption(), "厂商数据更改录入编辑窗口");
        EXPECT_EQ(w->Width(), 857);
        EXPECT_EQ(w->KV3DLabel1->Caption(), "厂商编号:H001 厂商名称:甲厂");
        EXPECT_EQ(w->Query->RecordCount(), 0) << "a cancelled find opens the list empty";
        EXPECT_EQ(Provider->UpdateObject(), TotalsSql.get()) << "the totals statement while the window is open";
        w->button_add->Click();
        ASSERT_EQ(w->Query->State(), dsInsert);
        EXPECT_EQ(w->Query->FieldByName("PROVIDER_CHANGE_ID")->AsString(), year + "00000008")
            << "one above the year's highest over every provider";
        // Before- and after-values both start from the provider's present total, so a value the
        // user leaves alone changes nothing.
        EXPECT_EQ(w->Query->FieldByName("PROVIDER_OWE_BMONEY")->AsFloat(), 60);
        EXPECT_EQ(w->Query->FieldByName("PROVIDER_OWE_AMONEY")->AsFloat(), 60);
        // The time depends on the clock, so only its length is checked.
        EXPECT_EQ(w->Query->FieldByName("PROVIDER_CHANGE_TIME")->AsString().size(), 5);
        EXPECT_TRUE(w->Editor("PROVIDER_STOCK_BNUMBER")->ReadOnly());
        // Only the paid money is edited. The totals at the end are therefore 2/100/55/60: the owed
        // money stays 60 although 100 - 55 is 45.
        w->Query->FieldByName("PROVIDER_PAY_AMONEY")->SetAsString("55");
        w->button_save->Click();
        ASSERT_EQ(w->Query->State(), dsBrowse) << Boxes.LastText().toStdString();
        EXPECT_EQ(w->Query->FieldByName("PROVIDER_NAME")->AsString(), "甲厂");
        EXPECT_TRUE(w->Query->FieldByName("CHANGE_DATE_TIME")->AsString().startsWith(CurrentDateText + " "));
        QStringList offered;
        // Queued just before button_Ok opens the chooser. The offered statuses are gathered first,
        // because the click on Button_ok closes it.
        OnNextModal<TSetStatusForm>([&](TSetStatusForm* s) {
            for (int i = 0; i < s->KVComboBox1->Items().Count(); ++i)
                offered << s->KVComboBox1->Items()[i];
            s->KVComboBox1->SetItemIndex(0);
            s->Button_ok->Click();
        });
        w->button_Ok->Click();
        EXPECT_EQ(offered, QStringList{"已审核"}) << "one way only";
        EXPECT_EQ(w->Query->FieldByName("STATUS")->AsString(), "已审核");
        w->button_close->Click();
    });
    // Queued after the change window's handler but answered first: the find comes before the list
    // appears, which is why that list is empty above.
    OnNextModal<TKVFindForm>([](TKVFindForm* find) { find->CloseButton->Click(); });
    Choices.Answers.push_back(1);
    editor->button_ChangeClick(nullptr);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(Value(TotalsOf), "2.0/100.0/55.0/60.0");
    EXPECT_EQ(Provider->UpdateObject(), RecordSql.get()) << "the record statements back";
}

// The change list by region and find, the delete guard, a record without its provider, the card.
TEST_F(ProviderChanges, TheChangeListByRegionFindAndDelete) {
    // The provider id GONE has no row in the provider table, which makes the third record an
    // orphan.
    Exec("INSERT INTO KV_PROVIDER_CHANGE_TABLE (PROVIDER_RECORD_ID, PROVIDER_CHANGE_ID, STATUS, PROVIDER_CHANGE_DATE) "
         "VALUES ('P1', '202400000001', '未审核', '2024-01-02'), ('P2', '202400000002', '已审核', '2024-01-03'), "
         "('GONE', '202400000003', '未审核', '2024-01-04')");
    // CreateRegisteredWindow looks the window up by name, so the windows must be registered first.
    RegisterPurchasingWindows();
    OnNextModal<TKVFindForm>([](TKVFindForm* find) { find->AllDataButton->Click(); });
    Choices.Answers.push_back(1);
    std::unique_ptr<TForm> form(CreateRegisteredWindow("ProviderChangeForm", Main.get()));
    // A borrowed pointer to the same window; form keeps the ownership.
    auto* list = dynamic_cast<TProviderChangeForm*>(form.get());
    ASSERT_TRUE(list);
    ASSERT_TRUE(ShowActive(list));
    EXPECT_EQ(list->Caption(), "厂商采购数据更改记录窗口");
    // Shortens each listed row to the last digit of its change number and the provider's number:
    // 202400000001 of H001 gives "1H001".
    const auto ids = [&] {
        QStringList out;
        for (list->Query->First(); !list->Query->Eof(); list->Query->Next())
            out << list->Query->FieldByName("PROVIDER_CHANGE_ID")->AsString().right(1) +
                       list->Query->FieldByName("PROVIDER_ID")->AsString();
        // The walk leaves the cursor at the end. It goes back to the first row because the delete
        // and card buttons pressed later act on the current one.
        list->Query->First();
        return out;
    };
    EXPECT_EQ(ids(), (QStringList{"1H001", "2H002"})) << "a record without its provider is not listed";
    list->KVTreeView->SetSelected(NodeOf(list->KVTreeView, "002"));
    EXPECT_EQ(ids(), QStringList{"2H002"});
    // The question is answered yes, so the record can only survive through the guard on verified
    // records.
    Boxes.Answers.push_back(true);
    Press(list->button_delete);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM KV_PROVIDER_CHANGE_TABLE WHERE PROVIDER_CHANGE_ID = '202400000002'"), 1)
        << "a verified record stays";
    list->KVTreeView->SetSelected(NodeOf(list->KVTreeView, "001"));
    EXPECT_EQ(ids(), QStringList{"1H001"}) << "the subtree of a first-level region";
    int cards = 0;
    OnNextModal<TShowProviderForm>([&](TShowProviderForm* card) {
        ++cards;
        EXPECT_EQ(card->KVDBEdit_PROVIDER_NAME->Text(), "甲厂");
        card->button_close->Click();
    });
    list->SpeedButton1->Click();
    EXPECT_EQ(cards, 1);
    // The list fills the layout table before showing the card; ShowProviderCard on its own leaves
    // that table empty, as the card's test checks.
    EXPECT_GT(Count("SELECT COUNT(*) FROM SYS_PROVIDER_FIELD_TABLE"), 0) << "the layout seeded for the card";
    EXPECT_TRUE(list->SpeedButton1->Enabled());
    // The yes given for the refused delete may still be waiting, so the queue is emptied before
    // this delete gets its own.
    Boxes.Answers.clear();
    Boxes.Answers.push_back(true);
    Press(list->button_delete);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM KV_PROVIDER_CHANGE_TABLE WHERE PROVIDER_CHANGE_ID = '202400000001'"), 0);
    EXPECT_EQ(Value(TotalsOf), "2.0/100.0/40.0/60.0") << "a delete leaves the totals";
}

}  // namespace
