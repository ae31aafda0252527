#pragma once
// TSelectPrintTableForm: "打印报表选择窗口", the template chooser every printing window opens. The
// caller fills the inputs (template key, field lists, dataset bindings, the Excel export's inputs)
// and shows it modally through RunTemplateChooser; it lists the titles of the key's templates in
// SYS_PRINT_NAME_TABLE, keeps the whole-page option and exports the data to Excel.

#include "ButtonsUnit.h"
#include "DialogsUnit.h"
#include "ExtCtrlsUnit.h"
#include "FieldsDataUnit.h"
#include "FormsUnit.h"
#include "KVDataSourceUnit.h"
#include "KVQueryUnit.h"
#include "UpdateSqlUnit.h"

class TKVExcel;
class TDatasetToExcel;
class TReportRunTime;
class TTabkitForm;

class TSelectPrintTableForm : public TForm {
public:
    explicit TSelectPrintTableForm(TComponent* AOwner);

    TRadioGroup* RadioGroup;  // the titles of the key's templates, at most 8
    TCheckBox* CheckBox1;     // "不满整页按整页打印"
    TButton* Button_Print;    // "打印[F11]", also the cancel button: Esc prints
    TButton* Button_Pre;      // "打印预览"
    TButton* button_Add;      // "新增报表"
    TButton* button_Edit;     // "修改报表"
    TButton* Button_Delete;   // "删除报表"
    TButton* Button_Excel;    // "导到Excel", disabled until the caller enables it
    TButton* Button_Close;    // "关闭[F12]"
    TKVQuery* Query;          // the template rows of the key
    TUpdateSQL* UpdateSQL1;
    TKVDataSource* DS;
    TQuery* PrintTableQuery;  // template rows of a template table
    TReportRunTime* ReportRunTime1;  // hidden: loads, prints and previews the chosen template
    TKVExcel* KVExcel;        // its DataSet and ReportName are inputs of the caller
    TDatasetToExcel* DatasetToExcel1;
    TSaveDialog* SaveDialog1;

    // ---- inputs, set between creation and showing
    QString PrintIndex;         // the template key; required
    QString SingleTitle;        // caption of the single-table choice
    QString MasterDetailTitle;  // caption of the master/detail choice
    int TemplateKind = 0;       // kind of a new template: 1 "M", 2 "MD"
    TPrintFieldsArray MasterFields;
    TPrintFieldsArray DetailFields;
    QString DataSetBinding1;  // "M," or "D," + window name + "." + component name
    QString DataSetBinding2;
    TKVWindowRef<TDataSet> PrintDataSet{this};
    QString TemplateFolder;  // folder of template files (DataDirectory)
    QString TemplateTable;   // template table, used when TemplateFolder is empty
    bool ExcelEnabled() const { return Button_Excel->Enabled(); }
    void SetExcelEnabled(bool Enabled) { Button_Excel->SetEnabled(Enabled); }
    bool ExcelNumbered = false;   // the export starts with a column "序号"
    TExcelFieldArray ExcelFields;  // Name: field, Caption: heading
    TExcelFieldArray ExcelHeader;  // title cells above the headings
    TExcelFieldArray ExcelFooter;  // footer cells below the data, one per column
    QString PrintTypeFilter;       // only templates of this PRINT_TYPE are listed
    bool SingleTemplateOnly = false;
    QString StatusGateField;
    QString StatusGateValue;
    TKVWindowRef<TDataSet> StatusGateDataSet{this};
    QString CompanyNameText;  // the report variable "单位名称"; '' for CurrentCompanyName
    QString PreviewVariableName;
    QString PreviewVariableValue;
    bool ChooseOnly = false;  // the print button only picks a template

    // ---- output
    QString SelectedPrintID;  // PRINT_ID of the template last loaded or picked
    // The report runtime's data script, made at showing: "SetDataSet(" + binding + ");" per binding.
    QStringList DataScript;

    // Fills the radio group with the titles of the open template rows, in query order, at most 8;
    // the first is selected when there is one.
    void ListTemplates();
    // Makes the template row of the key with that title current (key and title without regard to
    // letter case); False when there is none.
    bool FindTemplate(const QString& Title);
    // Gives the runtime the field list of the current row's kind and loads its template; False,
    // after its message, when it cannot.
    bool LoadTemplate(bool ForPreview);

    void FormShow(TObject* Sender);
    void FormKeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
    void CheckBox1Click(TObject* Sender);
    void Button_PrintClick(TObject* Sender);
    void Button_PreClick(TObject* Sender);
    void button_AddClick(TObject* Sender);
    void button_EditClick(TObject* Sender);
    void Button_DeleteClick(TObject* Sender);
    void Button_ExcelClick(TObject* Sender);
    void Button_CloseClick(TObject* Sender);

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;

    // The designer window add and edit open; a test may hand its own.
    virtual TTabkitForm* NewDesigner();

private:
    void OpenTemplates();
    struct TRowTexts {
        QString NoRows, NoTitle, NotFound;
    };
    // The chosen template row made current, or its message; False then.
    bool LocateChosen(const TRowTexts& Texts);
    // The status gate: True when open, else its message.
    bool StatusGateOpen() const;
    void Output(bool Preview);
    // Shows the designer modally with the chooser's inputs, frees it and lists the templates again.
    void RunDesigner(int Kind, const QString& PrintID, bool BothBindings);

    TFieldsDataArrayRef FFields;
    TCheckDataArrayRef FChecks;
    TInsertDataArrayRef FInserts;
    TEditDataArrayRef FEdits;
    bool FLoadingOption = false;
};

// The printing contract's showing and closing: Chooser prints Printed (may be null), whose
// controls are disabled while the chooser is shown; afterwards, on every path, the chooser is
// freed and the controls are enabled again. Returns the chooser's modal result.
TModalResult RunTemplateChooser(TSelectPrintTableForm* Chooser, TDataSet* Printed);

// What a list window's print button gives its chooser: the template key, the single-table title
// and print fields, and the list's export to Excel.
struct TListPrintInputs {
    QString PrintIndex;
    QString SingleTitle;
    TPrintFieldsArray Fields;
    TDataSet* List = nullptr;
    QString ReportName;
    TExcelFieldArray ExcelFields;
};
// Sets those on Chooser: single-table templates (kind 1) in DataDirectory, and a numbered Excel
// export of List under ReportName.
void SetUpListPrint(TSelectPrintTableForm* Chooser, const TListPrintInputs& Inputs);
