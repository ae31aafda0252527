#pragma once
// Masked edits. EditMask is written in the class library's mask language ("!9999-99-99;1;_":
// the mask, whether Text keeps the literals, the blank character) and converted to a Qt input mask.

#include "StdCtrlsUnit.h"

// The Qt input mask of a class-library edit mask ('' for no mask).
QString QtInputMaskOf(const QString& editMask);

ZZ_EXCEPTION_CLASS(EDBEditError, Exception)

class TCustomMaskEdit : public TCustomEdit {
public:
    explicit TCustomMaskEdit(TComponent* AOwner) : TCustomEdit(AOwner) {}

    QString EditMask() const { return FEditMask; }
    void SetEditMask(const QString& mask);
    bool IsMasked() const { return !FEditMask.isEmpty(); }
    // The text as shown, literals and blanks included.
    QString EditText() const { return displayText(); }
    // Without a mask the text; with one, the literals kept only when the mask says so.
    QString MaskedText() const;
    // Raises EDBEditError when a masked text is incomplete.
    virtual void ValidateEdit();

private:
    QString FEditMask;
    bool FSaveLiterals = true;
};

class TMaskEdit : public TCustomMaskEdit {
public:
    using TCustomMaskEdit::TCustomMaskEdit;
};
