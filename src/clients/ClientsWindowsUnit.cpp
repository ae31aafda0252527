#include "ClientsWindowsUnit.h"

#include "ClientRegionFormUnit.h"
#include "KVBaseFormUnit.h"
#include "WindowFactoryUnit.h"

void RegisterClientsWindows() {
    RegisterWindowFactory(QStringLiteral("ClientRegionForm"),
                          [](TComponent* Owner) -> TForm* { return CreateForm<TClientRegionForm>(Owner); });
}
