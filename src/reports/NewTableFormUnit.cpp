/*
 * Builds the small dialog that asks for a new table's size and filters what is typed into it; both
 * edits share one key handler.
 */
#include "NewTableFormUnit.h"

#include "DialogControlsUnit.h"

TfrmNewTable::TfrmNewTable(TComponent* AOwner) : TForm(AOwner) {
    InitDialog(this, "frmNewTable", QStringLiteral("请输入表格的行列的数目"), 200, 110);
    Label1 = AddDialogLabel(this, "Label1", QStringLiteral("行："), 16, 16);
    Edit1 = Add<TEdit>(this, "Edit1", this);
    Edit1->SetBounds(56, 12, 120, 21);
    Edit1->SetText(QStringLiteral("10"));
    Label2 = AddDialogLabel(this, "Label2", QStringLiteral("列："), 16, 46);
    Edit2 = Add<TEdit>(this, "Edit2", this);
    Edit2->SetBounds(56, 42, 120, 21);
    Edit2->SetText(QStringLiteral("6"));
    AddOkCancel(this, OKBtn, CancelBtn, 16, 76);
    Edit1->OnKeyPress = [this](TObject* Sender, QChar& Key) { Edit1KeyPress(Sender, Key); };
    Edit2->OnKeyPress = Edit1->OnKeyPress;
}

// Setting Key to 0 drops the keystroke: 'a' becomes 0, while '7', 8 and 13 pass through unchanged.
void TfrmNewTable::Edit1KeyPress(TObject*, QChar& Key) {
    const bool digit = Key >= QLatin1Char('0') && Key <= QLatin1Char('9');
    if (!digit && Key != QChar(8) && Key != QChar(13))
        Key = QChar(0);
}
