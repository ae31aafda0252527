#pragma once
// Steps the purchase bill and payment lists share: the column entries handed to the query, grid
// and find dialog, and the documents windows of the current row; for the bill lists also the entry
// window's settings and the list's print.

#include <QString>
#include <functional>

#include "FieldsDataUnit.h"
#include "ListFieldArraysUnit.h"
#include "PurchaseBillStatusUnit.h"

class TControl;
class TDataSet;
class TFindFormDialog;
class TKVNDBGrid;
class TKVQuery;
class TSelectPrintTableForm;
class TSelectStockEndproductDetailForm;
class TSelectStockEndproductFileForm;
struct TProgramRights;
struct TPurchaseBillOptions;

// What the bill lists call before they show the entry window and the documents window (tests
// answer them there), and the status chooser of "审核".
struct TPurchaseListHooks {
    std::function<void(TSelectStockEndproductDetailForm*)> ShowEntryWindow;
    std::function<void(TSelectStockEndproductFileForm*)> ShowFileWindow;
    TPurchaseStatusChooser ChooseStatus = ChoosePurchaseBillStatus;
};

// Columns to the list's query, its grid (when it has one) and its find dialog.
void GiveListColumns(const TFieldsDataArrayRef& Columns, TKVQuery* Query, TKVNDBGrid* Grid, TFindFormDialog* Find);

// The numbering, tax and decimals of the bill lists to their entry window.
void GiveEntryOptions(TSelectStockEndproductDetailForm* Entry, const TPurchaseBillOptions& Options);
// The documents of the current bill of Bills with Button disabled meanwhile, shown by Show when
// set (else modally); on an empty list the warning alone.
void ShowStockBillDocuments(TDataSet* Bills, const TProgramRights& Rights, TControl* Button,
                            const std::function<void(TSelectStockEndproductFileForm*)>& Show);
// A bill list's print: Chooser filled for Bills (the print fields, Excel over the first
// StockBillExcelLimit of them, footers under the money and bill number columns) and shown.
void PrintStockBillList(TSelectPrintTableForm* Chooser, TKVQuery* Bills, TKVNDBGrid* Grid,
                        const TPrintFieldsArray& Fields, const QString& PrintIndex, const QString& SingleTitle,
                        const QString& ReportName);

// The payment columns from Layout, the provider number and name captioned from ProviderLayout
// (the caption globals take them).
void BuildPaymentColumns(TDataSet* Layout, TDataSet* ProviderLayout, TListFieldArrays& Arrays);
// The payment stamps shown after a load.
void ShowPaymentStamps(TDataSet* Payments);
// The documents of the current payment of Payments with Button disabled meanwhile; on an empty
// list the warning alone.
void ShowPaymentDocumentsHeld(TDataSet* Payments, const TProgramRights& Rights, TControl* Button);
