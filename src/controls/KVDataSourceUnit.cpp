#include "KVDataSourceUnit.h"

#include "KVEditUnit.h"
#include "KVLEditUnit.h"

namespace {
enum class TMode { All, Master, Detail };

// The Tag values that matter in a mode.
struct TModeTags {
    int T2, T3, T4, T6, T7;
    bool T5(int tag, TMode mode) const { return mode == TMode::All && (tag == 5 || tag == 30); }
};

TModeTags TagsOf(TMode mode) {
    if (mode == TMode::Detail)
        return {502, 503, 504, 506, 507};
    return {2, 3, 4, 6, 7};
}

bool InRange(int tag, TMode mode) {
    switch (mode) {
        case TMode::Master: return tag < 500;
        case TMode::Detail: return tag >= 500;
        default: return true;
    }
}

// The control's colour, the colour it returns to when left, and its focus colour.
void SetColours(TComponent* c, TColor colour, TColor focus) {
    auto* look = dynamic_cast<TKVFocusLook*>(c);
    auto* control = dynamic_cast<TControl*>(c);
    if (!look || !control)
        return;
    control->SetColor(colour);
    look->SetSavedColor(colour);
    look->SetColorOnFocus(focus);
}

template <class T>
void SetEnabledIf(const QPointer<T>& button, bool enabled) {
    if (button)
        button->SetEnabled(enabled);
}
}  // namespace

TKVDataSource::TKVDataSource(TComponent* AOwner) : TDataSource(AOwner) {
    SetAutoEdit(false);
}

void TKVDataSource::Activate() {
    if (FActivated)
        return;
    FActivated = true;
    FWindowStateChange = OnStateChange;
    OnStateChange = [this](TDataSource*) { DoStateChange(); };
    DoStateChange();
}

void TKVDataSource::DoStateChange() {
    if (FActiveColor) {
        UpdateControls();
        const bool b = Browsing();
        for (auto* button : {&Button_Add, &Button_New, &Button_Edit, &Button_Delete, &Button_Prior, &Button_Next,
                             &Button_First, &Button_Last, &Button_Print, &Button_Find, &Button_Check, &Button_Close})
            SetEnabledIf(*button, b);
        for (auto* button : {&ButtonNew, &ButtonAdd, &ButtonEdit, &ButtonPrint, &ButtonCheck, &ButtonFind,
                             &ButtonOther, &ButtonDelete, &ButtonPrior, &ButtonNext, &ButtonFirst, &ButtonLast})
            SetEnabledIf(*button, b);
        for (auto* button : {&SpeedButton1, &SpeedButton2, &SpeedButton3, &SpeedButton4, &SpeedButton5})
            SetEnabledIf(*button, b);
        SetEnabledIf(Button_Save, !b);
        SetEnabledIf(Button_Cancel, !b);
        SetEnabledIf(ButtonCancel, !b);
        SetEnabledIf(ButtonSave, !b);
        ApplyRights();
    }
    if (FWindowStateChange)
        FWindowStateChange(this);
}

template <class F>
void TKVDataSource::ForEachRightButton(F&& f) {
    const std::pair<TControl*, bool> buttons[] = {
        {ButtonNew, RightAdd},       {ButtonAdd, RightAdd},         {Button_Add, RightAdd},
        {Button_New, RightAdd},      {ButtonEdit, RightEdit},       {Button_Edit, RightEdit},
        {ButtonPrint, RightPrint},   {Button_Print, RightPrint},    {ButtonCheck, RightCheck},
        {Button_Check, RightCheck},  {ButtonDelete, RightDelete},   {Button_Delete, RightDelete},
    };
    for (const auto& [button, right] : buttons)
        if (button)
            f(button, right);
}

void TKVDataSource::ApplyRights() {
    ForEachRightButton([](TControl* button, bool right) { button->SetEnabled(button->Enabled() && right); });
}

void TKVDataSource::EnableButtonsByRights() {
    ForEachRightButton([](TControl* button, bool right) { button->SetEnabled(right); });
}

void TKVDataSource::UpdateControls() {
    TComponent* window = Owner();
    if (!window)
        return;
    const TMode mode = IS_MASTER_CHANGE ? TMode::Master : IS_DETAIL_CHANGE ? TMode::Detail : TMode::All;
    const TModeTags tags = TagsOf(mode);
    const bool b = Browsing();
    const TColor colour = b ? FBrowseColor : FEditColor;
    const TColor focus = b ? FBrowseColor : FColorOnFocus;
    const bool readOnly = b;

    for (int i = 0; i < window->ComponentCount(); ++i) {
        TComponent* c = window->Components(i);
        const int tag = c->Tag();
        // 1. grids, whatever the mode and Tag
        if (auto* grid = dynamic_cast<IKVQueryGrid*>(c); grid && grid->GridTag() != 1)
            grid->SetGridEnabled(b);
        // 2. range, browse-only controls, untouched controls, read-only controls without tab stop
        if (!InRange(tag, mode))
            continue;
        if (tags.T5(tag, mode)) {
            if (auto* control = dynamic_cast<TControl*>(c))
                control->SetEnabled(b);
            continue;
        }
        if (mode == TMode::All && tag == 100)
            continue;
        const bool comboEdit = dynamic_cast<TKVDBComboEdit*>(c) || dynamic_cast<TKVComboEdit*>(c);
        if (mode == TMode::Master && tag == 5 && comboEdit)
            continue;
        if (tag == tags.T3 || tag == tags.T4) {
            if (auto* edit = dynamic_cast<TKVDBEdit*>(c)) {
                edit->SetReadOnly(true);
                edit->SetTabStop(false);
            }
            continue;
        }
        const bool t2 = tag == tags.T2;
        const bool t6 = tag == tags.T6;
        const bool t7 = tag == tags.T7;
        const bool fixedReadOnly = t2 ? true : readOnly;
        // 3. edits, data-aware edits, combo boxes and memos
        if (auto* e = dynamic_cast<TKVEdit*>(c))
            e->SetReadOnly(fixedReadOnly);
        if (auto* e = dynamic_cast<TKVDBEdit*>(c))
            e->SetReadOnly(fixedReadOnly);
        if (auto* e = dynamic_cast<TKVDBComboBox*>(c))
            e->SetReadOnly(fixedReadOnly);
        if (auto* e = dynamic_cast<TKVDBMemo*>(c))
            e->SetReadOnly(fixedReadOnly);
        if (dynamic_cast<TKVEdit*>(c) || dynamic_cast<TKVDBEdit*>(c) || dynamic_cast<TKVDBComboBox*>(c) ||
            dynamic_cast<TKVDBMemo*>(c))
            SetColours(c, colour, focus);
        // 4. button edits
        if (auto* e = dynamic_cast<TKVCustomComboEdit*>(c); e && comboEdit) {
            e->SetReadOnly(fixedReadOnly);
            SetColours(c, colour, focus);
            if (t7) {
                e->SetButtonEnabled(b);
                e->SetReadOnly(true);
            } else {
                e->SetButtonEnabled(t6 ? b : !b);
            }
        }
        // 5. label-button edits
        if (auto* e = dynamic_cast<TKVLCustomComboEdit*>(c);
            e && (dynamic_cast<TKVLComboEdit*>(c) || dynamic_cast<TKVLDBComboEdit*>(c))) {
            e->SetReadOnly(t7 ? true : fixedReadOnly);
            SetColours(c, colour, focus);
        }
        // 6. lookup lists and lookup combo boxes
        if (auto* lookup = dynamic_cast<TDBLookupControl*>(c);
            lookup && (dynamic_cast<TKVDBLookupListBox*>(c) || dynamic_cast<TKVDBLookupComboBox*>(c))) {
            const bool neverReadOnly = mode != TMode::Detail && (tag == 2 || tag == 200);
            const bool alwaysReadOnly = mode == TMode::Detail && tag == 502;
            lookup->SetReadOnly(alwaysReadOnly || (!neverReadOnly && readOnly));
            SetColours(c, colour, focus);
        }
        // 7. unbound list and combo boxes: usable only while browsing
        if (dynamic_cast<TKVListBox*>(c) || dynamic_cast<TKVComboBox*>(c)) {
            dynamic_cast<TControl*>(c)->SetEnabled(t2 || b);
            SetColours(c, colour, focus);
        }
        // 8. master and detail modes: data-aware (label-)button edits once more
        if (mode != TMode::All) {
            if (auto* e = dynamic_cast<TKVDBComboEdit*>(c)) {
                e->SetReadOnly(fixedReadOnly);
                SetColours(c, colour, focus);
            }
            if (auto* e = dynamic_cast<TKVLDBComboEdit*>(c)) {
                e->SetReadOnly(fixedReadOnly);
                SetColours(c, colour, focus);
            }
        }
    }
}
