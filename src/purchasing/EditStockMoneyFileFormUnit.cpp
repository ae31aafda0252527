/*
 * Describes to the attachment store how purchase payments keep their documents, and opens the
 * document editor on that description. The editor adds no behaviour of its own to
 * TEditAttachmentForm; whatever sets payments apart from other owners is in the record returned
 * here.
 */
#include "EditStockMoneyFileFormUnit.h"

#include "SharedState.h"

const TAttachmentOwner& StockMoneyAttachmentOwner() {
    // CodeCaption and NameCaption hold addresses of the shared caption strings, not copies. The
    // record is built once, yet a date caption that BuildPaymentFieldArrays sets later is still
    // seen through it.
    static const TAttachmentOwner owner{
        .OwnerTable = QStringLiteral("KV_STOCK_PAY_MONEY_TABLE"),
        .OwnerIdColumn = QStringLiteral("STOCK_PAY_RECORD_ID"),
        .FileTable = QStringLiteral("KV_STOCK_MONEY_MASTER_FILE_TABLE"),
        .PictureTable = {},
        .FilePrefix = QStringLiteral("SMF"),
        .PicturePrefix = {},
        .FileListClass = QStringLiteral("TSelectStockMoneyFileForm"),
        .FileListCaption = QStringLiteral("产品采购付款相关电子文档保存浏览窗口"),
        .PictureListClass = {},
        .PictureListCaption = {},
        .FileEditorClass = QStringLiteral("TEditStockMoneyFileForm"),
        .FileEditorCaption = QStringLiteral("产品采购付款相关电子文档保存窗口"),
        .PictureEditorClass = {},
        .PictureEditorCaption = {},
        .FileLayoutTable = QStringLiteral("SYS_SELECT_STOCK_FILE_TABLE"),
        .PictureLayoutTable = {},
        .LayoutFormKey = QStringLiteral("SelectStockEndproductFileForm"),
        .FileDigits = 5,
        .PictureDigits = 4,
        .FileEmptyText = QStringLiteral("没有电子文档资料"),
        .PictureEmptyText = {},
        .FileSweepText = QStringLiteral("该付款记录的电子文档记录删除过程发生错误"),
        .PictureSweepText = {},
        .CodeCaption = &ProviderNameCaption,
        .NameCaption = &StockPayDateCaption,
        .RecordKeyOnly = true,
        .CodeMayBeEmpty = true,
    };
    return owner;
}

TEditStockMoneyFileForm::TEditStockMoneyFileForm(TComponent* AOwner)
    : TEditAttachmentForm(AOwner, StockMoneyAttachmentOwner(), TAttachmentKind::Document) {}
