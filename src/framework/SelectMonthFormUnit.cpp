#include "SelectMonthFormUnit.h"

#include <algorithm>

#include "SharedState.h"

bool IsLedgerMonthText(const QString& Text) {
    const int y = Text.indexOf(QStringLiteral("年"));
    return y >= 0 && Text.indexOf(QStringLiteral("月"), y + 1) >= 0;
}

void SplitYearMonth(const QString& Text, QString& Year, QString& Month) {
    const int y = Text.indexOf(QStringLiteral("年"));
    const int m = y < 0 ? -1 : Text.indexOf(QStringLiteral("月"), y + 1);
    if (y >= 0 && m >= 0) {
        Year = Text.left(y).trimmed();
        Month = Text.mid(y + 1, m - y - 1).trimmed();
    } else {
        const QStringList parts = Text.trimmed().split(QLatin1Char('-'));
        Year = parts.value(0);
        Month = parts.value(1);
    }
    bool yearOk = false, monthOk = false;
    Year.toInt(&yearOk);
    Month.toInt(&monthOk);
    if (!yearOk || !monthOk) {
        Year.clear();
        Month.clear();
    }
}

namespace {
bool Digits(const QString& text, int count) {
    return text.size() == count &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}
}  // namespace

QString CheckYearMonth(const QString& Year, const QString& Month, bool& YearWrong) {
    const QString y = Year.trimmed(), m = Month.trimmed();
    YearWrong = true;
    if (y.isEmpty())
        return QStringLiteral("必须有一个年份");
    if (!Digits(y, 4))
        return QStringLiteral("错误的年份,正确的年份如2000年是:“2000”");
    YearWrong = false;
    if (m.isEmpty())
        return QStringLiteral("必须输入月份");
    if (!Digits(m, 2))
        return QStringLiteral("月份必须是2位数，如2月应为：02 ");
    const int month = m.toInt();
    if (month > 12)
        return QStringLiteral("月份不能大于12");
    if (month < 1)
        return QStringLiteral("月份不能小于1");
    return QString();
}

TSelectMonthForm::TSelectMonthForm(TComponent* AOwner) : TForm(AOwner) {
    InitDialog(this, "SelectMonthForm", QStringLiteral("台账年月输入窗口"), 260, 120);
    SetKeyPreview(true);
    Label1 = AddDialogLabel(this, "Label1", QStringLiteral("台账年份"), 24, 19);
    YearEdit = AddInputBox(this, "YearEdit", etInteger, 4, 90, 15, 80);
    Label2 = AddDialogLabel(this, "Label2", QStringLiteral("台账月份"), 24, 51);
    MonthEdit = AddInputBox(this, "MonthEdit", etInteger, 2, 90, 47, 80);
    AddOkAndClose(this, Button_ok, Button_Close, QStringLiteral("确定[F3]"), QStringLiteral("关闭[F12]"), 40, 140, 84);
    OnCreate = Bind(&TSelectMonthForm::FormCreate);
    OnShow = Bind(&TSelectMonthForm::FormShow);
    OnKeyDown = Bind(&TSelectMonthForm::FormKeyDown);
    Button_ok->OnClick = Bind(&TSelectMonthForm::Button_okClick);
}

void TSelectMonthForm::FormCreate(TObject*) {
    SetEditColours(YearEdit, YearEdit);
    SetEditColours(MonthEdit, MonthEdit);
}

void TSelectMonthForm::FormShow(TObject*) {
    QString year, month;
    SplitYearMonth(IsLedgerMonthText(PresetMonth) ? PresetMonth : CurrentDateText, year, month);
    YearEdit->SetText(year);
    MonthEdit->SetText(month);
    YearEdit->SetFocus();
}

void TSelectMonthForm::FormKeyDown(TObject*, WORD& Key, TShiftState) {
    if (Key == VK::F3 && Button_ok->Enabled())
        Button_ok->Click();
    else if (Key == VK::F12 && Button_Close->Enabled())
        Button_Close->Click();
}

void TSelectMonthForm::Button_okClick(TObject*) {
    bool yearWrong = false;
    const QString refusal = CheckYearMonth(YearEdit->Text(), MonthEdit->Text(), yearWrong);
    if (!refusal.isEmpty()) {
        Refuse(yearWrong ? YearEdit : MonthEdit, refusal);
        return;
    }
    SetModalResult(mrOk);
}
