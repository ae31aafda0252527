#pragma once
// The standard controls: edits, memo, label, buttons, check and radio buttons, combo and list
// boxes, group box. Item lists are TStrings kept in step with the widget (change them through
// their methods or Assign; assigning another TStrings object over them would drop the link).

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "ControlsUnit.h"

enum class TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };

// Single-line edit: the text, read-only state, MaxLength counted in GBK bytes of typed text,
// CharCase, PasswordChar, selection, and OnChange on every change of the text.
class TCustomEdit : public TWinControl<QLineEdit> {
public:
    explicit TCustomEdit(TComponent* AOwner);

    QString Text() const { return text(); }
    virtual void SetText(const QString& text);
    virtual bool ReadOnly() const { return isReadOnly(); }
    virtual void SetReadOnly(bool readOnly) { setReadOnly(readOnly); }
    // 0: no limit. Limits what the user types or pastes; the program may set longer texts.
    int MaxLength() const { return FMaxLength; }
    void SetMaxLength(int maxLength);
    TEditCharCase CharCase() const { return FCharCase; }
    void SetCharCase(TEditCharCase charCase);
    QChar PasswordChar() const { return FPasswordChar; }
    void SetPasswordChar(QChar ch);
    bool AutoSelect() const { return FAutoSelect; }
    void SetAutoSelect(bool autoSelect) { FAutoSelect = autoSelect; }
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment alignment);
    bool Modified() const { return isModified(); }
    void SetModified(bool modified) { setModified(modified); }

    int SelStart() const { return hasSelectedText() ? selectionStart() : cursorPosition(); }
    void SetSelStart(int start) { setCursorPosition(start); }
    int SelLength() const { return static_cast<int>(selectedText().size()); }
    void SetSelLength(int length) { setSelection(SelStart(), length); }
    QString SelText() const { return selectedText(); }
    void SelectAll() { selectAll(); }
    void Clear() { SetText(QString()); }

    virtual void Change();
    // Selects all text when the edit is entered other than by the mouse (AutoSelect).
    void DoEnter() override;
    TNotifyEvent OnChange;

protected:
    void focusInEvent(QFocusEvent* e) override;
    virtual bool AutoSelectAllowed() const { return FAutoSelect; }

private:
    void UpdateValidator();
    int FMaxLength = 0;
    TEditCharCase FCharCase = TEditCharCase::ecNormal;
    QChar FPasswordChar;
    bool FAutoSelect = true;
    TAlignment FAlignment = TAlignment::taLeftJustify;
};

class TEdit : public TCustomEdit {
public:
    using TCustomEdit::TCustomEdit;
};

// Multi-line text; Lines follows the text.
class TMemo : public TWinControl<QPlainTextEdit> {
public:
    explicit TMemo(TComponent* AOwner);

    QString Text() const { return toPlainText(); }
    void SetText(const QString& text);
    TStrings& Lines();
    bool ReadOnly() const { return isReadOnly(); }
    virtual void SetReadOnly(bool readOnly) { setReadOnly(readOnly); }
    bool WordWrap() const { return lineWrapMode() != QPlainTextEdit::NoWrap; }
    void SetWordWrap(bool wrap) { setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap); }
    bool WantReturns() const { return FWantReturns; }
    void SetWantReturns(bool want) { FWantReturns = want; }
    bool WantTabs() const { return !tabChangesFocus(); }
    void SetWantTabs(bool want) { setTabChangesFocus(!want); }
    void Clear() { SetText(QString()); }
    bool WantsKey(WORD Key) const override;

    TNotifyEvent OnChange;

private:
    TStrings FLines;
    bool FWantReturns = true;
    bool FSyncing = false;
};

class TLabel : public TWinControl<QLabel> {
public:
    explicit TLabel(TComponent* AOwner);
    QString Caption() const { return FCaption; }
    void SetCaption(const QString& caption);
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool autoSize);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment alignment);
    bool WordWrap() const { return wordWrap(); }
    void SetWordWrap(bool wrap) { setWordWrap(wrap); }
    bool Transparent() const { return !autoFillBackground(); }
    void SetTransparent(bool transparent) { setAutoFillBackground(!transparent); }
    QWidget* FocusControl() const { return buddy(); }
    void SetFocusControl(QWidget* control) { setBuddy(control); }

protected:
    void changeEvent(QEvent* e) override;

private:
    // An auto-sized label takes its text's size, keeping the edge its alignment names: the left,
    // the right, or the centre.
    void AdjustBounds();

    QString FCaption;
    bool FAutoSize = true;
    TAlignment FAlignment = TAlignment::taLeftJustify;
};

// Push button: Click sets the form's ModalResult to the button's, then raises OnClick. Enter clicks
// the Default button (or the focused button), Esc the Cancel button.
class TButton : public TWinControl<QPushButton> {
public:
    explicit TButton(TComponent* AOwner);
    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }
    bool Default() const { return FDefault; }
    void SetDefault(bool value) { FDefault = value; }
    bool Cancel() const { return FCancel; }
    void SetCancel(bool value) { FCancel = value; }
    int ModalResult() const { return FModalResult; }
    void SetModalResult(int result) { FModalResult = result; }

    void Click() override;
    bool DialogKey(WORD Key) override;

private:
    bool FDefault = false;
    bool FCancel = false;
    int FModalResult = 0;
};

enum class TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };

// Check box: OnClick follows every change of the state, the user's and the program's.
class TCheckBox : public TWinControl<QCheckBox> {
public:
    explicit TCheckBox(TComponent* AOwner);
    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }
    bool Checked() const { return isChecked(); }
    void SetChecked(bool checked);
    TCheckBoxState State() const;
    void SetState(TCheckBoxState state);
    bool AllowGrayed() const { return isTristate(); }
    void SetAllowGrayed(bool allow) { setTristate(allow); }

private:
    bool FSetting = false;
};

// Radio button: OnClick when it becomes checked, by the user or the program.
class TRadioButton : public TWinControl<QRadioButton> {
public:
    explicit TRadioButton(TComponent* AOwner);
    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }
    bool Checked() const { return isChecked(); }
    void SetChecked(bool checked);

private:
    bool FSetting = false;
};

enum class TComboBoxStyle { csDropDown, csDropDownList };

// Combo box: OnChange only on the user's changes (typing, or a choice when no OnSelect is set);
// OnSelect on the user's choice from the list.
class TComboBox : public TWinControl<QComboBox> {
public:
    explicit TComboBox(TComponent* AOwner);

    TComboBoxStyle Style() const { return FStyle; }
    void SetStyle(TComboBoxStyle style);
    TStrings& Items() { return FItems; }
    int ItemIndex() const { return currentIndex(); }
    void SetItemIndex(int index);
    QString Text() const { return currentText(); }
    // A drop-down list selects the item of that text (none when absent).
    void SetText(const QString& text);
    int MaxLength() const { return FMaxLength; }
    void SetMaxLength(int maxLength);
    int DropDownCount() const { return maxVisibleItems(); }
    void SetDropDownCount(int count) { setMaxVisibleItems(count); }
    bool DroppedDown() const;
    void SetDroppedDown(bool down);
    void Clear();
    // The edit part of a drop-down combo box (nullptr for a drop-down list).
    QLineEdit* EditPart() const { return lineEdit(); }

    virtual void Change();
    virtual void Select();
    TNotifyEvent OnChange;
    TNotifyEvent OnSelect;
    TNotifyEvent OnDropDown;

protected:
    void showPopup() override;

private:
    void ItemsChanged();
    void ConnectEditPart();
    TStrings FItems;
    TComboBoxStyle FStyle = TComboBoxStyle::csDropDown;
    int FMaxLength = 0;
};

// List box: OnClick when the user changes the selected item.
class TListBox : public TWinControl<QListWidget> {
public:
    explicit TListBox(TComponent* AOwner);
    TStrings& Items() { return FItems; }
    int ItemIndex() const { return currentRow(); }
    void SetItemIndex(int index);
    bool MultiSelect() const { return selectionMode() == QAbstractItemView::ExtendedSelection; }
    void SetMultiSelect(bool multi);
    bool Selected(int index) const;
    void SetSelected(int index, bool selected);
    int SelCount() const { return static_cast<int>(selectedItems().size()); }
    void Clear() { FItems.Clear(); }

private:
    void ItemsChanged();
    TStrings FItems;
    bool FUpdating = false;
};

class TGroupBox : public TWinControl<QGroupBox> {
public:
    explicit TGroupBox(TComponent* AOwner) : TWinControl<QGroupBox>(AOwner) {}
    QString Caption() const { return title(); }
    void SetCaption(const QString& caption) { setTitle(caption); }
};
