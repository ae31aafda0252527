#pragma once
// Steps the list windows share: reading the find dialog's answer, settling the sort clause, the
// centred condition label, the centred row of buttons under a grid, the grid's right-click reset
// and laying a grid out again.

#include <QString>
#include <QStringList>
#include <initializer_list>

#include "GraphicsUnit.h"
#include "KVFunUnit.h"

class TCanvas;
class TControl;
class TDataSet;
class TField;
class TKVQuery;
class TFindFormDialog;
class TKVNDBGrid;
class TLabel;
class TKVTreeView;
class TTreeNode;

// The condition of the find the dialog last ran: empty when it asked for every row, else its
// conditions joined inside one pair of brackets.
QString FindDialogCondition(const TFindFormDialog* Dialog);
// The readable text of the dialog's conditions.
QString FindDialogText(const TFindFormDialog* Dialog);

// Current when it is set; else the user's choice among the sort keys ("排序方式选择") when there are
// at least MinChoices of them; else Fallback.
QString ListSortClause(const QString& Current, const QStringList& Captions, const QStringList& Keys,
                       qsizetype MinChoices, const QString& Fallback);

// Text on the label, centred across Across with 5 pixels free at each side.
void ShowCentredCaption(TLabel* Label, const TControl* Across, const QString& Text);

// A coloured row: a highlighted cell takes the colour for its text, another cell as its background
// with the window text.
void PaintRowColour(TCanvas* Canvas, TColor Colour);

// Disables the button while it lives.
struct TButtonHeld {
    TControl* Button;
    explicit TButtonHeld(TControl* B);
    ~TButtonHeld();
    TButtonHeld(const TButtonHeld&) = delete;
    TButtonHeld& operator=(const TButtonHeld&) = delete;
};

// The buttons side by side in their order, Gap apart, the row centred in Row.
void CentreButtonRow(const TControl* Row, std::initializer_list<TControl*> Buttons, int Gap);

// Inner's left set so that it stands centred across Outer's width.
void CentreInside(TControl* Inner, const TControl* Outer);

// The right mouse button on the grid brings back its default layout.
void RestoreLayoutOnRightClick(TKVNDBGrid* Grid);

// Lays the grid out again over Data when Data is open.
void ReapplyGridLayout(TKVNDBGrid* Grid, const TDataSet* Data);

// Closes Query, gives it Sql with the parameter values and opens it; the grid follows the query
// again afterwards, also after an error, and takes its layout anew when the query is open.
void ReloadListQuery(TKVQuery* Query, TKVNDBGrid* Grid, const QString& Sql, const TSqlParams& Params);

// Draws a row still "未审核": Background behind the text in the window-text colour, or, on the
// highlighted cell, the text in HighlightText.
void DrawUnverifiedRow(TField* Field, TCanvas* Canvas, TColor Background, TColor HighlightText);

// What a find dialog just closed leaves: confirmed, its condition ('' for 全部数据) and "查找条件："
// with its text; else NoRows, a condition no row meets, and "查找条件：不显示资料".
struct TListFindTaken {
    QString Condition;
    QString Caption;
};
TListFindTaken TakeListFind(const TFindFormDialog* Dialog, bool Confirmed, const QString& NoRows);
// The same with the caption centred on Label across Across; returns the condition.
QString TakeListFind(const TFindFormDialog* Dialog, bool Confirmed, const QString& NoRows, TLabel* Label,
                     const TControl* Across);

// 查找F10 on a tree list: the dialog again; when confirmed the loaded node is forgotten, so the next
// load runs whichever node is selected, and the sort too when given, so it is asked again.
bool FindAgain(TFindFormDialog* Dialog, QString& LoadedCode, QString* SortClause);

// The tree's root made and selected (its change handler runs); the root, or null on an empty tree.
TTreeNode* SelectTreeRoot(TKVTreeView* Tree);

// The tree's selection moved to Node: its code, and its name and level where asked for; without a
// node (the selection gone) the root code, no name and level 0, and False.
bool ReadTreeSelection(TKVTreeView* Tree, TTreeNode* Node, const QString& RootCode, QString& Code,
                       QString* Name = nullptr, int* Level = nullptr);
