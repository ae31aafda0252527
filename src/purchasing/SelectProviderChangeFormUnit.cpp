/*
 * Runs the window where a provider's running totals are corrected by hand, each change row holding
 * the totals before and after. The constructor builds the controls and binds the query events,
 * FormCreate hands the column, check and insert lists to the query, and FormShow asks for a search
 * and loads the rows through OpenChanges. ProviderDataSet is not set here: it supplies the
 * provider for new rows, the calculated fields and approval, and without it approval does nothing.
 */
#include "SelectProviderChangeFormUnit.h"

#include "HeldMessagesUnit.h"
#include "KVFunUnit.h"
#include "ListFieldArraysUnit.h"
#include "KVNDBGridUnit.h"
#include "ListWindowStepsUnit.h"
#include "ModalDialogUnit.h"
#include "ProviderChangeRulesUnit.h"
#include "SelectPrintTableFormUnit.h"
#include "SetStatusFormUnit.h"
#include "SharedState.h"
#include "TemplateStoreUnit.h"

namespace {

struct TPanelEditor {
    const char* Field;
    const char* Caption;
    int Row;
    int Left;
    int Width;
    bool Always;  // never editable
};
// Each entry yields a label and an editor. Row counts from 0 and Left and Width are pixels. The
// field name also becomes part of the editor's component name, so it must match the query field
// exactly.
const TPanelEditor PanelEditors[] = {
    {"PROVIDER_CHANGE_ID", "更改编号", 0, 90, 120, true},
    {"CHANGE_DATE_TIME", "更改时间", 0, 300, 120, true},
    {"PROVIDER_STOCK_BNUMBER", "更改前采购次数", 1, 90, 120, true},
    {"PROVIDER_STOCK_BMONEY", "更改前采购金额", 1, 300, 120, true},
    {"PROVIDER_PAY_BMONEY", "更改前已付金额", 1, 511, 120, true},
    {"PROVIDER_OWE_BMONEY", "更改前未付金额", 1, 724, 120, true},
    {"PROVIDER_STOCK_ANUMBER", "更改后采购次数", 2, 90, 120, false},
    {"PROVIDER_STOCK_AMONEY", "更改后采购金额", 2, 300, 120, false},
    {"PROVIDER_PAY_AMONEY", "更改后已付金额", 2, 511, 120, false},
    {"PROVIDER_OWE_AMONEY", "更改后未付金额", 2, 724, 120, false},
    {"PROVIDER_CHANGE_NOTE", "备注", 3, 90, 754, false},
};

// The time of an insert as the five-character editor shows it.
QString InsertTime() { return QTime::currentTime().toString(QStringLiteral("hh:mm")); }

}  // namespace

TSelectProviderChangeForm::TSelectProviderChangeForm(TComponent* AOwner) : TKVAppPopForm(AOwner) {
    SetName(QStringLiteral("SelectProviderChangeForm"));
    SetCaption(QStringLiteral("厂商数据更改录入编辑窗口"));
    // Equal limits pin the window at 857 by 500, which the fixed pixel positions of the controls
    // rely on.
    SetConstraints({857, 500, 857, 500});
    SetClientSize(857, 500);
    Panel4 = Add<TPanel>(this, "Panel4", Panel1);     Panel4->SetAlign(alTop); Panel4->SetHeight(37);
    KV3DLabel1 = Add<TLabel>(this, "KV3DLabel1", Panel4);
    KV3DLabel1->SetAutoSize(false);
    KV3DLabel1->SetAlignment(taCenter);
    KV3DLabel1->SetBounds(5, 10, 840, 16);
    Panel3->SetHeight(95);
    FindFormDialog = Add<TFindFormDialog>(this, "FindFormDialog");
    BuildRecordPanel();
    const std::pair<TBitBtn*, int> buttons[] = {{button_add, 82},    {button_edit, 158}, {button_delete, 234},
                                                {button_save, 311},  {button_cancel, 387}, {button_find, 463},
                                                {button_Ok, 539},    {Button_Print, 615}, {button_close, 691}};
    for (const auto& [button, left] : buttons)
        button->SetBounds(left, 20, 76, 27);
    button_find->SetCaption(QStringLiteral("查找"));
    button_Ok->SetCaption(QStringLiteral("审核[F3]"));
    AddProviderChangeFields(Query, false);
    SetProviderChangeStatements(UpdateSQL1);
    Query->SetDatabaseName(MainDatabaseName);
    Query->SetTableName(ProviderChangeTable);
    Query->ActiveStatus = true;
    Query->AfterInsert = Bind(&TSelectProviderChangeForm::QueryAfterInsert);
    Query->OnCalcFields = Bind(&TSelectProviderChangeForm::QueryCalcFields);
    button_find->OnClick = Bind(&TSelectProviderChangeForm::button_findClick);
    Button_Print->OnClick = Bind(&TSelectProviderChangeForm::Button_PrintClick);
    if (auto* grid = dynamic_cast<TKVNDBGrid*>(DBGrid)) {
        grid->OnApplyCellAttr = Bind(&TSelectProviderChangeForm::DBGridApplyCellAttr);
        RestoreLayoutOnRightClick(grid);
    }
}

void TSelectProviderChangeForm::BuildRecordPanel() {
    int n = 0;
    for (const TPanelEditor& e : PanelEditors) {
        ++n;
        const QString field = QString::fromLatin1(e.Field);
        TLabel* label = Add<TLabel>(this, QStringLiteral("Label%1").arg(n), Panel3);
        label->SetAutoSize(false);
        label->SetAlignment(taRightJustify);
        // Rows are 22 pixels apart and a label ends 2 pixels before its editor. For Left 300 in
        // row 1 the label runs from 212 to 298 at top 30, and the editor starts at 300 with top
        // 26. Row 3 ends at 90, just inside the panel's height of 95.
        label->SetBounds(e.Left - 88, 8 + e.Row * 22, 86, 14);
        label->SetCaption(QString::fromUtf8(e.Caption));
        TKVDBEdit* edit = Add<TKVDBEdit>(this, QStringLiteral("KVDBEdit_") + field, Panel3);
        edit->SetBounds(e.Left, 4 + e.Row * 22, e.Width, 20);
        edit->SetDataSource(DS);
        edit->SetDataField(field);
        // The editor type follows from the field name, so a new entry with NUMBER or MONEY in its
        // name becomes a numeric editor without further code.
        if (field.contains(QLatin1String("NUMBER")) || field.contains(QLatin1String("MONEY"))) {
            edit->SetEditType(etFloat);
            edit->SetMaxLength(20);
        }
        if (field == QLatin1String("CHANGE_DATE_TIME"))
            edit->SetEditType(etTime);
        if (e.Always) {
            edit->SetTag(3);
            edit->SetReadOnly(true);
            edit->SetTabStop(false);
        }
    }
}

// Relies on the name prefix used in BuildRecordPanel and gives null for a field that has no
// editor. FormCreate uses the PROVIDER_STOCK_ANUMBER editor straight away, so that entry must stay
// in PanelEditors.
TKVDBEdit* TSelectProviderChangeForm::Editor(const QString& FieldName) const {
    return dynamic_cast<TKVDBEdit*>(FindComponent(QStringLiteral("KVDBEdit_") + FieldName));
}

void TSelectProviderChangeForm::FormCreate(TObject* Sender) {
    TKVAppPopForm::FormCreate(Sender);
    ChangeFields = std::make_shared<TFieldsDataArray>(ProviderChangeFields());
    ChangePrintFields = ProviderChangePrintFields();
    CheckData = std::make_shared<TCheckDataArray>(ProviderChangeChecks());
    (*CheckData)[0].Control = Editor(QStringLiteral("PROVIDER_STOCK_ANUMBER"))->Widget();
    // Still empty when the query receives it; FormShow later assigns the defaults into this same
    // array instead of replacing the pointer.
    InsertData = std::make_shared<TInsertDataArray>();
    Query->SetFieldsData(ChangeFields);
    Query->SetCheckData(CheckData);
    Query->SetInsertData(InsertData);
    Query->SetStatusEditValue(QStringLiteral("未审核"));
    if (auto* grid = dynamic_cast<TKVNDBGrid*>(DBGrid)) {
        grid->SetFieldsData(ChangeFields);
        grid->LayoutFormName = QStringLiteral("SelectProviderChangeForm");
        grid->LayoutTableName = QStringLiteral("SYS_SELECT_EMPLOYEE_FILE_TABLE");
        grid->LayoutDatabaseName = MainDatabaseName;
        grid->SetLayoutWithOrder(true);
        grid->SetFillEmptyRows(true);
    }
    SetUpChangeFindDialog(FindFormDialog, QStringLiteral("厂商数据更改资料"), Query, ChangeFields);
}

void TSelectProviderChangeForm::FormShow(TObject* Sender) {
    // The user id is set before the base FormShow, so whatever that does with the grid already
    // sees the current user.
    if (auto* grid = dynamic_cast<TKVNDBGrid*>(DBGrid))
        grid->LayoutUserID = CurrentUserID;
    TKVAppPopForm::FormShow(Sender);
    ShowCentredCaption(KV3DLabel1, Panel4, KV3DLabel1->Caption());
    *InsertData = ProviderChangeInsertDefaults();
    // A cancelled search still needs a condition for OpenChanges. This one compares the id with an
    // 18-character text, longer than the column's declared 16, so the list opens empty instead of
    // loading every change.
    if (!RunFind())
        FindCondition = QStringLiteral("PROVIDER_CHANGE_ID = 'PROVIDER_CHANGE_ID'");
    OpenChanges();
}

bool TSelectProviderChangeForm::RunFind() {
    if (!FindFormDialog->Execute())
        return false;
    FindCondition = FindDialogCondition(FindFormDialog);
    return true;
}

void TSelectProviderChangeForm::OpenChanges() {
    // SortOrder is both input and result: the previous clause goes in and the one to use comes
    // back, so the order carries over from one load to the next.
    SortOrder = ListSortClause(SortOrder, ProviderChangeSortCaptions, ProviderChangeSortFields, 2,
                               ProviderChangeDefaultOrder);
    Query->CloseQuery();
    Query->SQL().SetText(ProviderChangeStatement(ChangeRowsSql, FindCondition, SortOrder));
    Query->OpenQuery();
}

void TSelectProviderChangeForm::button_findClick(TObject*) {
    // A cancelled search leaves FindCondition and the loaded rows as they were, unlike the first
    // search in FormShow.
    if (RunFind())
        OpenChanges();
}

void TSelectProviderChangeForm::QueryAfterInsert(TDataSet* DataSet) {
    // A new row is filled from the provider's current record, so ProviderDataSet must stand on the
    // provider being corrected when the insert happens.
    if (ProviderDataSet)
        FillNewProviderChange(DataSet, ProviderDataSet, CurrentDateText, InsertTime());
}

void TSelectProviderChangeForm::QueryCalcFields(TDataSet* DataSet) {
    DataSet->FieldByName(QStringLiteral("CHANGE_DATE_TIME"))->SetAsString(ChangeDateTimeText(DataSet));
    // These two come from the provider's current record and not from the change row, so they are
    // the same for all rows, and blank while the provider data is missing or closed.
    for (const char* name : {"PROVIDER_ID", "PROVIDER_NAME"}) {
        const QString field = QString::fromLatin1(name);
        DataSet->FieldByName(field)->SetAsString(
            ProviderDataSet && ProviderDataSet->Active() ? ProviderDataSet->FieldByName(field)->AsString() : QString());
    }
}

// One way: only "已审核" is offered; the totals and the status are written together or not at all.
void TSelectProviderChangeForm::button_OkClick(TObject*) {
    if (!Query->Active() || Query->IsEmpty() || !ProviderDataSet)
        return;
    const QString status = Query->FieldByName(QStringLiteral("STATUS"))->AsString();
    auto* chooser = CreateForm<TSetStatusForm>(nullptr);
    chooser->KVComboBox1->Items().Add(QStringLiteral("已审核"));
    chooser->CurrentStatus = status;
    // Stays empty unless ExecuteDialog runs the callback, which is how a closed dialog is told
    // apart from a choice.
    QString chosen;
    ExecuteDialog(chooser, [&] { chosen = chooser->KVComboBox1->Text(); });
    // A row already at "已审核" can only be given "已审核" again, which equals its status and stops
    // here, so the totals are not applied a second time.
    if (chosen.isEmpty() || chosen == status)
        return;
    // The user and date are put on the query before VerifyProviderChange receives it.
    Query->UserName = CurrentUserName;
    Query->WorkDate = CurrentDateText;
    THeldMessages held;
    VerifyProviderChange(ProviderDataSet, Query, chosen);
}

void TSelectProviderChangeForm::Button_PrintClick(TObject*) {
    auto* chooser = CreateForm<TSelectPrintTableForm>(nullptr);
    SetUpListPrint(chooser, {QStringLiteral("SelectProviderChangeForm"), QStringLiteral("设置厂商数据更改报表(报表模版)"),
                             ChangePrintFields, Query, QStringLiteral("厂商数据更改报表"),
                             ExcelFieldsOf(ChangePrintFields)});
    // Set after SetUpListPrint so that these values have the last word: no template folder, and
    // the employee template table instead.
    chooser->TemplateFolder.clear();
    chooser->TemplateTable = EmployeeTemplateTable;
    RunTemplateChooser(chooser, Query);
}

void TSelectProviderChangeForm::DBGridApplyCellAttr(TObject*, TField* Field, TCanvas* Canvas, TGridDrawState) {
    // Both colour arguments are the same, so the row looks alike whichever of the two is picked.
    DrawUnverifiedRow(Field, Canvas, UnverifiedChangeColor, UnverifiedChangeColor);
}
