/*
 * Builds the border dialog in its constructor: four rows of a check box and a width box, two
 * buttons that set or clear all the checks, and OK and Cancel from AddOkCancel. The choice is held
 * in the controls themselves, which are public so that a caller can read them.
 */
#include "BorderFormUnit.h"

#include "DialogControlsUnit.h"

TBorderForm::TBorderForm(TComponent* AOwner) : TForm(AOwner) {
    InitDialog(this, "BorderForm", QStringLiteral("边框线"), 260, 200);
    GroupBox1 = Add<TGroupBox>(this, "GroupBox1", this);
    GroupBox1->SetCaption(QStringLiteral("边框线"));
    GroupBox1->SetBounds(8, 8, 244, 136);
    // Box and Width are references to the pointer members, so assigning through a row in the loop
    // sets LeftLine, SpinEdit1 and the others.
    const struct {
        TCheckBox*& Box;
        TSpinEdit*& Width;
        const char* BoxName;
        const char* WidthName;
        const char* Caption;
    } rows[] = {
        {LeftLine, SpinEdit1, "LeftLine", "SpinEdit1", "左边线"},
        {TopLine, SpinEdit2, "TopLine", "SpinEdit2", "上边线"},
        {RightLine, SpinEdit3, "RightLine", "SpinEdit3", "右边线"},
        {BottomLine, SpinEdit4, "BottomLine", "SpinEdit4", "下边线"},
    };
    // The rows start at 22, 50, 78 and 106; the last ends at 127, inside the group's height of
    // 136.
    int top = 22;
    for (const auto& row : rows) {
        row.Box = Add<TCheckBox>(this, row.BoxName, GroupBox1);
        row.Box->SetCaption(QString::fromUtf8(row.Caption));
        row.Box->SetBounds(12, top, 80, 20);
        row.Box->SetChecked(true);
        row.Width = Add<TSpinEdit>(this, row.WidthName, GroupBox1);
        row.Width->SetBounds(100, top - 1, 50, 22);
        row.Width->SetMinValue(1);
        row.Width->SetMaxValue(2);
        row.Width->SetValue(1);
        top += 28;
    }
    SpeedButton1 = Add<TSpeedButton>(this, "SpeedButton1", GroupBox1);
    SpeedButton1->SetCaption(QStringLiteral("添加全部"));
    SpeedButton1->SetBounds(164, 30, 70, 24);
    SpeedButton2 = Add<TSpeedButton>(this, "SpeedButton2", GroupBox1);
    SpeedButton2->SetCaption(QStringLiteral("取消全部"));
    SpeedButton2->SetBounds(164, 76, 70, 24);
    AddOkCancel(this, OKBtn, CancelBtn, 50, 160);
    SpeedButton1->OnClick = Bind(&TBorderForm::SpeedButton1Click);
    SpeedButton2->OnClick = Bind(&TBorderForm::SpeedButton2Click);
}

// Changes the checks alone; the widths keep their values.
void TBorderForm::CheckAll(bool checked) {
    for (TCheckBox* box : {LeftLine, TopLine, RightLine, BottomLine})
        box->SetChecked(checked);
}

void TBorderForm::SpeedButton1Click(TObject*) {
    CheckAll(true);
}

void TBorderForm::SpeedButton2Click(TObject*) {
    CheckAll(false);
}
