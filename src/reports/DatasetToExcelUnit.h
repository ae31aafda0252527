#pragma once
// TDatasetToExcel: writes the records of an open dataset into an Excel worksheet file without the
// spreadsheet program: a bare stream of BIFF records (BOF, LABEL, NUMBER, RK, BLANK, EOF; texts in
// GBK) holding the title rows, a heading row, one row per record (numbered in a first column "序号"
// when ID is set) and the footer rows. Everything is checked before the file is touched, and the
// file is written whole beside the target and then renamed over it: a refused or failed export
// leaves an existing file as it was.

#include <QByteArray>
#include <QString>

#include "ClassesUnit.h"
#include "DataSetUnit.h"
#include "FieldsDataUnit.h"
#include "KVQueryLinksUnit.h"

class QIODevice;

class TDatasetToExcel : public TComponent {
public:
    explicit TDatasetToExcel(TComponent* AOwner = nullptr);

    TKVWindowRef<TDataSet> Dataset{this};
    bool ID = false;
    TExcelFieldArray Fields;   // Name: field, Caption: heading
    TExcelFieldArray Titles;   // Name: text, Caption: optional text of the row above
    TExcelFieldArray Footers;  // shaped like the titles

    // Keeps the three lists and writes the file; shows the closing message naming it, or the
    // refusal. True when the file was written.
    bool SaveToFile(const QString& FileName, const TExcelFieldArray& AFields, const TExcelFieldArray& ATitles,
                    const TExcelFieldArray& AFooters);
    // Writes the sheet into Stream; False after the refusal's message.
    bool SaveToStream(QIODevice& Stream);
    // The sheet's records into Out; False after the refusal's message (Out is then empty).
    bool WriteDataSet(QByteArray& Out);

    // ---- record writers, into the sheet being written (nothing outside WriteDataSet); each cell
    // writer at the current cell advances the column
    void WriteBOF();
    void WriteEOF();
    void WriteStringCell(const QString& Text);
    void WriteFloatCell(double Value);
    // RK when the value fits its 30 bits, else NUMBER.
    void WriteIntegerCell(qint64 Value);
    void WriteBlank();
    void WriteStringCellAt(const QString& Text, int ARow, int AColumn);
    void NextCol() { ++Column; }

    quint16 Row = 0;
    quint16 Column = 0;

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    // The refusal of the export as it stands ('' when it may go ahead).
    QString Refusal() const;
    int TitleRows() const;
    void WriteTitles(const TExcelFieldArray& Items, int FirstRow, int Offset);
    void WriteRecord(int Ordinal);
    void Record(quint16 Type, quint16 Length);
    void CellRecord(quint16 Type, quint16 Length, int ARow, int AColumn, quint16 Format);

    QByteArray* FOut = nullptr;
    QString FFileName;
};

// The largest text a LABEL record holds, in bytes.
inline constexpr int MaxLabelBytes = 65527;
// The GBK bytes of a text cut to at most MaxBytes at a character boundary.
QByteArray CutGbkText(const QString& Text, int MaxBytes = MaxLabelBytes);
