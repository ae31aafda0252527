#include <gtest/gtest.h>

#include "KVLEditUnit.h"
#include "MemDataSetUnit.h"
#include "SharedState.h"
#include "VclTestSupport.h"

namespace {
// A form over a one-row dataset (NAME text, DAY date) with a data source that does not start editing.
struct ButtonEditTest : ::testing::Test {
    TExceptionRecorder Errors;
    TForm* Form = new TForm(nullptr);
    TMemDataSet* Data = new TMemDataSet(Form);
    TDataSource* Source = new TDataSource(Form);
    TEdit* Other = new TEdit(Form);

    void SetUp() override {
        ResetSharedState();
        Data->AddField("NAME", ftString, 20);
        Data->AddField("DAY", ftDate);
        Data->CreateDataSet();
        Data->Append();
        Data->FieldByName("NAME")->SetAsString("张三");
        Data->FieldByName("DAY")->SetAsString("2024-05-01");
        Data->Post();
        Source->SetAutoEdit(false);
        Source->SetDataSet(Data);
        Other->SetTop(200);
    }
    void TearDown() override { Form->Free(); }
    template <class T>
    T* Bound(const QString& field, TEditTypes kind, int top) {
        auto* e = new T(Form);
        e->SetTop(top);
        e->SetEditType(kind);
        e->SetDataSource(Source);
        e->SetDataField(field);
        return e;
    }
};
}  // namespace

TEST_F(ButtonEditTest, AltDownClicksTheButtonWhileItIsShown) {
    auto* edit = Bound<TKVDBComboEdit>("NAME", etString, 0);
    auto* label = new TKVLComboEdit(Form);
    label->SetTop(30);
    QList<TObject*> clicks;
    edit->OnButtonClick = [&](TObject* sender) { clicks << sender; };
    label->OnKeyDown = [&](TObject* sender, WORD& key, TShiftState) {
        if (key == VK::Down)
            clicks << sender;
    };
    ASSERT_TRUE(ShowActive(Form));
    edit->SetFocus();
    Press(Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(clicks, QList<TObject*>({edit}));
    edit->SetButtonEnabled(false);
    EXPECT_EQ(edit->ButtonWidth(), 0);
    Press(Qt::Key_Down, Qt::AltModifier);
    QTest::mouseClick(edit->Button(), Qt::LeftButton);
    EXPECT_EQ(clicks.size(), 1);
    label->SetFocus();
    Press(Qt::Key_Down, Qt::AltModifier);  // a label-button edit has no click key: the key goes on
    EXPECT_EQ(clicks, QList<TObject*>({edit, label}));
}

TEST_F(ButtonEditTest, TheButtonBoxSitsAtTheRightEndBesideTheTextArea) {
    auto* edit = new TKVComboEdit(Form);
    edit->resize(135, 20);
    edit->SetButtonWidth(19);
    EXPECT_EQ(edit->ButtonBoxRect(), QRect(112, 0, 19, 16));
    EXPECT_EQ(edit->TextAreaWidth(), 110);
    EXPECT_EQ(edit->textMargins().right(), 21);
    edit->SetButtonEnabled(false);
    edit->SetButtonEnabled(true);
    EXPECT_EQ(edit->ButtonWidth(), 21);  // the width of creation, not the window's 19
    EXPECT_TRUE(edit->ButtonEnabled());
    Form->SetEnabled(false);  // the button's own setting, not its window's
    EXPECT_TRUE(edit->ButtonEnabled());
    Form->SetEnabled(true);
    edit->SetGlyphKind(gkEllipsis);
    EXPECT_FALSE(edit->Glyph().isNull());
    edit->SetGlyph(TBitmap(16, 16));
    EXPECT_EQ(edit->GlyphKind(), gkCustom);
}

TEST(EllipsisGlyph, ThreeDotsByTheButtonWidth) {
    const QImage dots = EllipsisGlyph(19);
    ASSERT_EQ(dots.size(), QSize(13, 4));
    QString row;
    for (int x = 0; x < dots.width(); ++x)
        row += dots.pixelIndex(x, 1) ? QLatin1Char('#') : QLatin1Char('.');
    EXPECT_EQ(row, QStringLiteral("##...##...##."));
    EXPECT_EQ(dots.pixelIndex(0, 0), 0);
    EXPECT_EQ(EllipsisGlyph(3).width(), 1);
}

TEST_F(ButtonEditTest, EscRestoresATextFieldButNotADateField) {
    auto* name = Bound<TKVDBComboEdit>("NAME", etString, 0);
    auto* day = Bound<TKVDBComboEdit>("DAY", etDate, 30);
    ASSERT_TRUE(ShowActive(Form));
    Data->Edit();
    name->SetFocus();
    name->setCursorPosition(2);
    Type("X");
    Press(Qt::Key_Escape);
    EXPECT_EQ(name->Text(), QStringLiteral("张三"));
    EXPECT_EQ(name->SelText(), QStringLiteral("张三"));
    day->SetFocus();
    day->setCursorPosition(10);
    Press(Qt::Key_Backspace);
    Press(Qt::Key_Escape);
    EXPECT_EQ(day->Text(), QStringLiteral("2024-05-0"));
}

TEST_F(ButtonEditTest, TypingWhileBrowsingChangesNothingWithoutAutoEdit) {
    auto* name = Bound<TKVDBComboEdit>("NAME", etString, 0);
    ASSERT_TRUE(ShowActive(Form));
    name->SetFocus();
    Type("X");
    EXPECT_EQ(name->Text(), QStringLiteral("张三"));
    EXPECT_EQ(Data->State(), dsBrowse);
    Source->SetAutoEdit(true);
    name->setCursorPosition(2);
    Type("X");
    EXPECT_EQ(Data->State(), dsEdit);
    EXPECT_EQ(name->Text(), QStringLiteral("张三X"));
}

TEST_F(ButtonEditTest, ABadDateKeepsTheFocusSilently) {
    auto* day = Bound<TKVDBComboEdit>("DAY", etDate, 0);
    ASSERT_TRUE(ShowActive(Form));
    Data->Edit();
    day->SetFocus();
    day->selectAll();
    Type("2024-13-40");
    Other->SetFocus();
    EXPECT_EQ(Focused(), day);
    EXPECT_EQ(day->SelText(), QStringLiteral("2024-13-40"));
    EXPECT_TRUE(Errors.messages.isEmpty());
    EXPECT_EQ(Data->FieldByName("DAY")->AsString(), QStringLiteral("2024-05-01"));
    day->selectAll();
    Type("2024-06-30");
    Other->SetFocus();
    EXPECT_EQ(Data->FieldByName("DAY")->AsString(), QStringLiteral("2024-06-30"));
}

TEST_F(ButtonEditTest, EnterGoesToTheDefaultButtonAndReachesOnKeyPressOnce) {
    auto* edit = new TKVComboEdit(Form);
    auto* ok = new TButton(Form);
    ok->SetTop(60);
    ok->SetDefault(true);
    int okClicks = 0;
    ok->OnClick = [&](TObject*) { ++okClicks; };
    QList<int> keys;
    edit->OnKeyPress = [&](TObject*, QChar& key) { keys << key.unicode(); };
    ASSERT_TRUE(ShowActive(Form));
    edit->SetFocus();
    Type("ab");
    Press(Qt::Key_Return);
    EXPECT_EQ(keys, QList<int>({'a', 'b', 13}));
    EXPECT_EQ(okClicks, 1);
    EXPECT_EQ(edit->Text(), QStringLiteral("ab"));
    edit->SetDirectInput(false);
    Type("c");
    EXPECT_EQ(edit->Text(), QStringLiteral("ab"));
}

TEST_F(ButtonEditTest, LabelButtonEditShowsItsCaptionAtTheRightEnd) {
    auto* rate = new TKVLComboEdit(Form);
    rate->resize(135, 20);
    rate->SetButtonWidth(10);
    rate->SetButtonCaption("%");
    rate->SetColor(clWhite);
    EXPECT_EQ(rate->ButtonColor(), clWhite);  // the edit's colour until one is set
    rate->SetButtonColor(clYellow);
    rate->SetEditType(etTime);
    ASSERT_TRUE(ShowActive(Form));
    const QRect label = rate->ButtonLabel()->geometry().translated(rate->ButtonBox()->pos());
    EXPECT_EQ(label.right(), 135 - 2 - 1);
    EXPECT_EQ(label.width(), 10);
    EXPECT_EQ(label.top() - rate->ButtonBox()->y(), 2);
    EXPECT_EQ(rate->ButtonLabel()->text(), QStringLiteral("%"));
    EXPECT_EQ(rate->ButtonColor(), clYellow);
    EXPECT_EQ(rate->ButtonLabel()->palette().color(QPalette::Window), QColor(255, 255, 0));
    rate->SetFocus();
    Type("12:3x");  // the time filter of the label-button edits
    EXPECT_EQ(rate->Text(), QStringLiteral("12:3"));
}
