/*
 * Connects the product windows to the rest of the program, which reaches them by name or by
 * interface. RegisterProductsWindows sets the stocktaking hook, the window factories, the pick
 * services and a default print template; the objects themselves are created when the registered
 * functions run.
 */
#include "ProductsWindowsUnit.h"

#include "CostPriceFormUnit.h"
#include "DecimalFormUnit.h"
#include "DefaultTemplatesUnit.h"
#include "EndProductFormUnit.h"
#include "EndproductTypeFormUnit.h"
#include "EndproductUnitFormUnit.h"
#include "EndproductFieldLayoutUnit.h"
#include "FieldLayoutTableUnit.h"
#include "ProductListRulesUnit.h"
#include "QueryUnit.h"
#include "SelectEditEndproductCheckFormUnit.h"
#include "SelectEndproductEditFormUnit.h"
#include "ShowEndProductFormUnit.h"
#include "ModalDialogUnit.h"
#include "WindowFactoryUnit.h"

namespace {
// The stocktaking records of the product list's current product, shown modally.
void OpenStocktaking(const TProductStocktakingRequest& Request) {
    // Everything the window reads on showing must be set before ExecuteDialog. With an empty
    // SelectHead it would list nothing, and without ProductQuery a new record would get no product
    // data.
    auto* form = CreateForm<TSelectEditEndproductCheckForm>(nullptr);
    form->Rights = Request.Rights;
    form->ProductQuery = Request.List->Query;
    form->ProductTypeQuery = Request.List->Query_Type;
    form->EmployeePicker = Request.List->EmployeePicker;
    // AmountRule in the request's list is a pair of decimals and rule, split here into two
    // members; the price settings come as two separate values.
    form->AmountDecimals = Request.List->AmountRule.Decimals;
    form->AmountRule = Request.List->AmountRule.Rule;
    form->PriceDecimals = Request.List->PriceDecimals;
    form->PriceRule = Request.List->PriceRule;
    form->ProductCondition = Request.Condition;
    form->SelectHead = Request.ListStatement;
    form->KV3DLabel1->SetCaption(Request.Title);
    ExecuteDialog(form);
}
}  // namespace

void RegisterProductsWindows() {
    // The product list calls through this hook, so it needs no knowledge of the stocktaking form.
    OpenProductStocktaking = OpenStocktaking;
    RegisterWindowFactory(QStringLiteral("EndProductForm"),
                          [](TComponent* Owner) -> TForm* { return CreateForm<TEndProductForm>(Owner); });
    RegisterWindowFactory(QStringLiteral("EndproductTypeForm"),
                          [](TComponent* Owner) -> TForm* { return CreateForm<TEndproductTypeForm>(Owner); });
    RegisterWindowFactory(QStringLiteral("EndproductUnitForm"),
                          [](TComponent* Owner) -> TForm* { return CreateForm<TEndproductUnitForm>(Owner); });
    RegisterWindowFactory(QStringLiteral("DecimalForm"),
                          [](TComponent* Owner) -> TForm* { return CreateForm<TDecimalForm>(Owner); });
    RegisterWindowFactory(QStringLiteral("SelectEditEndproductCheckForm"), [](TComponent* Owner) -> TForm* {
        return CreateForm<TSelectEditEndproductCheckForm>(Owner);
    });
    // The pick services return a unique_ptr, so the caller owns the object, unlike the raw form
    // pointers of the window factories above.
    RegisterPickService<IProductPicker>(
        [](TComponent* Owner) -> std::unique_ptr<IProductPicker> { return std::make_unique<TProductPicker>(Owner); });
    RegisterPickService<IProductCard>(
        [](TComponent* Owner) -> std::unique_ptr<IProductCard> { return std::make_unique<TProductCard>(Owner); });
    RegisterPickService<ICostPricePopup>(
        [](TComponent* Owner) -> std::unique_ptr<ICostPricePopup> { return std::make_unique<TCostPricePopup>(Owner); });
    // Printed by every user: without the cost columns.
    RegisterDefaultTemplate(QStringLiteral("201600000002"), [] {
        // The layout rows are read each time this function runs, not at registration. The pointer
        // has to live until BuildProductListArrays has finished with the rows.
        const auto layout = OpenSeededLayoutRows(EndproductFieldLayout());
        TListFieldArrays arrays;
        BuildProductListArrays(layout.get(), arrays, {});
        return TDefaultTemplate{{}, QStringLiteral("产品资料"), false, arrays.Print, {}, {}, *arrays.Columns};
    });
}
