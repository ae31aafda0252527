/*
 * Gives the shared region window its client names and captions and adds no behaviour of its own.
 */
#include "SetClientRegionFormUnit.h"

TSetClientRegionForm::TSetClientRegionForm(TComponent* AOwner)
    : TSetRegionForm(AOwner, {"SetClientRegionForm", QStringLiteral("客户区域编辑窗口"), QStringLiteral("客户区域"), "Edit"}) {}
