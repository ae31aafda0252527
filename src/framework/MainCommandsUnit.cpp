#include "MainCommandsUnit.h"

#include <initializer_list>

#include "ComCtrlsUnit.h"
#include "MenusUnit.h"

namespace {
bool HasTag(const TComponent* c, std::initializer_list<int> tags) {
    for (int t : tags)
        if (c->Tag() == t)
            return true;
    return false;
}

void Switch(TToolBar* toolBar, TMainMenu* mainMenu, bool enable, bool useB, int& countB, int& countA,
            std::initializer_list<int> menuTags, std::initializer_list<int> buttonTags) {
    if (!mainMenu)
        return;
    int& count = useB ? countB : countA;
    if (enable)
        --count;
    if (count == 0) {
        TMenuItem* top = mainMenu->Items();
        for (int i = 0; i < top->Count(); ++i) {
            TMenuItem* group = top->Items(i);
            for (int j = 0; j < group->Count(); ++j)
                if (HasTag(group->Items(j), menuTags))
                    group->Items(j)->SetEnabled(enable);
        }
        if (toolBar)
            for (int i = 0; i < toolBar->ButtonCount(); ++i)
                if (HasTag(toolBar->Buttons(i), buttonTags))
                    toolBar->Buttons(i)->SetEnabled(enable);
    }
    if (!enable)
        ++count;
}
}  // namespace

void SetMainCommandsEnabled(TToolBar* ToolBar, TMainMenu* MainMenu, bool Enable, bool UseB, int& CountB,
                            int& CountA) {
    if (UseB)
        Switch(ToolBar, MainMenu, Enable, true, CountB, CountA, {200, 300}, {200});
    else
        Switch(ToolBar, MainMenu, Enable, false, CountB, CountA, {100, 300}, {100, 300});
}

void SetMainMenuGroupEnabled(TToolBar* ToolBar, TMainMenu* MainMenu, bool Enable, bool UseB, int& CountB,
                             int& CountA) {
    if (UseB)
        Switch(ToolBar, MainMenu, Enable, true, CountB, CountA, {20, 300}, {20, 300});
    else
        Switch(ToolBar, MainMenu, Enable, false, CountB, CountA, {10, 300}, {10, 300});
}
