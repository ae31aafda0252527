/*
 * Adapts the general attachment windows to products. One descriptor names the tables, id prefixes,
 * class names, captions and messages; the four constructors pass it to the base classes with the
 * kind they serve, and each list window supplies its matching editor through CreateEditor.
 */
#include "ProductAttachmentFormsUnit.h"

#include "KVNDBGridUnit.h"
#include "SharedState.h"

// Built on the first call and kept until the program ends, so the returned reference may be held.
// The two column captions are stored as addresses, so a caption changed later is seen through
// them. Designated initialisers must follow the order in which the members are declared.
const TAttachmentOwner& EndproductAttachmentOwner() {
    static const TAttachmentOwner owner{
        .OwnerTable = QStringLiteral("BOM_ENDPRODUCT_TABLE"),
        .OwnerIdColumn = QStringLiteral("ENDPRODUCT_RECORD_ID"),
        .FileTable = QStringLiteral("KV_ENDPRODUCT_MASTER_FILE_TABLE"),
        .PictureTable = QStringLiteral("KV_ENDPRODUCT_MASTER_PICTURE_TABLE"),
        .FilePrefix = QStringLiteral("I"),
        .PicturePrefix = QStringLiteral("H"),
        .FileListClass = QStringLiteral("TSelectEndproductFileForm"),
        .FileListCaption = QStringLiteral("产品电子文档保存浏览窗口"),
        .PictureListClass = QStringLiteral("TSelectEndproductPictureForm"),
        .PictureListCaption = QStringLiteral("产品图片保存浏览窗口"),
        .FileEditorClass = QStringLiteral("TEditEndproductFileForm"),
        .FileEditorCaption = QStringLiteral("产品电子文档保存窗口"),
        .PictureEditorClass = QStringLiteral("TEditEndproductPictureForm"),
        .PictureEditorCaption = QStringLiteral("产品图片保存窗口"),
        .FileLayoutTable = QStringLiteral("SYS_SELECT_ENDPRODUCT_FILE_TABLE"),
        .PictureLayoutTable = QStringLiteral("SYS_SELECT_ENDPRODUCT_PICTURE_TABLE"),
        .LayoutFormKey = QStringLiteral("SelectEndproductFileForm"),
        .FileDigits = 5,
        .PictureDigits = 4,
        .FileEmptyText = QStringLiteral("没有产品电子文档资料"),
        .PictureEmptyText = QStringLiteral("没有产品图片资料"),
        .FileSweepText = QStringLiteral("该产品电子文档记录删除过程发生错误"),
        .PictureSweepText = QStringLiteral("该产品图片文件记录删除过程发生错误"),
        .CodeCaption = &EndproductIDCaption,
        .NameCaption = &EndproductNameCaption,
    };
    return owner;
}

TEditEndproductFileForm::TEditEndproductFileForm(TComponent* AOwner)
    : TEditAttachmentForm(AOwner, EndproductAttachmentOwner(), TAttachmentKind::Document) {}

TEditEndproductPictureForm::TEditEndproductPictureForm(TComponent* AOwner)
    : TEditAttachmentForm(AOwner, EndproductAttachmentOwner(), TAttachmentKind::Picture) {}

TSelectEndproductFileForm::TSelectEndproductFileForm(TComponent* AOwner)
    : TSelectAttachmentForm(AOwner, EndproductAttachmentOwner(), TAttachmentKind::Document) {}

// Gives the list an editor of its own kind, with the list window as its owner; a picture editor
// here would work on the other table.
TEditAttachmentForm* TSelectEndproductFileForm::CreateEditor() { return CreateForm<TEditEndproductFileForm>(this); }

// Each kind keeps its grid layout under a key of its own.
TSelectEndproductPictureForm::TSelectEndproductPictureForm(TComponent* AOwner)
    : TSelectAttachmentForm(AOwner, EndproductAttachmentOwner(), TAttachmentKind::Picture) {
    // The descriptor has a single LayoutFormKey, the one of the document list. The picture list
    // therefore sets its own name after the base constructor has run, or both grids would share
    // one layout.
    if (auto* grid = dynamic_cast<TKVNDBGrid*>(DBGrid))
        grid->LayoutFormName = QStringLiteral("SelectEndproductPictureForm");
}

TEditAttachmentForm* TSelectEndproductPictureForm::CreateEditor() {
    return CreateForm<TEditEndproductPictureForm>(this);
}
