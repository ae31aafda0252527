#pragma once
// TKVExcel: copies the records of a dataset into a new workbook of the spreadsheet program and
// leaves it open for the user, who may edit, save or print it there. Title cells above the
// headings, a heading row, one row per record (numbered in a first column "序号" when ID is set)
// and footer cells below, each in its field's column. The dataset keeps its current record.

#include <QByteArrayView>
#include <QString>
#include <memory>

#include "ClassesUnit.h"
#include "DataSetUnit.h"
#include "FieldsDataUnit.h"
#include "KVQueryLinksUnit.h"

class TExcelApplication;

class TKVExcel : public TComponent {
public:
    explicit TKVExcel(TComponent* AOwner = nullptr);
    ~TKVExcel() override;

    TKVWindowRef<TDataSet> DataSet{this};
    QString ReportName;  // the worksheet's name
    bool ID = false;

    // Fields: Name the field ('' keeps the column with its heading and no data), Caption the
    // heading. Titles and Footers: one item per column, Name the text, Caption an optional text
    // for the row above it. Every refusal and failure is told to the user; nothing is raised.
    void ExportDataSet(const TExcelFieldArray& Fields, const TExcelFieldArray& Titles, const TExcelFieldArray& Footers);
    // The workbook file of the last export that was written ('' before).
    const QString& WorkbookFileName() const { return FWorkbookFileName; }

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    void WriteCells(TExcelApplication& App, const TExcelFieldArray& Fields, const TExcelFieldArray& Titles,
                    const TExcelFieldArray& Footers);

    QString FWorkbookFileName;
};

// A text goes into a text-format cell when it is longer than 10 GBK bytes, or 9 or 10 bytes long
// without a ".".
bool NeedsTextFormat(const QString& Text);
// The same of valid UTF-8.
bool NeedsTextFormat(QByteArrayView Utf8);
