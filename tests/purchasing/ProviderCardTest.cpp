/*
 * Opens the provider card for three record ids and checks the row, the built-in layout and the
 * keys it reacts to. The set-up gives P1 known totals and opens the layout query on a table
 * without rows, which makes the card fall back on its built-in places. Each check runs inside a
 * handler queued before ShowProviderCard, because that call shows the card modally.
 */
#include <gtest/gtest.h>

#include "KVEditUnit.h"
#include "ProvidersFixture.h"
#include "SharedState.h"
#include "ShowProviderFormUnit.h"

namespace {

class ProviderCard : public ProvidersTest {
protected:
    void SetUp() override {
        ProvidersTest::SetUp();
        Exec("UPDATE KV_PROVIDER_TABLE SET PROVIDER_STOCK_NUMBER = 3, PROVIDER_STOCK_MONEY = 120.5, "
             "PROVIDER_PAY_MONEY = 20, PROVIDER_OWE_MONEY = 100.5, PROVIDER_TEXT_NOTE = '老客' WHERE "
             "PROVIDER_RECORD_ID = 'P1'");
        Layout = std::make_unique<TKVQuery>(nullptr);
        Layout->SetDatabaseName(MainDatabaseName);
        Layout->SQL().SetText("SELECT  *  FROM  SYS_PROVIDER_FIELD_TABLE ORDER BY FIELD_ORDER");
        Layout->OpenQuery();
    }
    std::unique_ptr<TKVQuery> Layout;
};

struct TCardCase {
    const char* RecordID;
    const char* Number;
    const char* Banner;
    const char* Status;
    TColor Strip;
};

// The id P'9 carries a quote and finds no provider: the card must still open, with empty texts and
// the neutral strip colour, rather than fail on broken SQL.
TEST_F(ProviderCard, ShowsTheRowAsReadWithTheBuiltInLayoutAndOnlyCloses) {
    const TCardCase cases[] = {{"P1", "H001", "东区东一", "未审核", clRed},
                               {"P2", "H002", "西区", "已审核", clBtnFace},
                               {"P'9", "", "", "", clBtnFace}};
    for (const TCardCase& c : cases) {
        SCOPED_TRACE(c.RecordID);
        int shown = 0;
        OnNextModal<TShowProviderForm>([&](TShowProviderForm* card) {
            ++shown;
            EXPECT_EQ(card->Caption(), "厂商资料显示窗口");
            EXPECT_EQ(card->ClientWidth(), 807);
            EXPECT_EQ(card->ClientHeight(), 318);
            EXPECT_EQ(card->KVDBEdit_PROVIDER_ID->Text(), c.Number);
            // Spaces are dropped on both sides, so the check covers the region names and not the
            // padding between them.
            EXPECT_EQ(card->Label24->Caption().remove(' '), QString::fromUtf8(c.Banner).remove(' '));
            EXPECT_EQ(card->Panel3->Caption(), c.Status);
            EXPECT_EQ(card->Panel3->Color(), c.Strip);
            EXPECT_TRUE(card->KVDBEdit_PROVIDER_ID->ReadOnly());
            EXPECT_EQ(card->KVDBEdit_PROVIDER_ID->Top(), 10) << "built-in layout: number in slot 1";
            EXPECT_EQ(card->KVDBEdit_TEXT_NOTE->Top(), 30) << "built-in layout: note moved up";
            EXPECT_GE(card->PlainEditor("PROVIDER_PHONE")->Top(), 1000) << "unplaced editors stay out of sight";
            EXPECT_EQ(card->TotalEdits[0]->Top(), 162);
            if (QLatin1String(c.RecordID) == QLatin1String("P1")) {
                EXPECT_EQ(card->KVDBEdit_TEXT_NOTE->Text(), "老客");
                EXPECT_EQ(card->TotalEdits[0]->Text().toDouble(), 3);
                EXPECT_EQ(card->TotalEdits[1]->Text().remove(',').toDouble(), 120.5);
                EXPECT_EQ(card->TotalEdits[3]->Text().remove(',').toDouble(), 100.5);
            }
            EXPECT_FALSE(card->Button_add->Visible());
            EXPECT_FALSE(card->button_Change->Visible());
            EXPECT_TRUE(card->button_close->Visible());
            for (WORD key : {VK::F3, VK::F5, VK::F6, VK::F7, VK::F8, VK::F9, VK::F11}) {
                // The handler gets its own copy, so a failure message still names the key sent
                // even if the handler changes it.
                WORD k = key;
                card->FormKeyDown(card, k, {});
                EXPECT_EQ(card->ModalResult(), mrNone) << key;
                EXPECT_EQ(card->QyMaster->State(), dsBrowse);
            }
            EXPECT_EQ(Value("SELECT COUNT(*) FROM SYS_PROVIDER_FIELD_TABLE"), "0") << "the card writes no layout";
            // F12 is kept out of the loop above and sent last, since it is the key that ends the
            // modal card.
            WORD f12 = VK::F12;
            card->FormKeyDown(card, f12, {});
        });
        ShowProviderCard(QString::fromUtf8(c.RecordID), Layout.get());
        // Without this count a card that never opened would pass, as its checks would never run.
        EXPECT_EQ(shown, 1);
    }
}

}  // namespace
