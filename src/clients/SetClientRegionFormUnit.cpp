#include "SetClientRegionFormUnit.h"

#include "DialogControlsUnit.h"
#include "SharedState.h"

TSetClientRegionForm::TSetClientRegionForm(TComponent* AOwner) : TForm(AOwner) {
    InitDialog(this, "SetClientRegionForm", QStringLiteral("客户区域编辑窗口"), 300, 120);
    Label1 = AddDialogLabel(this, "Label1", QStringLiteral("排列序号"), 16, 18);
    Edit1 = AddInputBox(this, "Edit1", etInteger, 2, 84, 16, 60);
    Label2 = AddDialogLabel(this, "Label2", QStringLiteral("客户区域"), 16, 50);
    Edit2 = AddInputBox(this, "Edit2", etString, 20, 84, 48, 196);
    AddOkAndClose(this, Button_ok, Button_Close, QStringLiteral("保存"), QStringLiteral("关闭"), 120, 204, 84);
    OnShow = Bind(&TSetClientRegionForm::FormShow);
    Button_ok->OnClick = Bind(&TSetClientRegionForm::Button_okClick);
}

void TSetClientRegionForm::FormShow(TObject*) {
    for (TKVEdit* edit : {Edit1, Edit2}) {
        edit->SetColor(DefaultEditColor);
        edit->SetColorOnFocus(DefaultFocusColor);
    }
    Edit2->SetImeName(CurrentImeName);
    Edit2->SetFocus();
}

void TSetClientRegionForm::Button_okClick(TObject*) {
    if (Edit1->Text().trimmed().isEmpty()) {
        Refuse(Edit1, QStringLiteral("必须有排列序号"));
        return;
    }
    if (Edit2->Text().trimmed().isEmpty()) {
        Refuse(Edit2, QStringLiteral("必须有客户区域"));
        return;
    }
    SetModalResult(mrOk);
}
