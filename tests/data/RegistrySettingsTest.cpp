#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "RecordingPresenter.h"
#include "RegistrySettingsUnit.h"
#include "RegistryUnit.h"

namespace {
class RegistrySettings : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        QFile::remove(TRegistry::FileName());
        QDir().rmdir(TRegistry::FileName());
    }
    static void BreakRegistry() { QDir().mkpath(TRegistry::FileName()); }

    // A chooser that records its calls and answers Folder (nothing chosen when empty).
    TFolderChooser Chooser(const QString& folder) {
        return [this, folder](QString& out) {
            ++Chosen;
            out = folder;
            return !folder.isEmpty();
        };
    }
    QString Stored(const QString& name) {
        QString v;
        ReadSettingString(name, v);
        return v;
    }

    RecordingPresenter presenter;
    QTemporaryDir tmp;
    int Chosen = 0;
};
}  // namespace

TEST_F(RegistrySettings, ValuesRoundTripAndIntegerTexts) {
    WriteSettingString("KVCheageImes", "中文 (简体) - 全拼");
    EXPECT_EQ(Stored("KVCheageImes"), "中文 (简体) - 全拼");
    EXPECT_EQ(Stored("Missing"), "");

    const struct {
        const char* stored;
        const char* read;
    } cases[] = {{"12615680", "12615680"}, {"-5", "-5"}, {"12a", ""}, {"1.5", ""}, {"", ""}, {"99999999999", ""}};
    for (const auto& c : cases) {
        WriteSettingString("KVCheageColor", c.stored);
        QString v = "stale";
        ReadSettingIntText("KVCheageColor", v);
        EXPECT_EQ(v, QString(c.read)) << c.stored;
    }
    QString v = "stale";
    ReadSettingIntText("KVNothing", v);
    EXPECT_EQ(v, "");
    EXPECT_TRUE(presenter.Shown.empty());
}

TEST_F(RegistrySettings, UnopenedKeyIsReported) {
    BreakRegistry();
    WriteSettingString("KVPhoneCOM", "1");
    QString v = "stale";
    ReadSettingString("KVPhoneCOM", v);
    EXPECT_EQ(v, "");
    EXPECT_EQ(presenter.Texts(), (std::vector<QString>{"注册表打开错误", "注册表打开错误"}));
    EXPECT_EQ(presenter.Shown[0].Kind, TMessageKind::Warning);
    EXPECT_EQ(presenter.Shown[0].Caption, "提示信息");

    presenter.Clear();
    QString folder = "stale";
    GetBackupFolderWith("KVChargeData", true, folder, Chooser(tmp.path() + "/"));
    EXPECT_EQ(folder, "");
    EXPECT_EQ(Chosen, 0);
    EXPECT_EQ(presenter.Texts(), std::vector<QString>{"数据备份保存位置读取错误"});
}

TEST_F(RegistrySettings, GetBackupFolderAtStart) {
    // Nothing stored: the user must choose; cancelling means no backup.
    QString folder = "stale";
    GetBackupFolderWith("KVChargeData", false, folder, Chooser(""));
    EXPECT_EQ(folder, "");
    EXPECT_EQ(Chosen, 1);
    EXPECT_EQ(presenter.Texts(), std::vector<QString>{"必须选择数据备份保存位置"});

    // A choice is stored and used from then on without asking.
    const QString chosen = tmp.path() + "/";
    GetBackupFolderWith("KVChargeData", false, folder, Chooser(chosen));
    EXPECT_EQ(folder, chosen);
    EXPECT_EQ(Stored("KVChargeData"), chosen);
    presenter.Clear();
    GetBackupFolderWith("KVChargeData", false, folder, Chooser("/other/"));
    EXPECT_EQ(folder, chosen);
    EXPECT_EQ(Chosen, 2);
    EXPECT_TRUE(presenter.Shown.empty());
}

TEST_F(RegistrySettings, GetBackupFolderFromTheMenuConfirms) {
    const QString stored = tmp.path() + "/";
    WriteSettingString("KVChargeData", stored);

    presenter.Answers = {true};
    QString folder;
    GetBackupFolderWith("KVChargeData", true, folder, Chooser("/other/"));
    EXPECT_EQ(folder, stored);
    EXPECT_EQ(Chosen, 0);
    ASSERT_EQ(presenter.Shown.size(), 1u);
    EXPECT_EQ(presenter.Shown[0].Kind, TMessageKind::Question);
    EXPECT_EQ(presenter.Shown[0].Text, "是否备份文件保存到:\r" + stored + " ?");

    // No: the folder dialog decides, and its choice is stored.
    presenter.Answers = {false};
    GetBackupFolderWith("KVChargeData", true, folder, Chooser("/other/"));
    EXPECT_EQ(folder, "/other/");
    EXPECT_EQ(Stored("KVChargeData"), "/other/");

    // No, and the dialog cancelled: no backup, the stored folder stays.
    presenter.Answers = {false};
    GetBackupFolderWith("KVChargeData", true, folder, Chooser(""));
    EXPECT_EQ(folder, "");
    EXPECT_EQ(Stored("KVChargeData"), "/other/");
}

TEST_F(RegistrySettings, CheckBackupFolder) {
    const QString base = tmp.path();
    QString folder = "stale";
    CheckBackupFolderWith("KVChargeData", base + "/Data.zbk", false, folder, Chooser(""));
    EXPECT_EQ(folder, base + "/");
    EXPECT_TRUE(presenter.Shown.empty());

    // From the menu command a missing folder only warns.
    CheckBackupFolderWith("KVChargeData", base + "/gone/Data.zbk", false, folder, Chooser(base));
    EXPECT_EQ(folder, "");
    EXPECT_EQ(Chosen, 0);
    EXPECT_EQ(presenter.LastText(),
              "指定保存数据备份文件的路径是:" + base + "/gone\n\r此路径不存在,不能保存数据备份文件");

    // At start it asks, offers the dialog and stores the new choice.
    presenter.Clear();
    presenter.Answers = {true};
    CheckBackupFolderWith("KVChargeData", base + "/gone/Data.zbk", true, folder, Chooser(base + "//"));
    EXPECT_EQ(folder, base + "/");
    EXPECT_EQ(Stored("KVChargeData"), base + "//");
    EXPECT_EQ(presenter.Texts(), std::vector<QString>{"指定保存数据备份文件的路径是:" + base +
                                                      "/gone\n\r此路径不存在,是否选择新的保存数据备份文件的路径 ?"});

    const QString noNew = "没有指定新的保存数据备份文件的路径\n\r不能备份数据";
    presenter.Clear();
    presenter.Answers = {false};
    CheckBackupFolderWith("KVChargeData", base + "/gone/Data.zbk", true, folder, Chooser(base));
    EXPECT_EQ(folder, "");
    EXPECT_EQ(presenter.LastText(), noNew);

    presenter.Answers = {true};
    CheckBackupFolderWith("KVChargeData", base + "/gone/Data.zbk", true, folder, Chooser(""));
    EXPECT_EQ(folder, "");
    EXPECT_EQ(presenter.LastText(), noNew);

    // A chosen folder that does not exist is stored but refused.
    presenter.Answers = {true};
    CheckBackupFolderWith("KVChargeData", base + "/gone/Data.zbk", true, folder, Chooser(base + "/nope/"));
    EXPECT_EQ(folder, "");
    EXPECT_EQ(presenter.LastText(),
              "选择的保存数据备份文件的路径是:" + base + "/nope/\n\r此路径不存在,不能保存数据备份文件");
}
