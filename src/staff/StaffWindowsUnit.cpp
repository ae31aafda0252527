#include "StaffWindowsUnit.h"

#include "DeptFormUnit.h"
#include "EmployeeFormUnit.h"
#include "WindowFactoryUnit.h"

void RegisterStaffWindows() {
    RegisterWindowFactory(QStringLiteral("DeptForm"),
                          [](TComponent* Owner) -> TForm* { return CreateForm<TDeptForm>(Owner); });
    RegisterWindowFactory(QStringLiteral("EmployeeForm"),
                          [](TComponent* Owner) -> TForm* { return CreateForm<TEmployeeForm>(Owner); });
}
