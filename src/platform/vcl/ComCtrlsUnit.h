#pragma once
// Common controls: page control with tab sheets, tree view, progress bar, tool bar with tool
// buttons, status bar with panels, month calendar.

#include <QCalendarWidget>
#include <QDate>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <memory>
#include <vector>

#include "ControlsUnit.h"
#include "ImgListUnit.h"

class TPageControl;

// A page of a page control; it joins one through SetPageControl.
class TTabSheet : public TWinControl<QWidget> {
public:
    explicit TTabSheet(TComponent* AOwner) : TWinControl<QWidget>(AOwner, nullptr) {}
    QString Caption() const { return FCaption; }
    void SetCaption(const QString& caption);
    TPageControl* PageControl() const { return FPageControl; }
    void SetPageControl(TPageControl* pageControl);
    // Placed on a page control, the sheet becomes its last page.
    void SetParent(QWidget* parent) override;
    int PageIndex() const;
    bool TabVisible() const { return FTabVisible; }
    void SetTabVisible(bool visible);

private:
    friend class TPageControl;
    QString FCaption;
    TPageControl* FPageControl = nullptr;
    bool FTabVisible = true;
};

using TTabChangingEvent = std::function<void(TObject* Sender, bool& AllowChange)>;

// OnChanging (which may refuse) and OnChange follow the user's change of page; the program's
// ActivePage changes raise neither.
class TPageControl : public TWinControl<QTabWidget> {
public:
    explicit TPageControl(TComponent* AOwner);
    int PageCount() const { return count(); }
    TTabSheet* Pages(int index) const { return dynamic_cast<TTabSheet*>(widget(index)); }
    TTabSheet* ActivePage() const { return dynamic_cast<TTabSheet*>(currentWidget()); }
    void SetActivePage(TTabSheet* page);
    int ActivePageIndex() const { return currentIndex(); }
    void SetActivePageIndex(int index);

    // Asks OnChanging; True when the page may change.
    virtual bool CanChange();
    virtual void Change();
    TTabChangingEvent OnChanging;
    TNotifyEvent OnChange;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    friend class TTabSheet;
    void InsertPage(TTabSheet* page);
    void RemovePage(TTabSheet* page);
    bool FSetting = false;
};

class TTreeView;

// A node of a tree view.
class TTreeNode : public QTreeWidgetItem {
public:
    QString Text() const { return text(0); }
    void SetText(const QString& text) { setText(0, text); }
    void* Data() const { return FData; }
    void SetData(void* data) { FData = data; }
    int ImageIndex() const { return FImageIndex; }
    void SetImageIndex(int index);
    int SelectedIndex() const { return FSelectedIndex; }
    void SetSelectedIndex(int index);

    TTreeNode* Parent() const { return static_cast<TTreeNode*>(parent()); }
    int Count() const { return childCount(); }
    TTreeNode* Item(int index) const { return static_cast<TTreeNode*>(child(index)); }
    bool HasChildren() const { return childCount() > 0; }
    int Level() const;
    int Index() const;
    int AbsoluteIndex() const;
    TTreeNode* GetFirstChild() const { return Count() ? Item(0) : nullptr; }
    TTreeNode* GetLastChild() const { return Count() ? Item(Count() - 1) : nullptr; }
    TTreeNode* GetNextSibling() const;
    TTreeNode* GetPrevSibling() const;
    // The next node in the tree's order (children first).
    TTreeNode* GetNext() const;

    bool Expanded() const { return isExpanded(); }
    void SetExpanded(bool expanded) { setExpanded(expanded); }
    void Expand(bool recurse);
    void Collapse(bool recurse);
    bool Selected() const;
    void SetSelected(bool selected);
    void MakeVisible();
    TTreeView* TreeView() const;
    void DeleteChildren();
    // Frees the node and its children.
    void Delete() { delete this; }

private:
    friend class TTreeNodes;
    TTreeNode() = default;
    void UpdateIcon();
    void* FData = nullptr;
    int FImageIndex = -1;
    int FSelectedIndex = -1;
};

class TTreeNodes {
public:
    explicit TTreeNodes(TTreeView* owner) : FOwner(owner) {}
    // A new last sibling of sibling (a top-level node when sibling is nullptr).
    TTreeNode* Add(TTreeNode* sibling, const QString& text) { return AddObject(sibling, text, nullptr); }
    TTreeNode* AddObject(TTreeNode* sibling, const QString& text, void* data);
    TTreeNode* AddChild(TTreeNode* parent, const QString& text) { return AddChildObject(parent, text, nullptr); }
    TTreeNode* AddChildObject(TTreeNode* parent, const QString& text, void* data);
    TTreeNode* AddChildFirst(TTreeNode* parent, const QString& text);
    // A new node before sibling.
    TTreeNode* Insert(TTreeNode* sibling, const QString& text);
    void Delete(TTreeNode* node) { delete node; }
    void Clear();
    // All nodes, in the tree's order.
    int Count() const;
    TTreeNode* Item(int absoluteIndex) const;
    TTreeNode* GetFirstNode() const;
    void BeginUpdate();
    void EndUpdate();

private:
    TTreeNode* NewNode(QTreeWidgetItem* parent, int index, const QString& text, void* data);
    TTreeView* FOwner;
    int FUpdateCount = 0;
};

using TTVChangedEvent = std::function<void(TObject* Sender, TTreeNode* Node)>;
using TTVExpandingEvent = std::function<void(TObject* Sender, TTreeNode* Node, bool& AllowExpansion)>;

// OnChange follows every change of the selected node; OnExpanding may refuse an expansion.
class TTreeView : public TWinControl<QTreeWidget> {
public:
    explicit TTreeView(TComponent* AOwner);
    TTreeNodes& Items() { return FItems; }
    TTreeNode* Selected() const { return static_cast<TTreeNode*>(currentItem()); }
    void SetSelected(TTreeNode* node);
    TImageList* Images() const { return FImages; }
    void SetImages(TImageList* images) { FImages = images; }
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool readOnly) { FReadOnly = readOnly; }
    void FullExpand() { expandAll(); }
    void FullCollapse() { collapseAll(); }

    TTVChangedEvent OnChange;
    TTVExpandingEvent OnExpanding;
    TTVChangedEvent OnExpanded;
    TTVChangedEvent OnCollapsed;

private:
    TTreeNodes FItems{this};
    TImageList* FImages = nullptr;
    bool FReadOnly = true;
};

class TProgressBar : public TWinControl<QProgressBar> {
public:
    explicit TProgressBar(TComponent* AOwner);
    int Min() const { return minimum(); }
    void SetMin(int v) { setMinimum(v); }
    int Max() const { return maximum(); }
    void SetMax(int v) { setMaximum(v); }
    int Position() const { return value(); }
    void SetPosition(int v) { setValue(qBound(minimum(), v, maximum())); }
    int Step() const { return FStep; }
    void SetStep(int v) { FStep = v; }
    void StepIt() { SetPosition(Position() + FStep); }
    void StepBy(int delta) { SetPosition(Position() + delta); }

private:
    int FStep = 10;
};

class TToolButton;
class TPopupMenu;

// A row of tool buttons; buttons placed on it line up in the order they are added.
class TToolBar : public TWinControl<QWidget> {
public:
    explicit TToolBar(TComponent* AOwner);
    TImageList* Images() const { return FImages; }
    void SetImages(TImageList* images);
    bool ShowCaptions() const { return FShowCaptions; }
    void SetShowCaptions(bool show);
    int ButtonCount() const { return static_cast<int>(FButtons.size()); }
    TToolButton* Buttons(int index) const { return FButtons.at(static_cast<size_t>(index)); }
    // Lines up a control placed on the tool bar.
    void InsertControl(QWidget* control);

private:
    friend class TToolButton;
    QHBoxLayout* FLayout;
    TImageList* FImages = nullptr;
    bool FShowCaptions = false;
    std::vector<TToolButton*> FButtons;
};

enum class TToolButtonStyle { tbsButton, tbsCheck, tbsDropDown, tbsSeparator, tbsDivider };

// A tool-bar button: never takes the focus, so the focused edit keeps it while the button works.
class TToolButton : public TWinControl<QToolButton> {
public:
    explicit TToolButton(TComponent* AOwner);
    ~TToolButton() override;
    void SetParent(QWidget* parent) override;
    QString Caption() const { return FCaption; }
    void SetCaption(const QString& caption);
    int ImageIndex() const { return FImageIndex; }
    void SetImageIndex(int index);
    TToolButtonStyle Style() const { return FStyle; }
    void SetStyle(TToolButtonStyle style);
    bool Down() const { return isChecked(); }
    void SetDown(bool down) { setChecked(down); }
    TPopupMenu* DropdownMenu() const { return FDropdownMenu; }
    void SetDropdownMenu(TPopupMenu* menu);
    void UpdateLook();

private:
    TToolBar* ToolBar() const;
    QString FCaption;
    int FImageIndex = -1;
    TToolButtonStyle FStyle = TToolButtonStyle::tbsButton;
    TPopupMenu* FDropdownMenu = nullptr;
};

class QLabel;

class TStatusPanel {
public:
    explicit TStatusPanel(QLabel* label) : FLabel(label) {}
    QString Text() const;
    void SetText(const QString& text);
    int Width() const;
    void SetWidth(int width);
    QLabel* Label() const { return FLabel; }

private:
    QLabel* FLabel;
};

class TStatusBar : public TWinControl<QWidget> {
public:
    explicit TStatusBar(TComponent* AOwner);
    ~TStatusBar() override;
    int PanelCount() const { return static_cast<int>(FPanels.size()); }
    TStatusPanel* Panels(int index) const { return FPanels.at(static_cast<size_t>(index)).get(); }
    TStatusPanel* AddPanel();
    bool SimplePanel() const { return FSimplePanel; }
    void SetSimplePanel(bool simple);
    QString SimpleText() const;
    void SetSimpleText(const QString& text);

private:
    QHBoxLayout* FLayout;
    QLabel* FSimple;
    bool FSimplePanel = false;
    std::vector<std::unique_ptr<TStatusPanel>> FPanels;
};

// OnClick when a day is clicked, OnDblClick when one is double-clicked (or chosen with Enter),
// OnChange after every change of the date, the user's and the program's.
class TMonthCalendar : public TWinControl<QCalendarWidget> {
public:
    explicit TMonthCalendar(TComponent* AOwner);
    QDate Date() const { return selectedDate(); }
    void SetDate(const QDate& date) { setSelectedDate(date); }
    virtual void Change();
    TNotifyEvent OnChange;
};
