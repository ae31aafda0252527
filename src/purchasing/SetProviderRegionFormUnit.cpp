/*
 * Configures the shared region editor for provider regions through constructor arguments alone.
 */
#include "SetProviderRegionFormUnit.h"

TSetProviderRegionForm::TSetProviderRegionForm(TComponent* AOwner)
    : TSetRegionForm(AOwner,
                     {"SetProviderRegionForm", QStringLiteral("厂商区域编辑窗口"), QStringLiteral("厂商区域"), "KVEdit"}) {}
