#pragma once
// Counted switching of the main window's commands while windows of a group are open: the first
// window of a group to open disables the group's commands, the last one to close enables them.

class TToolBar;
class TMainMenu;

// Group B (UseB): second-level menu items with Tag 200 or 300 and tool buttons with Tag 200;
// group A: menu items with Tag 100 or 300 and tool buttons with Tag 100 or 300. CountB or CountA
// counts the open windows of the group. Nothing happens without a menu.
void SetMainCommandsEnabled(TToolBar* ToolBar, TMainMenu* MainMenu, bool Enable, bool UseB, int& CountB,
                            int& CountA);
// The same for the second menu and tool bar: Tag 20 (group B) or 10 (group A), and Tag 300 for both.
void SetMainMenuGroupEnabled(TToolBar* ToolBar, TMainMenu* MainMenu, bool Enable, bool UseB, int& CountB,
                             int& CountA);
