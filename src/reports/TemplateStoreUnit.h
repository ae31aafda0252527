#pragma once
// The template store: template rows in SYS_PRINT_NAME_TABLE by template key, each template's stream
// in a file of the template folder named by its PRINT_ID (no extension) or in a row of a template
// table (PRINT_ID, PRINT_TABLE blob). Keys and ids always travel as bound values.

#include <QByteArray>
#include <QString>

#include "FieldsDataUnit.h"

class TKVQuery;
class TUpdateSQL;

// The three template tables, each of the shape PRINT_ID VARCHAR(16), PRINT_TABLE BLOB.
inline const QString EmployeeTemplateTable = QStringLiteral("SYS_PRINT_EMPLOYEE_TABLE");
inline const QString SellClientTemplateTable = QStringLiteral("SYS_PRINT_SHOW_SELL_CLIENT_TABLE");
inline const QString StockTemplateTable = QStringLiteral("SYS_PRINT_STOCK_ENDPRODUCT_TABLE");

// Registers the template tables in the schema catalogue.
void RegisterTemplateTables();

// Folder + the system's separator + PRINT_ID.
QString TemplateFilePath(const QString& Folder, const QString& PrintID);

// The stream of the template-table row of PrintID; False when there is none. A table name that is
// no plain identifier is refused with an exception, as are database errors.
bool ReadTemplateRow(const QString& Table, const QString& PrintID, QByteArray& Stream);
// Adds or replaces the row of PrintID. Errors propagate.
void WriteTemplateRow(const QString& Table, const QString& PrintID, const QByteArray& Stream);

// Where the templates of a caller lie: a folder wins over a table.
struct TTemplatePlace {
    QString Folder;
    QString Table;
    bool Empty() const { return Folder.isEmpty() && Table.isEmpty(); }
};

// Deletes the template row (PRINT_INDEX, PRINT_ID) and, without a folder, the template-table row, in
// one transaction; the template file goes only after the commit (a file that cannot be removed is
// left behind). False, with nothing changed, when a statement fails.
bool DeleteStoredTemplate(const TTemplatePlace& Place, const QString& PrintIndex, const QString& PrintID);

// The duplicate check on PRINT_ID of every query that writes template rows.
TCheckData TemplateIdCheck();

// The template file of PrintID in Folder; False, after "报表模版文件:" + path + "没有找到报表模版文件",
// when there is none.
bool FindTemplateFile(const QString& Folder, const QString& PrintID, QString& Path);
// The template-table row of PrintID; False, after "数据库里没有找到报表模版文件", when there is none.
bool FetchTemplateRow(const QString& Table, const QString& PrintID, QByteArray& Stream);

// Query edits SYS_PRINT_NAME_TABLE with cached updates through Update, whose statements address a
// row by PRINT_INDEX and PRINT_ID.
void SetUpTemplateRowQuery(TKVQuery* Query, TUpdateSQL* Update);
