#pragma once
// Bases for the fake pick services of tests: the set-up calls a test does not look at are taken
// without use, so a fake overrides only what it records or answers.

#include "PickServiceUnit.h"

// A client picker or a caller's client list that records the find condition it is handed into
// condition and params (kept by the test) and takes its queries and pickers without use.
template <class Service>
class TFakeClientService : public Service {
public:
    TFakeClientService(QString& condition, TSqlParams& params) : FCondition(condition), FParams(params) {}
    void SetLayoutQuery(TKVQuery*) override {}
    void SetRegionQuery(TKVQuery*) override {}
    void SetRegionPicker(TSelectClientRegionForm*) override {}
    void SetEmployeePicker(TSelectEmployeeForm*) override {}
    void SetFindCondition(const QString& Condition, const TSqlParams& Params) override {
        FCondition = Condition;
        FParams = Params;
    }

private:
    QString& FCondition;
    TSqlParams& FParams;
};

// A caller's bill list that takes its queries, pickers and rights without use.
class TFakeCallerBillList : public ICallerBillList {
public:
    void SetRegionQuery(TKVQuery*) override {}
    void SetClientLayoutQuery(TKVQuery*) override {}
    void SetEmployeePicker(TSelectEmployeeForm*) override {}
    void SetProductPicker(IProductPicker*) override {}
    void SetProductTypePicker(TSelectEndproductTypeForm*) override {}
    void SetRegionPicker(TSelectClientRegionForm*) override {}
    void SetRights(const TProgramRights&) override {}
};
