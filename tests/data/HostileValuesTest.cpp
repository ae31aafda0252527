// Values with line breaks, quotes and characters outside the basic plane are stored exactly and
// found again by the statements built with them as literals.
#include "DataSchemaUnit.h"
#include "KVFunUnit.h"
#include "KVQueryTestFixture.h"
#include "SharedState.h"
#include "StockLedgerUnit.h"
#include "SysOptionsUnit.h"

namespace {

// The character outside the basic plane is a surrogate pair in a QString, and the last value is
// nothing but a line break, so trimming it would leave it empty.
const QString HostileValues[] = {"a\nb", "a\rb", "a\r\nb", "O'Brien", QString::fromUtf8("水\U0001F4A7桶"), "\r\n"};

class HostileValuesTest : public KVQueryTest {
protected:
    // Empties the cached unit decimals so that a test works with the unit rows it inserts itself,
    // and fixes the user name and date.
    void SetUp() override {
        RegisterDataSchema();
        KVQueryTest::SetUp();
        ClearUnitDecimalsCache();
        CurrentUserName = QStringLiteral("张三");
        CurrentDateText = QStringLiteral("2024-05-01");
    }
};

}  // namespace

TEST_F(HostileValuesTest, OptionsKeepTheirValues) {
    for (const QString& v : HostileValues) {
        SaveSysIDValue(SysIDKey::PrintWholePage, v);
        QString read;
        GetSysIDText(SysIDKey::PrintWholePage, read);
        EXPECT_EQ(read, v) << v.toStdString();
    }
    EXPECT_TRUE(Boxes.Shown.empty());
    // The loop saved six values under one key, so a single row shows that saving replaces the old
    // value.
    EXPECT_EQ(SqlNumber("SELECT COUNT(*) FROM SYS_ID_TABLE"), 1);
}

TEST_F(HostileValuesTest, PostingReachesLedgerAndStock) {
    ASSERT_TRUE(ExecSql(MainDatabaseName, "INSERT INTO KV_ENDPRODUCT_UNIT_TABLE (ENDPRODUCT_UNIT, DECIMAL_NUMBER) VALUES ('桶', 0)"));
    int n = 0;
    for (const QString& v : HostileValues) {
        // The passes use the record ids P1 to P6, and the value itself serves as product id and
        // name, so a posting has to find its own row among those of earlier passes.
        const QString record = QStringLiteral("P%1").arg(++n);
        // Both literals go into one arg call, which substitutes in a single pass, so text inside a
        // value can't be taken for a placeholder.
        ASSERT_TRUE(ExecSql(MainDatabaseName,
                            QStringLiteral("INSERT INTO BOM_ENDPRODUCT_TABLE (ENDPRODUCT_RECORD_ID, ENDPRODUCT_TYPE_ID, "
                                           "ENDPRODUCT_ID, ENDPRODUCT_NAME, ENDPRODUCT_UNIT, ENDPRODUCT_NUMBER) VALUES "
                                           "(%1, '001', %2, %2, '桶', 10)")
                                .arg(QuotedStr(record), QuotedStr(v))));
        ASSERT_TRUE(PostEndproductMonth("2024-02-10", "001", v, v, "桶", "0", "5", "0", 2, "四舍五入", true))
            << v.toStdString();
        // The row starts with 10 and the posting adds 5, so 15 shows that the stock row was found
        // by its id and name.
        EXPECT_EQ(SqlNumber(QStringLiteral("SELECT ENDPRODUCT_NUMBER FROM BOM_ENDPRODUCT_TABLE WHERE "
                                           "ENDPRODUCT_RECORD_ID = %1").arg(QuotedStr(record))),
                  15)
            << v.toStdString();
        EXPECT_EQ(SqlValueText(QStringLiteral("SELECT ENDPRODUCT_NAME FROM KV_ENDPRODUCT_MONTH_TABLE WHERE "
                                              "TODAY_NUMBER = 15 AND ENDPRODUCT_ID = %1").arg(QuotedStr(v))),
                  v);
    }
}

TEST_F(HostileValuesTest, QueryInsertEditAndDeleteFindTheirRow) {
    TKVQuery* query = MakeBillQuery();
    query->OpenQuery();
    for (const QString& v : HostileValues) {
        query->AppendRecord();
        query->FieldByName("BILL_ID")->SetAsString(v);
        query->FieldByName("CLIENT_NAME")->SetAsString(v);
        query->SaveRecord();
        ASSERT_TRUE(query->Succeeded) << v.toStdString() << Boxes.LastText().toStdString();
        EXPECT_EQ(Value(QStringLiteral("SELECT CLIENT_NAME FROM KV_BILL_TABLE WHERE BILL_ID = %1").arg(QuotedStr(v))), v);

        query->EditRecord();
        // Doubling the value makes the edited row differ from the inserted one. BILL_ID stays the
        // same, so the checks can still find the row by it.
        query->FieldByName("CLIENT_NAME")->SetAsString(v + v);
        query->SaveRecord();
        ASSERT_TRUE(query->Succeeded) << v.toStdString();
        EXPECT_EQ(Value(QStringLiteral("SELECT CLIENT_NAME FROM KV_BILL_TABLE WHERE BILL_ID = %1").arg(QuotedStr(v))),
                  v + v);
    }
    // Deleting starts after the first loop has stored the whole set, so Locate has to tell the
    // value apart from the others still in the table.
    for (const QString& v : HostileValues) {
        ASSERT_TRUE(Locate(query, "BILL_ID", v)) << v.toStdString();
        // No one can answer a confirmation box during the test.
        query->NoDeleteConfirm = true;
        query->DeleteRecord();
        EXPECT_EQ(Value(QStringLiteral("SELECT COUNT(*) FROM KV_BILL_TABLE WHERE BILL_ID = %1").arg(QuotedStr(v))), "0")
            << v.toStdString();
    }
    EXPECT_EQ(Value("SELECT COUNT(*) FROM KV_BILL_TABLE"), "0");
}

TEST_F(HostileValuesTest, NulValueIsRefusedWithItsTextAndNothingWritten) {
    const QString nul = QStringLiteral("a") + QChar(0);
    // The first INSERT is valid by itself, so the count of 0 below shows that the NUL in the
    // second one keeps the whole text from being stored.
    EXPECT_FALSE(ExecSql(MainDatabaseName, QStringLiteral("INSERT INTO KV_BILL_TABLE (BILL_ID) VALUES ('x'); "
                                                          "INSERT INTO KV_BILL_TABLE (BILL_ID) VALUES (%1)")
                                               .arg(QuotedStr(nul))));
    EXPECT_EQ(Boxes.Texts(), std::vector<QString>{"数据中含有不能保存的空字符(NUL),请删除这个字符后再保存"});
    EXPECT_EQ(Value("SELECT COUNT(*) FROM KV_BILL_TABLE"), "0");
}
