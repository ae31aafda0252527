/*
 * Registers factories that create the department and employee windows by name, together with a
 * builder that turns the default employee field layout into the default template of the employee
 * list.
 */
#include "StaffWindowsUnit.h"

#include "DefaultTemplatesUnit.h"
#include "DeptFormUnit.h"
#include "EmployeeFieldLayoutUnit.h"
#include "EmployeeFormUnit.h"
#include "EmployeeListRulesUnit.h"
#include "WindowFactoryUnit.h"

void RegisterStaffWindows() {
    RegisterWindowFactory(QStringLiteral("DeptForm"),
                          [](TComponent* Owner) -> TForm* { return CreateForm<TDeptForm>(Owner); });
    RegisterWindowFactory(QStringLiteral("EmployeeForm"),
                          [](TComponent* Owner) -> TForm* { return CreateForm<TEmployeeForm>(Owner); });
    RegisterDefaultTemplate(QStringLiteral("200700000010"), [] {
        const auto layout = DefaultTemplateLayout(EmployeeFieldLayout());
        TListFieldArrays arrays;
        // Must run before the return, which reads arrays.Print and dereferences arrays.Columns.
        BuildEmployeeListArrays(layout.get(), arrays);
        return TDefaultTemplate{{}, QStringLiteral("员工资料"), false, arrays.Print, {}, {}, *arrays.Columns};
    });
}
