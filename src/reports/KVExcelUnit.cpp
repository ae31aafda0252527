#include "KVExcelUnit.h"

#include "ExcelApplicationUnit.h"
#include "FieldsUnit.h"
#include "GbkTextUnit.h"
#include "KVFunUnit.h"
#include "KeptPositionUnit.h"
#include "WaitCursorUnit.h"

namespace {
const QString NoSpreadsheetText = QStringLiteral("必须安装Microsoft Excel才能将数据导出到Excel中 ");
const QString WritingFailedText = QStringLiteral("Excel打开过程发生错误");

// A text cell, with the text format first when the text needs it.
void PutText(TExcelApplication& app, int row, int column, const QString& text) {
    if (NeedsTextFormat(text))
        app.SetCellNumberFormat(row, column, QStringLiteral("@"));
    app.SetCellValue(row, column, text);
}

// Title or footer items from FirstRow: an item with a Caption puts it in FirstRow and its Name in
// the row below; the result is the row after the last one written (FirstRow when none was).
int PutItems(TExcelApplication& app, const TExcelFieldArray& items, int firstRow, int firstColumn) {
    int next = firstRow;
    for (size_t i = 0; i < items.size(); ++i) {
        const TExcelFieldName& item = items[i];
        if (item.Name.isEmpty())
            continue;
        const int column = firstColumn + static_cast<int>(i);
        if (item.Caption.isEmpty()) {
            PutText(app, firstRow, column, item.Name);
            next = firstRow + 1;
        } else {
            PutText(app, firstRow, column, item.Caption);
            PutText(app, firstRow + 1, column, item.Name);
            next = firstRow + 2;
        }
    }
    return next;
}
}  // namespace

bool NeedsTextFormat(const QString& Text) {
    const int bytes = GbkByteLength(Text);
    return bytes > 10 || ((bytes == 9 || bytes == 10) && !Text.contains(QLatin1Char('.')));
}

TKVExcel::TKVExcel(TComponent* AOwner) : TComponent(AOwner) {}

TKVExcel::~TKVExcel() = default;

void TKVExcel::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    if (Operation == opRemove)
        DataSet.Removed(AComponent);
}

void TKVExcel::ExportDataSet(const TExcelFieldArray& Fields, const TExcelFieldArray& Titles,
                             const TExcelFieldArray& Footers) {
    TDataSet* data = DataSet;
    if (!data || !data->Active()) {
        ShowWarning(QStringLiteral("没有数据源"));
        return;
    }
    if (ReportName.trimmed().isEmpty()) {
        ShowWarning(QStringLiteral("没有报表名称"));
        return;
    }
    if (data->RecordCount() <= 0) {
        ShowWarning(QStringLiteral("没有数据"));
        return;
    }
    TWaitCursor wait;
    TExcelApplication app;
    try {
        app.AddWorkbook();
        app.SetSheetName(ReportName);
    } catch (const Exception&) {
        wait.Restore();
        ShowWarning(NoSpreadsheetText);
        return;
    }
    QString file;
    try {
        WriteCells(app, Fields, Titles, Footers);
        file = app.SaveWorkbook();
    } catch (const Exception&) {
        wait.Restore();
        ShowWarning(WritingFailedText);
        return;
    }
    FWorkbookFileName = file;
    const bool opened = app.OpenWorkbook(file);
    wait.Restore();
    if (!opened)
        ShowWarning(NoSpreadsheetText);
}

void TKVExcel::WriteCells(TExcelApplication& App, const TExcelFieldArray& Fields, const TExcelFieldArray& Titles,
                          const TExcelFieldArray& Footers) {
    TDataSet& data = *DataSet;
    const int heading = PutItems(App, Titles, 1, 1);
    const int offset = ID ? 1 : 0;
    if (ID)
        App.SetCellValue(heading, 1, QStringLiteral("序号"));
    for (size_t i = 0; i < Fields.size(); ++i)
        App.SetCellValue(heading, offset + static_cast<int>(i) + 1, Fields[i].Caption);
    std::vector<TField*> fields;
    for (const TExcelFieldName& item : Fields)
        fields.push_back(item.Name.isEmpty() ? nullptr : data.FieldByName(item.Name));
    int row = heading + 1;
    {
        TKeptPosition kept(data);
        data.First();
        for (int n = 1; !data.Eof(); ++n, ++row) {
            if (ID)
                App.SetCellValue(row, 1, static_cast<double>(n));
            for (size_t i = 0; i < fields.size(); ++i)
                if (fields[i])
                    PutText(App, row, offset + static_cast<int>(i) + 1, fields[i]->AsString().trimmed());
            data.Next();
        }
    }
    PutItems(App, Footers, row, offset + 1);
}
