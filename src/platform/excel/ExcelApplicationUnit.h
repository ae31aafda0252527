#pragma once
// The spreadsheet program as the Excel export drives it: an application holding one workbook of
// one worksheet whose cells are set one at a time (a text, a number, the text format "@"), as the
// automation interface sets them. Writing the cells is collected; the finished workbook is saved as
// an .xlsx file under the sheet's name and opened with the desktop's default program through a
// replaceable opener. The workbook then belongs to the user: nothing is quit or deleted later.

#include <QByteArray>
#include <QHash>
#include <QString>
#include <algorithm>
#include <functional>
#include <vector>

#include "ExcelSheetUnit.h"

// Opens a saved workbook for the user; False when nothing could open it.
using TWorkbookOpener = std::function<bool(const QString& FileName)>;
// Installs the opener (empty: the desktop's default program); returns the previous one.
TWorkbookOpener SetWorkbookOpener(TWorkbookOpener Opener);

// The file name part a text gives: characters a file name cannot hold become "_", blanks and dots
// at the ends go; "Sheet" when nothing is left.
QString SafeFileName(const QString& Text);

class TExcelApplication {
public:
    // A new workbook of one worksheet "Sheet1", replacing the one held.
    void AddWorkbook();
    bool HasWorkbook() const { return FHasWorkbook; }
    const QString& SheetName() const { return FSheetName; }
    // Raises EExcelError for a name a workbook refuses (more than 31 characters, one of []:*?/\,
    // an apostrophe at either end, empty) or without a workbook; the old name stays.
    void SetSheetName(const QString& Name);

    // Cells count from 1, as the automation interface counts them. A text that reads as a number
    // is stored as that number, unless the cell has the text format; a cell set again keeps the
    // later value.
    void SetCellValue(int Row, int Column, const QString& Value);
    void SetCellValue(int Row, int Column, double Value);
    // SetCellValue of a text given as UTF-8 bytes that IsPlainUtf8 accepts (the caller has checked
    // them: the workbook takes them as they are).
    void SetCellText(int Row, int Column, QByteArrayView Utf8);
    // "@" gives the cell the text format; any other format the default one.
    void SetCellNumberFormat(int Row, int Column, const QString& Format);
    int CellCount() const { return static_cast<int>(FCells.size()); }
    // Room for Count more cells, for a caller that knows how many it sets.
    void ReserveCells(qsizetype Count) { FCells.reserve(FCells.size() + static_cast<size_t>(std::max<qsizetype>(Count, 0))); }

    // Saves the workbook into Folder (the temporary folder when empty) as the sheet's name made
    // safe, with a number appended when that file exists; returns the file written. Raises
    // EExcelError when it cannot be written (a cell beyond the sheet, a text too long, a disk
    // error); nothing of it stays then.
    QString SaveWorkbook(const QString& Folder = QString());
    // Opens the saved file through the opener; False when it failed.
    bool OpenWorkbook(const QString& FileName) const;

private:
    struct TCell {
        int Row = 0;
        int Column = 0;
        qsizetype Text = 0;  // where its UTF-8 text starts in FTexts; 0: no text
        double Number = 0;
        bool IsNumber = false;
        bool TextFormat = false;
        quint64 Key() const;  // row major
    };
    TCell& Cell(int Row, int Column);
    void PutText(TCell& Cell, QByteArrayView Utf8);
    QString FreeFileName(const QString& Folder) const;

    bool FHasWorkbook = false;
    QString FSheetName;
    // The cells in the order first set: the first FHashed by FIndex, the rest in rising key order
    // (cells are mostly set row by row).
    std::vector<TCell> FCells;
    // The cells' texts, each ended by a zero, after a zero for the cells without one.
    QByteArray FTexts;
    QHash<quint64, int> FIndex;
    int FHashed = 0;
    quint64 FHashedMax = 0;
};
