#include "ProgramUnit.h"

#include <QApplication>

#include "ApplicationUnit.h"
#include "CallerIdSchemaUnit.h"
#include "CallerIdWindowsUnit.h"
#include "ClientsSchemaUnit.h"
#include "ClientsWindowsUnit.h"
#include "DBErrorsUnit.h"
#include "DataModuleUnit.h"
#include "DataSchemaUnit.h"
#include "DatabaseUnit.h"
#include "DeliverySchemaUnit.h"
#include "DeliveryWindowsUnit.h"
#include "EmployeeFieldLayoutUnit.h"
#include "ExceptionTextsUnit.h"
#include "KVFunUnit.h"
#include "KVGridLayoutSchemaUnit.h"
#include "MainFormUnit.h"
#include "ProductsSchemaUnit.h"
#include "ProductsWindowsUnit.h"
#include "PurchasingSchemaUnit.h"
#include "PurchasingWindowsUnit.h"
#include "ReportsSchemaUnit.h"
#include "RightsSchemaUnit.h"
#include "SellFieldLayoutUnit.h"
#include "SessionUnit.h"
#include "SharedState.h"
#include "ShellSchemaUnit.h"
#include "StaffSchemaUnit.h"
#include "StaffWindowsUnit.h"
#include "StartupUnit.h"
#include "SysOptionsUnit.h"
#include "ValueListSchemaUnit.h"

const QString ApplicationTitle = QStringLiteral("青岚zezodered");

void RegisterAllSchemas() {
    RegisterDataSchema();
    RegisterSellFieldLayoutSchema();
    RegisterEmployeeFieldLayoutSchema();
    RegisterClientsSchema();
    RegisterProductsSchema();
    RegisterDeliverySchema();
    RegisterCallerIdSchema();
    RegisterPurchasingSchema();
    RegisterStaffSchema();
    RegisterGridLayoutSchema();
    RegisterRightsSchema();
    RegisterValueListSchema();
    RegisterReportsSchema();
    RegisterShellSchema();
}

void RegisterAllWindows() {
    RegisterClientsWindows();
    RegisterProductsWindows();
    RegisterDeliveryWindows();
    RegisterCallerIdWindows();
    RegisterPurchasingWindows();
    RegisterStaffWindows();
    RegisterShellWindows();
}

namespace {
// The alias configuration, made on the first start; *Made tells whether it was made now. A
// configuration that cannot be read or written shows its refusal and gives False.
bool PrepareAliases(bool* Made) {
    try {
        Session().CheckConfigFile();
        *Made = EnsureDefaultAlias();
        return true;
    } catch (const EDatabaseFileError& e) {
        ShowError(DatabaseFileErrorText(e));
        return false;
    }
}

void FreeDataModule() {
    delete DM;
    DM = nullptr;
}
}  // namespace

std::unique_ptr<TForm> StartMainWindow() {
    FreeDataModule();
    bool firstStart = false;
    if (!PrepareAliases(&firstStart))
        return nullptr;
    DM = new TDM;
    DatabaseMissing = false;
    DM->DataModuleCreate();
    if (DatabaseMissing) {
        FreeDataModule();
        return nullptr;
    }
    GetAliasPath(DM->MainDatabase->AliasName(), DataDirectory);
    RegisterAllSchemas();
    if (!DM->ConnectMainDatabase(firstStart)) {
        FreeDataModule();
        return nullptr;
    }
    try {
        ClearUnitDecimalsCache();
        LoadSysOptions();
    } catch (const std::exception& e) {
        ShowError(DatabaseStartErrorText(e, DM->MainDatabase->FilePath()));
        FreeDataModule();
        return nullptr;
    }

    RegisterAllWindows();
    return std::unique_ptr<TForm>(CreateForm<TMainForm>(nullptr));
}

void InstallExceptionHandler() {
    Application->OnException = [](TObject*, const Exception& E) { HandleAppException(E); };
}

int RunProgram() {
    Application->SetTitle(ApplicationTitle);
    InstallExceptionHandler();
    return RunStartedProgram();
}
