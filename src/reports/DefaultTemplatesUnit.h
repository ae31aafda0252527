#pragma once
// The templates a fresh installation prints with: one description per shipped template row (its
// PRINT_ID, title and the window's print fields), registered by the folder that owns the window,
// built into an A4 template (company name and title, the fields as list columns or as a bill's
// header and lines, numbers right-aligned, money with two decimals, the bill's total in capitals, page
// numbers) and written into the template folder where its file is missing, and into the template
// table of a key that some window prints from a table, where its row is missing.

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "FieldLayoutKindUnit.h"
#include "FieldsDataUnit.h"
#include "QueryUnit.h"
#include "ReportStreamUnit.h"

struct TDefaultTemplate {
    QString PrintID;
    QString Title;
    // A list prints one row per record of Fields; a bill prints the master Fields as its header
    // and the LineFields as its lines.
    bool Bill = false;
    TPrintFieldsArray Fields;
    TPrintFieldsArray LineFields;
    // The bill's amount, shown again in capitals under the lines.
    QString TotalField;
    // The grid columns of the list, or of the bill's lines: the column of a printed field's name
    // gives its type and its layout row's display width, which size the printed column.
    TFieldsDataArray Columns;
    // The longest number the numbering of a code field writes, by the field's name: its printed
    // column holds that number on one line whatever the field's display width.
    QHash<QString, int> NumberLengths = {};
};

// A template of a key that several windows print with holds only fields each of them has: the
// entries of Fields whose name Names (the fields of another window of the key) holds.
TPrintFieldsArray FieldsAlsoIn(const TPrintFieldsArray& Fields, const QStringList& Names);

// Amounts and prices: right-aligned, with two decimals.
bool IsMoneyField(const QString& FieldName);
TReportTemplate BuildDefaultTemplate(const TDefaultTemplate& Description);

// The description is made when the files are written, so it sees the layouts stored by then; it is
// made in a unit of work that is rolled back, so the layouts a window would seed into an empty
// table are seen and none is written, and the layout captions it sets are put back after it.
using TDefaultTemplateSource = std::function<TDefaultTemplate()>;
// Table: the template table the template's key is also printed from ('' for none).
void RegisterDefaultTemplate(const QString& PrintID, TDefaultTemplateSource Source, const QString& Table = {});
QStringList RegisteredDefaultTemplates();
// The description of the registered template PrintID as it would be written now; none when it is
// not registered or its description fails.
std::optional<TDefaultTemplate> DescribeDefaultTemplate(const QString& PrintID);

// A layout as the window that prints the template finds it: the stored rows, with Rows written
// first into an empty table (inside a description that write does not stay).
std::unique_ptr<TQuery> DefaultTemplateLayout(const TFieldLayoutKind& Kind, const std::vector<TLayoutRow>& Rows);
std::unique_ptr<TQuery> DefaultTemplateLayout(const TFieldLayoutKind& Kind);  // with the kind's default rows

// Writes the file of every registered template whose row SYS_PRINT_NAME_TABLE holds and whose file
// Folder lacks, and its row of its template table where that table lacks one; an existing file or
// row is never touched. The ids written; a template whose description, file or row fails is left
// out (what of it could be written stays).
QStringList WriteMissingDefaultTemplates(const QString& Folder);
