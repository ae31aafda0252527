#pragma once
// The document and picture windows of an employee: the attachment list and editor on the employee
// tables (KV_EMPLOYEE_MASTER_FILE_TABLE, KV_EMPLOYEE_MASTER_PICTURE_TABLE). Their header reads
// OwnerTitle (the employee's department path), a blank and OwnerName; the document list shows no
// running number.

#include "AttachmentListFormUnit.h"

// The employee row of the attachment store: ids "F" (documents) and "G" (pictures).
const TAttachmentOwner& EmployeeAttachmentOwner();

class TEditEmployeeFileForm : public TEditAttachmentForm {
public:
    explicit TEditEmployeeFileForm(TComponent* AOwner);
};

class TEditEmployeePictureForm : public TEditAttachmentForm {
public:
    explicit TEditEmployeePictureForm(TComponent* AOwner);
};

// The employee lists' header: OwnerTitle (the landed OwnerCode), a blank and OwnerName.
class TSelectEmployeeAttachmentForm : public TSelectAttachmentForm {
public:
    TSelectEmployeeAttachmentForm(TComponent* AOwner, TAttachmentKind Kind);
    QString& OwnerTitle = OwnerCode;
    void FormShow(TObject* Sender) override;
};

class TSelectEmployeeFileForm : public TSelectEmployeeAttachmentForm {
public:
    explicit TSelectEmployeeFileForm(TComponent* AOwner);

protected:
    TEditAttachmentForm* CreateEditor() override;
};

class TSelectEmployeePictureForm : public TSelectEmployeeAttachmentForm {
public:
    explicit TSelectEmployeePictureForm(TComponent* AOwner);

protected:
    TEditAttachmentForm* CreateEditor() override;
};
