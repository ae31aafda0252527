// Worker of scripts/kill-loop: "init" makes an installation under the home folder, "run" posts
// stock movements and applies batches of cached updates until it is killed, printing each round,
// "check" verifies that the database is whole and every posting and batch all-or-nothing.
#include <QApplication>
#include <cstdio>

#include "DataModuleUnit.h"
#include "DataSchemaUnit.h"
#include "DatabaseUnit.h"
#include "KVFunUnit.h"
#include "QueryUnit.h"
#include "SessionUnit.h"
#include "SharedState.h"
#include "StockLedgerUnit.h"
#include "SysOptionsUnit.h"

namespace {

// Shared by ApplyBatch, which writes this many rows, and Check, which counts a batch with any
// other number of rows as broken.
constexpr int BatchSize = 20;

// Any box means the start or a step was refused: show it and end.
class PrintingPresenter : public IMessagePresenter {
public:
    bool Present(const TMessageRequest& r) override {
        std::fprintf(stderr, "box: %s\n", r.Text.toUtf8().constData());
        // Ends the process inside the call that raised the box, so no step after a refusal runs.
        // The code is the same one main returns when Connect fails.
        std::exit(3);
    }
};

// The alias is ensured before the data module exists, and on a first start it is saved only once
// the connection has succeeded, so a failed first start does not reach SaveDefaultAlias.
bool Connect() {
    const bool firstStart = EnsureDefaultAlias();
    DM = new TDM;
    DM->DataModuleCreate();
    RegisterDataSchema();
    if (DatabaseMissing || !DM->ConnectMainDatabase(firstStart))
        return false;
    if (firstStart)
        SaveDefaultAlias();
    return true;
}

void Init() {
    TKVTransaction tx(MainDatabaseName);
    // Product P1 starts with a stock of 0, so that its stock later equals the sum of the postings,
    // which Check relies on.
    DM->MainDatabase->Execute(
        "INSERT INTO KV_ENDPRODUCT_UNIT_TABLE (ENDPRODUCT_UNIT, DECIMAL_NUMBER) VALUES ('桶', 0);"
        "INSERT INTO BOM_ENDPRODUCT_TABLE (ENDPRODUCT_RECORD_ID, ENDPRODUCT_TYPE_ID, ENDPRODUCT_ID, ENDPRODUCT_NAME, "
        "ENDPRODUCT_UNIT, ENDPRODUCT_NUMBER) VALUES ('P1', '001', '001', '纯净水', '桶', 0);"
        "CREATE TABLE KILL_BATCH (BATCH INTEGER, N INTEGER)");
    tx.Commit();
}

void ApplyBatch(int round) {
    TQuery q;
    q.SetDatabaseName(MainDatabaseName);
    // The false condition fetches no rows. The query only supplies the columns for the appended
    // records.
    q.SQL().SetText("SELECT BATCH, N FROM KILL_BATCH WHERE 0");
    q.SetCachedUpdates(true);
    q.Open();
    for (int n = 0; n < BatchSize; ++n) {
        q.Append();
        q.FieldByName("BATCH")->SetAsInteger(round);
        q.FieldByName("N")->SetAsInteger(n);
        q.Post();
    }
    q.ApplyUpdates();
}

[[noreturn]] void Run() {
    // Batch numbers go on from the last run's.
    for (int round = static_cast<int>(SqlNumber("SELECT MAX(BATCH) FROM KILL_BATCH")) + 1;; ++round) {
        // Each round moves a quantity of 1 on the same date and product, so stock and ledger grow
        // together.
        if (!PostEndproductMonth("2024-02-10", "001", "001", "纯净水", "桶", "0", "1", "0", 2, "四舍五入", true))
            std::exit(4);
        ApplyBatch(round);
        // Printed only after both steps have returned, and flushed at once because a killed
        // process loses what is still in its output buffer.
        std::printf("%d\n", round);
        std::fflush(stdout);
    }
}

int Check() {
    const QString integrity = SqlValueText("PRAGMA integrity_check");
    const double stock = SqlNumber("SELECT ENDPRODUCT_NUMBER FROM BOM_ENDPRODUCT_TABLE WHERE ENDPRODUCT_RECORD_ID = 'P1'");
    const double ledger = SqlNumber("SELECT TODAY_NUMBER FROM KV_ENDPRODUCT_MONTH_TABLE WHERE ENDPRODUCT_ID = '001'");
    const double into = SqlNumber("SELECT STOCK_INTO_NUMBER FROM KV_ENDPRODUCT_MONTH_TABLE WHERE ENDPRODUCT_ID = '001'");
    // A batch cut off after 7 of its 20 rows would count as one here; a batch with no rows forms
    // no group and is not counted.
    const double broken = SqlNumber(QStringLiteral("SELECT COUNT(*) FROM (SELECT BATCH FROM KILL_BATCH GROUP BY BATCH "
                                                   "HAVING COUNT(*) <> %1)").arg(BatchSize));
    const double batches = SqlNumber("SELECT COUNT(DISTINCT BATCH) FROM KILL_BATCH");
    std::printf("integrity %s, stock %g, ledger %g (in %g), batches %g, broken batches %g\n",
                integrity.toUtf8().constData(), stock, ledger, into, batches, broken);
    // The number of batches is printed but not compared with the stock: a kill between posting and
    // batch rightly leaves the stock one ahead. Comparing doubles exactly works because the
    // quantities are small whole numbers.
    return integrity == "ok" && stock == ledger && stock == into && broken == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: kill_loop_worker HOME init|run|check\n");
        return 2;
    }
    // Both variables must be set before QApplication is built, since Qt picks its platform plugin
    // there, and before Connect.
    qputenv("ZEZODERED_HOME", argv[1]);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    PrintingPresenter presenter;
    SetMessagePresenter(&presenter);
    CurrentUserName = QStringLiteral("kill-loop");
    CurrentDateText = QStringLiteral("2024-02-10");
    if (!Connect())
        return 3;
    const QByteArray mode = argv[2];
    int code = 0;
    if (mode == "init")
        Init();
    else if (mode == "run")
        Run();
    else
        code = Check();
    delete DM;
    return code;
}
