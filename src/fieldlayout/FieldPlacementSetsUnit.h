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

// The payment editor: grid slots 1 to 20 under "记录编号" and "付款日期", the note placed by name on
// its line at Top 110; only the spare text fields widen.
const TPlacementParams& StockPayEditorPlacement();
// A provider's payments entered in place: the same pool on rows from Top 7, the note at 107 (its
// label at 110 until lifted), the panel 25 below the lowest visible label from Label3 on.
const TPlacementParams& ProviderPaymentsPlacement();
