#include "ClientsWindowsUnit.h"

#include "ClientFieldLayoutUnit.h"
#include "ClientFormUnit.h"
#include "ClientListRulesUnit.h"
#include "DefaultTemplatesUnit.h"
#include "FieldLayoutTableUnit.h"
#include "ClientRegionFormUnit.h"
#include "KVBaseFormUnit.h"
#include "PickServiceUnit.h"
#include "QueryUnit.h"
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
    RegisterDefaultTemplate(QStringLiteral("201600000001"), [] {
        const auto layout = OpenSeededLayoutRows(ClientFieldLayout());
        TListFieldArrays arrays;
        BuildClientListArrays(layout.get(), arrays, false);
        return TDefaultTemplate{{}, QStringLiteral("客户资料"), false, arrays.Print, {}, {}, *arrays.Columns};
    });
}
