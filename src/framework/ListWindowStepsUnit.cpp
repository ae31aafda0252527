#include "ListWindowStepsUnit.h"

#include <cmath>

#include "ChoiceFunUnit.h"
#include "GridCanvasUnit.h"
#include "KVFindFormUnit.h"
#include "KVQueryUnit.h"
#include "KVNDBGridUnit.h"
#include "KVTreeViewUnit.h"
#include "StdCtrlsUnit.h"

QString FindDialogCondition(const TFindFormDialog* Dialog) {
    if (Dialog->GetFindResult() == 1)
        return QString();
    return QLatin1Char('(') + Dialog->GetConditions().join(QString()) + QLatin1Char(')');
}

QString FindDialogText(const TFindFormDialog* Dialog) {
    QString text;
    Dialog->GetConditionText(text);
    return text;
}

QString ListSortClause(const QString& Current, const QStringList& Captions, const QStringList& Keys,
                       qsizetype MinChoices, const QString& Fallback) {
    QString clause = Current;
    if (clause.isEmpty() && Captions.size() >= MinChoices)
        clause = ChooseSortOrder(TStrings(Captions), TStrings(Keys), QString(), QStringLiteral("排序方式选择"));
    return clause.isEmpty() ? Fallback : clause;
}

void ShowCentredCaption(TLabel* Label, const TControl* Across, const QString& Text) {
    Label->SetCaption(Text);
    Label->SetBounds(5, Label->Top(), Across->Width() - 10, Label->Height());
    Label->SetAlignment(taCenter);
}

void CentreButtonRow(const TControl* Row, std::initializer_list<TControl*> Buttons, int Gap) {
    int width = -Gap;
    for (const TControl* b : Buttons)
        width += b->Width() + Gap;
    int left = (Row->Width() - width) / 2;
    for (TControl* b : Buttons) {
        b->SetLeft(left);
        left += b->Width() + Gap;
    }
}

void CentreInside(TControl* Inner, const TControl* Outer) {
    Inner->SetLeft(static_cast<int>(std::lround((Outer->Width() - Inner->Width()) / 2.0)));
}

void RestoreLayoutOnRightClick(TKVNDBGrid* Grid) {
    Grid->OnMouseDown = [Grid](TObject*, TMouseButton Button, TShiftState, int, int) {
        if (Button == TMouseButton::mbRight)
            Grid->RestoreDefaultLayout();
    };
}

void ReapplyGridLayout(TKVNDBGrid* Grid, const TDataSet* Data) {
    if (!Data->Active())
        return;
    Grid->SetLayoutApplied(false);
    Grid->ApplyLayout();
}

namespace {
void PaintRow(TCanvas* Canvas, TColor Background, TColor HighlightText) {
    if (Canvas->Brush->Color == clHighlight) {
        Canvas->Font->Color = HighlightText;
    } else {
        Canvas->Brush->Color = Background;
        Canvas->Font->Color = clWindowText;
    }
}
}  // namespace

void PaintRowColour(TCanvas* Canvas, TColor Colour) { PaintRow(Canvas, Colour, Colour); }

TButtonHeld::TButtonHeld(TControl* B) : Button(B) { Button->SetEnabled(false); }
TButtonHeld::~TButtonHeld() { Button->SetEnabled(true); }

void ReloadListQuery(TKVQuery* Query, TKVNDBGrid* Grid, const QString& Sql, const TSqlParams& Params) {
    struct TFollowAgain {
        TKVQuery* Query;
        TKVNDBGrid* Grid;
        ~TFollowAgain() {
            Query->EnableControls();
            if (Grid)
                ReapplyGridLayout(Grid, Query);
        }
    };
    Query->DisableControls();
    TFollowAgain again{Query, Grid};
    Query->CloseQuery();
    Query->SQL().SetText(Sql);
    for (const auto& [name, value] : Params)
        Query->ParamByName(name)->SetValue(value);
    Query->OpenQuery();
}

void DrawUnverifiedRow(TField* Field, TCanvas* Canvas, TColor Background, TColor HighlightText) {
    if (!Field || !Field->DataSet())
        return;
    TField* status = Field->DataSet()->FindField(QStringLiteral("STATUS"));
    if (!status || status->AsString() != QStringLiteral("未审核"))
        return;
    PaintRow(Canvas, Background, HighlightText);
}

TListFindTaken TakeListFind(const TFindFormDialog* Dialog, bool Confirmed, const QString& NoRows) {
    static const QString head = QStringLiteral("查找条件：");
    if (Confirmed)
        return {FindDialogCondition(Dialog), head + FindDialogText(Dialog)};
    return {NoRows, head + QStringLiteral("不显示资料")};
}

QString TakeListFind(const TFindFormDialog* Dialog, bool Confirmed, const QString& NoRows, TLabel* Label,
                     const TControl* Across) {
    TListFindTaken taken = TakeListFind(Dialog, Confirmed, NoRows);
    ShowCentredCaption(Label, Across, taken.Caption);
    return taken.Condition;
}

bool FindAgain(TFindFormDialog* Dialog, QString& LoadedCode, QString* SortClause) {
    if (!Dialog->Execute())
        return false;
    LoadedCode.clear();
    if (SortClause)
        SortClause->clear();
    return true;
}

TTreeNode* SelectTreeRoot(TKVTreeView* Tree) {
    Tree->CreateRootNode();
    if (Tree->Items().Count() <= 0)
        return nullptr;
    TTreeNode* root = Tree->RootNode();
    Tree->SetSelected(root);
    return root;
}

bool ReadTreeSelection(TKVTreeView* Tree, TTreeNode* Node, const QString& RootCode, QString& Code, QString* Name,
                       int* Level) {
    if (!Node) {
        Code = RootCode;
        if (Name)
            Name->clear();
        if (Level)
            *Level = 0;
        return false;
    }
    Tree->GetNodeID(Node, Code);
    if (Name)
        Tree->GetNodeName(Node, *Name);
    if (Level)
        *Level = Node->Level();
    return true;
}
