/*
 * Chooses purchase row colours from a bill's status and type: PurchaseCellColours reads both from
 * the cell's row and passes the canvas colours by reference, so a change reaches the canvas
 * directly.
 */
#include "PurchaseRowColoursUnit.h"

#include "DataSetUnit.h"
#include "GridCanvasUnit.h"
#include "LayoutShowStepsUnit.h"
#include "StockBillRecordsUnit.h"

void PurchaseRowColours(const QString& Status, const QString& BillType, TColor& Brush, TColor& Font) {
    const bool selected = Brush == clHighlight;
    const bool stockIn = BillType == StockBillTypeIn;
    if (Status == StockStatusOpen) {
        if (selected) {
            Font = 14483408;
        } else {
            Brush = stockIn ? 15138781 : 15660031;
            Font = clWindowText;
        }
        return;
    }
    if (selected) {
        Font = clWhite;
        return;
    }
    // Brush is left alone for a stock-in bill, so it keeps the background it came in with.
    if (!stockIn)
        Brush = 16773375;
    Font = clWindowText;
}

void PurchaseCellColours(TField* Field, TCanvas* Canvas) {
    if (!Field || !Field->DataSet())
        return;
    TDataSet* row = Field->DataSet();
    PurchaseRowColours(ShownFieldText(row, "STATUS"), ShownFieldText(row, "BILL_TYPE"), Canvas->Brush->Color,
                       Canvas->Font->Color);
}
