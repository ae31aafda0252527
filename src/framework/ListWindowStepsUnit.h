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

// The buttons side by side in their order, Gap apart, the row centred in Row.
void CentreButtonRow(const TControl* Row, std::initializer_list<TControl*> Buttons, int Gap);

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
