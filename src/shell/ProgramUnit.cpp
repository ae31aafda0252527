#include "ProgramUnit.h"

#include <QApplication>
#include <QDir>

#include "ApplicationUnit.h"
#include "CallerIdSchemaUnit.h"
#include "ClientsSchemaUnit.h"
#include "DataModuleUnit.h"
#include "DataSchemaUnit.h"
#include "DatabaseUnit.h"
#include "DeliverySchemaUnit.h"
#include "ExceptionTextsUnit.h"
#include "ProductsSchemaUnit.h"
#include "PurchasingSchemaUnit.h"
#include "SessionUnit.h"
#include "SharedState.h"
#include "StaffSchemaUnit.h"
#include "SysOptionsUnit.h"
#include "ValueListSchemaUnit.h"

const QString ApplicationTitle = QStringLiteral("青岚zezodered");

void RegisterAllSchemas() {
    RegisterDataSchema();
    RegisterClientsSchema();
    RegisterProductsSchema();
    RegisterDeliverySchema();
    RegisterCallerIdSchema();
    RegisterPurchasingSchema();
    RegisterStaffSchema();
    RegisterValueListSchema();
}

std::unique_ptr<QMainWindow> StartMainWindow() {
    EnsureDefaultAlias();
    delete DM;
    DM = new TDM;
    DatabaseMissing = false;
    DM->DataModuleCreate();
    if (DatabaseMissing) {
        delete DM;
        return nullptr;
    }
    GetAliasPath(DM->MainDatabase->AliasName(), DataDirectory);
    QDir().mkpath(DataDirectory);
    RegisterAllSchemas();
    DM->MainDatabase->SetConnected(true);
    ClearUnitDecimalsCache();
    LoadWarnStockShortage();

    auto window = std::make_unique<QMainWindow>();
    window->setObjectName(QStringLiteral("MainForm"));
    window->setWindowTitle(ApplicationTitle);
    return window;
}

void InstallExceptionHandler() {
    Application->OnException = [](TObject*, const Exception& E) { HandleAppException(E); };
}

int RunProgram() {
    QApplication::setApplicationDisplayName(ApplicationTitle);
    Application->SetTitle(ApplicationTitle);
    InstallExceptionHandler();
    auto window = StartMainWindow();
    if (!window)
        return 0;
    window->show();
    const int code = QApplication::exec();
    window.reset();
    ClearUnitDecimalsCache();
    delete DM;
    return code;
}
