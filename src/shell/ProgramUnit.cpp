/*
 * Brings the program up in a fixed order: instance lock, alias configuration, data module,
 * schemas, file recovery, connection, options, windows and finally the main form. Each step relies
 * on those before it. Once the lock is held, a step that refuses leaves through EndStart, which
 * undoes the data module and the lock together. The global DM is shared with other units and is
 * replaced at each start.
 */
#include "ProgramUnit.h"

#include <QApplication>

#include "ApplicationUnit.h"
#include "CallerIdSchemaUnit.h"
#include "CallerIdWindowsUnit.h"
#include "ClientFieldLayoutUnit.h"
#include "ClientPhoneFieldLayoutUnit.h"
#include "ClientsSchemaUnit.h"
#include "ClientsWindowsUnit.h"
#include "DBErrorsUnit.h"
#include "DataModuleUnit.h"
#include "DataSchemaUnit.h"
#include "DatabaseUnit.h"
#include "DeliverySchemaUnit.h"
#include "DeliveryWindowsUnit.h"
#include "EmployeeFieldLayoutUnit.h"
#include "EndproductMonthFieldLayoutUnit.h"
#include "ExceptionTextsUnit.h"
#include "KVFunUnit.h"
#include "KVGridLayoutSchemaUnit.h"
#include "MainFormUnit.h"
#include "ProductsSchemaUnit.h"
#include "ProductsWindowsUnit.h"
#include "PurchasingSchemaUnit.h"
#include "PurchasingWindowsUnit.h"
#include "ReportsSchemaUnit.h"
#include "RestoreSwapUnit.h"
#include "RightsSchemaUnit.h"
#include "SellFieldLayoutUnit.h"
#include "SessionUnit.h"
#include "SharedState.h"
#include "ShellSchemaUnit.h"
#include "SingleInstanceUnit.h"
#include "StaffSchemaUnit.h"
#include "StaffWindowsUnit.h"
#include "StockWindowsUnit.h"
#include "StartRepairUnit.h"
#include "StartupUnit.h"
#include "TabkitFormUnit.h"
#include "SysOptionsUnit.h"
#include "ValueListSchemaUnit.h"

const QString ApplicationTitle = QStringLiteral("青岚zezodered");

void RegisterAllSchemas() {
    RegisterDataSchema();
    RegisterSellFieldLayoutSchema();
    RegisterEmployeeFieldLayoutSchema();
    RegisterEndproductMonthFieldLayoutSchema();
    RegisterClientFieldLayoutSchema();
    RegisterClientPhoneFieldLayoutSchema();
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
    InstallTemplateDesigner();
    RegisterClientsWindows();
    RegisterProductsWindows();
    RegisterDeliveryWindows();
    RegisterCallerIdWindows();
    RegisterPurchasingWindows();
    RegisterStockWindows();
    RegisterStaffWindows();
    RegisterShellWindows();
}

namespace {
// One running copy: the lock is taken before anything of the installation is read or made, so a
// second copy is told that the program runs, not that its database is in use.
bool TakeProgramInstance() {
    // HeldFor is asked first, so a further start within the same process goes on with the lock it
    // already has.
    TSingleInstance& instance = ProgramInstance();
    if (instance.HeldFor(ApplicationTitle) || instance.Acquire(ApplicationTitle, {}))
        return true;
    ShowInstanceRefusal(instance, ApplicationTitle);
    return false;
}

// The alias configuration; *FirstStart tells whether this start makes the installation (its
// alias is written only once the database is made). A configuration that cannot be read shows
// its refusal and gives False.
bool PrepareAliases(bool* FirstStart) {
    // Only EDatabaseFileError becomes a message and False; any other exception passes on to the
    // caller.
    try {
        Session().CheckConfigFile();
        *FirstStart = EnsureDefaultAlias();
        return true;
    } catch (const EDatabaseFileError& e) {
        ShowError(DatabaseFileErrorText(e));
        return false;
    }
}

bool SaveFirstStartAlias() {
    try {
        SaveDefaultAlias();
        return true;
    } catch (const EDatabaseFileError& e) {
        ShowError(DatabaseFileErrorText(e));
        return false;
    }
}

// Resetting DM makes a second call harmless, as deleting a null pointer does nothing, and leaves
// no dangling pointer for other users of DM.
void FreeDataModule() {
    delete DM;
    DM = nullptr;
}

// The data module goes before the lock, so another copy cannot take the lock while this one still
// has its data module. The null result lets callers write "return EndStart()".
std::unique_ptr<TForm> EndStart() {
    FreeDataModule();
    ProgramInstance().Release();
    return nullptr;
}
}  // namespace

std::unique_ptr<TForm> StartMainWindow() {
    FreeDataModule();
    Application->SetTitle(ApplicationTitle);
    // Returns directly, not through EndStart, because the lock was not obtained and the data
    // module is already gone.
    if (!TakeProgramInstance())
        return nullptr;
    bool firstStart = false;
    if (!PrepareAliases(&firstStart))
        return EndStart();
    DM = new TDM;
    // Cleared before DataModuleCreate and read right after it, so a value left from an earlier
    // start cannot end this one.
    DatabaseMissing = false;
    DM->DataModuleCreate();
    if (DatabaseMissing)
        return EndStart();
    // Fills DataDirectory, which the restore recovery below needs.
    GetAliasPath(DM->MainDatabase->AliasName(), DataDirectory);
    RegisterAllSchemas();
    // Recovery and the repair offer come before ConnectMainDatabase, while the start has not yet
    // connected to the database file.
    RecoverRestoreStaging(DataDirectory, DM->MainDatabase->FileName());
    OfferRepairAtStart();
    // The short circuit matters: the alias is saved only on a first start and only after the
    // connection succeeded. If saving fails, the start ends too.
    if (!DM->ConnectMainDatabase(firstStart) || (firstStart && !SaveFirstStartAlias()))
        return EndStart();
    try {
        // Drops decimals cached during an earlier start before the options of this database are
        // loaded.
        ClearUnitDecimalsCache();
        LoadSysOptions();
    } catch (const std::exception& e) {
        ShowError(DatabaseStartErrorText(e, DM->MainDatabase->FilePath()));
        return EndStart();
    }

    RegisterAllWindows();
    // The form has no owner component; the returned pointer owns it.
    return std::unique_ptr<TForm>(CreateForm<TMainForm>(nullptr));
}

void InstallExceptionHandler() {
    Application->OnException = [](TObject*, const Exception& E) { HandleAppException(E); };
}

// The handler is installed before RunStartedProgram, so it is in place when the program's events
// begin.
int RunProgram() {
    Application->SetTitle(ApplicationTitle);
    InstallExceptionHandler();
    return RunStartedProgram();
}
