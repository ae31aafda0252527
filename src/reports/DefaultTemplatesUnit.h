#pragma once
// The templates a fresh installation prints with: one description per shipped template row (its
// PRINT_ID, title and the window's print fields), registered by the folder that owns the window,
// built into an A4 template (company name and title, the fields as list columns or as a bill's
// header and lines, money right-aligned with two decimals, the bill's total in capitals, page
// numbers) and written into the template folder where its file is missing.

#include <QString>
#include <QStringList>
#include <functional>

#include "FieldsDataUnit.h"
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
};

// Amounts and prices: right-aligned, with two decimals.
bool IsMoneyField(const QString& FieldName);
TReportTemplate BuildDefaultTemplate(const TDefaultTemplate& Description);

// The description is made when the files are written, so it sees the layouts stored by then.
using TDefaultTemplateSource = std::function<TDefaultTemplate()>;
void RegisterDefaultTemplate(const QString& PrintID, TDefaultTemplateSource Source);
QStringList RegisteredDefaultTemplates();

// Writes the file of every registered template whose row SYS_PRINT_NAME_TABLE holds and whose file
// Folder lacks; an existing file is never touched. The ids written; a file that cannot be written
// is left out.
QStringList WriteMissingDefaultTemplates(const QString& Folder);
