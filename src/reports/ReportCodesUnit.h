#pragma once
// The codes a report template's cells hold and how the runtime reads them: the code mark (the grave
// accent) before a built-in code or a report variable, "@set.FIELD" master and "#set.FIELD" detail
// field codes, the page-number codes and the column sums <SUM(e)> and <Sumpage(e)>.

#include <QString>
#include <array>

#include "FieldsDataUnit.h"

inline const QChar CodeMark = QLatin1Char('`');
// The page sums and totals hold one value for each of the detail row's first 41 cells.
constexpr int SumColumns = 41;
using TColumnSums = std::array<double, SumColumns>;

// ASCII letters a-z upper-cased, every other character kept.
QString AsciiUpper(const QString& Text);

// The runtime's form of a cell text: {caption} a master field code, [caption] a detail field code
// (captions looked up in Fields), <name> the code mark and name; anything else as it is. Sets
// HasCompanyName when the text holds "<单位名称>".
QString ConvertCellCode(const QString& Text, const TPrintFieldsArray& Fields, bool& HasCompanyName);

// The data-set name of a field code (upper-cased) and its field name, blanks and tabs skipped.
QString DataSetNameOfCode(const QString& Code);
QString FieldNameOfCode(const QString& Code);

enum class TPageCode { None, PageNum, PageNumOfTotal, TotalDashPage };
bool IsSumCode(const QString& Text);
bool IsPageSumCode(const QString& Text);
// A page-number code as a whole text (letter case ignored).
TPageCode PageCodeOf(const QString& Text);
// Codes that stay unevaluated until the page is written (page numbers by their first eight
// characters, sums, page sums).
bool IsPageTimeCode(const QString& Text);
// "第 n 页", "第 n/m 页" or "第 m-n 页".
QString PageNumberText(TPageCode Code, int Page, int Pages);

// Text of a <SUM(e)> (Total) or <Sumpage(e)> cell over Values; the code's messages are shown as
// warnings. Column numbers run from 1 to Columns (at most 41).
QString EvaluateTotal(const QString& DispFormat, const QString& Text, const TColumnSums& Values, int Columns);
QString EvaluatePageSum(const QString& DispFormat, const QString& Text, const TColumnSums& Values, int Columns);

// A number in a cell's display format: "大写金额" the amount in capitals, otherwise the float pattern.
QString FormatCellNumber(const QString& DispFormat, double Value);
