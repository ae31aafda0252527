/*
 * Tests the folder dialog and the functions that settle where backups are saved. Callbacks play
 * the user inside the modal window, a recording presenter answers questions and keeps the
 * messages, and temporary folders supply known paths. The backup test also goes through the stored
 * setting: a folder chosen in the dialog is saved, then confirmed by a question on a later call.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "DirOpenFormUnit.h"
#include "ModalDriver.h"
#include "OpenDirDialogUnit.h"
#include "RecordingPresenter.h"
#include "RegistrySettingsUnit.h"
#include "RegistryUnit.h"

namespace {
QString Canonical(const QString& p) {
    // Paths are compared as text, so symbolic links in the temporary path are resolved first. The
    // path must exist, since Qt returns an empty string otherwise.
    return QFileInfo(p).canonicalFilePath();
}
}  // namespace

TEST(TOpenDirDialog, ChoosesAFolderEndingInTheSeparator) {
    QTemporaryDir tmp;
    const QString base = Canonical(tmp.path());
    QDir().mkpath(base + "/Backup/2024");
    QDir().mkpath(base + "/Backup/Old");

    RecordingPresenter presenter;
    TOpenDirDialog dialog;
    dialog.Form()->DirectoryListBox1->SetDirectory(base + "/Backup");
    QString shown, afterClick, afterUp;
    OnNextModal<TDirOpenForm>([&](TDirOpenForm* f) {
        shown = f->Edit1->Text();
        TDirectoryListBox* list = f->DirectoryListBox1;
        // The current folder is followed in the list by its subfolders, so offsets 1 and 2 are
        // 2024 and Old.
        const int current = list->ItemIndex();
        EXPECT_EQ(list->Items()[current], "Backup");
        EXPECT_EQ(list->Items()[current + 1], "2024");
        EXPECT_EQ(list->Items()[current + 2], "Old");
        list->SetItemIndex(current + 2);
        f->DirectoryListBox1Click(list);
        afterClick = f->Edit1->Text();
        // The button moves one item up in the list, not to the parent folder: from Old it lands on
        // 2024.
        f->SpeedButton1->Click();
        afterUp = f->Edit1->Text();
        // Blanks count as no folder: OK gives a message, keeps the window open and puts the focus
        // in the edit box.
        f->Edit1->SetText("  ");
        f->button_ok->Click();
        EXPECT_TRUE(f->isVisible());
        EXPECT_TRUE(f->Edit1->Focused());
        list->SetItemIndex(current + 1);
        f->DirectoryListBox1Click(list);
        f->button_ok->Click();
    });
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.Form()->Caption(), "选择要保存的目录");
    EXPECT_EQ(shown, base + "/Backup");
    EXPECT_EQ(afterClick, base + "/Backup/Old");
    EXPECT_EQ(afterUp, base + "/Backup/2024");
    QString folder;
    dialog.GetDirectory(folder);
    // GetDirectory adds the separator that the edit box does not show, so a file name can be
    // appended directly.
    EXPECT_EQ(folder, base + "/Backup/2024/");
    EXPECT_EQ(presenter.Texts(), std::vector<QString>{"必须选择一个目录"});

    // The root already ends in the separator; the first item is as far up as it goes.
    dialog.DialogType = TDialogType::Save;
    dialog.Form()->DirectoryListBox1->SetDirectory("/");
    OnNextModal<TDirOpenForm>([](TDirOpenForm* f) {
        f->SpeedButton1->Click();
        f->button_ok->Click();
    });
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.Form()->Caption(), "选择要存放的目录");
    dialog.GetDirectory(folder);
    EXPECT_EQ(folder, "/");

    OnNextModal<TDirOpenForm>([](TDirOpenForm* f) { f->button_close->Click(); });
    EXPECT_FALSE(dialog.Execute());
}

TEST(GetBackupFolder, AtStartTheDialogIsOfferedAndItsChoiceStored) {
    // Without stored settings the function has no folder to offer and must open the dialog. The
    // file is removed again at the end so that later tests do not find this folder.
    QFile::remove(TRegistry::FileName());
    QTemporaryDir tmp;
    const QString base = Canonical(tmp.path());
    const QString saved = QDir::currentPath();
    // The dialog starts in the current directory, so OK alone chooses base.
    QDir::setCurrent(base);

    RecordingPresenter presenter;
    OnNextModal<TDirOpenForm>([](TDirOpenForm* f) { f->button_ok->Click(); });
    QString folder;
    GetBackupFolder("KVChargeData", false, folder);
    EXPECT_EQ(folder, base + "/");
    EXPECT_EQ(presenter.Texts(), std::vector<QString>{"必须选择数据备份保存位置"});
    QString stored;
    ReadSettingString("KVChargeData", stored);
    EXPECT_EQ(stored, base + "/");

    // From the menu the stored folder is confirmed through a question.
    presenter.Clear();
    presenter.Answers = {true};
    GetBackupFolder("KVChargeData", true, folder);
    EXPECT_EQ(folder, base + "/");
    EXPECT_EQ(presenter.LastText(), "是否备份文件保存到:\r" + base + "/ ?");

    // A missing folder at start: asked, the dialog cancelled, no backup.
    presenter.Clear();
    presenter.Answers = {true};
    OnNextModal<TDirOpenForm>([](TDirOpenForm* f) { f->button_close->Click(); });
    // The path names a file in a folder that does not exist. The question is answered yes, the
    // dialog is then closed, and the empty result means no backup.
    CheckBackupFolder("KVChargeData", base + "/gone/Data.zbk", true, folder);
    EXPECT_EQ(folder, "");
    EXPECT_EQ(presenter.LastText(), "没有指定新的保存数据备份文件的路径\n\r不能备份数据");
    // The working directory is restored before the temporary folder is deleted on leaving the
    // test.
    QDir::setCurrent(saved);
    QFile::remove(TRegistry::FileName());
}
