/*
 * Lists the stored templates of one PrintIndex as radio buttons and prints, previews, designs,
 * deletes or exports from there. Query holds the template rows, and its cursor is shared state:
 * LocateChosen or FindTemplate moves it to the row of the chosen title, and the code after them
 * reads that current row. Output takes a print or preview through the checks, LoadTemplate and
 * ReportRunTime1, while RunDesigner opens the designer and then reads the list again. The caller
 * must set the public inputs before showing the form, since FormShow reads them once. The two free
 * functions at the end set up a chooser for a plain list and run one modally.
 */
#include "SelectPrintTableFormUnit.h"

#include <QBuffer>
#include <memory>

#include "ChoiceFunUnit.h"
#include "DatasetToExcelUnit.h"
#include "ImeNameUnit.h"
#include "KVBaseFormUnit.h"
#include "KVExcelUnit.h"
#include "KVFunUnit.h"
#include "KeptPositionUnit.h"
#include "ReportControlUnit.h"
#include "ReportRunTimeUnit.h"
#include "SharedState.h"
#include "SysOptionsUnit.h"
#include "TabkitFormUnit.h"
#include "TemplateStoreUnit.h"

namespace {
// ListTemplates stops at this many titles, so the radio group keeps its fixed height.
constexpr int MaxListedTemplates = 8;

TButton* AddChooserButton(TForm* Form, const char* Name, const QString& Caption, int Left, int Top, int Width) {
    auto* button = Add<TButton>(Form, Name, Form);
    button->SetCaption(Caption);
    button->SetBounds(Left, Top, Width, 25);
    return button;
}

// Designers free themselves through this on every path out.
struct TFreeForm {
    void operator()(TForm* Form) const { Form->Free(); }
};

// Ignores case, so a key or title that differs from the wanted one only in case still counts as
// the same.
bool SameText(const QString& A, const QString& B) { return A.compare(B, Qt::CaseInsensitive) == 0; }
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
    // The conditions use the OLD_ values, which a TUpdateSQL fills with what the row held before
    // the edit. A template renamed from A to B is thus still found under A.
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
    ReportRunTime1 = Add<TReportRunTime>(this, "ReportRunTime1");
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
    // Disabled until a caller's setup enables it; FormShow hides the button if it is still
    // disabled.
    Button_Excel->SetEnabled(false);
    Button_Close = AddChooserButton(this, "Button_Close", QStringLiteral("关闭[F12]"), 202, 230, 83);

    FFields = std::make_shared<TFieldsDataArray>();
    FChecks = std::make_shared<TCheckDataArray>();
    FInserts = std::make_shared<TInsertDataArray>();
    FEdits = std::make_shared<TEditDataArray>();
    Query->SetDataArrays(FFields, FChecks, FInserts, FEdits);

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

// Tells both dataset references when a component is going away, because the datasets belong to
// others and may be freed while this form still exists.
void TSelectPrintTableForm::Notification(TComponent* AComponent, TOperation Operation) {
    TForm::Notification(AComponent, Operation);
    if (Operation == opRemove) {
        PrintDataSet.Removed(AComponent);
        StatusGateDataSet.Removed(AComponent);
    }
}

// Prepares the query, the report engine and the rights, then fills the list. With an empty
// PrintIndex it stops after a warning, leaving the list and the checkbox as they were.
void TSelectPrintTableForm::FormShow(TObject*) {
    Query->SetDatabaseName(MainDatabaseName);
    PrintTableQuery->SetDatabaseName(MainDatabaseName);
    Query->KeyedWrite = true;
    Query->SqlType = CurrentSqlType;
    ApplyImeName(this, CurrentImeName);

    DataScript.clear();
    // Wraps each binding that is set in a script statement: a binding X becomes "SetDataSet(X);".
    // Empty bindings add no line, so the script may have zero, one or two.
    for (const QString& binding : {DataSetBinding1, DataSetBinding2})
        if (!binding.isEmpty())
            DataScript << QStringLiteral("SetDataSet(") + binding + QStringLiteral(");");
    ReportRunTime1->DefaultDataSet = PrintDataSet;
    ReportRunTime1->SetSetData(DataScript);

    // With the Excel button hidden, Close moves to the middle: (393 - 83) / 2 = 155, from the
    // form's width and the button's own.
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
    // Setting the checkbox from the stored option fires its OnClick. The flag keeps CheckBox1Click
    // from writing the value just read straight back.
    FLoadingOption = true;
    CheckBox1->SetChecked(GetSysIDOption(SysIDKey::PrintWholePage));
    FLoadingOption = false;
}

// PRINT_TYPE appears in the statement only when a filter is set, so its parameter must be set
// under the same condition. Sorting by type puts the "M" templates ahead of the "MD" ones.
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

// Rebuilds the radio group from the open query and selects the first title, or none (-1) when
// there is none. An earlier choice is not kept. Cursor movement here ends on the first row.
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

// Moves the cursor to the first row with this title and leaves it there for the caller. If nothing
// matches, the cursor is at the end, and a closed query gives false at once.
bool TSelectPrintTableForm::FindTemplate(const QString& Title) {
    if (!Query->GetActive())
        return false;
    TField* key = Query->FieldByName(QStringLiteral("PRINT_INDEX"));
    TField* title = Query->FieldByName(QStringLiteral("PRINT_NAME"));
    for (Query->First(); !Query->Eof(); Query->Next())
        if (SameText(key->AsString(), PrintIndex) && SameText(title->AsString(), Title))
            return true;
    return false;
}

// Works on the current row, so LocateChosen must have succeeded first. The row's type picks the
// field list, and the template then comes from a file if TemplateFolder is set, otherwise from
// TemplateTable. False means that ReportRunTime1 has no template to run and that the caller must
// stop.
bool TSelectPrintTableForm::LoadTemplate(bool ForPreview) {
    const QString kind = Query->FieldByName(QStringLiteral("PRINT_TYPE"))->AsString();
    if (kind == QLatin1String("M")) {
        ReportRunTime1->PrintFields = MasterFields;
    } else if (kind == QLatin1String("MD")) {
        ReportRunTime1->PrintFields = DetailFields;
    } else {
        ShowWarning(QStringLiteral("没有打印字段列表"));
        return false;
    }
    // Set before the early return below, because a choose-only caller needs just this id. A
    // preview still loads the template, even in choose-only mode.
    SelectedPrintID = Query->FieldByName(QStringLiteral("PRINT_ID"))->AsString();
    if (ChooseOnly && !ForPreview)
        return true;
    if (!TemplateFolder.isEmpty()) {
        QString path;
        if (!FindTemplateFile(TemplateFolder, SelectedPrintID, path))
            return false;
        ReportRunTime1->SetReportFile(path);
        return true;
    }
    if (TemplateTable.isEmpty()) {
        ShowWarning(QStringLiteral("没有保存模板的文件或数据表,不能打开报表模板文件"));
        return false;
    }
    QByteArray bytes;
    if (!FetchTemplateRow(TemplateTable, SelectedPrintID, bytes))
        return false;
    // QBuffer reads from bytes itself and not from a copy, so bytes has to outlive the buffer;
    // declaring it first ensures that.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    ReportRunTime1->LoadReportStream(buffer, 0);
    return true;
}

// Turns the selected radio button into the current row of Query, with a separate message for no
// rows, no choice and no matching row. On true the cursor is on the chosen template.
bool TSelectPrintTableForm::LocateChosen(const TRowTexts& Texts) {
    if (!Query->GetActive() || Query->IsEmpty()) {
        ShowWarning(Texts.NoRows);
        return false;
    }
    const int chosen = RadioGroup->ItemIndex();
    if (chosen < 0) {
        ShowWarning(Texts.NoTitle);
        return false;
    }
    if (!FindTemplate(RadioGroup->Items()[chosen])) {
        ShowWarning(Texts.NotFound);
        return false;
    }
    return true;
}

// Without a StatusGateField there is no gate. With one, the current row of the gate dataset must
// hold exactly StatusGateValue; a missing or closed dataset or an unknown field also keeps the
// gate shut and shows the warning.
bool TSelectPrintTableForm::StatusGateOpen() const {
    if (StatusGateField.isEmpty())
        return true;
    TDataSet* gate = StatusGateDataSet;
    // FindField returns null for an unknown name where FieldByName would raise, so a missing field
    // ends in the warning below.
    TField* field = gate && gate->Active() ? gate->FindField(StatusGateField) : nullptr;
    if (field && field->AsString() == StatusGateValue)
        return true;
    ShowWarning(QStringLiteral("状态不是：") + StatusGateValue + QStringLiteral(" 的记录不可以打印"));
    return false;
}

// Prints or previews the chosen template. The checks run from the choice of row to the gate and
// the printer, and a preview needs an installed printer too. The template is loaded before the
// variables and the title are set.
void TSelectPrintTableForm::Output(bool Preview) {
    const TRowTexts texts =
        Preview ? TRowTexts{QStringLiteral("没有报表模版记录,不能预览报表"), QStringLiteral("请选择要预览的报表模版"),
                            QStringLiteral("没有找到报表模版,不能预览报表")}
                : TRowTexts{QStringLiteral("没有报表模版记录,不能打印报表"), QStringLiteral("请选择要打印的报表模版"),
                            QStringLiteral("没有找到报表模版,不能打印报表")};
    if (!LocateChosen(texts) || !StatusGateOpen())
        return;
    if (!PrinterInstalled()) {
        ShowWarning(QStringLiteral("未安装打印机"));
        return;
    }
    if (!LoadTemplate(Preview))
        return;
    // In choose-only mode nothing is printed here: the dialog ends with mrOk and the caller goes
    // on with SelectedPrintID.
    if (ChooseOnly && !Preview) {
        SetModalResult(mrOk);
        return;
    }
    if (Preview && !PreviewVariableName.isEmpty())
        ReportRunTime1->SetVariable(PreviewVariableName, PreviewVariableValue);
    // The chooser's own company text wins over the global one, which stands in when the text is
    // empty.
    ReportRunTime1->SetVariable(QStringLiteral("单位名称"),
                                CompanyNameText.isEmpty() ? CurrentCompanyName : CompanyNameText);
    ReportRunTime1->DefaultDataSet = PrintDataSet;
    ReportRunTime1->ReportTitle = RadioGroup->Items()[RadioGroup->ItemIndex()];
    ReportRunTime1->AddSpace = CheckBox1->Checked();
    // Lives until the end of the function and so spans the whole run, which moves through the
    // dataset's rows. It is a pointer because it is created only for an open dataset.
    std::unique_ptr<TKeptPosition> kept;
    if (TDataSet* printed = PrintDataSet; printed && printed->Active())
        kept = std::make_unique<TKeptPosition>(*printed);
    if (Preview)
        ReportRunTime1->Preview(true);
    else
        ReportRunTime1->Print(true);
}

void TSelectPrintTableForm::Button_PrintClick(TObject*) { Output(false); }

void TSelectPrintTableForm::Button_PreClick(TObject*) { Output(true); }

// The designer has no owner, so whoever calls this has to free it; RunDesigner does so through
// TFreeForm.
TTabkitForm* TSelectPrintTableForm::NewDesigner() { return CreateForm<TTabkitForm>(nullptr); }

// Kind 1 designs an "M" template with MasterFields, any other an "MD" one with DetailFields;
// callers pass 1 or 2. An empty PrintID starts a new template. BothBindings is true for a new
// template and false for an edit, which then gets neither the second binding nor a default
// dataset.
void TSelectPrintTableForm::RunDesigner(int Kind, const QString& PrintID, bool BothBindings) {
    {
        const std::unique_ptr<TTabkitForm, TFreeForm> designer(NewDesigner());
        designer->PrintFields = Kind == 1 ? MasterFields : DetailFields;
        designer->TemplateKind = Kind == 1 ? QStringLiteral("M") : QStringLiteral("MD");
        designer->DatabaseName = MainDatabaseName;
        designer->TemplateFolder = TemplateFolder;
        designer->TemplateTable = TemplateTable;
        designer->PrintIndex = PrintIndex;
        designer->DataSetBinding1 = DataSetBinding1;
        designer->DataSetBinding2 = BothBindings ? DataSetBinding2 : QString();
        designer->CompanyName = CurrentCompanyName;
        designer->DefaultDataSet = BothBindings && Kind == 1 ? static_cast<TDataSet*>(PrintDataSet) : nullptr;
        designer->PrintID = PrintID;
        designer->WorkDate = CurrentDateText;
        designer->ImeName = CurrentImeName;
        designer->UserName = CurrentUserName;
        designer->BrowseColor = DefaultBrowseColor;
        designer->FocusColor = DefaultFocusColor;
        designer->EditColor = DefaultEditColor;
        designer->SqlType = CurrentSqlType;
        // Loading comes after the assignments above, because the folder, table and id must be
        // known to find the stored template.
        if (!PrintID.isEmpty())
            designer->LoadStoredTemplate();
        designer->ShowModal();
    }
    // The inner block has already freed the designer by now. The query keeps its statement and
    // parameters, so reopening it picks up templates that were added or renamed.
    Query->CloseQuery();
    Query->OpenQuery();
    ListTemplates();
}

// Asks for the kind only when both titles are set; otherwise the TemplateKind given by the caller
// stands. An answer other than 1 or 2 opens no designer.
void TSelectPrintTableForm::button_AddClick(TObject*) {
    if (!SingleTitle.isEmpty() && !MasterDetailTitle.isEmpty())
        TemplateKind = ChooseOneOfTwo(SingleTitle, MasterDetailTitle, QStringLiteral("设置选择窗口"));
    if (!Query->GetActive()) {
        ShowWarning(QStringLiteral("没有GPRINT_INDEX"));
        return;
    }
    const int rows = Query->RecordCount();
    // For windows limited to a single template, the first stored row already blocks another one.
    if (SingleTemplateOnly && rows >= 1) {
        ShowWarning(QStringLiteral("该报表只能有1个"));
        return;
    }
    if (rows >= 7) {
        ShowWarning(QStringLiteral("不能超过10个报表"));
        return;
    }
    if (!StatusGateOpen())
        return;
    if (TemplateKind == 1 || TemplateKind == 2)
        RunDesigner(TemplateKind, QString(), true);
}

void TSelectPrintTableForm::button_EditClick(TObject*) {
    if (!Query->GetActive() || Query->IsEmpty()) {
        ShowWarning(QStringLiteral("没有报表模版记录,不能修改报表模版"));
        return;
    }
    const int chosen = RadioGroup->ItemIndex();
    if (chosen < 0) {
        ShowWarning(QStringLiteral("请选择要修改的报表模版"));
        return;
    }
    if (!StatusGateOpen())
        return;
    if (!FindTemplate(RadioGroup->Items()[chosen])) {
        ShowWarning(QStringLiteral("没有找到报表模版,不能修改报表模版"));
        return;
    }
    // Kind and id are copied before RunDesigner, which closes the query they come from. A row of
    // another type than "M" or "MD" opens nothing.
    const QString kind = Query->FieldByName(QStringLiteral("PRINT_TYPE"))->AsString();
    const QString id = Query->FieldByName(QStringLiteral("PRINT_ID"))->AsString();
    if (kind == QLatin1String("M"))
        RunDesigner(1, id, false);
    else if (kind == QLatin1String("MD"))
        RunDesigner(2, id, false);
}

void TSelectPrintTableForm::Button_DeleteClick(TObject*) {
    // Abort raises the silent exception, so the handler ends here without a message.
    if (!Query->GetActive())
        Abort();
    if (!LocateChosen({QStringLiteral("没有报表模版记录,不能删除报表模版"), QStringLiteral("请选择要删除的报表模版"),
                       QStringLiteral("没有找到报表模版,不能删除报表模版")}))
        return;
    // Deletes the row LocateChosen has just moved to; the titles are then listed again so that the
    // radio buttons match the remaining rows.
    Query->DeleteRecord();
    ListTemplates();
}

// The first answer saves to a file the user names, with the report name suggested; the second
// exports through KVExcel. Both use the same fields, header and footer, and take their rows from
// KVExcel->DataSet. Cancelling the save dialog writes nothing.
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

// Runs Chooser modally and takes ownership of it: the form is freed on the way out, so the caller
// may use just the returned result. Printed may be null; otherwise its controls are switched off
// meanwhile, so they do not follow the cursor through the rows.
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
    // Declared before the chooser, so it is destroyed after it: the form is gone by the time the
    // dataset's controls are switched on again, on an exception as well.
    const TControlsBack controls{Printed};
    const std::unique_ptr<TSelectPrintTableForm, TFree> chooser(Chooser);
    Chooser->PrintDataSet = Printed;
    ForceWindowFocus(Chooser);
    return Chooser->ShowModal();
}

// Fills the inputs for a plain list with "M" templates kept as files in DataDirectory. It must run
// before the chooser is shown, because FormShow hides the Excel button if it has not been enabled
// by then.
void SetUpListPrint(TSelectPrintTableForm* Chooser, const TListPrintInputs& Inputs) {
    Chooser->PrintIndex = Inputs.PrintIndex;
    Chooser->SingleTitle = Inputs.SingleTitle;
    Chooser->MasterFields = Inputs.Fields;
    Chooser->TemplateTable.clear();
    Chooser->TemplateFolder = DataDirectory;
    // Presets the "M" kind, which button_AddClick uses without asking as long as no
    // MasterDetailTitle is set.
    Chooser->TemplateKind = 1;
    Chooser->SetExcelEnabled(true);
    Chooser->ExcelNumbered = true;
    Chooser->KVExcel->DataSet = Inputs.List;
    Chooser->KVExcel->ReportName = Inputs.ReportName;
    Chooser->ExcelFields = Inputs.ExcelFields;
}
