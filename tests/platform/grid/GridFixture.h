/*
 * Gives each test a closed dataset with four fields and a data source on it, and leaves the rest
 * to the test, which calls MakeGrid(), then Open(), then AddRow() as needed. A model tester
 * watches the grid's model from its creation and ends the run at the first broken rule.
 */
#pragma once
// A grid shown offscreen over a small in-memory dataset.

#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QHeaderView>
#include <QLayout>
#include <QScrollBar>
#include <gtest/gtest.h>
#include <memory>

#include "DBGridEhUnit.h"
#include "MemDataSetUnit.h"

class GridFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Data = std::make_unique<TMemDataSet>();
        Data->FieldDefs().Add(QStringLiteral("ID"), ftString, 6);
        Data->FieldDefs().Add(QStringLiteral("NAME"), ftString, 12);
        Data->FieldDefs().Add(QStringLiteral("NOTE"), ftString, 8);
        Data->FieldDefs().Add(QStringLiteral("AMOUNT"), ftFloat);
        Source = std::make_unique<TDataSource>();
        Source->SetDataSet(Data.get());
    }
    // The tester goes before the model it watches, and the grid before the source and dataset it
    // shows.
    void TearDown() override {
        Tester.reset();
        Grid.reset();
    }

    template <class G = TDBGridEh>
    G* MakeGrid() {
        auto* grid = new G(nullptr);
        Grid.reset(grid);
        // Attached before the data source is set, so the model changes caused by attaching and
        // opening are checked too.
        Tester = std::make_unique<QAbstractItemModelTester>(grid->Model(),
                                                            QAbstractItemModelTester::FailureReportingMode::Fatal);
        grid->resize(420, 240);
        grid->show();
        // Lays the children out now, so tests can measure them without running the event loop.
        grid->layout()->activate();
        grid->SetDataSource(Source.get());
        return grid;
    }
    void Open() {
        Data->CreateDataSet();
        Data->FieldByName(QStringLiteral("NAME"))->SetDisplayLabel(QStringLiteral("名称"));
    }
    void AddRow(const QString& id, const QString& name, const QVariant& amount) {
        Data->Append();
        Data->FieldByName(QStringLiteral("ID"))->SetAsString(id);
        Data->FieldByName(QStringLiteral("NAME"))->SetAsString(name);
        // An invalid variant leaves AMOUNT unset, which differs from 0: an average skips it.
        if (amount.isValid()) Data->FieldByName(QStringLiteral("AMOUNT"))->SetAsFloat(amount.toDouble());
        Data->Post();
    }
    QStringList Titles() const {
        QStringList titles;
        for (int i = 0; i < Grid->ColumnCount(); ++i) titles << Grid->Columns(i)->Title();
        return titles;
    }
    // A null interface yields a text that fails the comparison instead of crashing the test.
    static QString Accessible(QAccessibleInterface* iface) { return iface ? iface->text(QAccessible::Name) : "<none>"; }

    std::unique_ptr<TMemDataSet> Data;
    std::unique_ptr<TDataSource> Source;
    std::unique_ptr<TCustomDBGrid> Grid;
    std::unique_ptr<QAbstractItemModelTester> Tester;
};
