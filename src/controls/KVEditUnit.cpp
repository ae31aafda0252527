/*
 * Decides which typed and pasted characters an edit control accepts, and gives the controls their
 * focus colour, input method and right-hand button. FilterEditKey holds the rule for each kind:
 * FilterControlKey applies it to one key, FilterPastedText replays it over a paste, and
 * FilterPassesEscape asks it about Esc. TPasteFilter catches the Qt events that paste and sends
 * their text through the control's FilterPaste. Entering a control saves its colour and takes the
 * shared CurrentImeName; leaving it puts the colour back and stores the name. In button edits the
 * content's width drives the layout, so PlaceBox must follow a change to it.
 */
#include "KVEditUnit.h"

#include "ImeUnit.h"

#include <QApplication>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include "GbkTextUnit.h"
#include "QueryUnit.h"
#include "SharedState.h"

// ---- key filter -------------------------------------------------------------------------------

QChar FilterEditKey(TEditTypes kind, QChar key, const QString& text, int selStart, int selLength, int& maxLength,
                    bool withTime) {
    const ushort c = key.unicode();
    // Ctrl+A, C, V, X, Y and Z: the edit's own editing keys (a paste is filtered on its own).
    if (c == 1 || c == 3 || c == 22 || c == 24 || c == 25 || c == 26)
        return key;
    // A refused key is replaced, not dropped. Its code lies below 32, which is how
    // FilterPastedText tells it from an accepted character.
    const QChar refused(RefusedKeyCode);
    // Backspace and Enter are in this set but Esc (27) is not, so the filtered kinds refuse Esc;
    // FilterPassesEscape depends on that.
    const bool common = c == 8 || c == 13 || c == '#' || c == '$' || c == '%' || c == '\'' || (c >= '0' && c <= '9');
    switch (kind) {
        case etInteger:
        case etFloat: {
            // A selection from the first character (as after Tab) lets the first key through.
            if (selLength > 0 && selStart == 0)
                return key;
            const bool hasMinus = text.contains(QLatin1Char('-'));
            // Only an edit without a limit is changed: a minus, typed now or already in the text,
            // sets it to 11, enough for "-2147483648". The callers write the new limit back to the
            // control.
            if (kind == etInteger && (hasMinus || c == '-') && maxLength == 0)
                maxLength = 11;
            if (c == '-')
                return hasMinus ? refused : key;
            if (kind == etFloat && (c == ',' || c == '.')) {
                // Either sign counts as the one separator: in "1.5" a typed comma is refused,
                // while in "15" it goes in as a point.
                if (text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('.')))
                    return refused;
                return QLatin1Char('.');
            }
            return common ? key : refused;
        }
        case etDate: return common || c == '-' || c == '/' ? key : refused;
        case etTime:
            if (!withTime)
                return key;
            return common || c == ':' ? key : refused;
        default: return key;
    }
}

// Replays the paste key by key on a copy of the text and returns only what was accepted; the
// caller inserts it. For etFloat, "1,2.3" pasted into an empty edit gives "1.23": the comma
// becomes a point, and the second separator is refused.
QString FilterPastedText(TEditTypes kind, const QString& pasted, const QString& text, int selStart, int selLength,
                         int& maxLength, bool withTime) {
    QString typed, current = text;
    // Start and length are brought inside the text, so the replace below stays in range whatever
    // selection the caller reports.
    int at = std::clamp(selStart, 0, static_cast<int>(text.size()));
    int length = std::clamp(selLength, 0, static_cast<int>(text.size()) - at);
    for (const QChar key : pasted) {
        if (key.unicode() < 32)
            continue;
        const QChar c = FilterEditKey(kind, key, current, at, length, maxLength, withTime);
        if (c.unicode() < 32)
            continue;
        QString next = current;
        next.replace(at, length, c);
        // Stops at the first character that does not fit instead of skipping it, so the result is
        // never a paste with a gap in its middle. With a limit of 4, a two-byte character after
        // "abc" would make 5 bytes and ends the paste.
        if (maxLength > 0 && GbkByteLength(next) > maxLength)
            break;
        current = next;
        typed += c;
        // The first accepted character has used up the selection, so the next ones are inserted
        // behind it. A refused character does not get here and leaves the selection waiting.
        ++at;
        length = 0;
    }
    return typed;
}

// ---- paste filter -----------------------------------------------------------------------------

TPasteFilter::TPasteFilter(TControl* control, IKVPasteTarget* target)
    : FControl(control), FTarget(target) {
    // Two objects are watched because a combo box gets its keys itself while its edit part gets
    // menu, drop and mouse events. For a plain edit both are the same widget, and Qt keeps a
    // filter installed twice on one object only once.
    control->Widget()->installEventFilter(this);
    if (QLineEdit* line = target->PasteLine())
        line->installEventFilter(this);
}

bool TPasteFilter::eventFilter(QObject* watched, QEvent* e) {
    const QEvent::Type type = e->type();
    if (type != QEvent::ChildPolished && type != QEvent::KeyPress && type != QEvent::ContextMenu &&
        type != QEvent::Drop && type != QEvent::MouseButtonRelease)
        return false;
    QLineEdit* line = FTarget->PasteLine();
    const bool onControl = watched == FControl->Widget();
    const bool onLine = line && watched == line;
    switch (type) {
        // Qt sends this event once the child is fully constructed; at ChildAdded it may not be a
        // QLineEdit yet.
        case QEvent::ChildPolished:
            // A combo box made editable again gets a new edit part.
            if (onControl && line && static_cast<QChildEvent*>(e)->child() == line)
                line->installEventFilter(this);
            return false;
        case QEvent::KeyPress: return onControl && line && PasteKey(static_cast<QKeyEvent*>(e));
        case QEvent::ContextMenu: return onLine && ContextMenu(line, static_cast<QContextMenuEvent*>(e));
        case QEvent::Drop: return onLine && Drop(line, static_cast<QDropEvent*>(e));
        default: return onLine && SelectionPaste(line, static_cast<QMouseEvent*>(e));
    }
}

// The paste keys go through the control's key events as any key does; only the paste is filtered.
bool TPasteFilter::PasteKey(QKeyEvent* e) {
    if (!e->matches(QKeySequence::Paste) || !FTarget->FiltersKeys())
        return false;
    Guarded(FControl, [&] { TWidgetEvents::KeyPress(FControl, e, [this](QKeyEvent*) { Paste(QClipboard::Clipboard); }); });
    return true;
}

// The edit's own menu, its Paste filtered; the control's popup menu when it has one.
bool TPasteFilter::ContextMenu(QLineEdit* line, QContextMenuEvent* e) {
    if (!FTarget->FiltersKeys())
        return false;
    if (line == FControl->Widget()) {
        bool shown = false;
        Guarded(FControl, [&] { shown = TWidgetEvents::ContextMenu(FControl, e->globalPos()); });
        if (shown)
            return true;
    }
    // The Paste action is found by its connection, not by its caption, which depends on the
    // language: disconnect returns true only where a connection to paste() existed. Both ways of
    // connecting are tried, since one form does not undo the other. The remaining actions keep
    // their behaviour.
    QMenu* menu = line->createStandardContextMenu();
    for (QAction* action : menu->actions())
        if (QObject::disconnect(action, &QAction::triggered, line, &QLineEdit::paste) ||
            QObject::disconnect(action, SIGNAL(triggered()), line, SLOT(paste())))
            QObject::connect(action, &QAction::triggered, this, [this] { Paste(QClipboard::Clipboard); });
    // popup() returns while the menu is still open, so the menu has to delete itself when it
    // closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(e->globalPos());
    return true;
}

// Text dragged in from elsewhere is dropped as the filter leaves it at the drop position; text moved
// inside the edit is the edit's own.
bool TPasteFilter::Drop(QLineEdit* line, QDropEvent* e) {
    if (FForwarding || e->source() == line || line->isReadOnly() || !e->mimeData()->hasText() ||
        !FTarget->FiltersKeys())
        return false;
    const int at = line->cursorPositionAt(e->position().toPoint());
    QMimeData data;
    data.setText(FTarget->FilterPaste(e->mimeData()->text(), at, 0));
    QDropEvent filtered(e->position(), e->possibleActions(), &data, e->buttons(), e->modifiers());
    // The filtered drop is sent to the same line and so comes back through this event filter; the
    // flag lets it pass to the edit instead of being filtered again without end.
    FForwarding = true;
    Guarded(FControl, [&] { QCoreApplication::sendEvent(line, &filtered); });
    FForwarding = false;
    // The drag's source looks at the original event, so the outcome of the replacement is copied
    // back to it.
    e->setDropAction(filtered.dropAction());
    e->setAccepted(filtered.isAccepted());
    return true;
}

// The middle button pastes the X11 selection.
bool TPasteFilter::SelectionPaste(QLineEdit* line, QMouseEvent* e) {
    if (e->button() != Qt::MiddleButton || line->isReadOnly() || !QGuiApplication::clipboard()->supportsSelection() ||
        !FTarget->FiltersKeys())
        return false;
    // This paste goes in at the caret; with a selection left standing, Paste would replace the
    // selected text.
    line->deselect();
    Paste(QClipboard::Selection);
    // Returning true keeps the release from the edit, so the control's own mouse event is raised
    // here. A combo box's edit part is not the control and gets none.
    if (line == FControl->Widget())
        Guarded(FControl, [&] { TWidgetEvents::MouseRelease(FControl, e); });
    return true;
}

// Nothing is inserted when the filter leaves nothing: refused keys do not clear a selection either.
void TPasteFilter::Paste(QClipboard::Mode mode) {
    QLineEdit* line = FTarget->PasteLine();
    if (!line || line->isReadOnly())
        return;
    // selectionStart() is -1 without a selection, so the caret stands in for it. The other places
    // that read a selection do the same.
    const int selStart = line->hasSelectedText() ? line->selectionStart() : line->cursorPosition();
    const int selLength = static_cast<int>(line->selectedText().size());
    Guarded(FControl, [&] {
        const QString typed = FTarget->FilterPaste(QGuiApplication::clipboard()->text(mode), selStart, selLength);
        if (!typed.isEmpty())
            line->insert(typed);
    });
}

// ---- input methods ----------------------------------------------------------------------------

namespace {
// The installed input methods and the active layout of the platform layer.
class TPlatformInputMethods : public IInputMethodSource {
public:
    std::vector<TInputMethod> InstalledInputMethods() const override {
        std::vector<TInputMethod> out;
        for (const TImeEntry& ime : ScreenImes())
            out.push_back({ime.Name, ime.Layout});
        return out;
    }
    quintptr ActiveLayout() const override { return GetKeyboardLayout(); }
};

TPlatformInputMethods DefaultInputMethods;
IInputMethodSource* InputMethods = &DefaultInputMethods;
}  // namespace

// The source is neither copied nor deleted here, so it must live until another one is installed.
// The default is reported as nullptr, so the result can be passed back later to restore what was
// there before.
IInputMethodSource* SetInputMethodSource(IInputMethodSource* source) {
    IInputMethodSource* previous = InputMethods;
    InputMethods = source ? source : &DefaultInputMethods;
    return previous == &DefaultInputMethods ? nullptr : previous;
}

// ---- TKVFocusLook -----------------------------------------------------------------------------

TKVFocusLook::TKVFocusLook(TControl* control) : FControl(control), FSavedColor(control->Color()) {}

// The colour is saved anew on each entry, so one set while the control was not focused survives.
// One set with SetColor during the focus is lost on leaving, unless SetSavedColor is told of it
// too.
void TKVFocusLook::EnterColor() {
    if (!FFocusColorChange)
        return;
    FSavedColor = FControl->Color();
    FControl->SetColor(FColorOnFocus);
}

void TKVFocusLook::ExitColor() {
    if (FFocusColorChange)
        FControl->SetColor(FSavedColor);
}

// FImeName is overwritten on each entry, so a name given by SetImeName lasts only until the
// control is entered again.
void TKVFocusLook::TakeIme(bool byKind) {
    const bool off = byKind && IsNumericEditType(FEditType);
    FImeName = off ? QString() : CurrentImeName;
    FControl->Widget()->setAttribute(Qt::WA_InputMethodEnabled, !off);
    ActivateImeName(FImeName);
}

// CurrentImeName is shared by the controls, which is how the next text field picks up the method
// used in this one. It stays as it was when no installed method has the active layout; when
// several have it, the last one wins.
void TKVFocusLook::StoreIme(bool byKind) {
    if (byKind && IsNumericEditType(FEditType))
        return;
    const quintptr active = InputMethods->ActiveLayout();
    for (const TInputMethod& ime : InputMethods->InstalledInputMethods())
        if (ime.Layout == active)
            CurrentImeName = ime.Name;
}

// A float edit keeps a limit of its own, so 8 stays 8 and only 0 becomes 16. A date edit's limit
// is overridden: 20 becomes 10.
int TKVFocusLook::EnterMaxLength(int maxLength) const {
    if (FEditType == etFloat && maxLength == 0)
        return 16;
    if (FEditType == etDate)
        return 10;
    return maxLength;
}

bool RaiseSelect(QWidget* focused) {
    auto* selectable = dynamic_cast<TKVSelectable*>(TControl::ControlOf(focused));
    if (!selectable || !selectable->OnSelect)
        return false;
    // Starts as false, so a handler that leaves Value alone lets the focus move on.
    bool value = false;
    selectable->OnSelect(value);
    return value;
}

// ---- edit controls ----------------------------------------------------------------------------

void FilterControlKey(TCustomEdit* edit, TEditTypes kind, QChar& key, bool withTime) {
    int maxLength = edit->MaxLength();
    key = FilterEditKey(kind, key, edit->Text(), edit->SelStart(), edit->SelLength(), maxLength, withTime);
    // Written back only when the filter raised it, so ordinary keys do not touch the control's
    // limit.
    if (maxLength != edit->MaxLength())
        edit->SetMaxLength(maxLength);
}

void FilterControlKey(TComboBox* combo, TEditTypes kind, QChar& key) {
    // A drop-down list has no edit part; its selection then counts as empty at position 0.
    QLineEdit* edit = combo->EditPart();
    const int selLength = edit ? static_cast<int>(edit->selectedText().size()) : 0;
    const int selStart = edit ? (edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition()) : 0;
    int maxLength = combo->MaxLength();
    key = FilterEditKey(kind, key, combo->Text(), selStart, selLength, maxLength);
    if (maxLength != combo->MaxLength())
        combo->SetMaxLength(maxLength);
}

// The field is looked up once, as it follows the query's current row. The texts are gathered first
// and assigned in one step. Query is left behind its last row.
void FillComboFromQuery(TKVComboBox* Combo, TQuery* Query, const QString& FieldName) {
    TStrings list;
    TField* field = Query->FieldByName(FieldName);
    for (Query->First(); !Query->Eof(); Query->Next())
        list.Add(field->AsString());
    Combo->Items().Assign(list);
}

namespace {

// The controls whose typed Esc resets their link; a check box or a lookup keeps its change.
bool EscapeResetsLink(TControl* Control) {
    return dynamic_cast<TDBEdit*>(Control) || dynamic_cast<TDBComboBox*>(Control) || dynamic_cast<TDBMemo*>(Control) ||
           dynamic_cast<TDBImage*>(Control) || dynamic_cast<TKVBoxEdit*>(Control);
}

// Whether a control filtering its keys by Kind lets a typed Esc through, as its filter runs over
// its text and selection now (a filtered time kind is a label-button edit's).
bool FilterPassesEscape(const IKVPasteTarget& Filtered, TEditTypes Kind) {
    const QLineEdit* line = Filtered.PasteLine();
    const int selStart = !line ? 0 : line->hasSelectedText() ? line->selectionStart() : line->cursorPosition();
    const int selLength = line ? static_cast<int>(line->selectedText().size()) : 0;
    const QChar escape(27);
    // A throwaway limit: this only asks the filter, so the control must not change. An etInteger
    // edit with the caret behind "12" refuses Esc; with all of "12" selected the filter lets it
    // through.
    int maxLength = 0;
    return FilterEditKey(Kind, escape, line ? line->text() : QString(), selStart, selLength, maxLength, true) == escape;
}

}  // namespace

bool TakesEscape(TControl* Control) {
    auto* linked = dynamic_cast<TDBControlLink*>(Control);
    if (!linked || !linked->DataLink().IsModified() || !EscapeResetsLink(Control))
        return false;
    auto* filtered = dynamic_cast<IKVPasteTarget*>(Control);
    auto* look = dynamic_cast<TKVFocusLook*>(Control);
    // A control that has no filter, or whose kind is not filtered at the moment, lets Esc through
    // without asking FilterEditKey.
    return !filtered || !look || !filtered->FiltersKeys() || FilterPassesEscape(*filtered, look->EditType());
}

// ---- TEditButton ------------------------------------------------------------------------------

QImage EllipsisGlyph(int buttonWidth) {
    // Three dots of 2 by 2 pixels, centred, with a gap of 1 to 3 pixels. A width of 21 gives w =
    // 15, gap = 3 and x0 = 1, so the dots start at 1, 6 and 11.
    const int w = qMax(1, buttonWidth - 6);
    QImage image(w, 4, QImage::Format_Mono);
    image.setColor(0, qRgb(255, 255, 255));
    image.setColor(1, qRgb(0, 0, 0));
    image.fill(0);
    const int gap = qBound(1, (w - 6) / 2, 3);
    const int x0 = (w - 6 - 2 * gap) / 2;
    for (int x : {x0, x0 + gap + 2, x0 + 2 * gap + 4})
        for (int dx = 0; dx < 2; ++dx)
            for (int dy = 0; dy < 2; ++dy)
                if (x + dx >= 0 && x + dx < w)
                    image.setPixel(x + dx, 1 + dy, 1);
    return image;
}

TEditButton::TEditButton(TComponent* AOwner, QWidget* parent) : TSpeedButton(AOwner) {
    SetParent(parent);
    setCursor(Qt::PointingHandCursor);
}

void TEditButton::paintEvent(QPaintEvent* e) {
    // The button is painted first, so that the two edge lines lie on top of it.
    TSpeedButton::paintEvent(e);
    QPainter p(this);
    const int h = height();
    p.setPen(ColorToQColor(clBtnFace));
    p.drawLine(0, 0, 0, h - 2);
    p.setPen(ColorToQColor(clBtnHighlight));
    p.drawLine(1, 1, 1, h - 3);
}

// ---- TKVBoxEdit -------------------------------------------------------------------------------

namespace {
// The class library's edit border: the client area lies 2 pixels inside the 3-D frame.
constexpr int ClientBorder = 2;
}  // namespace

TKVBoxEdit::TKVBoxEdit(TComponent* AOwner, bool filterTime)
    : TCustomMaskEdit(AOwner), TKVFocusLook(this), FFilterTime(filterTime) {
    FBox = new QWidget(this);
    // A provisional place only: BoxContent is pure virtual at this point, so PlaceBox cannot run
    // until the derived constructor has made its button or label.
    FBox->setGeometry(0, 0, 21, 17);
    FBox->show();
    resize(width(), 21);
}

int TKVBoxEdit::ButtonWidth() const {
    return BoxContent()->width();
}

void TKVBoxEdit::SetButtonWidth(int width) {
    if (width == ButtonWidth())
        return;
    // A width of 0 or 1 hides the box. A width that does not fit inside the client area leaves the
    // content at its old size.
    FBox->setVisible(width > 1);
    if (width < ClientWidth())
        BoxContent()->resize(width, BoxContent()->height());
    PlaceBox();
}

// Client coordinates, which start inside the border. An edit 100 wide and 21 high with a 21 pixel
// button gives x = 75, width 21 and height 17; TextAreaWidth is then 73, ending 2 pixels before
// the box.
QRect TKVBoxEdit::ButtonBoxRect() const {
    const int bw = BoxContent()->width();
    return QRect(width() - bw - 2 * ClientBorder, 0, bw, height() - 2 * ClientBorder);
}

int TKVBoxEdit::TextAreaWidth() const {
    return (width() - 2 * ClientBorder) - FBox->width() - 2;
}

void TKVBoxEdit::PlaceBox() {
    const QRect box = ButtonBoxRect();
    // Moves the rectangle from client to widget coordinates.
    FBox->setGeometry(box.translated(ClientBorder, ClientBorder));
    BoxContent()->setGeometry(0, BoxContent()->y(), box.width(), box.height() - BoxContent()->y());
    QMargins margins = textMargins();
    // The text margin follows the box, so typed text scrolls before it would run under the button;
    // the 2 pixels are the gap TextAreaWidth also allows for.
    margins.setRight(box.width() + 2);
    setTextMargins(margins);
}

void TKVBoxEdit::resizeEvent(QResizeEvent* e) {
    TCustomMaskEdit::resizeEvent(e);
    const int minimum = qMin(QFontMetrics(QApplication::font()).height(), fontMetrics().height()) + 4 + 1;
    // Resizing here may bring a nested resizeEvent, which ends there because the height then
    // equals the minimum.
    if (height() < minimum)
        resize(width(), minimum);
    PlaceBox();
}

// Qt's read-only flag combines two settings, and each setter has to take the other into account.
// With DirectInput off the edit refuses typing even though ReadOnly() still answers false.
void TKVBoxEdit::SetDirectInput(bool direct) {
    FDirectInput = direct;
    setReadOnly(!FDirectInput || FOwnReadOnly);
}

void TKVBoxEdit::SetOwnReadOnly(bool readOnly) {
    FOwnReadOnly = readOnly;
    setReadOnly(readOnly || !FDirectInput);
}

// The data-aware form overrides this to set its link's flag, and calls SetOwnReadOnly itself as
// the dataset starts or stops editing.
void TKVBoxEdit::SetReadOnly(bool readOnly) {
    SetOwnReadOnly(readOnly);
}

bool DropNulCharacters(QLineEdit* edit) {
    if (!edit || !edit->text().contains(QChar(0)))
        return false;
    QString text = edit->text();
    // Only the NULs before the caret move it: with a NUL between "a" and "b" and the caret at 3,
    // it ends at 2. It has to be computed before setText, which sends the caret to the end.
    const int caret = edit->cursorPosition() - static_cast<int>(text.left(edit->cursorPosition()).count(QChar(0)));
    text.remove(QChar(0));
    edit->setText(text);
    edit->setCursorPosition(caret);
    return true;
}

void TKVBoxEdit::Change() {
    // A change that still held NULs is not passed on; the setText that removed them is a change of
    // its own, with the remaining text.
    if (!DropNulCharacters(this))
        TCustomMaskEdit::Change();
}

bool TKVBoxEdit::FiltersKeys() const {
    return IsNumericEditType(EditType()) || (FFilterTime && EditType() == etTime);
}

QString TKVBoxEdit::FilterPaste(const QString& pasted, int selStart, int selLength) {
    return FilterControlPaste(this, this, EditType(), pasted, selStart, selLength, FFilterTime);
}

void TKVBoxEdit::KeyPress(QChar& Key) {
    const ushort c = Key.unicode();
    // WantsKey claims Enter and Esc for the edit, so the form's default and cancel buttons must be
    // offered them here. Enter then ends as a null key, which tells callers it is used up; Esc
    // goes on to the filter below.
    if (c == 13 || c == 27) {
        if (TForm* form = TForm::FormOf(this))
            form->DialogKey(c == 13 ? VK::Return : VK::Escape);
        if (c == 13) {
            TCustomMaskEdit::KeyPress(Key);
            Key = QChar(0);
            return;
        }
    }
    if (FiltersKeys())
        FilterControlKey(this, EditType(), Key, FFilterTime);
    if (!Key.isNull())
        TCustomMaskEdit::KeyPress(Key);
}

// ---- TKVCustomComboEdit -----------------------------------------------------------------------

TKVCustomComboEdit::TKVCustomComboEdit(TComponent* AOwner) : TKVBoxEdit(AOwner, false) {
    FButton = new TEditButton(nullptr, FBox);
    FButton->setGeometry(0, 0, 21, 17);
    FButton->OnClick = [this](TObject*) { ButtonClick(); };
    // Possible only now, as BoxContent returns the button made above.
    PlaceBox();
}

void TKVCustomComboEdit::ButtonClick() {
    if (OnButtonClick)
        OnButtonClick(this);
}

void TKVCustomComboEdit::SetButtonWidth(int width) {
    if (width == ButtonWidth())
        return;
    TKVBoxEdit::SetButtonWidth(width);
    // The arrow and the three dots are drawn to the button's width, so a new width needs a new
    // picture.
    RebuildGlyph();
}

// With FButtonVisible set, disabling also hides the button and makes it 0 wide: PlaceBox gives its
// room to the text, and the width test in KeyDown stops the click key. Enabling brings
// FRememberedWidth back. Otherwise the button keeps its place and is only disabled.
void TKVCustomComboEdit::SetButtonEnabled(bool enabled) {
    FButton->setEnabled(enabled);
    if (FButtonVisible) {
        FButton->setVisible(enabled);
        FButton->resize(enabled ? FRememberedWidth : 0, FButton->height());
        if (!enabled)
            FButton->setEnabled(false);
    } else {
        FButton->resize(FRememberedWidth, FButton->height());
    }
    PlaceBox();
}

void TKVCustomComboEdit::SetEnabled(bool enabled) {
    TKVBoxEdit::SetEnabled(enabled);
    FButton->setEnabled(enabled);
}

void TKVCustomComboEdit::SetGlyphKind(TGlyphKind kind) {
    // Set before SetButtonWidth, whose RebuildGlyph reads it. The call at the end is still needed,
    // because SetButtonWidth returns early when the width stays the same.
    FGlyphKind = kind;
    if (kind == gkDropDown)
        SetButtonWidth(style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    RebuildGlyph();
}

void TKVCustomComboEdit::SetGlyph(const TBitmap& glyph) {
    // Marks the picture as the caller's own, so RebuildGlyph leaves it alone when the width
    // changes.
    FGlyphKind = gkCustom;
    FButton->SetGlyph(glyph);
}

void TKVCustomComboEdit::RebuildGlyph() {
    switch (FGlyphKind) {
        case gkCustom: break;
        case gkDefault:
            FButton->SetGlyph(TBitmap());
            FButton->SetNumGlyphs(1);
            break;
        case gkDropDown: {
            const int side = qMax(8, ButtonWidth() - 4);
            TBitmap arrow(side, side);
            arrow.fill(Qt::transparent);
            QPainter p(&arrow);
            QStyleOption option;
            option.rect = arrow.rect();
            option.palette = palette();
            style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &option, &p);
            // The painter must let go of the pixmap before it is handed to the button.
            p.end();
            FButton->SetGlyph(arrow);
            FButton->SetNumGlyphs(1);
            break;
        }
        case gkEllipsis:
            FButton->SetGlyph(TBitmap::fromImage(EllipsisGlyph(ButtonWidth())));
            FButton->SetNumGlyphs(1);
            break;
    }
}

void TKVCustomComboEdit::KeyDown(WORD& Key, TShiftState Shift) {
    TKVBoxEdit::KeyDown(Key, Shift);
    // The base goes first, so a key it has set to 0 does not click the button. Clearing Key
    // afterwards marks it as used.
    if (Key != 0 && ShortCut(Key, Shift) == FClickKey && FButton->width() > 0) {
        ButtonClick();
        Key = 0;
    }
}

void TKVCustomComboEdit::KeyPress(QChar& Key) {
    PlaceBox();
    TKVBoxEdit::KeyPress(Key);
}

void TKVCustomComboEdit::DoEnter() {
    PlaceBox();
    // Limit, colour and input method are set before the base's DoEnter, so whatever it runs finds
    // the control ready. DoExit likewise puts the colour back before calling its base.
    SetMaxLength(EnterMaxLength(MaxLength()));
    EnterColor();
    TakeIme(true);
    TKVBoxEdit::DoEnter();
}

void TKVCustomComboEdit::DoExit() {
    ExitColor();
    StoreIme(true);
    TKVBoxEdit::DoExit();
}
