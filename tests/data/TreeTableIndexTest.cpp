// Every tree table reads a parent's children through an index on its parent column, never by
// scanning the whole table.
#include <gtest/gtest.h>

#include "DataSchemaUnit.h"
#include "KVFunUnit.h"
#include "MainDatabaseFixture.h"
#include "QueryUnit.h"

namespace {
class TreeTableIndexTest : public MainDatabaseFixture {
protected:
    // The schema is registered before the base SetUp runs, so the tables and their indexes are
    // already known when the fixture prepares its database.
    void SetUp() override {
        RegisterDataSchema();
        MainDatabaseFixture::SetUp();
    }
};
}  // namespace

TEST_F(TreeTableIndexTest, ChildrenAreReadThroughTheParentIndex) {
    const std::pair<const char*, const char*> tables[] = {
        {"KV_CLIENT_REGION_TABLE", "CLIENT_REGION_ID"},
        {"BOM_ENDPRODUCT_TYPE_TABLE", "ENDPRODUCT_TYPE_ID"},
        {"KV_PROVIDER_REGION_TABLE", "PROVIDER_REGION_ID"},
        {"SYS_COMPANY_TABLE", "COMPANY_ID"},
    };
    for (const auto& [table, code] : tables) {
        const auto plan = OpenSqlQuery(MainDatabaseName, QStringLiteral("EXPLAIN QUERY PLAN SELECT %1 FROM %2 WHERE "
                                                                        "PRIOR_ID = '001' ORDER BY ORDER_ID")
                                                             .arg(code, table));
        QString steps;
        for (plan->First(); !plan->Eof(); plan->Next())
            steps += plan->FieldByName(QStringLiteral("detail"))->AsString() + QLatin1Char(';');
        // SQLite writes the access path into the detail column: a search through an index reads
        // USING INDEX, and a sort the index can't supply adds a USE TEMP B-TREE step. So the index
        // has to deliver ORDER_ID order within one PRIOR_ID as well. A covering index reads USING
        // COVERING INDEX and would not match.
        EXPECT_TRUE(steps.contains(QStringLiteral("USING INDEX")) && !steps.contains(QStringLiteral("TEMP B-TREE")))
            << table << ": " << steps.toStdString();
    }
}
