/*
 * Ties the shared layout designer to the provider layout. Here RunGridLayoutDesigner receives the
 * grid together with the form, so this function has no cleanup step of its own.
 */
#include "SetProviderFieldFormUnit.h"

#include "KVFunUnit.h"
#include "ProviderFieldLayoutUnit.h"
#include "SelectProviderFieldFormUnit.h"

TSetProviderFieldForm::TSetProviderFieldForm(TComponent* AOwner)
    : TFieldLayoutForm(AOwner, ProviderFieldLayout(), QStringLiteral("SetProviderFieldForm")) {
    CreateSlotDialog = [] { return CreateForm<TSelectProviderFieldForm>(nullptr); };
}

bool DesignProviderLayout(TDataSet* LayoutQuery, TKVNDBGrid* Grid) {
    return RunGridLayoutDesigner(CreateForm<TSetProviderFieldForm>(nullptr), LayoutQuery, Grid);
}
