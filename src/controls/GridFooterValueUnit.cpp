/*
 * Reads the totals in a grid's footer as text, one column at a time or as a whole row of Excel
 * cells.
 */
#include "GridFooterValueUnit.h"

#include "KVNDBGridUnit.h"
#include "MoneyFunUnit.h"

void GetGridFooterValue(TKVNDBGrid* Grid, const QString& FieldName, QString& Value) {
    Value.clear();
    if (!Grid || Grid->ColumnCount() <= 1) return;
    TColumnEh* column = Grid->ColumnOfField(FieldName);
    if (!column) return;
    Grid->FooterText(column);  // computes the values when they are out of date
    const TColumnFooterEh& footer = column->Footer();
    // Other footer types leave Value empty.
    const bool summed = footer.ValueType == fvtSum || footer.ValueType == fvtAvg || footer.ValueType == fvtCount;
    if (summed && footer.HasValue) Value = ShortestFloatText(footer.SumValue);
}

TExcelFieldArray GridExcelFooter(TKVNDBGrid* Grid, const TExcelFieldArray& Fields) {
    TExcelFieldArray footer;
    for (const TExcelFieldName& f : Fields) {
        QString value;
        if (f.Name.contains(QLatin1String("_MONEY")) || f.Name.contains(QLatin1String("_NUMBER")))
            GetGridFooterValue(Grid, f.Name, value);
        // Empty cells are added too, so footer cell and column keep the same position: SALE_MONEY
        // gets its total, CLIENT_NAME an empty cell.
        footer.push_back({f.Name, value});
    }
    return footer;
}
