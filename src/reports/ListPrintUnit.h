#pragma once
// The list printing of list windows: the chooser gets the template key and title, the
// print fields as its master fields, templates in the data folder, and the Excel export of the list
// with its report name, its columns and the grid's footers.

#include <QString>

#include "FieldsDataUnit.h"

class TDataSet;
class TKVNDBGrid;
class TSelectPrintTableForm;

struct TYearListPrint {
    QString PrintIndex;
    QString SingleTitle;
    QString ReportName;
    TPrintFieldsArray Fields;
    // The Excel columns: the print fields that name a field, among the first ExcelLimit (-1: all).
    int ExcelLimit = -1;
    // The grid's footers go under the columns whose field name holds "_MONEY" or "BILL_NUMBER", not
    // under every "_NUMBER".
    bool BillNumberFooters = false;
};

// Fills Chooser for printing List, shown in Grid.
void FillListPrintChooser(TSelectPrintTableForm* Chooser, const TYearListPrint& Inputs, TDataSet* List,
                          TKVNDBGrid* Grid);
