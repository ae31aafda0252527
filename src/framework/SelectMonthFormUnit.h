#pragma once
// TSelectMonthForm: "台账年月输入窗口", the year and month of a ledger month.

#include "DialogControlsUnit.h"

class TSelectMonthForm : public TForm {
public:
    explicit TSelectMonthForm(TComponent* AOwner);

    TLabel* Label1;
    TLabel* Label2;
    TKVEdit* YearEdit;   // 4 digits
    TKVEdit* MonthEdit;  // 2 digits
    TButton* Button_ok;  // "确定[F3]", also Esc
    TButton* Button_Close;
    // A ledger month such as "2024年03月" shown at start; otherwise the working date's month.
    QString PresetMonth;

    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void FormKeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
    void Button_okClick(TObject* Sender);
};

// True for a ledger month text: a year before "年" and a month before a later "月".
bool IsLedgerMonthText(const QString& Text);
// The year and month of a ledger month text (the year before "年", the month before "月"), or of a
// date "YYYY-MM-DD"; both '' when either is no number.
void SplitYearMonth(const QString& Text, QString& Year, QString& Month);
// '' when Year and Month are acceptable, else the refusal and which box it concerns.
QString CheckYearMonth(const QString& Year, const QString& Month, bool& YearWrong);
