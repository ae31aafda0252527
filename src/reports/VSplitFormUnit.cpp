#include "VSplitFormUnit.h"

#include "DialogControlsUnit.h"

TVSplitForm::TVSplitForm(TComponent* AOwner) : TForm(AOwner) {
    InitDialog(this, "VSplitForm", QStringLiteral("横向拆分单元格"), 200, 110);
    GroupBox1 = Add<TGroupBox>(this, "GroupBox1", this);
    GroupBox1->SetCaption(QStringLiteral("拆分个数"));
    GroupBox1->SetBounds(8, 8, 184, 60);
    VSplitCount = Add<TSpinEdit>(this, "VSplitCount", GroupBox1);
    VSplitCount->SetBounds(16, 24, 80, 22);
    VSplitCount->SetMinValue(2);
    VSplitCount->SetMaxValue(50);
    VSplitCount->SetValue(2);
    AddOkCancel(this, OKBtn, CancelBtn, 16, 76);
}
