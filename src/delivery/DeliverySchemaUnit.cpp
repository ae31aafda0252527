#include "DeliverySchemaUnit.h"

#include "SchemaUnit.h"

void RegisterDeliverySchema() {
    static const char* const tables[][2] = {
        {"KV_SELL_MASTER_TABLE",
         "CREATE TABLE KV_SELL_MASTER_TABLE ("
         " BILL_RECORD_ID VARCHAR(16) NOT NULL PRIMARY KEY,"
         " BILL_ID VARCHAR(16),"
         " BILL_TYPE VARCHAR(16))"},
        {"KV_SELL_DETAIL_TABLE",
         "CREATE TABLE KV_SELL_DETAIL_TABLE ("
         " BILL_RECORD_ID VARCHAR(16) NOT NULL,"
         " DETAIL_RECORD_ID REAL NOT NULL,"
         " PRIMARY KEY (BILL_RECORD_ID, DETAIL_RECORD_ID))"},
        {"KV_SELL_MASTER_ID_TABLE",
         "CREATE TABLE KV_SELL_MASTER_ID_TABLE ("
         " BILL_RECORD_ID VARCHAR(16) NOT NULL,"
         " BILL_ID VARCHAR(16) NOT NULL,"
         " PRIMARY KEY (BILL_RECORD_ID, BILL_ID))"},
        {"KV_SELL_SUM_MASTER_TABLE",
         "CREATE TABLE KV_SELL_SUM_MASTER_TABLE ("
         " SUM_RECORD_ID VARCHAR(16) NOT NULL PRIMARY KEY,"
         " SUM_DATE DATE)"},
        {"KV_SELL_SUM_DETAIL_TABLE",
         "CREATE TABLE KV_SELL_SUM_DETAIL_TABLE ("
         " SUM_RECORD_ID VARCHAR(20) NOT NULL,"
         " DETAIL_RECORD_ID VARCHAR(16) NOT NULL,"
         " PRIMARY KEY (SUM_RECORD_ID, DETAIL_RECORD_ID))"},
        {"KV_SUM_YEAR_TABLE",
         "CREATE TABLE KV_SUM_YEAR_TABLE (SUM_YEAR VARCHAR(4) NOT NULL PRIMARY KEY)"},
    };
    for (const auto& [table, sql] : tables)
        SchemaCatalogue().Register({QString::fromLatin1(table), QString::fromLatin1(sql), QString(), false});
}
