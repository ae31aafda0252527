#pragma once
// The printed lists of a code tree's nodes (regions, departments): banded A4 pages of the node's
// name and one more column over a print list, optionally behind a running number, the company in
// the header and the page total and print date in the footer; the print button's choice and the
// preview with its Excel export.

#include <QString>
#include <functional>

#include "FieldsDataUnit.h"
#include "QuickRptUnit.h"

class TComponent;
class TDataSet;
class TMemDataSet;

// A printed node list: its report and the header and footer labels it fills.
struct TNodeListReport {
    TQuickRep* Report = nullptr;
    TQRLabel* Total = nullptr;
    TQRLabel* Company = nullptr;
};

// One column of the list: its caption, its field and the names of its caption label and its text.
struct TNodeListColumn {
    QString Caption;
    QString Field;
    QString CaptionName;
    QString TextName;
};
// What a list shows: its title, the name column and the column beside it from Left on.
struct TNodeListColumns {
    QString Title;
    TNodeListColumn Name;
    TNodeListColumn Other;
    double OtherLeft = 0;
};

// The report named Name over List, owned by Owner; Numbered puts the running number first.
TNodeListReport BuildNodeListReport(TComponent* Owner, const QString& Name, TDataSet* List, bool Numbered,
                                    const TNodeListColumns& Columns);
// Company name into the header, one preparation for the page count, the total into the footer.
void PrepareNodeListReport(const TNodeListReport& Report, const QString& CompanyName);

// The print button: the choice "不打印序号" (Plain, List filled by Fill(true)) or "打印序号" (Numbered,
// Fill(false), refused when it leaves List empty); the report prepared with CompanyName and
// previewed.
void PrintNodeList(TMemDataSet* List, const TNodeListReport& Plain, const TNodeListReport& Numbered,
                   const QString& CompanyName, const std::function<void(bool OutlineNumbers)>& Fill);

// The preview of Report (Numbered: with the running number) with the Excel export of List's Fields
// under Title.
void PreviewNodeList(TComponent* Owner, TQuickRep* Report, bool Numbered, TDataSet* List, const QString& Title,
                     const TExcelFieldArray& Fields);
