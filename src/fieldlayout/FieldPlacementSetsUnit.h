#pragma once
// The parameter sets of the field placement: a layout designer's preview, built from its kind, and
// the record editors' sets.

#include "FieldLayoutKindUnit.h"
#include "FieldPlacementUnit.h"

// A designer's preview: the kind's preview editors, placed into the slot only (no SlotEditors, no
// tidy step), captions to the slot buttons; the standing editors are fixed columns where they stand.
TPlacementParams PreviewPlacement(const TFieldLayoutKind& Kind);

// The client editor: grid slots 3 to 20, the number and name fixed in slots 1 and 2, the address
// and note lines moved up by the tidy step.
const TPlacementParams& ClientEditorPlacement();
const TPlacementParams& ClientPreviewPlacement();
const TPlacementParams& ClientPhonePreviewPlacement();
// The provider editor and card: as the client editor, its editors named as the designer's previews.
const TPlacementParams& ProviderEditorPlacement();
const TPlacementParams& ProviderPreviewPlacement();
