#include "TemplateStoreUnit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <memory>

#include "DatabaseUnit.h"
#include "FieldsUnit.h"
#include "KVFunUnit.h"
#include "KVQueryUnit.h"
#include "UpdateSqlUnit.h"
#include "QueryUnit.h"
#include "SchemaUnit.h"

namespace {
// Table names come from the calling windows; anything but a plain name never reaches a statement.
const QString& CheckedTable(const QString& Table) {
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!plain.match(Table).hasMatch())
        throw Exception(QStringLiteral("报表模版数据表名称不正确: ") + Table);
    return Table;
}

std::unique_ptr<TQuery> TemplateRowQuery(const QString& Table, const QString& PrintID) {
    auto q = std::make_unique<TQuery>(nullptr);
    q->SetDatabaseName(MainDatabaseName);
    q->SetRequestLive(true);
    q->SQL().SetText(QStringLiteral("SELECT * FROM ") + CheckedTable(Table) + QStringLiteral(" WHERE PRINT_ID = :PRINT_ID"));
    q->ParamByName(QStringLiteral("PRINT_ID"))->SetAsString(PrintID);
    q->Open();
    return q;
}
}  // namespace

void RegisterTemplateTables() {
    for (const QString& table : {EmployeeTemplateTable, SellClientTemplateTable, StockTemplateTable})
        SchemaCatalogue().Register({table,
                                    QStringLiteral("CREATE TABLE ") + table +
                                        QStringLiteral(" (PRINT_ID VARCHAR(16) NOT NULL PRIMARY KEY, PRINT_TABLE BLOB)"),
                                    QString(), false, 2});
}

QString TemplateFilePath(const QString& Folder, const QString& PrintID) {
    return Folder + QDir::separator() + PrintID;
}

bool ReadTemplateRow(const QString& Table, const QString& PrintID, QByteArray& Stream) {
    const auto q = TemplateRowQuery(Table, PrintID);
    if (q->IsEmpty())
        return false;
    Stream = q->FieldByName(QStringLiteral("PRINT_TABLE"))->AsBytes();
    return true;
}

void WriteTemplateRow(const QString& Table, const QString& PrintID, const QByteArray& Stream) {
    const auto q = TemplateRowQuery(Table, PrintID);
    if (q->IsEmpty()) {
        q->Append();
        q->FieldByName(QStringLiteral("PRINT_ID"))->SetAsString(PrintID);
    } else {
        q->Edit();
    }
    q->FieldByName(QStringLiteral("PRINT_TABLE"))->SetAsBytes(Stream);
    try {
        q->Post();
    } catch (...) {
        q->Cancel();
        throw;
    }
}

// The duplicate check on PRINT_ID that every query writing template rows carries.
TCheckData TemplateIdCheck() {
    TCheckData check;
    check.SqlPrefix = QStringLiteral("SELECT PRINT_ID FROM SYS_PRINT_NAME_TABLE WHERE ");
    check.Pairs[0] = {QStringLiteral("PRINT_ID"), QStringLiteral("PRINT_ID"), {}, {}, QStringLiteral("C")};
    check.TriggerField = QStringLiteral("PRINT_ID");
    check.Message = QStringLiteral("报表模板记录编号重复");
    check.IsDuplicateCheck = true;
    return check;
}

bool DeleteStoredTemplate(const TTemplatePlace& Place, const QString& PrintIndex, const QString& PrintID) {
    try {
        TKVTransaction tx(MainDatabaseName);
        if (Place.Folder.isEmpty() && !Place.Table.isEmpty())
            ExecParamSql(QStringLiteral("DELETE FROM ") + CheckedTable(Place.Table) +
                             QStringLiteral(" WHERE PRINT_ID = :PRINT_ID"),
                         {{QStringLiteral("PRINT_ID"), PrintID}});
        ExecParamSql(QStringLiteral("DELETE FROM SYS_PRINT_NAME_TABLE WHERE PRINT_INDEX = :PRINT_INDEX AND PRINT_ID = :PRINT_ID"),
                     {{QStringLiteral("PRINT_INDEX"), PrintIndex}, {QStringLiteral("PRINT_ID"), PrintID}});
        tx.Commit();
    } catch (const std::exception&) {
        return false;
    }
    if (!Place.Folder.isEmpty())
        QFile::remove(TemplateFilePath(Place.Folder, PrintID));
    return true;
}

bool FindTemplateFile(const QString& Folder, const QString& PrintID, QString& Path) {
    Path = TemplateFilePath(Folder, PrintID);
    if (QFileInfo(Path).isFile())
        return true;
    ShowWarning(QStringLiteral("报表模版文件:") + Path + QStringLiteral("\r\n") + QStringLiteral("没有找到报表模版文件"));
    return false;
}

bool FetchTemplateRow(const QString& Table, const QString& PrintID, QByteArray& Stream) {
    if (ReadTemplateRow(Table, PrintID, Stream))
        return true;
    ShowWarning(QStringLiteral("数据库里没有找到报表模版文件"));
    return false;
}

void SetUpTemplateRowQuery(TKVQuery* Query, TUpdateSQL* Update) {
    Query->SetCachedUpdates(true);
    Query->SetRequestLive(true);
    Query->SetUpdateObject(Update);
    Query->SetTableName(QStringLiteral("SYS_PRINT_NAME_TABLE"));
    Update->ModifySQL().SetText(QStringLiteral(
        "update SYS_PRINT_NAME_TABLE set PRINT_INDEX = :PRINT_INDEX, PRINT_NAME = :PRINT_NAME, PRINT_TYPE = :PRINT_TYPE,"
        " PRINT_ID = :PRINT_ID where PRINT_INDEX = :OLD_PRINT_INDEX and PRINT_ID = :OLD_PRINT_ID"));
    Update->InsertSQL().SetText(QStringLiteral(
        "insert into SYS_PRINT_NAME_TABLE (PRINT_INDEX, PRINT_NAME, PRINT_TYPE, PRINT_ID)"
        " values (:PRINT_INDEX, :PRINT_NAME, :PRINT_TYPE, :PRINT_ID)"));
    Update->DeleteSQL().SetText(QStringLiteral(
        "delete from SYS_PRINT_NAME_TABLE where PRINT_INDEX = :OLD_PRINT_INDEX and PRINT_ID = :OLD_PRINT_ID"));
}
