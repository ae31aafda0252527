/*
 * Create throws before any form exists, so it never returns.
 */
#include "KitbaseFormUnit.h"

TKitbaseForm* TKitbaseForm::Create(TComponent*) {
    throw EKitbaseCreate(QStringLiteral("不允许调用该方法"));
}
