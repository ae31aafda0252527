#include "ShowSellMoneyItemFormFormUnit.h"

#include "ChoiceFunUnit.h"
#include "ListPrintUnit.h"
#include "KVFunUnit.h"
#include "SelectPrintTableFormUnit.h"
#include "SellLineDisplayUnit.h"
#include "SettlementSheetColumnsUnit.h"
#include "SharedState.h"

namespace {

QString Text(TDataSet* Set, const char* Field) {
    TField* field = Set ? Set->FindField(QString::fromLatin1(Field)) : nullptr;
    return field ? field->AsString() : QString();
}

}  // namespace

TShowSellMoneyItemFormForm::TShowSellMoneyItemFormForm(TComponent* AOwner) : TKVAppPopForm(AOwner) {
    SetName(QStringLiteral("ShowSellMoneyItemFormForm"));
    SetCaption(QStringLiteral("送水单明细显示窗口"));
    SetConstraints({900, 520, 900, 520});
    SetBounds(Left(), Top(), 900, 520);
    Panel3->SetHeight(24);
    Label1 = Add<TLabel>(this, "Label1", Panel3);
    Label1->SetBounds(1, 4, 896, 16);
    Label1->SetAlignment(taCenter);
    Panel3->OnResize = [this](TObject*) { Label1->SetBounds(1, 4, Panel3->Width() - 2, 16); };
    button1_first = AddPopupButton(this, Panel2, "button1_first", "首条", 161, 37);
    button1_prior = AddPopupButton(this, Panel2, "button1_prior", "前条", 239, 37);
    button1_next = AddPopupButton(this, Panel2, "button1_next", "下条", 317, 37);
    button1_last = AddPopupButton(this, Panel2, "button1_last", "末条", 395, 37);
    Button_Print->SetLeft(473);
    for (TBitBtn* b : {button_add, button_edit, button_delete, button_save, button_cancel, button_find, button_Ok})
        b->SetVisible(false);
    Query->SetDatabaseName(MainDatabaseName);
    for (const TListField& f : ProductLineQueryFields())
        Query->AddField(QString::fromLatin1(f.Name), f.Type, f.Size, f.Kind);
    Query->OnCalcFields = [this](TDataSet* Line) { QueryCalcFields(Line); };
    Grid = dynamic_cast<TKVNDBGrid*>(DBGrid);
    if (Grid) {
        Grid->SetFooterRowCount(1);
        Grid->SetSumListActive(true);
        Grid->SetFillEmptyRows(true);
        Grid->LayoutFormName = QStringLiteral("ShowSellMoneyItemForm");
        Grid->LayoutTableName = QStringLiteral("SYS_SHOW_SELL_MONEY_ITEM_TABLE");
        Grid->LayoutDatabaseName = MainDatabaseName;
        Grid->LayoutUserID = CurrentUserID;
        Grid->SetLayoutWithOrder(false);
        Grid->SetFieldsData(ProductLineColumns);
        Grid->OnApplyCellAttr = Bind(&TShowSellMoneyItemFormForm::GridApplyCellAttr);
        Grid->OnMouseDown = [this](TObject*, TMouseButton Button, TShiftState, int, int) {
            if (Button == TMouseButton::mbRight)
                Grid->RestoreDefaultLayout();
        };
    }
    Query->SetFieldsData(ProductLineColumns);
    button1_first->OnClick = Bind(&TShowSellMoneyItemFormForm::button1_firstClick);
    button1_prior->OnClick = Bind(&TShowSellMoneyItemFormForm::button1_priorClick);
    button1_next->OnClick = Bind(&TShowSellMoneyItemFormForm::button1_nextClick);
    button1_last->OnClick = Bind(&TShowSellMoneyItemFormForm::button1_lastClick);
    Button_Print->OnClick = Bind(&TShowSellMoneyItemFormForm::Button_PrintClick);
}

void TShowSellMoneyItemFormForm::FormShow(TObject* Sender) {
    if (Grid)
        Grid->LayoutUserID = CurrentUserID;
    TKVAppPopForm::FormShow(Sender);
    SetCaption(QStringLiteral("送水单明细显示窗口"));
    OrderLineFields();
    ResetLineColumns();
    ShowProductCaption();
    RebuildProductLineQuery();
}

void TShowSellMoneyItemFormForm::QueryCalcFields(TDataSet* Line) {
    // Read-only lines keep the stored signs, as every bill but a return shows them.
    CalcSellLineFields(*Line, QString(), PriceDecimals, PriceRule);
}

void TShowSellMoneyItemFormForm::OrderLineFields() {
    Query->CloseQuery();
    for (int i = 1; i < Query->FieldCount(); ++i)
        Query->Fields(i)->SetVisible(false);
    if (!LineLayoutQuery || !LineLayoutQuery->Active())
        return;
    // The k-th layout row's field goes to position k + 2, whether or not the rows before name one.
    int k = 0;
    for (LineLayoutQuery->First(); !LineLayoutQuery->Eof(); LineLayoutQuery->Next(), ++k)
        if (TField* field = Query->FindField(Text(LineLayoutQuery, "FIELD_NAME").trimmed()))
            field->SetIndex(std::min(k + 2, Query->FieldCount() - 1));
    LineLayoutQuery->First();
}

void TShowSellMoneyItemFormForm::ResetLineColumns() {
    if (HeaderLayoutQuery && !HeaderLayoutQuery->Active())
        HeaderLayoutQuery->Open();
    const std::vector<TLayoutRow> rows = LineLayoutQuery ? ReadLayoutRows(*LineLayoutQuery) : std::vector<TLayoutRow>{};
    Lines = ::ResetLineColumns(rows, HeaderLayoutQuery, FinancialFormat);
    *ProductLineColumns = Lines.Columns;
    Query->SetFieldsData(ProductLineColumns);
    if (Grid)
        Grid->SetFieldsData(ProductLineColumns);
}

bool TShowSellMoneyItemFormForm::SumsEmpty() const {
    return !SumDataSet || !SumDataSet->Active() || SumDataSet->IsEmpty();
}

void TShowSellMoneyItemFormForm::ShowProductCaption() {
    Label1->SetCaption(SumsEmpty() ? QString()
                                   : ProductCaption(Text(SumDataSet, "ENDPRODUCT_ID"), Text(SumDataSet, "ENDPRODUCT_NAME")));
    Label1->SetBounds(1, Label1->Top(), Panel3->Width() - 2, Label1->Height());
    Label1->SetAlignment(taCenter);
}

void TShowSellMoneyItemFormForm::RebuildProductLineQuery() {
    if (SortClause.isEmpty() && Lines.SortCaptions.size() > 1)
        SortClause = ChooseSortOrder(TStrings(Lines.SortCaptions), TStrings(Lines.SortKeys), QString(),
                                     QStringLiteral("排序方式选择"));
    if (SortClause.isEmpty())
        SortClause = ProductLineDefaultOrder;
    struct TFollowAgain {
        TShowSellMoneyItemFormForm* F;
        ~TFollowAgain() {
            F->Query->EnableControls();
            if (F->Grid && F->Query->Active()) {
                F->Grid->SetLayoutApplied(false);
                F->Grid->ApplyLayout();
            }
        }
    } followAgain{this};
    Query->DisableControls();
    Query->CloseQuery();
    const QString code = SumsEmpty() ? QString() : Text(SumDataSet, "ENDPRODUCT_ID");
    const QString name = SumsEmpty() ? QString() : Text(SumDataSet, "ENDPRODUCT_NAME");
    Query->SQL().SetText(ProductLineStatement(LineBaseSelect, code, name, SortClause));
    if (TParam* param = Query->Params().FindParam(QStringLiteral("ENDPRODUCT_ID")))
        param->SetAsString(code);
    if (TParam* param = Query->Params().FindParam(QStringLiteral("ENDPRODUCT_NAME")))
        param->SetAsString(name);
    Query->OpenQuery();
}

void TShowSellMoneyItemFormForm::ShowCurrentProduct() {
    ShowProductCaption();
    RebuildProductLineQuery();
}

void TShowSellMoneyItemFormForm::button1_firstClick(TObject*) {
    if (SumsEmpty())
        return;
    SumDataSet->First();
    ShowCurrentProduct();
}

void TShowSellMoneyItemFormForm::button1_priorClick(TObject*) {
    if (SumsEmpty())
        return;
    SumDataSet->Prior();
    ShowCurrentProduct();
    if (SumDataSet->Bof())
        ShowWarning(QStringLiteral("已到第一个纪录"));
}

void TShowSellMoneyItemFormForm::button1_nextClick(TObject*) {
    if (SumsEmpty())
        return;
    SumDataSet->Next();
    ShowCurrentProduct();
    if (SumDataSet->Eof())
        ShowWarning(QStringLiteral("已到最后一个纪录"));
}

void TShowSellMoneyItemFormForm::button1_lastClick(TObject*) {
    if (SumsEmpty())
        return;
    SumDataSet->Last();
    ShowCurrentProduct();
}

void TShowSellMoneyItemFormForm::GridApplyCellAttr(TObject*, TField* Field, TCanvas* Canvas, TGridDrawState) {
    if (!Field || !Field->DataSet())
        return;
    ProductLineRowColours(Text(Field->DataSet(), "STATUS"), Text(Field->DataSet(), "BILL_TYPE"), Canvas->Brush->Color,
                          Canvas->Font->Color);
}

TSelectPrintTableForm* TShowSellMoneyItemFormForm::NewPrintChooser() { return new TSelectPrintTableForm(Application); }

void TShowSellMoneyItemFormForm::Button_PrintClick(TObject*) {
    TSelectPrintTableForm* chooser = NewPrintChooser();
    TYearListPrint inputs;
    inputs.PrintIndex = QStringLiteral("ShowSellMoneyItemFormForm");
    inputs.SingleTitle = QStringLiteral("设置送水明细报表(主从报表模版)");
    inputs.ReportName = QStringLiteral("送水明细报表");
    inputs.Fields = Lines.PrintFields;
    inputs.ExcelLimit = ProductLineEntryCount;
    FillListPrintChooser(chooser, inputs, Query, Grid);
    ForceWindowFocus(chooser);
    RunTemplateChooser(chooser, Query);
}
