#include "EditProviderFormUnit.h"

#include "CodeTreeFunUnit.h"
#include "FieldPlacementSetsUnit.h"
#include "KVAppPopFormUnit.h"
#include "KVChildUnit.h"
#include "KVFunUnit.h"
#include "ModalDialogUnit.h"
#include "ProviderChangeRulesUnit.h"
#include "SelectProviderChangeFormUnit.h"
#include "SetStatusFormUnit.h"
#include "SharedState.h"

namespace {

TArchiveEditKind ProviderEditKind() {
    TArchiveEditKind k;
    k.Prefix = QStringLiteral("PROVIDER_");
    k.Placement = ProviderEditorPlacement;
    k.IdLabel = QStringLiteral("厂商编号");
    k.NameLabel = QStringLiteral("厂商名称");
    k.BuiltInRows = ProviderBuiltInRows();
    k.IdCaption = &ProviderIDCaption;
    k.NameCaption = &ProviderNameCaption;
    k.TextFieldCaptions = {&ProviderTextField1Caption, &ProviderTextField2Caption, &ProviderTextField3Caption,
                           &ProviderTextField4Caption, &ProviderTextField5Caption, &ProviderTextField6Caption};
    k.ChooseStatus = ChooseVerifyStatus;
    return k;
}

}  // namespace

TEditProviderForm::TEditProviderForm(TComponent* AOwner)
    : TArchiveEditForm(AOwner, QStringLiteral("EditProviderForm"), QStringLiteral("厂商资料录入编辑窗口"),
                       ProviderEditKind()) {
    FRegionField = QStringLiteral("PROVIDER_REGION_ID");
    FRegionCaption = QStringLiteral("厂商区域");
    FRegionFullName = GetProviderRegionFullName;
    SetClientSize(807, 308);
    Panel3 = Add<TPanel>(this, "Panel3", Panel1);         Panel3->SetAlign(alBottom); Panel3->SetHeight(25);
    Panel1->SetHeight(204);
    BuildFieldPanel();
    KVDBEdit_PROVIDER_ID = FIdEdit;
    KVDBEdit_PROVIDER_NAME = FNameEdit;
    KVDBEdit_PROVIDER_ADD = FAddressEdit;
    KVDBEdit_TEXT_NOTE = FNoteEdit;
    KVDBComboEdit_PROVIDER_EMPLOYEE_NAME = FEmployeeEdit;
    BuildTotalsRow();
    WireRegionButtons();
    PlaceButtons();
    DS->OnStateChange = Bind(&TEditProviderForm::ProviderStateChange);
    BindPickers();
}

void TEditProviderForm::BuildTotalsRow() { TotalEdits = AddProviderTotalsRow(this, Panel1, DS, 155); }

// Always read-only (Tag 3), in blue, bound to the totals.
std::array<TKVDBEdit*, 4> AddProviderTotalsRow(TComponent* Owner, TPanel* Panel, TKVDataSource* Source, int Top) {
    const char* fields[] = {"PROVIDER_STOCK_NUMBER", "PROVIDER_STOCK_MONEY", "PROVIDER_PAY_MONEY", "PROVIDER_OWE_MONEY"};
    const char* captions[] = {"采购次数", "采购金额", "已付金额", "未付金额"};
    const int lefts[] = {63, 264, 465, 666};
    std::array<TKVDBEdit*, 4> edits{};
    for (int i = 0; i < 4; ++i) {
        const QString field = QString::fromLatin1(fields[i]);
        TLabel* label = Add<TLabel>(Owner, QStringLiteral("Label%1").arg(25 + i), Panel);
        label->SetAutoSize(false);
        label->SetAlignment(TAlignment::taRightJustify);
        label->SetBounds(lefts[i] - 62, Top + 4, 60, 14);
        label->SetCaption(QString::fromUtf8(captions[i]));
        label->SetFontColor(clBlue);
        TKVDBEdit* edit = Add<TKVDBEdit>(Owner, QStringLiteral("KVDBEdit_") + field, Panel);
        edit->SetBounds(lefts[i], Top, 135, 20);
        edit->SetTag(3);
        edit->SetReadOnly(true);
        edit->SetTabStop(false);
        edit->SetFontColor(clBlue);
        edit->SetDataSource(Source);
        edit->SetDataField(field);
        edits[static_cast<size_t>(i)] = edit;
    }
    return edits;
}

const std::vector<TPlacedRow>& ProviderBuiltInRows() {
    static const std::vector<TPlacedRow> rows = {
        {QStringLiteral("PROVIDER_ID"), QStringLiteral("T"), QStringLiteral("1"), QStringLiteral("厂商编号")},
        {QStringLiteral("PROVIDER_NAME"), QStringLiteral("T"), QStringLiteral("2"), QStringLiteral("厂商名称")},
        {QStringLiteral("PROVIDER_TEXT_NOTE"), QStringLiteral("T"), QStringLiteral("26"), QStringLiteral("厂商备注")}};
    return rows;
}

void TEditProviderForm::PlaceButtons() {
    button_Change = AddPopupButton(this, Panel2, "button_Change", "数据更改", 480, 37);
    button_Change->OnClick = Bind(&TEditProviderForm::button_ChangeClick);
    const std::pair<TControl*, int> top[] = {{Button_add, 138}, {button_edit, 214}, {button_delete, 290},
                                             {button_save, 366}, {button_cancel, 442}, {Button_Print, 518},
                                             {button_Ok, 594}};
    for (const auto& [button, left] : top)
        button->SetBounds(left, 6, 76, 27);
    const std::pair<TControl*, int> bottom[] = {{button1_first, 176}, {button1_prior, 252}, {button1_next, 328},
                                                {button1_last, 404},  {button_Change, 480}, {button_close, 556}};
    for (const auto& [button, left] : bottom)
        button->SetBounds(left, 37, 76, 27);
}

void TEditProviderForm::FormShow(TObject* Sender) {
    ShowAsAsked(Sender);
    ProviderStateChange(nullptr);
    if (Editing())
        KVDBEdit_PROVIDER_ID->SetFocus();
}

void TEditProviderForm::button_editClick(TObject* Sender) {
    TArchiveEditForm::button_editClick(Sender);
    if (CheckData && !CheckData->empty())
        (*CheckData)[0].Control = KVDBEdit_PROVIDER_ID->Widget();
}

// The change records are written through the totals statements while their window is open.
void TEditProviderForm::button_ChangeClick(TObject*) {
    if (!EditDataSet || !EditDataSet->Active() || EditDataSet->IsEmpty())
        return;
    TProgramRights rights;
    KVChild->GetProgramRights(QStringLiteral("产品采购管理"), QStringLiteral("厂商采购数据更改记录"), CurrentUserID,
                              rights);
    if (!rights.Browse) {
        ShowWarning(QStringLiteral("您没有在程序\"厂商采购数据更改记录\"中的权限"));
        return;
    }
    struct TRestore {
        TEditProviderForm* F;
        ~TRestore() {
            F->UseRecordStatements();
            F->button_Change->SetEnabled(true);
        }
    } restore{this};
    button_Change->SetEnabled(false);
    if (TotalsUpdateSQL)
        EditDataSet->SetUpdateObject(TotalsUpdateSQL);
    auto* changes = CreateForm<TSelectProviderChangeForm>(nullptr);
    changes->Rights = Rights;
    changes->ProviderDataSet = EditDataSet;
    changes->ChangeRowsSql = ProviderChangeRowsSql(CurrentText("PROVIDER_RECORD_ID"));
    changes->KV3DLabel1->SetCaption(ProviderIDCaption + QStringLiteral(":") + CurrentText("PROVIDER_ID") +
                                    QStringLiteral(" ") + ProviderNameCaption + QStringLiteral(":") +
                                    CurrentText("PROVIDER_NAME"));
    ExecuteDialog(changes);
}

void TEditProviderForm::ProviderStateChange(TObject* Sender) {
    DSStateChange(Sender);
    button_Change->SetEnabled(!button_save->Enabled());
}
