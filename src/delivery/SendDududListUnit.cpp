/*
 * Builds what the delivery-bill list needs from the header and line layouts: columns, print
 * fields, sort choices, query fields, statement text and row colours. ResetBillColumns takes in
 * the header layout and, through the SetSellHeaderCaption callback, writes captions into shared
 * globals. The bill print fields it returns are what BillLinePrintFields copies into the array
 * made by BuildLinePrintFields. Searching a layout moves its cursor, so these functions must not
 * be called from inside a row loop over the same layout.
 */
#include "SendDududListUnit.h"

#include "CodeTreeFunUnit.h"
#include "DataSetUnit.h"
#include "KVQueryUnit.h"
#include "ListFieldArraysUnit.h"
#include "MoneyFunUnit.h"
#include "SellBillRecordsUnit.h"
#include "SellLineListFieldsUnit.h"
#include "SharedState.h"

namespace {

// Amounts that take the money format under FinancialFormat; the ticket counts
// (BILL_SELL_PAPER_NUMBER and its kin) are left out and keep their own format.
const char* const MoneyColumns[] = {"BILL_SELL_MONEY", "BILL_SELL_KICKBACK_MONEY", "BILL_SELL_SHOULD_MONEY",
                                    "BILL_SELL_PAY_MONEY", "BILL_SELL_OWE_MONEY"};

bool IsMoneyColumn(const QString& Field) {
    for (const char* name : MoneyColumns)
        if (Field == QLatin1String(name))
            return true;
    return false;
}

// Replaces the display width an entry already has, so it must run after the layout entries are in.
void MakeMoney(TFieldsData& Entry) {
    Entry.Money = true;
    Entry.Digits = 11;
    Entry.DisplayWidth = 21;
}

// Scans from the first row and leaves the cursor on the matching row, or at the end when there is
// none.
bool LayoutHas(TDataSet* Layout, const char* Field) {
    for (Layout->First(); !Layout->Eof(); Layout->Next())
        if (Layout->FieldByName(QStringLiteral("FIELD_NAME"))->AsString() == QLatin1String(Field))
            return true;
    return false;
}

// Takes the array by value, so the caller's copy keeps its size. Resizing works both ways: short
// arrays gain default entries, longer ones lose their tail.
TPrintFieldsArray Padded(TPrintFieldsArray Fields, int Count) {
    Fields.resize(static_cast<size_t>(Count));
    return Fields;
}

}  // namespace

// The region name is no column of the bill table: a find on it selects the bills of the regions so
// named.
void FindRegionByName(TFieldsData& Entry) {
    // An entry without a find type is left as it is, so the region name does not become searchable
    // by this call.
    if (Entry.FieldName != QLatin1String("CLIENT_REGION_NAME") || Entry.FindType.isEmpty())
        return;
    // The bill row carries CLIENT_REGION_ID, so the find is moved to that id and names the region
    // table where the id belongs to a CLIENT_REGION_NAME.
    Entry.FindType = QStringLiteral("DS");
    Entry.FindParam = QStringLiteral("CLIENT_REGION_ID");
    Entry.SubTable = QStringLiteral("KV_CLIENT_REGION_TABLE");
    Entry.SubField = QStringLiteral("CLIENT_REGION_ID");
    Entry.SubKeyField = QStringLiteral("CLIENT_REGION_NAME");
}

void SetSellHeaderCaption(const QString& FieldName, const QString& Caption) {
    // Holds pointers to the globals, built once; a field without a row here is ignored and changes
    // no caption.
    static const std::pair<const char*, QString*> globals[] = {
        {"BILL_ID", &SellBillIDCaption},
        {"BILL_DATE", &SellBillDateCaption},
        {"BILL_TEXT_FIELD1", &SellBillTextField1Caption},
        {"BILL_TEXT_FIELD2", &SellBillTextField2Caption},
        {"BILL_TEXT_FIELD3", &SellBillTextField3Caption},
        {"BILL_TEXT_FIELD4", &SellBillTextField4Caption},
        {"BILL_TEXT_FIELD5", &SellBillTextField5Caption},
        {"BILL_TEXT_FIELD6", &SellBillTextField6Caption},
        {"BILL_SELL_MONEY", &BillSellMoneyCaption},
        {"BILL_SELL_SHOULD_MONEY", &BillSellShouldMoneyCaption},
        {"BILL_SELL_OWE_MONEY", &BillSellOweMoneyCaption},
        {"BILL_EMPLOYEE_NAME", &BillEmployeeNameCaption},
        {"BILL_SELL_PAPER_NUMBER", &BillSellPaperNumberCaption},
        {"BILL_PAY_PAPER_NUMBER", &BillPayPaperNumberCaption},
        {"BILL_OWE_PAPER_NUMBER", &BillOwePaperNumberCaption},
    };
    for (const auto& [field, global] : globals)
        if (FieldName == QLatin1String(field))
            *global = Caption;
}

// Works in a fixed order: status and type, the layout's entries, the supplements, caption
// defaults, then formatting and trimming over the complete set. The print arrays are derived last,
// from what survived the trimming.
TSendDududColumns ResetBillColumns(TDataSet* Layout, bool FinancialFormat, bool DateSortDescending) {
    // Emptied so that the default for the amount caption further down judges this layout and not a
    // caption left by an earlier one.
    BillSellMoneyCaption.clear();
    BillSellShouldMoneyCaption.clear();
    BillEmployeeNameCaption.clear();
    TListFieldArrays arrays;
    // The returned reference is finished with before the next AddColumn, which may move the
    // entries when the array grows.
    TFieldsData& status = arrays.AddColumn(QStringLiteral("STATUS"), QStringLiteral("状态"), QStringLiteral("C"), true,
                                           true, true);
    status.DisplayWidth = 8;
    status.Footer = QStringLiteral("合计");
    TFieldsData& type = arrays.AddColumn(QStringLiteral("BILL_TYPE"), QStringLiteral("单据类别"), QStringLiteral("C"),
                                         true, true, true);
    type.DisplayWidth = 8;
    type.FindType = QStringLiteral("B");
    // The find offers the two bill types as a list separated by a semicolon.
    type.FindParam = SellBillTypeDelivery + QLatin1Char(';') + SellBillTypeReturn;
    type.Footer = QStringLiteral("@Count");
    TListLayoutOptions options;
    options.DateSortDescending = DateSortDescending;
    // With this callback the caption globals are filled while the layout rows are appended, which
    // the isEmpty tests below rely on.
    options.SetCaption = SetSellHeaderCaption;
    AppendLayoutEntries(Layout, arrays, options);

    // Field names and codes are plain ASCII, but the captions are Chinese and have to be read as
    // UTF-8.
    const auto supplement = [&](const char* field, const char* caption, const char* kind, const char* find) {
        TFieldsData& entry = arrays.AddColumn(QString::fromLatin1(field), QString::fromUtf8(caption),
                                              QString::fromLatin1(kind), true, false, true);
        entry.FindType = QString::fromLatin1(find);
    };
    // A paid or owing column that the layout defines itself is not added twice. A layout with the
    // paid row alone gains just the owing column.
    if (!LayoutHas(Layout, "BILL_SELL_PAY_MONEY"))
        supplement("BILL_SELL_PAY_MONEY", "已付金额", "N", "T");
    if (!LayoutHas(Layout, "BILL_SELL_OWE_MONEY"))
        supplement("BILL_SELL_OWE_MONEY", "未付金额", "N", "T");
    // Paid and owing tickets make sense only beside the tickets due, so both hang on that one
    // layout row.
    if (LayoutHas(Layout, "BILL_SELL_PAPER_NUMBER")) {
        supplement("BILL_PAY_PAPER_NUMBER", "已付水票", "N", "T");
        supplement("BILL_OWE_PAPER_NUMBER", "未付水票", "N", "T");
    }
    // The stamps do not depend on the layout. They come last, which makes them the first to go
    // when the column limit is exceeded.
    supplement("VERIFY_NAME", "审核人员", "C", "T");
    supplement("VERIFY_DATE", "审核日期", "D", "D");
    supplement("CREATE_NAME", "建档人员", "C", "T");
    supplement("CREATE_DATE", "建档日期", "D", "D");
    supplement("EDIT_NAME", "修改人员", "C", "T");
    supplement("EDIT_DATE", "修改日期", "D", "D");
    // Fills an empty global only; a caption that is already there stays.
    if (BillSellPaperNumberCaption.isEmpty())
        BillSellPaperNumberCaption = QStringLiteral("应付水票");
    // The default is for a layout that names neither amount. If just BILL_SELL_SHOULD_MONEY has a
    // caption, BillSellMoneyCaption stays empty.
    if (BillSellShouldMoneyCaption.isEmpty() && BillSellMoneyCaption.isEmpty())
        BillSellMoneyCaption = QStringLiteral("应付金额");

    TSendDududColumns result;
    // Runs after the supplements so that the added paid and owing amounts get the money format
    // too.
    for (TFieldsData& entry : *arrays.Columns) {
        if (FinancialFormat && IsMoneyColumn(entry.FieldName))
            MakeMoney(entry);
        FindRegionByName(entry);
    }
    // Cuts from the end. With 45 layout entries and no ticket row, 2 + 45 + 2 + 6 = 55 entries
    // shrink to 48: the owing amount and the six stamps are dropped.
    if (arrays.Columns->size() > BillColumnCount)
        arrays.Columns->resize(BillColumnCount);
    if (arrays.Print.size() > BillColumnCount)
        arrays.Print.resize(BillColumnCount);
    result.Columns = *arrays.Columns;
    // Every print field is entered twice, once for printing the list (D) and once for the header
    // of a single bill (M).
    for (const TPrintFields& entry : arrays.Print) {
        result.ListPrintFields.push_back({entry.FieldName, entry.Caption, QStringLiteral("D"), true, true});
        result.BillPrintFields.push_back({entry.FieldName, entry.Caption, QStringLiteral("M"), true, false});
    }
    // Fills up with blank entries to exactly BillColumnCount, so any index below that count is
    // valid.
    result.ListPrintFields = Padded(std::move(result.ListPrintFields), BillColumnCount);
    result.BillPrintFields = Padded(std::move(result.BillPrintFields), BillColumnCount);
    result.SortCaptions = arrays.SortCaptions;
    result.SortKeys = arrays.SortFields;
    return result;
}

// Shared by BuildLinePrintFields and ResetLineColumns. A field the layout lacks keeps its earlier
// caption, and ProductCaption later reads the two product captions.
void KeepLineFieldCaption(const QString& FieldName, const QString& Caption) {
    if (FieldName == QLatin1String("ENDPRODUCT_ID"))
        EndproductIDCaption = Caption;
    else if (FieldName == QLatin1String("ENDPRODUCT_NAME"))
        EndproductNameCaption = Caption;
    else if (FieldName == QLatin1String("SELL_TEXT_FIELD1"))
        SellTextField1Caption = Caption;
    else if (FieldName == QLatin1String("SELL_TEXT_FIELD2"))
        SellTextField2Caption = Caption;
}

// The result has two zones: line fields in 0 to 37, and blanks from LinePrintHeaderFirst on that
// BillLinePrintFields can fill.
TPrintFieldsArray BuildLinePrintFields(TDataSet* LineLayout) {
    TPrintFieldsArray fields;
    for (LineLayout->First(); !LineLayout->Eof(); LineLayout->Next()) {
        const QString name = LineLayout->FieldByName(QStringLiteral("FIELD_NAME"))->AsString();
        const QString caption = LineLayout->FieldByName(QStringLiteral("FIELD_DISPLAY_NAME"))->AsString();
        fields.push_back({name, caption, QStringLiteral("D"), false, true});
        // The charged price is no layout row of its own and uses up a slot: with the price row
        // present, 37 layout rows already fill the 38 line slots.
        if (name == QLatin1String("DETAIL_SELL_PRICE"))
            fields.push_back({QStringLiteral("DETAIL_REAL_SELL_PRICE"), QStringLiteral("实售单价"), QStringLiteral("D"),
                              false, true});
        // Done for every row, including those whose print entry is cut off below.
        KeepLineFieldCaption(name, caption);
    }
    // Line entries past this point would sit in the slots of the bill header fields and be
    // overwritten there.
    if (fields.size() > LinePrintHeaderFirst)
        fields.resize(LinePrintHeaderFirst);
    return Padded(std::move(fields), LinePrintFieldCount);
}

// Works on a copy, so the same line fields can serve the next bill or a print without header.
TPrintFieldsArray BillLinePrintFields(const TPrintFieldsArray& LineFields, const TPrintFieldsArray& BillFields) {
    TPrintFieldsArray fields = Padded(LineFields, LinePrintFieldCount);
    // The second test keeps the copy inside the array. A full header set of 48 entries takes slots
    // 38 to 85 of 96, leaving the last ten blank.
    for (size_t i = 0; i < BillFields.size() && LinePrintHeaderFirst + i < fields.size(); ++i)
        fields[LinePrintHeaderFirst + i] = BillFields[i];
    return fields;
}

// STATUS has to stay first, because OrderSendDududFields leaves field 0 out of its hiding loop.
// The region name is a lookup field and the NBILL_ fields are calculated, so neither kind is a
// data column of the SELECT.
const std::vector<TListField>& SendDududQueryFields() {
    static const std::vector<TListField> fields = ListFieldsAround(
        {
            {"STATUS", ftString, 10, fkData},
            {"BILL_TYPE", ftString, 16, fkData},
            {"BILL_ID", ftString, 16, fkData},
            {"BILL_DATE", ftDate, 0, fkData},
            {"CLIENT_REGION_NAME", ftString, 20, fkLookup},
            {"CLIENT_NAME", ftString, 50, fkData},
            {"CLIENT_RELATION_NAME", ftString, 20, fkData},
            {"CLIENT_PHONE", ftString, 60, fkData},
            {"CLIENT_PHONE_NEW", ftString, 80, fkData},
            {"CLIENT_ADD", ftString, 220, fkData},
            {"BILL_SELL_COST_MONEY", ftFloat, 0, fkData},
            {"BILL_SELL_MONEY", ftFloat, 0, fkData},
            {"BILL_SELL_KICKBACK_MONEY", ftFloat, 0, fkData},
            {"BILL_SELL_SHOULD_MONEY", ftFloat, 0, fkData},
            {"BILL_SELL_PAY_MONEY", ftFloat, 0, fkData},
            {"BILL_SELL_OWE_MONEY", ftFloat, 0, fkData},
            {"BILL_SELL_PAPER_NUMBER", ftFloat, 0, fkData},
            {"BILL_PAY_PAPER_NUMBER", ftFloat, 0, fkData},
            {"BILL_OWE_PAPER_NUMBER", ftFloat, 0, fkData},
            {"BILL_EMPLOYEE_NAME", ftString, 20, fkData},
            {"BILL_TEXT_FIELD1", ftString, 50, fkData},
            {"BILL_TEXT_FIELD2", ftString, 50, fkData},
            {"BILL_TEXT_FIELD3", ftString, 50, fkData},
            {"BILL_TEXT_NOTE", ftString, 160, fkData},
            {"BILL_DATE_FIELD1", ftDate, 0, fkData},
            {"BILL_DATE_FIELD2", ftDate, 0, fkData},
            {"BILL_TEXT_FIELD4", ftString, 50, fkData},
            {"BILL_TEXT_FIELD5", ftString, 50, fkData},
            {"BILL_TEXT_FIELD6", ftString, 160, fkData},
        },
        BillNumberStampListFields(),
        {
            {"NBILL_SELL_COST_MONEY", ftFloat, 0, fkCalculated},
            {"NBILL_SELL_MONEY", ftFloat, 0, fkCalculated},
            {"NBILL_SELL_KICKBACK_MONEY", ftFloat, 0, fkCalculated},
            {"NBILL_SELL_SHOULD_MONEY", ftFloat, 0, fkCalculated},
            {"NBILL_SELL_PAY_MONEY", ftFloat, 0, fkCalculated},
            {"NBILL_SELL_OWE_MONEY", ftFloat, 0, fkCalculated},
            {"BILL_RECORD_ID", ftString, 16, fkData},
            {"CLIENT_REGION_ID", ftString, 16, fkData},
            {"NBILL_SELL_PAPER_NUMBER", ftFloat, 0, fkCalculated},
        });
    return fields;
}

// Largely the columns ResetBillColumns adds by itself. Each name must be a field of the query,
// since OrderSendDududFields calls SetVisible directly on what FieldByName returns.
const QStringList& SendDududOrderShownFields() {
    static const QStringList fields = {"STATUS",      "BILL_SELL_PAY_MONEY", "BILL_SELL_OWE_MONEY",
                                       "CREATE_NAME", "CREATE_DATE",         "VERIFY_NAME",
                                       "VERIFY_DATE", "EDIT_NAME",           "EDIT_DATE"};
    return fields;
}

const QStringList& SendDududRebuildShownFields() {
    static const QStringList fields = {"BILL_ID",     "CREATE_NAME", "CREATE_DATE", "VERIFY_NAME",
                                       "VERIFY_DATE", "EDIT_NAME",   "EDIT_DATE"};
    return fields;
}

// The position is the link to the radio button, so entries must not be reordered alone. Conditions
// with OR carry brackets because they are joined with AND: without them, ticket-settled bills of
// other regions would slip through. The last entry has no condition and shows every status.
const std::vector<TStatusFilter>& SendDududStatusFilters() {
    static const std::vector<TStatusFilter> filters = {
        {QStringLiteral("显示未派送的"), QStringLiteral("STATUS = '未派送'")},
        {QStringLiteral("显示已派送的"), QStringLiteral("STATUS = '已派送'")},
        {QStringLiteral("显示已结账的"), QStringLiteral("(STATUS = '现金结账' OR STATUS = '水票结账')")},
        {QStringLiteral("显示现金结账的"), QStringLiteral("(STATUS = '现金结账')")},
        {QStringLiteral("显示水票结账的"), QStringLiteral("(STATUS = '水票结账')")},
        {QStringLiteral("显示全部送水单"), QString()},
    };
    return filters;
}

QString SendDududStatement(const QString& FindCondition, const QString& RegionCode, int RegionLevel,
                           const QString& StatusFilter, const QString& Order) {
    QString region;
    BuildClientRegionFilter(RegionCode, RegionLevel, QString(), region);
    // Only conditions that exist are joined, so no stray AND appears. A region condition R with
    // the first filter gives R AND STATUS = '未派送'; the root node with the last filter gives an
    // empty text.
    QStringList others;
    if (!region.isEmpty())
        others << region;
    if (!StatusFilter.isEmpty())
        others << StatusFilter;
    return BuildListStatement(SendDududSelectHead, FindCondition, others.join(QStringLiteral(" AND ")), Order);
}

// Colours are laid over one another in sequence, a later call replacing an earlier one, so the
// order of the steps decides the result.
void SendDududRowColours(const QString& Status, const QString& BillType, const QString& OweMoney,
                         const QString& OwePaper, TColor& Brush, TColor& Font) {
    // Read before the first colouring, since Brush is changed afterwards and would no longer tell
    // whether the cell is selected.
    const bool selected = Brush == clHighlight;
    const bool isReturn = BillType == SellBillTypeReturn;
    const auto colour = [&](TColor c) { ColourCell(c, selected, Brush, Font); };
    if (Status == SellStatusOpen) {
        colour(isReturn ? 0xFFD0FF : 0xDCFFD0);
    } else if (Status == SellStatusDelivered) {
        colour(isReturn ? 0xFFFFE1 : 0xFFDDDD);
    } else if (Status == SellStatusTickets) {
        colour(0xD5EAEA);
        // An unselected return settled by tickets ends in the return colour; a selected one stays
        // with the ticket colour call.
        if (isReturn && !selected)
            colour(0xE8EFFF);
    } else if (isReturn && !selected) {
        // Reached for the remaining statuses, such as settled in cash. Ordinary bills and selected
        // cells get no colour in this step.
        colour(0xE8EFFF);
    }
    // Comes last so that the marking of an owing bill can override the status colour.
    ColourOwingBill(Status, OweMoney, OwePaper, selected, Brush, Font);
}

// For example, 50 due for a quantity of 4 gives 12.5, which the rule then rounds to Decimals
// places. On a return with both values negative the signs cancel out.
QString RealSellPriceText(const QString& Number, const QString& Should, const QString& Price, int Decimals,
                          const QString& Rule) {
    // Tested first because the quantity is the divisor below.
    const double number = MoneyTextToFloat(Number);
    if (number == 0)
        return {};
    const double should = MoneyTextToFloat(Should);
    // The list price goes back as the text it came in, without rounding.
    if (should == 0)
        return Price;
    QString text;
    RoundByRule(Decimals, Rule, text, should / number);
    return text;
}

void OrderSendDududFields(TKVQuery* Query, TDataSet* Layout) {
    Query->CloseQuery();
    // Starts at 1, so the first field keeps its visibility.
    for (int i = 1; i < Query->FieldCount(); ++i)
        Query->Fields(i)->SetVisible(false);
    OrderQueryFieldsBySlot(Query, Layout, 2);
    // Must follow the hiding loop and the ordering, as these fields may have no layout row that
    // would bring them back.
    for (const QString& name : SendDududOrderShownFields())
        Query->FieldByName(name)->SetVisible(true);
}
