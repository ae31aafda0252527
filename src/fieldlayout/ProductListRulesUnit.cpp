/*
 * Supplies the rules shared by product lists: the query's fields and SQL, its check, insert and
 * edit data, the column and print arrays, the stock values, the warning colour and the move to
 * another type. One table of stored columns feeds both the bound fields and the generated
 * statements, so the two stay in step. BuildProductListArrays turns an open layout query into
 * arrays, or falls back to a fixed set, and fills the global captions as it goes.
 * OrderProductQueryFields then applies the same price order to the query's own fields. The global
 * captions are shared state: building the arrays for one list changes them for every reader.
 */
#include "ProductListRulesUnit.h"

#include "CodeTreeFunUnit.h"
#include "DatabaseUnit.h"
#include "FieldsUnit.h"
#include "KVFunUnit.h"
#include "KVQueryUnit.h"
#include "MoneyFunUnit.h"
#include "SharedState.h"
#include "SysOptionsUnit.h"
#include "UpdateSqlUnit.h"

namespace {
// One stored column of the product table. Size is the text length and is 0 for the float and date
// columns.
struct TProductColumn {
    const char* Name;
    TFieldType Type;
    int Size;
};
// BindProductListQuery creates a field from each row, and SetProductStatements writes each row
// into the UPDATE and INSERT. Only real columns of BOM_ENDPRODUCT_TABLE belong here; a lookup or
// calculated name would end up in the SQL and make it fail.
const TProductColumn ProductColumns[] = {
    {"ENDPRODUCT_RECORD_ID", ftString, 16}, {"ENDPRODUCT_TYPE_ID", ftString, 16},
    {"ENDPRODUCT_ID", ftString, 50},        {"ENDPRODUCT_NAME", ftString, 50},
    {"ENDPRODUCT_UNIT", ftString, 10},      {"ENDPRODUCT_NUMBER", ftFloat, 0},
    {"ENDPRODUCT_COST_PRICE", ftFloat, 0},  {"ENDPRODUCT_SELL_PRICE", ftFloat, 0},
    {"ENDPRODUCT_PAPER_NUMBER", ftFloat, 0}, {"ENDPRODUCT_MIN_NUMBER", ftFloat, 0},
    {"ENDPRODUCT_MAX_NUMBER", ftFloat, 0},  {"ENDPRODUCT_DATE_FIELD1", ftDate, 0},
    {"ENDPRODUCT_DATE_FIELD2", ftDate, 0},  {"ENDPRODUCT_TEXT_FIELD1", ftString, 180},
    {"ENDPRODUCT_TEXT_FIELD2", ftString, 180}, {"ENDPRODUCT_TEXT_NOTE", ftString, 180},
    {"ENDPRODUCT_NUMBER_FIELD1", ftFloat, 0}, {"ENDPRODUCT_NUMBER_FIELD2", ftFloat, 0},
    {"CREATE_NAME", ftString, 20},          {"CREATE_DATE", ftDate, 0},
    {"EDIT_NAME", ftString, 20},            {"EDIT_DATE", ftDate, 0},
};

const QString CostMoney = QStringLiteral("COST_MONEY_STOREROOM");
const QString SellMoney = QStringLiteral("SELL_MONEY_STOREROOM");
const QString SellPrice = QStringLiteral("ENDPRODUCT_SELL_PRICE");
const QString CostPrice = QStringLiteral("ENDPRODUCT_COST_PRICE");

// A missing field reads as an empty string, so callers cannot tell it from an empty value and need
// no null check.
QString Text(TDataSet* Set, const QString& Name) {
    TField* f = Set->FindField(Name);
    return f ? f->AsString() : QString();
}

struct TCaptionOf {
    const char* Field;
    QString* Caption;
};
// Ties a layout field name to the global caption it sets. The prices have no row here, so a
// caption for ENDPRODUCT_SELL_PRICE changes no global.
const TCaptionOf CaptionGlobals[] = {
    {"ENDPRODUCT_ID", &EndproductIDCaption},
    {"ENDPRODUCT_NAME", &EndproductNameCaption},
    {"ENDPRODUCT_UNIT", &EndproductUnitCaption},
    {"ENDPRODUCT_NUMBER", &EndproductNumberCaption},
    {"ENDPRODUCT_MIN_NUMBER", &EndproductMinNumberCaption},
    {"ENDPRODUCT_MAX_NUMBER", &EndproductMaxNumberCaption},
    {"ENDPRODUCT_TEXT_NOTE", &EndproductTextNoteCaption},
    {"ENDPRODUCT_TEXT_FIELD1", &EndproductTextField1Caption},
    {"ENDPRODUCT_TEXT_FIELD2", &EndproductTextField2Caption},
    {"ENDPRODUCT_TEXT_FIELD3", &EndproductTextField3Caption},
    {"ENDPRODUCT_TEXT_FIELD4", &EndproductTextField4Caption},
    {"ENDPRODUCT_TEXT_FIELD5", &EndproductTextField5Caption},
    {"ENDPRODUCT_TEXT_FIELD6", &EndproductTextField6Caption},
    {"ENDPRODUCT_DATE_FIELD1", &EndproductDateField1Caption},
    {"ENDPRODUCT_DATE_FIELD2", &EndproductDateField2Caption},
    {"ENDPRODUCT_NUMBER_FIELD1", &EndproductNumberField1Caption},
    {"ENDPRODUCT_NUMBER_FIELD2", &EndproductNumberField2Caption},
};

// Detail is true for all print entries except ENDPRODUCT_NOTE, which BuildProductListArrays adds
// with false.
TPrintFields PrintEntry(const QString& Field, const QString& Caption, bool Detail = true) {
    return {Field, Caption, QStringLiteral("D"), true, Detail};
}

// Column entry for a calculated stock value, summed in the footer. Financial switches three
// settings together: Money on, Digits 11 and width 21, against Digits 0 and width 10 otherwise.
TFieldsData StockValueEntry(const QString& Field, const QString& Caption, bool Financial) {
    TFieldsData e;
    e.FieldName = Field;
    e.Caption = Caption;
    e.DataType = QStringLiteral("N");
    e.FindType = QStringLiteral("T");
    e.Footer = QStringLiteral("@Sum");
    e.Visible = true;
    e.Money = Financial;
    e.Digits = Financial ? 11 : 0;
    e.DisplayWidth = Financial ? 21 : 10;
    return e;
}

// The cost price before the selling price, and the stock values behind it.
void AddPriceEntries(TListFieldArrays& Arrays, const TProductArrayOptions& Options) {
    TFieldsDataArray& columns = *Arrays.Columns;
    // Anchors on the first selling price column; a layout without one gets no cost price and no
    // stock values. With the selling price at index 4 and Manage on, the result is cost price 4,
    // selling price 5, selling value 6, cost value 7. Without Manage it is selling price 4 and
    // selling value 5.
    for (size_t i = 0; i < columns.size(); ++i) {
        if (columns[i].FieldName != SellPrice)
            continue;
        size_t at = i;
        if (Options.Manage) {
            // The copy must be taken before the entry is turned into the cost price, since both
            // start from the same layout settings. The cost price keeps the layout's footer, the
            // selling price loses it.
            TFieldsData sell = columns[i];
            sell.Footer.clear();
            TFieldsData& cost = columns[i];
            cost.FieldName = CostPrice;
            cost.Caption = QStringLiteral("成本价格");
            // The insertion can move the vector's storage, so the cost reference must not be used
            // after this line.
            columns.insert(columns.begin() + static_cast<std::ptrdiff_t>(++at), sell);
        }
        columns.insert(columns.begin() + static_cast<std::ptrdiff_t>(++at),
                       StockValueEntry(SellMoney, QStringLiteral("售价金额"), Options.FinancialFormat));
        if (Options.Manage)
            columns.insert(columns.begin() + static_cast<std::ptrdiff_t>(++at),
                           StockValueEntry(CostMoney, QStringLiteral("成本金额"), Options.FinancialFormat));
        // Leaving at once matters: the selling price may now sit at i + 1, and another round would
        // find it and insert everything again.
        break;
    }
    TPrintFieldsArray& print = Arrays.Print;
    for (size_t i = 0; i < print.size(); ++i) {
        if (print[i].FieldName != SellPrice)
            continue;
        size_t at = i;
        // Here the post-increment inserts the cost price at i and leaves the index on the selling
        // price, now at i + 1. The pre-increments below therefore land behind the selling price,
        // giving the same order as in the columns.
        if (Options.Manage)
            print.insert(print.begin() + static_cast<std::ptrdiff_t>(at++), PrintEntry(CostPrice, QStringLiteral("成本价格")));
        print.insert(print.begin() + static_cast<std::ptrdiff_t>(++at), PrintEntry(SellMoney, QStringLiteral("售价金额")));
        if (Options.Manage)
            print.insert(print.begin() + static_cast<std::ptrdiff_t>(++at), PrintEntry(CostMoney, QStringLiteral("成本金额")));
        break;
    }
}

// Adjusts entries that came from the layout, so it has to run after AppendLayoutEntries. Clearing
// FindType on the unit removes its find kind; the other columns not named here keep theirs.
void MarkFindKinds(TFieldsDataArray& Columns) {
    for (TFieldsData& e : Columns) {
        if (e.FieldName == QLatin1String("ENDPRODUCT_UNIT")) {
            e.FindType.clear();
        } else if (e.FieldName == QLatin1String("ENDPRODUCT_MIN_NUMBER") ||
                   e.FieldName == QLatin1String("ENDPRODUCT_MAX_NUMBER")) {
            e.FindType = QStringLiteral("ESB");
            // Both %1 places take the field name, giving "(NOT(ENDPRODUCT_MIN_NUMBER IS NULL)) AND
            // ENDPRODUCT_MIN_NUMBER ". The trailing space separates the name from whatever is
            // appended.
            e.FindParam = QStringLiteral("(NOT(%1 IS NULL)) AND %1 ").arg(e.FieldName);
        } else if (e.FieldName == QLatin1String("ENDPRODUCT_ID")) {
            e.Footer = QStringLiteral("@Count");
        }
    }
}

// The fixed set used when there is no usable layout. This path does not clear the captions first,
// so a stock caption set by an earlier layout survives and only an empty one gets the default.
void BuildFallbackArrays(TListFieldArrays& Arrays) {
    EndproductIDCaption = QStringLiteral("产品编号");
    EndproductNameCaption = QStringLiteral("产品名称");
    EndproductTextNoteCaption = QStringLiteral("备注");
    if (EndproductNumberCaption.isEmpty())
        EndproductNumberCaption = QStringLiteral("库存数量");
    // Adds a column and, if printed, its print entry. The returned reference is good only until
    // the next column is added, so the callers below set Footer in the same statement.
    const auto column = [&](const char* field, const QString& caption, const char* type, int width, bool required,
                            const char* find, bool printed) -> TFieldsData& {
        TFieldsData& e = Arrays.AddColumn(QString::fromLatin1(field), caption, QString::fromLatin1(type), true,
                                          required, false);
        e.DisplayWidth = width;
        e.FindType = QString::fromLatin1(find);
        if (printed)
            Arrays.Print.push_back(PrintEntry(e.FieldName, caption));
        return e;
    };
    column("ENDPRODUCT_TYPE_NAME", ProductTypeRootName, "C", 6, true, "", true).Footer = QStringLiteral("合计:");
    column("ENDPRODUCT_ID", EndproductIDCaption, "C", 6, true, "T", true).Footer = QStringLiteral("@Count");
    column("ENDPRODUCT_NAME", EndproductNameCaption, "C", 0, false, "T", true);
    column("ENDPRODUCT_SELL_PRICE", QStringLiteral("销售价格"), "N", 20, false, "T", true);
    column("ENDPRODUCT_NUMBER", EndproductNumberCaption, "N", 6, false, "T", true);
    column("ENDPRODUCT_TEXT_NOTE", EndproductTextNoteCaption, "C", 120, false, "T", true);
    AppendStampColumns(Arrays, false, QStringLiteral("D"));
    // Drops the last four print entries while the columns stay. The six entries pushed above keep
    // the subtraction from wrapping below zero. The 4 has to match what AppendStampColumns adds to
    // Print; a different number would cut product entries or leave stamps behind.
    Arrays.Print.resize(Arrays.Print.size() - 4);
    // The two key columns are added as not visible and get no print entry.
    Arrays.AddColumn(QStringLiteral("ENDPRODUCT_RECORD_ID"), QStringLiteral("纪录编号"), QStringLiteral("C"), false,
                     true, false);
    Arrays.AddColumn(QStringLiteral("ENDPRODUCT_TYPE_ID"), QStringLiteral("ENDPRODUCT_TYPE_ID"), QStringLiteral("C"),
                     false, true, false);
}
}  // namespace

QStringList ProductStoredColumns() {
    QStringList names;
    for (const auto& c : ProductColumns)
        names << QString::fromLatin1(c.Name);
    return names;
}

// Lookup and calculated fields are bound around the stored ones and never reach the generated SQL.
// The type name is resolved from Types through ENDPRODUCT_TYPE_ID, so Types must stay available as
// long as the query uses it.
void BindProductListQuery(TKVQuery* Query, TDataSet* Types) {
    TField* typeName = Query->AddField(QStringLiteral("ENDPRODUCT_TYPE_NAME"), ftString, 20, fkLookup);
    typeName->SetKeyFields(QStringLiteral("ENDPRODUCT_TYPE_ID"));
    typeName->SetLookupDataSet(Types);
    typeName->SetLookupKeyFields(QStringLiteral("ENDPRODUCT_TYPE_ID"));
    typeName->SetLookupResultField(QStringLiteral("ENDPRODUCT_TYPE_NAME"));
    for (const auto& c : ProductColumns)
        Query->AddField(QString::fromLatin1(c.Name), c.Type, c.Size);
    Query->AddField(CostMoney, ftFloat, 0, fkCalculated);
    Query->AddField(SellMoney, ftFloat, 0, fkCalculated);
}

// Builds, for example, "ENDPRODUCT_ID = :ENDPRODUCT_ID" for the UPDATE and ":ENDPRODUCT_ID" for
// the INSERT from the same name list, which keeps column and value positions aligned.
void SetProductStatements(TUpdateSQL* Update) {
    const QStringList names = ProductStoredColumns();
    QStringList sets, params;
    for (const QString& n : names) {
        sets << n + QStringLiteral(" = :") + n;
        params << QLatin1Char(':') + n;
    }
    // The UPDATE also writes ENDPRODUCT_RECORD_ID itself, so the row must be found by the old key
    // value; with the new one a changed key would match nothing.
    const QString key = QStringLiteral(" WHERE ENDPRODUCT_RECORD_ID = :OLD_ENDPRODUCT_RECORD_ID");
    Update->ModifySQL().SetText(QStringLiteral("UPDATE BOM_ENDPRODUCT_TABLE SET ") + sets.join(QStringLiteral(", ")) + key);
    Update->InsertSQL().SetText(QStringLiteral("INSERT INTO BOM_ENDPRODUCT_TABLE (") + names.join(QStringLiteral(", ")) +
                                QStringLiteral(") VALUES (") + params.join(QStringLiteral(", ")) + QLatin1Char(')'));
    Update->DeleteSQL().SetText(QStringLiteral("DELETE FROM BOM_ENDPRODUCT_TABLE") + key);
}

TStockValueRule ReadStockValueRule() {
    TStockValueRule r;
    GetFormDecimals(StockAmountDecimalsKey, r.Decimals, r.Rule);
    return r;
}

// An empty quantity or price gives an empty text, not zero, which lets CalcStockValues tell
// "unknown" from a real value of 0. Quantity 3 at price 2.5 passes 7.5 to RoundByRule, which
// rounds it by the configured decimals and rule.
QString StockValueText(const QString& Quantity, const QString& Price, const TStockValueRule& Rule) {
    if (Quantity.trimmed().isEmpty() || Price.trimmed().isEmpty())
        return {};
    QString result;
    RoundByRule(Rule.Decimals, Rule.Rule, result, MoneyTextToFloat(Quantity) * MoneyTextToFloat(Price));
    return result;
}

// A target field the query lacks is skipped. A missing price field reads as empty, so its target
// is cleared, the same as for an empty price.
void CalcStockValues(TDataSet* DataSet, const TStockValueRule& Rule) {
    const QString quantity = Text(DataSet, QStringLiteral("ENDPRODUCT_NUMBER"));
    const auto set = [&](const QString& target, const QString& price) {
        TField* f = DataSet->FindField(target);
        if (!f)
            return;
        const QString value = StockValueText(quantity, Text(DataSet, price), Rule);
        if (value.isEmpty())
            f->Clear();
        else
            f->SetAsString(value);
    };
    set(CostMoney, CostPrice);
    set(SellMoney, SellPrice);
}

// Both limits are exclusive: stock equal to the minimum or maximum raises no colour, and 0 is
// returned when neither limit is crossed. A limit counts only if its field is in the layout and
// filled in.
TColor StockWarningColor(const QString& Quantity, const QString& Minimum, const QString& Maximum,
                         bool MinimumInLayout, bool MaximumInLayout) {
    const double stock = MoneyTextToFloat(Quantity);
    TColor colour = 0;
    if (MinimumInLayout && !Minimum.trimmed().isEmpty() && stock < MoneyTextToFloat(Minimum))
        colour = StockBelowMinimumColor;
    // Tested second, so the maximum wins when both apply: with minimum 10, maximum 5 and stock 7,
    // the result is the above-maximum colour.
    if (MaximumInLayout && !Maximum.trimmed().isEmpty() && stock > MoneyTextToFloat(Maximum))
        colour = StockAboveMaximumColor;
    return colour;
}

// Names without a row in CaptionGlobals are ignored. The signature fits the SetCaption callback
// that BuildProductListArrays hands to the layout reader.
void SetProductFieldCaption(const QString& FieldName, const QString& Caption) {
    for (const TCaptionOf& c : CaptionGlobals)
        if (FieldName == QLatin1String(c.Field))
            *c.Caption = Caption;
}

void ClearProductFieldCaptions() {
    for (const TCaptionOf& c : CaptionGlobals)
        c.Caption->clear();
}

void BuildProductListArrays(TDataSet* Layout, TListFieldArrays& Arrays, const TProductArrayOptions& Options) {
    Arrays.Clear();
    // A null, closed or empty layout leads to the fallback set. The price options and descending
    // date sort have no effect there.
    if (!Layout || !Layout->Active() || Layout->IsEmpty()) {
        BuildFallbackArrays(Arrays);
        return;
    }
    // Has to come before the layout is read, otherwise a field dropped from the layout would keep
    // its old caption.
    ClearProductFieldCaptions();
    TFieldsData& type = Arrays.AddColumn(QStringLiteral("ENDPRODUCT_TYPE_NAME"), ProductTypeRootName,
                                         QStringLiteral("C"), true, false, false);
    type.DisplayWidth = 8;
    type.Footer = QStringLiteral("合计");
    // The last use of the type reference; AppendLayoutEntries may add columns and move the storage
    // it points into.
    Arrays.Print.push_back(PrintEntry(type.FieldName, type.Caption));
    TListLayoutOptions options;
    options.DateSortDescending = Options.DateSortDescending;
    options.SetCaption = SetProductFieldCaption;
    AppendLayoutEntries(Layout, Arrays, options);
    // Gives the layout's print entries the data set name that PrintEntry already uses, so the
    // whole print list refers to "D".
    for (TPrintFields& p : Arrays.Print)
        p.DataSetName = QStringLiteral("D");
    MarkFindKinds(*Arrays.Columns);
    // Runs after the layout entries exist, because it searches them for the selling price.
    AddPriceEntries(Arrays, Options);
    // Goes into the print list only, with no matching column. ProductExcelFields filters it out
    // again for the export.
    Arrays.Print.push_back(PrintEntry(QStringLiteral("ENDPRODUCT_NOTE"), QStringLiteral("产品说明"), false));
    AppendStampColumns(Arrays, false, QStringLiteral("D"));
}

TExcelFieldArray ProductExcelFields(const TPrintFieldsArray& Print) {
    TExcelFieldArray fields;
    for (const TExcelFieldName& f : ExcelFieldsOf(Print))
        if (f.Name != QLatin1String("ENDPRODUCT_NOTE"))
            fields.push_back(f);
    return fields;
}

// Moves the layout's cursor and does not restore it: it stops on the matching row, or at the end
// when there is none. Callers that depend on the current row must reposition.
bool LayoutHasStockField(TDataSet* Layout) {
    if (!Layout || !Layout->Active())
        return false;
    for (Layout->First(); !Layout->Eof(); Layout->Next())
        if (Text(Layout, QStringLiteral("FIELD_NAME")) == QLatin1String("ENDPRODUCT_NUMBER"))
            return true;
    return false;
}

void OrderProductQueryFields(TDataSet* Query, TDataSet* Layout) {
    // Starts at 1, leaving the first field's visibility alone; BindProductListQuery adds the type
    // name before the others.
    for (int i = 1; i < Query->FieldCount(); ++i)
        Query->Fields(i)->SetVisible(false);
    if (Layout && Layout->Active())
        OrderQueryFieldsBySlot(Query, Layout, 1);
    TField* sell = Query->FindField(SellPrice);
    TField* cost = Query->FindField(CostPrice);
    if (sell && cost) {
        const int at = sell->Index();
        // Moving a field first takes it out, which shifts those behind it down by one. Cost at 3
        // and selling price at 8: the target is 7, directly before the selling price, which ends
        // at 8 again. Cost at 10 and selling price at 5: the target is 5, and the selling price
        // moves to 6.
        cost->SetIndex(cost->Index() < at ? at - 1 : at);
    }
    // The calculated stock values come last in the query; they follow the selling price.
    TField* after = sell;
    for (const QString& name : {SellMoney, CostMoney}) {
        TField* money = Query->FindField(name);
        // Without a selling price neither value is moved, and without the selling value the cost
        // value stays put too, since each is placed behind the one before.
        if (!after || !money)
            break;
        const int at = after->Index() + 1;
        // The same shift applies here: with the preceding field at 6, a value coming from behind
        // goes to 7, one coming from in front goes to 6.
        money->SetIndex(money->Index() < at ? at - 1 : at);
        after = money;
    }
    // These stay visible whatever the layout says. The result of FieldByName is used unchecked,
    // unlike the FindField calls above, so the query must contain all five.
    for (const char* name : {"ENDPRODUCT_ID", "CREATE_NAME", "CREATE_DATE", "EDIT_NAME", "EDIT_DATE"})
        Query->FieldByName(QString::fromLatin1(name))->SetVisible(true);
}

// Hands the three arrays back through the reference parameters as well as to the query. Only the
// checks are filled here; the insert and edit arrays start empty, with ProductInsertDefaults and
// ProductEditStamps building content of those types.
void SetUpProductQuery(TKVQuery* Query, TCheckDataArrayRef& Checks, TInsertDataArrayRef& Inserts,
                       TEditDataArrayRef& Edits) {
    Checks = std::make_shared<TCheckDataArray>(MakeProductChecks());
    Inserts = std::make_shared<TInsertDataArray>();
    Edits = std::make_shared<TEditDataArray>();
    Query->SetTableName(QStringLiteral("BOM_ENDPRODUCT_TABLE"));
    Query->SetCheckData(Checks);
    Query->SetInsertData(Inserts);
    Query->SetEditData(Edits);
}

TInsertDataArray ProductInsertDefaults(bool AutoNumber, const QString& RecordPrefix) {
    TInsertDataArray items = {MakeInsertItem("ENDPRODUCT_RECORD_ID", "T", {}, 12, RecordPrefix),
                              MakeInsertItem("CREATE_NAME", "A", CurrentUserName),
                              MakeInsertItem("CREATE_DATE", "A", CurrentDateText)};
    // The product number is filled in only under automatic numbering; otherwise no item for
    // ENDPRODUCT_ID is present.
    if (AutoNumber)
        items.push_back(MakeInsertItem("ENDPRODUCT_ID", "Y", {}, 12));
    return items;
}

TEditDataArray ProductEditStamps() {
    return {{QStringLiteral("EDIT_NAME"), {}, CurrentUserName}, {QStringLiteral("EDIT_DATE"), {}, CurrentDateText}};
}

TCheckDataArray MakeProductChecks() {
    // Sized up front, so the references taken to its elements below stay valid.
    TCheckDataArray checks(3);
    const QString products = QStringLiteral("SELECT ENDPRODUCT_RECORD_ID FROM BOM_ENDPRODUCT_TABLE WHERE ");
    const auto pair = [](const char* field) {
        const QString f = QString::fromLatin1(field);
        return TCheckFieldsData{f, f, QString(), QString(), QStringLiteral("C")};
    };
    TCheckData& product = checks[0];
    // ID and name together form the duplicate key: the same ID under another name is not a
    // duplicate. MoveProductToType and ProductCondition identify a product by this same pair.
    product.Pairs[0] = pair("ENDPRODUCT_ID");
    product.Pairs[1] = pair("ENDPRODUCT_NAME");
    product.SqlPrefix = products;
    product.TriggerField = QStringLiteral("ENDPRODUCT_ID");
    product.IsDuplicateCheck = true;
    product.Message = QStringLiteral("产品重复,已有该产品记录");
    TCheckData& unit = checks[1];
    // Works the other way round from the two duplicate checks: its message reports a unit that has
    // no row in the unit table.
    unit.Pairs[0] = pair("ENDPRODUCT_UNIT");
    unit.SqlPrefix = QStringLiteral("SELECT ENDPRODUCT_UNIT FROM KV_ENDPRODUCT_UNIT_TABLE WHERE ");
    unit.TriggerField = QStringLiteral("ENDPRODUCT_UNIT");
    unit.Message = QStringLiteral("产品单位数据库中没有该单位记录");
    TCheckData& record = checks[2];
    record.Pairs[0] = pair("ENDPRODUCT_RECORD_ID");
    record.SqlPrefix = products;
    record.TriggerField = QStringLiteral("ENDPRODUCT_RECORD_ID");
    record.IsDuplicateCheck = true;
    record.Message = QStringLiteral("纪录编号重复");
    return checks;
}

QString ProductListStatement(const QString& FindCondition, const QString& TypeCode, int Level) {
    QString filter;
    // Level 0 or below leaves the filter empty, so the list is not restricted to a type.
    if (Level > 0)
        BuildEndproductTypeFilter(TypeCode, Level, QString(), filter);
    return BuildListStatement(ProductSelectHead, FindCondition, filter.trimmed(), QString());
}

QString ProductCondition(const QString& ProductID, const QString& ProductName) {
    // The two-argument form of arg fills both places in one pass. Chained calls would also replace
    // a "%2" occurring inside the product ID.
    return QStringLiteral("ENDPRODUCT_ID = %1 AND ENDPRODUCT_NAME = %2").arg(QuotedStr(ProductID), QuotedStr(ProductName));
}

// Changes the type on the product and on the three tables that repeat it, in one transaction, so
// they cannot end up with different types. Returns false without a message unless the query is
// open, not empty and in browse state; the other two false results show a warning.
bool MoveProductToType(TKVQuery* Query, const QString& TypeCode, const QString& EditName, const QString& EditDate) {
    if (!Query->GetActive() || Query->IsEmpty() || Query->State() != dsBrowse)
        return false;
    const QString record = Text(Query, QStringLiteral("ENDPRODUCT_RECORD_ID"));
    const TSqlParams product{{QStringLiteral("T"), Variant(TypeCode)},
                             {QStringLiteral("ID"), Variant(Text(Query, QStringLiteral("ENDPRODUCT_ID")))},
                             {QStringLiteral("NAME"), Variant(Text(Query, QStringLiteral("ENDPRODUCT_NAME")))}};
    try {
        TKVTransaction transaction(MainDatabaseName);
        const int moved = ExecParamSql(QStringLiteral("UPDATE BOM_ENDPRODUCT_TABLE SET ENDPRODUCT_TYPE_ID = :T, "
                                                      "EDIT_NAME = :EN, EDIT_DATE = :ED WHERE ENDPRODUCT_RECORD_ID = :R"),
                                       {{QStringLiteral("T"), Variant(TypeCode)},
                                        {QStringLiteral("EN"), Variant(EditName)},
                                        {QStringLiteral("ED"), Variant(EditDate)},
                                        {QStringLiteral("R"), Variant(record)}});
        // No row updated means the record is gone, so the dependent tables are left untouched.
        if (moved == 0) {
            transaction.Rollback();
            ShowWarning(QStringLiteral("该记录已被其它用户删除或在其它窗口被删除"));
            return false;
        }
        // These rows are matched by product ID and name, not by record ID. Their counts are not
        // checked, as a product may have no rows there.
        for (const char* table : {"KV_SELL_DETAIL_TABLE", "KV_ENDPRODUCT_CHECK_TABLE", "KV_STOCK_DETAIL_TABLE"})
            ExecParamSql(QStringLiteral("UPDATE %1 SET ENDPRODUCT_TYPE_ID = :T WHERE ENDPRODUCT_ID = :ID AND "
                                        "ENDPRODUCT_NAME = :NAME")
                             .arg(QLatin1String(table)),
                         product);
        transaction.Commit();
    } catch (const EAbort&) {
        // Must stay ahead of the general handler, so that an abort reaches the caller instead of
        // turning into the warning below.
        throw;
    } catch (const std::exception&) {
        ShowWarning(QStringLiteral("产品类别移动过程发生错误"));
        return false;
    }
    // Rereads the row only after the commit, so that the list shows the new type and edit stamps.
    // It stands outside the try block: an error here goes to the caller and does not undo the
    // move.
    Query->RefreshRecord();
    return true;
}
