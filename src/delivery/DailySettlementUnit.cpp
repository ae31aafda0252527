#include "DailySettlementUnit.h"

#include <QDateTime>
#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "ConvertUnit.h"
#include "DatabaseUnit.h"
#include "EngineSumUnit.h"
#include "FieldsUnit.h"
#include "KVFunUnit.h"
#include "KVQuerySqlUnit.h"
#include "MoneyFunUnit.h"
#include "QueryUnit.h"
#include "RecordStoreUnit.h"
#include "RowHookUnit.h"
#include "SchemaUnit.h"
#include "SqliteUnit.h"
#include "YearTablesUnit.h"

namespace {

const QString OpenHeaders = QStringLiteral("KV_SELL_MASTER_TABLE");
const QString OpenLines = QStringLiteral("KV_SELL_DETAIL_TABLE");
const QString CheckedOut = QStringLiteral("(STATUS = '现金结账' OR STATUS = '水票结账')");
// The same of the open bill h of a join.
const QString CheckedOutBill = QStringLiteral("(h.STATUS = '现金结账' OR h.STATUS = '水票结账')");
// The bills move in blocks of this many open rows, so the progress bar follows them.
constexpr int BillsPerBlock = 200;

// The columns of Table, in their stored order.
QStringList ColumnNames(const QString& Table) {
    auto q = OpenSqlQuery(MainDatabaseName, QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(Table));
    QStringList names;
    for (int i = 0; i < q->FieldCount(); ++i)
        names << q->Fields(i)->FieldName();
    return names;
}

// The columns of From that To holds too, joined for a column list.
QString SharedColumns(const QString& From, const QString& To) {
    const QStringList target = ColumnNames(To);
    QStringList shared;
    for (const QString& name : ColumnNames(From))
        if (target.contains(name, Qt::CaseInsensitive))
            shared << name;
    return shared.join(QLatin1Char(','));
}

// Runs Work; any error it raises becomes an ESettlementError with the step's text.
template <typename F>
void Step(const QString& Message, F&& Work) {
    try {
        Work();
    } catch (const ESettlementError&) {
        throw;
    } catch (const std::exception&) {
        throw ESettlementError(Message);
    }
}

QString SettledBillIDs(const QString& YearHeaders) {
    return QStringLiteral("SELECT BILL_RECORD_ID FROM %1 WHERE SUM_RECORD_ID = :ID").arg(YearHeaders);
}

QString Rounded(const TSettlementInput& Input, double Value) {
    QString text;
    RoundByRule(Input.MoneyDecimals, Input.MoneyRule, text, Value);
    return text;
}

void Report(const TSettlementInput& Input, int Position, int Max) {
    if (Input.Progress)
        Input.Progress(Position, Max);
}

// The open lines' columns the year's lines hold.
QString LineColumns(const QStringList& Names) {
    QString columns;
    Step(QStringLiteral("日结费用明细发生错误"), [&] { columns = SharedColumns(OpenLines, Names[1]); });
    return columns;
}

// SQLite's order of two stored values: NULL, then numbers, then texts, then blobs, whose bytes
// are compared.
int CompareStored(const TCellView& A, const TCellView& B) {
    const auto rank = [](TCellType type) {
        switch (type) {
        case TCellType::Null:
            return 0;
        case TCellType::Int:
        case TCellType::Float:
            return 1;
        case TCellType::Text:
            return 2;
        case TCellType::Blob:
            return 3;
        }
        return 0;
    };
    const int ra = rank(A.Type), rb = rank(B.Type);
    if (ra != rb)
        return ra < rb ? -1 : 1;
    if (ra == 0)
        return 0;
    if (ra == 1) {
        if (A.Type == TCellType::Int && B.Type == TCellType::Int)
            return A.Int < B.Int ? -1 : (A.Int > B.Int ? 1 : 0);
        const double x = A.Type == TCellType::Int ? static_cast<double>(A.Int) : A.Float;
        const double y = B.Type == TCellType::Int ? static_cast<double>(B.Int) : B.Float;
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    return QByteArrayView(A.Data, A.Size).compare(QByteArrayView(B.Data, B.Size));
}

// The open checked-out bills in row order, the order their lines move in, bill by bill and each
// bill's lines by number.
struct TCheckedOutRows {
    std::vector<qint64> Rows;
    // Whether the bill ids rise with the rows, so the lines move in the year table's order too.
    bool InKeyOrder = true;
};

TCheckedOutRows CheckedOutRows() {
    // Read straight from the statement: only the numbers and the bill id before are kept.
    Sqlite::TStatement q = TDatabase::Find(MainDatabaseName)
                               ->Prepare(QStringLiteral("SELECT rowid, BILL_RECORD_ID FROM %1 WHERE %2 ORDER BY rowid")
                                             .arg(OpenHeaders, CheckedOut)
                                             .toUtf8());
    TCheckedOutRows bills;
    TCellView before;
    std::string beforeBytes;
    while (q.Step()) {
        bills.Rows.push_back(q.Column(0).Int);
        const TCellView id = q.Column(1);
        if (bills.Rows.size() > 1 && CompareStored(id, before) <= 0)
            bills.InKeyOrder = false;
        before = id;
        beforeBytes.assign(id.Data ? id.Data : "", static_cast<size_t>(id.Size));
        before.Data = beforeBytes.data();
    }
    return bills;
}

// The product rows of a settlement, summed as the lines move: per product (type, code, name,
// unit, grouped and ordered as GROUP BY groups and orders them) the sums of the cost, the gain,
// the quantity, the money, the discount, the amount due and the tickets.
constexpr int ProductSumCount = 7;
using TProductCells = std::array<TCellView, 4>;
struct TProductKey {
    std::array<TCellValue, 4> Cells;
    TCellView Cell(size_t i) const { return Cells[i].View(); }
};
struct TProductLess {
    using is_transparent = void;
    template <typename A, typename B>
    bool operator()(const A& a, const B& b) const {
        for (size_t i = 0; i < 4; ++i)
            if (const int c = CompareStored(CellOf(a, i), CellOf(b, i)))
                return c < 0;
        return false;
    }
    static TCellView CellOf(const TProductKey& key, size_t i) { return key.Cell(i); }
    static TCellView CellOf(const TProductCells& cells, size_t i) { return cells[i]; }
};
using TProductSums = std::array<double, ProductSumCount>;
using TProductTotals = std::map<TProductKey, TProductSums, TProductLess>;

TProductSums& ProductSumsOf(TProductTotals& Totals, const TProductCells& Cells) {
    auto it = Totals.find(Cells);
    if (it == Totals.end())
        it = Totals.emplace(TProductKey{{TCellValue::Of(Cells[0]), TCellValue::Of(Cells[1]), TCellValue::Of(Cells[2]),
                                         TCellValue::Of(Cells[3])}},
                            TProductSums{})
                 .first;
    return it->second;
}

// The hook's arguments after the line's number: the four product columns, the cost (price times
// quantity, as the engine multiplies), the quantity, the amount due, the money, the discount and
// the tickets.
const char* const ProductHookArguments =
    "l.ENDPRODUCT_TYPE_ID,l.ENDPRODUCT_ID,l.ENDPRODUCT_NAME,l.ENDPRODUCT_UNIT,"
    "l.DETAIL_SELL_COST_PRICE*l.DETAIL_SELL_NUMBER,l.DETAIL_SELL_NUMBER,l.DETAIL_SELL_SHOULD_MONEY,"
    "l.DETAIL_SELL_MONEY,l.DETAIL_SEKICKBACK_MONEY,l.DETAIL_SELL_PAPER_NUMBER";
const QString ProductHook = QStringLiteral("SETTLED_PRODUCT_LINE");

// The product sums taken line by line, in the order the lines move. An engine whose SUM() does not
// add plainly, a line with a value that is neither a number nor missing (a text the engine would
// read as a number), or a product column holding a number, leaves them to the grouped statement.
class TProductLines {
public:
    explicit TProductLines(bool EngineAddsPlainly) : FRegular(EngineAddsPlainly) {}
    bool Regular() const { return FRegular; }

    void Add(const std::vector<TCellView>& Values) {
        if (!FRegular)
            return;
        for (size_t i = 5; i < Values.size(); ++i)
            FRegular = FRegular && (Values[i].Type == TCellType::Float || Values[i].IsNull());
        if (!FRegular || !KeyOf(Values))
            return;
        const auto value = [&Values](size_t i) { return Values[i].Float; };
        const auto present = [&Values](size_t i) { return !Values[i].IsNull(); };
        TProductSums& sums = SumsOf(Values);
        if (present(5))
            sums[0] += value(5);
        if (present(5) && present(7))
            sums[1] += value(7) - value(5);
        const size_t plain[] = {6, 8, 9, 7, 10};  // quantity, money, discount, amount due, tickets
        for (size_t i = 0; i < std::size(plain); ++i)
            if (present(plain[i]))
                sums[2 + i] += value(plain[i]);
    }

    // The sums of each product, in the grouped statement's order.
    TProductTotals Totals() && {
        TProductTotals totals;
        for (auto& [key, sums] : FProducts)
            totals.emplace(std::move(key), sums);
        return totals;
    }

private:
    // The line's four product columns as bytes that are equal exactly when GROUP BY puts them in
    // one group: a type mark, then a text's or blob's length and bytes. False for a number, which
    // the engine groups by value.
    bool KeyOf(const std::vector<TCellView>& Values) {
        FKey.clear();
        for (size_t i = 1; i <= 4; ++i) {
            const TCellView& cell = Values[i];
            if (cell.Type == TCellType::Int || cell.Type == TCellType::Float) {
                FRegular = false;
                return false;
            }
            FKey.push_back(static_cast<char>(cell.Type));
            if (cell.IsNull())
                continue;
            const auto size = static_cast<quint32>(cell.Size);
            FKey.append(reinterpret_cast<const char*>(&size), sizeof size);
            if (size > 0)
                FKey.append(cell.Data, size);
        }
        return true;
    }

    TProductSums& SumsOf(const std::vector<TCellView>& Values) {
        const auto [it, added] = FIndex.try_emplace(FKey, FProducts.size());
        if (added)
            FProducts.push_back({TProductKey{{TCellValue::Of(Values[1]), TCellValue::Of(Values[2]),
                                              TCellValue::Of(Values[3]), TCellValue::Of(Values[4])}},
                                 TProductSums{}});
        return FProducts[it->second].second;
    }

    std::string FKey;
    std::unordered_map<std::string, size_t> FIndex;
    std::vector<std::pair<TProductKey, TProductSums>> FProducts;
    bool FRegular;
};

// The product sums of the settlement's lines in the year by the grouped statement.
TProductTotals GroupedProductTotals(const QString& Id, const QString& YearHeaders, const QString& YearLines) {
    auto groups = OpenParamQuery(
        QStringLiteral("SELECT ENDPRODUCT_TYPE_ID,ENDPRODUCT_ID,ENDPRODUCT_NAME,ENDPRODUCT_UNIT,"
                       "SUM(DETAIL_SELL_COST_PRICE*DETAIL_SELL_NUMBER),"
                       "SUM(DETAIL_SELL_SHOULD_MONEY-DETAIL_SELL_COST_PRICE*DETAIL_SELL_NUMBER),"
                       "SUM(DETAIL_SELL_NUMBER),SUM(DETAIL_SELL_MONEY),SUM(DETAIL_SEKICKBACK_MONEY),"
                       "SUM(DETAIL_SELL_SHOULD_MONEY),SUM(DETAIL_SELL_PAPER_NUMBER) FROM %1"
                       " WHERE BILL_RECORD_ID IN(%2)"
                       " GROUP BY ENDPRODUCT_TYPE_ID,ENDPRODUCT_ID,ENDPRODUCT_NAME,ENDPRODUCT_UNIT")
            .arg(YearLines, SettledBillIDs(YearHeaders)),
        {{QStringLiteral("ID"), Id}});
    TProductTotals totals;
    for (; !groups->Eof(); groups->Next()) {
        TProductSums& sums = ProductSumsOf(totals, {groups->Fields(0)->Cell(), groups->Fields(1)->Cell(),
                                                    groups->Fields(2)->Cell(), groups->Fields(3)->Cell()});
        for (int i = 0; i < ProductSumCount; ++i)
            sums[static_cast<size_t>(i)] = groups->Fields(4 + i)->AsFloat();
    }
    return totals;
}

// The select list of the lines' copy: the shared columns of the open line l, its number passed
// through the product hook.
QString LineSelectList(const QString& Columns) {
    QStringList select;
    for (const QString& column : Columns.split(QLatin1Char(',')))
        select << (column.compare(QLatin1String("DETAIL_RECORD_ID"), Qt::CaseInsensitive) == 0
                       ? QStringLiteral("%1(l.DETAIL_RECORD_ID,%2)").arg(ProductHook, QLatin1String(ProductHookArguments))
                       : QStringLiteral("l.") + column);
    return select.join(QLatin1Char(','));
}

// The copy of the open lines of the checked-out bills of the open rows :LO to :HI, bill by bill in
// row order (Columns: LineColumns), through the product hook.
QString BlockLinesSql(const QStringList& Names, const QString& Columns) {
    return QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4 h JOIN %5 l ON l.BILL_RECORD_ID = h.BILL_RECORD_ID"
                          " WHERE h.rowid BETWEEN :LO AND :HI AND %6 ORDER BY h.rowid, l.DETAIL_RECORD_ID")
        .arg(Names[1], Columns, LineSelectList(Columns), OpenHeaders, OpenLines, CheckedOutBill);
}

void WriteProductRows(const TSettlementInput& Input, const QString& Id, const TProductTotals& Totals) {
    const QString insert = QStringLiteral(
        "INSERT INTO KV_SELL_SUM_DETAIL_TABLE (SUM_RECORD_ID,DETAIL_RECORD_ID,ENDPRODUCT_TYPE_ID,ENDPRODUCT_ID,"
        "ENDPRODUCT_NAME,ENDPRODUCT_UNIT,DETAIL_SELL_COST_MONEY,DETAIL_SELL_GAIN_MONEY,NDETAIL_SELL_NUMBER,"
        "NDETAIL_SELL_MONEY,NDETAIL_SEKICKBACK_MONEY,NDETAIL_SELL_SHOULD_MONEY,NDELAIL_SELL_PAPER_NUMBER,"
        "CREATE_NAME,CREATE_DATE) VALUES (:ID,:ROW,:T,:P,:N,:U,:COST,:GAIN,:NUM,:MONEY,:KICK,:SHOULD,:PAPER,"
        ":USER,:DAY)");
    // The counter wraps after 9999; a wrapped round takes the next second, so no row id repeats.
    QDateTime stamp = QDateTime::currentDateTime();
    int counter = 0;
    const int products = static_cast<int>(Totals.size());
    int written = 0;
    for (const auto& [key, sums] : Totals) {
        counter = NextProductCounter(counter);
        if (counter == 0)
            stamp = stamp.addSecs(1);
        const auto text = [&key](size_t i) { return StringFromCell(ftString, key.Cell(i)); };
        ExecParamSql(insert, {{QStringLiteral("ID"), Id},
                              {QStringLiteral("ROW"), stamp.toString(QStringLiteral("yyMMddhhmmss")) +
                                                          QString::number(counter)},
                              {QStringLiteral("T"), text(0)},
                              {QStringLiteral("P"), text(1)},
                              {QStringLiteral("N"), text(2)},
                              {QStringLiteral("U"), text(3)},
                              {QStringLiteral("COST"), Rounded(Input, sums[0]).toDouble()},
                              {QStringLiteral("GAIN"), Rounded(Input, sums[1]).toDouble()},
                              {QStringLiteral("NUM"), Variant(sums[2])},
                              {QStringLiteral("MONEY"), Variant(sums[3])},
                              {QStringLiteral("KICK"), Variant(sums[4])},
                              {QStringLiteral("SHOULD"), Variant(sums[5])},
                              {QStringLiteral("PAPER"), Variant(sums[6])},
                              {QStringLiteral("USER"), Input.UserName},
                              {QStringLiteral("DAY"), Input.SettleDate.toString(Qt::ISODate)}});
        Report(Input, ++written, products);
    }
}

const char* const TotalsSql =
    "UPDATE KV_SELL_SUM_MASTER_TABLE SET (BILL_SELL_COST_MONEY,BILL_SELL_MONEY,BILL_SELL_KICKBACK_MONEY,"
    "BILL_SELL_SHOULD_MONEY,BILL_SELL_PAY_MONEY,BILL_SELL_OWE_MONEY,BILL_SELL_PAPER_NUMBER,"
    "BILL_PAY_PAPER_NUMBER,BILL_OWE_PAPER_NUMBER) = (SELECT SUM(BILL_SELL_COST_MONEY),SUM(BILL_SELL_MONEY),"
    "SUM(BILL_SELL_KICKBACK_MONEY),SUM(BILL_SELL_SHOULD_MONEY),SUM(BILL_SELL_PAY_MONEY),"
    "SUM(BILL_SELL_OWE_MONEY),SUM(BILL_SELL_PAPER_NUMBER),SUM(BILL_PAY_PAPER_NUMBER),"
    "SUM(BILL_OWE_PAPER_NUMBER) FROM %1 WHERE SUM_RECORD_ID = :ID),"
    " SUM_NOTE = :NOTE, CREATE_NAME = :USER, CREATE_DATE = :DAY WHERE SUM_RECORD_ID = :ID";

}  // namespace

bool CreateYearTables(const QString& Year) {
    const QStringList names = YearTableNames(Year);
    if (names.isEmpty())
        return false;
    try {
        CreateTableFromTemplate(MainDatabaseName, QStringLiteral("KV_TYEAR_SELL_MASTER_TABLE"), names[0]);
        CreateTableFromTemplate(MainDatabaseName, QStringLiteral("KV_TYEAR_SELL_DETAIL_TABLE"), names[1]);
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

void AddSettlementYear(const QString& Year) {
    ExecParamSql(QStringLiteral("INSERT INTO KV_SUM_YEAR_TABLE (SUM_YEAR) SELECT :Y"
                                " WHERE NOT EXISTS(SELECT 1 FROM KV_SUM_YEAR_TABLE WHERE SUM_YEAR = :Y)"),
                 {{QStringLiteral("Y"), Year}});
}

int CheckedOutBillCount() {
    return static_cast<int>(SqlNumber(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(OpenHeaders, CheckedOut)));
}

QString NextSettlementID(const QString& Day) {
    TCounterRequest request;
    request.Kind = TCounterKind::Day;
    request.FieldName = QStringLiteral("SUM_RECORD_ID");
    request.TableName = QStringLiteral("KV_SELL_SUM_MASTER_TABLE");
    request.Length = 10;
    request.Day = Day;
    QString counter;
    if (!NextCounterText(request, SqlValueText(BuildCounterSql(request)), counter))
        throw ESettlementError(QStringLiteral("日结编号已用完"));
    return CounterPeriod(request) + counter;
}

int NextProductCounter(int Counter) {
    return Counter + 1 > 9999 ? 0 : Counter + 1;
}

void CopyBillLines(const QString& Year, const QString& SumRecordID) {
    const QStringList names = YearTableNames(Year);
    if (names.isEmpty())
        throw ESettlementError(QStringLiteral("日结费用明细发生错误"));
    const QString columns = LineColumns(names);
    const QString settled = SettledBillIDs(names[0]);
    const TSqlParams id = {{QStringLiteral("ID"), SumRecordID}};
    Step(QStringLiteral("日结单据过时数据删除过程发生错误"), [&] {
        ExecParamSql(QStringLiteral("DELETE FROM %1 WHERE BILL_RECORD_ID IN(%2)").arg(names[1], settled), id);
    });
    Step(QStringLiteral("日结费用明细发生错误"), [&] {
        ExecParamSql(QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3 WHERE BILL_RECORD_ID IN(%4)")
                         .arg(names[1], columns, OpenLines, settled),
                     id);
    });
}

TSettlementResult SettleBills(const TSettlementInput& Input) {
    const QString year = Input.SettleDate.toString(QStringLiteral("yyyy"));
    const QStringList names = YearTableNames(year);
    if (names.isEmpty())
        throw ESettlementError(QString());
    const QString& headers = names[0];
    const QString day = Input.SettleDate.toString(Qt::ISODate);
    TSettlementResult result;
    TKVTransaction tx(MainDatabaseName);
    Step(QString(), [&] {
        result.SumRecordID = NextSettlementID(Input.Day);
        ExecParamSql(QStringLiteral("INSERT INTO KV_SELL_SUM_MASTER_TABLE (SUM_RECORD_ID,SUM_DATE,CREATE_NAME,"
                                    "CREATE_DATE) VALUES (:ID,:DAY,:USER,:DAY)"),
                     {{QStringLiteral("ID"), result.SumRecordID},
                      {QStringLiteral("DAY"), day},
                      {QStringLiteral("USER"), Input.UserName}});
    });
    const TSqlParams id = {{QStringLiteral("ID"), result.SumRecordID}};
    // A bill left in the year by an earlier run is taken over by this one, and its lines there go.
    // The rows are found from the open bills (the outer loop of the cross join) through the year
    // table's index on the bill.
    const auto dropFromYear = [](const QString& table, const QString& message) {
        Step(message, [&] {
            ExecParamSql(QStringLiteral("DELETE FROM %1 WHERE rowid IN(SELECT y.rowid FROM %2 h CROSS JOIN %1 y ON"
                                        " y.BILL_RECORD_ID = h.BILL_RECORD_ID WHERE %3)")
                             .arg(table, OpenHeaders, CheckedOutBill),
                         {});
        });
    };
    dropFromYear(headers, QString());
    dropFromYear(names[1], QStringLiteral("日结单据过时数据删除过程发生错误"));
    TCheckedOutRows checkedOut;
    Step(QString(), [&] { checkedOut = CheckedOutRows(); });
    const std::vector<qint64>& rows = checkedOut.Rows;
    const QString columns = SharedColumns(OpenHeaders, headers);
    const int bills = static_cast<int>(rows.size());
    const QString blockLines = bills > 0 ? BlockLinesSql(names, LineColumns(names)) : QString();
    const QString blockHeaders = QStringLiteral("INSERT INTO %1 (SUM_RECORD_ID,%2) SELECT :ID,%2 FROM %3"
                                                " WHERE %4 AND rowid BETWEEN :LO AND :HI")
                                     .arg(headers, columns, OpenHeaders, CheckedOut);
    std::optional<TProductLines> products;
    std::optional<TRowHook> productHook;
    Step(QString(), [&] {
        products.emplace(EngineSumsPlainly(MainDatabaseName));
        productHook.emplace(*TDatabase::Find(MainDatabaseName), ProductHook,
                            [&products](const std::vector<TCellView>& line) { products->Add(line); });
    });
    for (int first = 0; first < bills; first += BillsPerBlock) {
        const int last = std::min(first + BillsPerBlock, bills) - 1;
        const TSqlParams block = {{QStringLiteral("LO"), rows[static_cast<size_t>(first)]},
                                  {QStringLiteral("HI"), rows[static_cast<size_t>(last)]}};
        TSqlParams headerBlock = block;
        headerBlock.push_back({QStringLiteral("ID"), result.SumRecordID});
        Step(QString(), [&] {
            result.Bills += ExecParamSql(blockHeaders, headerBlock);
        });
        Step(QStringLiteral("日结费用明细发生错误"), [&] { ExecParamSql(blockLines, block); });
        Report(Input, last + 1, bills);
    }
    Report(Input, 0, bills);
    Step(QString(), [&] {
        ExecParamSql(QString::fromLatin1(TotalsSql).arg(headers),
                     {{QStringLiteral("ID"), result.SumRecordID},
                      {QStringLiteral("NOTE"), Input.Note},
                      {QStringLiteral("USER"), Input.UserName},
                      {QStringLiteral("DAY"), day}});
    });
    // The grouped statement adds a product's lines in the year table's order, bill then line: the
    // sums taken as the lines moved are its sums only when they moved in that order and the engine
    // adds them plainly.
    Step(QString(), [&] {
        WriteProductRows(Input, result.SumRecordID,
                         products->Regular() && checkedOut.InKeyOrder
                             ? std::move(*products).Totals()
                             : GroupedProductTotals(result.SumRecordID, headers, names[1]));
    });
    // When no open bill stays, neither statement names rows, so each table is emptied at once
    // instead of row by row.
    Step(QStringLiteral("已日结的费用单据删除过程发生错误"), [&] {
        if (SqlNumber(QStringLiteral("SELECT COUNT(*) FROM %1").arg(OpenHeaders)) == result.Bills)
            ExecParamSql(QStringLiteral("DELETE FROM %1").arg(OpenHeaders), {});
        else
            ExecParamSql(QStringLiteral("DELETE FROM %1 WHERE BILL_RECORD_ID IN(%2)").arg(OpenHeaders, SettledBillIDs(headers)),
                         id);
    });
    Step(QStringLiteral("已日结的费用单据费用明细删除过程发生错误"), [&] {
        if (SqlValueText(QStringLiteral("SELECT EXISTS(SELECT 1 FROM %1)").arg(OpenHeaders)) == QLatin1String("0"))
            ExecParamSql(QStringLiteral("DELETE FROM %1").arg(OpenLines), {});
        else
            ExecParamSql(QStringLiteral("DELETE FROM %1 WHERE NOT(BILL_RECORD_ID IN(SELECT BILL_RECORD_ID FROM %2))")
                             .arg(OpenLines, OpenHeaders),
                         {});
    });
    Step(QString(), [&] { tx.Commit(); });
    return result;
}

void PruneReservations(const QDate& Today, int BillNumberPeriod) {
    QString sql = QStringLiteral("DELETE FROM KV_SELL_MASTER_ID_TABLE WHERE date(CREATE_DATE) <= :CUT");
    TSqlParams params = {{QStringLiteral("CUT"), Today.addDays(-160).toString(Qt::ISODate)}};
    if (BillNumberPeriod == 2) {
        sql += QStringLiteral(" AND BILL_ID <> COALESCE((SELECT MAX(BILL_ID) FROM KV_SELL_MASTER_ID_TABLE"
                              " WHERE length(BILL_ID) = 11 AND substr(BILL_ID, 1, 4) = :YEAR), '')");
        params.push_back({QStringLiteral("YEAR"), Today.toString(QStringLiteral("yyyy"))});
    }
    ExecParamSql(sql, params);
}

bool RunDailySettlement(const TSettlementContext& Context, const TSettlementHooks& Hooks) {
    QString dateText = Context.Today.toString(Qt::ISODate);
    if (!Hooks.PickDate(dateText))
        return false;
    const std::optional<QDate> date = TryStrToDate(dateText);
    if (!date || !date->isValid())
        return false;
    const QString year = date->toString(QStringLiteral("yyyy"));
    if (!AskYesNo(QStringLiteral("日结日期:") + date->toString(QStringLiteral("yyyy年MM月dd日")) +
                  QStringLiteral(",状态不是:\"现金结账、水票结账\"的单据将保留不做日结,是否开始日结")))
        return false;
    if (!CreateYearTables(year)) {
        ShowError(QStringLiteral("日结表建立过程发生错误"));
        return false;
    }
    AddSettlementYear(year);
    const int bills = CheckedOutBillCount();
    if (bills == 0) {
        ShowWarning(QStringLiteral("没有找到未日结的状态是 已结账 的费用单据"));
        return false;
    }
    TSettlementInput input{.SettleDate = *date,
                           .Day = Context.Day,
                           .UserName = Context.UserName,
                           .MoneyDecimals = Context.MoneyDecimals,
                           .MoneyRule = Context.MoneyRule,
                           .Note = Hooks.AskNote ? Hooks.AskNote() : QString(),
                           .Progress = Hooks.Progress};
    if (Hooks.ProgressStart)
        Hooks.ProgressStart(bills);
    TSettlementResult result;
    try {
        result = SettleBills(input);
    } catch (const std::exception& e) {
        if (Hooks.ProgressFinish)
            Hooks.ProgressFinish();
        const auto* step = dynamic_cast<const ESettlementError*>(&e);
        if (step && !step->Message().isEmpty())
            ShowError(step->Message());
        ShowError(QStringLiteral("日结过程发生错误"));
        return false;
    }
    if (Hooks.RefreshList)
        Hooks.RefreshList();
    if (Hooks.ProgressFinish)
        Hooks.ProgressFinish();
    if (Hooks.ShowSheet)
        Hooks.ShowSheet(result.SumRecordID);
    try {
        PruneReservations(Context.Today, Context.BillNumberPeriod);
    } catch (const std::exception&) {
        // Old reservations stay until the next run; the settlement itself is complete.
    }
    return true;
}
