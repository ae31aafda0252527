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
    RegisterPickService<IClientPicker>([](TComponent* Owner) -> std::unique_ptr<IClientPicker> {
        return std::unique_ptr<IClientPicker>(CreateForm<TSelectClientForm>(Owner));
    });
    RegisterPickService<ICallerClientList>([](TComponent* Owner) -> std::unique_ptr<ICallerClientList> {
        return std::unique_ptr<ICallerClientList>(CreateForm<TSelecShowClientForm>(Owner));
    });
}
