#include "ListWindowStepsUnit.h"

#include "ChoiceFunUnit.h"
#include "GridCanvasUnit.h"
#include "KVFindFormUnit.h"
#include "KVQueryUnit.h"
#include "KVNDBGridUnit.h"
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
    if (Canvas->Brush->Color == clHighlight) {
        Canvas->Font->Color = HighlightText;
    } else {
        Canvas->Brush->Color = Background;
        Canvas->Font->Color = clWindowText;
    }
}
