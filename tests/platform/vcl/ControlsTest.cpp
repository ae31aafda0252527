/*
 * Exercises the visual controls one by one, mostly on a shown form with simulated keys and clicks.
 * A recurring point is the difference between what the user does and what code does: limits,
 * change events and page vetoes apply to the user, while setters often bypass them. The colour,
 * key and mask tests check the translations between VCL values and Qt's. Controls are usually
 * owned by the fixture's form, so freeing the form ends their life too.
 */
#include <gtest/gtest.h>

#include <QTabBar>

#include "ButtonsUnit.h"
#include "ComCtrlsUnit.h"
#include "ExtCtrlsUnit.h"
#include "GbkTextUnit.h"
#include "MaskUnit.h"
#include "VclTestSupport.h"

namespace {
// A shown, active form for controls that need the focus; freed at the end of the test.
struct TFormFixture : ::testing::Test {
    // A new form for each test; the controls made with it as owner need no delete of their own.
    TForm* Form = new TForm(nullptr);
    void TearDown() override { Form->Free(); }
};
}  // namespace

TEST(TColor, ConversionsAndSystemColours) {
    // Red is in the lowest byte and blue in the highest: F8, FC, E2 becomes E2FCF8, the reverse of
    // the usual RGB notation.
    EXPECT_EQ(RGBColor(0xF8, 0xFC, 0xE2), 0xE2FCF8);
    EXPECT_EQ(ColorToQColor(0xE2FCF8), QColor(0xF8, 0xFC, 0xE2));
    EXPECT_EQ(QColorToColor(QColor(0x12, 0x34, 0x56)), 0x563412);
    EXPECT_EQ(ColorToQColor(clAqua), QColor(0, 255, 255));
    EXPECT_TRUE(IsSystemColor(clBtnFace));
    EXPECT_FALSE(IsSystemColor(clWhite));
    // A system colour is a reference to the palette and is looked up at conversion.
    EXPECT_EQ(ColorToQColor(clBtnFace), QApplication::palette().color(QPalette::Button));
    EXPECT_EQ(ColorToRGB(clWindow), QColorToColor(QApplication::palette().color(QPalette::Base)));
}

TEST(Keys, ShortCutsAndKeyCodes) {
    // The Alt flag 0x8000 plus the Down key 0x28: 32768 + 40 = 32808.
    EXPECT_EQ(ShortCut(VK::Down, ssAlt), 32808);
    EXPECT_EQ(ShortCutToText(ShortCut(VK::F5, ssCtrl)), QStringLiteral("Ctrl+F5"));
    QKeyEvent f12(QEvent::KeyPress, Qt::Key_F12, Qt::NoModifier);
    EXPECT_EQ(VirtualKeyOf(&f12), VK::F12);
    QChar ch;
    QKeyEvent ctrlC(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier, "c");
    ASSERT_TRUE(TypedCharOf(&ctrlC, ch));
    // Ctrl+C arrives as control character 3, C being the third letter, although the event's text
    // is "c".
    EXPECT_EQ(ch.unicode(), 3);
    QKeyEvent altX(QEvent::KeyPress, Qt::Key_X, Qt::AltModifier, "x");
    // A key pressed with Alt is not typed text.
    EXPECT_FALSE(TypedCharOf(&altX, ch));
}

TEST(GbkByteLength, CountsGbkBytes) {
    EXPECT_EQ(GbkByteLength(""), 0);
    EXPECT_EQ(GbkByteLength("abc"), 3);
    // Four Chinese characters of two bytes each; the mixed text below has three ASCII bytes and
    // two such characters, 3 + 4 = 7.
    EXPECT_EQ(GbkByteLength("青岚送水"), 8);
    EXPECT_EQ(GbkByteLength("A区-3号"), 7);
    EXPECT_EQ(GbkByteLength(QString::fromUcs4(U"\U0001F600")), 1);  // no GBK code: one "?"
}

TEST_F(TFormFixture, EditLimitsTypedTextInGbkBytesAndKeepsItsCharCase) {
    auto* edit = new TEdit(Form);
    int changes = 0;
    edit->OnChange = [&](TObject*) { ++changes; };
    edit->SetMaxLength(4);
    ASSERT_TRUE(ShowActive(Form));
    edit->SetFocus();
    // "ab" takes two bytes and 中 two more, which fills the limit of 4; 文 would need bytes 5 and 6
    // and is refused.
    Type("ab中文");
    EXPECT_EQ(edit->Text(), QStringLiteral("ab中"));
    edit->SetText("程序可以写得更长");  // the limit is for the user only
    EXPECT_EQ(edit->Text(), QStringLiteral("程序可以写得更长"));
    // Three accepted characters and one SetText; the refused character raises no event.
    EXPECT_EQ(changes, 4);
    edit->SetMaxLength(0);
    edit->SetCharCase(TEditCharCase::ecUpperCase);
    EXPECT_EQ(edit->Text(), QStringLiteral("程序可以写得更长"));
    edit->Clear();
    Type("ab1");
    EXPECT_EQ(edit->Text(), QStringLiteral("AB1"));
    edit->SetPasswordChar(QLatin1Char('*'));
    EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
}

TEST_F(TFormFixture, ColorReadOnlyEnabledAndVisibleAreTheControlsOwn) {
    auto* panel = new TPanel(Form);
    auto* edit = new TEdit(Form);
    edit->SetParent(panel);
    edit->SetColor(0xE2FCF8);
    EXPECT_EQ(edit->Color(), 0xE2FCF8);
    EXPECT_EQ(edit->palette().color(QPalette::Base), QColor(0xF8, 0xFC, 0xE2));
    // An edit whose colour was never set answers the system colour, not a resolved value.
    EXPECT_EQ(TEdit(nullptr).Color(), clWindow);
    EXPECT_EQ(panel->Color(), clBtnFace);
    panel->SetEnabled(false);
    // Enabled is the control's own setting, while Qt's isEnabled also takes the disabled panel
    // into account. Visible and CanFocus differ in the same way below.
    EXPECT_TRUE(edit->Enabled());
    EXPECT_FALSE(edit->isEnabled());
    panel->SetVisible(false);
    EXPECT_TRUE(edit->Visible());
    EXPECT_FALSE(edit->CanFocus());
    edit->SetReadOnly(true);
    EXPECT_TRUE(edit->ReadOnly());
}

TEST_F(TFormFixture, ComboBoxRaisesOnChangeOnlyForTheUsersChanges) {
    auto* combo = new TComboBox(Form);
    QStringList log;
    combo->OnChange = [&](TObject*) { log << "change " + combo->Text(); };
    combo->Items().SetCommaText("桶装水,矿泉水,纯净水");
    combo->SetItemIndex(1);
    combo->SetText("纯净水");
    // Setting a text that is in the list also selects its item.
    EXPECT_EQ(combo->ItemIndex(), 2);
    ASSERT_TRUE(ShowActive(Form));
    combo->SetFocus();
    EXPECT_TRUE(log.isEmpty());
    // Up moves from item 2 to item 1; the typed letter is then added to that item's text. Both are
    // the user's changes and are logged, unlike the setters above.
    Press(Qt::Key_Up);
    Type("A");
    EXPECT_EQ(log, QStringList({"change 矿泉水", "change 矿泉水A"}));
    log.clear();
    // With OnSelect assigned, choosing an item raises it and not OnChange, although both handlers
    // are set.
    combo->OnSelect = [&](TObject*) { log << "select " + combo->Text(); };
    Press(Qt::Key_Up);
    EXPECT_EQ(log, QStringList({"select 桶装水"}));

    combo->SetStyle(TComboBoxStyle::csDropDownList);
    combo->SetText("不存在");
    // A drop-down list cannot hold a text outside its items, so nothing stays selected.
    EXPECT_EQ(combo->ItemIndex(), -1);
    combo->SetText("矿泉水");
    EXPECT_EQ(combo->ItemIndex(), 1);
}

TEST_F(TFormFixture, CheckAndRadioButtonsClickOnEveryChangeOfState) {
    auto* check = new TCheckBox(Form);
    auto* group = new TRadioGroup(Form);
    int checkClicks = 0, groupClicks = 0;
    check->OnClick = [&](TObject*) { ++checkClicks; };
    group->OnClick = [&](TObject*) { ++groupClicks; };
    group->Items().SetCommaText("现金,记账");
    check->SetChecked(true);
    // Setting the same state again is no change and raises no click; with the mouse click below
    // that makes two.
    check->SetChecked(true);
    group->SetItemIndex(1);
    ASSERT_TRUE(ShowActive(Form));
    // A check box reacts to clicks on its mark and caption, not over its full width, so the click
    // goes near the left edge.
    QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(5, check->height() / 2));
    group->Buttons(0)->click();
    EXPECT_EQ(checkClicks, 2);
    EXPECT_FALSE(check->Checked());
    EXPECT_EQ(groupClicks, 2);
    EXPECT_EQ(group->ItemIndex(), 0);
}

TEST_F(TFormFixture, PageControlAsksOnChangingBeforeTheUserChangesPage) {
    auto* pages = new TPageControl(Form);
    pages->resize(300, 200);
    auto* first = new TTabSheet(Form);
    first->SetCaption("主档");
    first->SetPageControl(pages);
    auto* second = new TTabSheet(Form);
    second->SetCaption("明细");
    second->SetPageControl(pages);
    bool allow = false;
    int changes = 0;
    // The handler reads allow through its reference capture, so the same handler first vetoes the
    // change and later permits it.
    pages->OnChanging = [&](TObject*, bool& a) { a = allow; };
    pages->OnChange = [&](TObject*) { ++changes; };
    ASSERT_TRUE(ShowActive(Form));
    // The tab's position is taken after the form is shown, when the tab bar has its layout.
    const QPoint tab2 = pages->tabBar()->tabRect(1).center();
    QTest::mouseClick(pages->tabBar(), Qt::LeftButton, {}, tab2);
    EXPECT_EQ(pages->ActivePage(), first);
    allow = true;
    QTest::mouseClick(pages->tabBar(), Qt::LeftButton, {}, tab2);
    EXPECT_EQ(pages->ActivePage(), second);
    EXPECT_EQ(second->PageIndex(), 1);
    pages->SetActivePageIndex(0);
    // Only the permitted click counts: neither the vetoed one nor SetActivePageIndex raises
    // OnChange.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(pages->tabText(0), QStringLiteral("主档"));
}

TEST(TTreeView, NodesInTreeOrderAndEvents) {
    TTreeView tree(nullptr);
    TTreeNode* root = tree.Items().Add(nullptr, "全部");
    TTreeNode* a = tree.Items().AddChild(root, "A");
    TTreeNode* a1 = tree.Items().AddChild(a, "A1");
    TTreeNode* b = tree.Items().AddChildObject(root, "B", &tree);
    EXPECT_EQ(tree.Items().Count(), 4);
    // Tree order is depth first: 全部 0, A 1, A1 2, B 3. The node after A1 is therefore its parent's
    // sibling.
    EXPECT_EQ(a1->GetNext(), b);
    EXPECT_EQ(b->AbsoluteIndex(), 3);
    EXPECT_EQ(a1->Level(), 2);
    EXPECT_EQ(b->Data(), &tree);
    // The new node goes in front of A, which makes five nodes in all.
    EXPECT_EQ(tree.Items().Insert(a, "0")->GetNextSibling(), a);
    QStringList log;
    tree.OnChange = [&](TObject*, TTreeNode* n) { log << n->Text(); };
    tree.OnExpanding = [&](TObject*, TTreeNode* n, bool& allow) { allow = n != a; };
    b->SetSelected(true);
    EXPECT_EQ(tree.Selected(), b);
    EXPECT_EQ(log, QStringList({"B"}));
    // The recursive expansion asks OnExpanding node by node; a refusal for A does not stop the
    // root.
    root->Expand(true);
    EXPECT_TRUE(root->Expanded());
    EXPECT_FALSE(a->Expanded());
    a->Delete();
    // Deleting A takes A1 with it: 5 - 2 = 3.
    EXPECT_EQ(tree.Items().Count(), 3);
}

// The digit signs swap: 0 is a required digit in a VCL mask and 9 an optional one, while Qt means
// the opposite. The middle part, which says whether literals are kept, has no place in a Qt mask
// and is dropped; the last part is the blank character, "_" when none is given.
TEST(Mask, EditMasksBecomeQtInputMasks) {
    struct TCase {
        const char* Vcl;
        const char* Qt;
    } cases[] = {{"!9999-99-99;1;_", "0000-00-00;_"}, {"0000/00/00;0;_", "9999/99/99;_"},
                 {">LL-000;1; ", ">AA-999; "},      {"\\A(ccc);1;*", "\\A(xxx);*"},
                 {"<>aaaa", "!nnnn;_"},               {"", ""}};
    for (const TCase& c : cases)
        EXPECT_EQ(QtInputMaskOf(c.Vcl), QString::fromLatin1(c.Qt)) << c.Vcl;
}

TEST_F(TFormFixture, MaskEditKeepsOrDropsLiterals) {
    auto* edit = new TMaskEdit(Form);
    // The 0 in the second part leaves the literals out of MaskedText; EditText shows them all the
    // same.
    edit->SetEditMask("0000-00-00;0;_");
    ASSERT_TRUE(ShowActive(Form));
    edit->SetFocus();
    // Typing must begin at the first position for the digits to fall into place.
    edit->setCursorPosition(0);
    Type("202405");
    EXPECT_EQ(edit->EditText(), QStringLiteral("2024-05-__"));
    // Six of eight required digits are typed, so the day is still blank.
    EXPECT_THROW(edit->ValidateEdit(), EDBEditError);
    Type("01");
    EXPECT_EQ(edit->MaskedText(), QStringLiteral("20240501"));
    EXPECT_NO_THROW(edit->ValidateEdit());
    edit->SetEditMask("0000-00-00;1;_");
    edit->SetText("2024-05-01");
    EXPECT_EQ(edit->MaskedText(), QStringLiteral("2024-05-01"));
}

TEST_F(TFormFixture, SpeedButtonsOfAGroupAreDownOneAtATime) {
    auto* a = new TSpeedButton(Form);
    auto* b = new TSpeedButton(Form);
    a->SetGroupIndex(1);
    b->SetGroupIndex(1);
    int clicks = 0;
    b->OnClick = [&](TObject*) { ++clicks; };
    a->SetDown(true);
    ASSERT_TRUE(ShowActive(Form));
    QTest::mouseClick(b, Qt::LeftButton);
    // The second click on a button already down leaves it down, but still counts as a click.
    QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_TRUE(b->Down());
    EXPECT_FALSE(a->Down());
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(b->focusPolicy(), Qt::NoFocus);
}

TEST_F(TFormFixture, ToolBarStatusBarAndImageList) {
    auto* images = new TImageList(Form);
    QPixmap red(32, 32);
    red.fill(Qt::red);
    EXPECT_EQ(images->Add(red), 0);
    // The 32-pixel image comes back at the list's own size of 16.
    TBitmap back;
    ASSERT_TRUE(images->GetBitmap(0, back));
    EXPECT_EQ(back.size(), QSize(16, 16));
    EXPECT_FALSE(images->GetBitmap(1, back));

    auto* bar = new TToolBar(Form);
    bar->SetImages(images);
    auto* add = new TToolButton(bar);
    add->SetName("button_add");
    add->SetCaption("增加");
    add->SetImageIndex(0);
    // A button may be created on the bar or moved there with SetParent; both count as its buttons,
    // in order of arrival.
    auto* del = new TToolButton(Form);
    del->SetParent(bar);
    EXPECT_EQ(bar->ButtonCount(), 2);
    EXPECT_EQ(bar->Buttons(1), del);
    EXPECT_EQ(add->focusPolicy(), Qt::NoFocus);
    EXPECT_FALSE(add->icon().isNull());

    auto* status = new TStatusBar(Form);
    status->AddPanel()->SetText("用户: 张三");
    status->AddPanel()->SetWidth(120);
    status->Panels(1)->SetText("2024-05-01");
    EXPECT_EQ(status->Panels(0)->Text(), QStringLiteral("用户: 张三"));
    EXPECT_EQ(status->Panels(1)->Text(), QStringLiteral("2024-05-01"));
    EXPECT_EQ(status->Panels(1)->Width(), 120);
}

TEST(TTimer, RaisesOnTimerThroughTheGuard) {
    TExceptionRecorder rec;
    TTimer timer(nullptr);
    timer.SetInterval(5);
    int ticks = 0;
    timer.OnTimer = [&](TObject*) {
        // One tick throws. The exception has to be reported once and the timer must go on, or the
        // third tick would not come.
        if (++ticks == 2)
            throw Exception("计时器出错");
    };
    // Runs the event loop until the condition holds, at most 2000 milliseconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 3; }, 2000));
    timer.SetEnabled(false);
    EXPECT_EQ(rec.messages, QStringList({"计时器出错"}));
}

TEST(TLabel, CaptionHidesTheAcceleratorMark) {
    TLabel label(nullptr);
    label.SetCaption("客户(&C) && 地址");
    // The single & is a mark and disappears, and a doubled one shows as one &. Caption still gives
    // the text as it was set.
    EXPECT_EQ(label.text(), QStringLiteral("客户(C) & 地址"));
    EXPECT_EQ(label.Caption(), QStringLiteral("客户(&C) && 地址"));
}
