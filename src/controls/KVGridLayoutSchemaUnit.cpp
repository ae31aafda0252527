/*
 * Builds the same CREATE TABLE statement for each name in one fixed list and registers the result
 * in the schema catalogue. The tables differ in name only, so code that reads or writes a layout
 * can take the table name as a parameter and keep its column names fixed. A name added to the list
 * is registered with the others and needs no further code here.
 */
#include "KVGridLayoutSchemaUnit.h"

#include "SchemaUnit.h"

const QStringList& GridLayoutTableNames() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for callers that hold on to it.
    static const QStringList names = {
        "SYS_CLIENT_DBGRID_TABLE",           "SYS_CLIENT_PHONE_DBGRID_TABLE",     "SYS_EMPLOYEE_DBGRID_TABLE",
        "SYS_ENDPRODUCT_CHECK_TABLE",        "SYS_ENDPRODUCT_MONTH_TABLE",        "SYS_ENDPRODUCT_NAME_TABLE",
        "SYS_PROVIDER_DBGRID_TABLE",         "SYS_QUERY_ENDPRODUCT_TABLE",        "SYS_SELECT_CLIENT_FILE_TABLE",
        "SYS_SELECT_CLIENT_PICTURE_TABLE",   "SYS_SELECT_CLIENT_TABLE",           "SYS_SELECT_EMPLOYEE_FILE_TABLE",
        "SYS_SELECT_EMPLOYEE_PICTURE_TABLE", "SYS_SELECT_ENDPRODUCT_CHECK_TABLE", "SYS_SELECT_ENDPRODUCT_FILE_TABLE",
        "SYS_SELECT_ENDPRODUCT_NAME_TABLE",  "SYS_SELECT_ENDPRODUCT_PICTURE_TABLE", "SYS_SELECT_PROVIDER_FILE_TABLE",
        "SYS_SELECT_PROVIDER_PICTURE_TABLE", "SYS_SELECT_PROVIDER_TABLE",         "SYS_SELECT_STOCK_FILE_TABLE",
        "SYS_SELECT_STOCK_MONEY_TABLE",      "SYS_SELL_ENDPRODUCT_DETAIL_TABLE",  "SYS_SELL_MASTER_TABLE",
        "SYS_SELL_PAY_MONEY_TABLE",          "SYS_SELL_SUM_PAY_MONEY_TABLE",      "SYS_SHOW_CLIENT_PHONE_DBGRID_TABLE",
        "SYS_SHOW_INTO_OUT_TABLE",           "SYS_SHOW_SELL_CLIENT_TABLE",        "SYS_SHOW_SELL_ENDPRODUCT_TABLE",
        "SYS_SHOW_SELL_MONEY_ITEM_TABLE",    "SYS_SHOW_STOCK_ENDPRODUCT_TABLE",   "SYS_SHOW_STOCK_MONEY_TABLE",
        "SYS_SHOW_STOCK_PROVIDER_TABLE",     "SYS_STOCK_ENDPRODUCT_DETAIL_TABLE", "SYS_STOCK_ENDPRODUCT_TABLE",
        "SYS_STOCK_MONEY_MONTH_TABLE",       "SYS_STOCK_MONEY_SUM_TABLE",         "SYS_STOCK_PAY_MONEY_TABLE",
        "SYS_STOCK_PROVIDER_SUM_TABLE",      "SYS_STOCK_REGION_QUERY_TABLE",      "SYS_STOCK_TYPE_QUERY_TABLE",
        "SYS_STOCK_TYPE_SUM_TABLE",          "SYS_STOCK_REGION_SUM_TABLE",
    };
    return names;
}

void RegisterGridLayoutSchema() {
    for (const QString& name : GridLayoutTableNames()) {
        TTableSchema schema;
        // The name goes into the statement unquoted as well, so an entry must be a plain SQL
        // identifier. The four-column primary key allows one row per user, form, grid and field,
        // which is why saving a layout updates an existing row instead of adding a second.
        schema.Name = name;
        // Every table keeps FIELD_ORDER; grids without positions neither read nor write it.
        schema.CreateSql = QStringLiteral(
                               "CREATE TABLE %1 (USE_ID VARCHAR(20) NOT NULL, FORM_NAME VARCHAR(60) NOT NULL, "
                               "DBGRID_NAME VARCHAR(30) NOT NULL, FIELD_NAME VARCHAR(30) NOT NULL, "
                               "FIELD_WIDTH INTEGER, FIELD_ORDER INTEGER, "
                               "PRIMARY KEY (USE_ID, FORM_NAME, DBGRID_NAME, FIELD_NAME))")
                               .arg(name);
        SchemaCatalogue().Register(schema);
    }
}
