/*
 * Collects the data of the first enrolment and writes it to the database in steps. The OK handler
 * reads the edits into one TEnrolInput, has it checked, then writes the company, the administrator
 * and the rights in that order, stopping at the first failure with the window still open. Only
 * after those three writes does it fill the shared current-user state, show the options dialog and
 * register the print names. The write functions report failure by returning False and leave
 * messages to the form. Field numbers link the check to the edit that gets the focus.
 */
#include "EnrolFormUnit.h"

#include <exception>

#include "DatabaseUnit.h"
#include "ImeUnit.h"
#include "KVBaseFormUnit.h"
#include "KVFunUnit.h"
#include "KVThreadUnit.h"
#include "ModalDialogUnit.h"
#include "RegistrySettingsUnit.h"
#include "SetAutoIDFormUnit.h"
#include "SharedState.h"
#include "UserTableUnit.h"

namespace {

const QString Yes = QStringLiteral("是");

// Turns a failed statement into False so that callers can chain on a bool. Only exceptions derived
// from std::exception are caught.
bool Run(const QString& Sql, const TSqlParams& Params) {
    try {
        ExecParamSql(Sql, Params);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

// Reports the first problem only, so the user corrects one field at a time. The table follows the
// order of TEnrolField, because the loop index is returned as the field number. With a company
// filled in and a phone of two blanks, the trimmed phone is empty at index 1, which is efPhone,
// and FieldEdit(1) gives KVEdit8.
TEnrolRefusal CheckEnrolInput(const TEnrolInput& in) {
    const std::pair<QString, QString> required[] = {
        {in.Company, QStringLiteral("必须输入企业名称")},   {in.Phone, QStringLiteral("必须输入电话")},
        {in.Address, QStringLiteral("必须输入地址")},       {in.UserID, QStringLiteral("必须输入用户编号")},
        {in.UserName, QStringLiteral("必须输入用户姓名")},  {in.Password, QStringLiteral("必须输入用户口令")},
        {in.Confirm, QStringLiteral("必须确认用户口令")}};
    for (int i = 0; i < 7; ++i)
        if (required[i].first.trimmed().isEmpty())
            return {required[i].second, i};
    // This runs after the loop, so both passwords are known to be non-empty here. Blanks at either
    // end do not count as a difference: "abc " and "abc" match.
    if (in.Password.trimmed() != in.Confirm.trimmed())
        return {QStringLiteral("口令确认错误"), efPassword};
    // The default value keeps Field at -1, which is what Button_OkClick tests for.
    return {};
}

// Counts the G001 row first and then picks UPDATE or INSERT, so enrolling again overwrites the
// company instead of adding a second one. Both statements use the same seven named parameters, and
// a name changed in one place must change in all three.
bool WriteEnrolCompany(const TEnrolInput& in) {
    const TSqlParams params{{QStringLiteral("NAME"), in.Company.trimmed()},
                            {QStringLiteral("POSTCODE"), in.Postcode.trimmed()},
                            {QStringLiteral("FAX"), in.Fax.trimmed()},
                            {QStringLiteral("PHONE"), in.Phone.trimmed()},
                            {QStringLiteral("ADDRESS"), in.Address.trimmed()},
                            {QStringLiteral("CREATOR"), in.UserName.trimmed()},
                            {QStringLiteral("TODAY"), QDate::currentDate().toString(Qt::ISODate)}};
    // The count runs outside Run, so it needs its own handler to keep the promise of returning
    // False on a database error.
    try {
        if (SqlNumber(QStringLiteral("SELECT Count(COMPANY_ID) FROM SYS_COMPANY_TABLE WHERE COMPANY_ID = 'G001'")) > 0)
            return Run(QStringLiteral("UPDATE SYS_COMPANY_TABLE SET PRIOR_ID = 'G002', ORDER_ID = 1, COMPANY_NAME = :NAME, "
                                      "COMPANY_POSTCODE = :POSTCODE, COMPANY_FAX = :FAX, COMPANY_PHONE = :PHONE, "
                                      "COMPANY_ADDRESS = :ADDRESS, CREATE_NAME = :CREATOR, CREATE_DATE = :TODAY "
                                      "WHERE COMPANY_ID = 'G001'"),
                       params);
    } catch (const std::exception&) {
        return false;
    }
    return Run(QStringLiteral("INSERT INTO SYS_COMPANY_TABLE (ORDER_ID, PRIOR_ID, COMPANY_ID, COMPANY_NAME, "
                              "COMPANY_POSTCODE, COMPANY_FAX, COMPANY_PHONE, COMPANY_ADDRESS, CREATE_NAME, CREATE_DATE) "
                              "VALUES (1, 'G002', 'G001', :NAME, :POSTCODE, :FAX, :PHONE, :ADDRESS, :CREATOR, :TODAY)"),
               params);
}

bool WriteEnrolAdministrator(const TEnrolInput& in) {
    // The id is trimmed here just as in WriteAdministratorRights, so the user row and the rights
    // rows carry the same id.
    return ReplaceAdministrator({in.UserID.trimmed(), in.UserName.trimmed(), true}, in.Password);
}

// Expands a small table of program counts into pairs: group 1 gives (1,1) to (1,6), group 2 gives
// (2,1) to (2,12), and so on to (5,1), 6 + 12 + 3 + 7 + 1 = 29 pairs in all. The list is built on
// the first call and lives as long as the program, so the returned reference stays valid.
const std::vector<std::pair<int, int>>& AdministratorRightPairs() {
    static const std::vector<std::pair<int, int>> pairs = [] {
        std::vector<std::pair<int, int>> out;
        const int programs[] = {6, 12, 3, 7, 1};
        // The bound 5 is the length of programs; a new group needs both changed.
        for (int group = 1; group <= 5; ++group)
            for (int program = 1; program <= programs[group - 1]; ++program)
                out.emplace_back(group, program);
        return out;
    }();
    return pairs;
}

// Builds one text of a DELETE followed by 29 INSERTs and sends it in a single call. The DELETE
// must come first, or it would remove the new rows. The user id is bound as a parameter shared by
// every statement, while the group and program numbers, integers from the fixed list, are put
// straight into the text.
bool WriteAdministratorRights(const QString& UserID) {
    QString sql = QStringLiteral("DELETE FROM SYS_RIGHT_TABLE WHERE USE_ID = :USE_ID;");
    for (const auto& [group, program] : AdministratorRightPairs())
        sql += QStringLiteral("INSERT INTO SYS_RIGHT_TABLE (USE_ID, COMPOSE_ID, PROGRAM_ID, ADD_RIGHT, EDIT_RIGHT, "
                              "DElETE_RIGHT, BROWSE_RIGHT, PRINT_RIGHT, VERIFY_RIGHT, CURRENCY_RIGHT) "
                              "VALUES (:USE_ID, %1, %2, '是', '是', '是', '是', '是', '是', '是');")
                   .arg(group)
                   .arg(program);
    return Run(sql, {{QStringLiteral("USE_ID"), UserID.trimmed()}});
}

// The ID tells the rows apart; Index does not, since "SelectStockEndproduct" and
// "1StockEndproductTypeSum" each appear twice under different IDs. New rows need an ID not used
// here yet, because the insert skips a row whose key already exists.
const std::vector<TPrintNameRow>& DefaultPrintNames() {
    static const std::vector<TPrintNameRow> rows{
        {"200700000007", "SendDududForm", "送水单资料", "M"},
        {"200700000008", "SelectPayDetailForm", "送水单", "MD"},
        {"200700000004", "ShowSumPayMoneyForm", "日结送水单明细报表", "M"},
        {"200700000001", "QuerySellMoneyItemForm", "送水明细统计报表", "M"},
        {"200700000002", "QueryPayMoneyForm", "已日结送水单资料", "M"},
        {"200700000003", "SumPayMoneyQueryForm", "送水单日结报表", "M"},
        {"201600000001", "ClientFormMaster", "客户资料", "M"},
        {"200700000010", "EmployeeFormMaster", "员工资料", "M"},
        {"201600000002", "EndProductForm", "产品资料", "M"},
        {"201600000003", "EndproductMonthForm", "产品进出平衡台帐", "M"},
        {"201600000005", "ShowProviderStockFindForm", "厂商产品采购单据", "M"},
        {"201600000006", "SelectProviderStockMney", "厂商产品采购付款报表", "M"},
        {"200700000036", "StockEndproductForm", "产品采购单据", "M"},
        {"200700000037", "SelectStockEndproduct", "产品采购入库单", "MD"},
        {"200700000038", "SelectStockEndproduct", "产品采购退货单", "MD"},
        {"200700000039", "StockEndproductTypeQuery", "产品采购明细", "M"},
        {"200700000040", "1StockEndproductTypeSum", "产品采购分类统计", "M"},
        {"200700000041", "2StockEndproductTypeSum", "产品采购数据统计报表", "M"},
        {"200700000042", "StockPayMoneyForm", "产品采购付款明细", "M"},
        {"200700000043", "StockPayMoneySumForm", "产品采购付款统计报表", "M"},
        {"200700000044", "StockProviderRegion", "产品采购明细", "M"},
        {"200700000045", "1StockEndproductTypeSum", "产品采购分类统计报表", "M"},
        {"200700000048", "EndproductCheckForm", "库房产品盘点报表", "M"},
        {"200700000049", "ProviderFormMaster", "厂商资料", "M"},
    };
    return rows;
}

bool WriteDefaultPrintNames(const std::function<void(int Row)>& Progress) {
    try {
        // Nothing is kept until Commit, so an exception in any row, or in Progress itself, leaves
        // the table as it was.
        TKVTransaction tx(MainDatabaseName);
        const auto& rows = DefaultPrintNames();
        for (size_t i = 0; i < rows.size(); ++i) {
            // Called before the row is written, with 1 for the first row and 24 for the last.
            if (Progress)
                Progress(static_cast<int>(i) + 1);
            // OR IGNORE passes over a row that would break a uniqueness rule instead of failing,
            // so names already stored keep their present values and the run can be repeated.
            ExecParamSql(QStringLiteral("INSERT OR IGNORE INTO SYS_PRINT_NAME_TABLE (PRINT_ID, PRINT_INDEX, PRINT_NAME, "
                                        "PRINT_TYPE) VALUES (:PRINT_ID, :PRINT_INDEX, :PRINT_NAME, :PRINT_TYPE)"),
                         {{QStringLiteral("PRINT_ID"), rows[i].ID},
                          {QStringLiteral("PRINT_INDEX"), rows[i].Index},
                          {QStringLiteral("PRINT_NAME"), rows[i].Name},
                          {QStringLiteral("PRINT_TYPE"), rows[i].Type}});
        }
        tx.Commit();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

TEnrolForm::TEnrolForm(TComponent* AOwner) : TForm(AOwner) {
    SetName(QStringLiteral("EnrolForm"));
    SetCaption(QStringLiteral("注册窗口"));
    SetBorderStyle(TFormBorderStyle::bsDialog);
    SetPosition(TPosition::poScreenCenter);
    // Lets the form see key presses before the focused edit does; FormKeyDown relies on this for
    // F3 and F4.
    SetKeyPreview(true);
    SetClientSize(470, 340);
    Image2 = Add<TImage>(this, "Image2", this);      Image2->SetBounds(10, 10, 110, 280);
    Label11 = Add<TLabel>(this, "Label11", this);    Label11->SetBounds(130, 10, 330, 18);
    Label11->SetCaption(QStringLiteral("自己输入:单位名称、 用户编号、用户姓名、口令等！"));
    struct TRow {
        const char* Label;
        const char* Edit;
        QString Caption;
        int MaxLength;
        TKVEdit** Field;
    };
    // One entry per input line, from top to bottom. Field points at the form's own member, which
    // the loop fills with the edit it creates. Those members have no initial value, so an edit
    // dropped from this table would leave its pointer unset for FormCreate, Input and FieldEdit.
    const TRow rows[] = {
        {"Label1", "KVEdit1", QStringLiteral("单位名称"), 40, &KVEdit1},
        {"Label6", "KVEdit6", QStringLiteral("邮编"), 6, &KVEdit6},
        {"Label7", "KVEdit7", QStringLiteral("传真"), 20, &KVEdit7},
        {"Label8", "KVEdit8", QStringLiteral("电话"), 40, &KVEdit8},
        {"Label9", "KVEdit9", QStringLiteral("单位地址"), 40, &KVEdit9},
        {"Label4", "KVEdit4", QStringLiteral("用户编号"), 6, &KVEdit4},
        {"Label5", "KVEdit5", QStringLiteral("用户姓名"), 20, &KVEdit5},
        {"Label2", "KVEdit2", QStringLiteral("口令"), 10, &KVEdit2},
        {"Label3", "KVEdit3", QStringLiteral("口令确认"), 10, &KVEdit3},
    };
    int top = 36;
    for (const TRow& row : rows) {
        auto* label = Add<TLabel>(this, QString::fromLatin1(row.Label), this);
        label->SetBounds(130, top + 3, 64, 16);
        label->SetCaption(row.Caption);
        TKVEdit* edit = Add<TKVEdit>(this, QString::fromLatin1(row.Edit), this);
        edit->SetBounds(200, top, 260, 21);
        edit->SetMaxLength(row.MaxLength);
        edit->OnKeyDown = MakeHandler(this, &TEnrolForm::KVEdit1KeyDown);
        *row.Field = edit;
        // Each line is 27 pixels below the last: the first is at 36, the ninth at 252, and top
        // ends at 279, where the combo box is placed.
        top += 27;
    }
    KVEdit2->SetPasswordChar(QLatin1Char('*'));
    KVEdit3->SetPasswordChar(QLatin1Char('*'));
    KVComboBox1 = Add<TKVComboBox>(this, "KVComboBox1", this);  KVComboBox1->SetBounds(200, top, 260, 21);
    KVComboBox1->SetStyle(TComboBoxStyle::csDropDownList);
    // Although hidden, the box is still filled in FormCreate, and Button_OkClick reads its text as
    // the input method name.
    KVComboBox1->SetVisible(false);
    KVComboBox1->OnKeyDown = MakeHandler(this, &TEnrolForm::KVEdit1KeyDown);
    Button_Ok = Add<TButton>(this, "Button_Ok", this);          Button_Ok->SetBounds(200, 300, 84, 26);
    Button_Close = Add<TButton>(this, "Button_Close", this);    Button_Close->SetBounds(310, 300, 84, 26);
    Button_Ok->SetCaption(QStringLiteral("确认F3"));
    Button_Close->SetCaption(QStringLiteral("关闭F4"));
    KVThread = Add<TKVThread>(this, "KVThread");
    KVThread->Caption = QStringLiteral("正在建立报表数据......");
    OnCreate = MakeHandler(this, &TEnrolForm::FormCreate);
    OnShow = MakeHandler(this, &TEnrolForm::FormShow);
    OnKeyDown = MakeHandler(this, &TEnrolForm::FormKeyDown);
    Button_Ok->OnClick = MakeHandler(this, &TEnrolForm::Button_OkClick);
    Button_Close->OnClick = MakeHandler(this, &TEnrolForm::Button_CloseClick);
}

void TEnrolForm::FormCreate(TObject*) {
    SetProcessDateFormat();
    for (TKVEdit* edit : {KVEdit1, KVEdit6, KVEdit7, KVEdit8, KVEdit9, KVEdit4, KVEdit5, KVEdit2, KVEdit3}) {
        edit->SetColor(DefaultEditColor);
        edit->SetColorOnFocus(DefaultFocusColor);
    }
    KVComboBox1->SetColor(DefaultEditColor);
    KVComboBox1->SetSavedColor(DefaultEditColor);
    KVComboBox1->SetColorOnFocus(DefaultFocusColor);
    KVComboBox1->Items().Assign(TStrings(ScreenImeNames()));
}

void TEnrolForm::FormShow(TObject*) { KVEdit1->SetFocus(); }

void TEnrolForm::FormKeyDown(TObject* Sender, WORD& Key, TShiftState) {
    if (Key == VK::F3)
        ClickIfReady(Button_Ok, Sender);
    else if (Key == VK::F4)
        ClickIfReady(Button_Close, Sender);
}

// Shared by the nine edits and the combo box: Return moves the focus on to the next control, as
// Tab would.
void TEnrolForm::KVEdit1KeyDown(TObject*, WORD& Key, TShiftState) {
    if (Key == VK::Return)
        SelectNext(true);
}

// The values are matched to the members of TEnrolInput by position alone. All are strings, so two
// swapped entries would still compile and put, say, the fax into the phone column. The order is
// company, postcode, fax, phone, address, user id, user name, password, confirmation.
TEnrolInput TEnrolForm::Input() const {
    return {KVEdit1->Text(), KVEdit6->Text(), KVEdit7->Text(), KVEdit8->Text(), KVEdit9->Text(),
            KVEdit4->Text(), KVEdit5->Text(), KVEdit2->Text(), KVEdit3->Text()};
}

// Field is a TEnrolField value, so postcode and fax have no entry: efPassword, 5, gives KVEdit2.
// The index is not checked, and the caller must rule out -1 first.
TKVEdit* TEnrolForm::FieldEdit(int Field) const {
    TKVEdit* const edits[] = {KVEdit1, KVEdit8, KVEdit9, KVEdit4, KVEdit5, KVEdit2, KVEdit3};
    return edits[Field];
}

// Any failure returns without a modal result, so the user can correct the input and press the
// button again. Repeating the steps that had already succeeded does no harm, as each one replaces
// its earlier rows.
void TEnrolForm::Button_OkClick(TObject*) {
    const TEnrolInput in = Input();
    const TEnrolRefusal refusal = CheckEnrolInput(in);
    if (refusal.Field >= 0) {
        ShowWarning(refusal.Text);
        FieldEdit(refusal.Field)->SetFocus();
        return;
    }
    CurrentCompanyName = in.Company.trimmed();
    if (!WriteEnrolCompany(in)) {
        ShowWarning(QStringLiteral("企业名称注册错误"));
        return;
    }
    if (!WriteEnrolAdministrator(in)) {
        ShowWarning(QStringLiteral("用户注册错误"));
        return;
    }
    if (!WriteAdministratorRights(in.UserID)) {
        ShowWarning(QStringLiteral("用户权限注册错误"));
        return;
    }
    // The shared user state changes only once the company, the user and the rights are all stored,
    // so a failed enrolment does not leave an administrator marked as current.
    CurrentUserIsAdmin = true;
    CurrentUserName = in.UserName.trimmed();
    CurrentUserID = in.UserID.trimmed();
    CurrentImeName = KVComboBox1->Text();
    WriteSettingString(QStringLiteral("KVCheageImes"), CurrentImeName);
    CurrentCompanyName = in.Company.trimmed();
    JustEnrolled = true;
    ShowWarningOwned(nullptr, QStringLiteral("您的用户名称是：") + CurrentUserName + QStringLiteral("\n\r用户编号是：") +
                                  CurrentUserID);
    ShowOptions();
    // A failure here only shows a warning. The enrolment still ends with mrOk, because the account
    // and its rights are already in place.
    RegisterPrintNames();
    SetModalResult(mrOk);
}

void TEnrolForm::ShowOptions() {
    TSetAutoIDForm* options = CreateForm<TSetAutoIDForm>(this);
    // Set before the dialog runs, so it is in effect when the window opens. This form hides itself
    // first and is not shown again here.
    options->KeepDefaults = true;
    Hide();
    ExecuteDialog(options);
}

// The maximum is the number of rows and the callback passes 1-based row numbers, so the bar goes
// from 0 to 24 and is full at the last row.
void TEnrolForm::RegisterPrintNames() {
    KVThread->SetProgressBar1(true);
    KVThread->SetMax1(static_cast<int>(DefaultPrintNames().size()));
    KVThread->SetPosition1(0);
    KVThread->Start();
    const bool written = WriteDefaultPrintNames([this](int row) { KVThread->SetPosition1(row); });
    // The progress window is closed before the result is looked at, so it is gone on success and
    // failure alike when the warning appears.
    KVThread->Finish();
    if (!written)
        ShowWarning(QStringLiteral("报表建立过程发生错误"));
}

void TEnrolForm::Button_CloseClick(TObject*) { SetModalResult(mrCancel); }
