#include <gtest/gtest.h>

#include "SchemaUnit.h"
#include "ShellDatabaseFixture.h"

namespace {
// The key columns of Table that accept NULL.
QStringList NullableKeys(const QString& table) {
    TQuery q;
    q.SetDatabaseName(MainDatabaseName);
    q.SQL().SetText(QStringLiteral("SELECT name FROM pragma_table_info(:T) WHERE pk > 0 AND \"notnull\" = 0"));
    q.ParamByName("T")->SetAsString(table);
    q.Open();
    QStringList names;
    for (; !q.Eof(); q.Next()) names << q.Fields(0)->AsString();
    return names;
}
}  // namespace

// A key column that accepts NULL lets a record with an empty key be written, and never found again.
TEST_F(ShellDatabaseTest, EveryKeyColumnOfTheCatalogueRefusesNull) {
    const TSchemaCatalogue& catalogue = SchemaCatalogue();
    ASSERT_GT(catalogue.Count(), 0);
    for (int i = 0; i < catalogue.Count(); ++i) {
        const TTableSchema& schema = catalogue.Items(i);
        QString table = schema.Name;
        if (schema.IsTemplate) {
            table = QStringLiteral("KV_KEYS_CHECK_%1").arg(i);
            ASSERT_TRUE(catalogue.CreateFromTemplate(*DM->MainDatabase, schema.Name, table))
                << schema.Name.toStdString();
        }
        EXPECT_EQ(NullableKeys(table).join(',').toStdString(), "") << schema.Name.toStdString();
    }
}
