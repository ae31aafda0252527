/*
 * Calls the provider callback that the entry window carries by default and runs it through the
 * find window and the picker, once accepted and once cancelled. The scripts for both windows and
 * the sort answer are queued before the call, which returns only when the picker has closed.
 */
#include <gtest/gtest.h>

#include "KVFindFormUnit.h"
#include "ProviderPickUnit.h"
#include "ProvidersFixture.h"
#include "SelectProviderFormUnit.h"
#include "SelectStockEndproductDetailFormUnit.h"

namespace {

using ProviderPick = ProvidersTest;

// The entry window's provider button reaches the picker by default: the find, then the eight
// columns of the chosen row as text; a cancelled picker hands back nothing.
TEST_F(ProviderPick, TheEntryWindowPicksThroughTheProviderPicker) {
    std::unique_ptr<TSelectStockEndproductDetailForm> entry(CreateForm<TSelectStockEndproductDetailForm>(nullptr));
    ASSERT_TRUE(entry->PickProvider);
    Exec("UPDATE KV_PROVIDER_TABLE SET PROVIDER_PHONE = '6601', PROVIDER_RELATION_NAME = '李四', PROVIDER_ADD = '西街' "
         "WHERE PROVIDER_RECORD_ID = 'P2'");
    TKVQuery regions;
    regions.SetDatabaseName(MainDatabaseName);
    regions.SQL().SetText("SELECT  *  FROM  KV_PROVIDER_REGION_TABLE");
    regions.OpenQuery();
    for (const bool ok : {true, false}) {
        SCOPED_TRACE(ok);
        OnNextModal<TSelectProviderForm>([ok](TSelectProviderForm* picker) {
            EXPECT_EQ(picker->Query->RecordCount(), 2);
            ASSERT_TRUE(picker->Query->Locate("PROVIDER_RECORD_ID", Variant(QStringLiteral("P2"))));
            if (ok)
                picker->button_OkClick(nullptr);
            else
                picker->SetModalResult(mrCancel);
        });
        // Asks for all data, so the picker lists both providers.
        OnNextModal<TKVFindForm>([](TKVFindForm* find) { find->AllDataButton->Click(); });
        Choices.Answers.push_back(1);
        // A new map for each round, so the values of the accepted pick cannot hide what the
        // cancelled one leaves.
        std::map<QString, QString> picked;
        EXPECT_EQ(entry->PickProvider({nullptr, &regions, nullptr, nullptr}, picked), ok);
        if (!ok) {
            EXPECT_TRUE(picked.empty());
            continue;
        }
        QStringList values;
        // Reads the values in the order of the column list. For a missing column, operator[]
        // yields an empty string, which shows up as a difference below.
        for (const QString& column : PickedProviderColumns())
            values << picked[column];
        EXPECT_EQ(values, QStringList({"P2", "H002", "乙厂", "李四", "6601", "西街", "002", "西区"}));
    }
}

}  // namespace
