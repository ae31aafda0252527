#pragma once
// The system's edit controls and button edits. Every control remembers its colour when it gets the
// focus, shows ColorOnFocus while focused and takes the remembered colour back when left; text
// fields switch on the input method last used in a text field, numeric and date fields switch input
// methods off; edits and combo boxes refuse characters that do not fit their EditType. Button edits
// carry a small button at their right end that Alt+Down clicks as well.

#include <QClipboard>
#include <QPointer>
#include <memory>

#include "ButtonsUnit.h"
#include "DBCtrlsUnit.h"
#include "FormsUnit.h"
#include "KVQueryLinksUnit.h"

class TQuery;

// ---- kinds, key filter, input methods ---------------------------------------------------------

enum TEditTypes { etString, etInteger, etFloat, etDate, etTime, etPhone };
using TSelectEvent = std::function<void(bool& Value)>;

// The integer, float and date kinds: filtered strictly, no input method.
inline bool IsNumericEditType(TEditTypes kind) {
    return kind == etInteger || kind == etFloat || kind == etDate;
}

// The code a refused character is replaced by.
constexpr ushort RefusedKeyCode = 15;

// The key filter by kind: returns the character to pass on (code 15 when refused, the decimal
// separator for "," and "."). text and the selection are the control's; maxLength may be raised to
// 11 for a signed integer. etTime is filtered only when withTime is set (label-button edits).
QChar FilterEditKey(TEditTypes kind, QChar key, const QString& text, int selStart, int selLength, int& maxLength,
                    bool withTime = false);

// The characters of a paste that typing them one after the other would leave: each through the key
// filter of kind over the text and selection as they stand when it comes (the first replaces the
// selection), until the text would exceed maxLength (counted in GBK bytes); control characters
// type nothing.
QString FilterPastedText(TEditTypes kind, const QString& pasted, const QString& text, int selStart, int selLength,
                         int& maxLength, bool withTime = false);

// The desktop's input methods. Qt on Linux has no list of installed input methods: the default
// source offers none, so the remembered name changes only through a source that knows them.
struct TInputMethod {
    QString Name;
    quintptr Layout = 0;
};
class IInputMethodSource {
public:
    virtual ~IInputMethodSource() = default;
    virtual std::vector<TInputMethod> InstalledInputMethods() const = 0;
    virtual quintptr ActiveLayout() const = 0;
};
// Installs a source (nullptr: the default); returns the previous one.
IInputMethodSource* SetInputMethodSource(IInputMethodSource* source);

// ---- focus look -------------------------------------------------------------------------------

// Focus colour, edit kind and input-method memory of one of the system's controls.
class TKVFocusLook {
public:
    TColor ColorOnFocus() const { return FColorOnFocus; }
    void SetColorOnFocus(TColor color) { FColorOnFocus = color; }
    bool FocusColorChange() const { return FFocusColorChange; }
    void SetFocusColorChange(bool change) { FFocusColorChange = change; }
    // The colour the control takes back when the focus leaves it.
    TColor SavedColor() const { return FSavedColor; }
    void SetSavedColor(TColor color) { FSavedColor = color; }
    TEditTypes EditType() const { return FEditType; }
    void SetEditType(TEditTypes kind) { FEditType = kind; }
    // The input method the control asks for while focused ('' for none).
    QString ImeName() const { return FImeName; }
    void SetImeName(const QString& name) { FImeName = name; }

protected:
    explicit TKVFocusLook(TControl* control);
    virtual ~TKVFocusLook() = default;
    void EnterColor();
    void ExitColor();
    // Takes CurrentImeName; with byKind, numeric and date kinds switch input methods off instead.
    void TakeIme(bool byKind);
    // Remembers the active input method in CurrentImeName; with byKind not for numeric kinds.
    void StoreIme(bool byKind);
    // MaxLength 16 for a float edit without a limit, 10 for a date edit.
    int EnterMaxLength(int maxLength) const;

private:
    TControl* FControl;
    TColor FColorOnFocus = clAqua;
    bool FFocusColorChange = true;
    TColor FSavedColor;
    TEditTypes FEditType = etString;
    QString FImeName;
};

// The Enter event of the edits: a handler that sets Value True keeps the focus in the control.
class TKVSelectable {
public:
    virtual ~TKVSelectable() = default;
    TSelectEvent OnSelect;
};

// Raises OnSelect of the focused edit (the window's Enter key); True when its handler keeps the
// focus there. False when the control has no OnSelect handler.
bool RaiseSelect(QWidget* focused);

// True when Esc typed into Control now brings its field's value back over typing not yet in the
// field: a data-aware text edit, combo box, memo or picture holding such typing, whose key filter
// lets Esc through (the filtered kinds refuse it, so their typing stays).
bool TakesEscape(TControl* Control);

// ---- edit controls ----------------------------------------------------------------------------

// The key filter of an edit or combo box by kind, over its text and selection.
void FilterControlKey(TCustomEdit* edit, TEditTypes kind, QChar& key, bool withTime = false);
void FilterControlKey(TComboBox* combo, TEditTypes kind, QChar& key);

// What a control whose typing is filtered tells the paste filter.
class IKVPasteTarget {
public:
    virtual ~IKVPasteTarget() = default;
    // True while the control filters what is typed into it.
    virtual bool FiltersKeys() const = 0;
    // The pasted text as the key filter leaves it in place of the selection of the edit's text.
    virtual QString FilterPaste(const QString& pasted, int selStart, int selLength) = 0;
    // The control's edit: itself, or a combo box's edit part (nullptr for a drop-down list).
    virtual QLineEdit* PasteLine() const = 0;
};

// Makes every paste into a control's edit (context menu, paste keys, drag and drop, the X11
// selection) pass the control's key filter as typing does, while the control filters; otherwise
// the edit pastes as usual. The control owns it and frees it before its own parts go.
class TPasteFilter : public QObject {
public:
    TPasteFilter(TControl* control, IKVPasteTarget* target);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    bool PasteKey(QKeyEvent* e);
    bool ContextMenu(QLineEdit* line, QContextMenuEvent* e);
    bool Drop(QLineEdit* line, QDropEvent* e);
    bool SelectionPaste(QLineEdit* line, QMouseEvent* e);
    void Paste(QClipboard::Mode mode);

    TControl* FControl;
    IKVPasteTarget* FTarget;
    bool FForwarding = false;
};

// The pasted text as the control's key filter of kind leaves it in its edit line (MaxLength raised
// as typing raises it).
template <class Control>
QString FilterControlPaste(Control* control, QLineEdit* line, TEditTypes kind, const QString& pasted, int selStart,
                           int selLength, bool withTime = false) {
    int maxLength = control->MaxLength();
    const QString typed = FilterPastedText(kind, pasted, line->text(), selStart, selLength, maxLength, withTime);
    if (maxLength != control->MaxLength())
        control->SetMaxLength(maxLength);
    return typed;
}

// Removes the NUL characters a paste brought into the edit (no value holding one can be stored);
// True when it removed some. The caret keeps its place in the remaining text.
bool DropNulCharacters(QLineEdit* edit);

// Edits and combo boxes: on entering MaxLength by kind, the focus colour and the input method by
// kind; on leaving the colour back and the input method stored; typed characters filtered by kind.
template <class Base>
class TKVKindControl : public Base, public TKVFocusLook, public IKVFocusColorControl, public IKVPasteTarget {
public:
    explicit TKVKindControl(TComponent* AOwner) : Base(AOwner), TKVFocusLook(this) {}
    void DoEnter() override {
        this->SetMaxLength(EnterMaxLength(this->MaxLength()));
        EnterColor();
        TakeIme(true);
        Base::DoEnter();
    }
    void DoExit() override {
        ExitColor();
        StoreIme(true);
        Base::DoExit();
    }
    void KeyPress(QChar& Key) override {
        FilterControlKey(this, EditType(), Key);
        Base::KeyPress(Key);
    }
    // A text with NUL characters is put back without them before anyone hears of it.
    void Change() override {
        QLineEdit* edit = nullptr;
        if constexpr (std::is_base_of_v<QLineEdit, Base>)
            edit = this;
        else
            edit = this->EditPart();
        if (!DropNulCharacters(edit))
            Base::Change();
    }
    void ApplyFocusColor(int Color) override { this->SetColor(Color); }
    bool FiltersKeys() const override { return IsNumericEditType(EditType()); }
    QString FilterPaste(const QString& pasted, int selStart, int selLength) override {
        return FilterControlPaste(this, PasteLine(), EditType(), pasted, selStart, selLength);
    }
    QLineEdit* PasteLine() const override {
        if constexpr (std::is_base_of_v<QLineEdit, Base>)
            return const_cast<TKVKindControl*>(this);
        else
            return this->EditPart();
    }

private:
    std::unique_ptr<TPasteFilter> FPasteFilter = std::make_unique<TPasteFilter>(this, this);
};

// The other controls: the focus colour; the input method taken on entering when TakesIme, stored
// on leaving.
template <class Base, bool TakesIme>
class TKVLookControl : public Base, public TKVFocusLook {
public:
    explicit TKVLookControl(TComponent* AOwner) : Base(AOwner), TKVFocusLook(this) {}
    void DoEnter() override {
        EnterColor();
        if constexpr (TakesIme)
            TakeIme(false);
        Base::DoEnter();
    }
    void DoExit() override {
        ExitColor();
        StoreIme(false);
        Base::DoExit();
    }
};

class TKVEdit : public TKVKindControl<TEdit>, public TKVSelectable {
public:
    using TKVKindControl<TEdit>::TKVKindControl;
};

// Always shows its focus colour.
class TKVMEdit : public TKVLookControl<TMaskEdit, true>, public TKVSelectable {
public:
    using TKVLookControl<TMaskEdit, true>::TKVLookControl;

private:
    using TKVFocusLook::SetFocusColorChange;
};

class TKVDBEdit : public TKVKindControl<TDBEdit>, public TKVSelectable, public IKVDataFieldControl {
public:
    using TKVKindControl<TDBEdit>::TKVKindControl;
    const TDataSet* BoundDataSet() const override { return FDataLink.DataSet(); }
    QString BoundFieldName() const override { return DataField(); }
};

class TKVComboBox : public TKVKindControl<TComboBox> {
public:
    using TKVKindControl<TComboBox>::TKVKindControl;
};

class TKVDBComboBox : public TKVKindControl<TDBComboBox>, public IKVDataFieldControl {
public:
    using TKVKindControl<TDBComboBox>::TKVKindControl;
    const TDataSet* BoundDataSet() const override { return FDataLink.DataSet(); }
    QString BoundFieldName() const override { return DataField(); }
};

class TKVListBox : public TKVLookControl<TListBox, false>, public IKVFocusColorControl {
public:
    using TKVLookControl<TListBox, false>::TKVLookControl;
    void ApplyFocusColor(int Color) override { SetColor(Color); }
};

class TKVDBMemo : public TKVLookControl<TDBMemo, true> {
public:
    using TKVLookControl<TDBMemo, true>::TKVLookControl;
};

class TKVDBLookupListBox : public TKVLookControl<TDBLookupListBox, false>, public IKVFocusColorControl {
public:
    using TKVLookControl<TDBLookupListBox, false>::TKVLookControl;
    void ApplyFocusColor(int Color) override { SetColor(Color); }
};

class TKVDBLookupComboBox : public TKVLookControl<TDBLookupComboBox, true>,
                            public IKVFocusColorControl,
                            public IKVDataFieldControl {
public:
    using TKVLookControl<TDBLookupComboBox, true>::TKVLookControl;
    void ApplyFocusColor(int Color) override { SetColor(Color); }
    const TDataSet* BoundDataSet() const override { return FDataLink.DataSet(); }
    QString BoundFieldName() const override { return DataField(); }
};

// Replaces the combo box's items with FieldName's text of every row of the open Query, first to last.
void FillComboFromQuery(TKVComboBox* Combo, TQuery* Query, const QString& FieldName);

// ---- button edits -----------------------------------------------------------------------------

enum TGlyphKind { gkCustom, gkDefault, gkDropDown, gkEllipsis };

// The three-dot picture of gkEllipsis for a button of that width.
QImage EllipsisGlyph(int buttonWidth);

// The button inside a button edit: a speed button with two lines along its left edge.
class TEditButton : public TSpeedButton {
public:
    explicit TEditButton(TComponent* AOwner, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* e) override;
};

// What button edits and label-button edits share: an edit with a box at its right end that the
// text never runs under, DirectInput, its own read-only flag, Enter and Esc offered to the window's
// default and cancel buttons, the key filter and the focus colour.
class TKVBoxEdit : public TCustomMaskEdit,
                   public TKVFocusLook,
                   public TKVSelectable,
                   public IKVFocusColorControl,
                   public IKVPasteTarget {
public:
    int ButtonWidth() const;
    virtual void SetButtonWidth(int width);
    bool DirectInput() const { return FDirectInput; }
    void SetDirectInput(bool direct);
    bool ReadOnly() const override { return FOwnReadOnly; }
    void SetReadOnly(bool readOnly) override;
    // The box in the edit's client area (inside its 2-pixel border), and the width left for text.
    QRect ButtonBoxRect() const;
    int TextAreaWidth() const;
    QWidget* ButtonBox() const { return FBox; }

    bool WantsKey(WORD Key) const override { return Key == VK::Return || Key == VK::Escape; }
    void KeyPress(QChar& Key) override;
    void Change() override;
    void ApplyFocusColor(int Color) override { SetColor(Color); }
    bool FiltersKeys() const override;
    QString FilterPaste(const QString& pasted, int selStart, int selLength) override;
    QLineEdit* PasteLine() const override { return const_cast<TKVBoxEdit*>(this); }

protected:
    TKVBoxEdit(TComponent* AOwner, bool filterTime);
    // Steps of the geometry: the box at the right end, then the text area left of it.
    void PlaceBox();
    void SetOwnReadOnly(bool readOnly);
    bool AutoSelectAllowed() const override { return TCustomMaskEdit::AutoSelectAllowed() && FDirectInput; }
    void resizeEvent(QResizeEvent* e) override;
    // The box's content (button or label) for the width and the height of the box.
    virtual QWidget* BoxContent() const = 0;

    QWidget* FBox;

private:
    bool FFilterTime;
    bool FDirectInput = true;
    bool FOwnReadOnly = false;
    std::unique_ptr<TPasteFilter> FPasteFilter = std::make_unique<TPasteFilter>(this, this);
};

class TKVCustomComboEdit : public TKVBoxEdit {
public:
    explicit TKVCustomComboEdit(TComponent* AOwner);

    TEditButton* Button() const { return FButton; }
    void SetButtonWidth(int width) override;
    // The button's own setting, whatever the edit's parents are.
    bool ButtonEnabled() const { return FButton->Enabled(); }
    void SetButtonEnabled(bool enabled);
    bool ButtonVisible() const { return FButtonVisible; }
    void SetButtonVisible(bool visible) { FButtonVisible = visible; }
    QString ButtonCaption() const { return FButton->Caption(); }
    void SetButtonCaption(const QString& caption) { FButton->SetCaption(caption); }
    QString ButtonHint() const { return FButton->Hint(); }
    void SetButtonHint(const QString& hint) { FButton->SetHint(hint); }
    TShortCut ClickKey() const { return FClickKey; }
    void SetClickKey(TShortCut key) { FClickKey = key; }
    TGlyphKind GlyphKind() const { return FGlyphKind; }
    void SetGlyphKind(TGlyphKind kind);
    TBitmap Glyph() const { return FButton->Glyph(); }
    // Setting a glyph makes the kind gkCustom.
    void SetGlyph(const TBitmap& glyph);
    int NumGlyphs() const { return FButton->NumGlyphs(); }
    void SetNumGlyphs(int count) { FButton->SetNumGlyphs(count); }
    void SetEnabled(bool enabled) override;

    // Raises OnButtonClick with the edit as sender.
    virtual void ButtonClick();
    void KeyDown(WORD& Key, TShiftState Shift) override;
    void KeyPress(QChar& Key) override;
    void DoEnter() override;
    void DoExit() override;

    TNotifyEvent OnButtonClick;

protected:
    QWidget* BoxContent() const override { return FButton; }

private:
    void RebuildGlyph();
    TEditButton* FButton;
    TShortCut FClickKey = ShortCut(VK::Down, ssAlt);
    TGlyphKind FGlyphKind = gkCustom;
    bool FButtonVisible = true;
    int FRememberedWidth = 21;
};

class TKVComboEdit : public TKVCustomComboEdit {
public:
    using TKVCustomComboEdit::TKVCustomComboEdit;
};

// The data-aware form of a box edit: ReadOnly is the link's, the text can change only while the
// dataset edits, and a text the field refuses keeps the focus in the edit without any message.
template <class Base>
class TKVDataBoxEdit : public Base, public TDBControlLink, public IKVDataFieldControl {
public:
    explicit TKVDataBoxEdit(TComponent* AOwner) : Base(AOwner) {
        this->SetOwnReadOnly(true);
        FDataLink.OnDataChange = [this] { ShowFieldInEdit(this, FDataLink, FFocused); };
        FDataLink.OnEditingChange = [this] { this->SetOwnReadOnly(!FDataLink.Editing()); };
        FDataLink.OnUpdateData = [this] {
            this->ValidateEdit();
            FDataLink.Field()->SetAsString(this->Text());
        };
    }
    bool ReadOnly() const override { return FDataLink.ReadOnly(); }
    void SetReadOnly(bool readOnly) override { FDataLink.SetReadOnly(readOnly); }
    // A limit equal to the string field's size is dropped, so the field's size applies.
    void SetDataField(const QString& name) {
        TDataSet* ds = FDataLink.DataSet();
        TField* field = ds ? ds->FindField(name) : nullptr;
        if (this->MaxLength() > 0 && field && field->DataType() == ftString && field->Size() == this->MaxLength())
            this->SetMaxLength(0);
        TDBControlLink::SetDataField(name);
    }
    const TDataSet* BoundDataSet() const override { return FDataLink.DataSet(); }
    QString BoundFieldName() const override { return DataField(); }

    void Change() override {
        FDataLink.Modified();
        Base::Change();
    }
    void KeyDown(WORD& Key, TShiftState Shift) override {
        Base::KeyDown(Key, Shift);
        if (Key == VK::Delete || (Key == VK::Insert && (Shift & ssShift)))
            FDataLink.Edit();
    }
    void KeyPress(QChar& Key) override {
        Base::KeyPress(Key);
        if (LinkKeyPress(FDataLink, Key) && this->DirectInput())
            this->selectAll();
    }
    void CMEnter() override {
        FFocused = true;
        FDataLink.Reset();
        Base::CMEnter();
    }
    void CMExit() override {
        try {
            FDataLink.UpdateRecord();
        } catch (...) {
            if (this->DirectInput())
                this->selectAll();
            this->setFocus(Qt::OtherFocusReason);
            return;
        }
        FFocused = false;
        FDataLink.Reset();
        Base::CMExit();
    }

private:
    bool FFocused = false;
};

class TKVDBComboEdit : public TKVDataBoxEdit<TKVCustomComboEdit> {
public:
    using TKVDataBoxEdit<TKVCustomComboEdit>::TKVDataBoxEdit;
};
