/*
 * Turns a field layout into the parallel arrays a list window works from, and puts its query's
 * fields and statement together. AppendLayoutEntries reads the layout and adds through
 * TListFieldArrays::AddColumn; AddStatusColumn and AppendStampColumns add the fixed columns the
 * same way, so the order of these calls is the order of the columns. The arrays are appended to,
 * never reset by these functions, so a rebuild has to start with Clear.
 */
#include "ListFieldArraysUnit.h"

#include <cmath>
#include <iterator>

#include "DataSetUnit.h"
#include "FieldsUnit.h"
#include "MoneyFunUnit.h"
#include "SysOptionsUnit.h"

// The column array is emptied in place instead of being replaced, so whoever holds the shared
// reference sees the same array being refilled.
void TListFieldArrays::Clear() {
    Columns->clear();
    Print.clear();
    SortCaptions.clear();
    SortFields.clear();
}

// The returned reference points into the vector and holds only until the next column is added,
// which may move the entries. Set the remaining members right after the call.
TFieldsData& TListFieldArrays::AddColumn(const QString& Field, const QString& Caption, const QString& Type,
                                         bool Visible, bool Required, bool Printed) {
    TFieldsData entry;
    entry.FieldName = Field;
    entry.Caption = Caption;
    entry.DataType = Type;
    entry.Visible = Visible;
    entry.Required = Required;
    Columns->push_back(entry);
    if (Printed)
        Print.push_back({Field, Caption, QStringLiteral("M"), true, true});
    return Columns->back();
}

namespace {
QString Text(TDataSet* Set, const char* Name) { return Set->FieldByName(QString::fromLatin1(Name))->AsString(); }

// The date rule comes first: with DateSortDescending, CREATE_DATE gives "CREATE_DATE DESC" and
// SortFieldOf is not asked. An empty answer from SortFieldOf means the field sorts by itself.
QString SortColumn(const QString& Field, const TListLayoutOptions& Options) {
    if (Options.DateSortDescending && Field.contains(QStringLiteral("_DATE")))
        return Field + QStringLiteral(" DESC");
    if (Options.SortFieldOf) {
        const QString other = Options.SortFieldOf(Field);
        if (!other.isEmpty())
            return other;
    }
    return Field;
}
}  // namespace

void AppendLayoutEntries(TDataSet* Layout, TListFieldArrays& Arrays, const TListLayoutOptions& Options) {
    for (Layout->First(); !Layout->Eof(); Layout->Next()) {
        const QString field = Text(Layout, "FIELD_NAME");
        // A refused row is skipped whole: no column, no print entry, no sort key, and SetCaption
        // is not called for it.
        if (Options.Accepts && !Options.Accepts(field))
            continue;
        const QString caption = Text(Layout, "FIELD_DISPLAY_NAME");
        QString type;
        GetFieldTypeCode(Text(Layout, "FIELD_TYPE"), type);
        TFieldsData& entry = Arrays.AddColumn(field, caption, type, true, false, true);
        entry.DisplayWidth = static_cast<int>(std::lround(MoneyTextToFloat(Text(Layout, "FIELD_DISPLAY_WIDTH"))));
        entry.FindType = Text(Layout, "FIELD_FIND_TYPE");
        if (type == QLatin1String("N"))
            entry.Footer = QStringLiteral("@Sum");
        // Runs after the last use of entry, so the callback may add columns without leaving a
        // dangling reference behind.
        if (Options.SetCaption)
            Options.SetCaption(field, caption);
        // Caption and sort column are added as a pair, so an index into SortCaptions picks the
        // matching entry of SortFields.
        if (Text(Layout, "FIELD_ORDER_TYPE") == QStringLiteral("是")) {
            Arrays.SortCaptions << caption;
            Arrays.SortFields << SortColumn(field, Options);
        }
    }
}

std::vector<TListField> ListFieldsAround(std::vector<TListField> Head, const std::vector<TListField>& Middle,
                                         const std::vector<TListField>& Tail) {
    Head.insert(Head.end(), Middle.begin(), Middle.end());
    Head.insert(Head.end(), Tail.begin(), Tail.end());
    return Head;
}

const std::vector<TListField>& BillNumberStampListFields() {
    static const std::vector<TListField> fields = {
        {"BILL_NUMBER_FIELD1", ftFloat, 0, fkData},
        {"BILL_NUMBER_FIELD2", ftFloat, 0, fkData},
        {"VERIFY_NAME", ftString, 20, fkData},
        {"VERIFY_DATE", ftDate, 0, fkData},
        {"EDIT_NAME", ftString, 20, fkData},
        {"EDIT_DATE", ftDate, 0, fkData},
        {"CREATE_NAME", ftString, 20, fkData},
        {"CREATE_DATE", ftDate, 0, fkData},
    };
    return fields;
}

// Rows the query has no field for use up no position: from FirstPosition 2, a known field, an
// unknown one and another known one give positions 2 and 3 and the result 4. That result can be
// passed as FirstPosition for a second layout.
int OrderQueryFieldsBySlot(TDataSet* Query, TDataSet* Layout, int FirstPosition) {
    int position = FirstPosition;
    for (Layout->First(); !Layout->Eof(); Layout->Next()) {
        TField* field = Query->FindField(Text(Layout, "FIELD_NAME"));
        if (!field)
            continue;
        // The index is held at the last field, since a layout may name more positions than the
        // query has. The count itself runs on past that limit.
        field->SetIndex(std::min(position++, Query->FieldCount() - 1));
    }
    return position;
}

TExcelFieldArray ExcelFieldsOf(const TPrintFieldsArray& Print) {
    TExcelFieldArray fields;
    for (const TPrintFields& entry : Print)
        if (!entry.FieldName.isEmpty())
            fields.push_back({entry.FieldName, entry.Caption});
    return fields;
}

// Order is appended as it stands, so it must bring its own leading space. With "A=1" and "B=2" the
// middle part reads " WHERE A=1 AND B=2"; a condition containing OR needs its own brackets, or the
// AND binds to only part of it.
QString BuildListStatement(const QString& Head, const QString& FindCondition, const QString& Filter,
                           const QString& Order) {
    QStringList parts;
    if (!FindCondition.isEmpty())
        parts << FindCondition;
    if (!Filter.isEmpty())
        parts << Filter;
    QString sql = Head;
    if (!parts.isEmpty())
        sql += QStringLiteral(" WHERE ") + parts.join(QStringLiteral(" AND "));
    return sql + Order;
}

TFieldsData& AddStatusColumn(TListFieldArrays& Arrays) {
    TFieldsData& status =
        Arrays.AddColumn(QStringLiteral("STATUS"), QStringLiteral("状态"), QStringLiteral("C"), true, true, true);
    // FindParam lists the choices of the find kind "B", separated by a semicolon.
    status.DisplayWidth = 8;
    status.FindType = QStringLiteral("B");
    status.FindParam = QStringLiteral("未审核;已审核");
    status.Footer = QStringLiteral("合计");
    return status;
}

void AppendStampColumns(TListFieldArrays& Arrays, bool Verified, const QString& PrintDataSet) {
    const struct {
        const char* Field;
        QString Caption;
        const char* Type;
        const char* Find;
    } stamps[] = {
        {"VERIFY_NAME", QStringLiteral("审核人员"), "C", "T"}, {"VERIFY_DATE", QStringLiteral("审核日期"), "D", "D"},
        {"CREATE_NAME", QStringLiteral("建档人员"), "C", "T"}, {"CREATE_DATE", QStringLiteral("建档日期"), "D", "D"},
        {"EDIT_NAME", QStringLiteral("修改人员"), "C", "T"},   {"EDIT_DATE", QStringLiteral("修改日期"), "D", "D"},
    };
    // The two verification stamps stand first in the table, so starting at 2 leaves them out and
    // keeps the other four.
    for (size_t i = Verified ? 0 : 2; i < std::size(stamps); ++i) {
        const auto& s = stamps[i];
        const QString field = QString::fromLatin1(s.Field);
        // AddColumn is told not to print, because its own print entry would name data set "M"; the
        // entry with PrintDataSet is added below instead.
        Arrays.AddColumn(field, s.Caption, QString::fromLatin1(s.Type), true, false, false).FindType =
            QString::fromLatin1(s.Find);
        Arrays.Print.push_back({field, s.Caption, PrintDataSet, true, true});
    }
}
