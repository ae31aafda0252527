#include "DailySettlementUnit.h"

#include <QDateTime>
#include <algorithm>
#include <optional>
#include <vector>

#include "ConvertUnit.h"
#include "DatabaseUnit.h"
#include "KVFunUnit.h"
#include "KVQuerySqlUnit.h"
#include "MoneyFunUnit.h"
#include "QueryUnit.h"
#include "SchemaUnit.h"
#include "YearTablesUnit.h"

namespace {

const QString OpenHeaders = QStringLiteral("KV_SELL_MASTER_TABLE");
const QString OpenLines = QStringLiteral("KV_SELL_DETAIL_TABLE");
const QString CheckedOut = QStringLiteral("(STATUS = '现金结账' OR STATUS = '水票结账')");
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

// The row ids of the open checked-out bills, in order.
std::vector<qint64> CheckedOutRows() {
    auto q = OpenSqlQuery(MainDatabaseName,
                          QStringLiteral("SELECT rowid FROM %1 WHERE %2 ORDER BY rowid").arg(OpenHeaders, CheckedOut));
    std::vector<qint64> rows;
    for (; !q->Eof(); q->Next())
        rows.push_back(q->Fields(0)->AsInteger());
    return rows;
}

// The open lines' columns the year's lines hold.
QString LineColumns(const QStringList& Names) {
    QString columns;
    Step(QStringLiteral("日结费用明细发生错误"), [&] { columns = SharedColumns(OpenLines, Names[1]); });
    return columns;
}

// Removes the year's lines of the settled bills that Block selects, then copies their open lines
// (Columns: LineColumns).
void CopyLinesOf(const QStringList& Names, const QString& Columns, const QString& Block, const TSqlParams& Params) {
    const QString settled = SettledBillIDs(Names[0]) + Block;
    Step(QStringLiteral("日结单据过时数据删除过程发生错误"), [&] {
        ExecParamSql(QStringLiteral("DELETE FROM %1 WHERE BILL_RECORD_ID IN(%2)").arg(Names[1], settled), Params);
    });
    Step(QStringLiteral("日结费用明细发生错误"), [&] {
        ExecParamSql(QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3 WHERE BILL_RECORD_ID IN(%4)")
                         .arg(Names[1], Columns, OpenLines, settled),
                     Params);
    });
}

void WriteProductRows(const TSettlementInput& Input, const QString& Id, const QString& YearHeaders,
                      const QString& YearLines) {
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
    const QString insert = QStringLiteral(
        "INSERT INTO KV_SELL_SUM_DETAIL_TABLE (SUM_RECORD_ID,DETAIL_RECORD_ID,ENDPRODUCT_TYPE_ID,ENDPRODUCT_ID,"
        "ENDPRODUCT_NAME,ENDPRODUCT_UNIT,DETAIL_SELL_COST_MONEY,DETAIL_SELL_GAIN_MONEY,NDETAIL_SELL_NUMBER,"
        "NDETAIL_SELL_MONEY,NDETAIL_SEKICKBACK_MONEY,NDETAIL_SELL_SHOULD_MONEY,NDELAIL_SELL_PAPER_NUMBER,"
        "CREATE_NAME,CREATE_DATE) VALUES (:ID,:ROW,:T,:P,:N,:U,:COST,:GAIN,:NUM,:MONEY,:KICK,:SHOULD,:PAPER,"
        ":USER,:DAY)");
    // The counter wraps after 9999; a wrapped round takes the next second, so no row id repeats.
    QDateTime stamp = QDateTime::currentDateTime();
    int counter = 0;
    const int products = groups->RecordCount();
    int written = 0;
    for (; !groups->Eof(); groups->Next()) {
        counter = NextProductCounter(counter);
        if (counter == 0)
            stamp = stamp.addSecs(1);
        auto number = [&](int i) { return Variant(groups->Fields(i)->AsFloat()); };
        ExecParamSql(insert, {{QStringLiteral("ID"), Id},
                              {QStringLiteral("ROW"), stamp.toString(QStringLiteral("yyMMddhhmmss")) +
                                                          QString::number(counter)},
                              {QStringLiteral("T"), groups->Fields(0)->AsString()},
                              {QStringLiteral("P"), groups->Fields(1)->AsString()},
                              {QStringLiteral("N"), groups->Fields(2)->AsString()},
                              {QStringLiteral("U"), groups->Fields(3)->AsString()},
                              {QStringLiteral("COST"), Rounded(Input, groups->Fields(4)->AsFloat()).toDouble()},
                              {QStringLiteral("GAIN"), Rounded(Input, groups->Fields(5)->AsFloat()).toDouble()},
                              {QStringLiteral("NUM"), number(6)},
                              {QStringLiteral("MONEY"), number(7)},
                              {QStringLiteral("KICK"), number(8)},
                              {QStringLiteral("SHOULD"), number(9)},
                              {QStringLiteral("PAPER"), number(10)},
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
    CopyLinesOf(names, LineColumns(names), QString(), {{QStringLiteral("ID"), SumRecordID}});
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
    Step(QString(), [&] {
        // A bill left in the year by an earlier run is taken over by this one.
        ExecParamSql(QStringLiteral("DELETE FROM %1 WHERE BILL_RECORD_ID IN(SELECT BILL_RECORD_ID FROM %2 WHERE %3)")
                         .arg(headers, OpenHeaders, CheckedOut),
                     {});
    });
    std::vector<qint64> rows;
    Step(QString(), [&] { rows = CheckedOutRows(); });
    const QString columns = SharedColumns(OpenHeaders, headers);
    const int bills = static_cast<int>(rows.size());
    const QString lineColumns = bills > 0 ? LineColumns(names) : QString();
    for (int first = 0; first < bills; first += BillsPerBlock) {
        const int last = std::min(first + BillsPerBlock, bills) - 1;
        const TSqlParams block = {{QStringLiteral("ID"), result.SumRecordID},
                                  {QStringLiteral("LO"), rows[static_cast<size_t>(first)]},
                                  {QStringLiteral("HI"), rows[static_cast<size_t>(last)]}};
        Step(QString(), [&] {
            result.Bills += ExecParamSql(QStringLiteral("INSERT INTO %1 (SUM_RECORD_ID,%2) SELECT :ID,%2 FROM %3"
                                                        " WHERE %4 AND rowid BETWEEN :LO AND :HI")
                                             .arg(headers, columns, OpenHeaders, CheckedOut),
                                         block);
        });
        CopyLinesOf(names, lineColumns,
                    QStringLiteral(" AND BILL_RECORD_ID IN(SELECT BILL_RECORD_ID FROM %1 WHERE rowid BETWEEN :LO AND :HI)")
                        .arg(OpenHeaders),
                    block);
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
    Step(QString(), [&] { WriteProductRows(Input, result.SumRecordID, headers, names[1]); });
    Step(QStringLiteral("已日结的费用单据删除过程发生错误"), [&] {
        ExecParamSql(QStringLiteral("DELETE FROM %1 WHERE BILL_RECORD_ID IN(%2)").arg(OpenHeaders, SettledBillIDs(headers)), id);
    });
    Step(QStringLiteral("已日结的费用单据费用明细删除过程发生错误"), [&] {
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
