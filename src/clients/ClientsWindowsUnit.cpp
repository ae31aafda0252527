#include "ClientsWindowsUnit.h"

#include "ClientFormUnit.h"
#include "ClientRegionFormUnit.h"
#include "KVBaseFormUnit.h"
#include "PickServiceUnit.h"
#include "SelecShowClientFormUnit.h"
#include "SelectClientFormUnit.h"
#include "WindowFactoryUnit.h"

void RegisterClientsWindows() {
    RegisterWindowFactory(QStringLiteral("ClientRegionForm"),
                          [](TComponent* Owner) -> TForm* { return CreateForm<TClientRegionForm>(Owner); });
    RegisterWindowFactory(QStringLiteral("ClientForm"),
                          [](TComponent* Owner) -> TForm* { return CreateForm<TClientForm>(Owner); });
    // The caller's pointer is the lists' only owner: no component owns them as well.
    RegisterPickService<IClientPicker>([](TComponent*) -> std::unique_ptr<IClientPicker> {
        return std::unique_ptr<IClientPicker>(CreateForm<TSelectClientForm>(nullptr));
    });
    RegisterPickService<ICallerClientList>([](TComponent*) -> std::unique_ptr<ICallerClientList> {
        return std::unique_ptr<ICallerClientList>(CreateForm<TSelecShowClientForm>(nullptr));
    });
}
