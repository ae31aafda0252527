#include "ClientAttachmentFormsUnit.h"

TEditClientFileForm::TEditClientFileForm(TComponent* AOwner)
    : TEditAttachmentForm(AOwner, ClientAttachmentOwner(), TAttachmentKind::Document) {}

TEditClientPictureForm::TEditClientPictureForm(TComponent* AOwner)
    : TEditAttachmentForm(AOwner, ClientAttachmentOwner(), TAttachmentKind::Picture) {}

TSelectClientFileForm::TSelectClientFileForm(TComponent* AOwner)
    : TSelectAttachmentForm(AOwner, ClientAttachmentOwner(), TAttachmentKind::Document) {}

TEditAttachmentForm* TSelectClientFileForm::CreateEditor() { return CreateForm<TEditClientFileForm>(this); }

TSelectClientPictureForm::TSelectClientPictureForm(TComponent* AOwner)
    : TSelectAttachmentForm(AOwner, ClientAttachmentOwner(), TAttachmentKind::Picture) {}

TEditAttachmentForm* TSelectClientPictureForm::CreateEditor() { return CreateForm<TEditClientPictureForm>(this); }
