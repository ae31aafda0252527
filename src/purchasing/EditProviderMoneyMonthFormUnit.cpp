#include "EditProviderMoneyMonthFormUnit.h"

#include "CodeTreeFunUnit.h"
#include "KVChildUnit.h"
#include "KVEditUnit.h"
#include "KVFunUnit.h"
#include "LedgerPeriodUnit.h"
#include "ModalDialogUnit.h"
#include "MoneyFunUnit.h"
#include "ProviderMoneyMonthRulesUnit.h"
#include "RecordEditPickersUnit.h"
#include "ListWindowStepsUnit.h"
#include "SelectMonthFormUnit.h"
#include "SelectProviderFormUnit.h"
#include "SharedState.h"
#include "ShowProviderFormUnit.h"

namespace {
TLabel* AddCaption(TComponent* Owner, const char* Name, QWidget* Parent, const char* Caption, int Left, int Top,
                   TColor Colour = clWindowText) {
    auto* label = Add<TLabel>(Owner, QString::fromLatin1(Name), Parent);
    label->SetAutoSize(false);
    label->SetAlignment(taRightJustify);
    label->SetBounds(Left, Top + 3, 60, 14);
    label->SetCaption(QString::fromUtf8(Caption));
    label->SetFontColor(Colour);
    return label;
}
}  // namespace

TEditProviderMoneyMonthForm::TEditProviderMoneyMonthForm(TComponent* AOwner)
    : TLedgerRowEditForm(AOwner, QStringLiteral("EditProviderMoneyMonthForm"), QStringLiteral("产品采购帐款台帐录入编辑窗口"),
                         260, "Button_Provider", QStringLiteral("厂商详细资料")) {
    Button_Provider = FRowButton;
    FPresetStatus = false;

    const auto button = [this](TKVDBComboEdit*& Edit, const char* Name, const char* Field, TEditTypes Kind, int Left,
                               int Top) {
        Edit = Add<TKVDBComboEdit>(this, QString::fromLatin1(Name), Panel1);
        Edit->SetBounds(Left, Top, 135, 20);
        Edit->SetEditType(Kind);
        Edit->SetDataSource(DS);
        Edit->SetDataField(QString::fromLatin1(Field));
    };
    const auto plain = [this](TKVDBEdit*& Edit, const char* Name, const char* Field, TEditTypes Kind, int Left,
                              int Top, int Width, int MaxLength) {
        Edit = Add<TKVDBEdit>(this, QString::fromLatin1(Name), Panel1);
        Edit->SetBounds(Left, Top, Width, 20);
        Edit->SetEditType(Kind);
        if (MaxLength)
            Edit->SetMaxLength(MaxLength);
        Edit->SetDataSource(DS);
        Edit->SetDataField(QString::fromLatin1(Field));
    };
    // Tab order: month, the four amounts, the note, the two dates.
    Label1 = AddCaption(this, "Label1", Panel1, "台帐年月", 1, 10, clBlue);
    button(KVDBComboEdit8, "KVDBComboEdit8", "MONEY_MONTH", etString, 63, 10);
    KVDBComboEdit8->SetReadOnly(true);
    FMonthEditor = KVDBComboEdit8;
    Label4 = AddCaption(this, "Label4", Panel1, "前月结转", 1, 40);
    plain(KVDBEdit3, "KVDBEdit3", "STOCK_PRIOR_MONEY", etFloat, 63, 40, 135, 12);
    Label5 = AddCaption(this, "Label5", Panel1, "本月采购", 202, 40);
    plain(KVDBEdit10, "KVDBEdit10", "STOCK_INTO_MONEY", etFloat, 264, 40, 135, 12);
    Label6 = AddCaption(this, "Label6", Panel1, "本月付款", 403, 40);
    plain(KVDBEdit1, "KVDBEdit1", "STOCK_OUT_MONEY", etFloat, 465, 40, 135, 12);
    Label7 = AddCaption(this, "Label7", Panel1, "本月结存", 604, 40, clBlue);
    plain(KVDBEdit2, "KVDBEdit2", "STOCK_TODAY_MONEY", etFloat, 666, 40, 135, 0);
    KVDBEdit2->SetReadOnly(true);
    Label8 = AddCaption(this, "Label8", Panel1, "备注", 1, 70);
    plain(KVDBEdit15, "KVDBEdit15", "NOTE", etString, 63, 70, 738, 160);
    Label2 = AddCaption(this, "Label2", Panel1, "起始日期", 202, 10);
    button(KVDBComboEdit1, "KVDBComboEdit1", "MONEY_START_DATE", etDate, 264, 10);
    Label3 = AddCaption(this, "Label3", Panel1, "终止日期", 403, 10);
    button(KVDBComboEdit2, "KVDBComboEdit2", "MONEY_END_DATE", etDate, 465, 10);
    Label9 = Add<TLabel>(this, "Label9", Panel1);           Label9->SetBounds(63, 100, 738, 14);
    Label9->SetCaption(QStringLiteral("起始日期和终止日期是指采购金额、付款金额的帐款日期的起始和终止日期范围"));
    Label9->SetFontColor(clRed);

    const auto editing = [this] { return Editing(); };
    KVDBComboEdit8->OnButtonClick = Bind(&TEditProviderMoneyMonthForm::KVDBComboEdit8ButtonClick);
    BindDatePickerEditor(KVDBComboEdit1, editing, [this] { return PickDateInto(KVDBComboEdit1, "MONEY_START_DATE"); });
    BindDatePickerEditor(KVDBComboEdit2, editing, [this] { return PickDateInto(KVDBComboEdit2, "MONEY_END_DATE"); });
    for (TKVDBEdit* amount : {KVDBEdit3, KVDBEdit10, KVDBEdit1})
        amount->OnChange = Bind(&TEditProviderMoneyMonthForm::AmountChange);
    Button_Provider->OnClick = Bind(&TEditProviderMoneyMonthForm::Button_ProviderClick);
    DS->OnStateChange = Bind(&TEditProviderMoneyMonthForm::DSStateChange);
}

void TEditProviderMoneyMonthForm::FormCreate(TObject* Sender) {
    TLedgerRowEditForm::FormCreate(Sender);
    Label240->SetCaption(QString());
}

void TEditProviderMoneyMonthForm::FormShow(TObject* Sender) {
    TLedgerRowEditForm::FormShow(Sender);
    if (AddOnShow) {
        Button_addClick(Button_add);
        FocusMonth();
    }
    ShowStatus();
    ShowProviderTitle();
}

void TEditProviderMoneyMonthForm::ShowProviderTitle() {
    const QString region = Field("PROVIDER_REGION_ID");
    const QString id = Field("PROVIDER_ID");
    const QString name = Field("PROVIDER_NAME");
    if (!region.isEmpty() && region != FShownRegionID) {
        FRegionPath.clear();
        GetProviderRegionFullName(region, FRegionPath);
    } else if (id == FShownProviderID && name == FShownProviderName) {
        return;
    }
    FShownRegionID = region;
    FShownProviderID = id;
    FShownProviderName = name;
    Label240->SetBounds(15, Label240->Top(), 777, Label240->Height());
    Label240->SetCaption(PayablesProviderTitle(FRegionPath, id, name));
}

void TEditProviderMoneyMonthForm::AmountChange(TObject*) {
    if (!Editing())
        return;
    EditDataSet->FieldByName(QStringLiteral("STOCK_TODAY_MONEY"))
        ->SetAsString(PayablesClosingText(KVDBEdit3->Text(), KVDBEdit10->Text(), KVDBEdit1->Text()));
}

void TEditProviderMoneyMonthForm::Button_addClick(TObject* Sender) {
    const QString month = Field("MONEY_MONTH");
    TLedgerRowEditForm::Button_addClick(Sender);
    if (Editing())
        EditDataSet->FieldByName(QStringLiteral("MONEY_MONTH"))->SetAsString(month);
    ShowProviderTitle();
    FocusMonth();
}

void TEditProviderMoneyMonthForm::button_deleteClick(TObject* Sender) {
    TLedgerRowEditForm::button_deleteClick(Sender);
    ShowStatus();
    ShowProviderTitle();
}

void TEditProviderMoneyMonthForm::button_saveClick(TObject* Sender) {
    if (Editing()) {
        const TPayablesSaveRefusal refusal =
            PayablesSaveRefusal({KVDBComboEdit8->Text(), KVDBComboEdit1->Text(), KVDBComboEdit2->Text(),
                                 Field("PROVIDER_RECORD_ID"), Field("PROVIDER_REGION_ID")});
        if (!refusal.Text.isEmpty()) {
            ShowWarning(refusal.Text);
            return;
        }
        const std::pair<const char*, TKVDBEdit*> amounts[] = {{"STOCK_PRIOR_MONEY", KVDBEdit3},
                                                              {"STOCK_OUT_MONEY", KVDBEdit1},
                                                              {"STOCK_INTO_MONEY", KVDBEdit10},
                                                              {"STOCK_TODAY_MONEY", KVDBEdit2}};
        for (const auto& [field, edit] : amounts)
            EditDataSet->FieldByName(QString::fromLatin1(field))->SetAsFloat(MoneyTextToFloat(edit->Text()));
    }
    TLedgerRowEditForm::button_saveClick(Sender);
    ShowProviderTitle();
}

// While editing the supplier is chosen; in browse its card is shown.
void TEditProviderMoneyMonthForm::Button_ProviderClick(TObject*) {
    const bool editing = Editing();
    if (!editing && (!EditDataSet || !EditDataSet->Active() || EditDataSet->IsEmpty()))
        return;
    TButtonHeld held(Button_Provider);
    if (ProviderLayoutQuery && !ProviderLayoutQuery->GetActive())
        ProviderLayoutQuery->OpenQuery();
    if (!editing) {
        ShowProviderCard(Field("PROVIDER_RECORD_ID"), ProviderLayoutQuery);
        return;
    }
    auto* picker = CreateForm<TSelectProviderForm>(Application);
    picker->LayoutQuery = ProviderLayoutQuery;
    if (ProviderRegionQuery)
        picker->SetRegionQuery(ProviderRegionQuery);
    picker->RegionPicker = RegionPicker;
    picker->EmployeePicker = EmployeePicker;
    try {
        picker->FindProviders();
    } catch (...) {
        picker->Free();
        throw;
    }
    const bool chosen = ExecuteDialog(picker, [&] {
        if (!Editing())
            return;
        for (const char* name : {"PROVIDER_RECORD_ID", "PROVIDER_ID", "PROVIDER_NAME", "PROVIDER_REGION_ID"})
            EditDataSet->FieldByName(QString::fromLatin1(name))
                ->SetAsString(picker->Query->FieldByName(QString::fromLatin1(name))->AsString());
    });
    if (chosen)
        ShowProviderTitle();
}

void TEditProviderMoneyMonthForm::DSStateChange(TObject*) {
    ShowStatus();
    Button_Provider->SetCaption(Editing() ? QStringLiteral("厂商选择") : QStringLiteral("厂商详细资料"));
}

void TEditProviderMoneyMonthForm::KVDBComboEdit8ButtonClick(TObject*) {
    if (!Editing() || !MonthPicker)
        return;
    MonthPicker->PresetMonth = Field("MONEY_MONTH");
    ForceWindowFocus(MonthPicker);
    if (MonthPicker->ShowModal() != mrOk || !Editing())
        return;
    EditDataSet->FieldByName(QStringLiteral("MONEY_MONTH"))
        ->SetAsString(ChosenMonthText(MonthPicker));
    if (KVDBComboEdit1->CanFocus())
        KVDBComboEdit1->SetFocus();
}
