#include "SelectFormUnit.h"

#include <cmath>
#include <numeric>

namespace {
constexpr int FittedWidth = 102;
// Nearest integer, halves to the even neighbour.
int RoundEven(double value) { return static_cast<int>(std::nearbyint(value)); }
}  // namespace

std::vector<int> FitSelectColumnWidths(const std::vector<int>& Widths) {
    std::vector<int> out = Widths;
    if (out.empty()) return out;
    const double n = static_cast<double>(out.size());
    const int sum = std::accumulate(out.begin(), out.end(), 0);
    if (sum < FittedWidth) {
        const int grow = RoundEven((FittedWidth - sum) / n - 1);
        for (int& w : out) w += grow;
        return out;
    }
    const int d = RoundEven((sum - FittedWidth) / n - 1);
    for (int& w : out) {
        if (w > 10 * d)
            w -= 4 * d;
        else if (w > 8 * d)
            w -= 3 * d;
        else if (w > 6 * d)
            w -= 2 * d;
        else if (w > 3 * d)
            w -= d;
    }
    return out;
}

TSelectForm::TSelectForm(TComponent* AOwner) : TForm(AOwner) {
    SetName(QStringLiteral("SelectForm"));
    SetCaption(QStringLiteral("数据选择窗口"));
    SetClientSize(560, 340);
    SetPosition(TPosition::poScreenCenter);
    SetKeyPreview(true);
    Query_Select = Add<TQuery>(this, "Query_Select");
    Source_Select = Add<TDataSource>(this, "Source_Select");
    Source_Select->SetDataSet(Query_Select);
    Panel1 = Add<TPanel>(this, "Panel1", this);
    Panel1->SetAlign(alBottom);
    Panel1->SetHeight(40);
    DBGrid = Add<TKVNDBGrid>(this, "DBGrid", this);
    DBGrid->SetAlign(alClient);
    DBGrid->SetDataSource(Source_Select);
    Button_OK = Add<TButton>(this, "Button_OK", Panel1);
    Button_OK->SetCaption(QStringLiteral("确认[F3]"));
    Button_OK->SetBounds(360, 7, 90, 26);
    Button_OK->SetDefault(true);
    Button_Cancel = Add<TButton>(this, "Button_Cancel", Panel1);
    Button_Cancel->SetCaption(QStringLiteral("关闭[F12]"));
    Button_Cancel->SetBounds(460, 7, 90, 26);
    Button_Cancel->SetCancel(true);

    OnCreate = Bind(&TSelectForm::FormCreate);
    OnShow = Bind(&TSelectForm::FormShow);
    OnDestroy = Bind(&TSelectForm::FormDestroy);
    OnKeyDown = Bind(&TSelectForm::FormKeyDown);
    Button_OK->OnClick = Bind(&TSelectForm::Button_OKClick);
    Button_Cancel->OnClick = Bind(&TSelectForm::Button_CancelClick);
    DBGrid->OnDblClick = Bind(&TSelectForm::DBGridDblClick);
}

void TSelectForm::FormCreate(TObject*) { DBGrid->SetFillEmptyRows(true); }

void TSelectForm::FormShow(TObject*) {
    std::vector<int> widths;
    for (int i = 0; i < Query_Select->FieldCount(); ++i) widths.push_back(Query_Select->Fields(i)->DisplayWidth());
    const std::vector<int> fitted = FitSelectColumnWidths(widths);
    for (int i = 0; i < Query_Select->FieldCount(); ++i) {
        TField* field = Query_Select->Fields(i);
        field->SetDisplayWidth(fitted[static_cast<size_t>(i)]);
        // The grid keeps its columns while the fields stay: each column takes its new width.
        if (TColumnEh* column = DBGrid->ColumnOfField(field->FieldName()))
            column->SetWidth(DBGrid->DefaultColumnWidth(field));
    }
    DBGrid->SetFocus();
}

void TSelectForm::FormDestroy(TObject*) { Query_Select->Close(); }

void TSelectForm::FormKeyDown(TObject*, WORD& Key, TShiftState) {
    if (Key == VK::F3 || Key == VK::Return) {
        Key = 0;
        SetModalResult(mrOk);
    } else if (Key == VK::F12) {
        Key = 0;
        SetModalResult(mrCancel);
    }
}

void TSelectForm::Button_OKClick(TObject*) { SetModalResult(mrOk); }
void TSelectForm::Button_CancelClick(TObject*) { SetModalResult(mrCancel); }

void TSelectForm::DBGridDblClick(TObject*) {
    if (Query_Select->Active() && !Query_Select->IsEmpty()) Button_OK->Click();
}
