#include "EmployeeAttachmentFormsUnit.h"

#include "KVNDBGridUnit.h"
#include "SharedState.h"

const TAttachmentOwner& EmployeeAttachmentOwner() {
    static const TAttachmentOwner owner{
        .OwnerTable = QStringLiteral("KV_EMPLOYEE_TABLE"),
        .OwnerIdColumn = QStringLiteral("EMPLOYEE_RECORD_ID"),
        .FileTable = QStringLiteral("KV_EMPLOYEE_MASTER_FILE_TABLE"),
        .PictureTable = QStringLiteral("KV_EMPLOYEE_MASTER_PICTURE_TABLE"),
        .FilePrefix = QStringLiteral("F"),
        .PicturePrefix = QStringLiteral("G"),
        .FileListClass = QStringLiteral("TSelectEmployeeFileForm"),
        .FileListCaption = QStringLiteral("员工电子文档保存浏览窗口"),
        .PictureListClass = QStringLiteral("TSelectEmployeePictureForm"),
        .PictureListCaption = QStringLiteral("员工图片资料保存浏览窗口"),
        .FileEditorClass = QStringLiteral("TEditEmployeeFileForm"),
        .FileEditorCaption = QStringLiteral("员工电子文档保存窗口"),
        .PictureEditorClass = QStringLiteral("TEditEmployeePictureForm"),
        .PictureEditorCaption = QStringLiteral("员工图片保存窗口"),
        .FileLayoutTable = QStringLiteral("SYS_SELECT_EMPLOYEE_FILE_TABLE"),
        .PictureLayoutTable = QStringLiteral("SYS_SELECT_EMPLOYEE_PICTURE_TABLE"),
        .LayoutFormKey = QStringLiteral("SelectClientFileForm"),
        .FileDigits = 5,
        .PictureDigits = 4,
        .FileEmptyText = QStringLiteral("没有员工电子文档资料"),
        .PictureEmptyText = QStringLiteral("没有员工图片资料"),
        .FileSweepText = QStringLiteral("该员工的电子文档记录删除过程发生错误"),
        .PictureSweepText = QStringLiteral("该员工的图片记录删除过程发生错误"),
        .CodeCaption = nullptr,
        .NameCaption = nullptr,
        .PictureLayoutFormKey = QStringLiteral("SelectEmployeePictureForm"),
    };
    return owner;
}

TEditEmployeeFileForm::TEditEmployeeFileForm(TComponent* AOwner)
    : TEditAttachmentForm(AOwner, EmployeeAttachmentOwner(), TAttachmentKind::Document) {}

TEditEmployeePictureForm::TEditEmployeePictureForm(TComponent* AOwner)
    : TEditAttachmentForm(AOwner, EmployeeAttachmentOwner(), TAttachmentKind::Picture) {}

TSelectEmployeeAttachmentForm::TSelectEmployeeAttachmentForm(TComponent* AOwner, TAttachmentKind Kind)
    : TSelectAttachmentForm(AOwner, EmployeeAttachmentOwner(), Kind) {
    const TAttachmentOwner& owner = EmployeeAttachmentOwner();
    auto* grid = dynamic_cast<TKVNDBGrid*>(DBGrid);
    if (Kind == TAttachmentKind::Picture && grid)
        grid->LayoutFormName = owner.PictureLayoutFormKey;
    if (Kind == TAttachmentKind::Document) {
        // The running number is kept, not shown.
        TFieldsData& order = FieldsData->front();
        order.Visible = false;
        order.DisplayWidth = -1;
        Query->SetFieldsData(FieldsData);
        if (grid)
            grid->SetFieldsData(FieldsData);
    }
}

void TSelectEmployeeAttachmentForm::FormShow(TObject* Sender) {
    TSelectAttachmentForm::FormShow(Sender);
    LabelHeader->SetCaption(OwnerTitle + QStringLiteral(" ") + OwnerName);
}

TSelectEmployeeFileForm::TSelectEmployeeFileForm(TComponent* AOwner)
    : TSelectEmployeeAttachmentForm(AOwner, TAttachmentKind::Document) {}

TEditAttachmentForm* TSelectEmployeeFileForm::CreateEditor() { return CreateForm<TEditEmployeeFileForm>(this); }

TSelectEmployeePictureForm::TSelectEmployeePictureForm(TComponent* AOwner)
    : TSelectEmployeeAttachmentForm(AOwner, TAttachmentKind::Picture) {}

TEditAttachmentForm* TSelectEmployeePictureForm::CreateEditor() { return CreateForm<TEditEmployeePictureForm>(this); }
