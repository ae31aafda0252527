#include "AttachmentStoreUnit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "ChoiceFunUnit.h"
#include "ControlsUnit.h"
#include "DataFileUnit.h"
#include "DialogsUnit.h"
#include "FindValuePickerUnit.h"
#include "HeldMessagesUnit.h"
#include "KVFunUnit.h"
#include "KVQueryUnit.h"
#include "SharedState.h"
#include "ShellApiUnit.h"

namespace {

const QString Quote = QStringLiteral("\"");

bool Editing(const TDataSet* ds) { return ds && (ds->State() == dsEdit || ds->State() == dsInsert); }

QString FieldText(TDataSet* ds, const QString& name) {
    if (!ds || !ds->Active() || ds->IsEmpty())
        return {};
    TField* f = ds->FindField(name);
    return f ? f->AsString() : QString();
}

// The part of a path after its last "/" or "\".
QString NamePart(const QString& path) {
    const qsizetype cut = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(cut + 1);
}

// Copies Source over Target through a temporary file beside Target: Target changes only when the
// whole copy is written.
bool CopyWhole(const QString& source, const QString& target) {
    QFile in(source);
    if (target.isEmpty() || !in.open(QIODevice::ReadOnly))
        return false;
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    char buffer[64 * 1024];
    for (;;) {
        const qint64 n = in.read(buffer, sizeof buffer);
        if (n < 0) {
            out.cancelWriting();
            return false;
        }
        if (n == 0)
            break;
        if (out.write(buffer, n) != n) {
            out.cancelWriting();
            return false;
        }
    }
    return out.commit();
}

// A plain copy that replaces an existing target.
bool CopyOver(const QString& source, const QString& target) {
    if (QFileInfo(source).absoluteFilePath() == QFileInfo(target).absoluteFilePath())
        return true;
    return CopyWhole(source, target);
}

void FailStore(TKVQuery* query, const TAttachmentSide& side, bool created) {
    if (created) {
        query->NoDeleteConfirm = true;
        try {
            query->DeleteRecord();
        } catch (const EAbort&) {
        }
    } else if (Editing(query)) {
        query->CancelRecord();
    }
    ShowError(side.Texts().StoreFailed);
}

}  // namespace

std::function<void(const QString& Path)> AttachmentDocumentOpener = [](const QString& Path) {
    ShellExecute(QStringLiteral("open"), Path);
};
std::function<void(const QString& Path, const QString& Title)> AttachmentPictureViewer = [](const QString& Path,
                                                                                             const QString& Title) {
    ShowPictureFile(QStringLiteral("图片显示窗口"), Path, Title);
};

const TAttachmentOwner& ClientAttachmentOwner() {
    static const TAttachmentOwner owner{
        .OwnerTable = QStringLiteral("KV_CLIENT_TABLE"),
        .OwnerIdColumn = QStringLiteral("CLIENT_RECORD_ID"),
        .FileTable = QStringLiteral("KV_CLIENT_MASTER_FILE_TABLE"),
        .PictureTable = QStringLiteral("KV_CLIENT_MASTER_PICTURE_TABLE"),
        .FilePrefix = QStringLiteral("A"),
        .PicturePrefix = QStringLiteral("B"),
        .FileListClass = QStringLiteral("TSelectClientFileForm"),
        .FileListCaption = QStringLiteral("客户电子文档保存浏览窗口"),
        .PictureListClass = QStringLiteral("TSelectClientPictureForm"),
        .PictureListCaption = QStringLiteral("客户图片保存浏览窗口"),
        .FileEditorClass = QStringLiteral("TEditClientFileForm"),
        .FileEditorCaption = QStringLiteral("客户电子文档保存窗口"),
        .PictureEditorClass = QStringLiteral("TEditClientPictureForm"),
        .PictureEditorCaption = QStringLiteral("客户图片保存窗口"),
        .FileLayoutTable = QStringLiteral("SYS_SELECT_CLIENT_FILE_TABLE"),
        .PictureLayoutTable = QStringLiteral("SYS_SELECT_CLIENT_PICTURE_TABLE"),
        .LayoutFormKey = QStringLiteral("SelectClientFileForm"),
        .FileDigits = 5,
        .PictureDigits = 4,
        .FileEmptyText = QStringLiteral("没有客户电子文档资料"),
        .PictureEmptyText = QStringLiteral("没有图片资料"),
        .FileSweepText = QStringLiteral("该客户电子文档记录删除过程发生错误"),
        .PictureSweepText = QStringLiteral("该客户图片文件记录删除过程发生错误"),
        .CodeCaption = &ClientIDCaption,
        .NameCaption = &ClientNameCaption,
    };
    return owner;
}

// The lists and editors of provider attachments come later; the sweep of a provider delete needs
// the tables and texts.
const TAttachmentOwner& ProviderAttachmentOwner() {
    static const TAttachmentOwner owner{
        .OwnerTable = QStringLiteral("KV_PROVIDER_TABLE"),
        .OwnerIdColumn = QStringLiteral("PROVIDER_RECORD_ID"),
        .FileTable = QStringLiteral("KV_PROVIDER_MASTER_FILE_TABLE"),
        .PictureTable = QStringLiteral("KV_PROVIDER_MASTER_PICTURE_TABLE"),
        .FilePrefix = QString(),
        .PicturePrefix = QStringLiteral("PP"),
        .FileListClass = QStringLiteral("TSelectProviderFileForm"),
        .FileListCaption = QStringLiteral("供货厂商电子文档保存浏览窗口"),
        .PictureListClass = QStringLiteral("TSelectProviderPictureForm"),
        .PictureListCaption = QStringLiteral("供货厂商图片保存浏览窗口"),
        .FileEditorClass = QStringLiteral("TEditProviderFileForm"),
        .FileEditorCaption = QStringLiteral("厂商电子文档保存窗口"),
        .PictureEditorClass = QStringLiteral("TEditProviderPictureForm"),
        .PictureEditorCaption = QStringLiteral("厂商图片保存窗口"),
        .FileLayoutTable = {},
        .PictureLayoutTable = {},
        .LayoutFormKey = {},
        .FileDigits = 0,
        .PictureDigits = 0,
        .FileEmptyText = {},
        .PictureEmptyText = {},
        .FileSweepText = QStringLiteral("该厂商电子文档记录删除过程发生错误"),
        .PictureSweepText = QStringLiteral("该厂商图片文件记录删除过程发生错误"),
        .CodeCaption = &ProviderIDCaption,
        .NameCaption = &ProviderNameCaption,
    };
    return owner;
}

const TAttachmentTexts& AttachmentTexts(TAttachmentKind Kind) {
    static const TAttachmentTexts documents{
        QStringLiteral("以前保存的电子文档"), QStringLiteral("将被新选的电子文档替换，是否继续"),
        QStringLiteral("必须选择要保存的电子文档"), QStringLiteral("电子文档保存过程发生错误"), QString(),
        QStringLiteral("电子文档不存在"), QStringLiteral("电子文档成功导出到："), QStringLiteral("电子文档复制错误"),
        QStringLiteral("电子文档导出错误"), QStringLiteral("导出电子文档"), QStringLiteral("浏览电子文档"), QString(),
        QStringLiteral("浏览电子文档"), QStringLiteral("文件名称"), true};
    static const TAttachmentTexts pictures{
        QStringLiteral("以前保存的图片文件"), QStringLiteral("将被新选的图片文件替换，是否继续"),
        QStringLiteral("必须选择要保存的图片文件"), QStringLiteral("图片文件保存过程发生错误"),
        QStringLiteral("图片格式必须是: BMP 、JPG 或 JPEG 格式"), QStringLiteral("图片文件不存在"),
        QStringLiteral("图片文件成功导出到："), QStringLiteral("图片文件复制错误"), QStringLiteral("图片文件复制错误"),
        QStringLiteral("浏览图片"), QStringLiteral("导出图片"), QStringLiteral("没有保存的图片"),
        QStringLiteral("浏览图片"), QStringLiteral("图片名称"), false};
    return Kind == TAttachmentKind::Document ? documents : pictures;
}

TAttachmentSide AttachmentSide(const TAttachmentOwner& o, TAttachmentKind Kind) {
    const bool doc = Kind == TAttachmentKind::Document;
    const QString k = doc ? QStringLiteral("FILE") : QStringLiteral("PICTURE");
    return {.Kind = Kind,
            .Owner = &o,
            .Table = doc ? o.FileTable : o.PictureTable,
            .RecordColumn = k + QStringLiteral("_RECORD_ID"),
            .TitleColumn = k + QStringLiteral("_TITLE_NAME"),
            .OrderColumn = k + QStringLiteral("_ORDER"),
            .Prefix = doc ? o.FilePrefix : o.PicturePrefix,
            .ListClass = doc ? o.FileListClass : o.PictureListClass,
            .ListCaption = doc ? o.FileListCaption : o.PictureListCaption,
            .EditorClass = doc ? o.FileEditorClass : o.PictureEditorClass,
            .EditorCaption = doc ? o.FileEditorCaption : o.PictureEditorCaption,
            .LayoutTable = doc ? o.FileLayoutTable : o.PictureLayoutTable,
            .EmptyText = doc ? o.FileEmptyText : o.PictureEmptyText,
            .SweepText = doc ? o.FileSweepText : o.PictureSweepText,
            .Digits = doc ? o.FileDigits : o.PictureDigits};
}

QString AttachmentCopyPath(const QString& RecordID) { return DataFilePath(RecordID); }

QString AttachmentViewName(const QString& Title, const QString& RecordID) {
    const QString name = NamePart(Title);
    if (name.trimmed().isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return RecordID;
    return name;
}

bool IsPictureTitle(const QString& Title) {
    const QString ext = QFileInfo(Title).suffix().toUpper();
    return ext == QLatin1String("BMP") || ext == QLatin1String("JPG") || ext == QLatin1String("JPEG");
}

void StoreAttachmentFile(TKVQuery* Query, const TAttachmentSide& Side, TControl* CancelButton) {
    if (!Editing(Query))
        return;
    const TAttachmentTexts& texts = Side.Texts();
    const QString oldTitle = Query->FieldByName(Side.TitleColumn)->AsString();
    if (!oldTitle.isEmpty() && !AskYesNo(texts.ReplaceBefore + Quote + oldTitle + Quote + texts.ReplaceAfter))
        return;
    const bool created = Query->State() == dsInsert;
    if (created) {
        // The program's own save pauses the list's data source; it follows the row's state again
        // before the row goes back into edit, so the list's buttons show that edit and its end.
        const bool following = Query->KVDS && Query->KVDS->ActiveColor();
        Query->InternalChange = true;
        try {
            Query->SaveRecord();
        } catch (...) {
            Query->InternalChange = false;
        }
        if (following)
            Query->KVDS->SetActiveColor(true);
        if (!Editing(Query)) {
            if (Query->IsEmpty())
                return;
            Query->EditRecord();
        }
    }
    TOpenDialog dialog(nullptr);
    if (Side.Kind == TAttachmentKind::Picture)
        dialog.SetFilter(QStringLiteral("BMP JPG JPEG|*.BMP;*.JPG;*.JPEG;*.bmp;*.jpg;*.jpeg"));
    if (!dialog.Execute())
        return;
    const QString chosen = dialog.FileName();
    const QString name = NamePart(chosen);
    if (name.isEmpty()) {
        ShowWarning(texts.NoFile);
        return;
    }
    if (Side.Kind == TAttachmentKind::Picture && !IsPictureTitle(name)) {
        ShowWarning(texts.WrongType);
        return;
    }
    const QString folder = DataFileFolder(true);
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        ShowWarning(QStringLiteral("文件夹 ") + folder + QStringLiteral(" 建立过程发生错误"));
        return;
    }
    const QString target = AttachmentCopyPath(Query->FieldByName(Side.RecordColumn)->AsString());
    if (!CopyWhole(chosen, target)) {
        FailStore(Query, Side, created);
        return;
    }
    if (!Editing(Query))
        Query->EditRecord();
    Query->FieldByName(Side.TitleColumn)->SetAsString(name);
    if (CancelButton)
        CancelButton->SetEnabled(false);
}

void OpenAttachmentFile(TDataSet* Query, const TAttachmentSide& Side, TAttachmentWindow Window) {
    const TAttachmentTexts& texts = Side.Texts();
    const QString title = FieldText(Query, Side.TitleColumn);
    if (title.isEmpty()) {
        if (!texts.NoTitle.isEmpty())
            ShowWarning(texts.NoTitle);
        return;
    }
    const int choice = ChooseOneOfTwo(texts.Item1, texts.Item2, QStringLiteral("操作选择窗口"));
    if (choice == 0)
        return;
    const QString id = FieldText(Query, Side.RecordColumn);
    const QString source = AttachmentCopyPath(id);
    const QString copyOut = Window == TAttachmentWindow::List ? texts.CopyOutList : texts.CopyOutEditor;
    const bool exporting = (choice == 1) == texts.ExportFirst;
    const auto missing = [&] {
        if (!source.isEmpty() && QFileInfo(source).isFile())
            return false;
        ShowWarning(Quote + title + Quote + texts.Missing);
        return true;
    };
    if (exporting) {
        TSaveDialog dialog(nullptr);
        dialog.SetFileName(title);
        if (!dialog.Execute() || missing())
            return;
        if (CopyOver(source, dialog.FileName()))
            ShowWarning(texts.Exported + dialog.FileName());
        else
            ShowWarning(copyOut);
        return;
    }
    if (missing())
        return;
    const QString temp = QDir(TempDirectory.isEmpty() ? GetTempPath() : TempDirectory)
                             .filePath(AttachmentViewName(title, id));
    if (!CopyOver(source, temp)) {
        ShowWarning(copyOut);
        return;
    }
    if (Side.Kind == TAttachmentKind::Document)
        AttachmentDocumentOpener(temp);
    else
        AttachmentPictureViewer(temp, title);
}

void RemoveAttachmentCopy(TDataSet* Query, const TAttachmentSide& Side) {
    if (FieldText(Query, Side.TitleColumn).isEmpty())
        return;
    const QString path = AttachmentCopyPath(FieldText(Query, Side.RecordColumn));
    if (!path.isEmpty())
        QFile::remove(path);
}

void TAttachmentSweep::NoteCopies(const QString& Sql, const QString& OwnerRecordID) {
    auto rows = OpenParamQuery(Sql, {{QStringLiteral("OWNER"), Variant(OwnerRecordID)}});
    for (; !rows->Eof(); rows->Next()) {
        if (rows->Fields(1)->AsString().isEmpty())
            continue;
        const QString path = AttachmentCopyPath(rows->Fields(0)->AsString());
        if (!path.isEmpty() && !FCopies.contains(path))
            FCopies << path;
    }
}

bool TAttachmentSweep::DeleteRows(const TAttachmentSide& s, const QString& OwnerRecordID) {
    try {
        NoteCopies(QStringLiteral("SELECT %1, %2 FROM %3 WHERE %4 = :OWNER")
                       .arg(s.RecordColumn, s.TitleColumn, s.Table, FOwner.OwnerIdColumn),
                   OwnerRecordID);
        ExecParamSql(QStringLiteral("DELETE FROM %1 WHERE %2 = :OWNER").arg(s.Table, FOwner.OwnerIdColumn),
                     {{QStringLiteral("OWNER"), Variant(OwnerRecordID)}});
        return true;
    } catch (const std::exception&) {
        ShowWarning(s.SweepText);
        return false;
    }
}

bool TAttachmentSweep::SweepOwner(const QString& OwnerRecordID) {
    for (TAttachmentKind kind : {TAttachmentKind::Document, TAttachmentKind::Picture})
        if (!AttachmentSide(FOwner, kind).Table.isEmpty() && !DeleteRows(AttachmentSide(FOwner, kind), OwnerRecordID))
            return false;
    return true;
}

bool TAttachmentSweep::SweepOrphans(const QString& OwnerRecordID) {
    for (TAttachmentKind kind : {TAttachmentKind::Document, TAttachmentKind::Picture}) {
        const TAttachmentSide s = AttachmentSide(FOwner, kind);
        if (s.Table.isEmpty())
            continue;
        try {
            NoteCopies(QStringLiteral("SELECT %1, %2 FROM %3 WHERE %4 <> :OWNER AND %4 NOT IN (SELECT %4 FROM %5)")
                           .arg(s.RecordColumn, s.TitleColumn, s.Table, FOwner.OwnerIdColumn, FOwner.OwnerTable),
                       OwnerRecordID);
        } catch (const std::exception&) {
            ShowWarning(s.SweepText);
            return false;
        }
        if (!DeleteRows(s, OwnerRecordID))
            return false;
    }
    return true;
}

void TAttachmentSweep::RemoveCopies() {
    for (const QString& path : std::as_const(FCopies))
        QFile::remove(path);
    FCopies.clear();
}

void DeleteOwnerRecord(TKVQuery* OwnerQuery, TAttachmentSweep& Sweep) {
    Sweep.Forget();
    // The refusals of the before-delete steps are shown once the delete's transaction is rolled back.
    THeldMessages held;
    try {
        // A sweep's warning is shown once the delete's transaction has ended.
        THeldMessages held;
        OwnerQuery->DeleteRecord();
    } catch (...) {
        Sweep.Forget();
        throw;
    }
    if (OwnerQuery->Succeeded)
        Sweep.RemoveCopies();
    else
        Sweep.Forget();
}
