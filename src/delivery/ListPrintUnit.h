#pragma once
// The list printing of the settled-year windows: the chooser gets the template key and title, the
// print fields as its master fields, templates in the data folder, and the Excel export of the list
// with its report name, its columns and the grid's footers.

#include <QString>
#include <QStringList>

#include "FieldsDataUnit.h"

class TDataSet;
class TKVNDBGrid;
class TSelectPrintTableForm;

struct TListPrintInputs {
    QString PrintIndex;
    QString SingleTitle;
    QString ReportName;
    TPrintFieldsArray Fields;
    // The Excel columns: the print fields that name a field, among the first ExcelLimit (-1: all).
    int ExcelLimit = -1;
    // A column gets the grid's footer when its field name holds one of these.
    QStringList FooterMarks = {QStringLiteral("_MONEY"), QStringLiteral("_NUMBER")};
};

// Fills Chooser for printing List, shown in Grid.
void FillListPrintChooser(TSelectPrintTableForm* Chooser, const TListPrintInputs& Inputs, TDataSet* List,
                          TKVNDBGrid* Grid);
