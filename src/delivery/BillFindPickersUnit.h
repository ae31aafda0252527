#pragma once
// The value lists the find dialogs over settled delivery bills and lines offer: the six bill texts,
// the two line texts, the collector (an employee filter) and the client region. The employee and
// region pickers are made on first need and kept, owned by Owner.

#include <QString>

class TComponent;
class TSelectClientRegionForm;
class TSelectEmployeeForm;

class TBillFindPickers {
public:
    explicit TBillFindPickers(TComponent* Owner) : FOwner(Owner) {}

    // The find dialog's popup event for the field FieldName; fields without a list are left alone.
    void Pick(QString& Value, QString& ID, const QString& FieldName);
    TSelectEmployeeForm* EmployeePicker();

private:
    TComponent* FOwner;
    TSelectEmployeeForm* FEmployee = nullptr;
    TSelectClientRegionForm* FRegion = nullptr;
};
