#include "SetMonthCutDayFormUnit.h"

#include <cmath>

#include "MoneyFunUnit.h"
#include "SharedState.h"
#include "SysOptionsUnit.h"

namespace {
int Nearest(const QString& Text) { return static_cast<int>(std::lround(MoneyTextToFloat(Text))); }
}  // namespace

int CutDayItemIndex(const QString& Stored) {
    const int day = Nearest(Stored);
    return day >= 1 && day <= 31 ? day - 1 : -1;
}

int CutDayOfText(const QString& Text) {
    const QString text = Text.trimmed();
    const qsizetype mark = text.indexOf(QStringLiteral("号"));
    if (text.isEmpty() || mark < 0)
        return 0;
    return Nearest(text.left(mark));
}

TSetMonthCutDayForm::TSetMonthCutDayForm(TComponent* AOwner, const char* Name, const QString& Caption,
                                         const QStringList& Notes, const QString& OptionKey)
    : TForm(AOwner), FKey(OptionKey) {
    InitDialog(this, Name, Caption, 361, 180);
    SetBorderStyle(TFormBorderStyle::bsSingle);
    Label1 = AddDialogLabel(this, "Label1", QStringLiteral("日期选择"), 24, 22);
    KVComboBox1 = Add<TKVComboBox>(this, "KVComboBox1", this);
    KVComboBox1->SetStyle(TComboBoxStyle::csDropDownList);
    KVComboBox1->SetBounds(90, 18, 120, 21);
    for (int day = 1; day <= 31; ++day)
        KVComboBox1->Items().Add(QStringLiteral("%1号").arg(day));
    KVComboBox1->Items().Add(QString());
    KVComboBox1->Items().Add(QString());
    for (qsizetype i = 0; i < Notes.size(); ++i) {
        const QByteArray name = QStringLiteral("Label%1").arg(i + 2).toLatin1();
        TLabel* note = AddDialogLabel(this, name.constData(), Notes[i], 12, 56 + 20 * static_cast<int>(i));
        note->SetFontColor(clRed);
        NoteLabels.push_back(note);
    }
    AddOkAndClose(this, Button_ok, Button_Close, QStringLiteral("确定"), QStringLiteral("关闭"), 90, 196, 140);
    OnCreate = Bind(&TSetMonthCutDayForm::FormCreate);
    OnShow = Bind(&TSetMonthCutDayForm::FormShow);
    Button_ok->OnClick = Bind(&TSetMonthCutDayForm::Button_okClick);
}

void TSetMonthCutDayForm::FormCreate(TObject*) { KVComboBox1->SetColorOnFocus(DefaultFocusColor); }

void TSetMonthCutDayForm::FormShow(TObject*) {
    KVComboBox1->SetColorOnFocus(DefaultFocusColor);
    KVComboBox1->SetColor(DefaultEditColor);
    QString stored;
    GetSysIDText(FKey, stored);
    KVComboBox1->SetItemIndex(CutDayItemIndex(stored));
    if (KVComboBox1->CanFocus())
        KVComboBox1->SetFocus();
}

void TSetMonthCutDayForm::Button_okClick(TObject*) {
    SaveSysIDValue(FKey, QString::number(CutDayOfText(KVComboBox1->Text())));
    SetModalResult(mrOk);
}
