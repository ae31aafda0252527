#pragma once
// Steps the purchase analysis windows and their popups take alike: the shown copies of a purchase
// line's stored values, lookup fields, the supplier-region tree, layout tables opened with their
// seed rows, and printing with the shown sums' footers under the Excel columns.

#include <QString>
#include <vector>

#include "FieldLayoutKindUnit.h"
#include "FieldsDataUnit.h"
#include "SelectPrintTableFormUnit.h"

class TComponent;
class TDataSet;
class TKVNDBGrid;
class TKVQuery;
class TKVTreeView;
class TSelectEmployeeForm;
class TSelectProviderRegionForm;
class TTreeNode;

// A shown copy of a purchase line's value (NDETAIL_…) and the stored column it copies.
struct TShownCopy {
    const char* Shown;
    const char* Stored;
};
const std::vector<TShownCopy>& PurchaseLineShownCopies();
// Each shown copy of the row takes its stored value ('' where the row lacks it).
void CopyShownValues(TDataSet* Row);

// Field of Data looks up the same-named field of Source by Key.
void BindLookupField(TDataSet* Data, const char* Field, const char* Key, TDataSet* Source);

// A default row of a layout table.
TLayoutRow PurchaseLayoutRow(int Order, const char* Name, const char* Caption, const char* Type, const char* Find,
                             int Width, int DisplayWidth, bool Sort = false);
// The purchase-line rows an empty line layout is given: the unit at position 4 (by type) or 5 (by
// region, the shown sums one further on).
const std::vector<TLayoutRow>& PurchaseLineSeedRows(bool UnitAtFive);

// The supplier-region tree under its root "G001" "厂商区域" on the main database.
void SetUpProviderRegionTree(TKVTreeView* Tree);
// The level statements of the supplier-region tree before Node expands.
void SetProviderRegionLevelSql(TKVTreeView* Tree, const TTreeNode* Node);

// Opens Query on the kind's layout table in field order, first giving an empty table Rows when
// given; a table the database does not hold is left closed.
void OpenPurchaseLayout(TKVQuery* Query, const TFieldLayoutKind& Kind, const std::vector<TLayoutRow>* Rows);

// The find dialog's value pickers of a purchase line's fields: the bill's region (alias B) where
// RegionPicker is given, the two spare line texts and the bill's employee; a picker is made once,
// owned by Owner, and kept. False for another field.
bool PickPurchaseLineFindValue(TComponent* Owner, QString& Value, QString& ID, const QString& FieldName,
                               TSelectProviderRegionForm** RegionPicker, TSelectEmployeeForm*& EmployeePicker);

// The grid's footer under each Excel column whose field name holds "NDETAIL", empty elsewhere.
TExcelFieldArray ShownSumsExcelFooter(const TExcelFieldArray& Fields, TKVNDBGrid* Grid);
// Prints Inputs.List through Chooser: its list print set up with the Excel columns of its print
// fields and the shown sums' footer under them, then the chooser shown.
void PrintWithShownSums(TSelectPrintTableForm* Chooser, TListPrintInputs Inputs, TKVNDBGrid* Grid);
