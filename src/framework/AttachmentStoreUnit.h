#pragma once
// Documents and pictures kept with the records of an owner table: each attachment is a row of
// the owner's document or picture table and a copy of the chosen file in the attachment folder,
// named by the row's record id. This unit holds the parameters of each owner type, the storing,
// viewing and exporting of a copy, the removal of a row's copy, and the two sweeps an owner
// delete runs.

#include <QString>
#include <QStringList>
#include <functional>

class TControl;
class TDataSet;
class TKVQuery;

enum class TAttachmentKind { Document, Picture };

// What differs between owner types.
struct TAttachmentOwner {
    QString OwnerTable, OwnerIdColumn;
    QString FileTable, PictureTable;
    QString FilePrefix, PicturePrefix;
    QString FileListClass, FileListCaption, PictureListClass, PictureListCaption;
    QString FileEditorClass, FileEditorCaption, PictureEditorClass, PictureEditorCaption;
    QString FileLayoutTable, PictureLayoutTable, LayoutFormKey;
    int FileDigits = 5, PictureDigits = 4;
    QString FileEmptyText, PictureEmptyText;
    QString FileSweepText, PictureSweepText;
    // The captions of the owner's code and name in the list's header line.
    const QString* CodeCaption = nullptr;
    const QString* NameCaption = nullptr;
    // The picture list's grid key where it differs from LayoutFormKey ('' when not).
    QString PictureLayoutFormKey = {};
    // The rows are saved and deleted by their record id alone.
    bool RecordKeyOnly = false;
    // The header line leaves the code part out when the owner's code is empty.
    bool CodeMayBeEmpty = false;
    // An empty PictureTable: the owner keeps documents only.
};
const TAttachmentOwner& ClientAttachmentOwner();
const TAttachmentOwner& ProviderAttachmentOwner();

// The texts of a kind; the same for every owner type.
struct TAttachmentTexts {
    QString ReplaceBefore, ReplaceAfter, NoFile, StoreFailed, WrongType, Missing, Exported, CopyOutList,
        CopyOutEditor, Item1, Item2, NoTitle, ViewButton, TitleCaption;
    bool ExportFirst;  // item 1 exports (documents) or views (pictures)
};
const TAttachmentTexts& AttachmentTexts(TAttachmentKind Kind);

// One kind of one owner type: its table and columns.
struct TAttachmentSide {
    TAttachmentKind Kind;
    const TAttachmentOwner* Owner;
    QString Table, RecordColumn, TitleColumn, OrderColumn, Prefix;
    QString ListClass, ListCaption, EditorClass, EditorCaption, LayoutTable, EmptyText, SweepText;
    int Digits;
    const TAttachmentTexts& Texts() const { return AttachmentTexts(Kind); }
};
TAttachmentSide AttachmentSide(const TAttachmentOwner& Owner, TAttachmentKind Kind);

// The copy of a record id in the attachment folder ('' for an id that cannot name a file there).
QString AttachmentCopyPath(const QString& RecordID);
// The name a copy is viewed under in the temporary folder: the title after its last "/" or "\",
// or the record id for a title without a usable name.
QString AttachmentViewName(const QString& Title, const QString& RecordID);
// Whether the title's extension is one a picture may have (.BMP, .JPG, .JPEG in any case).
bool IsPictureTitle(const QString& Title);

// The chosen file copied in for the current row of Query (in edit or insert): a new row is stored
// first, the user chooses the file, the copy is written beside the old one and takes its place
// only when complete. A failure keeps the old copy; a row this call created goes, a row that
// existed leaves its edit with its previous title. CancelButton is disabled after a stored copy.
void StoreAttachmentFile(TKVQuery* Query, const TAttachmentSide& Side, TControl* CancelButton);
enum class TAttachmentWindow { List, Editor };
// How a viewed copy is shown: documents by the desktop's program for them, pictures in the picture
// window with the title (whose extension chooses the decoder). Replaceable by tests.
extern std::function<void(const QString& Path)> AttachmentDocumentOpener;
extern std::function<void(const QString& Path, const QString& Title)> AttachmentPictureViewer;
// Views or exports the copy of the current row, as the user chooses.
void OpenAttachmentFile(TDataSet* Query, const TAttachmentSide& Side, TAttachmentWindow Window);
// The before-delete rule: the row's copy goes with it.
void RemoveAttachmentCopy(TDataSet* Query, const TAttachmentSide& Side);

// The owner and orphan sweeps, run inside the owner's delete transaction. The rows go at once;
// the copies are noted and removed by RemoveCopies once the delete is committed.
class TAttachmentSweep {
public:
    explicit TAttachmentSweep(const TAttachmentOwner& Owner) : FOwner(Owner) {}
    // Deletes the document and picture rows of the owner; False after the kind's message.
    bool SweepOwner(const QString& OwnerRecordID);
    // Also notes the copies of rows whose owner is gone (their rows stay).
    bool SweepOrphans(const QString& OwnerRecordID);
    void RemoveCopies();
    void Forget() { FCopies.clear(); }
    const QStringList& PendingCopies() const { return FCopies; }

private:
    void NoteCopies(const QString& Sql, const QString& OwnerRecordID);
    bool DeleteRows(const TAttachmentSide& Side, const QString& OwnerRecordID);
    // An owner keeps a kind when it names its table (documents-only owners name no picture table).
    bool OwnerKeeps(TAttachmentKind Kind) const;

    const TAttachmentOwner& FOwner;
    QStringList FCopies;
};

// Deletes the current owner row of OwnerQuery whose before-delete step runs Sweep: the copies go
// after a stored delete and stay after a refused one.
void DeleteOwnerRecord(TKVQuery* OwnerQuery, TAttachmentSweep& Sweep);
