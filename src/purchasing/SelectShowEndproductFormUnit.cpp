/*
 * Shows the stock record of the product on the current row of the caller's list and lets four
 * buttons step through that list. ProductLayoutQuery shapes the display twice: ArrangeFields
 * orders the query's fields by it, and AddProductLayoutColumns builds the grid columns with
 * captions, widths and footers from it. LoadProduct takes the product's number and name from
 * ProductListQuery and opens the record with them, so each button moves the list first and then
 * calls LoadProduct. The list is the caller's own dataset and stays on the row last reached here.
 */
#include "SelectShowEndproductFormUnit.h"

#include <cmath>

#include "ListWindowStepsUnit.h"
#include "MoneyFunUnit.h"
#include "ProductListRulesUnit.h"
#include "SharedState.h"
#include "SysOptionsUnit.h"

namespace {

struct TProductField {
    const char* Name;
    TFieldType Type;
    int Size;
    TFieldKind Kind;
};

// Built once on the first call and shared after that. The constructor adds the fields in this
// order, so it is their order until ArrangeFields moves them; Size counts for text fields and is 0
// for numbers and dates.
const std::vector<TProductField>& ProductFields() {
    static const std::vector<TProductField> fields = {
        {"ENDPRODUCT_RECORD_ID", ftString, 16, fkData}, {"ENDPRODUCT_TYPE_ID", ftString, 16, fkData},
        {"ENDPRODUCT_ID", ftString, 50, fkData},        {"ENDPRODUCT_NAME", ftString, 50, fkData},
        {"ENDPRODUCT_UNIT", ftString, 10, fkData},      {"ENDPRODUCT_NUMBER", ftFloat, 0, fkData},
        {"ENDPRODUCT_MIN_NUMBER", ftFloat, 0, fkData},  {"ENDPRODUCT_MAX_NUMBER", ftFloat, 0, fkData},
        {"ENDPRODUCT_COST_PRICE", ftFloat, 0, fkData},  {"ENDPRODUCT_SELL_PRICE", ftFloat, 0, fkData},
        {"ENDPRODUCT_PAPER_NUMBER", ftFloat, 0, fkData}, {"ENDPRODUCT_DATE_FIELD1", ftDate, 0, fkData},
        {"ENDPRODUCT_DATE_FIELD2", ftDate, 0, fkData},  {"ENDPRODUCT_TEXT_FIELD1", ftString, 180, fkData},
        {"ENDPRODUCT_TEXT_FIELD2", ftString, 180, fkData}, {"ENDPRODUCT_TEXT_NOTE", ftString, 180, fkData},
        {"ENDPRODUCT_NUMBER_FIELD1", ftFloat, 0, fkData}, {"ENDPRODUCT_NUMBER_FIELD2", ftFloat, 0, fkData},
        {"EDIT_NAME", ftString, 20, fkData},            {"EDIT_DATE", ftDate, 0, fkData},
        {"CREATE_NAME", ftString, 20, fkData},          {"CREATE_DATE", ftDate, 0, fkData},
    };
    return fields;
}

// A null dataset and an unknown field both give an empty string, so a layout that lacks a column
// yields blanks instead of an error.
QString Text(TDataSet* Set, const char* Field) {
    TField* field = Set ? Set->FindField(QString::fromLatin1(Field)) : nullptr;
    return field ? field->AsString() : QString();
}

}  // namespace

TSelectShowEndproductForm::TSelectShowEndproductForm(TComponent* AOwner)
    : TKVLayoutShowPopForm(AOwner, QStringLiteral("SelectShowEndproductForm"), QStringLiteral("SYS_SHOW_INTO_OUT_TABLE")) {
    SetCaption(QStringLiteral("库存产品明细显示窗口"));
    Button_Print->SetVisible(false);
    button1_first = AddPopupButton(this, Panel2, "button1_first", "首条", 390, 37);
    button1_prior = AddPopupButton(this, Panel2, "button1_prior", "前条", 468, 37);
    button1_next = AddPopupButton(this, Panel2, "button1_next", "下条", 546, 37);
    button1_last = AddPopupButton(this, Panel2, "button1_last", "末条", 624, 37);
    button_close->SetBounds(702, 37, 76, 27);
    // The fields are added here, before the first open, because ArrangeFields closes the query and
    // then still needs to reach them by index and by name.
    for (const TProductField& f : ProductFields())
        Query->AddField(QString::fromLatin1(f.Name), f.Type, f.Size, f.Kind);
    button1_first->OnClick = Bind(&TSelectShowEndproductForm::button1_firstClick);
    button1_prior->OnClick = Bind(&TSelectShowEndproductForm::button1_priorClick);
    button1_next->OnClick = Bind(&TSelectShowEndproductForm::button1_nextClick);
    button1_last->OnClick = Bind(&TSelectShowEndproductForm::button1_lastClick);
}

void TSelectShowEndproductForm::ArrangeFields() {
    Query->CloseQuery();
    // Starts at 1, so the field at index 0 keeps its visibility; the placing below also counts
    // from 1.
    for (int i = 1; i < Query->FieldCount(); ++i)
        Query->Fields(i)->SetVisible(false);
    // A closed layout is skipped here, not opened, and the fields then keep their order.
    if (ProductLayoutQuery && ProductLayoutQuery->Active()) {
        // The cost price goes straight before the sell price; fields placed later come before both.
        int p = 1;
        for (ProductLayoutQuery->First(); !ProductLayoutQuery->Eof(); ProductLayoutQuery->Next()) {
            const QString name = Text(ProductLayoutQuery, "FIELD_NAME").trimmed();
            TField* field = Query->FindField(name);
            if (!field)
                continue;
            if (name == QLatin1String("ENDPRODUCT_SELL_PRICE")) {
                field->SetIndex(p + 1);
                Query->FieldByName(QStringLiteral("ENDPRODUCT_COST_PRICE"))->SetIndex(p);
                p += 2;
            } else {
                field->SetIndex(p++);
            }
        }
        ProductLayoutQuery->First();
    }
    // These five become visible whatever the layout says; FieldByName can be used because the
    // constructor has added each of them.
    for (const char* name : {"ENDPRODUCT_ID", "CREATE_NAME", "CREATE_DATE", "EDIT_NAME", "EDIT_DATE"})
        Query->FieldByName(QString::fromLatin1(name))->SetVisible(true);
}

void TSelectShowEndproductForm::BuildColumns() {
    AddProductLayoutColumns();
    AddColumn("CREATE_NAME", QStringLiteral("建档人员"), 0, "C", {}, true, false);
    AddColumn("CREATE_DATE", QStringLiteral("建档日期"), 0, "D", {}, true, false);
    AddColumn("EDIT_NAME", QStringLiteral("修改人员"), 0, "C", {}, true, false);
    AddColumn("EDIT_DATE", QStringLiteral("修改日期"), 0, "D", {}, true, false);
}

void TSelectShowEndproductForm::AddProductLayoutColumns() {
    if (!ProductLayoutQuery)
        return;
    // Opened here when the caller left it closed. The cursor runs through all the rows and is put
    // back on the first one at the end.
    if (!ProductLayoutQuery->Active())
        ProductLayoutQuery->Open();
    for (ProductLayoutQuery->First(); !ProductLayoutQuery->Eof(); ProductLayoutQuery->Next()) {
        const QString name = Text(ProductLayoutQuery, "FIELD_NAME").trimmed();
        const QString caption = Text(ProductLayoutQuery, "FIELD_DISPLAY_NAME");
        QString type;
        GetFieldTypeCode(Text(ProductLayoutQuery, "FIELD_TYPE"), type);
        SetProductFieldCaption(name, caption);
        QString footer;
        // The type test comes first, so a numeric column gets a sum even if its name is one of the
        // two below. Otherwise ENDPRODUCT_ID carries the label of the totals and ENDPRODUCT_NAME
        // the row count.
        if (type == QLatin1String("N"))
            footer = QStringLiteral("@Sum");
        else if (name == QLatin1String("ENDPRODUCT_ID"))
            footer = QStringLiteral("合计");
        else if (name == QLatin1String("ENDPRODUCT_NAME"))
            footer = QStringLiteral("@Count");
        // The width is stored as text and rounded to the nearest whole number: 80.5 becomes 81.
        AddColumn(name, caption,
                  static_cast<int>(std::lround(MoneyTextToFloat(Text(ProductLayoutQuery, "FIELD_DISPLAY_WIDTH")))),
                  type, footer, true, false);
    }
    ProductLayoutQuery->First();
}

bool TSelectShowEndproductForm::ListEmpty() const {
    return !ProductListQuery || !ProductListQuery->Active() || ProductListQuery->IsEmpty();
}

void TSelectShowEndproductForm::LoadProduct() {
    // Without a usable list both values are empty; the title and the query are still done, with
    // empty parameters, so the record of an earlier product does not stay on show.
    const QString id = ListEmpty() ? QString() : Text(ProductListQuery, "ENDPRODUCT_ID");
    const QString name = ListEmpty() ? QString() : Text(ProductListQuery, "ENDPRODUCT_NAME");
    ShowCentredCaption(KV3DLabel1, Panel3,
                       EndproductIDCaption + QLatin1Char(':') + id + QStringLiteral("  ") + EndproductNameCaption +
                           QLatin1Char(':') + name);
    BaseSQL = QStringLiteral("SELECT * FROM BOM_ENDPRODUCT_TABLE  WHERE (ENDPRODUCT_ID = :ENDPRODUCT_ID AND  "
                             "ENDPRODUCT_NAME = :ENDPRODUCT_NAME)");
    SortClause = QStringLiteral(" ORDER BY ENDPRODUCT_ID,ENDPRODUCT_NAME");
    OpenStatement(BaseSQL + SortClause,
                  {{QStringLiteral("ENDPRODUCT_ID"), id}, {QStringLiteral("ENDPRODUCT_NAME"), name}});
}

void TSelectShowEndproductForm::button1_firstClick(TObject*) {
    if (ListEmpty())
        return;
    ProductListQuery->First();
    LoadProduct();
}

void TSelectShowEndproductForm::button1_priorClick(TObject*) {
    if (ListEmpty())
        return;
    // The list is moved before LoadProduct reads its current row. Bof is asked after the load, so
    // the record is already on show when the message comes up.
    ProductListQuery->Prior();
    LoadProduct();
    if (ProductListQuery->Bof())
        ShowWarning(QStringLiteral("已到第一个纪录"));
}

void TSelectShowEndproductForm::button1_nextClick(TObject*) {
    if (ListEmpty())
        return;
    ProductListQuery->Next();
    LoadProduct();
    if (ProductListQuery->Eof())
        ShowWarning(QStringLiteral("已到最后一个纪录"));
}

void TSelectShowEndproductForm::button1_lastClick(TObject*) {
    if (ListEmpty())
        return;
    ProductListQuery->Last();
    LoadProduct();
}
