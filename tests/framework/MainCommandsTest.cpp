/*
 * Tests two functions that enable or disable main menu items and tool buttons by their tags while
 * windows of a group are open. A small main window carries the same tags in its menu and its tool
 * bar, and the tests compare the enabled states of both after each step. The two counters belong
 * to the caller and must be passed on from call to call, because they decide when a group is
 * enabled again.
 */
#include <gtest/gtest.h>

#include "ComCtrlsUnit.h"
#include "FormsUnit.h"
#include "MainCommandsUnit.h"
#include "MenusUnit.h"

namespace {
// The form owns the menu, the tool bar and the buttons, and the menu owns its items, so freeing
// the form is the one release needed.
struct MainWindow {
    MainWindow() {
        form = new TForm(nullptr);
        menu = new TMainMenu(form);
        bar = new TToolBar(form);
        auto* group = new TMenuItem(menu);
        group->SetCaption("系统");
        menu->Items()->Add(group);
        // This order fixes the positions in the expected lists. Tags 100, 200 and 300 serve the
        // first test and 300, 10 and 20 the second; the item tagged 0 stays enabled throughout.
        for (int tag : {100, 200, 300, 10, 20, 0}) {
            auto* item = new TMenuItem(menu);
            item->SetCaption(QString::number(tag));
            item->SetTag(tag);
            group->Add(item);
            items.push_back(item);
            auto* button = new TToolButton(form);
            button->SetParent(bar);
            button->SetTag(tag);
            buttons.push_back(button);
        }
    }
    ~MainWindow() { form->Free(); }
    // Enabled states of the menu items and the tool buttons, in tag order 100 200 300 10 20 0.
    std::vector<bool> Items() const {
        std::vector<bool> out;
        for (auto* i : items)
            out.push_back(i->Enabled());
        return out;
    }
    std::vector<bool> Buttons() const {
        std::vector<bool> out;
        for (auto* b : buttons)
            out.push_back(b->Enabled());
        return out;
    }
    TForm* form;
    TMainMenu* menu;
    TToolBar* bar;
    std::vector<TMenuItem*> items;
    std::vector<TToolButton*> buttons;
};
using B = std::vector<bool>;
}  // namespace

TEST(SetMainCommandsEnabled, GroupStaysDisabledUntilItsLastWindowCloses) {
    MainWindow w;
    int countB = 0, countA = 0;
    // The first flag tells enable from disable, the second picks the group. With the second flag
    // false, tags 100 and 300 go off and countA rises to 1.
    SetMainCommandsEnabled(w.bar, w.menu, false, false, countB, countA);  // first window of group A
    EXPECT_EQ(w.Items(), (B{false, true, false, true, true, true}));
    EXPECT_EQ(w.Buttons(), (B{false, true, false, true, true, true}));
    SetMainCommandsEnabled(w.bar, w.menu, false, false, countB, countA);  // second window
    EXPECT_EQ(countA, 2);
    // countA falls from 2 to 1, so the group stays disabled; the next call brings it to 0 and
    // enables it.
    SetMainCommandsEnabled(w.bar, w.menu, true, false, countB, countA);   // one closes
    EXPECT_EQ(w.Items(), (B{false, true, false, true, true, true}));
    SetMainCommandsEnabled(w.bar, w.menu, true, false, countB, countA);   // the last closes
    EXPECT_EQ(w.Items(), (B{true, true, true, true, true, true}));
    EXPECT_EQ(w.Buttons(), (B{true, true, true, true, true, true}));
    EXPECT_EQ(countA, 0);

    // For the other group the menu loses 200 and 300, but the tool bar loses only 200: button 300
    // stays enabled.
    SetMainCommandsEnabled(w.bar, w.menu, false, true, countB, countA);
    EXPECT_EQ(w.Items(), (B{true, false, false, true, true, true}));
    EXPECT_EQ(w.Buttons(), (B{true, false, true, true, true, true}));
    EXPECT_EQ(countB, 1);

    // Without a menu the call leaves the counter at 1, although the tool bar is given.
    SetMainCommandsEnabled(w.bar, nullptr, false, true, countB, countA);
    EXPECT_EQ(countB, 1);
}

TEST(SetMainMenuGroupEnabled, SecondPairTags) {
    MainWindow w;
    int countB = 0, countA = 0;
    // Here the second flag chooses between tags 20 and 10, and 300 goes off with either. The
    // enabling call in between resets the first pair, so the last check sees 10 and 300 alone.
    SetMainMenuGroupEnabled(w.bar, w.menu, false, true, countB, countA);
    EXPECT_EQ(w.Items(), (B{true, true, false, true, false, true}));
    EXPECT_EQ(w.Buttons(), (B{true, true, false, true, false, true}));
    SetMainMenuGroupEnabled(w.bar, w.menu, true, true, countB, countA);
    SetMainMenuGroupEnabled(w.bar, w.menu, false, false, countB, countA);
    EXPECT_EQ(w.Items(), (B{true, true, false, false, true, true}));
}
