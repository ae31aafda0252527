#pragma once
// The framework fixture with the tables the pickers read: the code trees, suppliers, employees
// and the value lists.

#include "DataSchemaUnit.h"
#include "FrameworkFixture.h"
#include "ModalDriver.h"
#include "StaffSchemaUnit.h"
#include "ValueListSchemaUnit.h"

class PickersTest : public FrameworkTest {
protected:
    void SetUp() override {
        RegisterDataSchema();
        RegisterValueListSchema();
        RegisterStaffSchema();
        FrameworkTest::SetUp();
        CurrentCompanyName = QStringLiteral("青岚公司");
        CurrentDateText = QStringLiteral("2024-03-05");
    }
    // Rows of a code tree: (code, parent, name); ORDER_ID follows the given order.
    void Tree(const QString& table, const QString& id, const QString& name,
              const std::vector<std::array<QString, 3>>& rows) {
        int order = 0;
        for (const auto& [code, parent, caption] : rows)
            Exec(QStringLiteral("INSERT INTO %1 (%2, PRIOR_ID, %3, ORDER_ID) VALUES (%4, %5, %6, %7)")
                     .arg(table, id, name, QuotedStr(code), QuotedStr(parent), QuotedStr(caption))
                     .arg(++order));
    }
    int Count(const QString& sql) { return Value(sql).toInt(); }
};
