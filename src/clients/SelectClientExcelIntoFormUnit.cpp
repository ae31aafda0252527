#include "SelectClientExcelIntoFormUnit.h"

#include "DataSourceUnit.h"
#include "ErrorMsgFormUnit.h"
#include "KVFunUnit.h"
#include "KVQueryUnit.h"
#include "MemDataSetUnit.h"
#include "ModalDialogUnit.h"
#include "SelectClientExcelFieldFormUnit.h"
#include "SharedState.h"
#include "UpdateSqlUnit.h"
#include "WorkbookReaderUnit.h"

namespace {
const QString PathAdvice = QStringLiteral(
    "选择记录客户资料的Excel文件(为防止导入错误或重复的客户资料，建议先将客户资料导入到一个没客户资料的客户区域里，"
    "然后再移动到选择的客户区域)");
constexpr int SheetColumnWidth = 15;
}  // namespace

TSelectClientExcelIntoForm::TSelectClientExcelIntoForm(TComponent* AOwner) : TKVBaseForm(AOwner) {
    SetName(QStringLiteral("SelectClientExcelIntoForm"));
    SetCaption(QStringLiteral("客户资料从Excel文件导入窗口"));
    SetPosition(TPosition::poScreenCenter);
    SetClientSize(640, 440);
    Label1 = Add<TLabel>(this, "Label1", this);                    Label1->SetBounds(12, 8, 616, 32);
    Label1->SetWordWrap(true);
    Label1->SetCaption(PathAdvice);
    Label1->SetFontColor(clBlue);
    KVComboEdit1 = Add<TKVComboEdit>(this, "KVComboEdit1", this);  KVComboEdit1->SetBounds(12, 44, 616, 21);
    KVComboEdit1->SetReadOnly(true);
    DBGrid1 = Add<TKVNDBGrid>(this, "DBGrid1", this);              DBGrid1->SetBounds(12, 72, 616, 300);
    DBGrid2 = Add<TKVNDBGrid>(this, "DBGrid2", this);              DBGrid2->SetBounds(12, 72, 616, 300);
    ProgressBar1 = Add<TProgressBar>(this, "ProgressBar1", this);  ProgressBar1->SetBounds(12, 378, 616, 16);
    Button_ok = Add<TButton>(this, "Button_ok", this);             Button_ok->SetBounds(228, 404, 84, 26);
    Button_ok->SetCaption(QStringLiteral("开始导入"));
    Button_ok->SetCancel(true);
    Button_Close = Add<TButton>(this, "Button_Close", this);       Button_Close->SetBounds(328, 404, 84, 26);
    Button_Close->SetCaption(QStringLiteral("关闭"));
    OpenDialog1 = Add<TOpenDialog>(this, "OpenDialog1");
    OpenDialog1->SetTitle(QStringLiteral("选择记录客户资料的Excel文件"));
    OpenDialog1->SetFilter(QStringLiteral("Excel|*.doc;*.xls;*.docx;*.xlsx;*.DOC;*.XLS;*.DOCX;*.XLSX"));
    DataSource1 = Add<TDataSource>(this, "DataSource1");
    UpdateSQL_Field = Add<TUpdateSQL>(this, "UpdateSQL_Field");
    Query_Field = Add<TKVQuery>(this, "Query_Field");
    Query_Layout = Add<TKVQuery>(this, "Query_Layout");
    DBGrid1->SetDataSource(DataSource1);

    KVComboEdit1->OnButtonClick = Bind(&TSelectClientExcelIntoForm::KVComboEdit1ButtonClick);
    Button_ok->OnClick = Bind(&TSelectClientExcelIntoForm::Button_okClick);
    Button_Close->OnClick = Bind(&TSelectClientExcelIntoForm::Button_CloseClick);
}

// The components are freed before the destructor runs: only the sheet is left to release here.
TSelectClientExcelIntoForm::~TSelectClientExcelIntoForm() { FSheet.reset(); }

void TSelectClientExcelIntoForm::FormCreate(TObject* Sender) {
    TKVBaseForm::FormCreate(Sender);
    SetUpImportMapQuery(Query_Field, UpdateSQL_Field);
    Query_Layout->SetTableName(QStringLiteral("SYS_CLIENT_FIELD_TABLE"));
    Query_Layout->SQL().SetText(ImportLayoutSelect);
    PrepareQuery(Query_Field);
    PrepareQuery(Query_Layout);
    for (TKVNDBGrid* grid : {DBGrid1, DBGrid2}) {
        grid->SetFillEmptyRows(true);
        grid->SetColor(DefaultEditColor);
    }
}

void TSelectClientExcelIntoForm::FormShow(TObject* Sender) {
    TKVBaseForm::FormShow(Sender);
    KVComboEdit1->SetColor(DefaultEditColor);
    KVComboEdit1->SetColorOnFocus(DefaultFocusColor);
    DBGrid1->SetVisible(FSheet != nullptr);
    DBGrid2->SetVisible(FSheet == nullptr);
}

void TSelectClientExcelIntoForm::FormDestroy(TObject* Sender) {
    CloseWorkbook();
    TKVBaseForm::FormDestroy(Sender);
}

void TSelectClientExcelIntoForm::CloseWorkbook() {
    DataSource1->SetDataSet(nullptr);
    FSheet.reset();
}

bool TSelectClientExcelIntoForm::OpenWorkbook(const QString& Path) {
    CloseWorkbook();
    KVComboEdit1->SetText(Path);
    QString reason;
    try {
        FSheet = ReadWorkbook(Path);
    } catch (const ESheetTooLarge& e) {
        FSheet.reset();
        reason = QStringLiteral("\r\n") + e.Message();
    } catch (const std::exception&) {
        FSheet.reset();
    }
    if (!FSheet) {
        DBGrid1->SetVisible(false);
        DBGrid2->SetVisible(true);
        ShowWarning(WorkbookOpenErrorText(Path) + reason);
        if (KVComboEdit1->CanFocus())
            KVComboEdit1->SetFocus();
        return false;
    }
    for (int c = 0; c < FSheet->FieldCount(); ++c)
        FSheet->Fields(c)->SetDisplayWidth(SheetColumnWidth);
    DataSource1->SetDataSet(FSheet.get());
    DBGrid2->SetVisible(false);
    DBGrid1->SetVisible(true);
    ProgressBar1->SetMax(FSheet->RecordCount());
    ProgressBar1->SetPosition(0);
    return true;
}

void TSelectClientExcelIntoForm::KVComboEdit1ButtonClick(TObject*) {
    if (OpenDialog1->Execute())
        OpenWorkbook(OpenDialog1->FileName());
}

QString TSelectClientExcelIntoForm::StartRefusal() const {
    if (KVComboEdit1->Text().trimmed().isEmpty())
        return QStringLiteral("必须选择要导入客户资料的Excel文件");
    if (!FSheet || !FSheet->Active())
        return QStringLiteral("没有打开Excel文件");
    if (FSheet->RecordCount() == 0)
        return QStringLiteral("Excel文件里没有客户资料");
    if (FSheet->IsEmpty())
        return QStringLiteral("打开的Excel文件里没有客户资料");
    return {};
}

void TSelectClientExcelIntoForm::Button_okClick(TObject*) {
    const QString refusal = StartRefusal();
    if (!refusal.isEmpty()) {
        ShowWarning(refusal);
        if (KVComboEdit1->CanFocus())
            KVComboEdit1->SetFocus();
        return;
    }
    Query_Layout->CloseQuery();
    Query_Layout->SQL().SetText(ImportLayoutSelect);
    Query_Layout->OpenQuery();
    Query_Layout->First();
    auto* map = CreateForm<TSelectClientExcelFieldForm>(nullptr);
    map->LayoutQuery = Query_Layout;
    map->MappingQuery = Query_Field;
    map->SheetTable = FSheet.get();
    map->TargetRegionCode = TargetRegionCode;
    if (!ExecuteDialog(map)) {
        SetModalResult(mrOk);
        return;
    }
    if (!AskYesNo(QStringLiteral("是否开始导入")))
        return;
    if (RunImport())
        SetModalResult(mrOk);
}

bool TSelectClientExcelIntoForm::RunImport() {
    if (!FSheet || !ClientQuery)
        return false;
    ProgressBar1->SetMax(FSheet->RecordCount());
    ProgressBar1->SetPosition(0);
    Query_Field->CloseQuery();
    Query_Field->SQL().SetText(ImportMapSelect);
    Query_Field->OpenQuery();
    TClientImportInput input;
    input.Sheet = FSheet.get();
    input.ClientQuery = ClientQuery;
    input.Mapping = Query_Field;
    input.TargetRegionCode = TargetRegionCode;
    // Only the bar is drawn: no event is handled while the run's transaction is open.
    input.Progress = [this](int Position) {
        ProgressBar1->SetPosition(Position);
        ProgressBar1->repaint();
    };
    const TClientImportResult result = ImportClientRows(input);
    ProgressBar1->SetPosition(0);
    if (!result.ErrorLines.isEmpty())
        ShowErrorList(result.ErrorLines);
    if (!result.Finished()) {
        ShowError(result.Failure);
        return false;
    }
    ShowWarning(ImportDoneText);
    return true;
}

void TSelectClientExcelIntoForm::ShowErrorList(const QStringList& Lines) {
    auto* list = CreateForm<TErrorMsgForm>(nullptr);
    list->DefaultFileName = QStringLiteral("客户资料导入错误.txt");
    for (const QString& line : Lines)
        list->Memo1->Lines().Add(line);
    ExecuteDialog(list);
}

void TSelectClientExcelIntoForm::Button_CloseClick(TObject*) { Close(); }

void ShowClientExcelImport(TKVQuery* ClientQuery, const QString& RegionCode, const QString& RegionName,
                           const std::function<void()>& RestoreChecks) {
    struct TRestore {
        const std::function<void()>& Restore;
        ~TRestore() {
            if (Restore)
                Restore();
        }
    } restore{RestoreChecks};
    ClientQuery->SetCheckData(std::make_shared<TCheckDataArray>(ImportRecordIdChecks()));
    auto* form = CreateForm<TSelectClientExcelIntoForm>(nullptr);
    form->TargetRegionCode = RegionCode;
    form->TargetRegionName = RegionName;
    form->ClientQuery = ClientQuery;
    ExecuteDialog(form);
}
