/*
 * Binds the general attachment editor and list windows to the provider's tables, one pair for
 * documents and one for pictures. Each list creates its matching editor through CreateEditor, with
 * itself as owner.
 */
#include "ProviderAttachmentFormsUnit.h"

#include "KVNDBGridUnit.h"

TEditProviderFileForm::TEditProviderFileForm(TComponent* AOwner)
    : TEditAttachmentForm(AOwner, ProviderAttachmentOwner(), TAttachmentKind::Document) {}

TEditProviderPictureForm::TEditProviderPictureForm(TComponent* AOwner)
    : TEditAttachmentForm(AOwner, ProviderAttachmentOwner(), TAttachmentKind::Picture) {}

TSelectProviderFileForm::TSelectProviderFileForm(TComponent* AOwner)
    : TSelectAttachmentForm(AOwner, ProviderAttachmentOwner(), TAttachmentKind::Document) {}

TEditAttachmentForm* TSelectProviderFileForm::CreateEditor() { return CreateForm<TEditProviderFileForm>(this); }

TSelectProviderPictureForm::TSelectProviderPictureForm(TComponent* AOwner)
    : TSelectAttachmentForm(AOwner, ProviderAttachmentOwner(), TAttachmentKind::Picture) {
    // The picture list keeps its grid layout under a key of its own. A grid of another class is
    // left as it is.
    if (auto* grid = dynamic_cast<TKVNDBGrid*>(DBGrid))
        grid->LayoutFormName = ProviderAttachmentOwner().PictureLayoutFormKey;
}

TEditAttachmentForm* TSelectProviderPictureForm::CreateEditor() { return CreateForm<TEditProviderPictureForm>(this); }
