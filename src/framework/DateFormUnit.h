#pragma once
// TDateForm: the date-picking dialog "日期选择窗口" with its calendar; PickDate shows it modally.

#include "ButtonsUnit.h"
#include "ComCtrlsUnit.h"
#include "FormsUnit.h"

class TDateForm : public TForm {
public:
    explicit TDateForm(TComponent* AOwner);

    TLabel* TitleLabel;
    TSpeedButton* SpeedButton1;  // one year back
    TSpeedButton* PrevMonthBtn;
    TSpeedButton* NextMonthBtn;
    TSpeedButton* SpeedButton2;  // one year forward
    TMonthCalendar* Calendar;
    TButton* button_ok;
    TButton* button_close;

    void FormShow(TObject* Sender);
    void CalendarChange(TObject* Sender);
    void CalendarDblClick(TObject* Sender);
    void FormKeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
    void PrevMonthBtnClick(TObject* Sender);
    void NextMonthBtnClick(TObject* Sender);
    void SpeedButton1Click(TObject* Sender);
    void SpeedButton2Click(TObject* Sender);

private:
    void MoveCalendar(int months);
};

// Shows the date dialog on DateText (a time part is dropped; an invalid date leaves today), or on
// DefaultDateText when DateText is empty; Picked := the chosen date "YYYY-MM-DD", '' without OK.
void PickDate(const QString& DateText, const QString& DefaultDateText, QString& Picked);
