/*
 * Takes the client layout from its table to live controls: the rows are filled and read back,
 * turned into a placement, and applied to a form whose controls are found by name. The order is
 * fixed: StartPlacement, ApplyFieldLayout, then ApplyPlacementToControls with the data source to
 * bind to.
 */
#include <gtest/gtest.h>

#include "DataSourceUnit.h"
#include "FieldLayoutFixture.h"
#include "FieldLayoutTableUnit.h"
#include "FieldPlacementBinderUnit.h"
#include "FieldPlacementSetsUnit.h"
#include "FormsUnit.h"
#include "KVEditUnit.h"
#include "StdCtrlsUnit.h"

using FieldPlacementBinderTest = FieldLayoutFixture;

TEST_F(FieldPlacementBinderTest, TheClientEditorsControlsTakeTheirPlacesBindingsAndLabels) {
    ASSERT_TRUE(FillEmptyLayoutTable(ClientFieldLayout()));
    auto layout = OpenSqlQuery(MainDatabaseName, ClientFieldLayout().LayoutSql);
    const std::vector<TPlacedRow> rows = ReadPlacedRows(*layout);
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows.back().FieldName + ' ' + rows.back().Order, "CLIENT_TEXT_NOTE 22");

    TForm* form = CreateForm<TForm>(nullptr);
    auto clients = OpenSqlQuery(MainDatabaseName, "SELECT * FROM KV_CLIENT_TABLE");
    auto* source = new TDataSource(form);
    source->SetDataSet(clients.get());
    // The form gets just a few of the controls the placement names, so applying it must pass over
    // names the form does not have.
    auto* phone = Add<TKVDBEdit>(form, "KVDBEdit_CLIENT_PHONE", form);
    auto* employee = Add<TKVDBComboEdit>(form, "KVDBComboEdit_CLIENT_EMPLOYEE_NAME", form);
    auto* spare = Add<TKVDBEdit>(form, "KVDBEdit_CLIENT_TEXT_FIELD1", form);
    auto* address = Add<TLabel>(form, "Label21", form);
    auto* moved = Add<TLabel>(form, "Label9", form);
    for (TControl* c : std::initializer_list<TControl*>{phone, employee, spare})
        c->SetTabStop(true);

    TFieldPlacement p = StartPlacement(ClientEditorPlacement());
    ApplyFieldLayout(p, ClientEditorPlacement(), rows);
    ApplyPlacementToControls(p, form, source);
    // Slot 5 starts the second row, and slot 6 beside it is empty, so the width grows by one
    // column step: 135 + 201 = 336.
    EXPECT_EQ(QStringLiteral("%1,%2,%3").arg(phone->Left()).arg(phone->Top()).arg(phone->Width()), "63,30,336");
    EXPECT_EQ(phone->DataField(), "CLIENT_PHONE");
    EXPECT_EQ(phone->DataSource(), source);
    EXPECT_TRUE(phone->TabStop());
    EXPECT_LT(phone->TabOrder(), employee->TabOrder());
    EXPECT_EQ(employee->DataField(), "CLIENT_EMPLOYEE_NAME");
    EXPECT_EQ(employee->Left(), 465);
    EXPECT_EQ(spare->Top(), 1000);
    EXPECT_FALSE(spare->TabStop()) << "an editor out of sight takes no tab stop";
    EXPECT_TRUE(spare->DataField().isEmpty());
    // The address line moved up into empty row 3, so its caption is shown by that row's first
    // label, 9, and label 21 goes dark.
    EXPECT_FALSE(address->Visible());
    EXPECT_EQ(moved->Caption(), "客户地址");
    EXPECT_EQ(moved->Top(), 54);
    form->Free();
}
