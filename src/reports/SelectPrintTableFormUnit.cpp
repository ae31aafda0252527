#include "SelectPrintTableFormUnit.h"

#include <memory>

#include "ChoiceFunUnit.h"
#include "DatasetToExcelUnit.h"
#include "ImeNameUnit.h"
#include "KVBaseFormUnit.h"
#include "KVExcelUnit.h"
#include "KVFunUnit.h"
#include "SharedState.h"
#include "SysOptionsUnit.h"
#include "WindowFactoryUnit.h"

namespace {
constexpr int MaxListedTemplates = 8;

TButton* AddChooserButton(TForm* Form, const char* Name, const QString& Caption, int Left, int Top, int Width) {
    auto* button = Add<TButton>(Form, Name, Form);
    button->SetCaption(Caption);
    button->SetBounds(Left, Top, Width, 25);
    return button;
}

// What a window of the system says about a part it does not offer yet.
void SayNotYetAvailable(const QString& Program) {
    ShowWarning(NotAvailableText(Program));
}
}  // namespace

TSelectPrintTableForm::TSelectPrintTableForm(TComponent* AOwner) : TForm(AOwner) {
    SetName(QStringLiteral("SelectPrintTableForm"));
    SetCaption(QStringLiteral("打印报表选择窗口"));
    SetBorderStyle(TFormBorderStyle::bsSingle);
    SetPosition(TPosition::poScreenCenter);
    SetKeyPreview(true);
    SetClientSize(393, 270);

    UpdateSQL1 = Add<TUpdateSQL>(this, "UpdateSQL1");
    Query = Add<TKVQuery>(this, "Query");
    Query->SetCachedUpdates(true);
    Query->SetRequestLive(true);
    Query->SetUpdateObject(UpdateSQL1);
    Query->SetTableName(QStringLiteral("SYS_PRINT_NAME_TABLE"));
    UpdateSQL1->ModifySQL().SetText(QStringLiteral(
        "update SYS_PRINT_NAME_TABLE set PRINT_ID = :PRINT_ID, PRINT_INDEX = :PRINT_INDEX, PRINT_NAME = :PRINT_NAME,"
        " PRINT_TYPE = :PRINT_TYPE where PRINT_INDEX = :OLD_PRINT_INDEX and PRINT_NAME = :OLD_PRINT_NAME"
        " and PRINT_ID = :OLD_PRINT_ID"));
    UpdateSQL1->InsertSQL().SetText(QStringLiteral(
        "insert into SYS_PRINT_NAME_TABLE (PRINT_ID, PRINT_INDEX, PRINT_NAME, PRINT_TYPE)"
        " values (:PRINT_ID, :PRINT_INDEX, :PRINT_NAME, :PRINT_TYPE)"));
    UpdateSQL1->DeleteSQL().SetText(QStringLiteral(
        "delete from SYS_PRINT_NAME_TABLE where PRINT_INDEX = :OLD_PRINT_INDEX and PRINT_NAME = :OLD_PRINT_NAME"
        " and PRINT_ID = :OLD_PRINT_ID"));
    DS = Add<TKVDataSource>(this, "DS");
    DS->SetDataSet(Query);
    DS->SetActiveColor(true);
    Query->KVDS = DS;
    PrintTableQuery = Add<TQuery>(this, "PrintTableQuery");
    KVExcel = Add<TKVExcel>(this, "KVExcel");
    DatasetToExcel1 = Add<TDatasetToExcel>(this, "DatasetToExcel1");
    SaveDialog1 = Add<TSaveDialog>(this, "SaveDialog1");
    SaveDialog1->SetDefaultExt(QStringLiteral("XLS"));
    SaveDialog1->SetFilter(QStringLiteral("Excl文件|*.XLS"));

    RadioGroup = Add<TRadioGroup>(this, "RadioGroup", this);
    RadioGroup->SetBounds(8, 4, 377, 150);
    CheckBox1 = Add<TCheckBox>(this, "CheckBox1", this);
    CheckBox1->SetCaption(QStringLiteral("不满整页按整页打印"));
    CheckBox1->SetBounds(12, 160, 220, 20);
    Button_Print = AddChooserButton(this, "Button_Print", QStringLiteral("打印[F11]"), 8, 190, 73);
    Button_Print->SetCancel(true);
    Button_Pre = AddChooserButton(this, "Button_Pre", QStringLiteral("打印预览"), 83, 190, 73);
    button_Add = AddChooserButton(this, "button_Add", QStringLiteral("新增报表"), 158, 190, 73);
    button_Edit = AddChooserButton(this, "button_Edit", QStringLiteral("修改报表"), 233, 190, 73);
    Button_Delete = AddChooserButton(this, "Button_Delete", QStringLiteral("删除报表"), 308, 190, 77);
    Button_Excel = AddChooserButton(this, "Button_Excel", QStringLiteral("导到Excel"), 108, 230, 83);
    Button_Excel->SetEnabled(false);
    Button_Close = AddChooserButton(this, "Button_Close", QStringLiteral("关闭[F12]"), 202, 230, 83);

    FFields = std::make_shared<TFieldsDataArray>();
    FChecks = std::make_shared<TCheckDataArray>();
    FInserts = std::make_shared<TInsertDataArray>();
    FEdits = std::make_shared<TEditDataArray>();
    Query->SetFieldsData(FFields);
    Query->SetCheckData(FChecks);
    Query->SetInsertData(FInserts);
    Query->SetEditData(FEdits);

    OnShow = Bind(&TSelectPrintTableForm::FormShow);
    OnKeyDown = Bind(&TSelectPrintTableForm::FormKeyDown);
    CheckBox1->OnClick = Bind(&TSelectPrintTableForm::CheckBox1Click);
    Button_Print->OnClick = Bind(&TSelectPrintTableForm::Button_PrintClick);
    Button_Pre->OnClick = Bind(&TSelectPrintTableForm::Button_PreClick);
    button_Add->OnClick = Bind(&TSelectPrintTableForm::button_AddClick);
    button_Edit->OnClick = Bind(&TSelectPrintTableForm::button_EditClick);
    Button_Delete->OnClick = Bind(&TSelectPrintTableForm::Button_DeleteClick);
    Button_Excel->OnClick = Bind(&TSelectPrintTableForm::Button_ExcelClick);
    Button_Close->OnClick = Bind(&TSelectPrintTableForm::Button_CloseClick);
}

void TSelectPrintTableForm::Notification(TComponent* AComponent, TOperation Operation) {
    TForm::Notification(AComponent, Operation);
    if (Operation == opRemove) {
        PrintDataSet.Removed(AComponent);
        StatusGateDataSet.Removed(AComponent);
    }
}

void TSelectPrintTableForm::FormShow(TObject*) {
    Query->SetDatabaseName(MainDatabaseName);
    PrintTableQuery->SetDatabaseName(MainDatabaseName);
    Query->KeyedWrite = true;
    Query->SqlType = CurrentSqlType;
    ApplyImeName(this, CurrentImeName);

    DataScript.clear();
    for (const QString& binding : {DataSetBinding1, DataSetBinding2})
        if (!binding.isEmpty())
            DataScript << QStringLiteral("SetDataSet(") + binding + QStringLiteral(");");

    if (!Button_Excel->Enabled()) {
        Button_Excel->SetVisible(false);
        Button_Close->SetLeft(155);
    }

    PrepareWindowQuery(Query, true, true);
    TProgramRights rights;
    rights.Add = rights.Edit = rights.Delete = true;
    ApplyWindowRights(DS, rights);
    DS->UpdateControls();

    if (PrintIndex.isEmpty()) {
        ShowWarning(QStringLiteral("没有GPRINT_INDEX"));
        return;
    }
    OpenTemplates();
    ListTemplates();
    FLoadingOption = true;
    CheckBox1->SetChecked(GetSysIDOption(SysIDKey::PrintWholePage));
    FLoadingOption = false;
}

void TSelectPrintTableForm::OpenTemplates() {
    QString sql = QStringLiteral("SELECT  *  FROM  SYS_PRINT_NAME_TABLE WHERE PRINT_INDEX = :PRINT_INDEX");
    if (!PrintTypeFilter.isEmpty())
        sql += QStringLiteral(" AND PRINT_TYPE = :PRINT_TYPE");
    sql += QStringLiteral(" ORDER BY PRINT_TYPE");
    Query->CloseQuery();
    Query->SQL().SetText(sql);
    Query->ParamByName(QStringLiteral("PRINT_INDEX"))->SetAsString(PrintIndex);
    if (!PrintTypeFilter.isEmpty())
        Query->ParamByName(QStringLiteral("PRINT_TYPE"))->SetAsString(PrintTypeFilter);
    Query->OpenQuery();
}

void TSelectPrintTableForm::ListTemplates() {
    RadioGroup->Items().Clear();
    if (Query->GetActive()) {
        TField* title = Query->FieldByName(QStringLiteral("PRINT_NAME"));
        Query->First();
        for (int n = 0; n < MaxListedTemplates && !Query->Eof(); ++n, Query->Next())
            RadioGroup->Items().Add(title->AsString());
        Query->First();
    }
    RadioGroup->SetItemIndex(RadioGroup->Items().Count() > 0 ? 0 : -1);
}

void TSelectPrintTableForm::FormKeyDown(TObject* Sender, WORD& Key, TShiftState) {
    PressFunctionKey(Key, {{VK::F11, Button_Print}, {VK::F12, Button_Close}}, Sender, false);
}

void TSelectPrintTableForm::CheckBox1Click(TObject*) {
    if (!FLoadingOption)
        SaveSysIDValue(SysIDKey::PrintWholePage, CheckBox1->Checked() ? QStringLiteral("是") : QStringLiteral("否"));
}

void TSelectPrintTableForm::Button_PrintClick(TObject*) {
    SayNotYetAvailable(QStringLiteral("打印报表"));
}

void TSelectPrintTableForm::Button_PreClick(TObject*) {
    SayNotYetAvailable(QStringLiteral("打印预览"));
}

void TSelectPrintTableForm::button_AddClick(TObject*) {
    SayNotYetAvailable(QStringLiteral("新增报表"));
}

void TSelectPrintTableForm::button_EditClick(TObject*) {
    SayNotYetAvailable(QStringLiteral("修改报表"));
}

void TSelectPrintTableForm::Button_DeleteClick(TObject*) {
    SayNotYetAvailable(QStringLiteral("删除报表"));
}

void TSelectPrintTableForm::Button_ExcelClick(TObject*) {
    KVExcel->ID = ExcelNumbered;
    switch (ChooseOneOfTwo(QStringLiteral("导出成Excel文件"), QStringLiteral("导出到Excel中"), QStringLiteral("操作选择"))) {
        case 1:
            SaveDialog1->SetFileName(KVExcel->ReportName);
            if (SaveDialog1->Execute()) {
                DatasetToExcel1->Dataset = static_cast<TDataSet*>(KVExcel->DataSet);
                DatasetToExcel1->ID = ExcelNumbered;
                DatasetToExcel1->SaveToFile(SaveDialog1->FileName(), ExcelFields, ExcelHeader, ExcelFooter);
            }
            break;
        case 2: KVExcel->ExportDataSet(ExcelFields, ExcelHeader, ExcelFooter); break;
        default: break;
    }
}

void TSelectPrintTableForm::Button_CloseClick(TObject*) {
    SetModalResult(mrCancel);
}

TModalResult RunTemplateChooser(TSelectPrintTableForm* Chooser, TDataSet* Printed) {
    struct TControlsBack {
        TDataSet* DataSet;
        ~TControlsBack() {
            if (DataSet)
                DataSet->EnableControls();
        }
    };
    struct TFree {
        void operator()(TSelectPrintTableForm* Form) const { Form->Free(); }
    };
    if (Printed)
        Printed->DisableControls();
    const TControlsBack controls{Printed};
    const std::unique_ptr<TSelectPrintTableForm, TFree> chooser(Chooser);
    Chooser->PrintDataSet = Printed;
    ForceWindowFocus(Chooser);
    return Chooser->ShowModal();
}
