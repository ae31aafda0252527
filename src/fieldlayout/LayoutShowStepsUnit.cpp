/*
 * Prepares the read-only line popups before they show their rows. SetUpShownPopup declares the
 * query's fields once, and ArrangeShownLineFields then orders them, so every name it looks up must
 * have been declared by then. AddShownLineColumns walks the line layout row by row and turns each
 * row into a column entry of the form, with callbacks before and after it for the caller's own
 * entries. Both walks move the layout's cursor, so a layout shared with another reader loses its
 * position.
 */
#include "LayoutShowStepsUnit.h"

#include <cmath>

#include "DataSetUnit.h"
#include "KVLayoutShowPopFormUnit.h"
#include "KVQueryUnit.h"
#include "LineColumnStepsUnit.h"
#include "ListFieldArraysUnit.h"
#include "MoneyFunUnit.h"
#include "SysOptionsUnit.h"

void SetUpShownPopup(TKVLayoutShowPopForm& Form, const std::vector<TListField>& Fields) {
    Form.Button_Print->SetBounds(620, 37, 76, 27);
    Form.button_close->SetBounds(700, 37, 76, 27);
    for (const TListField& f : Fields)
        Form.Query->AddField(QString::fromLatin1(f.Name), f.Type, f.Size, f.Kind);
}

QString ShownFieldText(TDataSet* Set, const char* Field) {
    TField* field = Set ? Set->FindField(QString::fromLatin1(Field)) : nullptr;
    return field ? field->AsString() : QString();
}

// The loop starts at field 1, so field 0 keeps whatever visibility it had.
void ArrangeShownLineFields(TKVQuery* Query, TDataSet* HeaderLayout, TDataSet* LineLayout) {
    Query->CloseQuery();
    for (int i = 1; i < Query->FieldCount(); ++i)
        Query->Fields(i)->SetVisible(false);
    // Header fields that are placed push the line fields back: three header rows found in the
    // query take positions 2, 3 and 4 and the lines start at 5. With no header layout, or an empty
    // one, the lines start at 0.
    const bool header = HeaderLayout && HeaderLayout->Active() && !HeaderLayout->IsEmpty();
    const int next = header ? OrderQueryFieldsBySlot(Query, HeaderLayout, 2) : 0;
    if (LineLayout && LineLayout->Active())
        OrderQueryFieldsBySlot(Query, LineLayout, next);
    for (const char* name : {"STATUS", "CREATE_NAME", "CREATE_DATE", "EDIT_NAME", "EDIT_DATE"})
        Query->FieldByName(QString::fromLatin1(name))->SetVisible(true);
}

void AddShownLineColumns(TKVLayoutShowPopForm& Form, TDataSet* LineLayout, bool FinancialFormat,
                         const std::function<bool(const QString& Field)>& IsMoney,
                         const std::function<void(const QString& Field, const QString& Caption)>& BeforeColumn,
                         const std::function<void(const QString& Field)>& AfterColumn) {
    if (!LineLayout)
        return;
    if (!LineLayout->Active())
        LineLayout->Open();
    for (LineLayout->First(); !LineLayout->Eof(); LineLayout->Next()) {
        const QString name = ShownFieldText(LineLayout, "FIELD_NAME").trimmed();
        const QString caption = ShownFieldText(LineLayout, "FIELD_DISPLAY_NAME");
        QString type;
        GetFieldTypeCode(ShownFieldText(LineLayout, "FIELD_TYPE"), type);
        const int width = static_cast<int>(std::lround(MoneyTextToFloat(ShownFieldText(LineLayout, "FIELD_DISPLAY_WIDTH"))));
        // Called before AddColumn, so entries the callback adds stand in front of this row's
        // column and cannot invalidate the reference taken next.
        if (BeforeColumn)
            BeforeColumn(name, caption);
        TFieldsData& entry = Form.AddColumn(name, caption, width, type,
                                            type == QLatin1String("N") ? QStringLiteral("@Sum") : QString(),
                                            name != QLatin1String("DETAIL_RECORD_ID"));
        // IsMoney is called untested, so it must be set whenever FinancialFormat is true. The
        // format replaces the footer and the layout's width.
        if (FinancialFormat && IsMoney(name)) {
            UseFinancialMoneyFormat(entry);
            entry.Visible = true;
        }
        if (AfterColumn)
            AfterColumn(name);
    }
    LineLayout->First();
}
