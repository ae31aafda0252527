/*
 * Runs the checkout dialog of one delivery bill, from filling it to handing the payment over for
 * storage. ShowCheckoutWindow creates the form, FillCheckoutWindow copies in the bill's amounts,
 * and FormShow picks cash or ticket mode. The checked radio button is the single source of the
 * mode: CashMode reads it, and focus, validation and saving choose their boxes by it. Saving goes
 * through MaySettle and then WriteCheckout, and the dialog closes with OK only when that reports
 * Stored. The bill query is borrowed from the caller and must stay open while the window is shown.
 */
#include "POSPayFormUnit.h"

#include <cmath>
#include <memory>

#include "FindValuePickerUnit.h"
#include "ImeNameUnit.h"
#include "KVFunUnit.h"
#include "KVQueryUnit.h"
#include "MoneyFunUnit.h"
#include "SelectEmployeeFormUnit.h"
#include "SelectPrintTableFormUnit.h"
#include "SellBillRecordsUnit.h"
#include "SharedState.h"

namespace {

// TColor holds its bytes as blue, green, red, so the high byte here is blue: 0x800000 is navy and
// not dark red.
constexpr TColor Navy = 0x800000;
constexpr TColor Blue = 0xFF0000;

QFont BoldFont(int pixels) {
    QFont font(QStringLiteral("宋体"));
    font.setPixelSize(pixels);
    font.setBold(true);
    return font;
}

// Labels are right-justified at a fixed width, so a caption replaced later by FillCheckoutWindow
// still ends beside its box: Label1 ends at 24 + 68 = 92, three pixels before KVEdit5 at 95.
TLabel* AddLabel(TForm* Form, TPanel* Panel, const char* Name, const char* Caption, int Left, int Top, int Width,
                 bool Bold = true) {
    auto* label = Add<TLabel>(Form, QString::fromLatin1(Name), Panel);
    label->SetCaption(QString::fromUtf8(Caption));
    label->SetAutoSize(false);
    label->SetAlignment(taRightJustify);
    label->SetBounds(Left, Top, Width, Bold ? 16 : 13);
    if (Bold)
        label->SetFont(BoldFont(16));
    return label;
}

template <class T>
T* AddEdit(TForm* Form, TPanel* Panel, const char* Name, int Left, int Top, int Width, int Tab) {
    auto* edit = Add<T>(Form, QString::fromLatin1(Name), Panel);
    edit->SetBounds(Left, Top, Width, 22);
    edit->SetTabOrder(Tab);
    return edit;
}

QString Field(TKVQuery* Query, const char* Name) { return Query->FieldByName(QString::fromLatin1(Name))->AsString(); }

}  // namespace

TPOSPayForm::TPOSPayForm(TComponent* AOwner) : TForm(AOwner) {
    InitDialog(this, "POSPayForm", QStringLiteral("收费结帐窗口"), 481, 240);
    SetBorderStyle(TFormBorderStyle::bsSingle);
    SetKeyPreview(true);
    Panel3 = Add<TPanel>(this, "Panel3", this);         Panel3->SetBounds(0, 0, 481, 41);
    Panel3->SetColor(10460928);
    QFont title(QStringLiteral("楷体_GB2312"));
    title.setPixelSize(21);
    title.setBold(true);
    Panel3->SetFont(title);
    Panel3->SetFontColor(clRed);
    Panel_money = Add<TPanel>(this, "Panel_money", this); Panel_money->SetBounds(2, 42, 477, 108);
    // Takes the same place as Panel_money. The two radio handlers keep one of them visible at a
    // time.
    Panel_paper = Add<TPanel>(this, "Panel_paper", this); Panel_paper->SetBounds(2, 42, 477, 108);
    Panel4 = Add<TPanel>(this, "Panel4", this);         Panel4->SetBounds(0, 153, 481, 87);

    Label1 = AddLabel(this, Panel_money, "Label1", "应收金额", 24, 16, 68);   Label1->SetFontColor(Navy);
    KVEdit5 = AddEdit<TKVEdit>(this, Panel_money, "KVEdit5", 95, 13, 120, 1);
    KVEdit5->SetReadOnly(true);
    KVEdit5->SetFont(BoldFont(16));
    KVEdit5->SetFontColor(Navy);
    Label11 = AddLabel(this, Panel_money, "Label11", "收费人员", 263, 16, 68);
    KVComboEdit3 = AddEdit<TKVComboEdit>(this, Panel_money, "KVComboEdit3", 334, 12, 120, 0);
    KVComboEdit3->SetButtonWidth(19);
    Label4 = AddLabel(this, Panel_money, "Label4", "实收金额", 24, 42, 68);
    KVEdit2 = AddEdit<TKVEdit>(this, Panel_money, "KVEdit2", 95, 38, 120, 2);
    Label5 = AddLabel(this, Panel_money, "Label5", "找零金额", 263, 42, 68);  Label5->SetFontColor(Blue);
    KVEdit3 = AddEdit<TKVEdit>(this, Panel_money, "KVEdit3", 334, 38, 120, 3);
    KVEdit3->SetReadOnly(true);
    KVEdit3->SetFontColor(Blue);
    Label8 = AddLabel(this, Panel_money, "Label8", "备注", 66, 67, 26, false);
    KVEdit4 = AddEdit<TKVEdit>(this, Panel_money, "KVEdit4", 95, 64, 359, 4);

    Label7 = AddLabel(this, Panel_paper, "Label7", "应收水票", 24, 16, 68);   Label7->SetFontColor(Navy);
    KVEdit1 = AddEdit<TKVEdit>(this, Panel_paper, "KVEdit1", 95, 13, 120, 1);
    KVEdit1->SetReadOnly(true);
    KVEdit1->SetFont(BoldFont(16));
    KVEdit1->SetFontColor(Navy);
    Label9 = AddLabel(this, Panel_paper, "Label9", "收费人员", 263, 16, 68);
    KVComboEdit1 = AddEdit<TKVComboEdit>(this, Panel_paper, "KVComboEdit1", 334, 12, 120, 0);
    KVComboEdit1->SetButtonWidth(19);
    Label2 = AddLabel(this, Panel_paper, "Label2", "实收水票", 24, 42, 68);
    KVEdit6 = AddEdit<TKVEdit>(this, Panel_paper, "KVEdit6", 95, 38, 120, 2);
    Label6 = AddLabel(this, Panel_paper, "Label6", "备注", 66, 67, 26, false);
    KVEdit8 = AddEdit<TKVEdit>(this, Panel_paper, "KVEdit8", 95, 64, 359, 3);
    // The due and received boxes of both modes take numbers. KVEdit3 is not among them: it is read
    // only and filled by KVEdit2Change.
    for (TKVEdit* number : {KVEdit5, KVEdit2, KVEdit1, KVEdit6})
        number->SetEditType(etFloat);

    RadioButton1 = Add<TRadioButton>(this, "RadioButton1", Panel4);
    RadioButton1->SetCaption(QStringLiteral("现金结账"));
    RadioButton1->SetBounds(99, 8, 113, 17);
    RadioButton1->SetTabOrder(3);
    RadioButton2 = Add<TRadioButton>(this, "RadioButton2", Panel4);
    RadioButton2->SetCaption(QStringLiteral("水票结账"));
    RadioButton2->SetBounds(267, 8, 113, 17);
    RadioButton2->SetTabOrder(4);
    Button_Cancel = Add<TButton>(this, "Button_Cancel", Panel4);
    Button_Cancel->SetCaption(QStringLiteral("取消结帐[Esc]"));
    Button_Cancel->SetBounds(129, 46, 110, 25);
    Button_Cancel->SetCancel(true);
    Button_Cancel->SetTabOrder(0);
    Button_Save = Add<TButton>(this, "Button_Save", Panel4);
    Button_Save->SetCaption(QStringLiteral("结帐[F2-F4]"));
    Button_Save->SetBounds(240, 46, 110, 25);
    Button_Save->SetDefault(true);
    Button_Save->SetTabOrder(2);
    Button_Card = Add<TButton>(this, "Button_Card", Panel4);
    Button_Card->SetCaption(QStringLiteral("打印单据"));
    // Not shown to the user; FormKeyDown clicks it for F5 to F8.
    Button_Card->SetVisible(false);

    OnCreate = Bind(&TPOSPayForm::FormCreate);
    OnShow = Bind(&TPOSPayForm::FormShow);
    OnActivate = Bind(&TPOSPayForm::FormActivate);
    OnKeyDown = Bind(&TPOSPayForm::FormKeyDown);
    RadioButton1->OnClick = Bind(&TPOSPayForm::RadioButton1Click);
    RadioButton2->OnClick = Bind(&TPOSPayForm::RadioButton2Click);
    KVEdit2->OnChange = Bind(&TPOSPayForm::KVEdit2Change);
    KVEdit6->OnChange = Bind(&TPOSPayForm::KVEdit2Change);
    KVComboEdit3->OnButtonClick = Bind(&TPOSPayForm::KVComboEdit3ButtonClick);
    KVComboEdit1->OnButtonClick = Bind(&TPOSPayForm::KVComboEdit3ButtonClick);
    Button_Save->OnClick = Bind(&TPOSPayForm::Button_SaveClick);
    Button_Cancel->OnClick = Bind(&TPOSPayForm::Button_CancelClick);
    Button_Card->OnClick = Bind(&TPOSPayForm::Button_CardClick);
}

// Has to run before FillCheckoutWindow, because the Clear calls would wipe the amounts and notes
// written there.
void TPOSPayForm::FormCreate(TObject*) {
    for (TKVEdit* edit : {KVEdit5, KVEdit2, KVEdit3, KVEdit4}) {
        edit->SetColor(DefaultEditColor);
        edit->Clear();
    }
    for (TKVEdit* edit : {KVEdit2, KVEdit3, KVEdit4})
        edit->SetColorOnFocus(DefaultFocusColor);
    KVComboEdit3->SetColor(DefaultEditColor);
    KVComboEdit3->Clear();
    ApplyImeName(this, CurrentImeName);
}

// Starts in ticket mode when the bill has any tickets due, a negative number for a return
// included, and otherwise in cash mode. It reads KVEdit1, so the window must be filled before it
// is shown.
void TPOSPayForm::FormShow(TObject*) {
    if (MoneyTextToFloat(KVEdit1->Text()) != 0)
        RadioButton2->SetChecked(true);
    else
        RadioButton1->SetChecked(true);
}

// The CanFocus test matters because this also runs from the radio handlers, possibly before the
// window is visible, when SetFocus would fail. Selecting the text lets the first key typed replace
// the prefilled amount.
void TPOSPayForm::FocusReceived() {
    TKVEdit* received = CashMode() ? KVEdit2 : KVEdit6;
    if (received->CanFocus())
        received->SetFocus();
    received->SelectAll();
}

void TPOSPayForm::FormActivate(TObject*) { FocusReceived(); }

// The form sees these keys before the focused box because the constructor turns KeyPreview on.
// Setting Key to 0 consumes the key, so the box does not act on it as well.
void TPOSPayForm::FormKeyDown(TObject*, WORD& Key, TShiftState) {
    if (Key == VK::F2 || Key == VK::F3 || Key == VK::F4) {
        Key = 0;
        if (Button_Save->Enabled())
            Button_Save->Click();
    } else if (Key == VK::F5 || Key == VK::F6 || Key == VK::F7 || Key == VK::F8) {
        Key = 0;
        if (Button_Card->Enabled())
            Button_Card->Click();
    }
}

// The panel is made visible before FocusReceived is called, since a box on a hidden panel cannot
// take the focus.
void TPOSPayForm::RadioButton1Click(TObject*) {
    Panel_paper->SetVisible(false);
    Panel_money->SetVisible(true);
    Panel3->SetCaption(SellStatusCash);
    FocusReceived();
}

void TPOSPayForm::RadioButton2Click(TObject*) {
    Panel_money->SetVisible(false);
    Panel_paper->SetVisible(true);
    Panel3->SetCaption(SellStatusTickets);
    FocusReceived();
}

// Change is received minus due, rounded by the money rule: 50 received on 36 due gives 14, and 30
// received gives -6, a debt that MaySettle shows with its sign turned. The ticket box KVEdit6 is
// bound here too, but only the cash boxes are read.
void TPOSPayForm::KVEdit2Change(TObject*) {
    QString change;
    RoundByRule(MoneyDecimals, MoneyRule, change, MoneyTextToFloat(KVEdit2->Text()) - MoneyTextToFloat(KVEdit5->Text()));
    KVEdit3->SetText(change);
}

// Serves the collector buttons of both panels; the sender decides which box receives the name.
void TPOSPayForm::KVComboEdit3ButtonClick(TObject* Sender) {
    PickCollector(Sender == KVComboEdit1 ? KVComboEdit1 : KVComboEdit3);
}

// Without a picker from the caller the button does nothing. NodeOnly is set before every use
// because the picker object is not this window's own. The name goes in as the current text and
// comes back as the choice, while the code is not used.
void TPOSPayForm::PickCollector(TKVComboEdit* Box) {
    if (!EmployeePicker)
        return;
    EmployeePicker->NodeOnly = false;
    QString name = Box->Text();
    QString code;
    PickEmployeeName(EmployeePicker, name, code);
    Box->SetText(name);
    FocusReceived();
}

// Examples: 15 on 20 due falls short and 20 does not; on a refund of -20, -15 falls short and -25
// does not. With nothing due, only a negative amount falls short.
bool ReceivedFallsShort(double Received, double Due) {
    return Due < 0 ? std::fabs(Received) < std::fabs(Due) : Received < Due;
}

// Has three outcomes: an empty box is refused, a short amount is refused or put to the user
// depending on CheckPaidAmount, and anything else passes. Nothing is written here, and each false
// leaves the focus in the received box for correction.
bool TPOSPayForm::MaySettle(TKVEdit* Received, TKVEdit* Due, bool Cash) {
    // Always returns false, so a failing check can warn, refocus and leave in one statement.
    const auto refuse = [&](const QString& text) {
        ShowWarningOwned(this, text);
        Received->SetFocus();
        return false;
    };
    // Tests the text and not its value, so a typed 0 gets through to the comparison below and can
    // be settled as a debt.
    if (Received->Text().trimmed().isEmpty())
        return refuse(Cash ? QStringLiteral("必须输入实收金额") : QStringLiteral("必须输入实收水票"));
    const double received = MoneyTextToFloat(Received->Text());
    const double due = MoneyTextToFloat(Due->Text());
    const QString what = Cash ? QStringLiteral("实收金额小于") : QStringLiteral("实收水票小于");
    const bool falls = ReceivedFallsShort(received, due);
    if (CheckPaidAmount && falls)
        return refuse(what + Due->Text() + QStringLiteral("，不能结账"));
    if (falls) {
        // KVEdit3 holds received minus due, so the sign is turned to show the debt: -6 there reads
        // as 6 owing. Ticket mode has no change box and therefore names no debt.
        const QString owing = Cash ? QStringLiteral(" 欠款金额：") + ShortestFloatText(-MoneyTextToFloat(KVEdit3->Text()))
                                   : QString();
        if (!AskYesNoOwned(this, what + QLatin1Char(' ') + Due->Text() + owing + QStringLiteral("，是否欠款结账"))) {
            Received->SetFocus();
            return false;
        }
    }
    return true;
}

void TPOSPayForm::Button_SaveClick(TObject*) {
    const bool cash = CashMode();
    TKVEdit* received = cash ? KVEdit2 : KVEdit6;
    TKVEdit* due = cash ? KVEdit5 : KVEdit1;
    if (!BillDataSet || !MaySettle(received, due, cash))
        return;
    // Change handed back must not count as payment, so the amount stored is the due one unless
    // less was received: 50 received on 36 due stores 36, while 30 received stores 30.
    const QString paid = ReceivedFallsShort(MoneyTextToFloat(received->Text()), MoneyTextToFloat(due->Text()))
                             ? received->Text()
                             : due->Text();
    TCheckoutValues values;
    values.Status = cash ? SellStatusCash : SellStatusTickets;
    // The payment goes into the field of the chosen mode and the other gets "0", so one checkout
    // never records both cash and tickets.
    values.PayMoney = cash ? paid : QStringLiteral("0");
    values.PayPaper = cash ? QStringLiteral("0") : paid;
    values.Note = cash ? KVEdit4->Text() : KVEdit8->Text();
    // With the collector boxes hidden their text was never filled, so the bill's own collector is
    // passed back to keep it from being blanked.
    values.Collector = !CollectorShown      ? Field(BillDataSet, "BILL_EMPLOYEE_NAME")
                       : cash ? KVComboEdit3->Text()
                              : KVComboEdit1->Text();
    // Any result other than Stored leaves the window open with the entries intact for another try.
    if (WriteCheckout({BillDataSet, CostDecimals, CostRule}, OldStatus, values) == TCheckoutResult::Stored)
        SetModalResult(mrOk);
    else
        FocusReceived();
}

void TPOSPayForm::Button_CancelClick(TObject*) { SetModalResult(mrCancel); }

// Virtual so that a derived form can supply another chooser. The new form is given Application as
// its owner.
TSelectPrintTableForm* TPOSPayForm::NewPrintChooser() { return new TSelectPrintTableForm(Application); }

void TPOSPayForm::Button_CardClick(TObject*) {
    // Printing needs a current bill row, as its BILL_RECORD_ID selects the lines below.
    if (!BillDataSet || !BillDataSet->Active() || BillDataSet->IsEmpty())
        return;
    // A local query that the chooser reaches through a plain pointer, so the chooser must be
    // finished with it when RunTemplateChooser returns. The bill itself goes along separately as
    // the master dataset.
    TQuery lines(nullptr);
    lines.SetDatabaseName(MainDatabaseName);
    lines.SQL().SetText(SellBillLinesSql(Field(BillDataSet, "BILL_RECORD_ID")));
    lines.Open();
    TSelectPrintTableForm* chooser = NewPrintChooser();
    chooser->MasterDetailTitle = QStringLiteral("设置销售单报表(主从表报表模版)");
    chooser->DetailFields = PrintFields;
    chooser->DataSetBinding1 = PrintBinding;
    chooser->TemplateFolder = DataDirectory;
    chooser->PrintIndex = QStringLiteral("SelectSellEndproduct");
    chooser->TemplateKind = 2;
    chooser->PrintDataSet = &lines;
    ForceWindowFocus(chooser);
    RunTemplateChooser(chooser, BillDataSet);
}

// The rounding inputs are set before the amounts, because writing KVEdit2 can trigger
// KVEdit2Change, which rounds with them.
void FillCheckoutWindow(TPOSPayForm& Form, const TCheckoutSetup& Setup) {
    TKVQuery* bill = Setup.Bill.Query;
    Form.MoneyDecimals = Setup.MoneyDecimals;
    Form.MoneyRule = Setup.MoneyRule;
    Form.OldStatus = Setup.OldStatus;
    Form.CostDecimals = Setup.Bill.PriceDecimals;
    Form.CostRule = Setup.Bill.PriceRule;
    Form.BillDataSet = bill;
    Form.PrintFields = Setup.PrintFields;
    Form.PrintBinding = Setup.PrintBinding;
    Form.EmployeePicker = Setup.EmployeePicker;
    // Both modes start from the same note, but Button_SaveClick stores just the box of the mode in
    // use.
    const QString note = Field(bill, "BILL_TEXT_NOTE");
    Form.KVEdit4->SetText(note);
    Form.KVEdit8->SetText(note);
    Form.Label1->SetCaption(!BillSellShouldMoneyCaption.isEmpty() ? BillSellShouldMoneyCaption : BillSellMoneyCaption);
    Form.KVEdit5->SetText(Field(bill, "BILL_SELL_SHOULD_MONEY"));
    // Copied from the due box, which must be filled first. Confirming without typing therefore
    // settles the bill exactly, with no change and no debt.
    Form.KVEdit2->SetText(Form.KVEdit5->Text());
    Form.Label7->SetCaption(BillSellPaperNumberCaption);
    Form.KVEdit1->SetText(Field(bill, "BILL_SELL_PAPER_NUMBER"));
    Form.KVEdit6->SetText(Form.KVEdit1->Text());
    const bool collector = !BillEmployeeNameCaption.isEmpty();
    Form.CollectorShown = collector;
    // The list type is spelled out because labels and combo boxes have different pointer types,
    // from which the loop could not deduce a common one.
    for (TControl* control : std::initializer_list<TControl*>{Form.Label11, Form.KVComboEdit3, Form.Label9,
                                                               Form.KVComboEdit1})
        control->SetVisible(collector);
    if (collector) {
        Form.Label11->SetCaption(BillEmployeeNameCaption);
        Form.Label9->SetCaption(BillEmployeeNameCaption);
        Form.KVComboEdit3->SetText(Field(bill, "BILL_EMPLOYEE_NAME"));
        Form.KVComboEdit1->SetText(Field(bill, "BILL_EMPLOYEE_NAME"));
    }
    // Holds the date only until a radio handler writes the mode's name into the same panel.
    Form.Panel3->SetCaption(Field(bill, "BILL_DATE"));
}

// Only Button_SaveClick sets mrOk, after a stored checkout, so cancelling or closing the window in
// another way returns false.
bool ShowCheckoutWindow(const TCheckoutSetup& Setup) {
    std::unique_ptr<TPOSPayForm> form(CreateForm<TPOSPayForm>(Application));
    FillCheckoutWindow(*form, Setup);
    return form->ShowModal() == mrOk;
}
