#include "StockBillViewUnit.h"

#include "ControlsUnit.h"
#include "KVFunUnit.h"
#include "PickServiceUnit.h"

void ShowStockBillView(const TStockBillViewInputs&, TControl* Button) {
    if (Button) Button->SetEnabled(false);
    ShowWarning(PickServiceMissingText(QStringLiteral("产品采购单据显示窗口")));
    if (Button) Button->SetEnabled(true);
}
