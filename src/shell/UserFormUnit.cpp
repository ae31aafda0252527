/*
 * Maintains the users on one page, their rights for each program on another, and prints or exports
 * the user list. The constructor builds the controls and binds the handlers, FormCreate gives the
 * query its SQL and field rules, and FormShow sets the rights and the stamps for new and edited
 * rows. On the user page the button handlers add their own checks around those of TKVDForm. On the
 * rights page the current rows of the user, group and program queries name the right being edited,
 * and each tick is written at once, without the save button. Loading, Loaded and Selection keep
 * ticks set by code apart from ticks made by the user.
 */
#include "UserFormUnit.h"

#include "KVExcelUnit.h"
#include "KVFindSimpleFormUnit.h"
#include "KVFunUnit.h"
#include "OpenQueryCountUnit.h"
#include "PrevFormUnit.h"
#include "SharedState.h"
#include "SysOptionsUnit.h"

namespace {

const QString PageUsers = QStringLiteral("用户列表");
const QString Yes = QStringLiteral("是");

// Only the caption is decoded as UTF-8; the other texts are read as Latin-1, so Chinese text
// belongs in the caption alone.
TFieldsData Column(const char* name, const char* caption, bool required, const char* findType,
                   const char* dataType = "C", bool visible = true) {
    TFieldsData d;
    d.FieldName = QString::fromLatin1(name);
    d.Caption = QString::fromUtf8(caption);
    d.Required = required;
    d.FindType = QString::fromLatin1(findType);
    d.DataType = QString::fromLatin1(dataType);
    d.Visible = visible;
    return d;
}

// The one field serves as the selected column, the compared column and the trigger. For USE_ID the
// prefix reads "SELECT USE_ID FROM SYS_USER_TABLE WHERE " and is no complete statement until a
// condition follows.
TCheckData UniqueCheck(const QString& field, const QString& message) {
    TCheckData check;
    check.SqlPrefix = QStringLiteral("SELECT %1 FROM SYS_USER_TABLE WHERE ").arg(field);
    check.Pairs[0] = {field, field, {}, {}, QStringLiteral("C")};
    check.TriggerField = field;
    check.Message = message;
    check.IsDuplicateCheck = true;
    return check;
}

// A null, closed or empty dataset and an unknown field all give an empty string, so a caller
// cannot tell these cases from a blank value.
QString FieldText(TDataSet* ds, const char* name) {
    if (!ds || !ds->Active() || ds->IsEmpty())
        return {};
    TField* field = ds->FindField(QString::fromLatin1(name));
    return field ? field->AsString() : QString();
}

// A report item of Band, owned by the band's owner and named.
template <class T>
T* NewPrintable(const QString& name, TQRBand* band) {
    auto* item = new T(band->Owner(), band);
    item->SetName(name);
    return item;
}

}  // namespace

TUserForm::TUserForm(TComponent* AOwner) : TKVDForm(AOwner) {
    SetName(QStringLiteral("UserForm"));
    SetCaption(QStringLiteral("用户管理"));
    PageControl1 = Add<TKVPageControl>(this, "PageControl1", Panel1);    PageControl1->SetAlign(alClient);
    SheetUser = Add<TTabSheet>(this, "SheetUser", PageControl1);         SheetUser->SetCaption(PageUsers);
    SheetUserRight = Add<TTabSheet>(this, "SheetUserRight", PageControl1);
    SheetUserRight->SetCaption(QStringLiteral("用户权限"));
    SheetReport = Add<TTabSheet>(this, "SheetReport", PageControl1);     SheetReport->SetTabVisible(false);

    Panel2 = Add<TPanel>(this, "Panel2", SheetUser);                     Panel2->SetAlign(alTop); Panel2->SetHeight(64);
    Label1 = Add<TLabel>(this, "Label1", Panel2);                        Label1->SetBounds(12, 10, 60, 21);
    KVDBEdit1 = Add<TKVDBEdit>(this, "KVDBEdit1", Panel2);               KVDBEdit1->SetBounds(76, 8, 120, 21);
    Label2 = Add<TLabel>(this, "Label2", Panel2);                        Label2->SetBounds(212, 10, 60, 21);
    KVDBEdit2 = Add<TKVDBEdit>(this, "KVDBEdit2", Panel2);               KVDBEdit2->SetBounds(276, 8, 140, 21);
    Label3 = Add<TLabel>(this, "Label3", Panel2);                        Label3->SetBounds(432, 10, 60, 21);
    KVDBComboBox1 = Add<TKVDBComboBox>(this, "KVDBComboBox1", Panel2);   KVDBComboBox1->SetBounds(496, 8, 100, 21);
    Label4 = Add<TLabel>(this, "Label4", Panel2);                        Label4->SetBounds(12, 38, 60, 21);
    KVDBEdit3 = Add<TKVDBEdit>(this, "KVDBEdit3", Panel2);               KVDBEdit3->SetBounds(76, 36, 520, 21);
    DBGrid1 = Add<TKVNDBGrid>(this, "DBGrid1", SheetUser);               DBGrid1->SetAlign(alClient);

    Panel3 = Add<TPanel>(this, "Panel3", SheetUserRight);                Panel3->SetAlign(alLeft); Panel3->SetWidth(200);
    Label5 = Add<TLabel>(this, "Label5", Panel3);                        Label5->SetAlign(alTop);
    KVDBListBoxUser = Add<TKVDBLookupListBox>(this, "KVDBListBoxUser", Panel3); KVDBListBoxUser->SetAlign(alClient);
    Panel6 = Add<TPanel>(this, "Panel6", SheetUserRight);                Panel6->SetAlign(alRight); Panel6->SetWidth(160);
    SpeedButton3 = Add<TSpeedButton>(this, "SpeedButton3", Panel6);     SpeedButton3->SetBounds(10, 10, 64, 25);
    SpeedButton4 = Add<TSpeedButton>(this, "SpeedButton4", Panel6);     SpeedButton4->SetBounds(84, 10, 64, 25);
    GroupBox1 = Add<TGroupBox>(this, "GroupBox1", Panel6);               GroupBox1->SetBounds(10, 44, 138, 170);
    // Box i takes its name and caption from row i of UserRightBoxes. The tops are 22, 50, 78, 106
    // and 134, one step of 28 for each box. The same index later selects the right that is read or
    // written, so the table and the rb constants must keep the same order.
    for (size_t i = 0; i < FBoxes.size(); ++i) {
        const TUserRightBox& box = UserRightBoxes()[i];
        FBoxes[i] = Add<TCheckBox>(this, QString::fromLatin1(box.Name), GroupBox1);
        FBoxes[i]->SetBounds(16, 22 + 28 * static_cast<int>(i), 100, 21);
        FBoxes[i]->SetCaption(QString::fromUtf8(box.Caption));
    }
    // CB1 to CB5 are second names for the boxes in FBoxes, chosen by right, so the click handlers
    // need not know the positions.
    CB1 = FBoxes[rbEdit];
    CB2 = FBoxes[rbBrowse];
    CB3 = FBoxes[rbPrint];
    CB4 = FBoxes[rbVerify];
    CB5 = FBoxes[rbManage];
    Panel4 = Add<TPanel>(this, "Panel4", SheetUserRight);                Panel4->SetAlign(alClient);
    Label6 = Add<TLabel>(this, "Label6", Panel4);                        Label6->SetBounds(8, 10, 60, 21);
    KVDBComboBoxCompose = Add<TKVDBLookupComboBox>(this, "KVDBComboBoxCompose", Panel4);
    KVDBComboBoxCompose->SetBounds(72, 8, 200, 21);
    Label7 = Add<TLabel>(this, "Label7", Panel4);                        Label7->SetBounds(8, 38, 60, 21);
    KVDBListBoxProgram = Add<TKVDBLookupListBox>(this, "KVDBListBoxProgram", Panel4);
    KVDBListBoxProgram->SetBounds(8, 60, 264, 300);

    SYS_COMPOSE_TABLEQuery = Add<TQuery>(this, "SYS_COMPOSE_TABLEQuery");
    SYS_COMPOSE_TABLEDS = Add<TDataSource>(this, "SYS_COMPOSE_TABLEDS");
    SYS_PROGRAM_TABLEQuery = Add<TQuery>(this, "SYS_PROGRAM_TABLEQuery");
    SYS_PROGRAM_TABLEDS = Add<TDataSource>(this, "SYS_PROGRAM_TABLEDS");
    KVFindSimpleFormDialog1 = Add<TFindSimpleFormDialog>(this, "KVFindSimpleFormDialog1");
    RepUser = Add<TQuickRep>(this, "RepUser");

    Label1->SetCaption(QStringLiteral("用户编号"));
    Label2->SetCaption(QStringLiteral("用户姓名"));
    Label3->SetCaption(QStringLiteral("用户状态"));
    Label4->SetCaption(QStringLiteral("备注"));
    Label5->SetCaption(QStringLiteral("用户"));
    Label6->SetCaption(QStringLiteral("程序组"));
    Label7->SetCaption(QStringLiteral("程序"));
    SpeedButton3->SetCaption(QStringLiteral("全选"));
    SpeedButton4->SetCaption(QStringLiteral("反选"));
    GroupBox1->SetCaption(QStringLiteral("权限"));

    KVDBEdit1->SetDataSource(DS);       KVDBEdit1->SetDataField(QStringLiteral("USE_ID"));
    // Typed ids become upper case: abc is entered as ABC, so two ids typed here cannot differ by
    // case alone.
    KVDBEdit1->SetCharCase(TEditCharCase::ecUpperCase);
    KVDBEdit2->SetDataSource(DS);       KVDBEdit2->SetDataField(QStringLiteral("USE_NAME"));
    KVDBComboBox1->SetDataSource(DS);   KVDBComboBox1->SetDataField(QStringLiteral("STOP_RIGHT"));
    // A drop-down list takes no free text, so the state can only be one of the items that
    // FormCreate adds.
    KVDBComboBox1->SetStyle(TComboBoxStyle::csDropDownList);
    KVDBEdit3->SetDataSource(DS);       KVDBEdit3->SetDataField(QStringLiteral("NOTE"));
    DBGrid1->SetDataSource(DS);
    Query->DBNGride = DBGrid1;
    PageControl1->DataSource1 = DS;

    SYS_COMPOSE_TABLEQuery->SetDatabaseName(MainDatabaseName);
    SYS_COMPOSE_TABLEQuery->SQL().SetText(QStringLiteral("SELECT  *  FROM  SYS_COMPOSE_TABLE ORDER BY COMPOSE_ID"));
    SYS_COMPOSE_TABLEDS->SetDataSet(SYS_COMPOSE_TABLEQuery);
    SYS_PROGRAM_TABLEQuery->SetDatabaseName(MainDatabaseName);
    // This query stays closed until KVDBComboBoxComposeClick fills :COMPOSE_ID and opens it, so
    // the program list is empty before a group is chosen.
    SYS_PROGRAM_TABLEQuery->SQL().SetText(
        QStringLiteral("SELECT  *  FROM  SYS_PROGRAM_TABLE   WHERE COMPOSE_ID = :COMPOSE_ID"));
    SYS_PROGRAM_TABLEDS->SetDataSet(SYS_PROGRAM_TABLEQuery);
    KVDBListBoxUser->SetTag(2);  // usable while browsing
    KVDBComboBoxCompose->SetTag(2);
    KVDBListBoxProgram->SetTag(2);
    // The list uses the same data source as the grid and the edit boxes, so choosing a user for
    // the rights editor also moves the current row of the user page.
    KVDBListBoxUser->SetListSource(DS);
    // The three lists are keyed by name, not by id. The click handlers locate the row by that name
    // and the ids are then read from the row, which for users relies on the uniqueness check on
    // USE_NAME.
    KVDBListBoxUser->SetKeyField(QStringLiteral("USE_NAME"));
    KVDBListBoxUser->SetListField(QStringLiteral("USE_NAME"));
    KVDBComboBoxCompose->SetListSource(SYS_COMPOSE_TABLEDS);
    KVDBComboBoxCompose->SetKeyField(QStringLiteral("COMPOSE_NAME"));
    KVDBComboBoxCompose->SetListField(QStringLiteral("COMPOSE_NAME"));
    KVDBListBoxProgram->SetListSource(SYS_PROGRAM_TABLEDS);
    KVDBListBoxProgram->SetKeyField(QStringLiteral("PROGRAM_NAME"));
    KVDBListBoxProgram->SetListField(QStringLiteral("PROGRAM_NAME"));
    BuildReport();

    // The handlers are bound last, when the controls, queries and report they use exist, so the
    // settings made above do not run them.
    PageControl1->OnChange = Bind(&TUserForm::PageControl1Change);
    button_find->OnClick = Bind(&TUserForm::button_findClick);
    button_print->OnClick = Bind(&TUserForm::button_printClick);
    Query->BeforePost = Bind(&TUserForm::QueryBeforePost);
    Query->BeforeDelete = Bind(&TUserForm::QueryBeforeDelete);
    DS->OnStateChange = Bind(&TUserForm::DSStateChange);
    DBGrid1->OnApplyCellAttr = Bind(&TUserForm::DBGrid1ApplyCellAttr);
    KVDBComboBoxCompose->OnClick = Bind(&TUserForm::KVDBComboBoxComposeClick);
    KVDBListBoxUser->OnClick = Bind(&TUserForm::KVDBListBoxUserClick);
    KVDBListBoxProgram->OnClick = Bind(&TUserForm::KVDBListBoxProgramClick);
    CB1->OnClick = Bind(&TUserForm::CB1Click);
    CB2->OnClick = Bind(&TUserForm::CB2Click);
    CB3->OnClick = Bind(&TUserForm::CB3Click);
    CB4->OnClick = Bind(&TUserForm::CB4Click);
    CB5->OnClick = Bind(&TUserForm::CB5Click);
    SpeedButton3->OnClick = Bind(&TUserForm::SpeedButton3Click);
    SpeedButton4->OnClick = Bind(&TUserForm::SpeedButton4Click);
    RepUser->OnPreview = [this](TQuickRep* Sender) { RepUserPreview(Sender); };
}

void TUserForm::BuildFieldsData() {
    // The position in this list matters: the line after it addresses STOP_RIGHT as index 3 to give
    // it its two search values, so a column added before it shifts that index. SYS_USER is hidden,
    // yet it must stay in the data, because the save and delete checks and the cell colours read
    // it.
    FieldsData = std::make_shared<TFieldsDataArray>(TFieldsDataArray{
        Column("USE_ID", "用户编号", true, "T"),
        Column("USE_NAME", "用户姓名", true, "T"),
        Column("SYS_USER", "是否系统用户", false, "", "C", false),
        Column("STOP_RIGHT", "用户状态", true, "B"),
        Column("NOTE", "备注", false, ""),
        Column("CREATE_NAME", "建档人员", false, ""),
        Column("CREATE_DATE", "建档日期", false, "", "D"),
        Column("EDIT_NAME", "修改人员", false, ""),
        Column("EDIT_DATE", "修改日期", false, "", "D"),
        Column("USE_PASSWORD", "用户口令", false, "", "C", false),
    });
    (*FieldsData)[3].FindParam = QStringLiteral("有效;停用");
    CheckData = std::make_shared<TCheckDataArray>(TCheckDataArray{
        UniqueCheck(QStringLiteral("USE_ID"), QStringLiteral("用户编号重复")),
        UniqueCheck(QStringLiteral("USE_NAME"), QStringLiteral("用户名称重复")),
    });
    // These arrays start empty. SetStamps later assigns their contents through the same pointers,
    // because a newly made array would not be the one FormCreate passed to the query.
    InsertData = std::make_shared<TInsertDataArray>();
    EditData = std::make_shared<TEditDataArray>();
}

// Builds the report once, from the constructor. What can change between two prints, the fonts and
// the page total, is set in button_printClick.
void TUserForm::BuildReport() {
    const auto NewBand = [this](const char* name, TQRBandType type) {
        auto* band = new TQRBand(this, RepUser, type);
        band->SetName(QString::fromLatin1(name));
        return band;
    };
    RepUser->ReportTitle = PageUsers;
    RepUser->DataSet = Query;
    auto* title = NewBand("TitleBand1", TQRBandType::rbTitle);
    title->Height = 48;
    QRLabelTitle = title->AddLabel(QStringLiteral("QRLabelTitle"), PageUsers, 320, 8);
    auto* header = NewBand("ColumnHeaderBand1", TQRBandType::rbColumnHeader);
    header->Height = 24;
    auto* detail = NewBand("DetailBand1", TQRBandType::rbDetail);
    detail->Height = 22;
    struct TReportColumn {
        const char* Field;
        const char* Caption;
        double Left;
    };
    // Each entry yields a heading and a data text at the same left edge, numbered from 1. NOTE,
    // the fifth, becomes QRLabel5 and QRDBText5 at 460.
    const TReportColumn columns[] = {{"USE_ID", "用户编号", 0},     {"USE_NAME", "用户姓名", 110},
                                     {"STOP_RIGHT", "用户状态", 260}, {"CREATE_DATE", "注册日期", 350},
                                     {"NOTE", "备注", 460}};
    int n = 1;
    for (const TReportColumn& c : columns) {
        header->AddLabel(QStringLiteral("QRLabel%1").arg(n), QString::fromUtf8(c.Caption), c.Left, 4);
        auto* text = NewPrintable<TQRDBText>(QStringLiteral("QRDBText%1").arg(n), detail);
        text->DataField = QString::fromLatin1(c.Field);
        text->SetBounds(c.Left, 3, 100, 17);
        ++n;
    }
    auto* line = NewPrintable<TQRShape>(QStringLiteral("QRShape1"), header);
    line->Shape = TQRShapeType::qrsHorLine;
    // Top 20 plus height 4 puts the rule on the bottom edge of the header band, which is 24 high.
    line->SetBounds(0, 20, 718, 4);
    auto* footer = NewBand("PageFooterBand1", TQRBandType::rbPageFooter);
    footer->Height = 26;
    // The caption is a placeholder without a number until button_printClick has counted the pages.
    QRLabelTotal = footer->AddLabel(QStringLiteral("QRLabelTotal"), QStringLiteral("共:页"), 0, 4);
    auto* page = NewPrintable<TQRSysData>(QStringLiteral("QRSysData1"), footer);
    page->Data = TQRSysDataType::qrsPageNumber;
    page->Text = QStringLiteral("第:");
    page->Left = 200;
    page->Top = 4;
    footer->AddLabel(QStringLiteral("QRLabelPage"), QStringLiteral("页"), 250, 4);
    auto* date = NewPrintable<TQRSysData>(QStringLiteral("QRSysData2"), footer);
    date->Data = TQRSysDataType::qrsDate;
    date->Text = QStringLiteral("打印日期:");
    date->Left = 480;
    date->Top = 4;
}

// Gives every item on every band one font, 10 points for GB and 11 points for any other language.
void TUserForm::ApplyReportFonts() {
    const bool gb = CurrentLanguage == QLatin1String("GB");
    QFont font(gb ? QStringLiteral("宋体") : QStringLiteral("PMingLiU"));
    font.setPointSize(gb ? 10 : 11);
    for (TQRBand* band : RepUser->Bands())
        for (TQRPrintable* p : band->Printables())
            p->Font = font;
    // This must follow the loop, which has just given the title the small size as well.
    QRLabelTitle->Font.setPointSize(16);
}

void TUserForm::FormCreate(TObject* Sender) {
    TKVDForm::FormCreate(Sender);
    // The arrays are built first because the query, the grid and the find dialog all receive them
    // below.
    BuildFieldsData();
    Query->SetTableName(QStringLiteral("SYS_USER_TABLE"));
    UpdateSQL1->InsertSQL().SetText(QStringLiteral(
        "INSERT INTO SYS_USER_TABLE (USE_ID, USE_NAME, USE_PASSWORD, SYS_USER, STOP_RIGHT, NOTE, CREATE_NAME, "
        "CREATE_DATE, EDIT_NAME, EDIT_DATE) VALUES (:USE_ID, :USE_NAME, :USE_PASSWORD, :SYS_USER, :STOP_RIGHT, "
        ":NOTE, :CREATE_NAME, :CREATE_DATE, :EDIT_NAME, :EDIT_DATE)"));
    // USE_ID, the password, SYS_USER and the creation columns are left out of the update, so an
    // edit cannot change them. The row is found by the id it had before the edit.
    UpdateSQL1->ModifySQL().SetText(QStringLiteral(
        "UPDATE SYS_USER_TABLE SET USE_NAME = :USE_NAME, STOP_RIGHT = :STOP_RIGHT, NOTE = :NOTE, "
        "EDIT_NAME = :EDIT_NAME, EDIT_DATE = :EDIT_DATE WHERE USE_ID = :OLD_USE_ID"));
    UpdateSQL1->DeleteSQL().SetText(QStringLiteral("DELETE FROM SYS_USER_TABLE WHERE USE_ID = :OLD_USE_ID"));
    Query->SetDataArrays(FieldsData, CheckData, InsertData, EditData);
    DBGrid1->SetFieldsData(FieldsData);
    DBGrid1->SetColWidthChange(true);
    KVDBComboBox1->Items().Clear();
    KVDBComboBox1->Items().Add(QStringLiteral("有效"));
    KVDBComboBox1->Items().Add(QStringLiteral("停用"));
    KVFindSimpleFormDialog1->Caption = QStringLiteral("用户");
    KVFindSimpleFormDialog1->SetFieldsData(FieldsData);
    // FindSQL stops after WHERE and is completed in button_findClick, while AllDataSQL can run as
    // it stands.
    FindSQL = QStringLiteral("SELECT * FROM SYS_USER_TABLE WHERE ");
    AllDataSQL = QStringLiteral("SELECT * FROM SYS_USER_TABLE ") + QStringLiteral(" ORDER BY USE_ID");
    KVFindSimpleFormDialog1->AllDataSQL = AllDataSQL;
    KVFindSimpleFormDialog1->DataSet = Query;
    Query->OpenQuery();
    SYS_COMPOSE_TABLEQuery->Open();
    PageControl1->HookChanging();
    PageControl1->SetActivePage(SheetUser);
    // No user or program is chosen yet, so the rights boxes start cleared and their panel
    // disabled.
    checked_cancel();
}

void TUserForm::FormShow(TObject* Sender) {
    TKVDForm::FormShow(Sender);
    KVFindSimpleFormDialog1->ColorOnFocus = DefaultFocusColor;
    KVFindSimpleFormDialog1->Color = DefaultEditColor;
    // The rights are set after the base FormShow, so these values replace whatever it has put
    // there.
    Rights.Add = Rights.Edit = Rights.Delete = Rights.Browse = Rights.Print = true;
    DS->RightAdd = DS->RightEdit = DS->RightDelete = DS->RightPrint = true;
    button_add->SetEnabled(true);
    button_edit->SetEnabled(true);
    button_delete->SetEnabled(true);
    button_print->SetEnabled(true);
    // The digest must be filled before SetStamps, which puts it into the values for new users.
    FInitialDigest = InitialPasswordDigest();
    SetStamps();
}

// Renews the values written into new and edited rows. It runs on show and again before each add or
// edit, so a form left open overnight stamps the new day and not the day it was opened. A new user
// starts with the initial password digest, in state 有效 and not as a system user.
void TUserForm::SetStamps() {
    RefreshCurrentDate();
    *InsertData = {FixedInsertValue("USE_PASSWORD", FInitialDigest),
                   FixedInsertValue("CREATE_NAME", CurrentUserName),
                   FixedInsertValue("CREATE_DATE", CurrentDateText),
                   FixedInsertValue("STOP_RIGHT", QStringLiteral("有效")),
                   FixedInsertValue("SYS_USER", QStringLiteral("否"))};
    *EditData = {{QStringLiteral("EDIT_NAME"), {}, CurrentUserName}, {QStringLiteral("EDIT_DATE"), {}, CurrentDateText}};
}

void TUserForm::FormClose(TObject* Sender, TCloseAction& Action) {
    TKVDForm::FormClose(Sender, Action);
    // The purge runs once when the form closes, not after each single delete.
    PurgeDeletedUsersLayouts();
}

// The record buttons belong to the user page and go off on the rights page, where ticks are stored
// directly. Save and cancel are switched off by a change in either direction.
void TUserForm::PageControl1Change(TObject*) {
    const bool users = PageControl1->ActivePage() == SheetUser;
    button_add->SetEnabled(users && Rights.Add);
    button_edit->SetEnabled(users && Rights.Add);
    button_delete->SetEnabled(users && Rights.Add);
    button_save->SetEnabled(false);
    button_cancel->SetEnabled(false);
    button_find->SetEnabled(users);
    button_print->SetEnabled(users && Rights.Print);
}

void TUserForm::button_addClick(TObject* Sender) {
    // An earlier edit may have left the id box locked, and a new user needs an id.
    KVDBEdit1->SetReadOnly(false);
    SetStamps();
    TKVDForm::button_addClick(Sender);
    // Remembered until the save, which then shows the notice for a new user.
    NewUser = true;
}

void TUserForm::button_editClick(TObject* Sender) {
    // The stamps are renewed before the base handler starts the edit, so the row gets the present
    // user and date.
    SetStamps();
    TKVDForm::button_editClick(Sender);
    // When the base handler has not started an edit, the id box keeps its state.
    if (Query->State() != dsEdit)
        return;
    // The id is locked because the update statement does not store it and the rights are kept
    // under it.
    KVDBEdit1->SetReadOnly(true);
    KVDBEdit1->SetColor(DefaultBrowseColor);
}

// Takes id and name from the edit boxes on every post, also one that did not come from the save
// button. An id typed with a space on either side is stored without it.
void TUserForm::QueryBeforePost(TDataSet*) {
    Query->FieldByName(QStringLiteral("USE_ID"))->SetAsString(KVDBEdit1->Text().trimmed());
    Query->FieldByName(QStringLiteral("USE_NAME"))->SetAsString(KVDBEdit2->Text().trimmed());
}

// The user row goes inside the query's delete transaction, after its table row: its rights rows go
// with it or, when they cannot, the user stays.
void TUserForm::QueryBeforeDelete(TDataSet*) {
    if (!DeleteUserRights(FieldText(Query, "USE_ID"))) {
        ShowWarning(QStringLiteral("数据删除过程发生错误"));
        // Abort leaves the handler with a silent exception that stops the delete, so the warning
        // has to be shown before it.
        Abort();
    }
}

void TUserForm::button_saveClick(TObject* Sender) {
    // The check compares the stored SYS_USER with the state now shown in the box, before anything
    // is saved.
    const QString refusal = UserSaveRefusal(FieldText(Query, "SYS_USER"), KVDBComboBox1->Text());
    if (!refusal.isEmpty()) {
        ShowWarning(refusal);
        // The state goes back to 有效 and the save ends here, so the other entries stay in the form
        // for another try.
        Query->FieldByName(QStringLiteral("STOP_RIGHT"))->SetAsString(QStringLiteral("有效"));
        return;
    }
    // The required and uniqueness checks see the id and name as they will be stored.
    if (Query->State() == dsEdit || Query->State() == dsInsert) {
        // UpdateRecord brings text still held in the edit controls into the fields; without it the
        // trimming below would work on old values.
        Query->UpdateRecord();
        for (const QString& name : {QStringLiteral("USE_ID"), QStringLiteral("USE_NAME")}) {
            TField* field = Query->FieldByName(name);
            // The field is assigned only when trimming changes it, so a clean value is not written
            // again.
            if (field->AsString() != field->AsString().trimmed())
                field->SetAsString(field->AsString().trimmed());
        }
    }
    TKVDForm::button_saveClick(Sender);
    // The notice appears only for a user just added and only after the base handler reports
    // success. An edited user gives none.
    if (NewUser && Query->Succeeded)
        ShowWarning(NewUserNotice(FieldText(Query, "USE_NAME")));
    NewUser = false;
    KVDBEdit1->SetReadOnly(false);
}

// Undoes what the add and edit handlers set up, so the next add finds the id box open and the next
// edit is not taken for a new user.
void TUserForm::button_cancelClick(TObject* Sender) {
    TKVDForm::button_cancelClick(Sender);
    NewUser = false;
    KVDBEdit1->SetReadOnly(false);
}

// Without a current row there is nothing to delete. The refusal must be tested before the base
// handler, since that one carries out the delete.
void TUserForm::button_deleteClick(TObject* Sender) {
    if (!Query->GetActive() || Query->IsEmpty())
        return;
    const QString refusal = UserDeleteRefusal(FieldText(Query, "SYS_USER"));
    if (!refusal.isEmpty()) {
        ShowWarning(refusal);
        return;
    }
    TKVDForm::button_deleteClick(Sender);
}

void TUserForm::button_findClick(TObject*) {
    if (!KVFindSimpleFormDialog1->Execute())
        return;
    // Result 1 reopens the full list; any other result uses the dialog's condition. A condition
    // USE_ID = 'A01' gives SELECT * FROM SYS_USER_TABLE WHERE USE_ID = 'A01' ORDER BY USE_ID.
    if (KVFindSimpleFormDialog1->GetFindResult() == 1) {
        OpenQueryWithCount(Query, AllDataSQL);
        return;
    }
    QString condition;
    KVFindSimpleFormDialog1->GetCondition(condition);
    OpenQueryWithCount(Query, FindSQL + condition + QStringLiteral(" ORDER BY USE_ID"));
}

void TUserForm::button_printClick(TObject*) {
    if (!Query->GetActive())
        return;
    // The order counts here: the fonts affect the layout, Prepare lays out the pages, and only
    // then is the page count known. Three pages make the footer read 共:3页 in the preview.
    ApplyReportFonts();
    RepUser->Prepare();
    QRLabelTotal->Caption = QStringLiteral("共:%1页").arg(RepUser->PageCount());
    RepUser->Preview();
}

// The Excel export reads the rows of Query and not the prepared pages, so it has its own column
// list. There NOTE comes before CREATE_DATE, the reverse of the printed order.
void TUserForm::RepUserPreview(TQuickRep* Sender) {
    auto* form = new TPrevForm(this);
    form->ExcelNumbered = true;
    form->Button_Excel->SetVisible(true);
    form->KVExcel->DataSet = Query;
    form->KVExcel->ReportName = Sender->ReportTitle;
    form->ExcelFields = {{QStringLiteral("USE_ID"), QStringLiteral("用户编号")},
                         {QStringLiteral("USE_NAME"), QStringLiteral("用户姓名")},
                         {QStringLiteral("STOP_RIGHT"), QStringLiteral("用户状态")},
                         {QStringLiteral("NOTE"), QStringLiteral("备注")},
                         {QStringLiteral("CREATE_DATE"), QStringLiteral("建档日期")}};
    form->ShowReport(Sender);
}

void TUserForm::DSStateChange(TObject*) {
    const bool editing = DS->State() == dsEdit || DS->State() == dsInsert;
    // While a row is edited or inserted, moUpDn is dropped and only moEnter remains.
    KVChild->Options = editing ? TMoveOptions(moEnter) : TMoveOptions(moEnter | moUpDn);
}

void TUserForm::DBGrid1ApplyCellAttr(TObject*, TField* Field, TCanvas* Canvas, TGridDrawState) {
    if (!Field || !Field->DataSet())
        return;
    // The colour depends on the hidden SYS_USER value of the row being drawn. A dataset without
    // that field keeps the colours the grid has chosen, and a highlighted cell is recognised by
    // its brush colour.
    TField* sysUser = Field->DataSet()->FindField(QStringLiteral("SYS_USER"));
    if (sysUser)
        UserCellColours(sysUser->AsString(), Canvas->Brush->Color == clHighlight, Canvas->Brush->Color,
                        Canvas->Font->Color);
}

// ---- rights editor ----------------------------------------------------------------------------

QString TUserForm::CurrentUserID() const {
    // This id and the two below come from the current rows of the queries, not from the list
    // boxes, so a click handler must locate its row before they are read.
    return FieldText(Query, "USE_ID");
}

QString TUserForm::CurrentComposeID() const {
    return FieldText(SYS_COMPOSE_TABLEQuery, "COMPOSE_ID");
}

QString TUserForm::CurrentProgramID() const {
    return FieldText(SYS_PROGRAM_TABLEQuery, "PROGRAM_ID");
}

std::array<bool, 5> TUserForm::TickedBoxes() const {
    std::array<bool, 5> ticked{};
    for (size_t i = 0; i < FBoxes.size(); ++i)
        ticked[i] = FBoxes[i]->Checked();
    return ticked;
}

void TUserForm::KVDBComboBoxComposeClick(TObject*) {
    const Variant name = KVDBComboBoxCompose->KeyValue();
    // Locate also moves the group query to the chosen row, from which the parameter below and
    // CurrentComposeID take the id.
    if (name.IsNullOrEmpty() || !SYS_COMPOSE_TABLEQuery->Locate(QStringLiteral("COMPOSE_NAME"), name)) {
        checked_cancel();
        return;
    }
    // The query is closed before its parameter changes and opened again to fetch the programs of
    // the new group.
    SYS_PROGRAM_TABLEQuery->Close();
    SYS_PROGRAM_TABLEQuery->ParamByName(QStringLiteral("COMPOSE_ID"))
        ->SetAsInteger(SYS_COMPOSE_TABLEQuery->FieldByName(QStringLiteral("COMPOSE_ID"))->AsInteger());
    SYS_PROGRAM_TABLEQuery->Open();
    // The old choice belongs to the former group. Clearing it makes CheckSelect see no program
    // until one is clicked.
    KVDBListBoxProgram->SetKeyValue(Variant::Null());
    if (Selection.Complete())
        checked_enabled();
    else
        checked_cancel();
    // This runs after either branch, so the selection can still clear or load the boxes.
    CheckSelect();
}

void TUserForm::KVDBListBoxUserClick(TObject*) {
    const Variant name = KVDBListBoxUser->KeyValue();
    if (!name.IsNullOrEmpty())
        Query->Locate(QStringLiteral("USE_NAME"), name);
    // The flag is set after the row was located, so CheckSelect already reads the id of the
    // clicked user.
    Selection.UserChosen = true;
    CheckSelect();
}

void TUserForm::KVDBListBoxProgramClick(TObject*) {
    const Variant name = KVDBListBoxProgram->KeyValue();
    if (!name.IsNullOrEmpty())
        SYS_PROGRAM_TABLEQuery->Locate(QStringLiteral("PROGRAM_NAME"), name);
    // As with the user, the row is located first; the program row also tells which boxes may be
    // enabled.
    Selection.ProgramChosen = true;
    CheckSelect();
}

void TUserForm::CheckSelect() {
    // A key in the list is not enough, because the ids come from rows: the query must also be open
    // and hold at least one.
    const bool hasUser = !KVDBListBoxUser->KeyValue().IsNullOrEmpty() && Query->GetActive() && !Query->IsEmpty();
    const bool hasProgram = !KVDBListBoxProgram->KeyValue().IsNullOrEmpty() && SYS_PROGRAM_TABLEQuery->Active() &&
                            !SYS_PROGRAM_TABLEQuery->IsEmpty();
    // Selection decides from the two flags and the three ids. The answer stNothing leaves the
    // boxes and their ticks as they are.
    switch (Selection.Check(hasUser, hasProgram, CurrentUserID(), CurrentComposeID(), CurrentProgramID())) {
    case TUserRightSelection::stClear:
        checked_cancel();
        break;
    case TUserRightSelection::stLoad:
        checked_enabled();
        break;
    case TUserRightSelection::stNothing:
        break;
    }
}

void TUserForm::checked_enabled() {
    // Loading marks the changes made by code, since SetChecked runs a box's click handler and the
    // handlers ask UserChanging() before they write.
    Loading = true;
    for (TCheckBox* box : FBoxes)
        box->SetChecked(false);
    Panel6->SetEnabled(true);
    // A box is enabled only when the program's column for that right holds 是. Any other value, or
    // no program row at all, leaves it disabled.
    for (size_t i = 0; i < FBoxes.size(); ++i)
        FBoxes[i]->SetEnabled(FieldText(SYS_PROGRAM_TABLEQuery, UserRightBoxes()[i].Column) == Yes);
    Loading = false;
    Loaded = false;
    // On a refusal the method ends with Loaded still False and all boxes unticked.
    const QString refusal = Selection.LoadRefusal();
    if (!refusal.isEmpty()) {
        ShowWarning(refusal);
        return;
    }
    Selection.UserID = CurrentUserID();
    // Only enabled boxes are read, so a right stored for something the program does not offer is
    // not shown. Loaded turns True after the last box, because these ticks come from stored rights
    // and are no changes by the user.
    for (size_t i = 0; i < FBoxes.size(); ++i)
        if (FBoxes[i]->Enabled())
            FBoxes[i]->SetChecked(ReadUserRight(*KVChild, Selection.UserID, Selection.ComposeID, Selection.ProgramID,
                                                static_cast<int>(i)));
    Loaded = true;
}

void TUserForm::checked_cancel() {
    Loading = true;
    Panel6->SetEnabled(false);
    for (TCheckBox* box : FBoxes) {
        // The boxes are enabled one by one, but the disabled panel keeps them out of use;
        // checked_enabled sets each of them anew.
        box->SetEnabled(true);
        box->SetChecked(false);
    }
    Loading = false;
}

// Common path of all boxes except browse. Ticking print for a user without rights writes print
// first and then ticks CB2, whose own click writes browse. Unticking print writes only print and
// leaves browse granted.
void TUserForm::BoxChanged(int Index) {
    if (!UserChanging())
        return;
    const bool ticked = Box(Index)->Checked();
    WriteUserRight(*KVChild, CurrentUserID(), Selection.ComposeID, Selection.ProgramID, Index, ticked);
    if (ticked && CB2->Enabled())
        CB2->SetChecked(true);
}

void TUserForm::CB1Click(TObject*) { BoxChanged(rbEdit); }
void TUserForm::CB3Click(TObject*) { BoxChanged(rbPrint); }
void TUserForm::CB4Click(TObject*) { BoxChanged(rbVerify); }
void TUserForm::CB5Click(TObject*) { BoxChanged(rbManage); }

// Browse cannot be withdrawn while BrowseRequired says another ticked right needs it. With edit
// ticked, unticking browse sets it again; that second click finds the box ticked, passes the test
// and reaches the write below.
void TUserForm::CB2Click(TObject*) {
    if (!UserChanging())
        return;
    if (BrowseRequired(TickedBoxes()) && !CB2->Checked()) {
        CB2->SetChecked(true);  // its own click writes the grant
        return;
    }
    WriteUserRight(*KVChild, CurrentUserID(), Selection.ComposeID, Selection.ProgramID, rbBrowse, CB2->Checked());
}

// Each SetChecked that changes a box runs its click handler, so the rights are written one at a
// time. Disabled boxes are set to unticked.
void TUserForm::SpeedButton3Click(TObject*) {
    for (int i : UserRightSweepOrder())
        Box(i)->SetChecked(Box(i)->Enabled());
}

// Inverts the enabled boxes one after another, and each handler runs before the next box is looked
// at. A box that becomes ticked can therefore tick CB2 on the way, so the result depends on the
// order of the sweep.
void TUserForm::SpeedButton4Click(TObject*) {
    for (int i : UserRightSweepOrder())
        if (Box(i)->Enabled())
            Box(i)->SetChecked(!Box(i)->Checked());
}
