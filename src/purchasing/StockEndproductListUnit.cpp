#include "StockEndproductListUnit.h"

#include <QHash>
#include <QSet>
#include <cmath>

#include "AttachmentStoreUnit.h"
#include "BillQuerySetUpUnit.h"
#include "CodeTreeFunUnit.h"
#include "FieldLayoutTableUnit.h"
#include "GridCanvasUnit.h"
#include "DataSetUnit.h"
#include "KVFunUnit.h"
#include "KVQueryUnit.h"
#include "MoneyFunUnit.h"
#include "NumberLengthsUnit.h"
#include "SharedState.h"
#include "StockBillRecordsUnit.h"
#include "ProviderFieldLayoutUnit.h"
#include "StockFieldLayoutUnit.h"
#include "SysOptionsUnit.h"

namespace {

QString Text(TDataSet* Set, const char* Name) { return Set->FieldByName(QString::fromLatin1(Name))->AsString(); }

bool IsTotal(const QString& Field) {
    for (const TStockBillTotal& t : StockBillTotals)
        if (Field == QLatin1String(t.Stored))
            return true;
    return false;
}

// The provider columns a header layout may lack, with what an added one gets.
struct TProviderColumn {
    const char* Field;
    int Width;
    const char* Find;
    const char* Alias;
    bool Required;
};
const TProviderColumn ProviderName{"PROVIDER_NAME", 30, "T", "B", true};
const TProviderColumn ProviderFollowers[] = {
    {"PROVIDER_ID", 20, "T", "B", true},          {"PROVIDER_REGION_NAME", 20, "", "", false},
    {"PROVIDER_RELATION_NAME", 20, "", "", false}, {"PROVIDER_PHONE", 20, "BS", "", false},
    {"PROVIDER_ADD", 20, "T", "B", false},
};

// The provider columns of the query itself (alias B).
bool IsJoinedProviderColumn(const QString& Field) {
    for (const char* name : {"PROVIDER_ID", "PROVIDER_NAME", "PROVIDER_RELATION_NAME", "PROVIDER_PHONE", "PROVIDER_ADD"})
        if (Field == QLatin1String(name))
            return true;
    return false;
}

QString* ProviderCaptionGlobal(const QString& Field) {
    static const std::pair<const char*, QString*> globals[] = {
        {"PROVIDER_ID", &ProviderIDCaption},
        {"PROVIDER_NAME", &ProviderNameCaption},
        {"PROVIDER_RELATION_NAME", &ProviderRelationNameCaption},
        {"PROVIDER_PHONE", &ProviderPhoneCaption},
        {"PROVIDER_ADD", &ProviderAddCaption},
    };
    for (const auto& [name, global] : globals)
        if (Field == QLatin1String(name))
            return global;
    return nullptr;
}

class TColumnBuilder {
public:
    TColumnBuilder(const TStockBillLayouts& L, const TStockBillColumnOptions& O, TStockBillColumns& R)
        : FL(L), FO(O), FR(R) {}

    void Run() {
        FirstPass();
        for (FL.Header->First(); !FL.Header->Eof(); FL.Header->Next())
            LayoutRow();
        AddStamps();
    }

private:
    void FirstPass() {
        for (FL.Header->First(); !FL.Header->Eof(); FL.Header->Next()) {
            const QString field = Text(FL.Header, "FIELD_NAME");
            FHeaderFields.insert(field);
            if (field.startsWith(QLatin1String("PROVIDER_")) && !FInLayout.contains(field))
                FInLayout.insert(field, Text(FL.Header, "FIELD_DISPLAY_NAME"));
        }
    }
    bool InLayout(const char* Field) const { return !FInLayout.value(QString::fromLatin1(Field)).isEmpty(); }

    TFieldsData& Add(const QString& Field, const QString& Caption, const QString& Type, const QString& BillPrintName) {
        FR.Columns.push_back({});
        TFieldsData& entry = FR.Columns.back();
        entry.FieldName = Field;
        entry.Caption = Caption;
        entry.DataType = Type;
        entry.TableAlias = QStringLiteral("A");
        FR.PrintFields.push_back({Field, Caption, QStringLiteral("D"), true, true});
        FR.BillPrintFields.push_back({BillPrintName.isEmpty() ? Field : BillPrintName, Caption, QStringLiteral("M"), true,
                                      false});
        return entry;
    }

    void MakeMoney(TFieldsData& Entry) const {
        if (!FO.FinancialFormat)
            return;
        Entry.Money = true;
        Entry.Digits = 11;
        Entry.DisplayWidth = 21;
    }

    void AddSortKey(const QString& Caption, const QString& Key) {
        FR.SortCaptions << Caption;
        FR.SortFields << Key;
    }

    void LayoutRow() {
        const QString field = Text(FL.Header, "FIELD_NAME");
        const QString caption = Text(FL.Header, "FIELD_DISPLAY_NAME");
        QString type;
        GetFieldTypeCode(Text(FL.Header, "FIELD_TYPE"), type);
        TFieldsData& entry = Add(field, caption, type, {});
        entry.DisplayWidth = static_cast<int>(std::lround(MoneyTextToFloat(Text(FL.Header, "FIELD_DISPLAY_WIDTH"))));
        entry.FindType = Text(FL.Header, "FIELD_FIND_TYPE");
        RememberBillCaption(field, caption);
        if (IsJoinedProviderColumn(field))
            entry.TableAlias = QStringLiteral("B");
        if (field == QLatin1String("ENDPRODUCT_UNIT"))
            entry.FindType = QStringLiteral("T");
        const bool shown = field.contains(QLatin1String("NBILL_"));
        if (shown) {
            entry.Visible = false;
            entry.FindColumn = ShownTotalExpression(field);
            if (entry.FindColumn.isEmpty())
                entry.FindType.clear();
        } else if (type == QLatin1String("N")) {
            entry.Footer = QStringLiteral("@Sum");
        }
        if (IsTotal(field))
            MakeMoney(entry);
        if (FO.OneSupplier) {
            // the layout's own find kinds
        } else if (field == QLatin1String("PROVIDER_ID") || field == QLatin1String("PROVIDER_NAME") ||
                   field == QLatin1String("PROVIDER_RELATION_NAME") || field == QLatin1String("PROVIDER_ADD")) {
            entry.FindType = QStringLiteral("T");
        } else if (field == QLatin1String("PROVIDER_PHONE")) {
            entry.FindType = QStringLiteral("BS");
        } else if (field == QLatin1String("PROVIDER_REGION_NAME")) {
            entry.FindType.clear();
            entry.TableAlias.clear();
        }
        if (Text(FL.Header, "FIELD_ORDER_TYPE") == QStringLiteral("是")) {
            if (shown) {
                if (!entry.FindColumn.isEmpty())
                    AddSortKey(caption, entry.FindColumn);
            } else {
                QString key = (entry.TableAlias.isEmpty() ? QString() : entry.TableAlias + QLatin1Char('.')) + field;
                if (FO.DateSortDescending && field.contains(QLatin1String("_DATE")))
                    key += QStringLiteral(" DESC");
                AddSortKey(caption, key);
            }
        }
        if (FO.OneSupplier) {
            if (field == QLatin1String("PROVIDER_ID") || field == QLatin1String("PROVIDER_NAME"))
                FindOnlyProvider(field, caption);
            else if (field == QLatin1String("BILL_DATE"))
                AddTotals();
        } else if (field == QLatin1String("BILL_ID") && !InLayout("PROVIDER_NAME")) {
            if (AddProvider(ProviderName))
                AddProviderFollowers();
        } else if (field == QLatin1String("PROVIDER_NAME")) {
            AddProviderFollowers();
        } else if (field == QLatin1String("BILL_DATE")) {
            AddTotals();
            for (const TProviderColumn& c : ProviderFollowers) {
                AddProvider(c);
                if (c.Field == ProviderFollowers[0].Field)
                    AddProvider(ProviderName);
            }
        }
    }

    // The provider number or name of one supplier's bills: the column hidden, unfound and unprinted,
    // followed by a hidden entry that finds the bills through the supplier table.
    void FindOnlyProvider(const QString& Field, const QString& Caption) {
        TFieldsData& column = FR.Columns.back();
        column.Visible = false;
        column.FindType.clear();
        FR.PrintFields.pop_back();
        FR.BillPrintFields.pop_back();
        TFieldsData find;
        find.FieldName = SupplierFindField(Field);
        find.Caption = Caption;
        find.DisplayWidth = 20;
        find.DataType = QStringLiteral("C");
        find.FindType = QStringLiteral("LS");
        find.TableAlias = QStringLiteral("A");
        find.Visible = false;
        FR.Columns.push_back(find);
    }

    void AddProviderFollowers() {
        for (const TProviderColumn& c : ProviderFollowers)
            AddProvider(c);
    }

    // Adds the provider column once, when the layout lacks it and it has a caption.
    bool AddProvider(const TProviderColumn& c) {
        const QString field = QString::fromLatin1(c.Field);
        if (InLayout(c.Field) || FAdded.contains(field))
            return false;
        QString caption = field == QLatin1String("PROVIDER_REGION_NAME") ? QStringLiteral("厂商区域")
                                                                          : GetProviderFieldCaption(FL.Provider, field);
        if (QString* global = ProviderCaptionGlobal(field))
            *global = caption;
        if (caption.isEmpty())
            return false;
        FAdded << field;
        TFieldsData& entry = Add(field, caption, QStringLiteral("C"), {});
        entry.DisplayWidth = c.Width;
        entry.FindType = QString::fromLatin1(c.Find);
        entry.TableAlias = QString::fromLatin1(c.Alias);
        entry.Required = c.Required;
        entry.Visible = false;
        return true;
    }

    void AddTotals() {
        for (const TStockBillTotal& t : StockBillTotals) {
            const QString stored = QString::fromLatin1(t.Stored);
            const QString caption = GetDetailFieldCaption(FL.Line, QString::fromLatin1(t.LineField));
            if (caption.isEmpty() || FHeaderFields.contains(stored))
                continue;
            TFieldsData& entry = Add(stored, caption, QStringLiteral("N"), QString::fromLatin1(t.Shown));
            entry.FindType = QStringLiteral("T");
            entry.Footer = QStringLiteral("@Sum");
            MakeMoney(entry);
        }
    }

    void AddStamps() {
        const struct {
            const char* Field;
            const char* Caption;
            const char* Type;
            const char* Find;
        } stamps[] = {
            {"VERIFY_NAME", "审核人员", "C", "T"}, {"VERIFY_DATE", "审核日期", "D", "D"},
            {"CREATE_NAME", "建档人员", "C", "T"}, {"CREATE_DATE", "建档日期", "D", "D"},
            {"EDIT_NAME", "修改人员", "C", "T"},   {"EDIT_DATE", "修改日期", "D", "D"},
        };
        for (const auto& s : stamps)
            Add(QString::fromLatin1(s.Field), QString::fromUtf8(s.Caption), QString::fromLatin1(s.Type), {}).FindType =
                QString::fromLatin1(s.Find);
    }

    const TStockBillLayouts& FL;
    const TStockBillColumnOptions& FO;
    TStockBillColumns& FR;
    QHash<QString, QString> FInLayout;
    QStringList FAdded;
    QSet<QString> FHeaderFields;
};

}  // namespace

void RememberBillCaption(const QString& FieldName, const QString& Caption) {
    static const std::pair<const char*, QString*> globals[] = {
        {"BILL_ID", &StockBillIDCaption},
        {"BILL_DATE", &StockBillDateCaption},
        {"BILL_TEXT_FIELD1", &StockBillTextField1Caption},
        {"BILL_TEXT_FIELD2", &StockBillTextField2Caption},
        {"BILL_TEXT_FIELD3", &StockBillTextField3Caption},
        {"BILL_TEXT_FIELD4", &StockBillTextField4Caption},
        {"PROVIDER_NAME", &StockBillProviderNameCaption},
    };
    for (const auto& [field, global] : globals)
        if (FieldName == QLatin1String(field))
            *global = Caption;
}

QString GetProviderFieldCaption(TDataSet* ProviderLayout, const QString& FieldName) {
    if (ProviderLayout && !ProviderLayout->Active())
        ProviderLayout->Open();
    if (!ProviderLayout || ProviderLayout->IsEmpty()) {
        static const std::pair<const char*, const char*> builtIn[] = {
            {"PROVIDER_ID", "厂商编号"},     {"PROVIDER_NAME", "厂商名称"},          {"PROVIDER_REGION_NAME", "厂商区域"},
            {"TEXT_FIELD1", "厂商类别"},     {"DATE_FIELD1", "投诉日期"},            {"PROVIDER_PHONE", "联系电话"},
            {"PROVIDER_RELATION_NAME", "联系人员"}, {"TEXT_FIELD4", "邮编"},        {"PROVIDER_ADD", "厂商地址"},
            {"TEXT_NOTE", "备注"},
        };
        for (const auto& [name, caption] : builtIn)
            if (FieldName == QLatin1String(name))
                return QString::fromUtf8(caption);
        return {};
    }
    for (ProviderLayout->First(); !ProviderLayout->Eof(); ProviderLayout->Next())
        if (Text(ProviderLayout, "FIELD_NAME") == FieldName)
            return Text(ProviderLayout, "FIELD_DISPLAY_NAME");
    return {};
}

QString GetDetailFieldCaption(TDataSet* LineLayout, const QString& FieldName) {
    if (!LineLayout)
        return {};
    if (!LineLayout->Active())
        LineLayout->Open();
    for (LineLayout->First(); !LineLayout->Eof(); LineLayout->Next())
        if (Text(LineLayout, "FIELD_NAME") == FieldName)
            return Text(LineLayout, "FIELD_DISPLAY_NAME");
    return {};
}

QString StoredColumnOfShown(const QString& FieldName) {
    for (const TStockBillTotal& t : StockBillTotals)
        if (FieldName == QLatin1String(t.Shown))
            return QString::fromLatin1(t.Stored);
    if (FieldName == QLatin1String("NBILL_STOCK_COST_MONEY"))
        return QStringLiteral("BILL_STOCK_COST_MONEY");
    return {};
}

QString ShownTotalExpression(const QString& FieldName) {
    const QString stored = StoredColumnOfShown(FieldName);
    if (stored.isEmpty())
        return {};
    return QStringLiteral("(CASE WHEN A.BILL_TYPE = %1 THEN A.%2 ELSE -A.%2 END)").arg(QuotedStr(StockBillTypeIn), stored);
}

void BuildLayoutColumns(const TStockBillLayouts& Layouts, const TStockBillColumnOptions& Options,
                        TStockBillColumns& Result) {
    ProviderNameCaption = GetProviderFieldCaption(Layouts.Provider, QStringLiteral("PROVIDER_NAME"));
    TColumnBuilder(Layouts, Options, Result).Run();
}

TStockBillColumns BuildFieldArrays(const TStockBillLayouts& Layouts, const TStockBillColumnOptions& Options) {
    for (QString* global : {&StockBillIDCaption, &StockBillDateCaption, &StockBillTextField1Caption,
                            &StockBillTextField2Caption, &StockBillTextField3Caption, &StockBillTextField4Caption,
                            &StockBillProviderNameCaption})
        global->clear();
    TStockBillColumns r;
    const auto fixed = [&r](const char* field, const char* caption, const char* values, const char* footer) {
        TFieldsData e;
        e.FieldName = QString::fromLatin1(field);
        e.Caption = QString::fromUtf8(caption);
        e.DisplayWidth = 8;
        e.Required = true;
        e.DataType = QStringLiteral("C");
        e.FindType = QStringLiteral("B");
        e.FindParam = QString::fromUtf8(values);
        e.Footer = QString::fromUtf8(footer);
        e.TableAlias = QStringLiteral("A");
        r.Columns.push_back(e);
        r.PrintFields.push_back({e.FieldName, e.Caption, QStringLiteral("D"), true, true});
        r.BillPrintFields.push_back({e.FieldName, e.Caption, QStringLiteral("M"), true, false});
    };
    fixed("STATUS", "状态", "未审核;已审核", "合计");
    fixed("BILL_TYPE", "单据类别", "采购入库;采购退货", "@Count");
    BuildLayoutColumns(Layouts, Options, r);
    r.Columns.resize(std::min<size_t>(r.Columns.size(), StockBillColumnCount));
    r.PrintFields.resize(StockBillColumnCount);
    r.BillPrintFields.resize(StockBillColumnCount);
    return r;
}

const std::vector<TListField>& StockBillOwnFields() {
    static const std::vector<TListField> fields = ListFieldsAround(
        {
            {"BILL_EMPLOYEE_NAME", ftString, 20, fkData},
            {"BILL_TEXT_FIELD1", ftString, 50, fkData},
            {"BILL_TEXT_FIELD2", ftString, 50, fkData},
            {"BILL_TEXT_FIELD3", ftString, 50, fkData},
            {"BILL_TEXT_FIELD4", ftString, 160, fkData},
            {"BILL_TEXT_NOTE", ftString, 160, fkData},
            {"BILL_DATE_FIELD1", ftDate, 0, fkData},
            {"BILL_DATE_FIELD2", ftDate, 0, fkData},
        },
        BillNumberStampListFields(), {});
    return fields;
}

std::vector<TListField> StockBillFieldsAround(std::vector<TListField> Head, const std::vector<TListField>& Tail) {
    return ListFieldsAround(std::move(Head), StockBillOwnFields(), Tail);
}

const std::vector<TListField>& StockEndproductQueryFields() {
    static const std::vector<TListField> fields = StockBillFieldsAround(
        {
            {"STATUS", ftString, 10, fkData},
            {"BILL_ID", ftString, 16, fkData},
            {"BILL_TYPE", ftString, 16, fkData},
            {"BILL_DATE", ftDate, 0, fkData},
            {"PROVIDER_ID", ftString, 20, fkData},
            {"PROVIDER_NAME", ftString, 50, fkData},
            {"BILL_STOCK_COST_MONEY", ftFloat, 0, fkData},
            {"BILL_STOCK_MONEY", ftFloat, 0, fkData},
            {"BILL_STOCK_KICKBACK_MONEY", ftFloat, 0, fkData},
            {"BILL_STOCK_SHOULD_MONEY", ftFloat, 0, fkData},
            {"BILL_STOCK_TAX_MONEY", ftFloat, 0, fkData},
            {"BILL_STTAX_SHOULD_MONEY", ftFloat, 0, fkData},
        },
        {
            {"BILL_RECORD_ID", ftString, 16, fkData},
            {"PROVIDER_REGION_ID", ftString, 16, fkData},
            {"PROVIDER_RECORD_ID", ftString, 16, fkData},
            {"PROVIDER_RELATION_NAME", ftString, 20, fkData},
            {"PROVIDER_PHONE", ftString, 60, fkData},
            {"PROVIDER_ADD", ftString, 160, fkData},
            {"PROVIDER_REGION_NAME", ftString, 20, fkLookup},
            {"NBILL_STOCK_MONEY", ftFloat, 0, fkCalculated},
            {"NBILL_STOCK_KICKBACK_MONEY", ftFloat, 0, fkCalculated},
            {"NBILL_STOCK_SHOULD_MONEY", ftFloat, 0, fkCalculated},
            {"NBILL_STOCK_TAX_MONEY", ftFloat, 0, fkCalculated},
            {"NBILL_STOCK_TAX_SHOULD_MONEY", ftFloat, 0, fkCalculated},
        });
    return fields;
}

void SetUpStockBillQueryFields(TKVQuery& Query, TDataSet* Regions) {
    for (const TListField& f : StockEndproductQueryFields())
        Query.AddField(QString::fromLatin1(f.Name), f.Type, f.Size, f.Kind);
    TField* region = Query.FieldByName(QStringLiteral("PROVIDER_REGION_NAME"));
    region->SetKeyFields(QStringLiteral("PROVIDER_REGION_ID"));
    if (Regions)
        region->SetLookupDataSet(Regions);
    region->SetLookupKeyFields(QStringLiteral("PROVIDER_REGION_ID"));
    region->SetLookupResultField(QStringLiteral("PROVIDER_REGION_NAME"));
    Query.OnCalcFields = [](TDataSet* Bill) { CalcShownTotals(Bill); };
}

const QStringList& StockBillStoredColumns() {
    static const QStringList columns = [] {
        QStringList c;
        for (const TListField& f : StockEndproductQueryFields())
            if (f.Kind == fkData && !QString::fromLatin1(f.Name).startsWith(QLatin1String("PROVIDER_")))
                c << QString::fromLatin1(f.Name);
        c << QStringLiteral("PROVIDER_REGION_ID") << QStringLiteral("PROVIDER_RECORD_ID");
        return c;
    }();
    return columns;
}

const QStringList& StockEndproductShownFields() {
    static const QStringList fields = {"BILL_ID",     "PROVIDER_NAME", "CREATE_NAME", "VERIFY_DATE",
                                       "VERIFY_NAME", "CREATE_DATE",   "EDIT_NAME",   "EDIT_DATE"};
    return fields;
}

QString SupplierFindField(const QString& Column) {
    return QStringLiteral("PROVIDER_RECORD_ID IN(SELECT PROVIDER_RECORD_ID FROM KV_PROVIDER_TABLE WHERE %1 ").arg(Column);
}

void ArrangeQueryFields(TKVQuery* Query, TDataSet* HeaderLayout, bool OneSupplier) {
    Query->CloseQuery();
    for (int i = 1; i < Query->FieldCount(); ++i)
        Query->Fields(i)->SetVisible(false);
    bool hasDate = false;
    for (HeaderLayout->First(); !HeaderLayout->Eof() && !hasDate; HeaderLayout->Next())
        hasDate = Text(HeaderLayout, "FIELD_NAME") == QLatin1String("BILL_DATE");
    if (hasDate) {
        const int p = 1 + Query->FieldByName(QStringLiteral("BILL_DATE"))->Index();
        const auto move = [Query](const char* name, int position) {
            Query->FieldByName(QString::fromLatin1(name))->SetIndex(std::min(position, Query->FieldCount() - 1));
        };
        int next = p + 1;
        if (!OneSupplier) {
            move("PROVIDER_ID", p);
            move("PROVIDER_NAME", p + 1);
            next = p + 4;
        }
        for (const TStockBillTotal& t : StockBillTotals)
            move(t.Stored, next++);
    }
    for (const char* name :
         {"CREATE_NAME", "VERIFY_NAME", "VERIFY_DATE", "STATUS", "CREATE_DATE", "EDIT_NAME", "EDIT_DATE"})
        Query->FieldByName(QString::fromLatin1(name))->SetVisible(true);
}

QString StockEndproductStatement(const QString& FindCondition, const QString& RegionCode, int RegionLevel,
                                 const QString& Order) {
    QString sql = StockEndproductBaseSQL;
    if (!FindCondition.isEmpty())
        sql += QStringLiteral(" AND ") + FindCondition;
    if (RegionLevel > 0) {
        QString region;
        BuildProviderRegionFilter(RegionCode, RegionLevel, QStringLiteral("A"), region);
        if (!region.isEmpty())
            sql += QStringLiteral(" AND ") + region;
    }
    return sql + Order;
}

void CalcShownTotals(TDataSet* Bill) {
    const double sign = StockBillSign(Text(Bill, "BILL_TYPE"));
    for (const TStockBillTotal& t : StockBillTotals) {
        const TField* stored = Bill->FieldByName(QString::fromLatin1(t.Stored));
        TField* shown = Bill->FieldByName(QString::fromLatin1(t.Shown));
        if (stored->IsNull())
            shown->Clear();
        else
            shown->SetAsFloat(sign * MoneyTextToFloat(stored->AsString()));
    }
}

void ZeroEmptyBillTotal(TDataSet* Bill) {
    TField* total = Bill->FieldByName(QStringLiteral("BILL_STTAX_SHOULD_MONEY"));
    if (total->AsString().isEmpty())
        total->SetAsFloat(0);
}

TPurchaseBillOptions ReadPurchaseBillOptions() {
    TPurchaseBillOptions o;
    o.AutoBillNumber = GetSysIDOption(QStringLiteral("产品采购单"));
    GetFormSellTax(QStringLiteral("产品采购单据"), o.PurchaseTax);
    GetFormDecimals(QStringLiteral("产品采购单据"), o.BillDecimals, o.BillRoundRule);
    GetFormDecimals(QStringLiteral("产品采购单价"), o.PriceDecimals, o.PriceRoundRule);
    return o;
}

void SetStockBillInsertDefaults(TKVQuery* Query, bool AutoBillNumber) {
    auto inserts = std::make_shared<TInsertDataArray>();
    inserts->push_back(BillInsertItem(QStringLiteral("BILL_RECORD_ID"), QStringLiteral("T"), {}, 12, QStringLiteral("B")));
    inserts->push_back(BillInsertItem(QStringLiteral("STATUS"), QStringLiteral("A"), StockStatusOpen));
    inserts->push_back(BillInsertItem(QStringLiteral("CREATE_NAME"), QStringLiteral("A"), CurrentUserName));
    inserts->push_back(BillInsertItem(QStringLiteral("CREATE_DATE"), QStringLiteral("A"), CurrentDateText));
    inserts->push_back(BillInsertItem(QStringLiteral("BILL_DATE"), QStringLiteral("A"), CurrentDateText));
    if (AutoBillNumber) {
        TInsertData number = BillInsertItem(QStringLiteral("BILL_ID"), QStringLiteral("Y"), {}, StockBillNumberLength());
        number.Caption = QStringLiteral("产品采购单");
        inserts->push_back(number);
    } else {
        inserts->push_back(BillInsertItem(QStringLiteral("BILL_ID"), QStringLiteral("A"), QStringLiteral("  ")));
    }
    Query->SetInsertData(inserts);
    TEditDataArrayRef edits = BillEditStamps();
    Query->SetEditData(edits);
    TInsertDataArray* insertRows = inserts.get();
    TEditDataArray* editRows = edits.get();
    const auto refresh = [insertRows, editRows](TDataSet*) {
        RefreshCurrentDate();
        RefreshStampValues(insertRows, editRows);
    };
    Query->BeforeInsert = refresh;
    Query->BeforeEdit = refresh;
}

void DeleteStockBillParts(TAttachmentSweep& Sweep, TDataSet* Bill) {
    const QString bill = Bill->FieldByName(QStringLiteral("BILL_RECORD_ID"))->AsString();
    if (!Sweep.SweepOwner(bill) || !Sweep.SweepOrphans(bill))
        Abort();
    try {
        ExecParamSql(QStringLiteral("DELETE FROM KV_STOCK_DETAIL_TABLE WHERE BILL_RECORD_ID = :BILL"),
                     {{QStringLiteral("BILL"), Variant(bill)}});
    } catch (const std::exception&) {
        ShowWarning(QStringLiteral("该单据的产品明细删除过程发生错误"));
        Abort();
    }
}

bool LineLayoutLacksQuantity() {
    Variant value;
    GetSqlValue(MainDatabaseName,
                QStringLiteral("SELECT  FIELD_NAME  FROM  SYS_STOCK_DETAIL_FIELD_TABLE WHERE FIELD_NAME = "
                               "'NDETAIL_STOCK_NUMBER'"),
                value);
    return value.IsNullOrEmpty() || value.AsString().isEmpty();
}

void SeedStockBillLayouts() {
    FillEmptyLayoutTable(StockMasterFieldLayout());
    FillEmptyLayoutTable(StockDetailFieldLayout());
    if (LineLayoutLacksQuantity())
        ShowWarning(LineQuantityWarning);
    FillEmptyLayoutTable(ProviderFieldLayout());
}
