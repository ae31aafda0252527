/*
 * Builds the date dialog and runs it for PickDate. The calendar holds the chosen date, and the
 * title label only mirrors it when the form is shown or the date changes. The four arrow buttons
 * share MoveCalendar, while F3, F4 and a double click press the OK or close button in code, so
 * they end the dialog the same way as the mouse does.
 */
#include "DateFormUnit.h"

#include "DialogControlsUnit.h"
#include "GeneralFunUnit.h"
#include "ModalDialogUnit.h"

namespace {
QString IsoDateText(const QDate& d) {
    return d.toString(QStringLiteral("yyyy-MM-dd"));
}

TSpeedButton* MakeSpeedButton(TDateForm* form, const char* name, const QString& caption, int left) {
    auto* b = Add<TSpeedButton>(form, name, form);
    b->SetCaption(caption);
    b->SetFlat(true);
    b->SetBounds(left, 6, 25, 22);
    return b;
}
}  // namespace

TDateForm::TDateForm(TComponent* AOwner) : TForm(AOwner) {
    InitDialog(this, "DateForm", QStringLiteral("日期选择窗口"), 315, 197);
    // The form must see the keys before the focused calendar does, or F3 and F4 would not reach
    // FormKeyDown.
    SetKeyPreview(true);

    SpeedButton1 = MakeSpeedButton(this, "SpeedButton1", QStringLiteral("<<"), 6);
    PrevMonthBtn = MakeSpeedButton(this, "PrevMonthBtn", QStringLiteral("<"), 32);
    NextMonthBtn = MakeSpeedButton(this, "NextMonthBtn", QStringLiteral(">"), 258);
    SpeedButton2 = MakeSpeedButton(this, "SpeedButton2", QStringLiteral(">>"), 284);
    TitleLabel = Add<TLabel>(this, "TitleLabel", this);
    TitleLabel->SetAutoSize(false);
    TitleLabel->SetAlignment(taCenter);
    TitleLabel->SetBounds(60, 8, 195, 18);

    Calendar = Add<TMonthCalendar>(this, "Calendar", this);
    Calendar->SetBounds(6, 32, 303, 128);
    Calendar->setFirstDayOfWeek(Qt::Sunday);
    // The calendar's own navigation bar is hidden because the arrow buttons and TitleLabel do its
    // work.
    Calendar->setNavigationBarVisible(false);
    Calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);

    button_ok = Add<TButton>(this, "button_ok", this);
    button_ok->SetCaption(QStringLiteral("确定[F3]"));
    button_ok->SetDefault(true);
    button_ok->SetModalResult(mrOk);
    button_ok->SetBounds(70, 166, 80, 25);
    button_close = Add<TButton>(this, "button_close", this);
    button_close->SetCaption(QStringLiteral("关闭[F4]"));
    button_close->SetModalResult(mrCancel);
    button_close->SetBounds(165, 166, 80, 25);

    OnShow = Bind(&TDateForm::FormShow);
    OnKeyDown = Bind(&TDateForm::FormKeyDown);
    PrevMonthBtn->OnClick = Bind(&TDateForm::PrevMonthBtnClick);
    NextMonthBtn->OnClick = Bind(&TDateForm::NextMonthBtnClick);
    SpeedButton1->OnClick = Bind(&TDateForm::SpeedButton1Click);
    SpeedButton2->OnClick = Bind(&TDateForm::SpeedButton2Click);
    Calendar->OnChange = Bind(&TDateForm::CalendarChange);
    Calendar->OnDblClick = Bind(&TDateForm::CalendarDblClick);
}

// Needed besides CalendarChange: when PickDate sets no date, no change event fills the label
// before the window appears.
void TDateForm::FormShow(TObject*) {
    TitleLabel->SetCaption(IsoDateText(Calendar->Date()));
}

void TDateForm::CalendarChange(TObject*) {
    TitleLabel->SetCaption(IsoDateText(Calendar->Date()));
}

void TDateForm::CalendarDblClick(TObject*) {
    button_ok->Click();
}

void TDateForm::FormKeyDown(TObject*, WORD& Key, TShiftState) {
    if (Key == VK::F3)
        button_ok->Click();
    else if (Key == VK::F4)
        button_close->Click();
}

// addMonths cuts the day to the length of the target month: 31 January plus one month is the last
// day of February, and going back then gives 28 or 29 January, not the 31st.
void TDateForm::MoveCalendar(int months) {
    const QDate d = Calendar->Date().addMonths(months);
    Calendar->SetDate(d);
    Calendar->setCurrentPage(d.year(), d.month());
}

void TDateForm::PrevMonthBtnClick(TObject*) {
    MoveCalendar(-1);
}
void TDateForm::NextMonthBtnClick(TObject*) {
    MoveCalendar(1);
}
void TDateForm::SpeedButton1Click(TObject*) {
    MoveCalendar(-12);
}
void TDateForm::SpeedButton2Click(TObject*) {
    MoveCalendar(12);
}

void PickDate(const QString& DateText, const QString& DefaultDateText, QString& Picked) {
    // Picked is emptied before the other two are read, so it must not be the same string as
    // DateText or DefaultDateText.
    Picked.clear();
    TDateForm* form = CreateForm<TDateForm>(nullptr);
    QString text = DateText;
    const int colon = text.indexOf(QLatin1Char(':'));
    // Cuts two characters before the first colon, where the hour starts: in "2024-05-06 12:30" the
    // colon is at 13, so 11 characters stay and the trim drops the blank. A bare "8:30" would give
    // a negative length, which qMax turns into 0, leaving empty text.
    if (colon >= 0)
        text = text.left(qMax(0, colon - 2));
    text = text.trimmed();
    QDate date;
    // DefaultDateText is tried only for empty text; text that fails to parse does not fall back to
    // it.
    if (!text.isEmpty()) {
        if (TryParseDateText(text, date))
            form->Calendar->SetDate(date);
    } else if (TryParseDateText(DefaultDateText, date)) {
        form->Calendar->SetDate(date);
    }
    form->Calendar->setCurrentPage(form->Calendar->Date().year(), form->Calendar->Date().month());
    ExecuteDialog(form, [&] { Picked = IsoDateText(form->Calendar->Date()); });
}
