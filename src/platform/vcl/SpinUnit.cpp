/*
 * Starts the QSpinBox at the range 0 to 100 and forwards valueChanged to OnChange.
 */
#include "SpinUnit.h"

TSpinEdit::TSpinEdit(TComponent* AOwner) : TWinControl<QSpinBox>(AOwner) {
    setRange(0, 100);
    QObject::connect(this, &QSpinBox::valueChanged, [this] {
        if (OnChange)
            Raise([this] { OnChange(this); });
    });
}
