/*
 * Builds and runs the dialog that deletes old or all business data. The chosen radio item becomes
 * a numbered option, a prepare step asks whatever that option needs, and its answer is a closure
 * holding the deletions, empty when the user backs out. Only a non-empty closure reaches the
 * shared frame that shows progress, deletes and packs. While the dialog lives, the main database
 * has its datasets closed and its connection kept, and destroying the dialog undoes the latter.
 * The command at the end decides who may open the dialog and flags it as open.
 */
#include "DeleteDataFormUnit.h"

#include "DataFileUnit.h"
#include "DataModuleUnit.h"
#include "DatabaseUnit.h"
#include "DateFormUnit.h"
#include "KVFunUnit.h"
#include "KVPackTableUnit.h"
#include "KVThreadUnit.h"
#include "ModalDialogUnit.h"
#include "PurgeDataUnit.h"
#include "SelectSumPayMoneyYearFormUnit.h"
#include "SharedState.h"
#include "YearFormUnit.h"

// The catch takes every exception type, so none escapes into the click handler. Packing sits in
// the same try block, so False can also come back after Deletions itself has completed.
bool RunPurge(TKVThread& Progress, TKVPackTable& Pack, const std::function<void()>& Deletions) {
    try {
        Progress.Start();
        Deletions();
        Pack.PackAllTables();
        Progress.Finish();
    } catch (...) {
        Progress.Finish();
        ShowError(QStringLiteral("数据删除过程发生错误"));
        return false;
    }
    ShowWarning(QStringLiteral("数据成功删除"));
    return true;
}

TDeleteDataForm::TDeleteDataForm(TComponent* AOwner) : TForm(AOwner) {
    SetName(QStringLiteral("DeleteDataForm"));
    SetCaption(QStringLiteral("数据删除选择窗口"));
    SetBorderStyle(TFormBorderStyle::bsDialog);
    SetPosition(TPosition::poScreenCenter);
    SetClientSize(440, 330);
    RadioGroup1 = Add<TRadioGroup>(this, "RadioGroup1", this); RadioGroup1->SetBounds(12, 8, 416, 270);
    Button_ok = Add<TButton>(this, "Button_ok", this);         Button_ok->SetBounds(130, 292, 75, 25);
    Button_Close = Add<TButton>(this, "Button_Close", this);   Button_Close->SetBounds(235, 292, 75, 25);
    KVThread = Add<TKVThread>(this, "KVThread");
    KVPackTable = Add<TKVPackTable>(this, "KVPackTable");
    // The position of a caption is its option number: Button_okClick adds 1 to ItemIndex and
    // PrepareOption casts the sum to TPurgeOption. The captions must therefore stay in the order
    // of that enum; the first item, index 0, becomes option 1.
    for (const char* text : {"删除指定日结日期的送水日结资料", "删除等于指定日结年份的送水资料",
                             "删除小于等于指定年份的产品采购、采购付款资料", "删除小于等于指定年份的库房产品进出平衡台账资料",
                             "删除小于等于指定年份的厂商采购数据更改资料", "删除小于等于指定年份的客户来电记录资料",
                             "删除小于等于指定年份的库房产品盘点资料", "删除全部员工资料",
                             "删除全部数据资料(包括客户、厂商、产品)"})
        RadioGroup1->Items().Add(QString::fromUtf8(text));
    Button_ok->SetCaption(QStringLiteral("确定"));
    Button_ok->SetCancel(true);
    Button_Close->SetCaption(QStringLiteral("关闭"));
    KVThread->Kind = crDelete;
    OnCreate = Bind(&TDeleteDataForm::FormCreate);
    OnShow = Bind(&TDeleteDataForm::FormShow);
    OnDestroy = Bind(&TDeleteDataForm::FormDestroy);
    Button_ok->OnClick = Bind(&TDeleteDataForm::Button_okClick);
    Button_Close->OnClick = Bind(&TDeleteDataForm::Button_CloseClick);
}

void TDeleteDataForm::FormCreate(TObject*) {
    GroupName = QStringLiteral("系统管理");
    ProgramName = QStringLiteral("过时数据删除");
    KVPackTable->SetDataBase(DM->MainDatabase);
}

void TDeleteDataForm::FormShow(TObject*) {
    DM->MainDatabase->CloseDataSets();
    DM->MainDatabase->SetKeepConnection(true);
}

void TDeleteDataForm::FormDestroy(TObject*) {
    // DM can already be null when the form is destroyed, so the connection setting is undone only
    // while the data module exists.
    if (DM)
        DM->MainDatabase->SetKeepConnection(false);
    // AskYear creates this window without an owner, so it has to be freed here.
    if (YearForm)
        YearForm->Free();
    YearForm = nullptr;
}

void TDeleteDataForm::Button_okClick(TObject*) {
    // With nothing selected ItemIndex is -1, which gives option 0 and is refused below.
    const int option = RadioGroup1->ItemIndex() + 1;
    if (option < 1) {
        ShowWarning(QStringLiteral("必须选择一个删除选项"));
        return;
    }
    KVThread->Caption = QStringLiteral("正在删除数据.....");
    // An empty std::function tests as false, so a cancelled question ends the click with no
    // message and no progress window.
    if (const std::function<void()> deletions = PrepareOption(option))
        RunPurge(*KVThread, *KVPackTable, deletions);
}

void TDeleteDataForm::Button_CloseClick(TObject*) {
    Close();
}

// All questions are asked here, before the progress window starts. The returned closures capture
// their values by copy because the locals are gone by the time RunPurge calls them.
std::function<void()> TDeleteDataForm::PrepareOption(int Option) {
    const auto option = static_cast<TPurgeOption>(Option);
    switch (option) {
    case TPurgeOption::SettlementOfDate:
        return PrepareSettlementOfDate();
    case TPurgeOption::SettlementYear:
        return PrepareSettlementYear();
    case TPurgeOption::AllEmployees:
        if (!AskYesNo(QStringLiteral("是否删除全部员工资料")))
            return {};
        return [] { DeleteAllEmployees(MainDatabaseName); };
    case TPurgeOption::AllData: {
        if (!AskYesNo(QStringLiteral("是否删除全部数据库资料")))
            return {};
        const QString folder = DataFileFolder(false);
        return [folder] { DeleteAllData(MainDatabaseName, folder); };
    }
    // The options not named above share one path: they need just a year, and the option travels
    // with it so that DeleteUpToYear knows which data is meant.
    default: {
        QString year;
        if (!AskYear(year))
            return {};
        return [option, year] { DeleteUpToYear(MainDatabaseName, option, year); };
    }
    }
}

std::function<void()> TDeleteDataForm::PrepareSettlementOfDate() {
    QString date;
    PickDate(QString(), CurrentDateText, date);
    // The empty test comes first, so the confirmation is not shown when no date was picked.
    if (date.isEmpty() || !AskYesNoOwned(this, QStringLiteral("是否删除：") + date + QStringLiteral("日的日结收费数据")))
        return {};
    return [date] { DeleteSettlementOfDate(MainDatabaseName, date); };
}

std::function<void()> TDeleteDataForm::PrepareSettlementYear() {
    auto* picker = CreateForm<TSelectSumPayMoneyYearForm>(nullptr);
    QString year;
    // The year is copied out inside the callback; picker is not touched once ExecuteDialog has
    // returned.
    if (!ExecuteDialog(picker, [&] { year = picker->SelectedYear; }))
        return {};
    if (year.isEmpty()) {
        ShowWarning(QStringLiteral("必须选择日结年份"));
        return {};
    }
    if (!AskYesNo(QStringLiteral("日结年份: ") + year + QStringLiteral("\r\n") + QStringLiteral("是否删除该日结年份的收费数据")))
        return {};
    return [year] { DeleteSettlementYear(MainDatabaseName, year); };
}

// The same window serves every later question until FormDestroy. Year is assigned only on OK, so a
// cancel leaves the caller's string as it was.
bool TDeleteDataForm::AskYear(QString& Year) {
    if (!YearForm)
        YearForm = CreateForm<TYearForm>(nullptr);
    ForceWindowFocus(YearForm);
    if (YearForm->ShowModal() != mrOk)
        return false;
    Year = YearForm->YearEdit->Text().trimmed();
    return true;
}

void DeleteDataCommand(TComponent* MainForm, bool OtherWindowOpen, bool& MaintenanceWindowOpen) {
    if (!MaintenanceWindowOpen && OtherWindowOpen) {
        ShowWarningOwned(dynamic_cast<QWidget*>(MainForm), QStringLiteral("请先关闭其它的窗口"));
        return;
    }
    if (!CurrentUserIsAdmin) {
        ShowWarning(QStringLiteral("只有系统管理员才能有批量删除数据的权限"));
        return;
    }
    MaintenanceWindowOpen = true;
    // The destructor resets the flag on a normal return and also when the dialog throws. A flag
    // left set would let the command pass the other-window check from then on.
    struct TClearFlag {
        bool& flag;
        ~TClearFlag() { flag = false; }
    } clear{MaintenanceWindowOpen};
    ExecuteDialog(CreateForm<TDeleteDataForm>(MainForm));
}
