#pragma once
// TDirOpenForm: "选择要保存的目录", the folder chooser: a drive list, the folder list and the chosen
// folder's full path.

#include "ButtonsUnit.h"
#include "FormsUnit.h"
#include "StdCtrlsUnit.h"

// The folder list: the folders from the root down to Directory, then Directory's sub-folders.
// A double click opens the item's folder.
class TDirectoryListBox : public TListBox {
public:
    explicit TDirectoryListBox(TComponent* AOwner);
    QString Directory() const { return FDirectory; }
    void SetDirectory(const QString& path);
    // The full path of an item.
    QString GetItemPath(int index) const;

    TNotifyEvent OnChange;

private:
    QString FDirectory;
    QStringList FPaths;
};

// The drives; choosing one opens it in the bound folder list.
class TDriveComboBox : public TComboBox {
public:
    explicit TDriveComboBox(TComponent* AOwner);
    TDirectoryListBox* DirList = nullptr;
};

class TDirOpenForm : public TForm {
public:
    explicit TDirOpenForm(TComponent* AOwner);

    TLabel* Label1;
    TDriveComboBox* DriveComboBox1;
    TDirectoryListBox* DirectoryListBox1;
    TSpeedButton* SpeedButton1;  // one level up
    TLabel* Label2;
    TEdit* Edit1;                // the chosen folder, read-only
    TButton* button_ok;
    TButton* button_close;

    void FormShow(TObject* Sender);
    void DirectoryListBox1Change(TObject* Sender);
    void DirectoryListBox1Click(TObject* Sender);
    void SpeedButton1Click(TObject* Sender);
    void button_okClick(TObject* Sender);
};
