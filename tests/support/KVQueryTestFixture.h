/*
 * Provides what tests of TKVQuery need around the query: two tables, editing queries with
 * generated update statements, and fakes in place of a window's parts. MakeBillQuery and
 * MakeLineQuery both build through MakeQuery, and the Window member owns the results. The fakes do
 * no real work but keep the last value or a count of calls in public fields, which a test sets
 * beforehand or reads afterwards. TearDown frees the components before the database closes.
 */
#pragma once
// A small bill table (and its lines) in a fresh main database, queries over it set up as a window
// sets up its editing query, and stand-ins for the window's grid, data source and controls.

#include <QLineEdit>
#include <QWidget>
#include <memory>
#include <vector>

#include "FieldsUnit.h"
#include "KVQueryUnit.h"
#include "MainDatabaseFixture.h"
#include "QueryUnit.h"
#include "RecordingPresenter.h"
#include "SysUtilsUnit.h"
#include "UpdateSqlUnit.h"

// The window that owns the queries and controls.
class TTestWindow : public QWidget, public TComponent {
public:
    TTestWindow() { TComponent::SetName(QStringLiteral("TestForm")); }
};

// An edit control bound to a field of a query.
class TTestEdit : public QLineEdit, public TComponent, public IKVFocusColorControl, public IKVDataFieldControl {
public:
    // The window is both the Qt parent and the component owner, so TearDown's loop deletes the
    // edit too. Without a data set the edit is unbound: BoundDataSet gives null and BoundFieldName
    // an empty text.
    TTestEdit(TTestWindow* owner, const QString& name, const TDataSet* dataSet = nullptr, const QString& field = {})
        : QLineEdit(owner), TComponent(owner), FDataSet(dataSet), FField(field) {
        TComponent::SetName(name);
    }
    void ApplyFocusColor(int Color) override { FocusColor = Color; }
    const TDataSet* BoundDataSet() const override { return FDataSet; }
    QString BoundFieldName() const override { return FField; }
    // Holds the last colour applied; -1 means none was applied yet.
    int FocusColor = -1;

private:
    const TDataSet* FDataSet;
    QString FField;
};

// Stands in for a window's grid without drawing anything. Switches such as HasLists, WithOrder and
// Footers decide what the query is told; the rest records what it asked for.
class TFakeDataGrid : public IKVDataGrid {
public:
    int GridTag() const override { return Tag; }
    void SetGridEnabled(bool value) override { Enabled = value; }
    void LoadLayout() override { ++Loads; }
    // Clearing HasLists makes this return null, the case of a grid that has no layout lists.
    TKVGridLayoutLists* LayoutLists() override { return HasLists ? &Lists : nullptr; }
    bool LayoutWithOrder() const override { return WithOrder; }
    // Only notes the name; the row stays in Lists, so a test checks Deleted and not the lists.
    void DeleteFieldLayout(const QString& name) override { Deleted.push_back(name); }
    void SetLayoutApplied(bool value) override { Applied = value; }
    // Shares its flag with SetLayoutApplied, so Applied tells the latest state but not which of
    // the two calls set it.
    void ApplyLayout() override { Applied = true; }
    void SetColWidthChange(bool value) override { RecordWidths = value; }
    bool FooterSumsActive() const override { return Footers; }
    void RecalcFooterSums() override { ++Recalcs; }

    // Adds the field at the same index of the parallel lists, and with equal layout and loaded
    // values, so the row starts out unchanged: a width of 80 is stored as "80" in both width
    // lists. Set WithOrder first, or the order is dropped and the order lists stay shorter than
    // the others.
    void AddRow(const QString& field, int pixels, int order = 0) {
        Lists.LayoutFields.Add(field);
        Lists.LoadedFields.Add(field);
        Lists.LayoutWidths.Add(QString::number(pixels));
        Lists.LoadedWidths.Add(QString::number(pixels));
        if (WithOrder) {
            Lists.LayoutOrders.Add(QString::number(order));
            Lists.LoadedOrders.Add(QString::number(order));
        }
    }

    int Tag = 0;
    bool Enabled = true;
    int Loads = 0;
    bool HasLists = true;
    bool WithOrder = false;
    TKVGridLayoutLists Lists;
    std::vector<QString> Deleted;
    bool Applied = false;
    bool RecordWidths = true;
    bool Footers = false;
    int Recalcs = 0;
};

// Stands in for a data source that follows the query's state; it starts with the colour active, so
// a test can see it being switched off.
class TFakeDataSource : public IKVStateFollower {
public:
    bool ActiveColor() const override { return Following; }
    void SetActiveColor(bool value) override { Following = value; }
    bool Following = true;
};

class KVQueryTest : public MainDatabaseFixture {
protected:
    // The tables are created directly by SQL, after the base class has opened the database. The
    // bill mixes text, integer, real, date and boolean columns, and no foreign key ties a line to
    // a bill, so lines can be stored alone.
    void SetUp() override {
        MainDatabaseFixture::SetUp();
        Exec(
            "CREATE TABLE KV_BILL_TABLE (BILL_ID VARCHAR(20) PRIMARY KEY, CLIENT_NAME VARCHAR(40), "
            "ORDER_ID INTEGER, CODE VARCHAR(20), STATUS VARCHAR(10), AMOUNT REAL, BILL_DATE DATE, PAID BOOLEAN, "
            "EDIT_NAME VARCHAR(20), EDIT_DATE VARCHAR(10), VERIFY_NAME VARCHAR(20), VERIFY_DATE VARCHAR(10))");
        Exec(
            "CREATE TABLE KV_LINE_TABLE (LINE_ID VARCHAR(20) PRIMARY KEY, BILL_ID VARCHAR(20), "
            "PRODUCT VARCHAR(40), STATUS VARCHAR(10))");
    }

    // Each deleted component leaves its owner's list, which is what ends the loop. Going from the
    // last one keeps the remaining indexes valid. Queries must be gone before the base class takes
    // the database down.
    void TearDown() override {
        while (Window.ComponentCount() > 0) delete Window.Components(Window.ComponentCount() - 1);
        MainDatabaseFixture::TearDown();
    }

    void Exec(const QString& sql) { DM->MainDatabase->Execute(sql); }
    // Reads through a query of its own, so it shows what has reached the table and not edits still
    // cached in the query under test. A result without rows gives an empty text, which a
    // comparison cannot tell from a stored empty one.
    QString Value(const QString& sql) {
        auto q = std::make_unique<TQuery>();
        q->SetDatabaseName(MainDatabaseName);
        q->SQL().SetText(sql);
        q->Open();
        return q->IsEmpty() ? QString() : q->Fields(0)->AsString();
    }
    // QuotedStr doubles quotes inside the texts, so a client name may contain one. A status left
    // out is stored as an empty text, while columns not named here stay NULL.
    void AddBill(const QString& id, const QString& client, const QString& status = {}, int order = 0) {
        Exec(
            QStringLiteral("INSERT INTO KV_BILL_TABLE (BILL_ID, CLIENT_NAME, STATUS, ORDER_ID) VALUES (%1, %2, %3, %4)")
                .arg(QuotedStr(id), QuotedStr(client), QuotedStr(status))
                .arg(order));
    }

    // An editing query over a table as windows design it: cached updates, live, an update object
    // keyed on KeyField, TableName, and the window as owner.
    TKVQuery* MakeQuery(const QString& table, const QString& keyField, const QStringList& columns) {
        // The window owns both objects, so a test uses the returned pointer but does not delete
        // it.
        auto* query = new TKVQuery(&Window);
        auto* update = new TUpdateSQL(&Window);
        QStringList sets, params;
        for (const QString& c : columns) {
            sets << QStringLiteral("  %1 = :%1").arg(c);
            params << QLatin1Char(':') + c;
        }
        // For the column STATUS and the key LINE_ID this gives "STATUS = :STATUS" and "LINE_ID =
        // :OLD_LINE_ID". The OLD_ parameter carries the value from before the edit, so a row is
        // still found when its key itself was changed.
        update->ModifySQL().SetText(QStringLiteral("update %1\nset\n%2\nwhere\n  %3 = :OLD_%3")
                                        .arg(table, sets.join(QStringLiteral(",\n")), keyField));
        // Names and parameters come from the same loop order, so the two lists match position by
        // position.
        update->InsertSQL().SetText(
            QStringLiteral("insert into %1\n  (%2)\nvalues\n  (%3)").arg(table, columns.join(", "), params.join(", ")));
        update->DeleteSQL().SetText(QStringLiteral("delete from %1\nwhere\n  %2 = :OLD_%2").arg(table, keyField));
        query->SetDatabaseName(MainDatabaseName);
        // Posted edits stay in the query until they are applied, and the statements of the update
        // object then write them.
        query->SetCachedUpdates(true);
        query->SetRequestLive(true);
        query->SetUpdateObject(update);
        query->SetTableName(table);
        query->SetName(QStringLiteral("Query"));
        return query;
    }
    // Names all columns of the bill table. A column added to the table but not here would be
    // missing from the generated statements, and edits to it would not be stored.
    TKVQuery* MakeBillQuery() {
        return MakeQuery(QStringLiteral("KV_BILL_TABLE"), QStringLiteral("BILL_ID"),
                         {"BILL_ID", "CLIENT_NAME", "ORDER_ID", "CODE", "STATUS", "AMOUNT", "BILL_DATE", "PAID",
                          "EDIT_NAME", "EDIT_DATE", "VERIFY_NAME", "VERIFY_DATE"});
    }
    TKVQuery* MakeLineQuery() {
        return MakeQuery(QStringLiteral("KV_LINE_TABLE"), QStringLiteral("LINE_ID"),
                         {"LINE_ID", "BILL_ID", "PRODUCT", "STATUS"});
    }
    // Builds one field entry; without a data type that member is empty, and members not set here
    // keep their defaults.
    static TFieldsData Field(const QString& name, const QString& caption, const QString& dataType = {}) {
        TFieldsData entry;
        entry.FieldName = name;
        entry.Caption = caption;
        entry.DataType = dataType;
        return entry;
    }
    // Moves the query to the matching row, which later edits then act on; false means no row
    // matched.
    static bool Locate(TKVQuery* query, const QString& field, const QString& value) {
        return query->Locate(field, Variant(value));
    }

    TTestWindow Window;
    RecordingPresenter Boxes;
};
