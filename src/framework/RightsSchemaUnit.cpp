#include "RightsSchemaUnit.h"

#include <QStringList>

#include "KVFunUnit.h"
#include "SchemaUnit.h"

namespace {

// The yes-no columns, in the order of the right indexes.
#define ZZ_RIGHT_COLUMNS                                                                              \
    " ADD_RIGHT VARCHAR(2), EDIT_RIGHT VARCHAR(2), DElETE_RIGHT VARCHAR(2), BROWSE_RIGHT VARCHAR(2)," \
    " PRINT_RIGHT VARCHAR(2), VERIFY_RIGHT VARCHAR(2), CURRENCY_RIGHT VARCHAR(2)"

const char* const ComposeSql =
    "CREATE TABLE SYS_COMPOSE_TABLE ("
    " COMPOSE_ID INTEGER NOT NULL PRIMARY KEY,"
    " COMPOSE_NAME VARCHAR(30) NOT NULL UNIQUE)";

const char* const ProgramSql =
    "CREATE TABLE SYS_PROGRAM_TABLE ("
    " COMPOSE_ID INTEGER NOT NULL,"
    " PROGRAM_ID INTEGER NOT NULL,"
    " PROGRAM_NAME VARCHAR(40) NOT NULL," ZZ_RIGHT_COLUMNS
    ","
    " PRIMARY KEY (COMPOSE_ID, PROGRAM_ID),"
    " UNIQUE (COMPOSE_ID, PROGRAM_NAME))";

const char* const RightSql =
    "CREATE TABLE SYS_RIGHT_TABLE ("
    " USE_ID VARCHAR(6) NOT NULL,"
    " COMPOSE_ID INTEGER NOT NULL,"
    " PROGRAM_ID INTEGER NOT NULL," ZZ_RIGHT_COLUMNS
    ","
    " PRIMARY KEY (USE_ID, COMPOSE_ID, PROGRAM_ID))";

QString GroupRows() {
    QStringList rows;
    const auto& groups = ShippedGroups();
    for (size_t i = 0; i < groups.size(); ++i) rows << QStringLiteral("(%1, %2)").arg(i + 1).arg(QuotedStr(groups[i]));
    return QStringLiteral("INSERT INTO SYS_COMPOSE_TABLE (COMPOSE_ID, COMPOSE_NAME) VALUES ") + rows.join(", ");
}

// Every right applies to every shipped program.
QString ProgramRows() {
    QStringList rows;
    for (const TShippedProgram& p : ShippedPrograms())
        rows << QStringLiteral("(%1, %2, %3, '是', '是', '是', '是', '是', '是', '是')")
                    .arg(p.ComposeID)
                    .arg(p.ProgramID)
                    .arg(QuotedStr(p.Name));
    return QStringLiteral(
               "INSERT INTO SYS_PROGRAM_TABLE (COMPOSE_ID, PROGRAM_ID, PROGRAM_NAME, ADD_RIGHT, EDIT_RIGHT, "
               "DElETE_RIGHT, BROWSE_RIGHT, PRINT_RIGHT, VERIFY_RIGHT, CURRENCY_RIGHT) VALUES ") +
           rows.join(", ");
}

}  // namespace

const std::vector<QString>& ShippedGroups() {
    static const std::vector<QString> groups{"送水管理", "产品采购管理", "产品库存管理", "基本数据录入编辑",
                                             "系统管理"};
    return groups;
}

const std::vector<TShippedProgram>& ShippedPrograms() {
    static const std::vector<TShippedProgram> programs = [] {
        const std::vector<QStringList> byGroup{
            {"客户资料录入编辑", "送水单据录入编辑", "客户来电记录管理", "送水单据日结资料查询",
             "已日结送水单据统计查询", "已日结送水明细统计查询"},
            {"厂商资料录入编辑", "产品采购单据管理", "产品采购付款单据管理", "产品采购欠款台账管理",
             "产品采购单据统计报表", "产品采购付款统计报表", "产品采购分类查询报表", "产品采购分类统计报表",
             "产品采购分区查询报表", "产品采购分区统计报表", "厂商采购数据更改记录", "产品采购单据录入编辑"},
            {"产品库存资料管理", "产品进出库平衡台账管理", "产品库存盘点资料管理"},
            {"客户区域资料录入编辑", "厂商区域资料录入编辑", "产品类别资料录入编辑", "产品单位资料录入编辑",
             "金额小数位数及进位方式设置", "单位部门资料录入编辑", "单位员工资料录入编辑"},
            {"数据备份", "过时数据删除"},
        };
        std::vector<TShippedProgram> out;
        for (size_t g = 0; g < byGroup.size(); ++g)
            for (int p = 0; p < byGroup[g].size(); ++p) out.push_back({static_cast<int>(g) + 1, p + 1, byGroup[g][p]});
        return out;
    }();
    return programs;
}

void RegisterRightsSchema() {
    SchemaCatalogue().Register({QStringLiteral("SYS_COMPOSE_TABLE"), ComposeSql, GroupRows()});
    SchemaCatalogue().Register({QStringLiteral("SYS_PROGRAM_TABLE"), ProgramSql, ProgramRows()});
    SchemaCatalogue().Register({QStringLiteral("SYS_RIGHT_TABLE"), RightSql, {}});
}
