/*
 * Registers the creators of two stock windows and the builders of two default print templates
 * under fixed keys. The lambdas do their work when called, not at registration, so
 * RegisterStockWindows only has to run before one of the keys is asked for.
 */
#include "StockWindowsUnit.h"

#include "DefaultTemplatesUnit.h"
#include "EndproductCheckFormUnit.h"
#include "EndproductCheckListUnit.h"
#include "EndproductCheckRulesUnit.h"
#include "EndproductMonthFieldLayoutUnit.h"
#include "EndproductMonthFormUnit.h"
#include "EndproductMonthRulesUnit.h"
#include "NumberLengthsUnit.h"
#include "WindowFactoryUnit.h"

void RegisterStockWindows() {
    RegisterWindowFactory(QStringLiteral("EndproductMonthForm"),
                          [](TComponent* Owner) -> TForm* { return CreateForm<TEndproductMonthForm>(Owner); });
    RegisterWindowFactory(QStringLiteral("EndproductCheckForm"),
                          [](TComponent* Owner) -> TForm* { return CreateForm<TEndproductCheckForm>(Owner); });
    RegisterDefaultTemplate(QStringLiteral("201600000003"), [] {
        // Stands in for the open layout query and must outlive the BuildLedgerColumns call, which
        // gets only the bare pointer. The two false arguments mean dates not sorted descending and
        // no financial format.
        const auto layout = DefaultTemplateLayout(EndproductMonthFieldLayout());
        TListFieldArrays arrays;
        BuildLedgerColumns(layout.get(), arrays, false, false);
        return TDefaultTemplate{{}, QStringLiteral("产品进出平衡台帐"), false, arrays.Print, {}, {}, *arrays.Columns};
    });
    RegisterDefaultTemplate(QStringLiteral("200700000048"), [] {
        LoadEndproductCheckCaptions();
        return TDefaultTemplate{{}, QStringLiteral("库房产品盘点报表"), false, EndproductCheckPrintFields(), {}, {}, {},
                                {{QStringLiteral("ENDPRODUCT_CHECK_ID"), EndproductCheckNumberLength()}}};
    });
}
