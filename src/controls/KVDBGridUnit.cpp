#include "KVDBGridUnit.h"

#include <QImage>

#include "KVDBGridMemo.h"

namespace {

bool IsMemo(const TField* field) { return field->DataType() == ftMemo; }
bool IsPicture(const TField* field) { return field->DataType() == ftBlob || field->DataType() == ftGraphic; }

}  // namespace

QString CutMemoText(const QString& Text, int CellWidth, const std::function<int(const QString&)>& TextWidth) {
    const int room = std::max(2, CellWidth - 2 - TextWidth(QStringLiteral("...")));
    QString cut = Text;
    do {
        cut.chop(1);
    } while (!cut.isEmpty() && TextWidth(cut) >= room);
    return cut + QStringLiteral("...");
}

TKVDBGrid::TKVDBGrid(TComponent* AOwner) : TDBGrid(AOwner) {}

TKVDBGrid::TKVDBGrid(TComponent* AOwner, QWidget* AParent) : TDBGrid(AOwner, AParent) {}

TKVDBGrid::~TKVDBGrid() = default;

void TKVDBGrid::DoEnter() {
    if (FocusColorChange) {
        FSavedColor = Color();
        FColorSaved = true;
        SetColor(ColorOnFocus);
    }
    TDBGrid::DoEnter();
}

void TKVDBGrid::DoExit() {
    if (FColorSaved) {
        SetColor(FSavedColor);
        FColorSaved = false;
    }
    TDBGrid::DoExit();
}

void TKVDBGrid::ApplyFieldsData() {
    if (FFieldsApplied || !FFieldsData || FFieldsData->empty()) return;
    for (const TFieldsData& entry : *FFieldsData) {
        if (ColumnCount() <= 1) break;
        TColumnEh* column = ColumnOfField(entry.FieldName);
        if (!column) continue;
        column->Field()->SetDisplayLabel(entry.Caption);
        if (entry.Visible) {
            // Display widths are characters; the 200 of a hidden-width column on a Tag 100 grid is pixels.
            if (entry.DisplayWidth > 0) {
                column->SetWidth(CharactersWidth(entry.DisplayWidth));
            } else if (entry.DisplayWidth == -1 && Tag() == 100) {
                column->SetWidth(200);
            }
        }
        column->SetVisible(entry.Visible);
    }
    RefreshView();
}

void TKVDBGrid::DrawDataCell(TCanvas& Canvas, const QRect& Rect, TColumnEh* Column, TGridDrawState State) {
    if (!FFieldsApplied) ApplyFieldsData();
    FFieldsApplied = true;
    TField* field = Column->Field();
    if (OnApplyCellAttr) OnApplyCellAttr(this, field, &Canvas, State);
    Canvas.FillRect(Rect);
    if (IsMemo(field)) {
        const QString text = CutMemoText(field->AsString(), Rect.width(),
                                         [&](const QString& s) { return Canvas.TextWidth(s); });
        Canvas.TextOut(Rect.left() + 2, Rect.top(), text);
    } else if (IsPicture(field)) {
        QImage picture;
        if (!field->IsNull() && picture.loadFromData(field->AsBytes())) Canvas.Painter().drawImage(Rect, picture);
    } else {
        Canvas.TextRect(Rect, field->DisplayText(), Column->Alignment());
    }
}

TFormMemo* TKVDBGrid::ShowPopup(const QString& Caption) {
    if (!FPopup) {
        FPopup = new TFormMemo(Application);
        FormMemo = FPopup;
    }
    FPopup->SetCaption(Caption);
    return FPopup;
}

void TKVDBGrid::CellClick(TColumnEh* Column) {
    TDataSet* ds = DataSet();
    if (!ds || !Column) return;
    TField* field = Column->Field();
    if (IsPicture(field)) {
        TFormMemo* popup = ShowPopup(Column->Title());
        popup->DBMemo1->Hide();
        popup->DBImage1->Show();
        popup->DBImage1->SetDataSource(DataSource());
        popup->DBImage1->SetDataField(field->FieldName());
        popup->Show();
    } else if (IsMemo(field)) {
        TFormMemo* popup = ShowPopup(Column->Title());
        const QString bound = popup->DBMemo1->DataField();
        // An edit made in the popup under another field reaches the record first.
        if (!bound.isEmpty() && bound.compare(field->FieldName(), Qt::CaseInsensitive) != 0 && ds->CanModify()) {
            ds->Edit();
            ds->UpdateRecord();
        }
        popup->DBImage1->Hide();
        popup->DBMemo1->Show();
        popup->DBMemo1->SetDataSource(DataSource());
        popup->DBMemo1->SetDataField(field->FieldName());
        popup->DBMemo1->SetFont(View()->font());
        popup->DBMemo1->SetEnabled(MemoEditable);
        popup->Show();
    }
}

void TKVDBGrid::DataActiveChanged() {
    if (DataSet() || !FPopup) return;
    FPopup->DBMemo1->SetDataSource(nullptr);
    FPopup->DBImage1->SetDataSource(nullptr);
    FPopup->Close();
}
