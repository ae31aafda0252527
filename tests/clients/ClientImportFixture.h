#pragma once
// A client query set up as the client list sets it for an import (its columns, statements, insert
// defaults, the record-id check and the phone search column), the default client layout, the map
// table, and small workbooks written by the tests.

#include <QDir>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "ClientFieldLayoutUnit.h"
#include "ClientImportUnit.h"
#include "ClientListRulesUnit.h"
#include "ClientsFixture.h"
#include "ExcelApplicationUnit.h"
#include "FieldLayoutTableUnit.h"
#include "KVBaseFormUnit.h"
#include "KVQueryUnit.h"
#include "MemDataSetUnit.h"
#include "UpdateSqlUnit.h"
#include "WorkbookReaderUnit.h"

// The rows of a sheet, captions first; an empty text leaves its cell out.
using TSheetRows = std::vector<QStringList>;

class ClientImportTest : public ClientsTest {
protected:
    void SetUp() override {
        RegisterClientFieldLayoutSchema();
        ClientsTest::SetUp();
        ASSERT_TRUE(Home.isValid());
        Regions({{"001", "G001", "东区"}, {"002", "G001", "西区"}});
        FillEmptyLayoutTable(ClientFieldLayout());
        Region = std::make_unique<TKVQuery>();
        Region->SetDatabaseName(MainDatabaseName);
        Region->SQL().SetText(QStringLiteral("SELECT * FROM KV_CLIENT_REGION_TABLE"));
        Region->OpenQuery();
        Query = std::make_unique<TKVQuery>();
        Update = std::make_unique<TUpdateSQL>();
        BindClientListQuery(Query.get(), Region.get());
        SetClientStatements(Update.get(), ClientStoredColumns());
        Query->SetCachedUpdates(true);
        Query->SetUpdateObject(Update.get());
        Query->SetTableName(QStringLiteral("KV_CLIENT_TABLE"));
        Query->SQL().SetText(ClientListStatement(QString(), QStringLiteral("001"), 1) + ClientDefaultOrder);
        PrepareWindowQuery(Query.get(), true, true);
        TInsertData id;
        id.FieldName = QStringLiteral("CLIENT_RECORD_ID");
        id.Kind = QStringLiteral("T");
        id.Length = 12;
        TInsertData status;
        status.FieldName = QStringLiteral("STATUS");
        status.Kind = QStringLiteral("A");
        status.Value = QStringLiteral("未审核");
        TInsertData creator;
        creator.FieldName = QStringLiteral("CREATE_NAME");
        creator.Kind = QStringLiteral("A");
        creator.Value = CurrentUserName;
        Query->SetInsertData(std::make_shared<TInsertDataArray>(TInsertDataArray{id, status, creator}));
        Query->SetEditData(std::make_shared<TEditDataArray>());
        Query->SetCheckData(std::make_shared<TCheckDataArray>(ImportRecordIdChecks()));
        auto layout = OpenSqlQuery(MainDatabaseName, ImportLayoutSelect);
        BuildClientListArrays(layout.get(), Arrays, false);
        Query->SetFieldsData(Arrays.Columns);
        Query->BeforePost = [](TDataSet* DataSet) {
            DataSet->FieldByName(QStringLiteral("CLIENT_PHONE_NEW"))
                ->SetAsString(ClientPhoneSearchText(DataSet->FieldByName(QStringLiteral("CLIENT_PHONE"))->AsString()));
        };
        Query->OpenQuery();
        Mapping = std::make_unique<TKVQuery>();
        MappingUpdate = std::make_unique<TUpdateSQL>();
        Mapping->SetDatabaseName(MainDatabaseName);
        SetUpImportMapQuery(Mapping.get(), MappingUpdate.get());
    }
    void TearDown() override {
        Query.reset();
        Mapping.reset();
        Region.reset();
        ClientsTest::TearDown();
    }

    // Stores the map pairs (workbook column, client field) in this order and opens the map query.
    void Map(const std::vector<std::pair<QString, QString>>& pairs) {
        Exec(QStringLiteral("DELETE FROM KV_INTO_CLIENT_FIELD_TABLE"));
        int order = 0;
        for (const auto& [excel, field] : pairs)
            Exec(QStringLiteral("INSERT INTO KV_INTO_CLIENT_FIELD_TABLE VALUES (%1, %2, %3)")
                     .arg(QuotedStr(field), QuotedStr(excel))
                     .arg(order++));
        Mapping->CloseQuery();
        Mapping->SQL().SetText(ImportMapSelect);
        Mapping->OpenQuery();
    }

    // Writes the rows as an .xlsx workbook and returns its path.
    QString WriteSheet(const TSheetRows& rows) {
        TExcelApplication excel;
        excel.AddWorkbook();
        excel.SetSheetName(QStringLiteral("客户%1").arg(++FSheets));
        for (int r = 0; r < static_cast<int>(rows.size()); ++r)
            for (int c = 0; c < rows[static_cast<size_t>(r)].size(); ++c) {
                const QString& text = rows[static_cast<size_t>(r)][c];
                if (text.isEmpty())
                    continue;
                excel.SetCellNumberFormat(r + 1, c + 1, QStringLiteral("@"));
                excel.SetCellValue(r + 1, c + 1, text);
            }
        return excel.SaveWorkbook(Home.path());
    }
    // The sheet of those rows as the import window opens it.
    std::unique_ptr<TMemDataSet> Sheet(const TSheetRows& rows) { return ReadWorkbook(WriteSheet(rows)); }

    // Runs the import of the sheet into region 001.
    TClientImportResult Import(TDataSet* sheet) {
        TClientImportInput input;
        input.Sheet = sheet;
        input.ClientQuery = Query.get();
        input.Mapping = Mapping.get();
        input.TargetRegionCode = QStringLiteral("001");
        input.Progress = [this](int position) { Positions.push_back(position); };
        return ImportClientRows(input);
    }
    QStringList Names() {
        QStringList names;
        auto q = OpenSqlQuery(MainDatabaseName, "SELECT CLIENT_NAME FROM KV_CLIENT_TABLE ORDER BY CLIENT_NAME");
        for (; !q->Eof(); q->Next())
            names << q->Fields(0)->AsString();
        return names;
    }

    QTemporaryDir Home;
    std::unique_ptr<TKVQuery> Region;
    std::unique_ptr<TKVQuery> Query;
    std::unique_ptr<TUpdateSQL> Update;
    std::unique_ptr<TKVQuery> Mapping;
    std::unique_ptr<TUpdateSQL> MappingUpdate;
    TListFieldArrays Arrays;
    std::vector<int> Positions;

private:
    int FSheets = 0;
};

// Client rows "客户N" with a phone, from First to Last.
inline void AddClientRows(TSheetRows& rows, int First, int Last) {
    for (int i = First; i <= Last; ++i)
        rows.push_back({QStringLiteral("客户%1").arg(i, 3, 10, QLatin1Char('0')), QStringLiteral("1380000%1").arg(i, 4, 10, QLatin1Char('0'))});
}
// Count blank rows (a blank text, so that the sheet keeps them at its end).
inline void AddBlankRows(TSheetRows& rows, int Count) {
    for (int i = 0; i < Count; ++i)
        rows.push_back({QStringLiteral(" ")});
}
