/*
 * Supplies the stocktaking list with captions, columns, sort choices and SQL text. The captions
 * must be loaded first, because the sort choices copy their current values.
 */
#include "EndproductCheckListUnit.h"

#include "CodeTreeFunUnit.h"
#include "EndproductCheckRulesUnit.h"
#include "KVFunUnit.h"
#include "ListFieldArraysUnit.h"
#include "SharedState.h"

namespace {
// Field goes into the SQL text as it stands, so pass a plain column name. A missing row and an
// empty caption both give the fallback.
QString LayoutCaption(const char* Field, const char* Fallback) {
    const QString caption = SqlValueText(
        QStringLiteral("SELECT FIELD_DISPLAY_NAME FROM SYS_ENDPRODUCT_FIELD_TABLE WHERE FIELD_NAME = '%1'")
            .arg(QLatin1String(Field)));
    return caption.isEmpty() ? QString::fromUtf8(Fallback) : caption;
}
}  // namespace

void LoadEndproductCheckCaptions() {
    EndproductIDCaption = LayoutCaption("ENDPRODUCT_ID", "产品编号");
    EndproductNameCaption = LayoutCaption("ENDPRODUCT_NAME", "产品名称");
    EndproductUnitCaption = LayoutCaption("ENDPRODUCT_UNIT", "产品单位");
}

TFieldsDataArray EndproductCheckListColumns(bool Financial) {
    TFieldsDataArray columns = EndproductCheckColumns(Financial);
    // The indexes rely on the column order of EndproductCheckColumns; a column inserted there
    // shifts these settings.
    columns[3].Caption = QStringLiteral("盘点时间");
    columns[4].Visible = true;
    for (size_t i = 5; i <= 7; ++i) {
        columns[i].Visible = true;
        columns[i].FindType = QStringLiteral("T");
    }
    columns[5].DisplayWidth = 16;
    columns[6].DisplayWidth = 20;
    return columns;
}

void EndproductCheckListSortChoices(bool Descending, QStringList& Captions, QStringList& Fields) {
    // Captions and Fields are matched by position: entry 1 is "盘点日期" and sorts by CHECK_DATE, or
    // CHECK_DATE DESC when Descending is set.
    Captions = {QStringLiteral("盘点编号"), QStringLiteral("盘点日期"), EndproductIDCaption, EndproductNameCaption,
                QStringLiteral("应有数量"), QStringLiteral("实有数量"), QStringLiteral("盈亏数量"),
                QStringLiteral("盈亏金额")};
    Fields = {QStringLiteral("ENDPRODUCT_CHECK_ID"),
              QStringLiteral("CHECK_DATE") + (Descending ? QStringLiteral(" DESC") : QString()),
              QStringLiteral("ENDPRODUCT_ID"),
              QStringLiteral("ENDPRODUCT_NAME"),
              QStringLiteral("BEHOVE_NUMBER"),
              QStringLiteral("FACT_NUMBER"),
              QStringLiteral("CHECK_NUMBER"),
              QStringLiteral("CHECK_MONEY")};
}

QString EndproductCheckNodeFilter(const QString& LoadedCode, const QString& SelectedCode, int Level) {
    // The first load has no loaded code and so lists the find result without a node filter. Moving
    // later from G001 to a node below it goes on to the type filter.
    if (LoadedCode.isEmpty() || LoadedCode == SelectedCode)
        return {};
    if (Level == 0)
        return QStringLiteral(" (ENDPRODUCT_TYPE_ID = 'GENDPRODUCT_TYPE_ID') ");
    QString filter;
    BuildEndproductTypeFilter(SelectedCode, Level, QString(), filter);
    return filter;
}

QString EndproductCheckListStatement(const QString& FindCondition, const QString& NodeFilter) {
    return BuildListStatement(QStringLiteral("SELECT * FROM KV_ENDPRODUCT_CHECK_TABLE  "), FindCondition,
                              NodeFilter.trimmed(), QString());
}
