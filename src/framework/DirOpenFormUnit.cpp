/*
 * Lets the user choose an existing folder. TDirectoryListBox::SetDirectory is the centre: the
 * constructor, a double click and the drive box all go through it. It rebuilds the visible names
 * together with their full paths and then fires OnChange, whose handler copies the selected path
 * into Edit1. OK checks the text of Edit1, so each change of the selection has to be copied there.
 */
#include "DirOpenFormUnit.h"

#include <QDir>

#include "DialogControlsUnit.h"
#include "KVFunUnit.h"

TDirectoryListBox::TDirectoryListBox(TComponent* AOwner) : TListBox(AOwner) {
    QObject::connect(this, &QListWidget::itemDoubleClicked, [this](QListWidgetItem*) {
        // GetItemPath returns a copy, which matters because SetDirectory clears FPaths while still
        // using its argument.
        Guarded(this, [this] { SetDirectory(GetItemPath(ItemIndex())); });
    });
}

void TDirectoryListBox::SetDirectory(const QString& path) {
    const QDir dir(path);
    // The empty test is needed because QDir takes an empty path as the current directory. A
    // refused path leaves the list and FDirectory as they were, and OnChange does not fire.
    if (path.isEmpty() || !dir.exists())
        return;
    FDirectory = QDir::cleanPath(dir.absolutePath());
    FPaths.clear();
    QStringList names;
    // The root and every folder down to the directory.
    QStringList chain;
    // Climbs from the folder to the root, putting each parent in front: /home/a becomes "/",
    // "/home", "/home/a". A failing cdUp ends the climb too.
    for (QDir d(FDirectory);;) {
        chain.prepend(d.absolutePath());
        if (d.isRoot() || !d.cdUp())
            break;
    }
    for (const QString& p : chain) {
        FPaths << p;
        // A root has no folder name of its own, so its full path is shown.
        names << (QDir(p).isRoot() ? p : QDir(p).dirName());
    }
    // Taken before the sub-folders are added, so it is the row of the opened folder: 2 for
    // /home/a.
    const int current = static_cast<int>(FPaths.size()) - 1;
    for (const QString& sub : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
        // FPaths and names must grow in step, as a row number is the index into both.
        FPaths << dir.absoluteFilePath(sub);
        names << sub;
    }
    Items().Assign(TStrings(names));
    SetItemIndex(current);
    // Fired last, so the handler already finds the new rows and selection. OnChange is still unset
    // when the form's constructor opens the first folder.
    if (OnChange)
        OnChange(this);
}

QString TDirectoryListBox::GetItemPath(int index) const {
    // No selection, index -1, gives an empty path.
    return index >= 0 && index < FPaths.size() ? FPaths[index] : QString();
}

TDriveComboBox::TDriveComboBox(TComponent* AOwner) : TComboBox(AOwner) {
    SetStyle(TComboBoxStyle::csDropDownList);
    QStringList drives;
    for (const QFileInfo& d : QDir::drives())
        drives << d.absoluteFilePath();
    Items().Assign(TStrings(drives));
    SetItemIndex(0);
    OnChange = [this](TObject*) {
        // DirList stays null until the form binds it.
        if (DirList && ItemIndex() >= 0)
            DirList->SetDirectory(Text());
    };
}

TDirOpenForm::TDirOpenForm(TComponent* AOwner) : TForm(AOwner) {
    InitDialog(this, "DirOpenForm", QStringLiteral("选择要保存的目录"), 330, 330);
    SetFormStyle(TFormStyle::fsStayOnTop);
    Label1 = AddDialogLabel(this, "Label1", QStringLiteral("目录搜寻"), 10, 12);
    DriveComboBox1 = Add<TDriveComboBox>(this, "DriveComboBox1", this);
    DriveComboBox1->SetBounds(70, 8, 220, 21);
    SpeedButton1 = Add<TSpeedButton>(this, "SpeedButton1", this);
    SpeedButton1->SetCaption(QStringLiteral("↑"));
    SpeedButton1->SetBounds(296, 8, 24, 22);
    DirectoryListBox1 = Add<TDirectoryListBox>(this, "DirectoryListBox1", this);
    DirectoryListBox1->SetBounds(10, 36, 310, 200);
    DriveComboBox1->DirList = DirectoryListBox1;
    Label2 = AddDialogLabel(this, "Label2", QStringLiteral("目录名称"), 10, 250);
    Edit1 = Add<TEdit>(this, "Edit1", this);
    Edit1->SetReadOnly(true);
    Edit1->SetTabStop(false);
    Edit1->SetBounds(70, 246, 250, 21);
    button_ok = AddDialogButton(this, "button_ok", QStringLiteral("确定"), 80, 290);
    button_close = AddDialogButton(this, "button_close", QStringLiteral("取消"), 175, 290);
    button_close->SetModalResult(mrCancel);
    button_close->SetCancel(true);
    DirectoryListBox1->SetDirectory(QDir::currentPath());

    OnShow = Bind(&TDirOpenForm::FormShow);
    DirectoryListBox1->OnChange = Bind(&TDirOpenForm::DirectoryListBox1Change);
    DirectoryListBox1->OnClick = Bind(&TDirOpenForm::DirectoryListBox1Click);
    SpeedButton1->OnClick = Bind(&TDirOpenForm::SpeedButton1Click);
    button_ok->OnClick = Bind(&TDirOpenForm::button_okClick);
}

// The constructor opens the current folder before it binds OnChange, so the first path is copied
// here.
void TDirOpenForm::FormShow(TObject*) {
    Edit1->SetText(DirectoryListBox1->GetItemPath(DirectoryListBox1->ItemIndex()));
}

void TDirOpenForm::DirectoryListBox1Change(TObject*) {
    Edit1->SetText(DirectoryListBox1->GetItemPath(DirectoryListBox1->ItemIndex()));
}

void TDirOpenForm::DirectoryListBox1Click(TObject*) {
    Edit1->SetText(DirectoryListBox1->GetItemPath(DirectoryListBox1->ItemIndex()));
}

void TDirOpenForm::SpeedButton1Click(TObject*) {
    DirectoryListBox1->SetItemIndex(qMax(0, DirectoryListBox1->ItemIndex() - 1));
    Edit1->SetText(DirectoryListBox1->GetItemPath(DirectoryListBox1->ItemIndex()));
}

void TDirOpenForm::button_okClick(TObject*) {
    AcceptFilled(this, Edit1, Edit1->Text(), QStringLiteral("必须选择一个目录"));
}
