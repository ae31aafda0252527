#pragma once
// What the read-only line popups laid out from the bill layouts do alike: the query's fields in the
// layouts' order, and a grid column for each row of the line layout.

#include <QString>
#include <functional>
#include <vector>

class TDataSet;
class TKVLayoutShowPopForm;
class TKVQuery;
struct TListField;

// The popup's print and close buttons moved to the right of its button row, and Fields declared on
// its query in their order.
void SetUpShownPopup(TKVLayoutShowPopForm& Form, const std::vector<TListField>& Fields);

// A field's text ('' without the data set or the field).
QString ShownFieldText(TDataSet* Set, const char* Field);

// The query closed, its fields hidden but the first, then the header layout's fields from position
// 2 and the line layout's after them, and the status and the four stamps shown.
void ArrangeShownLineFields(TKVQuery* Query, TDataSet* HeaderLayout, TDataSet* LineLayout);

// A column of Form for each row of LineLayout (opened when closed, left on its first row): numbers
// summed, the line number hidden, and a column IsMoney names shown in the financial money format
// when FinancialFormat. BeforeColumn sees each row before its column is added, AfterColumn after.
void AddShownLineColumns(TKVLayoutShowPopForm& Form, TDataSet* LineLayout, bool FinancialFormat,
                         const std::function<bool(const QString& Field)>& IsMoney,
                         const std::function<void(const QString& Field, const QString& Caption)>& BeforeColumn,
                         const std::function<void(const QString& Field)>& AfterColumn = {});
