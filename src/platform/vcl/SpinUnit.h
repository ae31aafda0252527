#pragma once
// TSpinEdit: a whole-number box with up and down arrows between MinValue and MaxValue; OnChange on
// every change of Value.

#include <QSpinBox>

#include "ControlsUnit.h"

class TSpinEdit : public TWinControl<QSpinBox> {
public:
    explicit TSpinEdit(TComponent* AOwner);
    int Value() const { return value(); }
    void SetValue(int v) { setValue(v); }
    int MinValue() const { return minimum(); }
    void SetMinValue(int v) { setMinimum(v); }
    int MaxValue() const { return maximum(); }
    void SetMaxValue(int v) { setMaximum(v); }
    int Increment() const { return singleStep(); }
    void SetIncrement(int v) { setSingleStep(v); }

    TNotifyEvent OnChange;
};
