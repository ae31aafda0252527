/*
 * Sets up the list of sold lines of one product: its query fields, columns, sort keys, print
 * fields, statement and caption. ResetLineColumns must run before ProductCaption, because it
 * stores the product captions that ProductCaption reads. In the SQL, A stands for the lines and B
 * for the bill header, and the base statement passed in has to define both.
 */
#include "SettledProductLinesUnit.h"

#include "DataSetUnit.h"
#include "LineColumnStepsUnit.h"
#include "SellBillRecordsUnit.h"
#include "SellLineListFieldsUnit.h"
#include "SettledBillListUnit.h"
#include "SharedState.h"
#include "SysOptionsUnit.h"

namespace {

// The bill's own caption global, else the header layout's caption, else Default; kept in Global.
QString BillCaption(QString& Global, TDataSet* HeaderLayout, const char* Field, const char* Default) {
    // A caption found once stays in the global, so later calls no longer search the layout.
    if (Global.isEmpty())
        Global = GetMasterFieldCaption(HeaderLayout, QString::fromLatin1(Field));
    if (Global.isEmpty())
        Global = QString::fromUtf8(Default);
    return Global;
}

bool IsMoneyColumn(const QString& Field) {
    return Field == QLatin1String("NDETAIL_SELL_MONEY") || Field == QLatin1String("NDETAIL_SELL_KICKBACK_MONEY") ||
           Field == QLatin1String("NDETAIL_SELL_SHOULD_MONEY");
}

TFieldsData Column(const QString& Field, const QString& Caption, int Width, const char* Type, const char* Footer) {
    TFieldsData entry;
    entry.FieldName = Field;
    entry.Caption = Caption;
    entry.DisplayWidth = Width;
    entry.DataType = QString::fromLatin1(Type);
    entry.Footer = QString::fromUtf8(Footer);
    entry.Visible = true;
    return entry;
}

// The condition of one product value: equal to the bound value, or, for an empty one, empty or null.
QString ValueCondition(const QString& Column, const QString& Param, const QString& Value) {
    // This form has no parameter, so the caller must bind a value only when it is not empty. The
    // brackets keep the OR together between the ANDs of the statement.
    if (Value.isEmpty())
        return QStringLiteral("(%1 IS NULL OR %1 = '')").arg(Column);
    return QStringLiteral("%1 = :%2").arg(Column, Param);
}

}  // namespace

const std::vector<TListField>& ProductLineQueryFields() {
    static const std::vector<TListField> fields = SellLineListFieldsAround(
        {{"STATUS", ftString, 10, fkData},
         {"BILL_ID", ftString, 16, fkData},
         {"BILL_DATE", ftDate, 0, fkData},
         {"BILL_TYPE", ftString, 16, fkData}},
        {});
    return fields;
}

QString GetMasterFieldCaption(TDataSet* HeaderLayout, const QString& Field) {
    // A null or closed layout counts as having no caption, which lets BillCaption go on to its
    // default.
    if (!HeaderLayout || !HeaderLayout->Active())
        return {};
    for (HeaderLayout->First(); !HeaderLayout->Eof(); HeaderLayout->Next())
        if (HeaderLayout->FieldByName(QStringLiteral("FIELD_NAME"))->AsString().trimmed() == Field)
            return HeaderLayout->FieldByName(QStringLiteral("FIELD_DISPLAY_NAME"))->AsString();
    return {};
}

// Status, bill number and bill date come first, then one column for each layout row. Sort captions
// and sort keys are appended in pairs, so the same index fits both lists.
TProductLineColumns ResetLineColumns(const std::vector<TLayoutRow>& LineRows, TDataSet* HeaderLayout,
                                     bool FinancialFormat) {
    TProductLineColumns result;
    TFieldsDataArray& columns = result.Columns;
    const auto print = [&result](const QString& Field, const QString& Caption) {
        result.PrintFields.push_back({Field, Caption, QStringLiteral("D"), false, true});
    };
    const QString billID = BillCaption(SellBillIDCaption, HeaderLayout, "BILL_ID", "单据编号");
    result.SortCaptions << billID;
    result.SortKeys << QStringLiteral("B.BILL_ID");
    columns.push_back(Column(QStringLiteral("STATUS"), QStringLiteral("状态"), 15, "C", "合计"));
    print(QStringLiteral("STATUS"), QStringLiteral("状态"));
    columns.push_back(Column(QStringLiteral("BILL_ID"), billID, 15, "C", "@Count"));
    print(QStringLiteral("BILL_ID"), billID);
    const QString billDate = BillCaption(SellBillDateCaption, HeaderLayout, "BILL_DATE", "单据日期");
    result.SortCaptions << billDate;
    result.SortKeys << QStringLiteral("B.BILL_DATE");
    columns.push_back(Column(QStringLiteral("BILL_DATE"), billDate, 10, "D", ""));
    print(QStringLiteral("BILL_DATE"), billDate);

    for (const TLayoutRow& row : LineRows) {
        QString type;
        GetFieldTypeCode(row.FieldType, type);
        TFieldsData entry = Column(row.FieldName, row.Caption, row.DisplayWidth, "", "");
        entry.DataType = type;
        KeepLineFieldCaption(row.FieldName, row.Caption);
        if (row.OrderType == QStringLiteral("是")) {
            result.SortCaptions << row.Caption;
            // The prefix ties the key to the line table, as B. does for the two header keys above.
            result.SortKeys << QStringLiteral("A.") + row.FieldName;
        }
        print(row.FieldName, row.Caption);
        if (type == QLatin1String("N"))
            entry.Footer = QStringLiteral("@Sum");
        // The record id is hidden on screen but keeps its column and its print field.
        if (row.FieldName == QLatin1String("DETAIL_RECORD_ID"))
            entry.Visible = false;
        if (row.FieldName == QLatin1String("DETAIL_SELL_PRICE")) {
            // Takes back the @Sum just given to numeric columns, since a total of unit prices
            // means nothing.
            entry.Footer.clear();
            print(QStringLiteral("DETAIL_REAL_SELL_PRICE"), QStringLiteral("实售单价"));
        }
        if (FinancialFormat && IsMoneyColumn(row.FieldName)) {
            UseFinancialMoneyFormat(entry);
            // Money columns are shown under the financial format whatever was set before.
            entry.Visible = true;
        }
        columns.push_back(entry);
    }
    // Brings both arrays to their fixed lengths: blank entries fill a short layout, and surplus
    // rows of a long one are cut.
    columns.resize(ProductLineEntryCount);
    result.PrintFields.resize(ProductLinePrintCount);
    return result;
}

// LineBase must already contain a WHERE, as the conditions are added with AND, and Order must
// bring its own leading space. Code 01 with an empty name gives A.ENDPRODUCT_ID = :ENDPRODUCT_ID
// AND (A.ENDPRODUCT_NAME IS NULL OR A.ENDPRODUCT_NAME = '').
QString ProductLineStatement(const QString& LineBase, const QString& Code, const QString& Name, const QString& Order) {
    return LineBase + QStringLiteral(" AND ") +
           ValueCondition(QStringLiteral("A.ENDPRODUCT_ID"), QStringLiteral("ENDPRODUCT_ID"), Code) +
           QStringLiteral(" AND ") +
           ValueCondition(QStringLiteral("A.ENDPRODUCT_NAME"), QStringLiteral("ENDPRODUCT_NAME"), Name) + Order;
}

// A part appears when its caption is known, even if its value is empty. Captions 编号 and 名称 with 01
// and 水 give "编号: 01  名称: 水".
QString ProductCaption(const QString& Code, const QString& Name) {
    QStringList parts;
    if (!EndproductIDCaption.isEmpty())
        parts << EndproductIDCaption + QStringLiteral(": ") + Code;
    if (!EndproductNameCaption.isEmpty())
        parts << EndproductNameCaption + QStringLiteral(": ") + Name;
    return parts.join(QStringLiteral("  "));
}
