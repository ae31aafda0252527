/*
 * Describes client regions once, with their table, use counts and editor form, and passes that
 * description with the caller's context to the shared menu steps.
 */
#include "ClientRegionMenuUnit.h"

#include "SetClientRegionFormUnit.h"

namespace {

// Built on the first call and kept until the program ends, so the reference stays valid between
// menu actions.
const TRegionMenuKind& ClientRegionMenu() {
    static const TRegionMenuKind kind{
        &ClientRegionTable, QStringLiteral("客户区域"), RegionLevelText,
        {RegionClientCount(QStringLiteral("有该客户区域下的客户资料,该客户区域不能删除")), RegionBillCount(RegionBillsText)},
        [](TComponent* Owner) -> TSetRegionForm* { return new TSetClientRegionForm(Owner); }};
    return kind;
}

}  // namespace

void MenuAddClientRegion(TRegionMenuContext& Context) { MenuAddRegion(ClientRegionMenu(), Context); }
void MenuEditClientRegion(TRegionMenuContext& Context) { MenuEditRegion(ClientRegionMenu(), Context); }
void MenuDeleteClientRegion(TRegionMenuContext& Context) { MenuDeleteRegion(ClientRegionMenu(), Context); }
