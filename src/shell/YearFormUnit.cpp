#include "YearFormUnit.h"

QString CheckPurgeYear(const QString& Text) {
    const QString year = Text.trimmed();
    if (year.isEmpty())
        return QStringLiteral("必须输入删除数据的年份");
    if (year.size() != 4)
        return QStringLiteral("错误的年份,正确的年份如2000年是:“2000”");
    return QString();
}

TYearForm::TYearForm(TComponent* AOwner) : TForm(AOwner) {
    InitDialog(this, "YearForm", QStringLiteral("删除年份输入窗口"), 240, 100);
    Label1 = AddDialogLabel(this, "Label1", QStringLiteral("删除年份"), 24, 23);
    YearEdit = AddInputBox(this, "YearEdit", etInteger, 4, 90, 19, 100);
    AddOkAndClose(this, Button_ok, Button_Close, QStringLiteral("确定"), QStringLiteral("关闭"), 36, 128, 62);
    OnCreate = MakeHandler(this, &TYearForm::FormCreate);
    Button_ok->OnClick = MakeHandler(this, &TYearForm::Button_okClick);
    Button_Close->OnClick = MakeHandler(this, &TYearForm::Button_CloseClick);
}

void TYearForm::FormCreate(TObject*) {
    SetEditColours(YearEdit, YearEdit);
}

void TYearForm::Button_okClick(TObject*) {
    const QString refusal = CheckPurgeYear(YearEdit->Text());
    if (!refusal.isEmpty()) {
        Refuse(YearEdit, refusal);
        return;
    }
    SetModalResult(mrOk);
}

void TYearForm::Button_CloseClick(TObject*) {
    SetModalResult(mrCancel);
}
