#pragma once
// The document and picture windows of a product: the attachment list and editor on the product
// tables (KV_ENDPRODUCT_MASTER_FILE_TABLE, KV_ENDPRODUCT_MASTER_PICTURE_TABLE).

#include "AttachmentListFormUnit.h"

// The product row of the attachment store: ids "I" (documents) and "H" (pictures).
const TAttachmentOwner& EndproductAttachmentOwner();

class TEditEndproductFileForm : public TEditAttachmentForm {
public:
    explicit TEditEndproductFileForm(TComponent* AOwner);
};

class TEditEndproductPictureForm : public TEditAttachmentForm {
public:
    explicit TEditEndproductPictureForm(TComponent* AOwner);
};

class TSelectEndproductFileForm : public TSelectAttachmentForm {
public:
    explicit TSelectEndproductFileForm(TComponent* AOwner);

protected:
    TEditAttachmentForm* CreateEditor() override;
};

class TSelectEndproductPictureForm : public TSelectAttachmentForm {
public:
    explicit TSelectEndproductPictureForm(TComponent* AOwner);

protected:
    TEditAttachmentForm* CreateEditor() override;
};
