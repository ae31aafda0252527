#pragma once
// The document and picture windows of a provider: the attachment list and editor on the provider
// tables (KV_PROVIDER_MASTER_FILE_TABLE, KV_PROVIDER_MASTER_PICTURE_TABLE).

#include "AttachmentListFormUnit.h"

class TEditProviderFileForm : public TEditAttachmentForm {
public:
    explicit TEditProviderFileForm(TComponent* AOwner);
};

class TEditProviderPictureForm : public TEditAttachmentForm {
public:
    explicit TEditProviderPictureForm(TComponent* AOwner);
};

class TSelectProviderFileForm : public TSelectAttachmentForm {
public:
    explicit TSelectProviderFileForm(TComponent* AOwner);

protected:
    TEditAttachmentForm* CreateEditor() override;
};

class TSelectProviderPictureForm : public TSelectAttachmentForm {
public:
    explicit TSelectProviderPictureForm(TComponent* AOwner);

protected:
    TEditAttachmentForm* CreateEditor() override;
};
