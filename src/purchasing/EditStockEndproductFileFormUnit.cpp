/*
 * Describes to the attachment store how purchase bills keep their documents, and gives that
 * description to the editor window for one such document. The form's constructor passes the shared
 * description and the Document kind to TEditAttachmentForm, so this code adds data and a window
 * size while the editing itself comes from the base class.
 */
#include "EditStockEndproductFileFormUnit.h"

const TAttachmentOwner& StockBillAttachmentOwner() {
    // Built on the first call and kept until the program ends, so the returned reference may be
    // stored and later calls get the same object.
    static const TAttachmentOwner owner{
        .OwnerTable = QStringLiteral("KV_STOCK_MASTER_TABLE"),
        .OwnerIdColumn = QStringLiteral("BILL_RECORD_ID"),
        .FileTable = QStringLiteral("KV_STOCK_MASTER_FILE_TABLE"),
        .PictureTable = QString(),
        .FilePrefix = QStringLiteral("SEF"),
        .PicturePrefix = QString(),
        .FileListClass = QStringLiteral("TSelectStockEndproductFileForm"),
        .FileListCaption = QStringLiteral("产品采购单电子文档保存浏览窗口"),
        .PictureListClass = QString(),
        .PictureListCaption = QString(),
        .FileEditorClass = QStringLiteral("TEditStockEndproductFileForm"),
        .FileEditorCaption = QStringLiteral("产品采购单电子文档保存窗口"),
        .PictureEditorClass = QString(),
        .PictureEditorCaption = QString(),
        .FileLayoutTable = QStringLiteral("SYS_SELECT_STOCK_FILE_TABLE"),
        .PictureLayoutTable = QString(),
        .LayoutFormKey = QStringLiteral("SelectStockEndproductFileForm"),
        .FileDigits = 5,
        .PictureDigits = 4,
        .FileEmptyText = QStringLiteral("没有单据电子文档资料"),
        .PictureEmptyText = QString(),
        .FileSweepText = QStringLiteral("该单据的电子文档记录删除过程发生错误"),
        .PictureSweepText = QString(),
    };
    return owner;
}

TEditStockEndproductFileForm::TEditStockEndproductFileForm(TComponent* AOwner)
    : TEditAttachmentForm(AOwner, StockBillAttachmentOwner(), TAttachmentKind::Document) {
    SetClientSize(807, 183);
}
