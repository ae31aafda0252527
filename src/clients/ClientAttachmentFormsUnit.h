#pragma once
// The document and picture windows of a client: the attachment list and editor on the client
// tables (KV_CLIENT_MASTER_FILE_TABLE, KV_CLIENT_MASTER_PICTURE_TABLE).

#include "AttachmentListFormUnit.h"

class TEditClientFileForm : public TEditAttachmentForm {
public:
    explicit TEditClientFileForm(TComponent* AOwner);
};

class TEditClientPictureForm : public TEditAttachmentForm {
public:
    explicit TEditClientPictureForm(TComponent* AOwner);
};

class TSelectClientFileForm : public TSelectAttachmentForm {
public:
    explicit TSelectClientFileForm(TComponent* AOwner);

protected:
    TEditAttachmentForm* CreateEditor() override;
};

class TSelectClientPictureForm : public TSelectAttachmentForm {
public:
    explicit TSelectClientPictureForm(TComponent* AOwner);

protected:
    TEditAttachmentForm* CreateEditor() override;
};
