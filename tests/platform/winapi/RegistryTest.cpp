/*
 * Checks the file-backed registry: values written through one TRegistry are read through another,
 * and a missing key opens only on request. The fixture removes the backing file around each test,
 * so that nothing carries over.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "RegistryUnit.h"

namespace {
const QString Key = QStringLiteral("SOFTWARE\\ZEDUDEDEVO");

class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        QFile::remove(TRegistry::FileName());
        // QFile::remove does not delete a folder, and the last test leaves an empty one under this
        // name.
        QDir().rmdir(TRegistry::FileName());
    }
    void TearDown() override { SetUp(); }
};
}  // namespace

TEST_F(RegistryTest, ValuesWrittenAreReadBackByAnotherHandle) {
    {
        TRegistry reg;
        reg.RootKey = TRootKey::HKEY_LOCAL_MACHINE;
        ASSERT_TRUE(reg.OpenKey(Key, true));
        reg.WriteString(QStringLiteral("KVCheageImes"), QStringLiteral("中文 (简体) - 全拼"));
        reg.WriteString(QStringLiteral("KVChargeData"), QStringLiteral("/backup/"));
        reg.WriteString(QStringLiteral("Set客户/清单"), QStringLiteral("A4"));
    }
    // The writer has gone out of scope by now, so the values must come from the file and not from
    // its memory.
    TRegistry reg;
    reg.RootKey = TRootKey::HKEY_LOCAL_MACHINE;
    ASSERT_TRUE(reg.OpenKey(Key, false));
    EXPECT_EQ(reg.ReadString(QStringLiteral("KVCheageImes")), QStringLiteral("中文 (简体) - 全拼"));
    EXPECT_EQ(reg.ReadString(QStringLiteral("KVChargeData")), QStringLiteral("/backup/"));
    EXPECT_EQ(reg.ReadString(QStringLiteral("Set客户/清单")), QStringLiteral("A4"));
    EXPECT_TRUE(reg.ValueExists(QStringLiteral("KVChargeData")));
    EXPECT_FALSE(reg.ValueExists(QStringLiteral("KVPhoneCOM")));
    // A missing value reads as a null string without throwing, while reading with no open key
    // throws.
    EXPECT_EQ(reg.ReadString(QStringLiteral("KVPhoneCOM")), QString());

    // Another root key is another place.
    TRegistry user;
    EXPECT_FALSE(user.OpenKey(Key, false));
}

TEST_F(RegistryTest, MissingKeyOpensOnlyWhenCreated) {
    TRegistry reg;
    EXPECT_FALSE(reg.OpenKey(Key, false));
    EXPECT_FALSE(reg.KeyIsOpen());
    EXPECT_THROW(reg.ReadString(QStringLiteral("x")), ERegistryException);
    EXPECT_TRUE(reg.OpenKey(Key, true));
    EXPECT_EQ(reg.ReadString(QStringLiteral("x")), QString());
}

TEST_F(RegistryTest, UnusableFileRefusesToOpen) {
    // A folder in place of the file makes it impossible to open, even when creation is asked for.
    ASSERT_TRUE(QDir().mkpath(TRegistry::FileName()));
    TRegistry reg;
    EXPECT_FALSE(reg.OpenKey(Key, true));
}
