#include "ListWindowStepsUnit.h"

#include "ChoiceFunUnit.h"
#include "GridCanvasUnit.h"
#include "KVFindFormUnit.h"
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

void PaintRowColour(TCanvas* Canvas, TColor Colour) {
    if (Canvas->Brush->Color == clHighlight) {
        Canvas->Font->Color = Colour;
    } else {
        Canvas->Brush->Color = Colour;
        Canvas->Font->Color = clWindowText;
    }
}

TButtonHeld::TButtonHeld(TControl* B) : Button(B) { Button->SetEnabled(false); }
TButtonHeld::~TButtonHeld() { Button->SetEnabled(true); }
