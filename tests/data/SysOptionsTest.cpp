#include <gtest/gtest.h>

#include <QDate>

#include "CodeTreeFunUnit.h"
#include "DataSchemaUnit.h"
#include "KVFunUnit.h"
#include "MainDatabaseFixture.h"
#include "MoneyFunUnit.h"
#include "OtherFunUnit.h"
#include "RecordingPresenter.h"
#include "SharedState.h"
#include "SysOptionsUnit.h"

namespace {

class SysOptionsTest : public MainDatabaseFixture {
protected:
    void SetUp() override {
        RegisterDataSchema();
        MainDatabaseFixture::SetUp();
        ClearUnitDecimalsCache();
    }
    static void Exec(const QString& sql) { ASSERT_TRUE(ExecSql(MainDatabaseName, sql)) << sql.toStdString(); }
};

TEST_F(SysOptionsTest, FreshDatabaseHasNoOptionRows) {
    QString value = QStringLiteral("old");
    GetSysIDText(SysIDKey::NonFinancialFormat, value);
    EXPECT_EQ(value, "");
    for (const QString& key : {SysIDKey::NonFinancialFormat, SysIDKey::DateSortAscending, SysIDKey::NoAutoBackup,
                               SysIDKey::AutoSellBillNumber, SysIDKey::AutoClientNumber})
        EXPECT_FALSE(GetSysIDOption(key));
    EXPECT_EQ(SqlNumber("SELECT COUNT(*) FROM SYS_ID_TABLE"), 0);
}

TEST_F(SysOptionsTest, SaveInsertsThenUpdatesTheKeysRow) {
    SaveSysIDValue(SysIDKey::AutoEmployeeNumber, "否");
    SaveSysIDValue(SysIDKey::AutoEmployeeNumber, "是");
    EXPECT_TRUE(GetSysIDOption(SysIDKey::AutoEmployeeNumber));
    SaveSysIDValue(SysIDKey::StockMoneyMonthCutDay, "25");
    QString value;
    GetSysIDText(SysIDKey::StockMoneyMonthCutDay, value);
    EXPECT_EQ(value, "25");
    EXPECT_EQ(SqlNumber("SELECT COUNT(*) FROM SYS_ID_TABLE"), 2);
    SaveSysIDValue("O'Brien", "it's");
    GetSysIDText("O'Brien", value);
    EXPECT_EQ(value, "it's");
}

TEST_F(SysOptionsTest, SaveUpdatesARowWithoutValue) {
    Exec("INSERT INTO SYS_ID_TABLE (NAME_ID, AUTO_ID) VALUES ('整页打印', NULL)");
    RecordingPresenter boxes;
    SaveSysIDValue(SysIDKey::PrintWholePage, "是");
    EXPECT_TRUE(boxes.Shown.empty());
    EXPECT_TRUE(GetSysIDOption(SysIDKey::PrintWholePage));
    EXPECT_EQ(SqlNumber("SELECT COUNT(*) FROM SYS_ID_TABLE"), 1);
}

TEST_F(SysOptionsTest, FailedSaveIsReported) {
    Exec("CREATE TRIGGER NO_SAVE BEFORE INSERT ON SYS_ID_TABLE BEGIN SELECT RAISE(ABORT, 'no'); END");
    RecordingPresenter boxes;
    SaveSysIDValue(SysIDKey::PrintWholePage, "是");
    ASSERT_EQ(boxes.Shown.size(), 1u);
    EXPECT_EQ(boxes.Shown[0].Kind, TMessageKind::Warning);
    EXPECT_EQ(boxes.Shown[0].Text, "参数保存过程发生错误");
}

TEST_F(SysOptionsTest, OnlyYesIsOn) {
    for (const char* value : {"否", "1", "", " 是"}) {
        SaveSysIDValue(SysIDKey::CheckPaidAmount, QString::fromUtf8(value));
        EXPECT_FALSE(GetSysIDOption(SysIDKey::CheckPaidAmount)) << value;
    }
}

TEST_F(SysOptionsTest, StockShortageFlagLoadsFromItsOption) {
    WarnStockShortage = true;
    LoadWarnStockShortage();
    EXPECT_FALSE(WarnStockShortage);
    SaveSysIDValue(SysIDKey::StockShortageReminder, "是");
    LoadWarnStockShortage();
    EXPECT_TRUE(WarnStockShortage);
}

TEST_F(SysOptionsTest, StoredOptionsReachTheSharedFlags) {
    for (const bool stored : {false, true}) {
        const QString yes = stored ? "是" : "否";
        for (const QString& key : {SysIDKey::NonFinancialFormat, SysIDKey::DateSortAscending,
                                   SysIDKey::CheckPaidAmount, SysIDKey::PrintBillOnCheckout,
                                   SysIDKey::FilterBillProducts, SysIDKey::StockShortageReminder})
            SaveSysIDValue(key, yes);
        SaveSysIDValue(SysIDKey::BillNumberPeriod, stored ? "2" : "1");
        LoadSysOptions();
        EXPECT_EQ(FinancialFormat, !stored);
        EXPECT_EQ(DateSortDescending, !stored);
        EXPECT_EQ(CheckPaidAmount, stored);
        EXPECT_EQ(PrintBillOnCheckout, stored);
        EXPECT_EQ(FilterBillProducts, stored);
        EXPECT_EQ(WarnStockShortage, stored);
        EXPECT_EQ(BillNumberPeriod, stored ? 2 : 1);
    }
}

TEST_F(SysOptionsTest, ABillNumberPeriodOutsideZeroToTwoCountsAsDaily) {
    const std::pair<const char*, int> cases[] = {{"0", 0}, {" 1 ", 1}, {"2", 2}, {"3", 0}, {"-1", 0},
                                                 {"", 0},  {"1a", 0}, {"１", 0}};
    for (const auto& [text, period] : cases) {
        SaveSysIDValue(SysIDKey::BillNumberPeriod, QString::fromUtf8(text));
        BillNumberPeriod = 7;
        LoadSysOptions();
        EXPECT_EQ(BillNumberPeriod, period) << text;
    }
}

TEST_F(SysOptionsTest, DecimalsAndTaxPerArea) {
    int decimals = -1;
    QString rule, tax = QStringLiteral("old");
    // the shipped rows read as an area without a row
    for (const QString& area : {DecimalArea::SellBill, DecimalArea::SellPrice, DecimalArea::StockBill,
                                DecimalArea::StockPrice, DecimalArea::EndproductMoney, DecimalArea::EndproductPrice,
                                DecimalArea::InOutMoney, DecimalArea::InOutPrice}) {
        GetFormDecimals(area, decimals, rule);
        GetFormSellTax(area, tax);
        EXPECT_EQ(decimals, 1) << area.toStdString();
        EXPECT_EQ(rule, RoundHalfUpRule) << area.toStdString();
        EXPECT_EQ(tax, "") << area.toStdString();
    }

    Exec(
        "UPDATE KV_DECIMAL_TABLE SET DECIMAL_NUMBER = 3.6, SET_ABANDON = '五舍六入', SELL_TAX = 17.5 "
        "WHERE FORM_NAME = '产品采购单价'");
    GetFormDecimals(DecimalArea::StockPrice, decimals, rule);
    EXPECT_EQ(decimals, 4);
    EXPECT_EQ(rule, RoundSixUpRule);
    GetFormSellTax(DecimalArea::StockPrice, tax);
    EXPECT_EQ(tax, "17.5");

    Exec("UPDATE KV_DECIMAL_TABLE SET SELL_TAX = NULL, DECIMAL_NUMBER = NULL WHERE FORM_NAME = '产品采购单价'");
    GetFormSellTax(DecimalArea::StockPrice, tax);
    EXPECT_EQ(tax, "");
    GetFormDecimals(DecimalArea::StockPrice, decimals, rule);
    EXPECT_EQ(decimals, 0);

    GetFormDecimals("没有的窗口", decimals, rule);
    EXPECT_EQ(decimals, 1);
    EXPECT_EQ(rule, "四舍五入");
    GetFormSellTax("没有的窗口", tax);
    EXPECT_EQ(tax, "");
}

TEST_F(SysOptionsTest, UnitDecimalsAreCachedPerUnit) {
    Exec("INSERT INTO KV_ENDPRODUCT_UNIT_TABLE (ENDPRODUCT_UNIT, DECIMAL_NUMBER) VALUES ('桶', 0), ('升', 3)");
    EXPECT_EQ(GetUnitDecimals("桶"), 0);
    EXPECT_EQ(GetUnitDecimals("升"), 3);
    EXPECT_EQ(GetUnitDecimals("箱"), 2);
    // later changes are seen only by a new cache
    Exec("INSERT INTO KV_ENDPRODUCT_UNIT_TABLE (ENDPRODUCT_UNIT, DECIMAL_NUMBER) VALUES ('箱', 1)");
    Exec("UPDATE KV_ENDPRODUCT_UNIT_TABLE SET DECIMAL_NUMBER = 4 WHERE ENDPRODUCT_UNIT = '升'");
    EXPECT_EQ(GetUnitDecimals("箱"), 2);
    EXPECT_EQ(GetUnitDecimals("升"), 3);
    ClearUnitDecimalsCache();
    EXPECT_EQ(GetUnitDecimals("箱"), 1);
    EXPECT_EQ(GetUnitDecimals("升"), 4);
}

TEST(WorkingDateTest, RefreshSetsToday) {
    CurrentDateText.clear();
    RefreshCurrentDate();
    EXPECT_EQ(CurrentDateText, QDate::currentDate().toString("yyyy-MM-dd"));
}

TEST(FieldTypeCodeTest, LayoutTypesToCodes) {
    const std::pair<const char*, const char*> cases[] = {{"String", "C"}, {"Integer", "N"},  {"Float", "N"},
                                                         {"Date", "D"},   {"DateTime", "C"}, {"Currency", "C"},
                                                         {"", "C"},       {"date", "C"}};
    for (const auto& [type, code] : cases) {
        QString result;
        GetFieldTypeCode(type, result);
        EXPECT_EQ(result, code) << type;
    }
}

TEST_F(SysOptionsTest, FullNamesRunFromTheTopOfTheTree) {
    Exec(
        "INSERT INTO KV_CLIENT_REGION_TABLE (CLIENT_REGION_ID, PRIOR_ID, CLIENT_REGION_NAME) VALUES "
        "('001', 'G001', '东区'), ('001002', '001', '一街'), ('001002003', '001002', '三号'), "
        "('009009', '009', '孤街'), ('777', '777', '自环')");
    const std::pair<const char*, const char*> cases[] = {
        {"001", "东区"}, {"001002", "东区一街"}, {"001002003", "东区一街三号"}, {"009009", "孤街"}};
    for (const auto& [code, name] : cases) {
        QString fullName = QStringLiteral("old");
        GetClientRegionFullName(code, fullName);
        EXPECT_EQ(fullName, QString::fromUtf8(name)) << code;
    }
    QString fullName = QStringLiteral("unchanged");
    GetClientRegionFullName("404", fullName);
    EXPECT_EQ(fullName, "unchanged");
    GetClientRegionFullName("' OR ''='", fullName);
    EXPECT_EQ(fullName, "unchanged");
    GetClientRegionFullName("777", fullName);  // its own parent: a loop ends like a missing parent
    EXPECT_EQ(fullName, "自环");
}

TEST_F(SysOptionsTest, FullNamesOfTheOtherTrees) {
    Exec(
        "INSERT INTO SYS_COMPANY_TABLE (COMPANY_ID, PRIOR_ID, COMPANY_NAME) VALUES ('G001', 'G002', '本公司'), "
        "('001', 'G001', '销售部'), ('001001', '001', '一组')");
    Exec(
        "INSERT INTO KV_PROVIDER_REGION_TABLE (PROVIDER_REGION_ID, PRIOR_ID, PROVIDER_REGION_NAME) VALUES "
        "('002', 'G001', '北区'), ('002001', '002', '城北')");
    Exec(
        "INSERT INTO BOM_ENDPRODUCT_TYPE_TABLE (ENDPRODUCT_TYPE_ID, PRIOR_ID, ENDPRODUCT_TYPE_NAME) VALUES "
        "('003', 'G001', '桶装水'), ('003001', '003', '纯净水')");
    QString name;
    GetCompanyFullName("001001", name);
    EXPECT_EQ(name, "销售部一组");
    GetCompanyFullName("G001", name);
    EXPECT_EQ(name, "本公司");
    GetProviderRegionFullName("002001", name);
    EXPECT_EQ(name, "北区城北");
    GetEndproductTypeFullName("003001", name);
    EXPECT_EQ(name, "桶装水纯净水");
}

TEST(CapitalsWarningTest, OutOfRangeAndLongFractionsWarn) {
    RecordingPresenter boxes;
    QString text = QStringLiteral("old");
    IntegerToCapitals("1234567890123", text);
    EXPECT_EQ(text, "");
    FractionToCapitals(".567", text);
    EXPECT_EQ(text, "伍角陆分");
    ASSERT_EQ(boxes.Shown.size(), 2u);
    EXPECT_EQ(boxes.Shown[0].Text, "所处理数据超出范围!");
    EXPECT_EQ(boxes.Shown[1].Text, "数据出错");
    EXPECT_EQ(boxes.Shown[1].Kind, TMessageKind::Warning);
}

}  // namespace
