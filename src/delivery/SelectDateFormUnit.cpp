/*
 * Lets the user choose one date in a small modal dialog. Each showing starts from today's date,
 * the calendar opens from the edit's button or on Enter, and mrOk is set only for text that parses
 * as a date.
 */
#include "SelectDateFormUnit.h"

#include <QDate>

#include "ConvertUnit.h"
#include "DateFormUnit.h"
#include "SharedState.h"

TSelectDateForm::TSelectDateForm(TComponent* AOwner) : TForm(AOwner) {
    InitDialog(this, "SelectDateForm", QStringLiteral("日期选择窗口"), 260, 90);
    Label1 = AddDialogLabel(this, "Label1", QStringLiteral("统计日期"), 12, 16);
    KVComboEdit1 = Add<TKVComboEdit>(this, "KVComboEdit1", this);
    KVComboEdit1->SetEditType(etDate);
    KVComboEdit1->SetBounds(76, 12, 170, 21);
    KVComboEdit1->SetColorOnFocus(DefaultFocusColor);
    AddOkAndClose(this, Button_ok, Button_Close, QStringLiteral("确定"), QStringLiteral("关闭"), 46, 138, 52);
    OnShow = Bind(&TSelectDateForm::FormShow);
    Button_ok->OnClick = Bind(&TSelectDateForm::Button_okClick);
    KVComboEdit1->OnButtonClick = Bind(&TSelectDateForm::KVComboEdit1ButtonClick);
    KVComboEdit1->OnKeyPress = [this](TObject* Sender, QChar& Key) { KVComboEdit1KeyPress(Sender, Key); };
}

void TSelectDateForm::FormShow(TObject*) {
    KVComboEdit1->SetText(QDate::currentDate().toString(Qt::ISODate));
    KVComboEdit1->SetFocus();
}

void TSelectDateForm::Button_okClick(TObject*) {
    const QString text = KVComboEdit1->Text().trimmed();
    // Empty text and unreadable text get separate refusals; both return before the modal result is
    // set, so the dialog stays open for another try.
    if (text.isEmpty()) {
        Refuse(KVComboEdit1, QStringLiteral("必须选择日期"));
        return;
    }
    if (!TryStrToDate(text)) {
        Refuse(KVComboEdit1, QStringLiteral("错误的日期格式，正确的日期格式是如：2000-12-28，它表示2000年12月28日"));
        return;
    }
    SetModalResult(mrOk);
}

void TSelectDateForm::KVComboEdit1ButtonClick(TObject*) {
    QString picked;
    PickDate(KVComboEdit1->Text(), CurrentDateText, picked);
    // An empty result leaves the typed text as it was.
    if (!picked.isEmpty())
        KVComboEdit1->SetText(picked);
}

void TSelectDateForm::KVComboEdit1KeyPress(TObject* Sender, QChar& Key) {
    if (Key != QChar(13))
        return;
    // The key is cleared first, so Enter is used up here and the edit does not handle it again
    // after the calendar closes.
    Key = QChar(0);
    KVComboEdit1ButtonClick(Sender);
    SelectNext(true);
}
