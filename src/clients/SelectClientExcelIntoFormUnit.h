#pragma once
// TSelectClientExcelIntoForm: "客户资料从Excel文件导入窗口", the import of clients from the first sheet
// of a workbook into one region, through the client list's own query.
//
// How the client list opens it (ShowClientExcelImport does all of it): the list refuses the entry
// without its Verify right and without a region node selected; it creates the window without owner,
// sets TargetRegionCode and TargetRegionName to the selected region and ClientQuery to its client
// query (open, with its insert defaults, edit stamps and before-post step); while the window is
// open the query's checks are ImportRecordIdChecks() only, and the list's own checks are given back
// afterwards, also when the import raised; the window is shown modally and freed. The list is not
// reloaded: clients appended since the query's last reopen are in it, the others come at its next
// load.

#include <functional>
#include <memory>

#include "ClientImportUnit.h"
#include "ComCtrlsUnit.h"
#include "DialogsUnit.h"
#include "KVBaseFormUnit.h"
#include "KVEditUnit.h"
#include "KVNDBGridUnit.h"

class TDataSource;
class TKVQuery;
class TMemDataSet;
class TUpdateSQL;

class TSelectClientExcelIntoForm : public TKVBaseForm {
public:
    explicit TSelectClientExcelIntoForm(TComponent* AOwner);
    ~TSelectClientExcelIntoForm() override;

    TLabel* Label1;  // the advice above the path, in blue
    TKVComboEdit* KVComboEdit1;  // the workbook's path, read-only; its button chooses the file
    TKVNDBGrid* DBGrid1;  // the sheet
    TKVNDBGrid* DBGrid2;  // the empty grid while no workbook is open
    TProgressBar* ProgressBar1;
    TButton* Button_ok;     // "开始导入", also Esc
    TButton* Button_Close;  // "关闭"
    TOpenDialog* OpenDialog1;
    TDataSource* DataSource1;  // of the sheet
    TKVQuery* Query_Field;     // KV_INTO_CLIENT_FIELD_TABLE
    TUpdateSQL* UpdateSQL_Field;
    TKVQuery* Query_Layout;    // SYS_CLIENT_FIELD_TABLE

    // Inputs set by the client list.
    QString TargetRegionCode;
    QString TargetRegionName;
    TKVQuery* ClientQuery = nullptr;

    // The open sheet, or nullptr.
    TMemDataSet* Sheet() const { return FSheet.get(); }

    void FormCreate(TObject* Sender) override;
    void FormShow(TObject* Sender) override;
    void FormDestroy(TObject* Sender) override;
    void KVComboEdit1ButtonClick(TObject* Sender);
    void Button_okClick(TObject* Sender);
    void Button_CloseClick(TObject* Sender);

    // Opens the workbook at Path as the sheet; False after the opening error was shown.
    bool OpenWorkbook(const QString& Path);
    // The import of the open sheet after the map dialog was confirmed; True when it ran to its end.
    bool RunImport();

private:
    void CloseWorkbook();
    // The refusal of "开始导入" before the map dialog, '' when it may go on.
    QString StartRefusal() const;
    void ShowErrorList(const QStringList& Lines);
    std::unique_ptr<TMemDataSet> FSheet;
};

// Opens the import window for the client list as its header describes: ClientQuery's checks are
// the single record-id check while it is open, RestoreChecks gives the list's own back afterwards.
void ShowClientExcelImport(TKVQuery* ClientQuery, const QString& RegionCode, const QString& RegionName,
                           const std::function<void()>& RestoreChecks);
