/*
 * Checks how edit boxes filter typed keys and pasted text by edit type, and how they react to
 * focus, Enter, Esc and a change of input method. The first two tests call the filter functions
 * directly over tables of cases. The fixture tests then put real controls on a shown form and
 * drive them with simulated keys, so the same rules are seen through the widgets. They create the
 * controls first, show the form next and move the focus last, and read colours, texts and
 * input-method names after each move. Shared state is reset before each fixture test, and an
 * exception message recorded during it makes it fail.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QMenu>
#include <QMimeData>

#include "ImeUnit.h"
#include "KVEditUnit.h"
#include "KVLEditUnit.h"
#include "MemDataSetUnit.h"
#include "SharedState.h"
#include "VclTestSupport.h"

// The filter answers with the character to insert, which may differ from the one typed, or with
// the refusal code. It judges a key against the text already there and the selection, so each case
// gives all three; with a selection length of 0 the start is simply the caret position.
TEST(FilterEditKey, AcceptsByKind) {
    struct TCase {
        const char* What;
        TEditTypes Kind;
        QChar Key;
        QString Text;
        int SelStart, SelLength;
        QChar Expected;
    };
    const QChar refused(RefusedKeyCode);
    // For integers and "12" the letter 'a' passes when the selection is 0 to 2 but is refused when
    // it is 1 to 2: a selection that begins at the start switches the filter off. Dates get no
    // such exception, so 'x' is refused even with all of "2024" selected. Control codes 1, 22 and
    // 26 pass because the editing shortcuts arrive as characters too, while code 2 is refused.
    const TCase cases[] = {
        {"float digit", etFloat, '5', "12", 2, 0, '5'},
        {"float comma becomes the separator", etFloat, ',', "12", 2, 0, '.'},
        {"float second point", etFloat, '.', "12.5", 4, 0, refused},
        {"float point after comma", etFloat, '.', "12,5", 4, 0, refused},
        {"minus anywhere", etFloat, '-', "12", 1, 0, '-'},
        {"second minus", etInteger, '-', "1-2", 3, 0, refused},
        {"integer number sign", etInteger, '#', "", 0, 0, '#'},
        {"integer dollar", etInteger, '$', "", 0, 0, '$'},
        {"integer percent", etInteger, '%', "", 0, 0, '%'},
        {"integer apostrophe", etInteger, '\'', "", 0, 0, '\''},
        {"integer letter", etInteger, 'a', "1", 1, 0, refused},
        {"integer space", etInteger, ' ', "1", 1, 0, refused},
        {"integer point", etInteger, '.', "1", 1, 0, refused},
        {"integer Ctrl+V", etInteger, QChar(22), "1", 1, 0, QChar(22)},
        {"float Ctrl+A", etFloat, QChar(1), "15", 2, 0, QChar(1)},
        {"date Ctrl+Z", etDate, QChar(26), "2024", 4, 0, QChar(26)},
        {"integer Ctrl+B", etInteger, QChar(2), "1", 1, 0, refused},
        {"selection from the start is not filtered", etInteger, 'a', "12", 0, 2, 'a'},
        {"selection after the start is filtered", etInteger, 'a', "12", 1, 1, refused},
        {"date slash", etDate, '/', "2024", 4, 0, '/'},
        {"date letter, even over a selection", etDate, 'x', "2024", 0, 4, refused},
        {"date Esc", etDate, QChar(27), "", 0, 0, refused},
        {"string anything", etString, 'x', "", 0, 0, 'x'},
        {"time unfiltered in edits", etTime, 'x', "", 0, 0, 'x'},
    };
    for (const TCase& c : cases) {
        // Starts at 0 for each case because the filter takes the limit by reference and can change
        // it; a shared variable would carry one case's limit into the next.
        int maxLength = 0;
        EXPECT_EQ(FilterEditKey(c.Kind, c.Key, c.Text, c.SelStart, c.SelLength, maxLength), c.Expected) << c.What;
    }
    int maxLength = 0;
    // The last argument switches filtering on for times. Without it a time edit takes even 'x', as
    // the last row of the table shows; with it ':' passes and 'x' is refused, and the limit stays
    // untouched at 0.
    EXPECT_EQ(FilterEditKey(etTime, ':', "12", 2, 0, maxLength, true), QChar(':'));
    EXPECT_EQ(FilterEditKey(etTime, 'x', "12", 2, 0, maxLength, true), refused);
    EXPECT_EQ(maxLength, 0);
    // A minus typed into an integer edit raises a limit of 0 to 11, while a limit already set,
    // here 5, is kept.
    FilterEditKey(etInteger, '-', "", 0, 0, maxLength);
    EXPECT_EQ(maxLength, 11);
    maxLength = 5;
    FilterEditKey(etInteger, '-', "", 0, 0, maxLength);
    EXPECT_EQ(maxLength, 5);
}

// A paste types its characters one after the other through the key filter.
TEST(FilterEditKey, PastedTextIsFilteredAsTyped) {
    // MaxLength is the limit before the paste and MaxLengthAfter the one the filter leaves behind,
    // so a row also shows whether the pasted characters changed it.
    struct TCase {
        const char* What;
        TEditTypes Kind;
        QString Pasted, Text;
        int SelStart, SelLength, MaxLength;
        QString Expected;
        int MaxLengthAfter;
    };
    // Each character is judged against the text as it stands after the ones before it. In "12,5.3"
    // the comma becomes a point, so the later point is refused and "12.53" remains. For "abc" over
    // a fully selected "12", 'a' passes and uses up the selection, after which 'b' and 'c' are
    // refused. A minus raises an integer's limit to 11 even when it is itself refused, as in "-7"
    // after "-". With a limit of 4, "中" already takes two bytes, which leaves room for "12" only.
    const TCase cases[] = {
        {"exponent and letters", etFloat, "1e-200x", "", 0, 0, 0, "1-200", 0},
        {"comma becomes the separator once", etFloat, "12,5.3", "", 0, 0, 0, "12.53", 0},
        {"a point already in the text", etFloat, "1.5", "2.0", 3, 0, 0, "15", 0},
        {"NUL, tab and space", etFloat, QStringLiteral("1") + QChar(0) + "\t 2", "", 0, 0, 0, "12", 0},
        {"second minus, limit raised", etInteger, "-5-6", "", 0, 0, 0, "-56", 11},
        {"minus already in the text", etInteger, "-7", "-", 1, 0, 0, "7", 11},
        {"first key over a selection from the start", etInteger, "abc", "12", 0, 2, 0, "a", 0},
        {"selection after the start", etInteger, "a5", "12", 1, 1, 0, "5", 0},
        {"date", etDate, "2024/05/01 xyz", "", 0, 0, 0, "2024/05/01", 0},
        {"up to the limit", etInteger, "12345", "9", 1, 0, 3, "12", 3},
        {"the limit counts GBK bytes", etInteger, "12345", "中", 1, 0, 4, "12", 4},
        {"text fields take all but control characters", etString, "a\tb\r\n", "", 0, 0, 0, "ab", 0},
    };
    for (const TCase& c : cases) {
        // A copy, because the table is const and the filter writes its new limit through this
        // argument.
        int maxLength = c.MaxLength;
        EXPECT_EQ(FilterPastedText(c.Kind, c.Pasted, c.Text, c.SelStart, c.SelLength, maxLength), c.Expected) << c.What;
        EXPECT_EQ(maxLength, c.MaxLengthAfter) << c.What;
    }
    int maxLength = 0;
    // The same text with and without the time switch: with it the letters of "12:30am" drop out,
    // without it the paste goes in whole.
    EXPECT_EQ(FilterPastedText(etTime, "12:30am", "", 0, 0, maxLength, true), QStringLiteral("12:30"));
    EXPECT_EQ(FilterPastedText(etTime, "12:30am", "", 0, 0, maxLength), QStringLiteral("12:30am"));
}

namespace {
// Errors is declared before Form, so the recorder already exists when the form is created. Form is
// created with the fixture itself, which means SetUp resets the shared state when the form is
// already there.
struct KVEditTest : ::testing::Test {
    TExceptionRecorder Errors;
    TForm* Form = new TForm(nullptr);
    void SetUp() override { ResetSharedState(); }
    // The form is freed before the messages are checked, so an exception reported while its
    // controls are torn down fails the test as well.
    void TearDown() override {
        Form->Free();
        EXPECT_TRUE(Errors.messages.isEmpty()) << Errors.messages.join('|').toStdString();
    }
    // The edit belongs to the form it is created on, and no test deletes one itself. The different
    // top values keep the edits of a test apart on the form.
    TKVEdit* AddEdit(TEditTypes kind, int top) {
        auto* e = new TKVEdit(Form);
        e->SetEditType(kind);
        e->SetTop(top);
        return e;
    }
};
}  // namespace

TEST_F(KVEditTest, TypingIsFilteredAndTheControlSeesCode15) {
    auto* number = AddEdit(etFloat, 0);
    auto* whole = AddEdit(etInteger, 30);
    auto* day = AddEdit(etDate, 60);
    QList<int> pressed;
    // The handler runs after the filter: for the refused 'a' it sees code 15 in place of the
    // letter, so a handler can tell that a key was refused but not which one it was.
    whole->OnKeyPress = [&](TObject*, QChar& key) { pressed << key.unicode(); };
    ASSERT_TRUE(ShowActive(Form));
    number->SetFocus();
    // Traced through the filter: the comma turns into a point, the second point is refused and the
    // minus is accepted even at the end, which gives "12.53-".
    Type("12,5.3-");
    EXPECT_EQ(number->Text(), QStringLiteral("12.53-"));
    EXPECT_EQ(number->MaxLength(), 16);
    whole->SetFocus();
    Type("1a#");
    EXPECT_EQ(whole->Text(), QStringLiteral("1#"));
    EXPECT_EQ(pressed, QList<int>({'1', 15, '#'}));
    Press(Qt::Key_Tab);
    Press(Qt::Key_Backtab);  // Tab back in selects all: the first key replaces the text unfiltered
    // Only the first key profits from the full selection. Once 'x' has replaced "1#" nothing is
    // selected any more, so 'y' is filtered as usual and refused.
    Type("xy");
    EXPECT_EQ(whole->Text(), QStringLiteral("x"));
    day->SetFocus();
    EXPECT_EQ(day->MaxLength(), 10);
    // "2024/05/01" fills the ten characters a date edit allows. The "-99" after it is cut by the
    // limit and not by the filter.
    Type("2024/05/01-99");
    EXPECT_EQ(day->Text(), QStringLiteral("2024/05/01"));
}

TEST_F(KVEditTest, FocusColourIsTakenAndGivenBack) {
    auto* a = AddEdit(etString, 0);
    auto* b = AddEdit(etString, 30);
    a->SetColor(clWhite);
    a->SetColorOnFocus(clYellow);
    ASSERT_TRUE(ShowActive(Form));
    a->SetFocus();
    EXPECT_EQ(a->Color(), clYellow);
    a->SetColor(clRed);  // changed while focused: the entry colour still comes back
    b->SetFocus();
    EXPECT_EQ(a->Color(), clWhite);
    // No focus colour was set for b, so this is the colour an edit uses by default.
    EXPECT_EQ(b->Color(), clAqua);
    // Switched off while a is not focused: the next entry leaves its own white alone although
    // yellow is still set as its focus colour.
    a->SetFocusColorChange(false);
    a->SetFocus();
    EXPECT_EQ(a->Color(), clWhite);
}

namespace {
// Takes the place of the platform's input methods for as long as it lives, and puts the previous
// source back when destroyed. As a local variable of a test it is gone before TearDown frees the
// form. Tests write Active to play the user switching the layout.
struct TFakeInputMethods : IInputMethodSource {
    TFakeInputMethods() { Previous = SetInputMethodSource(this); }
    ~TFakeInputMethods() override { SetInputMethodSource(Previous); }
    // The second value of each entry is its layout, the number that ActiveLayout is matched with;
    // 1 and 2 only have to differ from each other.
    std::vector<TInputMethod> InstalledInputMethods() const override {
        return {{"美式键盘", 1}, {"中文 (简体) - 微软拼音", 2}};
    }
    quintptr ActiveLayout() const override { return Active; }
    quintptr Active = 1;
    IInputMethodSource* Previous;
};
}  // namespace

TEST_F(KVEditTest, TextFieldsRememberTheInputMethodAndNumericFieldsSwitchItOff) {
    TFakeInputMethods ime;
    auto* first = AddEdit(etString, 0);
    auto* amount = AddEdit(etFloat, 30);
    auto* second = AddEdit(etString, 60);
    EXPECT_EQ(first->ImeName(), QString());
    ASSERT_TRUE(ShowActive(Form));
    first->SetFocus();
    // The switch happens while the text field has the focus, so it is leaving that field on the
    // next line that stores the name belonging to layout 2.
    ime.Active = 2;
    amount->SetFocus();
    EXPECT_EQ(CurrentImeName, QStringLiteral("中文 (简体) - 微软拼音"));
    EXPECT_EQ(amount->ImeName(), QString());
    EXPECT_FALSE(amount->testAttribute(Qt::WA_InputMethodEnabled));
    // Layout 1 now belongs to another name. If leaving the float edit stored the active method as
    // a text field does, CurrentImeName would change here and the next check would fail.
    ime.Active = 1;
    second->SetFocus();  // leaving the float edit stores nothing
    EXPECT_EQ(CurrentImeName, QStringLiteral("中文 (简体) - 微软拼音"));
    EXPECT_EQ(second->ImeName(), QStringLiteral("中文 (简体) - 微软拼音"));
    EXPECT_TRUE(second->testAttribute(Qt::WA_InputMethodEnabled));
}

// With the platform's input methods: entering a text field switches its input method on, a
// numeric field switches input methods off, leaving a text field stores the active one.
TEST_F(KVEditTest, PlatformInputMethodsFollowTheFields) {
    SetInstalledImes({"美式键盘", "中文 (简体) - 微软拼音"});
    const std::vector<TImeEntry>& installed = ScreenImes();
    // Stops the test if the list is not the one just set, since the lines below index its two
    // entries directly.
    ASSERT_EQ(installed.size(), 2u);
    CurrentImeName = installed[1].Name;
    auto* text = AddEdit(etString, 0);
    auto* amount = AddEdit(etInteger, 30);
    ASSERT_TRUE(ShowActive(Form));
    text->SetFocus();
    // Entering the field made the method named in CurrentImeName the active one. The numeric field
    // then goes back to the default layout without touching the stored name, so the text field can
    // get its method back later.
    EXPECT_EQ(GetKeyboardLayout(), installed[1].Layout);
    amount->SetFocus();
    EXPECT_EQ(GetKeyboardLayout(), DefaultKeyboardLayout);
    EXPECT_EQ(CurrentImeName, installed[1].Name);
    text->SetFocus();
    // Plays the user choosing another input method inside the text field; the choice reaches
    // CurrentImeName only when the field is left.
    ActivateImeName(installed[0].Name);
    amount->SetFocus();
    EXPECT_EQ(CurrentImeName, installed[0].Name);
}

TEST_F(KVEditTest, EnterMovesTheFocusUnlessOnSelectKeepsIt) {
    auto* day = AddEdit(etDate, 0);
    auto* next = AddEdit(etString, 30);
    bool keep = true;
    int selects = 0;
    // The flag is passed by reference and decides the move: true keeps the focus where it is,
    // false lets Enter go on. The counter shows how often the handler was really asked.
    day->OnSelect = [&](bool& value) {
        ++selects;
        value = keep;
    };
    // The window controller's Enter key: OnSelect first, then the next control.
    Form->SetKeyPreview(true);
    // Key preview lets the form see the key before the focused control does. RaiseSelect returns
    // true when the control wants to keep the focus, and only a false result moves on.
    Form->OnKeyDown = [&](TObject*, WORD& key, TShiftState) {
        if (key == VK::Return && !RaiseSelect(Focused()))
            Form->SelectNext(true);
    };
    ASSERT_TRUE(ShowActive(Form));
    day->SetFocus();
    // The first Enter finds keep set and stays on the date. The second moves to the text edit, and
    // the third wraps round from there to the date, as the form has just two controls. The handler
    // is asked twice, not three times.
    Press(Qt::Key_Return);
    EXPECT_EQ(Focused(), day);
    keep = false;
    Press(Qt::Key_Return);
    EXPECT_EQ(Focused(), next);
    Press(Qt::Key_Return);  // no OnSelect handler: moves on
    EXPECT_EQ(Focused(), day);
    EXPECT_EQ(selects, 2);
}

TEST_F(KVEditTest, EscInADateDataEditIsRefusedAndInATextDataEditRestores) {
    auto* data = new TMemDataSet(Form);
    data->AddField("NAME", ftString, 20);
    data->AddField("DAY", ftDate);
    data->CreateDataSet();
    data->Append();
    data->FieldByName("NAME")->SetAsString("张三");
    data->FieldByName("DAY")->SetAsString("2024-05-01");
    data->Post();
    auto* source = new TDataSource(Form);
    // Without automatic editing a key press does not put the dataset into edit mode, so Edit has
    // to be called before the typing below.
    source->SetAutoEdit(false);
    source->SetDataSet(data);
    auto* name = new TKVDBEdit(Form);
    name->SetDataSource(source);
    name->SetDataField("NAME");
    auto* day = new TKVDBEdit(Form);
    day->SetTop(30);
    day->SetEditType(etDate);
    day->SetDataSource(source);
    day->SetDataField("DAY");
    ASSERT_TRUE(ShowActive(Form));
    data->Edit();
    day->SetFocus();
    // Places the caret behind the ten characters of "2024-05-01", which also drops a selection
    // made on entry. Backspace then removes just the final "1", and the later "2" completes a
    // valid date.
    day->setCursorPosition(10);
    Press(Qt::Key_Backspace);
    Press(Qt::Key_Escape);
    EXPECT_EQ(day->Text(), QStringLiteral("2024-05-0"));
    Type("2");
    // Leaving the date edit is what writes its text to the field; the check after it reads the
    // field, not the edit.
    name->SetFocus();
    EXPECT_EQ(data->FieldByName("DAY")->AsString(), QStringLiteral("2024-05-02"));
    name->setCursorPosition(2);
    Type("x");
    Press(Qt::Key_Escape);
    EXPECT_EQ(name->Text(), QStringLiteral("张三"));
}

// A window leaves Esc to its focused control exactly where the key undoes typing there: a text
// box's typing, an integer box's while its text is all selected (the filter lets Esc through), not
// a date box's, a check box's nor a box with nothing typed.
TEST_F(KVEditTest, TakesEscapeExactlyWhereEscUndoesTheTyping) {
    auto* data = new TMemDataSet(Form);
    data->AddField("NAME", ftString, 20);
    data->AddField("QTY", ftInteger);
    data->AddField("DAY", ftDate);
    data->AddField("DONE", ftBoolean);
    data->CreateDataSet();
    data->Append();
    data->FieldByName("NAME")->SetAsString("张三");
    data->FieldByName("QTY")->SetAsString("120");
    data->FieldByName("DAY")->SetAsString("2024-05-01");
    data->FieldByName("DONE")->SetAsString("False");
    data->Post();
    auto* source = new TDataSource(Form);
    source->SetAutoEdit(false);
    source->SetDataSet(data);
    int top = 0;
    // Binds a control to a field and places it 25 below the one before. The edit type is set only
    // for types derived from TKVFocusLook; for others, such as the check box, that branch is
    // dropped at compile time, so the lambda still compiles for them.
    auto bind = [&](auto* control, const char* field, TEditTypes kind = etString) {
        control->SetTop(top += 25);
        control->SetDataSource(source);
        control->SetDataField(field);
        if constexpr (std::is_base_of_v<TKVFocusLook, std::remove_pointer_t<decltype(control)>>)
            control->SetEditType(kind);
        return control;
    };
    TKVDBEdit* name = bind(new TKVDBEdit(Form), "NAME");
    TKVDBEdit* qty = bind(new TKVDBEdit(Form), "QTY", etInteger);
    TKVDBEdit* day = bind(new TKVDBEdit(Form), "DAY", etDate);
    TKVDBComboEdit* nameBox = bind(new TKVDBComboEdit(Form), "NAME");
    TKVDBComboEdit* dayBox = bind(new TKVDBComboEdit(Form), "DAY", etDate);
    TDBCheckBox* done = bind(new TDBCheckBox(Form), "DONE");
    // BackspaceThenAll separates the two integer cases: the same typing is undone by Esc only if
    // the whole text is selected when Esc arrives.
    enum class TTyping { None, Backspace, BackspaceThenAll, Toggle };
    const struct {
        const char* What;
        TControl* Control;
        TTyping Typing;
        bool Takes;
    } cases[] = {
        {"text, nothing typed", name, TTyping::None, false},
        {"text, typed", name, TTyping::Backspace, true},
        {"integer, typed", qty, TTyping::Backspace, false},
        {"integer, typed then all selected", qty, TTyping::BackspaceThenAll, true},
        {"date, typed", day, TTyping::Backspace, false},
        {"text button edit, typed", nameBox, TTyping::Backspace, true},
        {"date button edit, typed", dayBox, TTyping::Backspace, false},
        {"check box, toggled", done, TTyping::Toggle, false},
    };
    ASSERT_TRUE(ShowActive(Form));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        // Cancel throws away what the previous case typed, so each case starts from the posted
        // record. Edit must follow because the source does not start editing by itself.
        data->Cancel();
        data->Edit();
        c.Control->SetFocus();
        // Null for the check box, which has no line edit. Its checked state, as "0" or "1", then
        // stands in for the text, so all cases compare strings.
        auto* line = qobject_cast<QLineEdit*>(c.Control->Widget());
        auto shown = [&] { return line ? line->text() : QString::number(done->isChecked()); };
        const QString stored = shown();
        // With the caret at the end Backspace takes one character, "120" becoming "12", instead of
        // deleting a text selected on entry.
        if (line)
            line->setCursorPosition(static_cast<int>(stored.size()));
        if (c.Typing == TTyping::Toggle)
            Press(Qt::Key_Space);
        else if (c.Typing != TTyping::None)
            Press(Qt::Key_Backspace);
        if (c.Typing == TTyping::BackspaceThenAll)
            line->selectAll();
        // A case whose typing had no effect would prove nothing about Esc, so the test stops here
        // if the shown value did not change as planned.
        ASSERT_EQ(shown() != stored, c.Typing != TTyping::None) << "the typing took";
        // Asked before the key is pressed, because Esc itself may undo the typing the answer
        // depends on. The two checks below then hold the prediction against what the key did.
        const bool takes = TakesEscape(c.Control);
        const QString typed = shown();
        Press(Qt::Key_Escape);
        EXPECT_EQ(takes, c.Takes);
        EXPECT_EQ(shown(), c.Takes ? stored : typed) << "what Esc did";
    }
    data->Cancel();
}

namespace {
enum class TPasteRoute { ShiftInsert, CtrlVOverAll, CtrlVTyped, Menu, Drop };

// Pastes the clipboard into the control through one route; the edit holds "9", the caret at its end.
void PasteBy(TPasteRoute route, TControl* control, QLineEdit* line) {
    // The "9" is set directly and not typed, so each route begins with the same text and caret,
    // whatever the previous paste left in the edit.
    control->SetFocus();
    line->setText("9");
    line->setCursorPosition(1);
    switch (route) {
        case TPasteRoute::ShiftInsert: Press(Qt::Key_Insert, Qt::ShiftModifier); break;
        case TPasteRoute::CtrlVOverAll:
            line->selectAll();
            Press(Qt::Key_V, Qt::ControlModifier);
            break;
        case TPasteRoute::CtrlVTyped: Press(Qt::Key_V, Qt::ControlModifier); break;
        case TPasteRoute::Menu: {
            // A context menu event sent to the edit opens its standard menu, which is then found
            // as the active popup. The ASSERT leaves only this helper, not the test that calls it,
            // and needs the helper to return void.
            const QPoint at = line->rect().center();
            QContextMenuEvent event(QContextMenuEvent::Mouse, at, line->mapToGlobal(at));
            QCoreApplication::sendEvent(line, &event);
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            // Compares the beginning only, as Qt can append the shortcut to the action's text. The
            // match relies on Qt's untranslated English menu.
            for (QAction* action : menu->actions())
                if (action->text().startsWith("&Paste"))
                    action->trigger();
            menu->close();
            break;
        }
        case TPasteRoute::Drop: {
            // The events only point to this object, so it has to outlive both of them. The enter
            // event goes first, as in a real drag, and the drop follows at the same point.
            QMimeData data;
            data.setText(QGuiApplication::clipboard()->text());
            // Two pixels from the right edge lies behind the "9", so the dropped text is added at
            // the end as with the other routes.
            const QPoint at(line->width() - 2, line->height() / 2);
            QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(line, &enter);
            QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(line, &drop);
            break;
        }
    }
}
}  // namespace

// Every way of pasting passes the key filter as typing does; text fields paste as they are.
TEST_F(KVEditTest, PastesPassTheKeyFilterByEveryRoute) {
    // Set once for the whole test, as no route changes the clipboard. In a number edit "1e-200x:"
    // loses 'e', 'x' and ':', which gives "91-200" after the "9" and "1-200" when the "9" was
    // selected and replaced.
    QGuiApplication::clipboard()->setText("1e-200x:");
    auto* edit = AddEdit(etFloat, 0);
    auto* combo = new TKVComboBox(Form);
    combo->SetEditType(etFloat);
    combo->SetTop(30);
    auto* button = new TKVComboEdit(Form);
    button->SetEditType(etFloat);
    button->SetTop(60);
    auto* time = new TKVLComboEdit(Form);
    time->SetEditType(etTime);
    time->SetTop(90);
    auto* text = AddEdit(etString, 120);
    ASSERT_TRUE(ShowActive(Form));
    // The order matters: the expected texts of each control are listed by route and looked up with
    // the same index.
    const TPasteRoute routes[] = {TPasteRoute::ShiftInsert, TPasteRoute::CtrlVOverAll, TPasteRoute::CtrlVTyped,
                                  TPasteRoute::Menu, TPasteRoute::Drop};
    // Ctrl+V pastes as every other route does.
    struct {
        // Control receives the focus and Line holds the text. They are the same object except for
        // the combo box, whose text sits in its edit part.
        const char* What;
        TControl* Control;
        QLineEdit* Line;
        QStringList Expected;  // by route
    } controls[] = {
        {"float edit", edit, edit, {"91-200", "1-200", "91-200", "91-200", "91-200"}},
        {"float combo box", combo, combo->EditPart(), {"91-200", "1-200", "91-200", "91-200", "91-200"}},
        {"float button edit", button, button, {"91-200", "1-200", "91-200", "91-200", "91-200"}},
        {"time label edit", time, time, {"91200:", "1200:", "91200:", "91200:", "91200:"}},
        {"text edit", text, text, {"91e-200x:", "1e-200x:", "91e-200x:", "91e-200x:", "91e-200x:"}},
    };
    for (const auto& c : controls)
        for (size_t r = 0; r < std::size(routes); ++r) {
            PasteBy(routes[r], c.Control, c.Line);
            EXPECT_EQ(c.Line->text(), c.Expected[static_cast<int>(r)]) << c.What << ", route " << r;
        }
}

// The platform's editing keys act in the filtered edits as in any line edit; the filter still
// refuses what it refuses.
TEST_F(KVEditTest, EditingKeysWorkInNumberMoneyAndDateEdits) {
    auto* number = AddEdit(etFloat, 0);
    auto* whole = AddEdit(etInteger, 30);
    auto* day = AddEdit(etDate, 60);
    auto* money = new TKVComboEdit(Form);
    money->SetEditType(etFloat);
    money->SetTop(90);
    auto* rate = new TKVLComboEdit(Form);
    rate->SetEditType(etFloat);
    rate->SetTop(120);
    auto* combo = new TKVComboBox(Form);
    combo->SetEditType(etInteger);
    combo->SetTop(150);
    ASSERT_TRUE(ShowActive(Form));
    const std::pair<const char*, TCustomEdit*> edits[] = {
        {"float edit", number}, {"integer edit", whole}, {"date edit", day},
        {"money button edit", money}, {"label edit", rate},
    };
    // Runs one chain of editing keys in which each step works on the text, selection or clipboard
    // left by the step before, so the steps cannot be reordered. The focus widget and the line
    // edit are separate arguments because a combo box has its text in an inner edit.
    const auto check = [](const char* what, QWidget* focus, QLineEdit* line) {
        focus->setFocus();
        line->setText("15");
        line->end(false);
        Press(Qt::Key_A, Qt::ControlModifier);
        Type("10");
        EXPECT_EQ(line->text(), "10") << what << ": Ctrl+A, then 10 over 15";
        // Selects the "0" of "10" by moving left from the end, so the copy must put exactly "0" on
        // the clipboard.
        Press(Qt::Key_Left, Qt::ShiftModifier);
        Press(Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), "0") << what << ": Shift+Left, Ctrl+C";
        // Extends the same selection to the start. All of "10" is now selected, and the cut leaves
        // the edit empty with "10" on the clipboard.
        Press(Qt::Key_Home, Qt::ShiftModifier);
        Press(Qt::Key_X, Qt::ControlModifier);
        EXPECT_EQ(line->text(), "") << what << ": Shift+Home, Ctrl+X";
        EXPECT_EQ(QGuiApplication::clipboard()->text(), "10") << what;
        Press(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(line->text(), "10") << what << ": Ctrl+Z";
        // Clears a selection the undo may have left. With the whole text selected the letter below
        // could pass the filter of a number edit and replace it.
        line->end(false);
        Type("a");
        EXPECT_EQ(line->text(), "10") << what << ": a letter is still refused";
        // The clipboard still holds "10" from the cut, so the paste at the end doubles the text.
        Press(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(line->text(), "1010") << what << ": Ctrl+V";
    };
    for (const auto& [what, edit] : edits)
        check(what, edit, edit);
    check("integer combo box", combo, combo->EditPart());
}
