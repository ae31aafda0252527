#pragma once
// The rules of the settled lines of one product: the lines query's fields, its column entries,
// print fields and sort keys from the line layout, the statement for one product and the colours
// of its rows.

#include <QString>
#include <QStringList>
#include <vector>

#include "FieldLayoutKindUnit.h"
#include "FieldsDataUnit.h"
#include "GraphicsUnit.h"
#include "SellLineListFieldsUnit.h"
#include "SendDududListUnit.h"

class TDataSet;

inline constexpr int ProductLineEntryCount = 38;
inline constexpr int ProductLinePrintCount = 43;
inline const QString ProductLineDefaultOrder = QStringLiteral(" ORDER BY B.BILL_ID,B.BILL_DATE,B.BILL_TYPE");

// The lines query's fields in their design order: the bill's four, then the line's.
const std::vector<TListField>& ProductLineQueryFields();

// The FIELD_DISPLAY_NAME of Field in the header layout (scanned from its first row); '' when absent.
QString GetMasterFieldCaption(TDataSet* HeaderLayout, const QString& Field);

struct TProductLineColumns {
    TFieldsDataArray Columns;       // ProductLineEntryCount entries: grid columns and footers
    TPrintFieldsArray PrintFields;  // ProductLinePrintCount entries, "D", detail only
    QStringList SortCaptions, SortKeys;
};

// The status, the bill number and the bill date, then a column a line-layout row. The bill number
// and date captions come from their caption globals, else from the header layout, else the
// defaults, and are kept in the globals; the line captions are kept too.
TProductLineColumns ResetLineColumns(const std::vector<TLayoutRow>& LineRows, TDataSet* HeaderLayout,
                                     bool FinancialFormat);

// LineBase, then the product's code and name as bound values (:ENDPRODUCT_ID, :ENDPRODUCT_NAME;
// an empty one matches lines whose value is empty or null), then Order.
QString ProductLineStatement(const QString& LineBase, const QString& Code, const QString& Name, const QString& Order);

// "产品编号: P1  产品名称: 桶装水" from the caption globals; a part without its caption is left out.
QString ProductCaption(const QString& Code, const QString& Name);
