/*
 * Builds the dialog for the diagonal lines of cells and turns its check boxes into one bit mask.
 * The constructor creates the controls, and DiagonalBits reads their state at the time of the
 * call.
 */
#include "DiagonalFormUnit.h"

#include "DialogControlsUnit.h"
#include "ReportCellUnit.h"

TDiagonalForm::TDiagonalForm(TComponent* AOwner) : TForm(AOwner) {
    InitDialog(this, "DiagonalForm", QStringLiteral("斜线设置"), 240, 150);
    GroupBox1 = Add<TGroupBox>(this, "GroupBox1", this);
    GroupBox1->SetCaption(QStringLiteral("斜线"));
    GroupBox1->SetBounds(8, 8, 224, 100);
    const struct {
        // A reference to the form's own pointer, so the assignment in the loop below sets the
        // member itself.
        TCheckBox*& Box;
        const char* Name;
        const char* Caption;
        int Left, Top;
    } boxes[] = {
        {LeftDiagonal1, "LeftDiagonal1", "左斜线1", 12, 20},   {LeftDiagonal2, "LeftDiagonal2", "左斜线2", 12, 44},
        {LeftDiagonal3, "LeftDiagonal3", "左斜线3", 12, 68},   {RightDiagonal1, "RightDiagonal1", "右斜线1", 116, 20},
        {RightDiagonal2, "RightDiagonal2", "右斜线2", 116, 44}, {RightDiagonal3, "RightDiagonal3", "右斜线3", 116, 68},
    };
    for (const auto& b : boxes) {
        b.Box = Add<TCheckBox>(this, b.Name, GroupBox1);
        b.Box->SetCaption(QString::fromUtf8(b.Caption));
        b.Box->SetBounds(b.Left, b.Top, 96, 20);
    }
    AddOkCancel(this, OKBtn, CancelBtn, 35, 116);
}

std::int32_t TDiagonalForm::DiagonalBits() const {
    // The :: picks the global bit constant over the check box member of the same name; left 1 with
    // right 2 gives 1 + 512 = 513, and no box gives 0.
    return (LeftDiagonal1->Checked() ? ::LeftDiagonal1 : 0) | (LeftDiagonal2->Checked() ? ::LeftDiagonal2 : 0) |
           (LeftDiagonal3->Checked() ? ::LeftDiagonal3 : 0) | (RightDiagonal1->Checked() ? ::RightDiagonal1 : 0) |
           (RightDiagonal2->Checked() ? ::RightDiagonal2 : 0) | (RightDiagonal3->Checked() ? ::RightDiagonal3 : 0);
}
