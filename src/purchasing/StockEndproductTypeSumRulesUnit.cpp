/*
 * Builds the column, print and sort lists of the purchase sums windows, writes their SQL and fills
 * an in-memory set with sums by product type. The lists hold fixed find entries first and then the
 * rows of a line layout, up to a common limit. A fill function writes a statement, runs it on the
 * one work query and copies the result through AppendSumRow, moving the progress bars as it goes.
 * The grouped statements share a tail that already contains a WHERE. The drill-down functions
 * return a condition and hand its bound values to the caller.
 */
#include "StockEndproductTypeSumRulesUnit.h"

#include <cmath>

#include "CodeTreeFunUnit.h"
#include "KVQueryUnit.h"
#include "KVThreadUnit.h"
#include "MoneyFunUnit.h"
#include "PurchaseAnalysisStepsUnit.h"
#include "QueryUnit.h"
#include "SharedState.h"
#include "StockBillRecordsUnit.h"
#include "SysOptionsUnit.h"

namespace {

// The text ends inside the WHERE, right after the join, so further conditions continue it with
// AND. Each sum is named after the column it adds up, which lets AppendSumRow copy by name.
const QString SumColumns = QStringLiteral(
    "SUM(A.DETAIL_STOCK_NUMBER) AS DETAIL_STOCK_NUMBER,SUM(A.DETAIL_STOCK_MONEY) AS DETAIL_STOCK_MONEY, "
    "SUM(A.DETAIL_STKICKBACK_MONEY) AS DETAIL_STKICKBACK_MONEY,SUM(A.DETAIL_STOCK_SHOULD_MONEY) AS "
    "DETAIL_STOCK_SHOULD_MONEY,SUM(A.DETAIL_STOCK_TAX_MONEY) AS DETAIL_STOCK_TAX_MONEY, "
    "SUM(A.DETAIL_STTAX_SHOULD_MONEY) AS DETAIL_STTAX_SHOULD_MONEY FROM KV_STOCK_DETAIL_TABLE "
    "A,KV_STOCK_MASTER_TABLE B WHERE A.BILL_RECORD_ID = B.BILL_RECORD_ID ");

// These names have to match both the aliases in SumColumns and the columns of the in-memory set. A
// missing alias only reads as an empty text.
const char* const StoredSums[] = {"DETAIL_STOCK_NUMBER",       "DETAIL_STOCK_MONEY",     "DETAIL_STKICKBACK_MONEY",
                                  "DETAIL_STOCK_SHOULD_MONEY", "DETAIL_STOCK_TAX_MONEY", "DETAIL_STTAX_SHOULD_MONEY"};

QString Text(TDataSet* Set, const char* Field) {
    TField* field = Set->FindField(QString::fromLatin1(Field));
    return field ? field->AsString() : QString();
}

QString AndFind(const QString& FindCondition) {
    return FindCondition.isEmpty() ? QString() : QStringLiteral(" AND ") + FindCondition;
}

// Blank parts are dropped, so an empty part followed by X and Y gives X AND Y. Nothing is
// bracketed, so a part with an OR at its top level has to bring its own brackets.
QString JoinAnd(const QStringList& Parts) {
    QStringList kept;
    for (const QString& p : Parts)
        if (!p.trimmed().isEmpty())
            kept << p;
    return kept.join(QStringLiteral(" AND "));
}

// The entries of one position: the product list's and the type list's, with their print items.
struct TSumPosition {
    TSumColumnLists& Lists;
    int Next = 0;
    bool Full() const { return Next >= SumListEntries; }
};

// The returned reference lets the caller set further members of the new entry. Another Push to the
// same list may move the entries, so finish with the reference before that.
TFieldsData& Push(TListFieldArrays& List, const QString& Field, const QString& Caption, const QString& Type,
                  const QString& FindType, const QString& Alias) {
    TFieldsData entry;
    entry.FieldName = Field;
    entry.Caption = Caption;
    entry.DataType = Type;
    entry.FindType = FindType;
    entry.TableAlias = Alias;
    List.Columns->push_back(entry);
    return List.Columns->back();
}

void PushPrint(TListFieldArrays& List, const QString& Field, const QString& Caption) {
    List.Print.push_back({Field, Caption, QStringLiteral("D"), false, true});
}

void MoneyLook(TFieldsData& Entry) {
    Entry.Money = true;
    Entry.Digits = 11;
    Entry.DisplayWidth = 21;
}

// Fills the product list only. Eight entries come before the one chosen by Entry9, so adding or
// removing one above it shifts that entry from ninth place.
void PushFixedEntries(const TSumFixedCaptions& Captions, TSumFindEntry9 Entry9, TListFieldArrays& Product) {
    const QString C = QStringLiteral("C"), B = QStringLiteral("B");
    Push(Product, QStringLiteral("STATUS"), QStringLiteral("状态"), C, B, B).FindParam = QStringLiteral("未审核;已审核");
    Push(Product, QStringLiteral("BILL_TYPE"), QStringLiteral("单据类别"), C, B, B).FindParam =
        QStringLiteral("采购入库;采购退货");
    Push(Product, QStringLiteral("BILL_ID"), Captions.BillID, C, QStringLiteral("T"), B);
    Push(Product, QStringLiteral("BILL_DATE"), Captions.BillDate, QStringLiteral("D"), QStringLiteral("D"), B);
    Push(Product, QStringLiteral("PROVIDER_ID"), Captions.ProviderID, C, {}, {});
    // The field text is SQL that stops before the comparison with its IN( bracket still open, so
    // whatever adds the value must also close it. The PROVIDER_NAME entry below works alike.
    Push(Product,
         QStringLiteral("B.PROVIDER_RECORD_ID IN(SELECT PROVIDER_RECORD_ID FROM KV_PROVIDER_TABLE WHERE PROVIDER_ID "),
         Captions.ProviderID, C, QStringLiteral("LS"), {});
    Push(Product, QStringLiteral("PROVIDER_NAME"), Captions.ProviderName, C, {}, {});
    Push(Product,
         QStringLiteral("B.PROVIDER_RECORD_ID IN(SELECT PROVIDER_RECORD_ID FROM KV_PROVIDER_TABLE WHERE PROVIDER_NAME "),
         Captions.ProviderName, C, QStringLiteral("LS"), {});
    if (Entry9 == TSumFindEntry9::ProviderRegion)
        Push(Product, QStringLiteral("PROVIDER_REGION_NAME"), QStringLiteral("厂商区域"), C, QStringLiteral("BS"), {});
    else
        Push(Product, QStringLiteral("ENDPRODUCT_TYPE_NAME"), QStringLiteral("产品类别"), C, QStringLiteral("BS"), {});
    if (!Captions.Employee.isEmpty())
        Push(Product, QStringLiteral("BILL_EMPLOYEE_NAME"), Captions.Employee, C, QStringLiteral("DT"), B);
}

}  // namespace

QString StoredSumOf(const QString& FieldName) {
    for (const TShownCopy& c : PurchaseLineShownCopies())
        if (FieldName == QLatin1String(c.Shown))
            return QString::fromLatin1(c.Stored);
    return {};
}

void TSumColumnLists::Clear() {
    Product.Clear();
    Type.Clear();
}

void BuildSumColumnLists(TDataSet* LineLayout, const TSumFixedCaptions& Captions, TSumFindEntry9 Entry9,
                         bool FinancialFormat, TSumColumnLists& Lists) {
    Lists.Clear();
    PushFixedEntries(Captions, Entry9, Lists.Product);
    // Without a layout the product list keeps the fixed entries alone and the type list stays
    // empty.
    if (LineLayout) {
        if (!LineLayout->Active())
            LineLayout->Open();
        LineLayout->First();
        AddSumLayoutColumns(LineLayout, FinancialFormat, Lists);
    }
}

void AddSumLayoutColumns(TDataSet* LineLayout, bool FinancialFormat, TSumColumnLists& Lists) {
    TListFieldArrays& product = Lists.Product;
    TListFieldArrays& type = Lists.Type;
    // The fixed entries fill positions 1 to 11; the layout's rows take the next from 12 on.
    TSumPosition at{Lists, 11};
    // The count starts at 11 whether or not the employee entry was pushed, which leaves 48 - 11 =
    // 37 positions. Reading begins at the current row, so the caller has to rewind the layout.
    for (; !LineLayout->Eof() && !at.Full(); LineLayout->Next()) {
        const QString name = Text(LineLayout, "FIELD_NAME").trimmed();
        const QString caption = Text(LineLayout, "FIELD_DISPLAY_NAME");
        QString dataType;
        GetFieldTypeCode(Text(LineLayout, "FIELD_TYPE"), dataType);
        const int width =
            static_cast<int>(std::lround(MoneyTextToFloat(Text(LineLayout, "FIELD_DISPLAY_WIDTH"))));
        const QString findType = Text(LineLayout, "FIELD_FIND_TYPE");
        const QString A = QStringLiteral("A");
        TFieldsData& p = Push(product, name, caption, dataType, findType, A);
        TFieldsData& t = Push(type, name, caption, dataType, findType, A);
        p.DisplayWidth = t.DisplayWidth = width;
        ++at.Next;
        if (name.contains(QLatin1String("_MONEY"))) {
            p.Footer = t.Footer = QStringLiteral("@Sum");
            if (FinancialFormat) {
                MoneyLook(p);
                MoneyLook(t);
            }
        } else if (name.contains(QLatin1String("_PRICE")) && FinancialFormat) {
            MoneyLook(p);
            MoneyLook(t);
        }
        KeepStockLineFieldCaption(name, caption);
        // This has to come before the branches below, where ENDPRODUCT_ID and ENDPRODUCT_NAME set
        // the find type to T again. A numeric column loses its own find here, and a shown copy
        // gets one back through its hidden stored entry.
        if (dataType == QLatin1String("N")) {
            p.Footer = t.Footer = QStringLiteral("@Sum");
            p.FindType.clear();
        }
        const QString stored = StoredSumOf(name);
        // The record number stays hidden in the product list, and the type list gets the type name
        // after it. If the number took the 48th position, the loop ends before the type name.
        if (name == QLatin1String("DETAIL_RECORD_ID")) {
            p.FindType.clear();
            p.Visible = false;
            if (at.Full())
                break;
            TFieldsData& typeName =
                Push(type, QStringLiteral("ENDPRODUCT_TYPE_NAME"), QStringLiteral("产品类别"), QStringLiteral("C"), {}, {});
            typeName.Footer = QStringLiteral("合计");
            PushPrint(type, QStringLiteral("ENDPRODUCT_TYPE_NAME"), QStringLiteral("产品类别"));
            ++at.Next;
        } else if (name == QLatin1String("ENDPRODUCT_ID")) {
            p.FindType = QStringLiteral("T");
            p.Footer = QStringLiteral("合计");
            PushPrint(product, name, EndproductIDCaption);
            product.SortCaptions << EndproductIDCaption;
            product.SortFields << QStringLiteral("A.ENDPRODUCT_ID");
        } else if (name == QLatin1String("ENDPRODUCT_NAME")) {
            p.FindType = QStringLiteral("T");
            p.Footer = QStringLiteral("@Count");
            PushPrint(product, name, EndproductNameCaption);
            product.SortCaptions << EndproductNameCaption;
            product.SortFields << QStringLiteral("A.ENDPRODUCT_NAME");
        } else if (name == QLatin1String("ENDPRODUCT_UNIT")) {
            p.FindType.clear();
            PushPrint(product, name, EndproductUnitCaption);
        } else if (!stored.isEmpty()) {
            // A shown copy needs a second position for its hidden find entry. If its column took
            // the last one, the find, print and sort entries are not added.
            if (at.Full())
                break;
            // The find tests each line's own stored value, as signed on the line, before summing.
            TFieldsData& find = Push(product, stored, caption, QStringLiteral("N"), QStringLiteral("T"), {});
            find.Visible = false;
            PushPrint(product, name, caption);
            PushPrint(type, name, caption);
            product.SortCaptions << caption;
            product.SortFields << stored;
            ++at.Next;
        }
    }
    LineLayout->First();
}

// Condition must not be empty, because an AND always stands in front of it. Grouping gives a row
// for each type with matching lines, and none when nothing matches.
QString TypeSumStatement(const QString& Condition, const QString& FindCondition) {
    return QStringLiteral("SELECT A.ENDPRODUCT_TYPE_ID,") + SumColumns + QStringLiteral("AND ") + Condition +
           AndFind(FindCondition) + QStringLiteral(" GROUP BY A.ENDPRODUCT_TYPE_ID ");
}

// Without a GROUP BY the sums come back as exactly one row even when no line matches. That row has
// no type code, so AppendSumRow takes the code as an argument.
QString TypeTotalStatement(const QString& Condition, const QString& FindCondition) {
    return QStringLiteral("SELECT ") + SumColumns + QStringLiteral("AND ") + Condition + AndFind(FindCondition);
}

// Both filters may be empty, which leaves the join condition alone. Order is added as it stands,
// so it brings its own ORDER BY or is empty.
QString ProductSumStatement(const QString& TreeFilter, const QString& FindCondition, const QString& Order) {
    const QString where = JoinAnd({TreeFilter, FindCondition});
    return QStringLiteral("SELECT A.ENDPRODUCT_ID,A.ENDPRODUCT_NAME,A.ENDPRODUCT_UNIT,") + SumColumns +
           (where.isEmpty() ? QString() : QStringLiteral("  AND  ") + where) +
           QStringLiteral(" GROUP BY A.ENDPRODUCT_ID,A.ENDPRODUCT_NAME,A.ENDPRODUCT_UNIT ") + Order;
}

QString TypeChildrenStatement(const QString& Code) {
    return QStringLiteral(
               "SELECT ENDPRODUCT_TYPE_ID,ENDPRODUCT_TYPE_NAME,ORDER_ID FROM BOM_ENDPRODUCT_TYPE_TABLE WHERE PRIOR_ID = ") +
           QuotedStr(Code) + QStringLiteral(" ORDER BY ORDER_ID");
}

void AppendSumRow(const TTypeSumTarget& Target, const QString& TypeCode) {
    TKVQuery* sums = Target.Sums;
    // Cancels a record that was begun but not saved. As it is declared outside the try, it is
    // destroyed only after the catch block has set the focus and rethrown, so the error reaches
    // the caller with no pending record.
    struct TPending {
        TKVQuery* Sums;
        ~TPending() {
            if (Sums->State() == dsInsert || Sums->State() == dsEdit) {
                Sums->LocalOnly = true;
                Sums->CancelRecord();
            }
        }
    } pending{sums};
    try {
        sums->LocalOnly = true;
        sums->InternalChange = true;
        sums->AppendRecord();
        sums->FieldByName(QStringLiteral("ENDPRODUCT_TYPE_ID"))->SetAsString(TypeCode);
        for (const char* name : StoredSums)
            sums->FieldByName(QString::fromLatin1(name))->SetAsString(Text(Target.Work, name));
        // Both flags are set again so that saving does not depend on the calls above having left
        // them on.
        sums->LocalOnly = true;
        sums->InternalChange = true;
        sums->SaveRecord();
    } catch (...) {
        if (Target.Focus)
            ForceWindowFocus(Target.Focus);
        throw;
    }
}

namespace {

// Work has to be a TQuery at run time, although the target declares it as a TDataSet.
void RunWork(TDataSet* Work, const QString& Sql) {
    auto* query = dynamic_cast<TQuery*>(Work);
    query->Close();
    query->SQL().SetText(Sql);
    query->Open();
}

void AppendAll(const TTypeSumTarget& Target, int Bar) {
    int row = 0;
    for (Target.Work->First(); !Target.Work->Eof(); Target.Work->Next()) {
        AppendSumRow(Target, Text(Target.Work, "ENDPRODUCT_TYPE_ID"));
        if (Target.Progress) {
            if (Bar == 1)
                Target.Progress->SetPosition1(++row);
            else
                Target.Progress->SetPosition2(++row);
        }
    }
}

void ShowBar(TKVThread* Progress, int Bar, int Max) {
    if (!Progress || Max <= 0)
        return;
    if (Bar == 1) {
        Progress->SetProgressBar1(true);
        Progress->SetMax1(Max);
        Progress->SetPosition1(0);
    } else {
        Progress->SetProgressBar2(true);
        Progress->SetMax2(Max);
        Progress->SetPosition2(0);
    }
}

// The children get a query of their own, since Work is run again while they are being read.
std::unique_ptr<TQuery> OpenChildren(const TTypeSumTarget& Target, const QString& Code) {
    return OpenSqlQueryFocus(MainDatabaseName, TypeChildrenStatement(Code), Target.Focus);
}

}  // namespace

// The first statement matches the node's code exactly, each later one a child's whole subtree.
// Grouping is by the line's own type, so a child with two subtypes can give three rows.
void FillTypeSums(const TTypeSumTarget& Target, const QString& Code, const QString& FindCondition) {
    RunWork(Target.Work, TypeSumStatement(QStringLiteral("A.ENDPRODUCT_TYPE_ID = ") + QuotedStr(Code), FindCondition));
    ShowBar(Target.Progress, 1, Target.Work->RecordCount());
    AppendAll(Target, 1);
    std::unique_ptr<TQuery> children = OpenChildren(Target, Code);
    if (!children)
        return;
    ShowBar(Target.Progress, 1, children->RecordCount());
    int number = 0;
    for (children->First(); !children->Eof(); children->Next()) {
        if (Target.Progress)
            Target.Progress->SetPosition1(++number);
        QString subtree;
        BuildEndproductTypeFilterByCode(Text(children.get(), "ENDPRODUCT_TYPE_ID"), QStringLiteral("A"), subtree);
        RunWork(Target.Work, TypeSumStatement(subtree, FindCondition));
        ShowBar(Target.Progress, 2, Target.Work->RecordCount());
        AppendAll(Target, 2);
    }
}

void FillRegionTypeSums(const TTypeSumTarget& Target, const QString& NodeFilter, const QString& FindCondition) {
    std::unique_ptr<TQuery> types = OpenChildren(Target, SumTreeRoot);
    if (!types)
        return;
    ShowBar(Target.Progress, 1, types->RecordCount());
    int number = 0, appended = 0;
    for (types->First(); !types->Eof(); types->Next()) {
        if (Target.Progress)
            Target.Progress->SetPosition1(++number);
        const QString code = Text(types.get(), "ENDPRODUCT_TYPE_ID");
        QString subtree;
        BuildEndproductTypeFilterByCode(code, QStringLiteral("A"), subtree);
        RunWork(Target.Work, TypeTotalStatement(JoinAnd({NodeFilter, subtree}), FindCondition));
        // The totals row exists even without matching lines, so the quantity decides. Quantities
        // of 10 and -10 net to 0 and leave no row, whatever their money sums are.
        if (Target.Work->IsEmpty() || Target.Work->FieldByName(QStringLiteral("DETAIL_STOCK_NUMBER"))->AsFloat() <= 0)
            continue;
        AppendSumRow(Target, code);
        if (Target.Progress) {
            Target.Progress->SetProgressBar2(true);
            Target.Progress->SetPosition2(++appended);
        }
    }
}

// Codes are read as three characters per level: 001002 has 6 characters, which is level 2, so the
// first 6 characters of the line's type are compared. That also matches 001002001 one level
// deeper. Other lengths round to the nearest level.
QString TypeRowLinesCondition(const QString& TypeCode, const QString& NodeFilter, const QString& FindCondition,
                              TSqlParams& Params) {
    const int level = static_cast<int>(std::lround(static_cast<double>(TypeCode.size()) / 3.0));
    const QString subtree = QStringLiteral(" substr(A.ENDPRODUCT_TYPE_ID, 1, %1) = :ROW_TYPE_ID").arg(3 * level);
    // Params is added to and not cleared, and this name must equal the placeholder in the text.
    Params.push_back({QStringLiteral("ROW_TYPE_ID"), Variant(TypeCode.left(3 * level))});
    return JoinAnd({NodeFilter, subtree, FindCondition});
}

// The number and name are bound, so a quote in a product name needs no escaping in the text.
QString ProductRowLinesCondition(const QString& TreeFilter, const QString& FindCondition, const QString& ProductID,
                                 const QString& ProductName, TSqlParams& Params) {
    Params.push_back({QStringLiteral("ROW_ENDPRODUCT_ID"), Variant(ProductID)});
    Params.push_back({QStringLiteral("ROW_ENDPRODUCT_NAME"), Variant(ProductName)});
    return JoinAnd({TreeFilter, FindCondition,
                    QStringLiteral("A.ENDPRODUCT_ID = :ROW_ENDPRODUCT_ID AND A.ENDPRODUCT_NAME = :ROW_ENDPRODUCT_NAME")});
}

const std::vector<TLayoutRow>& RegionSumLineRows() { return PurchaseLineSeedRows(true); }
