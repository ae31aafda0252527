#include "EndproductMonthRulesUnit.h"

#include <cmath>

#include "CodeTreeFunUnit.h"
#include "DataSetUnit.h"
#include "FieldsUnit.h"
#include "KVFunUnit.h"
#include "KeyedStatementsUnit.h"
#include "MoneyFunUnit.h"
#include "SysOptionsUnit.h"

namespace {
const QStringList KeyColumns = {QStringLiteral("ENDPRODUCT_MONTH_ID"), QStringLiteral("ENDPRODUCT_MONTH"),
                                QStringLiteral("ENDPRODUCT_TYPE_ID"), QStringLiteral("ENDPRODUCT_ID")};
const QStringList RowColumns = {
    QStringLiteral("ENDPRODUCT_MONTH_ID"), QStringLiteral("ENDPRODUCT_MONTH"),   QStringLiteral("ENDPRODUCT_TYPE_ID"),
    QStringLiteral("ENDPRODUCT_ID"),       QStringLiteral("ENDPRODUCT_NAME"),    QStringLiteral("ENDPRODUCT_UNIT"),
    QStringLiteral("BILL_START_DATE"),     QStringLiteral("BILL_END_DATE"),      QStringLiteral("PRIOR_NUMBER"),
    QStringLiteral("STOCK_INTO_NUMBER"),   QStringLiteral("SELL_OUT_NUMBER"),    QStringLiteral("TODAY_NUMBER"),
    QStringLiteral("MONTH_NUMBER_FIELD1"), QStringLiteral("MONTH_NUMBER_FIELD2"), QStringLiteral("MONTH_NUMBER_FIELD3"),
    QStringLiteral("MONTH_NUMBER_FIELD4"), QStringLiteral("MONTH_TEXT_FIELD1"),  QStringLiteral("MONTH_TEXT_FIELD2"),
    QStringLiteral("NOTE"),                QStringLiteral("STATUS"),             QStringLiteral("CREATE_NAME"),
    QStringLiteral("CREATE_DATE"),         QStringLiteral("EDIT_NAME"),          QStringLiteral("EDIT_DATE"),
    QStringLiteral("VERIFY_NAME"),         QStringLiteral("VERIFY_DATE")};
const QStringList StatusColumns = KeyColumns + QStringList{QStringLiteral("STATUS"), QStringLiteral("VERIFY_NAME"),
                                                           QStringLiteral("VERIFY_DATE")};
const QString Table = QStringLiteral("KV_ENDPRODUCT_MONTH_TABLE");

TCheckFieldsData Pair(const char* Field) {
    const QString f = QString::fromLatin1(Field);
    return {f, f, QString(), QString(), QStringLiteral("C")};
}

const QStringList TypedFindFields = {QStringLiteral("ENDPRODUCT_ID"), QStringLiteral("ENDPRODUCT_NAME"),
                                     QStringLiteral("ENDPRODUCT_UNIT")};
const QStringList ShownStamps = {QStringLiteral("STATUS"),      QStringLiteral("CREATE_NAME"),
                                 QStringLiteral("CREATE_DATE"), QStringLiteral("VERIFY_NAME"),
                                 QStringLiteral("VERIFY_DATE"), QStringLiteral("EDIT_NAME"),
                                 QStringLiteral("EDIT_DATE")};

const QString Plain = QStringLiteral("KVDBEdit_");
const QString Button = QStringLiteral("KVDBComboEdit_");
const QString MonthEditor = QStringLiteral("KVDBComboEdit_ENDPRODUCT_MONTH");
const QString NoteEditor = QStringLiteral("KVDBEdit_NOTE");

TPlacementParams MakeLedgerEditor() {
    TPlacementParams p;
    p.FirstSlot = 2;
    p.LastSlot = 25;
    p.NumberFirstSlot = 1;
    p.Rows = 7;  // slot 25 alone on the seventh row
    p.WidenRows = 6;
    p.LabelCount = 25;
    p.PullUpLastSlot = true;
    p.FixedColumns = {
        {QStringLiteral("ENDPRODUCT_MONTH"), MonthEditor, 1, 1, 63, 10, 0, 1},
        {QStringLiteral("NOTE"), NoteEditor, 25, 25, 63, 130, 738},
    };
    for (const char* field : {"BILL_START_DATE", "BILL_END_DATE"})
        p.Fields.push_back(StepField(psDate, QLatin1String(field), Button + QLatin1String(field)));
    for (const char* field : {"ENDPRODUCT_ID", "ENDPRODUCT_NAME"})
        p.Fields.push_back(StepField(psChoice, QLatin1String(field), Button + QLatin1String(field), {}, true));
    p.Fields.push_back(StepField(psChoice, QStringLiteral("ENDPRODUCT_UNIT"), Button + QStringLiteral("ENDPRODUCT_UNIT")));
    for (int n = 1; n <= 2; ++n) {
        const QString field = QStringLiteral("MONTH_TEXT_FIELD%1").arg(n);
        p.Fields.push_back(StepField(psChoice, field, Button + field, Plain + field, true));
    }
    p.Fields.push_back(StepField(psText, QStringLiteral("ENDPRODUCT_MONTH"), MonthEditor));
    // The designer stores the product number and name as "T": they keep their picker editors.
    for (const char* field : {"ENDPRODUCT_ID", "ENDPRODUCT_NAME"})
        p.Fields.push_back(StepField(psText, QLatin1String(field), Button + QLatin1String(field), {}, true));
    for (int n = 1; n <= 2; ++n) {
        const QString field = QStringLiteral("MONTH_TEXT_FIELD%1").arg(n);
        p.Fields.push_back(StepField(psText, field, Plain + field, Button + field, true));
    }
    TStepField note = StepField(psText, QStringLiteral("NOTE"), NoteEditor, {}, true);
    note.OwnLefts = true;  // keeps its own width in any slot
    p.Fields.push_back(note);
    for (const char* field : {"PRIOR_NUMBER", "STOCK_INTO_NUMBER", "SELL_OUT_NUMBER", "TODAY_NUMBER",
                              "MONTH_NUMBER_FIELD1", "MONTH_NUMBER_FIELD2", "MONTH_NUMBER_FIELD3",
                              "MONTH_NUMBER_FIELD4"})
        p.Fields.push_back(StepField(psNumber, QLatin1String(field), Plain + QLatin1String(field)));
    return p;
}
}  // namespace

void BindLedgerFields(TDataSet* Query, TDataSet* Types) {
    const struct {
        const char* Name;
        TFieldType Type;
        int Size;
    } fields[] = {
        {"STATUS", ftString, 10},           {"ENDPRODUCT_MONTH", ftString, 12},  {"ENDPRODUCT_TYPE_NAME", ftString, 20},
        {"ENDPRODUCT_MONTH_ID", ftString, 16}, {"ENDPRODUCT_TYPE_ID", ftString, 20}, {"ENDPRODUCT_ID", ftString, 50},
        {"ENDPRODUCT_NAME", ftString, 50},  {"ENDPRODUCT_UNIT", ftString, 10},   {"BILL_START_DATE", ftDate, 0},
        {"BILL_END_DATE", ftDate, 0},       {"PRIOR_NUMBER", ftFloat, 0},        {"STOCK_INTO_NUMBER", ftFloat, 0},
        {"SELL_OUT_NUMBER", ftFloat, 0},    {"TODAY_NUMBER", ftFloat, 0},        {"MONTH_NUMBER_FIELD1", ftFloat, 0},
        {"MONTH_NUMBER_FIELD2", ftFloat, 0}, {"MONTH_NUMBER_FIELD3", ftFloat, 0}, {"MONTH_NUMBER_FIELD4", ftFloat, 0},
        {"MONTH_TEXT_FIELD1", ftString, 160}, {"MONTH_TEXT_FIELD2", ftString, 160}, {"NOTE", ftString, 160},
        {"EDIT_NAME", ftString, 20},        {"EDIT_DATE", ftDate, 0},            {"CREATE_NAME", ftString, 20},
        {"CREATE_DATE", ftDate, 0},         {"VERIFY_NAME", ftString, 20},       {"VERIFY_DATE", ftDate, 0},
    };
    for (const auto& f : fields) {
        const QString name = QString::fromLatin1(f.Name);
        if (name != QLatin1String("ENDPRODUCT_TYPE_NAME")) {
            Query->AddField(name, f.Type, f.Size);
            continue;
        }
        TField* typeName = Query->AddField(name, f.Type, f.Size, fkLookup);
        typeName->SetKeyFields(QStringLiteral("ENDPRODUCT_TYPE_ID"));
        typeName->SetLookupDataSet(Types);
        typeName->SetLookupKeyFields(QStringLiteral("ENDPRODUCT_TYPE_ID"));
        typeName->SetLookupResultField(QStringLiteral("ENDPRODUCT_TYPE_NAME"));
    }
}

void SetLedgerStatements(TUpdateSQL* Rows, TUpdateSQL* Status) {
    SetKeyedStatements(Rows, Table, RowColumns, KeyColumns);
    SetKeyedStatements(Status, Table, StatusColumns, KeyColumns);
}

TCheckDataArray LedgerChecks() {
    TCheckDataArray checks(2);
    TCheckData& product = checks[0];
    product.Pairs[0] = Pair("ENDPRODUCT_ID");
    product.Pairs[1] = Pair("ENDPRODUCT_NAME");
    product.SqlPrefix = QStringLiteral("SELECT ENDPRODUCT_ID FROM BOM_ENDPRODUCT_TABLE WHERE ");
    product.TriggerField = QStringLiteral("ENDPRODUCT_ID");
    product.Message = QStringLiteral("产品资料数据库中没有此产品记录");
    TCheckData& repeat = checks[1];
    repeat.Pairs[0] = Pair("ENDPRODUCT_MONTH");
    repeat.Pairs[1] = Pair("ENDPRODUCT_ID");
    repeat.Pairs[2] = Pair("ENDPRODUCT_NAME");
    repeat.SqlPrefix = QStringLiteral("SELECT ENDPRODUCT_MONTH FROM KV_ENDPRODUCT_MONTH_TABLE WHERE ");
    repeat.TriggerField = QStringLiteral("ENDPRODUCT_MONTH");
    repeat.IsDuplicateCheck = true;
    repeat.Message = QStringLiteral("有该年月、该产品的台帐记录重复");
    return checks;
}

TInsertDataArray LedgerInsertItems(const QString& UserName, const QString& WorkDate) {
    return {FixedInsertValue("STATUS", LedgerStatusOpen), FixedInsertValue("CREATE_NAME", UserName),
            FixedInsertValue("CREATE_DATE", WorkDate),
            MakeInsertItem("ENDPRODUCT_MONTH_ID", "T", {}, 12, QStringLiteral("E"))};
}

TEditDataArray LedgerEditStamps(const QString& UserName, const QString& WorkDate) {
    return {{QStringLiteral("EDIT_NAME"), {}, UserName}, {QStringLiteral("EDIT_DATE"), {}, WorkDate}};
}

void AddLedgerLayoutColumns(TDataSet* Layout, TListFieldArrays& Arrays, bool DateSortDescending,
                            bool FinancialFormat) {
    const size_t first = Arrays.Columns->size();
    TListLayoutOptions options;
    options.DateSortDescending = DateSortDescending;
    AppendLayoutEntries(Layout, Arrays, options);
    for (size_t i = first; i < Arrays.Columns->size(); ++i) {
        TFieldsData& entry = (*Arrays.Columns)[i];
        if (TypedFindFields.contains(entry.FieldName))
            entry.FindType = QStringLiteral("T");
        if (entry.FieldName == QLatin1String("ENDPRODUCT_MONTH"))
            entry.Footer = QStringLiteral("@Count");
        if (FinancialFormat && entry.FieldName.contains(QStringLiteral("_MONEY"))) {
            entry.DataType = QStringLiteral("N");
            entry.FindType = QStringLiteral("T");
            entry.Footer = QStringLiteral("@Sum");
            entry.Money = true;
            entry.Digits = 11;
            entry.DisplayWidth = 21;
        }
    }
}

void BuildLedgerColumns(TDataSet* Layout, TListFieldArrays& Arrays, bool DateSortDescending, bool FinancialFormat) {
    Arrays.Clear();
    AddStatusColumn(Arrays);
    Arrays.AddColumn(QStringLiteral("ENDPRODUCT_TYPE_NAME"), QStringLiteral("产品类别"), QString(), false, false, true);
    if (Layout && Layout->Active() && !Layout->IsEmpty())
        AddLedgerLayoutColumns(Layout, Arrays, DateSortDescending, FinancialFormat);
    AppendStampColumns(Arrays, true, QStringLiteral("D"));
    for (TPrintFields& entry : Arrays.Print)
        entry.DataSetName = QStringLiteral("D");
}

void ArrangeLedgerFields(TDataSet* Query, TDataSet* Layout) {
    for (int i = 1; i < Query->FieldCount(); ++i)
        Query->Fields(i)->SetVisible(false);
    if (Layout && Layout->Active()) {
        OrderQueryFieldsBySlot(Query, Layout, 1);
        TField* name = Query->FindField(QStringLiteral("ENDPRODUCT_NAME"));
        TField* typeName = Query->FindField(QStringLiteral("ENDPRODUCT_TYPE_NAME"));
        if (name && typeName && Layout->Locate(QStringLiteral("FIELD_NAME"), QStringLiteral("ENDPRODUCT_NAME"))) {
            const int at = name->Index();
            typeName->SetIndex(typeName->Index() < at ? at - 1 : at);
        }
    }
    for (const QString& shown : ShownStamps)
        if (TField* f = Query->FindField(shown))
            f->SetVisible(true);
}

QString LedgerNodeFilter(const QString& LoadedCode, const QString& SelectedCode, int Level) {
    QString filter;
    if (!LoadedCode.isEmpty() && LoadedCode != SelectedCode && Level > 0)
        BuildEndproductTypeFilter(SelectedCode, Level, QString(), filter);
    return filter;
}

QString LedgerListStatement(const QString& FindCondition, const QString& NodeFilter) {
    return BuildListStatement(LedgerSelectHead, FindCondition, NodeFilter.trimmed(), QString());
}

QString StoredLedgerStatus(const QString& RowID, const QString& Month, const QString& ProductID) {
    Variant value;
    GetSqlValueParam(QStringLiteral("SELECT STATUS FROM KV_ENDPRODUCT_MONTH_TABLE WHERE ENDPRODUCT_MONTH_ID = :ID "
                                    "AND ENDPRODUCT_MONTH = :MONTH AND ENDPRODUCT_ID = :PRODUCT"),
                     {{QStringLiteral("ID"), Variant(RowID)},
                      {QStringLiteral("MONTH"), Variant(Month)},
                      {QStringLiteral("PRODUCT"), Variant(ProductID)}},
                     value);
    return value.IsNullOrEmpty() ? QString() : value.AsString();
}

QString LedgerDeleteRefusal(const QString& Stored) {
    return Stored == LedgerStatusVerified ? QStringLiteral("该记录的状态已经被其他用户修改成 已审核，不能删除该记录")
                                          : QString();
}

QString LedgerVerifyRefusal(const QString& RowStatus, const QString& Stored) {
    if (Stored == RowStatus)
        return {};
    return QStringLiteral("该记录的状态已经被其他用户审核成 ") + Stored +
           QStringLiteral("，请重新打开窗口刷新数据后再审核");
}

QString LedgerClosingText(const QString& Prior, const QString& Into, const QString& Out, const QString& Unit) {
    const long double value = static_cast<long double>(MoneyTextToFloat(Into)) + MoneyTextToFloat(Prior) -
                              MoneyTextToFloat(Out);
    QString text;
    RoundByRule(GetUnitDecimals(Unit), QString(), text, static_cast<double>(value));
    return text;
}

TLedgerSaveRefusal LedgerSaveRefusal(const TLedgerSaveInput& Input, const QString& IDCaption,
                                     const QString& UnitCaption) {
    if (Input.Month.trimmed().isEmpty())
        return {QStringLiteral("必须输入台帐年月"), TLedgerFocus::Month};
    if (Input.ProductID.trimmed().isEmpty())
        return {QStringLiteral("必须输入") + IDCaption, TLedgerFocus::ProductID};
    if (Input.Unit.trimmed().isEmpty())
        return UnitCaption.isEmpty() ? TLedgerSaveRefusal{QStringLiteral("必须输入产品单位字段"), TLedgerFocus::None}
                                     : TLedgerSaveRefusal{QStringLiteral("必须输入") + UnitCaption, TLedgerFocus::Unit};
    if (Input.StartDate.trimmed().isEmpty())
        return {QStringLiteral("起始日期必须输入"), TLedgerFocus::None};
    if (Input.EndDate.trimmed().isEmpty())
        return {QStringLiteral("终止日期必须输入"), TLedgerFocus::None};
    if (Input.TypeID.isEmpty() || Input.TypeID == LedgerTypeRoot)
        return {QStringLiteral("必须选择产品类别"), TLedgerFocus::None};
    return {};
}

const TPlacementParams& EndproductMonthEditorPlacement() {
    static const TPlacementParams params = MakeLedgerEditor();
    return params;
}

TFieldPlacement PlaceLedgerFields(const std::vector<TPlacedRow>& Rows) {
    const TPlacementParams& params = EndproductMonthEditorPlacement();
    TFieldPlacement placement = StartPlacement(params);
    ApplyFieldLayout(placement, params, Rows);
    placement.Labels[1].Visible = true;
    placement.Labels[2].Visible = true;
    for (auto& [name, editor] : placement.Editors)
        if (!editor.Bound) {
            editor.Top = params.HiddenTop;
            editor.TabStop = false;
        }
    return placement;
}

std::map<int, TColor> LedgerLabelColours(const std::vector<TPlacedRow>& Rows) {
    const TPlacementParams& params = EndproductMonthEditorPlacement();
    std::map<int, TColor> colours;
    for (const TPlacedRow& row : Rows) {
        if (row.FieldName == QLatin1String("ENDPRODUCT_MONTH")) {
            colours[1] = clBlue;
            continue;
        }
        TFieldPlacement scratch = StartPlacement(params);
        const TPlaceResult placed =
            PlaceFieldEditor(scratch, params, row.FieldName, row.FindType, MoneyTextToFloat(row.Order), row.Caption);
        if (placed.Label == 0 || placed.Label == 25)
            continue;
        if (row.FieldName == QLatin1String("TODAY_NUMBER"))
            colours[placed.Label] = clBlue;
        else if (TypedFindFields.contains(row.FieldName))
            colours[placed.Label] = clRed;
        else if (row.FieldName.startsWith(QStringLiteral("MONTH_TEXT_FIELD")) && row.FindType == QLatin1String("DT"))
            colours[placed.Label] = clBlack;
    }
    return colours;
}

const std::vector<TLedgerQuantity>& LedgerQuantities() {
    static const std::vector<TLedgerQuantity> quantities = {
        {QStringLiteral("PRIOR_NUMBER"), Plain + QStringLiteral("PRIOR_NUMBER")},
        {QStringLiteral("STOCK_INTO_NUMBER"), Plain + QStringLiteral("STOCK_INTO_NUMBER")},
        {QStringLiteral("SELL_OUT_NUMBER"), Plain + QStringLiteral("SELL_OUT_NUMBER")},
        {QStringLiteral("TODAY_NUMBER"), Plain + QStringLiteral("TODAY_NUMBER")},
    };
    return quantities;
}
