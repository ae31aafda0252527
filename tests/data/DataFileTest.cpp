// The attachment folder under the program folder and the attachment files named by record ids.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "DataFileUnit.h"
#include "SharedState.h"

namespace {

// Points the global ProgramDirectory at a folder inside a temporary directory and resets the
// shared state before and after a test. The prog folder itself isn't created here, so making the
// attachment folder has to create its parent too.
class DataFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetSharedState();
        ASSERT_TRUE(Home.isValid());
        ProgramDirectory = Home.path() + "/prog";
    }
    void TearDown() override { ResetSharedState(); }
    QTemporaryDir Home;
};

TEST_F(DataFileTest, TheFolderIsMadeOnlyWhenAskedFor) {
    const QString folder = ProgramDirectory + "/DataFile";
    // cleanPath drops a trailing separator, so the comparison holds whether or not the function
    // returns one.
    EXPECT_EQ(QDir::cleanPath(DataFileFolder(false)), folder);
    EXPECT_FALSE(QDir(folder).exists());
    EXPECT_EQ(QDir::cleanPath(DataFileFolder()), folder);
    EXPECT_TRUE(QDir(folder).exists());
    EXPECT_EQ(QDir::cleanPath(DataFilePath("F240101120000")), folder + "/F240101120000");

    ProgramDirectory.clear();
    EXPECT_EQ(DataFileFolder(), "") << "no folder while the program folder is unknown";
    EXPECT_EQ(DataFilePath("F1"), "");
}

TEST_F(DataFileTest, OnlyAPlainRecordIDNamesAFile) {
    const std::pair<const char*, bool> cases[] = {
        {"F240101120000", true}, {"E-1_a", true}, {"..", false},   {"../F1", false}, {"a/b", false},
        {"a\\b", false},         {"", false},     {"F 1", false},  {"水1", false},   {"/etc", false}};
    // Both functions have to agree: an id that isn't plain gives an empty path, so dots,
    // separators, blanks or Chinese characters never become part of a file name.
    for (const auto& [id, plain] : cases) {
        EXPECT_EQ(IsPlainRecordID(QString::fromUtf8(id)), plain) << id;
        EXPECT_EQ(DataFilePath(QString::fromUtf8(id)).isEmpty(), !plain) << id;
    }
}

}  // namespace
