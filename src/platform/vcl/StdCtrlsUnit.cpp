/*
 * Adapts Qt's edit, memo, label, button, check, radio, combo and list widgets to controls with
 * handlers such as OnChange and OnClick. Qt signals connected in the constructors pass through
 * Raise to Change, Click or Select, or straight to the handler. In the check, radio, combo and
 * list setters a flag or a QSignalBlocker holds back the signal the program itself causes; the
 * check and radio setters then call Click themselves. Memo, combo and list each own a TStrings
 * whose OnChange rewrites the widget.
 */
#include "StdCtrlsUnit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QValidator>

#include "FormsUnit.h"
#include "GbkTextUnit.h"

namespace {
// Refuses typed text beyond a length in GBK bytes and applies the character case.
class TEditValidator : public QValidator {
public:
    TEditValidator(QObject* parent, int maxBytes, TEditCharCase charCase)
        : QValidator(parent), FMaxBytes(maxBytes), FCharCase(charCase) {}
    // Changes the input in place, so the edit takes over the converted case, and measures the
    // length after that. Invalid makes QLineEdit refuse the edit. With a limit of 5, two Chinese
    // characters and one Latin letter (2 + 2 + 1 bytes) pass; one more letter is refused.
    State validate(QString& input, int&) const override {
        if (FCharCase == TEditCharCase::ecUpperCase)
            input = input.toUpper();
        else if (FCharCase == TEditCharCase::ecLowerCase)
            input = input.toLower();
        if (FMaxBytes > 0 && GbkByteLength(input) > FMaxBytes)
            return Invalid;
        return Acceptable;
    }

private:
    int FMaxBytes;
    TEditCharCase FCharCase;
};

// Refills the combo from the list, keeping the selected position, not the selected text: position
// 2 survives while at least three items remain, otherwise nothing is selected. The edit text is
// saved first and restored last, because clearing and selecting both overwrite it.
void SyncItems(QComboBox* combo, const TStrings& items) {
    const QSignalBlocker block(combo);
    const QString edit = combo->isEditable() ? combo->currentText() : QString();
    const int index = combo->currentIndex();
    combo->clear();
    combo->addItems(items.List());
    combo->setCurrentIndex(index < combo->count() ? index : -1);
    if (combo->isEditable())
        combo->setEditText(edit);
}
}  // namespace

// ---- TCustomEdit ------------------------------------------------------------------------------

TCustomEdit::TCustomEdit(TComponent* AOwner) : TWinControl<QLineEdit>(AOwner) {
    QObject::connect(this, &QLineEdit::textChanged, [this] { Raise([this] { Change(); }); });
}

void TCustomEdit::SetText(const QString& text) {
    QString t = text;
    if (FCharCase == TEditCharCase::ecUpperCase)
        t = t.toUpper();
    else if (FCharCase == TEditCharCase::ecLowerCase)
        t = t.toLower();
    setText(t);
}

void TCustomEdit::SetMaxLength(int maxLength) {
    FMaxLength = qMax(0, maxLength);
    UpdateValidator();
}

void TCustomEdit::SetCharCase(TEditCharCase charCase) {
    FCharCase = charCase;
    UpdateValidator();
    // The validator acts on later edits; the text already present is converted by setting it
    // again.
    SetText(text());
}

// The validator's limit and case are fixed when it is built, so each change replaces it.
// setValidator does not delete the previous one, hence the explicit delete.
void TCustomEdit::UpdateValidator() {
    delete validator();
    if (FMaxLength > 0 || FCharCase != TEditCharCase::ecNormal)
        setValidator(new TEditValidator(this, FMaxLength, FCharCase));
    else
        setValidator(nullptr);
}

void TCustomEdit::SetPasswordChar(QChar ch) {
    FPasswordChar = ch;
    // A null character means plain display; Password mode draws the mask character of the widget
    // style.
    setEchoMode(ch.isNull() ? QLineEdit::Normal : QLineEdit::Password);
}

void TCustomEdit::SetAlignment(TAlignment alignment) {
    FAlignment = alignment;
    setAlignment(QtAlignmentOf(alignment));
}

void TCustomEdit::Change() {
    if (OnChange)
        OnChange(this);
}

void TCustomEdit::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    // QLineEdit selects everything by itself when focus arrives by Tab or Backtab; this undoes it
    // when automatic selection is not allowed.
    if (!AutoSelectAllowed() && hasSelectedText() &&
        (e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason))
        deselect();
}

void TCustomEdit::DoEnter() {
    // A held left button means the edit was entered by a click, whose caret position must survive.
    if (AutoSelectAllowed() && !(QApplication::mouseButtons() & Qt::LeftButton) && inputMask().isEmpty())
        selectAll();
    TWinControl<QLineEdit>::DoEnter();
}

// ---- TMemo ------------------------------------------------------------------------------------

TMemo::TMemo(TComponent* AOwner) : TWinControl<QPlainTextEdit>(AOwner) {
    setTabChangesFocus(true);
    // Writes changes of the list back to the widget. FSyncing stops Lines() from doing so while it
    // only reads the text, since setPlainText would reset the cursor and the undo history.
    FLines.OnChange = [this] {
        if (!FSyncing)
            setPlainText(FLines.List().join(QLatin1Char('\n')));
    };
    QObject::connect(this, &QPlainTextEdit::textChanged, [this] {
        Raise([this] {
            if (OnChange)
                OnChange(this);
        });
    });
}

void TMemo::SetText(const QString& text) {
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    setPlainText(t);
}

// The list is refreshed from the widget only here, so call Lines() again after the text has
// changed instead of keeping the reference: a change made through an outdated list replaces the
// whole text.
TStrings& TMemo::Lines() {
    FSyncing = true;
    const QString t = toPlainText();
    FLines.SetText(t);
    FSyncing = false;
    return FLines;
}

bool TMemo::WantsKey(WORD Key) const {
    return Key == VK::Return && FWantReturns;
}

// ---- TLabel -----------------------------------------------------------------------------------

TLabel::TLabel(TComponent* AOwner) : TWinControl<QLabel>(AOwner) {
    // Keeps captions that look like markup from being rendered as rich text.
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TLabel::SetCaption(const QString& caption) {
    FCaption = caption;
    // "&&" shows one ampersand; a single "&" marks the accelerator and is not shown.
    QString shown;
    for (int i = 0; i < caption.size(); ++i) {
        // An ampersand at the very end has nothing to mark and stays visible: "A && &B" shows as
        // "A & B", and "A&" as "A&".
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        shown += caption[i];
    }
    setText(shown);
    AdjustBounds();
}

void TLabel::SetAutoSize(bool autoSize) {
    FAutoSize = autoSize;
    AdjustBounds();
}

void TLabel::AdjustBounds() {
    if (!FAutoSize)
        return;
    // adjustSize keeps the left edge, so the other alignments move the label afterwards. From left
    // 100 and width 80 to width 50, a right-aligned label moves to 130 (right edge still 180) and
    // a centred one to 115.
    const QRect old = geometry();
    adjustSize();
    int left = old.left();
    if (FAlignment == TAlignment::taRightJustify)
        left = old.left() + old.width() - width();
    else if (FAlignment == TAlignment::taCenter)
        left = old.left() + (old.width() - width()) / 2;
    if (left != x())
        move(left, y());
}

void TLabel::changeEvent(QEvent* e) {
    TWinControl<QLabel>::changeEvent(e);
    if (e->type() == QEvent::FontChange)
        AdjustBounds();
}

void TLabel::SetAlignment(TAlignment alignment) {
    FAlignment = alignment;
    // Only the horizontal part is taken over; the text stays at the top.
    setAlignment((QtAlignmentOf(alignment) & Qt::AlignHorizontal_Mask) | Qt::AlignTop);
}

// ---- TButton ----------------------------------------------------------------------------------

TButton::TButton(TComponent* AOwner) : TWinControl<QPushButton>(AOwner) {
    FClickOnMouse = false;
    // Keeps Qt's dialogs from choosing this button for Enter on their own; DialogKey decides that.
    setAutoDefault(false);
    QObject::connect(this, &QAbstractButton::clicked, [this] { Raise([this] { Click(); }); });
}

void TButton::Click() {
    // The form's result is set before the handler runs, so OnClick can still change it. A button
    // result of 0 leaves the form's result alone.
    if (TForm* form = TForm::FormOf(this); form && FModalResult != 0)
        form->SetModalResult(FModalResult);
    TControl::Click();
}

bool TButton::DialogKey(WORD Key) {
    QWidget* focus = QApplication::focusWidget();
    // Another focused TButton takes Enter away from the default button. With the focus in an edit,
    // the default button answers; Escape reaches the cancel button wherever the focus is.
    const bool focusIsButton = focus && focus != this && dynamic_cast<TButton*>(focus);
    const bool active = hasFocus() || (FDefault && !focusIsButton);
    if (((Key == VK::Return && active) || (Key == VK::Escape && FCancel)) && CanFocus()) {
        Click();
        return true;
    }
    return false;
}

// ---- TCheckBox, TRadioButton ------------------------------------------------------------------

TCheckBox::TCheckBox(TComponent* AOwner) : TWinControl<QCheckBox>(AOwner) {
    FClickOnMouse = false;
    QObject::connect(this, &QCheckBox::stateChanged, [this] {
        if (!FSetting)
            Raise([this] { Click(); });
    });
}

void TCheckBox::SetChecked(bool checked) {
    SetState(checked ? TCheckBoxState::cbChecked : TCheckBoxState::cbUnchecked);
}

TCheckBoxState TCheckBox::State() const {
    switch (checkState()) {
        case Qt::Checked: return TCheckBoxState::cbChecked;
        case Qt::PartiallyChecked: return TCheckBoxState::cbGrayed;
        default: return TCheckBoxState::cbUnchecked;
    }
}

void TCheckBox::SetState(TCheckBoxState state) {
    if (state == State())
        return;
    // The flag silences stateChanged, so Click runs once, from here. It is cleared before Click,
    // so a handler that throws cannot leave it set.
    FSetting = true;
    setCheckState(state == TCheckBoxState::cbChecked   ? Qt::Checked
                  : state == TCheckBoxState::cbGrayed ? Qt::PartiallyChecked
                                                      : Qt::Unchecked);
    FSetting = false;
    Click();
}

TRadioButton::TRadioButton(TComponent* AOwner) : TWinControl<QRadioButton>(AOwner) {
    FClickOnMouse = false;
    QObject::connect(this, &QAbstractButton::toggled, [this](bool on) {
        // A button that loses its check because another in the group was chosen raises nothing.
        if (on && !FSetting)
            Raise([this] { Click(); });
    });
}

void TRadioButton::SetChecked(bool checked) {
    if (checked == isChecked())
        return;
    FSetting = true;
    setChecked(checked);
    FSetting = false;
    if (checked)
        Click();
}

// ---- TComboBox --------------------------------------------------------------------------------

TComboBox::TComboBox(TComponent* AOwner) : TWinControl<QComboBox>(AOwner) {
    FClickOnMouse = false;
    setEditable(true);
    // Otherwise Enter in the edit part would add the typed text to the widget's list but not to
    // FItems.
    setInsertPolicy(QComboBox::NoInsert);
    ConnectEditPart();
    FItems.OnChange = [this] { ItemsChanged(); };
    // activated comes only from the user's choice, also when the same item is chosen again;
    // selecting from code does not emit it.
    QObject::connect(this, QOverload<int>::of(&QComboBox::activated), [this](int) {
        Raise([this] {
            Click();
            Select();
        });
    });
}

void TComboBox::ConnectEditPart() {
    if (QLineEdit* edit = lineEdit())
        QObject::connect(edit, &QLineEdit::textEdited, [this] { Raise([this] { Change(); }); });
}

void TComboBox::SetStyle(TComboBoxStyle style) {
    // Also keeps ConnectEditPart from connecting the same edit twice, which would raise Change
    // twice for each keystroke.
    if (style == FStyle)
        return;
    FStyle = style;
    const QSignalBlocker block(this);
    setEditable(style == TComboBoxStyle::csDropDown);
    if (style == TComboBoxStyle::csDropDown) {
        setInsertPolicy(QComboBox::NoInsert);
        // Leaving csDropDown destroyed the old edit part, so the new one needs its connection and
        // length validator again.
        ConnectEditPart();
        SetMaxLength(FMaxLength);
    }
}

void TComboBox::ItemsChanged() {
    SyncItems(this, FItems);
}

void TComboBox::SetItemIndex(int index) {
    const QSignalBlocker block(this);
    setCurrentIndex(index >= 0 && index < count() ? index : -1);
}

void TComboBox::SetText(const QString& text) {
    const QSignalBlocker block(this);
    if (isEditable()) {
        // MatchFixedString ignores case. In the editable style only an exact match moves the
        // index: typing "abc" over an item "ABC" keeps the index and changes just the text. A
        // drop-down list accepts the match in either case.
        const int index = findText(text, Qt::MatchFixedString);
        if (index >= 0 && itemText(index) == text)
            setCurrentIndex(index);
        setEditText(text);
    } else {
        setCurrentIndex(findText(text, Qt::MatchFixedString));
    }
}

void TComboBox::SetMaxLength(int maxLength) {
    FMaxLength = qMax(0, maxLength);
    // A drop-down list has no edit part; the limit is then only stored until SetStyle applies it.
    if (QLineEdit* edit = lineEdit()) {
        delete edit->validator();
        edit->setValidator(FMaxLength > 0 ? new TEditValidator(edit, FMaxLength, TEditCharCase::ecNormal) : nullptr);
    }
}

bool TComboBox::DroppedDown() const {
    return view() && view()->isVisible();
}

void TComboBox::SetDroppedDown(bool down) {
    if (down)
        showPopup();
    else
        hidePopup();
}

void TComboBox::Clear() {
    FItems.Clear();
    // Refilling the list preserves the edit text, so it has to be emptied separately.
    SetText(QString());
}

void TComboBox::Change() {
    if (OnChange)
        OnChange(this);
}

void TComboBox::Select() {
    if (OnSelect)
        OnSelect(this);
    else
        Change();
}

void TComboBox::showPopup() {
    // OnDropDown runs before the popup opens, so a handler can still fill Items for it.
    Raise([this] {
        if (OnDropDown)
            OnDropDown(this);
    });
    QComboBox::showPopup();
}

// ---- TListBox ---------------------------------------------------------------------------------

TListBox::TListBox(TComponent* AOwner) : TWinControl<QListWidget>(AOwner) {
    FClickOnMouse = false;
    FItems.OnChange = [this] { ItemsChanged(); };
    QObject::connect(this, &QListWidget::currentRowChanged, [this](int) {
        if (!FUpdating)
            Raise([this] { Click(); });
    });
}

void TListBox::ItemsChanged() {
    // Clearing and refilling move the current row, which would otherwise look like the user's
    // click. As in SyncItems, the position is kept, or nothing is current once it lies past the
    // end.
    FUpdating = true;
    const int index = currentRow();
    clear();
    addItems(FItems.List());
    setCurrentRow(index < count() ? index : -1);
    FUpdating = false;
}

void TListBox::SetItemIndex(int index) {
    FUpdating = true;
    setCurrentRow(index >= 0 && index < count() ? index : -1);
    // Selection and current row are separate in Qt, and with multiple selection other rows may be
    // selected too.
    if (index < 0)
        clearSelection();
    FUpdating = false;
}

void TListBox::SetMultiSelect(bool multi) {
    setSelectionMode(multi ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

bool TListBox::Selected(int index) const {
    const QListWidgetItem* it = item(index);
    return it && it->isSelected();
}

void TListBox::SetSelected(int index, bool selected) {
    // An index outside the list yields no item and changes nothing.
    if (QListWidgetItem* it = item(index)) {
        FUpdating = true;
        it->setSelected(selected);
        FUpdating = false;
    }
}
