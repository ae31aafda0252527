#include "SelectFindNumberFormUnit.h"

#include <QLocale>
#include <cmath>

TSelectFindNumberForm::TSelectFindNumberForm(TComponent* AOwner) : TForm(AOwner) {
    InitDialog(this, "SelectFindNumberForm", QStringLiteral("数据输入窗口"), 250, 90);
    YearEdit = AddInputBox(this, "YearEdit", etFloat, 8, 24, 15, 202);
    AddOkAndClose(this, Button_ok, Button_Close, QStringLiteral("确定"), QStringLiteral("关闭"), 41, 133, 54);
    OnCreate = Bind(&TSelectFindNumberForm::FormCreate);
    Button_ok->OnClick = Bind(&TSelectFindNumberForm::Button_okClick);
}

void TSelectFindNumberForm::FormCreate(TObject*) {
    SetEditColours(YearEdit, YearEdit);
}

void TSelectFindNumberForm::Button_okClick(TObject*) {
    AcceptFilled(this, YearEdit, TypedNumberText(YearEdit->Text()), QStringLiteral("必须输入数据"));
}

// A text that is not a number (a pasted one) counts as no entry.
QString TypedNumberText(const QString& Text) {
    bool ok = false;
    const double value = QString(Text).remove(QLatin1Char(',')).trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return {};
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}
