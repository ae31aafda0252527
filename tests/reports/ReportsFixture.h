/*
 * Gives the report tests a common start and end: schemas and a main database before each test, and
 * a check for recorded exceptions after it. Clients builds an open in-memory dataset from plain
 * rows, and TwoClients is a ready pair whose second row has null quantity and price. Further
 * helpers supply column captions and read or write whole files.
 */
#pragma once
// A fresh main database with the report tables and the options table, a recording message
// presenter, answered choice dialogs, a recording workbook opener, and a small client dataset.

#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "ChoiceFunUnit.h"
#include "DataSchemaUnit.h"
#include "ExcelApplicationUnit.h"
#include "FieldsUnit.h"
#include "MainDatabaseFixture.h"
#include "MemDataSetUnit.h"
#include "QueuedChoices.h"
#include "RecordingOpener.h"
#include "RecordingPresenter.h"
#include "ReportsSchemaUnit.h"
#include "VclTestSupport.h"

struct TClientRow {
    QString Name;
    QString Phone;
    Variant Quantity;  // empty: null
    Variant Price;
};

class ReportsTest : public MainDatabaseFixture {
protected:
    void SetUp() override {
        // Both schemas are registered before the base class sets up the database, so that their
        // tables are known by then.
        RegisterDataSchema();
        RegisterReportsSchema();
        MainDatabaseFixture::SetUp();
    }
    void TearDown() override {
        // A recorded exception fails the test even when its own checks passed.
        EXPECT_TRUE(Errors.messages.isEmpty()) << Errors.messages.join("; ").toStdString();
        MainDatabaseFixture::TearDown();
    }

    // NAME and PHONE strings, QTY integer, PRICE float, DAY date; open, on its first record.
    static std::unique_ptr<TMemDataSet> Clients(const std::vector<TClientRow>& rows) {
        auto data = std::make_unique<TMemDataSet>();
        data->SetName(QStringLiteral("Clients"));
        data->FieldDefs().Add(QStringLiteral("NAME"), ftString, 40);
        data->FieldDefs().Add(QStringLiteral("PHONE"), ftString, 20);
        data->FieldDefs().Add(QStringLiteral("QTY"), ftInteger);
        data->FieldDefs().Add(QStringLiteral("PRICE"), ftFloat);
        data->FieldDefs().Add(QStringLiteral("DAY"), ftDate);
        data->CreateDataSet();
        for (const TClientRow& row : rows) {
            data->Append();
            data->FieldByName(QStringLiteral("NAME"))->SetAsString(row.Name);
            data->FieldByName(QStringLiteral("PHONE"))->SetAsString(row.Phone);
            // An empty Variant skips the assignment, so the field of the new record stays null.
            if (!row.Quantity.IsEmpty())
                data->FieldByName(QStringLiteral("QTY"))->SetValue(row.Quantity);
            if (!row.Price.IsEmpty())
                data->FieldByName(QStringLiteral("PRICE"))->SetValue(row.Price);
            data->FieldByName(QStringLiteral("DAY"))->SetAsString(QStringLiteral("2024-03-05"));
            data->Post();
        }
        // Appending leaves the last row current, so the dataset is moved back to the first.
        data->First();
        return data;
    }
    static std::unique_ptr<TMemDataSet> TwoClients() {
        return Clients({{"张三", "13812345678", 7, 12.5}, {"李四", "010-1234", Variant(), Variant()}});
    }
    static TExcelFieldArray Columns() {
        return {{"NAME", "客户名称"}, {"PHONE", "联系电话"}, {"QTY", "数量"}, {"PRICE", "单价"}};
    }
    static QByteArray FileBytes(const QString& path) {
        QFile file(path);
        // A file that cannot be opened gives the same empty array as an empty file.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static void WriteBytes(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        // On failure ASSERT_TRUE leaves just this helper; the calling test goes on.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    RecordingPresenter Boxes;
    TExceptionRecorder Errors;
    QTemporaryDir Dir;
};
