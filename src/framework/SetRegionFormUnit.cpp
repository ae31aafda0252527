#include "SetRegionFormUnit.h"

#include "DialogControlsUnit.h"
#include "SharedState.h"

TSetRegionForm::TSetRegionForm(TComponent* AOwner, const TSetRegionKind& Kind)
    : TForm(AOwner), FRegionCaption(Kind.RegionCaption) {
    InitDialog(this, Kind.Name, Kind.Caption, 300, 120);
    const QString prefix = QString::fromLatin1(Kind.EditPrefix);
    Label1 = AddDialogLabel(this, "Label1", QStringLiteral("排列序号"), 16, 18);
    Edit1 = AddInputBox(this, (prefix + QLatin1Char('1')).toLatin1().constData(), etInteger, 2, 84, 16, 60);
    Label2 = AddDialogLabel(this, "Label2", Kind.RegionCaption, 16, 50);
    Edit2 = AddInputBox(this, (prefix + QLatin1Char('2')).toLatin1().constData(), etString, 20, 84, 48, 196);
    AddOkAndClose(this, Button_ok, Button_Close, QStringLiteral("保存"), QStringLiteral("关闭"), 120, 204, 84);
    OnShow = Bind(&TSetRegionForm::FormShow);
    Button_ok->OnClick = Bind(&TSetRegionForm::Button_okClick);
}

void TSetRegionForm::FormShow(TObject*) {
    for (TKVEdit* edit : {Edit1, Edit2}) {
        edit->SetColor(DefaultEditColor);
        edit->SetColorOnFocus(DefaultFocusColor);
    }
    Edit2->SetImeName(CurrentImeName);
    Edit2->SetFocus();
}

void TSetRegionForm::Button_okClick(TObject*) {
    if (Edit1->Text().trimmed().isEmpty()) {
        Refuse(Edit1, QStringLiteral("必须有排列序号"));
        return;
    }
    if (Edit2->Text().trimmed().isEmpty()) {
        Refuse(Edit2, QStringLiteral("必须有") + FRegionCaption);
        return;
    }
    SetModalResult(mrOk);
}
