/*
 * Opens the product card for the current row of a stock list, once the user's browse right has
 * been checked. The layout query is opened only if it is not active yet, so later calls reuse it
 * as it stands.
 */
#include "ProductCardStepUnit.h"

#include "EndproductFieldLayoutUnit.h"
#include "FieldLayoutTableUnit.h"
#include "KVChildUnit.h"
#include "KVFunUnit.h"
#include "KVQueryUnit.h"
#include "ListWindowStepsUnit.h"
#include "PickServiceUnit.h"
#include "SharedState.h"

void ShowProductCardOf(TComponent* Owner, TKVChild* Child, TKVQuery* List, TKVQuery* Layout, TUpdateSQL* LayoutUpdate,
                       TControl* Button) {
    if (!List->GetActive() || List->IsEmpty())
        return;
    static const QString program = QStringLiteral("产品库存资料管理");
    TProgramRights rights;
    Child->GetProgramRights(QStringLiteral("产品库存管理"), program, CurrentUserID, rights);
    if (!rights.Browse) {
        ShowWarningOwned(nullptr, QStringLiteral("您没有在程序\"") + program + QStringLiteral("\"中的权限"));
        return;
    }
    if (!Layout->GetActive())
        OpenSeededLayout(Layout, LayoutUpdate, EndproductFieldLayout());
    // Held to the end of the function, so the button is released on every way out, including an
    // exception from Execute.
    const TButtonHeld held(Button);
    std::unique_ptr<IProductCard> card = CreatePickService<IProductCard>(Owner);
    if (!card)
        return;
    // The card needs both its layout and its source before Execute runs.
    card->SetLayoutQuery(Layout);
    card->SetSourceDataSet(List);
    card->Execute();
}
