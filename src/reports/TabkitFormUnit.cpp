/*
 * Edits a report template in ReportControl1 and keeps track of where the document came from and
 * whether it has unsaved changes. A save goes to the template folder or table when
 * IsStoredTemplate is set; otherwise IsFileDocument leads to FileName and IsStreamDocument to the
 * byte array behind FStream. Editing commands change the control and call Changed(), and closing
 * asks only while Saved is false. Preview and print load the control's present content into
 * ReportRunTime1, not the stored copy. The caller's inputs have to be set before showing, because
 * FormShow hands them to the components.
 */
#include "TabkitFormUnit.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QMessageBox>
#include <QSaveFile>
#include <cmath>
#include <memory>

#include "BorderFormUnit.h"
#include "ChoiceFunUnit.h"
#include "ColorFormUnit.h"
#include "ConvertUnit.h"
#include "DatabaseUnit.h"
#include "DiagonalFormUnit.h"
#include "ImeNameUnit.h"
#include "KVFunUnit.h"
#include "LogFontUnit.h"
#include "MarginkFormUnit.h"
#include "ModalDialogUnit.h"
#include "NewTableFormUnit.h"
#include "PreviewFormUnit.h"
#include "ReportControlUnit.h"
#include "ReportRunTimeUnit.h"
#include "SavePrintTableEditFormUnit.h"
#include "SavePrintTableFormUnit.h"
#include "SpinUnit.h"
#include "TemplateStoreUnit.h"
#include "VSplitFormUnit.h"

namespace {
const QString NoReport = QStringLiteral("[无报表]");
// This text belongs to commands that need CurrentCell, the next one to those that need
// LastSelectedCell.
const QString SelectCellFirst = QStringLiteral("请先选择单元格!!!");
const QString SelectCell = QStringLiteral("请选择单元格!!!");
const QString SaveFailed = QStringLiteral("报表模板保存过程发生错误");

// Leaving the box with Esc or its title bar ends in the default branch, so no answer counts as
// cancel.
TModalResult AskYesNoCancelBox(const QString& Text, const QString& Caption) {
    QMessageBox box(QMessageBox::Warning, Caption, Text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    switch (box.exec()) {
        case QMessageBox::Yes: return mrYes;
        case QMessageBox::No: return mrNo;
        default: return mrCancel;
    }
}

// Lets a unique_ptr own a form and end it through Free() instead of delete, on every way out of
// the scope.
struct TFreeForm {
    void operator()(TForm* Form) const { Form->Free(); }
};
}  // namespace

// Shared by all designer windows, as the member is static. A replacement answers mrYes or mrNo;
// FormCloseQuery takes any other value as cancel.
TTabkitForm::TClosePrompt TTabkitForm::ClosePrompt = AskYesNoCancelBox;

// Text that is not a positive whole number falls back to 9: " 12 " gives 12, while "10.5", "0" and
// an empty text give 9. The size box allows free typing, so such texts do arrive here.
int FontSizeOf(const QString& Text) {
    bool ok = false;
    const int size = Text.trimmed().toInt(&ok);
    return ok && size > 0 ? size : 9;
}

// Right wins over centre and centre over left if several are down. With none down the code is 3, a
// state the user can reach because the button groups allow all buttons up.
int HorizontalAlignCode(bool Left, bool Centre, bool Right) {
    return Right ? 2 : Centre ? 1 : Left ? 0 : 3;
}

// The same scheme on the vertical axis: 2 for bottom, 1 for middle, 0 for top, tested in that
// order, and 3 for none.
int VerticalAlignCode(bool Top, bool Middle, bool Bottom) {
    return Bottom ? 2 : Middle ? 1 : Top ? 0 : 3;
}

// The smaller of the two percentages wins, kept between 10 and 100. A window of 1000 by 720 with a
// page of 794 by 1123 leaves 829 by 560: the width fits and counts as 100, the height gives 560 /
// 1123 = 49.8, cut to 49, so the result is 49. A page side of 0, or one not yet known, counts as
// fitting, which also avoids a division by zero.
int FitZoomPercent(int Width, int Height, int PageWidth, int PageHeight) {
    const auto percent = [](int room, int page) {
        if (page <= 0 || room >= page)
            return 100;
        return static_cast<int>(std::trunc(static_cast<double>(room) / page * 100));
    };
    return std::max(10, std::min(percent(Height - 160, PageHeight), percent(Width - 171, PageWidth)));
}

namespace {
// One text serves as hint, caption and accessible name. Top and height are fixed, so a caller
// places a button by its left edge and, if needed, its width.
TSpeedButton* AddTool(TTabkitForm* Form, TPanel* Row, const char* Name, const QString& Hint, int Left,
                      TNotifyEvent Handler, int Width = 25) {
    auto* button = Add<TSpeedButton>(Form, Name, Row);
    button->SetBounds(Left, 3, Width, 25);
    button->SetHint(Hint);
    button->SetCaption(Hint);
    button->setAccessibleName(Hint);
    button->OnClick = std::move(Handler);
    return button;
}

// A Key of 0 means no shortcut, and an empty Handler, as the two top-level menus pass, leaves the
// item without a click action.
TMenuItem* AddItem(TTabkitForm* Form, TMenuItem* Parent, const char* Name, const QString& Caption, TShortCut Key,
                   TNotifyEvent Handler) {
    auto* item = Add<TMenuItem>(Form, Name);
    item->SetCaption(Caption);
    if (Key)
        item->SetShortCut(Key);
    item->OnClick = std::move(Handler);
    Parent->Add(item);
    return item;
}

// The items keep the order given, which is the order the user sees. Events are not hooked here;
// the constructor does that once the boxes are filled.
TComboBox* AddBox(TTabkitForm* Form, TPanel* Row, const char* Name, int Left, int Width, const QStringList& Items,
                  TComboBoxStyle Style) {
    auto* box = Add<TComboBox>(Form, Name, Row);
    box->SetBounds(Left, 4, Width, 22);
    box->SetStyle(Style);
    for (const QString& item : Items)
        box->Items().Add(item);
    return box;
}
}  // namespace

TTabkitForm::TTabkitForm(TComponent* AOwner) : TForm(AOwner) {
    SetName(QStringLiteral("TabkitForm"));
    SetCaption(QStringLiteral("报表设置"));
    SetKeyPreview(true);
    resize(1000, 720);

    MainMenu1 = Add<TMainMenu>(this, "MainMenu1");
    FileMenu = AddItem(this, MainMenu1->Items(), "FileMenu", QStringLiteral("文件(&F)"), 0, {});
    // Menu items and the tool buttons further down are bound to the same handlers, so a change to
    // a handler changes both ways of reaching the command.
    FileOpen = AddItem(this, FileMenu, "FileOpen", QStringLiteral("打开(&O)"), ShortCut('O', ssCtrl), Bind(&TTabkitForm::FileOpenClick));
    FileClose = AddItem(this, FileMenu, "FileClose", QStringLiteral("关闭(&C)"), 0, Bind(&TTabkitForm::FileCloseClick));
    FileSave = AddItem(this, FileMenu, "FileSave", QStringLiteral("保存"), VK::F2, Bind(&TTabkitForm::SaveClick));
    FileSaveAs = AddItem(this, FileMenu, "FileSaveAs", QStringLiteral("另存为(&S)"), ShortCut('S', ssCtrl), Bind(&TTabkitForm::FileSaveClick));
    FilePageSetup = AddItem(this, FileMenu, "FilePageSetup", QStringLiteral("报表属性设置(&M)"), 0, Bind(&TTabkitForm::PageSetupClick));
    FileExit = AddItem(this, FileMenu, "FileExit", QStringLiteral("退出(&X)"), ShortCut(VK::F4, ssAlt), Bind(&TTabkitForm::ExitClick));
    TableMenu = AddItem(this, MainMenu1->Items(), "TableMenu", QStringLiteral("表格(&T)"), 0, {});
    TableNew = AddItem(this, TableMenu, "TableNew", QStringLiteral("新建表格(&N)"), ShortCut('N', ssCtrl), Bind(&TTabkitForm::NewTableClick));
    TableInsertLine = AddItem(this, TableMenu, "TableInsertLine", QStringLiteral("插入行(&I)"), 0, Bind(&TTabkitForm::InsertLineClick));
    TableAddLine = AddItem(this, TableMenu, "TableAddLine", QStringLiteral("添加行(&A)"), 0, Bind(&TTabkitForm::AddLineClick));
    TableDeleteLine = AddItem(this, TableMenu, "TableDeleteLine", QStringLiteral("删除行(&D)"), 0, Bind(&TTabkitForm::DeleteLineClick));
    TableInsertCell = AddItem(this, TableMenu, "TableInsertCell", QStringLiteral("插入单元格"), 0, Bind(&TTabkitForm::InsertCellClick));
    TableAddCell = AddItem(this, TableMenu, "TableAddCell", QStringLiteral("添加单元格"), 0, Bind(&TTabkitForm::AddCellClick));
    TableDeleteCell = AddItem(this, TableMenu, "TableDeleteCell", QStringLiteral("删除单元格"), 0, Bind(&TTabkitForm::DeleteCellClick));
    TableCombine = AddItem(this, TableMenu, "TableCombine", QStringLiteral("合并单元格(&C)"), 0, Bind(&TTabkitForm::CombineClick));
    TableVSplit = AddItem(this, TableMenu, "TableVSplit", QStringLiteral("纵向拆分单元格"), 0, Bind(&TTabkitForm::VSplitClick));
    TableSplit = AddItem(this, TableMenu, "TableSplit", QStringLiteral("拆分单元格(&L)"), 0, Bind(&TTabkitForm::SplitClick));
    TableBorders = AddItem(this, TableMenu, "TableBorders", QStringLiteral("边框线"), 0, Bind(&TTabkitForm::BordersClick));
    TableDiagonal = AddItem(this, TableMenu, "TableDiagonal", QStringLiteral("斜线"), 0, Bind(&TTabkitForm::DiagonalClick));
    TableFont = AddItem(this, TableMenu, "TableFont", QStringLiteral("字体..."), 0, Bind(&TTabkitForm::FontClick));
    TableColor = AddItem(this, TableMenu, "TableColor", QStringLiteral("颜色..."), 0, Bind(&TTabkitForm::ColorClick));
    SetMenu(MainMenu1);

    // The panels claim the top and right edges; ScrollBox1, aligned alClient, gets the room they
    // leave.
    Panel1 = Add<TPanel>(this, "Panel1", this);  Panel1->SetAlign(alTop);  Panel1->SetHeight(31);
    Panel2 = Add<TPanel>(this, "Panel2", this);  Panel2->SetAlign(alTop);  Panel2->SetHeight(31);
    Panel3 = Add<TPanel>(this, "Panel3", this);  Panel3->SetAlign(alRight);  Panel3->SetWidth(160);

    SpeedButton2 = AddTool(this, Panel1, "SpeedButton2", QStringLiteral("打开report文件"), 4, Bind(&TTabkitForm::FileOpenClick));
    SpeedButton5 = AddTool(this, Panel1, "SpeedButton5", QStringLiteral("关闭当前文件"), 30, Bind(&TTabkitForm::FileCloseClick));
    SpeedButton3 = AddTool(this, Panel1, "SpeedButton3", QStringLiteral("保存"), 56, Bind(&TTabkitForm::SaveClick));
    SpeedButton6 = AddTool(this, Panel1, "SpeedButton6", QStringLiteral("打印设置"), 82, Bind(&TTabkitForm::PageSetupClick));
    SpeedButton4 = AddTool(this, Panel1, "SpeedButton4", QStringLiteral("打印预览"), 108, Bind(&TTabkitForm::PreviewClick));
    SpeedButton11 = AddTool(this, Panel1, "SpeedButton11", QStringLiteral("打印"), 134, Bind(&TTabkitForm::PrintClick));
    SpeedButton23 = AddTool(this, Panel1, "SpeedButton23", QStringLiteral("新建表格"), 168, Bind(&TTabkitForm::NewTableClick));
    SpeedButton24 = AddTool(this, Panel1, "SpeedButton24", QStringLiteral("插入一行表格"), 194, Bind(&TTabkitForm::InsertLineClick));
    SpeedButton25 = AddTool(this, Panel1, "SpeedButton25", QStringLiteral("添加一行表格"), 220, Bind(&TTabkitForm::AddLineClick));
    SpeedButton26 = AddTool(this, Panel1, "SpeedButton26", QStringLiteral("删除一行表格"), 246, Bind(&TTabkitForm::DeleteLineClick));
    SpeedButton17 = AddTool(this, Panel1, "SpeedButton17", QStringLiteral("插入一个单元格"), 272, Bind(&TTabkitForm::InsertCellClick));
    SpeedButton28 = AddTool(this, Panel1, "SpeedButton28", QStringLiteral("添加单元格"), 298, Bind(&TTabkitForm::AddCellClick));
    SpeedButton29 = AddTool(this, Panel1, "SpeedButton29", QStringLiteral("删除单元格"), 324, Bind(&TTabkitForm::DeleteCellClick));
    SpeedButton1 = AddTool(this, Panel1, "SpeedButton1", QStringLiteral("合"), 350, Bind(&TTabkitForm::CombineClick));
    SpeedButton13 = AddTool(this, Panel1, "SpeedButton13", QStringLiteral("拆"), 376, Bind(&TTabkitForm::VSplitClick));
    // Shares its place with SpeedButton13 and is hidden just below, so the row shows only the
    // split that asks for a count. SplitClick stays reachable from the table menu.
    SpeedButton14 = AddTool(this, Panel1, "SpeedButton14", QStringLiteral("拆"), 376, Bind(&TTabkitForm::SplitClick));
    SpeedButton14->SetVisible(false);
    SpeedButton30 = AddTool(this, Panel1, "SpeedButton30", QStringLiteral("单元格边框设置"), 410, Bind(&TTabkitForm::BordersClick));
    SpeedButton31 = AddTool(this, Panel1, "SpeedButton31", QStringLiteral("单元格斜线设置"), 436, Bind(&TTabkitForm::DiagonalClick));
    SpeedButton32 = AddTool(this, Panel1, "SpeedButton32", QStringLiteral("字体设置"), 462, Bind(&TTabkitForm::FontClick));
    SpeedButton33 = AddTool(this, Panel1, "SpeedButton33", QStringLiteral("单元格颜色设置"), 488, Bind(&TTabkitForm::ColorClick));
    SpeedButton10 = AddTool(this, Panel1, "SpeedButton10", QStringLiteral("填图片"), 522, Bind(&TTabkitForm::FillPictureClick));
    SpeedButton16 = AddTool(this, Panel1, "SpeedButton16", QStringLiteral("清图片"), 548, Bind(&TTabkitForm::ClearPictureClick));
    SpeedButton8 = AddTool(this, Panel1, "SpeedButton8", QStringLiteral("宿放为窗口大小"), 582, Bind(&TTabkitForm::FitClick));
    SpeedButton12 = AddTool(this, Panel1, "SpeedButton12", QStringLiteral("放大"), 608, Bind(&TTabkitForm::ZoomInClick));
    SpeedButton15 = AddTool(this, Panel1, "SpeedButton15", QStringLiteral("缩小"), 634, Bind(&TTabkitForm::ZoomOutClick));
    SpeedButton18 = AddTool(this, Panel1, "SpeedButton18", QStringLiteral("将数据字段增加到报表中"), 668, Bind(&TTabkitForm::AddMasterFieldClick));
    SpeedButton9 = AddTool(this, Panel1, "SpeedButton9", QStringLiteral("将从表数据字段增加到报表中"), 694, Bind(&TTabkitForm::AddDetailFieldClick));
    SpeedButton7 = AddTool(this, Panel1, "SpeedButton7", QStringLiteral("退出"), 728, Bind(&TTabkitForm::ExitClick));

    fontbox = AddBox(this, Panel2, "fontbox", 4, 150, QFontDatabase::families(), TComboBoxStyle::csDropDownList);
    fontsize = AddBox(this, Panel2, "fontsize", 158, 50,
                      {"8", "9", "10", "11", "12", "14", "16", "18", "20", "22", "24", "26", "28", "36", "48", "72"},
                      TComboBoxStyle::csDropDown);
    // These two handlers read the state of all their boxes and buttons and ignore the sender, so
    // one binding can serve a whole row.
    const auto fontBoxes = Bind(&TTabkitForm::FontBoxesChange);
    const auto align = Bind(&TTabkitForm::AlignClick);
    bold = AddTool(this, Panel2, "bold", QStringLiteral("粗体"), 214, fontBoxes);
    italic = AddTool(this, Panel2, "italic", QStringLiteral("斜体"), 240, fontBoxes);
    underline = AddTool(this, Panel2, "underline", QStringLiteral("下划线"), 266, fontBoxes);
    left1 = AddTool(this, Panel2, "left1", QStringLiteral("左对齐"), 300, align);
    center1 = AddTool(this, Panel2, "center1", QStringLiteral("居中"), 326, align);
    right1 = AddTool(this, Panel2, "right1", QStringLiteral("右对齐"), 352, align);
    top1 = AddTool(this, Panel2, "top1", QStringLiteral("顶端对齐"), 386, align);
    medium1 = AddTool(this, Panel2, "medium1", QStringLiteral("垂直居中"), 412, align);
    bottom1 = AddTool(this, Panel2, "bottom1", QStringLiteral("底端对齐"), 438, align);
    // Bold, italic and underline get groups 3, 4 and 5, one each, so they toggle independently.
    // The alignment buttons share group 1 or group 2 and so exclude one another. AllowAllUp lets a
    // pressed button be released again.
    int group = 3;
    for (TSpeedButton* toggle : {bold, italic, underline}) {
        toggle->SetGroupIndex(group++);
        toggle->SetAllowAllUp(true);
    }
    for (TSpeedButton* b : {left1, center1, right1}) {
        b->SetGroupIndex(1);
        b->SetAllowAllUp(true);
    }
    for (TSpeedButton* b : {top1, medium1, bottom1}) {
        b->SetGroupIndex(2);
        b->SetAllowAllUp(true);
    }
    Label1 = Add<TLabel>(this, "Label1", Panel2);  Label1->SetBounds(472, 8, 60, 16);
    Label1->SetCaption(QStringLiteral("数值格式:"));
    CellDispFormt = AddBox(this, Panel2, "CellDispFormt", 534, 90,
                           {"0", "0.0", "0.00", "0,.00", "0,.000", "0,.0000", QStringLiteral("大写金额")},
                           TComboBoxStyle::csDropDown);
    Label2 = Add<TLabel>(this, "Label2", Panel2);  Label2->SetBounds(632, 8, 70, 16);
    Label2->SetCaption(QStringLiteral("变量与函数"));
    // LsumChange wraps the chosen entry in angle brackets, so the entries are written here without
    // them.
    Lsum = AddBox(this, Panel2, "Lsum", 704, 100,
                  {QStringLiteral("单位名称"), QStringLiteral("序号"), "SumPage()", "Sum()", "PageNum", "PageNum/",
                   "PageNum-", "Date", "Time", "DateTime"},
                  TComboBoxStyle::csDropDownList);
    Label1->setBuddy(CellDispFormt);
    Label2->setBuddy(Lsum);

    Label3 = Add<TLabel>(this, "Label3", Panel3);  Label3->SetAlign(alTop);
    Label3->SetCaption(QStringLiteral("主表数据 字段"));
    MasterListBox = Add<TListBox>(this, "MasterListBox", Panel3);  MasterListBox->SetAlign(alTop);
    MasterListBox->SetHeight(260);
    Label4 = Add<TLabel>(this, "Label4", Panel3);  Label4->SetAlign(alTop);
    Label4->SetCaption(QStringLiteral("从表数据 字段"));
    DetailListBox = Add<TListBox>(this, "DetailListBox", Panel3);  DetailListBox->SetAlign(alClient);
    Label3->setBuddy(MasterListBox);
    Label4->setBuddy(DetailListBox);

    ScrollBox1 = Add<TScrollBox>(this, "ScrollBox1", this);  ScrollBox1->SetAlign(alClient);
    ReportControl1 = Add<TReportControl>(this, "ReportControl1", ScrollBox1->Content());
    ReportControl1->TabkitEdit = true;
    ReportRunTime1 = Add<TReportRunTime>(this, "ReportRunTime1");

    UpdateSQL1 = Add<TUpdateSQL>(this, "UpdateSQL1");
    Query = Add<TKVQuery>(this, "Query");
    SetUpTemplateRowQuery(Query, UpdateSQL1);
    // ReopenQuery fills the parameter. The first save as in a window opens the query with an empty
    // id, to have a result it can append to.
    Query->SQL().SetText(QStringLiteral("SELECT  *  FROM  SYS_PRINT_NAME_TABLE WHERE PRINT_ID = :PRINT_ID"));
    PrintTableQuery = Add<TQuery>(this, "PrintTableQuery");
    OpenDialog1 = Add<TOpenDialog>(this, "OpenDialog1");
    OpenDialog1->SetTitle(QStringLiteral("打开Tabdoc文件"));
    OpenDialog1->SetFilter(QStringLiteral("Tabdoc Files (*.Rep)|*.Rep|All Files (*.*)|*.*"));
    SaveDialog1 = Add<TSaveDialog>(this, "SaveDialog1");
    SaveDialog1->SetTitle(QStringLiteral("保存Tabdoc文件"));
    SaveDialog1->SetFilter(QStringLiteral("Tabdocfile (*.Rep)|*.Rep|All Files (*.*)"));
    SaveDialog1->SetDefaultExt(QStringLiteral("ept"));
    OpenPictureDialog1 = Add<TOpenDialog>(this, "OpenPictureDialog1");
    OpenPictureDialog1->SetFilter(QStringLiteral(
        "Bitmaps (*.bmp;*.jpg;*.jpeg;*.icon)|*.bmp;*.jpg;*.ico|*.bmp|*.bmp|*.jpg|*.jpg|*.jpeg|*.jpeg|*.ico|*.ico"));
    FontDialog1 = Add<TFontDialog>(this, "FontDialog1");

    // Tells the query how a new row gets its PRINT_ID. No code here assigns that id: SaveAsStored
    // reads it back from the row once it is saved.
    TInsertData id;
    id.FieldName = QStringLiteral("PRINT_ID");
    id.Kind = QStringLiteral("T");
    id.Prefix = QStringLiteral("BX");
    FFields = std::make_shared<TFieldsDataArray>();
    FChecks = std::make_shared<TCheckDataArray>(TCheckDataArray{TemplateIdCheck()});
    FInserts = std::make_shared<TInsertDataArray>(TInsertDataArray{id});
    FEdits = std::make_shared<TEditDataArray>();
    Query->SetDataArrays(FFields, FChecks, FInserts, FEdits);
    // The same routine runs after an insert and again before each post, so a row that is only
    // edited also ends up with the window's current key and kind.
    Query->AfterInsert = [this](TDataSet* DataSet) { QueryNewRecord(DataSet); };
    Query->BeforePost = [this](TDataSet* DataSet) { QueryNewRecord(DataSet); };

    // The form's resize event is hooked only now because FitZoom works on ReportControl1: the
    // resize call at the top of the constructor comes before that control exists.
    OnShow = Bind(&TTabkitForm::FormShow);
    OnResize = Bind(&TTabkitForm::FormResize);
    OnCloseQuery = Bind(&TTabkitForm::FormCloseQuery);
    OnClose = Bind(&TTabkitForm::FormClose);
    ScrollBox1->OnResize = Bind(&TTabkitForm::ScrollBox1Resize);
    ReportControl1->OnChange = Bind(&TTabkitForm::ReportControl1Change);
    fontbox->OnChange = fontBoxes;
    fontsize->OnChange = fontBoxes;
    CellDispFormt->OnSelect = Bind(&TTabkitForm::CellDispFormtChange);
    Lsum->OnSelect = Bind(&TTabkitForm::LsumChange);

    // Creation.
    Saved = true;
    // Has to come before the command line is looked at, since OpenTemplateFile puts the file's
    // path into the caption and this would overwrite it.
    ShowEmptyCaption();
    const int song = fontbox->Items().IndexOf(QStringLiteral("宋体"));
    // Without that font the second family in the list is taken, or entry 0 when there are fewer
    // than two.
    fontbox->SetItemIndex(song >= 0 ? song : fontbox->Items().Count() > 1 ? 1 : 0);
    fontsize->SetItemIndex(fontsize->Items().IndexOf(QStringLiteral("9")));
    ZoomPercent = 100;
    // Test runners start programs with arguments of their own: only an existing file is opened.
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() > 1 && QFileInfo(arguments[1]).isFile())
        OpenTemplateFile(arguments[1]);
    // Runs whether or not a file was opened, so an empty document gets its page size too.
    ReportControl1->RecalcPageSize();
    setWindowState(windowState() | Qt::WindowMaximized);
}

// Passes every removal on to DefaultDataSet, so a dataset freed while the designer lives does not
// stay behind as a pointer that PreviewClick would hand to the runtime.
void TTabkitForm::Notification(TComponent* AComponent, TOperation Operation) {
    TForm::Notification(AComponent, Operation);
    if (Operation == opRemove)
        DefaultDataSet.Removed(AComponent);
}

// An empty binding adds no line: with DataSetBinding1 "M,Win.Query" and DataSetBinding2 empty the
// script is the single line "SetDataSet(M,Win.Query);".
QStringList TTabkitForm::DataScript() const {
    QStringList script;
    for (const QString& binding : {DataSetBinding1, DataSetBinding2})
        if (!binding.isEmpty())
            script << QStringLiteral("SetDataSet(") + binding + QStringLiteral(");");
    return script;
}

void TTabkitForm::ShowEmptyCaption() { SetCaption(NoReport); }

// Hands the caller's inputs to the components. The data script is built here and nowhere else, so
// a binding changed while the window is open does not reach the runtime before the next showing.
void TTabkitForm::FormShow(TObject*) {
    Query->SetDatabaseName(DatabaseName);
    PrintTableQuery->SetDatabaseName(DatabaseName);
    Query->KeyedWrite = true;
    Query->SqlType = SqlType;
    Query->UserName = UserName;
    Query->WorkDate = WorkDate;
    // Joins characters 0 to 3 and 5 to 6, so WorkDate has to be written year first with one
    // separator after the year: yyyy-mm-dd gives yyyymm.
    Query->YearMonth = WorkDate.left(4) + WorkDate.mid(5, 2);
    Query->ColorOnFocus = FocusColor;
    ApplyImeName(this, ImeName);
    ReportControl1->SetZoom(ZoomPercent);
    CentreControl();
    ReportRunTime1->PrintFields = PrintFields;
    // The lists are emptied first because the window can be shown more than once, and each showing
    // fills them again.
    MasterListBox->Clear();
    DetailListBox->Clear();
    // The caption is what AddFieldCode writes into a cell, so a field without one cannot be
    // offered. A field flagged as both master and detail appears in both lists.
    for (const TPrintFields& field : PrintFields) {
        if (field.Caption.isEmpty())
            continue;
        if (field.MasterField)
            MasterListBox->Items().Add(field.Caption);
        if (field.DetailField)
            DetailListBox->Items().Add(field.Caption);
    }
    ReportRunTime1->SetSetData(DataScript());
}

// ---- zoom and placement

void TTabkitForm::FitZoom() {
    ZoomPercent = FitZoomPercent(width(), height(), ReportControl1->PageWidth, ReportControl1->PageHeight);
    // The control is hidden while its size and place change, so the steps in between are not seen.
    // CentreControl has to follow SetZoom because it works from the new size.
    ReportControl1->Hide();
    ReportControl1->SetZoom(ZoomPercent);
    CentreControl();
    ReportControl1->Show();
}

// Run after a document is opened, so it starts at full size whatever zoom the previous one was
// left at.
void TTabkitForm::ResetZoom() {
    ZoomPercent = 100;
    ReportControl1->SetZoom(100);
    CentreControl();
}

// Places the zoomed page in the scroll box. For a window 720 high and a control 400 high, a is
// (720 - 400 - 150) / 2 = 85 and the top is 90; a control 1123 high makes a negative, and the top
// stays at 5. FitContent comes last, when size and position are final. Call this after every zoom
// change.
void TTabkitForm::CentreControl() {
    int left = 5;
    if (ReportControl1->Width() + 20 < ClientWidth())
        left = (ScrollBox1->Width() - ReportControl1->Width() - 20) / 2;
    const int a = (height() - ReportControl1->Height() - 150) / 2;
    ReportControl1->move(left, a <= 0 ? 5 : a + 5);
    ScrollBox1->FitContent();
}

// Resizing the window fits the zoom anew and so replaces one the user chose; resizing only the
// scroll box keeps the zoom and moves the page.
void TTabkitForm::FormResize(TObject*) { FitZoom(); }
void TTabkitForm::ScrollBox1Resize(TObject*) { CentreControl(); }
void TTabkitForm::ReportControl1Change(TObject*) { Changed(); }

void TTabkitForm::FitClick(TObject*) {
    ReportControl1->CloseCellEditor();
    FitZoom();
}

void TTabkitForm::ZoomInClick(TObject*) {
    ReportControl1->CloseCellEditor();
    ZoomPercent += 10;
    ReportControl1->SetZoom(ZoomPercent);
    CentreControl();
}

// Steps of 10 that stop at 10, the same lower limit as FitZoomPercent: from 15 the next value is
// 10, not 5.
void TTabkitForm::ZoomOutClick(TObject*) {
    ReportControl1->CloseCellEditor();
    ZoomPercent = std::max(10, ZoomPercent - 10);
    ReportControl1->SetZoom(ZoomPercent);
    CentreControl();
}

// ---- documents

void TTabkitForm::OpenTemplateFile(const QString& Path) {
    // The old stream pointer is dropped, so a later save cannot write into the array of an earlier
    // document. IsStoredTemplate is left alone here; LoadStoredStream and FileOpenClick set it
    // after this call.
    IsStreamDocument = false;
    FStream = nullptr;
    IsFileDocument = true;
    FileName = Path;
    ReportControl1->LoadFromFile(Path);
    // Set after loading, so a change event raised by the load cannot leave the fresh document
    // marked as changed.
    Saved = true;
    SetCaption(Path);
}

// Keeps a pointer to the caller's array, not a copy, because SaveTemplate writes the result back
// into it. The array therefore has to live as long as this window or until another document takes
// its place.
void TTabkitForm::OpenTemplateStream(QByteArray& Stream) {
    IsFileDocument = false;
    IsStreamDocument = true;
    FStream = &Stream;
    QBuffer buffer(&Stream);
    buffer.open(QIODevice::ReadOnly);
    ReportControl1->LoadFromStream(buffer, 0);
    Saved = true;
}

// The folder takes precedence over the table when both are given. If the template is not found,
// the method returns False before ReportControl1 is touched, so the content on screen stays.
bool TTabkitForm::LoadStoredStream() {
    if (!TemplateFolder.isEmpty()) {
        QString path;
        if (!FindTemplateFile(TemplateFolder, PrintID, path))
            return false;
        OpenTemplateFile(path);
    } else {
        QByteArray bytes;
        if (!FetchTemplateRow(TemplateTable, PrintID, bytes))
            return false;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        ReportControl1->LoadFromStream(buffer, 0);
        Saved = true;
    }
    ResetZoom();
    // From here on SaveTemplate goes by PrintID and the folder or table, whatever the file and
    // stream flags say.
    IsStoredTemplate = true;
    return true;
}

void TTabkitForm::LoadStoredTemplate() {
    if (TemplateFolder.isEmpty() && TemplateTable.isEmpty()) {
        ShowWarning(QStringLiteral("没有保存模板的文件或数据表,不能打开报表模板文件"));
        return;
    }
    LoadStoredStream();
}

void TTabkitForm::FileOpenClick(TObject*) {
    switch (ChooseOneOfTwo(QStringLiteral("打开保存在数据库里的报表模板"), QStringLiteral("打开保存在其它地方的报表模板"),
                           QStringLiteral("操作选择窗口"))) {
        case 1: {
            if (TemplateFolder.isEmpty() && TemplateTable.isEmpty()) {
                ShowWarning(QStringLiteral("没有保存模板的文件或数据表,不能打开报表模板文件"));
                return;
            }
            auto* list = CreateForm<TSavePrintTableEditForm>(this);
            list->PrintIndex = PrintIndex;
            list->TemplateKind = TemplateKind;
            list->TemplateFolder = TemplateFolder;
            list->TemplateTable = TemplateTable;
            list->DatabaseName = DatabaseName;
            list->WorkDate = WorkDate;
            list->ImeName = ImeName;
            list->UserName = UserName;
            list->BrowseColor = BrowseColor;
            list->FocusColor = FocusColor;
            list->EditColor = EditColor;
            list->SqlType = SqlType;
            QString id, title;
            // The id and title are read from the list inside the callback, and the members are
            // assigned only after acceptance, so cancelling leaves PrintID and TemplateTitle as
            // they were.
            if (!ExecuteDialog(list, [&] {
                    id = list->SelectedPrintID();
                    title = list->SelectedPrintName();
                }))
                return;
            PrintID = id;
            TemplateTitle = title;
            LoadStoredStream();
            break;
        }
        case 2:
            if (!OpenDialog1->Execute())
                return;
            // Only the last suffix is cut: "sales.v2.Rep" gives the title "sales.v2".
            // LoadIntoRuntime passes it on as the report title.
            TemplateTitle = QFileInfo(OpenDialog1->FileName()).completeBaseName();
            OpenTemplateFile(OpenDialog1->FileName());
            ResetZoom();
            // Without this, a document opened from the store earlier would make the next save
            // write this file's content under the old PrintID.
            IsStoredTemplate = false;
            break;
        default: break;
    }
}

void TTabkitForm::FileCloseClick(TObject*) {
    if (!AskOkCancel(QStringLiteral("确实要关闭报表吗？")))
        return;
    IsStreamDocument = false;
    FStream = nullptr;
    // An empty document counts as a file without a name, so the next save finds FileName empty and
    // asks for a target through SaveAs.
    IsFileDocument = true;
    FileName.clear();
    // The cell pointer and the cell editor are let go before ClearTable, since both may refer to a
    // cell that it removes.
    ReportControl1->CurrentCell = nullptr;
    ReportControl1->CloseCellEditor();
    ReportControl1->ClearTable();
    // The fixed width is cleared before the page size is worked out, so the closed document's
    // value has no part in it. FitZoom comes last because it depends on the page size.
    ReportControl1->FixedPageWidth = 0;
    ReportControl1->RecalcPageSize();
    ShowEmptyCaption();
    IsStoredTemplate = false;
    FitZoom();
}

// Serializes what the control holds now, saved or not. Besides storing to a table row,
// LoadIntoRuntime uses it, which is why preview and print include unsaved edits.
QByteArray TTabkitForm::TemplateBytes() const {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    ReportControl1->SaveToStream(buffer, 0);
    return bytes;
}

// Writing a file reports failure by its result, while the table path returns True unless something
// throws. Both callers therefore catch exceptions and treat them like False. They also make sure
// beforehand that a folder or table is given and that PrintID names the target.
bool TTabkitForm::StoreTemplate() {
    if (!TemplateFolder.isEmpty())
        return ReportControl1->SaveToFile(TemplateFilePath(TemplateFolder, PrintID));
    WriteTemplateRow(TemplateTable, PrintID, TemplateBytes());
    return true;
}

// Returns False when the save failed or the user backed out of it; FormCloseQuery relies on that
// to keep the window open.
bool TTabkitForm::SaveTemplate() {
    if (!IsStoredTemplate) {
        bool result = true;
        if (IsFileDocument) {
            if (FileName.isEmpty()) {
                result = SaveAs();
            } else if (ReportControl1->SaveToFile(FileName)) {
                Saved = true;
            } else {
                ShowWarning(SaveFailed);
                result = false;
            }
        }
        if (IsStreamDocument && FStream) {
            // QBuffer writes from position 0 without cutting the array, so without the clear a
            // template shorter than the previous one would keep the old tail.
            FStream->clear();
            QBuffer buffer(FStream);
            buffer.open(QIODevice::WriteOnly);
            ReportControl1->SaveToStream(buffer, 0);
            Saved = true;
        }
        return result;
    }
    if (PrintID.isEmpty()) {
        ShowWarning(QStringLiteral("没有报表模板记录编号,报表模板不能保存"));
        return false;
    }
    if (TemplateFolder.isEmpty() && TemplateTable.isEmpty()) {
        ShowWarning(QStringLiteral("没有保存模板文件的路经或数据表,不能保存报表模板文件"));
        return false;
    }
    bool stored = false;
    try {
        stored = StoreTemplate();
    } catch (const std::exception&) {
        stored = false;
    }
    if (!stored) {
        ShowWarning(SaveFailed);
        return false;
    }
    // Reached only after a successful store, so a failed save leaves Saved as it was and closing
    // still asks about the changes.
    Saved = true;
    IsStoredTemplate = true;
    return true;
}

void TTabkitForm::SaveClick(TObject*) { SaveTemplate(); }

// Leaving the choice window without choosing returns False, which travels through SaveTemplate to
// FormCloseQuery and stops the closing.
bool TTabkitForm::SaveAs() {
    switch (ChooseOneOfTwo(QStringLiteral("将报表模板保存到数据库里"), QStringLiteral("将报表模板保存到其它地方"),
                           QStringLiteral("操作选择窗口"))) {
        case 1: return SaveAsStored();
        case 2: return SaveAsFile();
        default: return false;
    }
}

void TTabkitForm::FileSaveClick(TObject*) { SaveAs(); }

// The query is closed first, so the new PRINT_ID takes effect when it opens again. The database
// name is set here as well, so the method does not depend on FormShow having run.
void TTabkitForm::ReopenQuery(const QString& ID) {
    Query->CloseQuery();
    Query->SetDatabaseName(DatabaseName);
    Query->ParamByName(QStringLiteral("PRINT_ID"))->SetAsString(ID);
    Query->OpenQuery();
}

namespace {
// The template file of a save as, put back as it was when the unit of work fails.
class TFileBackup {
public:
    // Reads the old content into memory at once, so the object has to be made before anything
    // writes to the path.
    explicit TFileBackup(const QString& Path) : FPath(Path) {
        QFile file(Path);
        FExisted = file.open(QIODevice::ReadOnly);
        if (FExisted)
            FBytes = file.readAll();
    }
    void Restore() const {
        if (!FExisted) {
            // There was no file before, so undoing the save means removing whatever it left.
            QFile::remove(FPath);
            return;
        }
        // QSaveFile writes to a temporary file and replaces the target only on commit, so an
        // interrupted restore does not leave a half-written template.
        QSaveFile file(FPath);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(FBytes);
            file.commit();
        }
    }

private:
    QString FPath;
    QByteArray FBytes;
    bool FExisted = false;
};
}  // namespace

// Registers the title row and stores the template as one unit: the row is saved in a transaction,
// the template goes under that row's PRINT_ID, and the commit follows only when both worked. On
// failure the transaction is rolled back and the query reopened, and if the template itself could
// not be stored, PrintID and the template file are put back too. TemplateTitle changes only on
// success.
bool TTabkitForm::SaveAsStored() {
    if (TemplateFolder.isEmpty() && TemplateTable.isEmpty()) {
        ShowWarning(QStringLiteral("没有保存模板文件的路经或数据表,不能保存报表模板文件"));
        return false;
    }
    QString title;
    auto* dialog = CreateForm<TSavePrintTableForm>(this);
    if (!ExecuteDialog(dialog, [&] { title = dialog->KVEdit1->Text(); })) {
        ShowWarning(QStringLiteral("报表模板没有保存到数据库里"));
        return false;
    }
    if (!Query->GetActive())
        ReopenQuery(QString());
    // The row an earlier save as of this window registered, read again when this one fails.
    const QString held = Query->IsEmpty() ? QString() : Query->FieldByName(QStringLiteral("PRINT_ID"))->AsString();
    // A record still being edited is cancelled before the query is closed and reopened. Callers
    // roll back first, so the transaction is not held open while the warning waits for the user.
    // The lambda returns False, so its result can be returned directly.
    const auto fail = [&](const QString& Message) {
        if (Query->State() == dsEdit || Query->State() == dsInsert)
            Query->CancelRecord();
        ReopenQuery(held);
        ShowWarning(Message);
        return false;
    };
    TKVTransaction tx(DatabaseName);
    try {
        // A second save as in the same showing edits the row the first one registered, giving it
        // the new title instead of adding another. FormClose closes the query, so the next showing
        // starts with a new row.
        if (held.isEmpty())
            Query->AppendRecord();
        else
            Query->EditRecord();
        Query->FieldByName(QStringLiteral("PRINT_NAME"))->SetAsString(title);
        Query->SaveRecord();
    } catch (const std::exception&) {
        // Turns an exception into the same flag that a refused save leaves, so the test below
        // covers both.
        Query->Succeeded = false;
    }
    // A state other than dsBrowse means the record is still pending, so no PRINT_ID may be taken
    // from it even if Succeeded is set.
    if (!Query->Succeeded || Query->State() != dsBrowse) {
        tx.Rollback();
        return fail(QStringLiteral("报表模板标题保存过程发生错误"));
    }
    // StoreTemplate takes its target from PrintID, so the new id has to be in place before the
    // call; the old one is kept for the failure path.
    const QString previousID = PrintID;
    PrintID = Query->FieldByName(QStringLiteral("PRINT_ID"))->AsString();
    std::unique_ptr<TFileBackup> backup;
    // A database rollback does not reach files, so the file's old content is kept separately, read
    // before StoreTemplate overwrites it.
    if (!TemplateFolder.isEmpty())
        backup = std::make_unique<TFileBackup>(TemplateFilePath(TemplateFolder, PrintID));
    bool stored = false;
    try {
        // The commit stands inside the try block, so one that throws is handled like a template
        // that could not be stored.
        stored = StoreTemplate();
        if (stored)
            tx.Commit();
    } catch (const std::exception&) {
        stored = false;
    }
    if (!stored) {
        // A failed commit may already have ended the transaction, so it is rolled back only while
        // still active.
        if (tx.Active())
            tx.Rollback();
        if (backup)
            backup->Restore();
        PrintID = previousID;
        return fail(SaveFailed);
    }
    TemplateTitle = title;
    Saved = true;
    IsStoredTemplate = true;
    return true;
}

bool TTabkitForm::SaveAsFile() {
    // Suggests the current path only for a file document; others start with an empty name.
    SaveDialog1->SetFileName(IsFileDocument ? FileName : QString());
    if (!SaveDialog1->Execute())
        return false;
    const QString file = SaveDialog1->FileName();
    if (!ReportControl1->SaveToFile(file)) {
        ShowWarning(SaveFailed);
        return false;
    }
    Saved = true;
    // Loads the file just written, so the caption, FileName and the content shown all come from
    // it.
    OpenTemplateFile(file);
    ResetZoom();
    return true;
}

void TTabkitForm::PageSetupClick(TObject*) {
    if (EditPageSetup(this, ReportControl1) == 1)
        Changed();
}

// Close() passes through FormCloseQuery, so leaving this way asks about unsaved changes as well.
void TTabkitForm::ExitClick(TObject*) { Close(); }

// With nothing to save, CanClose keeps the value it came with. Answering yes closes only if
// SaveTemplate succeeds, so a failed or cancelled save leaves the window open with its edits.
void TTabkitForm::FormCloseQuery(TObject*, bool& CanClose) {
    if (Saved)
        return;
    switch (ClosePrompt(QStringLiteral("保存报表按“是”，不保存报表按“否”，取消本次操作按“取消”"), QStringLiteral("注意"))) {
        case mrYes: CanClose = SaveTemplate(); break;
        case mrNo: CanClose = true; break;
        default: CanClose = false; break;
    }
}

void TTabkitForm::FormClose(TObject*, TCloseAction&) {
    Query->CloseQuery();
    PrintTableQuery->Close();
}

// ---- editing

void TTabkitForm::NewTableClick(TObject*) {
    auto* dialog = CreateForm<TfrmNewTable>(this);
    int rows = 0, cols = 0;
    if (ExecuteDialog(dialog, [&] {
            rows = static_cast<int>(StrToInt(dialog->Edit1->Text()));
            cols = static_cast<int>(StrToInt(dialog->Edit2->Text()));
        })) {
        // Mind the order: Edit1 holds the rows and Edit2 the columns, but NewTable takes the
        // columns first.
        ReportControl1->NewTable(cols, rows);
        Changed();
    }
    IsFileDocument = true;
    IsStoredTemplate = false;
}

void TTabkitForm::InsertLineClick(TObject*) {
    ReportControl1->InsertLine();
    Changed();
}

// Returns before Changed() when no cell is current, so a click that adds nothing does not mark the
// document as changed.
void TTabkitForm::AddLineClick(TObject*) {
    if (!ReportControl1->CurrentCell)
        return;
    ReportControl1->AddLine();
    Changed();
}

void TTabkitForm::DeleteLineClick(TObject*) {
    ReportControl1->DeleteLine();
    Changed();
}

void TTabkitForm::InsertCellClick(TObject*) {
    ReportControl1->InsertCell();
    Changed();
}

void TTabkitForm::AddCellClick(TObject*) {
    ReportControl1->AddCell();
    Changed();
}

void TTabkitForm::DeleteCellClick(TObject*) {
    ReportControl1->DeleteCell();
    Changed();
}

void TTabkitForm::CombineClick(TObject*) {
    ReportControl1->CombineCells();
    Changed();
}

void TTabkitForm::VSplitClick(TObject*) {
    if (!ReportControl1->CurrentCell)
        return;
    auto* dialog = CreateForm<TVSplitForm>(this);
    int count = 0;
    if (ExecuteDialog(dialog, [&] { count = dialog->VSplitCount->Value(); })) {
        ReportControl1->VSplitCell(count);
        Changed();
    }
}

void TTabkitForm::SplitClick(TObject*) {
    ReportControl1->SplitCell();
    // The toolbar's font is applied after the split, so it is set on the table as it stands then.
    ApplyFontBoxes();
    Changed();
}

void TTabkitForm::BordersClick(TObject*) {
    // This cell only supplies the dialog's starting values, the current cell being preferred over
    // the last selected one. SetCellLines is given no cell and works out its targets itself.
    TReportCell* cell = ReportControl1->CurrentCell ? ReportControl1->CurrentCell : ReportControl1->LastSelectedCell;
    if (!ReportControl1->LastSelectedCell || !cell) {
        ShowWarningCaptioned(SelectCell, QStringLiteral("警告"));
        return;
    }
    auto* dialog = CreateForm<TBorderForm>(this);
    // Flags and widths run left, top, right, bottom, here and in SetCellLines; SpinEdit1 to
    // SpinEdit4 follow that order.
    dialog->LeftLine->SetChecked(cell->LeftLine);
    dialog->TopLine->SetChecked(cell->TopLine);
    dialog->RightLine->SetChecked(cell->RightLine);
    dialog->BottomLine->SetChecked(cell->BottomLine);
    dialog->SpinEdit1->SetValue(cell->LeftLineWidth);
    dialog->SpinEdit2->SetValue(cell->TopLineWidth);
    dialog->SpinEdit3->SetValue(cell->RightLineWidth);
    dialog->SpinEdit4->SetValue(cell->BottomLineWidth);
    ExecuteDialog(dialog, [&] {
        ReportControl1->SetCellLines(dialog->LeftLine->Checked(), dialog->TopLine->Checked(),
                                     dialog->RightLine->Checked(), dialog->BottomLine->Checked(),
                                     dialog->SpinEdit1->Value(), dialog->SpinEdit2->Value(),
                                     dialog->SpinEdit3->Value(), dialog->SpinEdit4->Value());
    });
    Changed();
}

void TTabkitForm::DiagonalClick(TObject*) {
    if (!ReportControl1->CurrentCell)
        return;
    auto* dialog = CreateForm<TDiagonalForm>(this);
    if (ExecuteDialog(dialog, [&] { ReportControl1->SetCellDiagonal(dialog->DiagonalBits()); }))
        Changed();
}

void TTabkitForm::FontClick(TObject*) {
    if (!ReportControl1->LastSelectedCell) {
        ShowWarning(SelectCell);
        return;
    }
    const TLogFont& selected = ReportControl1->SelectedFont;
    QFont font(FaceNameOf(selected));
    // A LOGFONT height is negative when it gives the character height, hence the absolute value.
    // At a TemplateDpi of 96, a height of -16 would give 16 * 72 / 96 = 12 points. A height of 0
    // means no particular size, and the font then keeps its default.
    const int points = std::abs(selected.lfHeight) * 72 / TemplateDpi;
    if (points > 0)
        font.setPointSize(points);
    FontDialog1->SetFont(font);
    if (!FontDialog1->Execute())
        return;
    ReportControl1->SetCellFont(QFontToLogFont(FontDialog1->Font()));
    ReportControl1->SetCellTextColor(FontDialog1->FontColor());
    Changed();
}

void TTabkitForm::ColorClick(TObject*) {
    if (!ReportControl1->LastSelectedCell) {
        ShowWarning(SelectCell);
        return;
    }
    auto* dialog = CreateForm<TColorForm>(this);
    if (ExecuteDialog(dialog, [&] { ReportControl1->SetCellColor(dialog->Panel1->FontColor(), dialog->Panel1->Color()); }))
        Changed();
}

void TTabkitForm::FillPictureClick(TObject*) {
    if (!ReportControl1->CurrentCell) {
        ShowWarning(SelectCellFirst);
        return;
    }
    if (!OpenPictureDialog1->Execute())
        return;
    try {
        // The document is marked as changed only when the picture was really loaded; a False
        // result or an exception leaves the mark alone.
        if (ReportControl1->LoadCellPicture(ReportControl1->CurrentCell, OpenPictureDialog1->FileName()))
            Changed();
    } catch (const std::exception&) {
    }
}

void TTabkitForm::ClearPictureClick(TObject*) {
    if (!ReportControl1->CurrentCell) {
        ShowWarning(SelectCellFirst);
        return;
    }
    ReportControl1->ClearCellPicture(ReportControl1->CurrentCell);
    // Asks for a repaint, so the removed picture also disappears from the screen.
    ReportControl1->update();
    Changed();
}

// Builds a whole font from two boxes and three buttons, so changing one property sets all five:
// pressing bold on a cell in another typeface also gives it the face and size shown in the boxes.
void TTabkitForm::ApplyFontBoxes() {
    QFont font(fontbox->Text());
    font.setPointSize(FontSizeOf(fontsize->Text()));
    font.setBold(bold->Down());
    font.setItalic(italic->Down());
    font.setUnderline(underline->Down());
    ReportControl1->SetCellFont(QFontToLogFont(font));
}

// Without a current cell nothing happens, so setting up the boxes before picking a cell does not
// touch the document.
void TTabkitForm::FontBoxesChange(TObject*) {
    if (!ReportControl1->CurrentCell)
        return;
    ApplyFontBoxes();
    Changed();
}

// Both codes are sent each time, so a click on a horizontal button also applies the vertical state
// its neighbours show, and the other way round.
void TTabkitForm::AlignClick(TObject*) {
    ReportControl1->SetCellAlign(HorizontalAlignCode(left1->Down(), center1->Down(), right1->Down()),
                                 VerticalAlignCode(top1->Down(), medium1->Down(), bottom1->Down()));
    Changed();
}

void TTabkitForm::CellDispFormtChange(TObject*) {
    if (!ReportControl1->CurrentCell)
        return;
    ReportControl1->SetSelectedDispFormat(CellDispFormt->Text());
    Changed();
}

void TTabkitForm::LsumChange(TObject*) {
    TReportCell* cell = ReportControl1->CurrentCell;
    // The current cell has to be part of the selection too, and an empty choice is ignored, as it
    // would write a bare "<>".
    if (!cell || !ReportControl1->IsCellSelected(cell) || Lsum->Text().isEmpty())
        return;
    // The entry is put in angle brackets and replaces the cell's text: "PageNum/" becomes
    // "<PageNum/>".
    const QString text = QStringLiteral("<") + Lsum->Text() + QStringLiteral(">");
    cell->SetCellText(text);
    ReportControl1->SetSelectedText(text);
    ApplyFontBoxes();
    Changed();
}

// Writes a field's caption between Open and Close as the text of the current cell and of the
// selection. Each missing condition (no current cell, no field chosen, current cell not selected)
// has its own message and ends the command before anything changes.
void TTabkitForm::AddFieldCode(TListBox* List, QChar Open, QChar Close) {
    TReportCell* cell = ReportControl1->CurrentCell;
    if (!cell) {
        ShowWarning(SelectCellFirst);
        return;
    }
    // The index is below 0 while no entry is chosen, so this has to come before Items() is
    // indexed.
    if (List->ItemIndex() < 0) {
        ShowWarning(QStringLiteral("没有选择数据字段"));
        return;
    }
    if (!ReportControl1->IsCellSelected(cell)) {
        ShowWarning(QStringLiteral("请先选择单元格"));
        return;
    }
    const QString text = Open + List->Items()[List->ItemIndex()] + Close;
    cell->SetCellText(text);
    ReportControl1->SetSelectedText(text);
    ApplyFontBoxes();
    Changed();
}

// Curly brackets mark a master field and square ones a detail field: the caption "Qty" becomes
// "{Qty}" from the one list and "[Qty]" from the other.
void TTabkitForm::AddMasterFieldClick(TObject*) { AddFieldCode(MasterListBox, QLatin1Char('{'), QLatin1Char('}')); }
void TTabkitForm::AddDetailFieldClick(TObject*) { AddFieldCode(DetailListBox, QLatin1Char('['), QLatin1Char(']')); }

// These two fields tie the row to its template key and kind; the title is set separately by
// SaveAsStored.
void TTabkitForm::QueryNewRecord(TDataSet*) {
    Query->FieldByName(QStringLiteral("PRINT_INDEX"))->SetAsString(PrintIndex);
    Query->FieldByName(QStringLiteral("PRINT_TYPE"))->SetAsString(TemplateKind);
}

// ---- preview and print

bool TTabkitForm::LoadIntoRuntime() {
    // Preview goes through here as well as print, so it too is turned down when no printer is
    // installed.
    if (!PrinterInstalled()) {
        ShowWarning(QStringLiteral("未安装打印机"));
        return false;
    }
    QByteArray bytes = TemplateBytes();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    ReportRunTime1->LoadReportStream(buffer, 0);
    ReportRunTime1->SetVariable(QStringLiteral("单位名称"), CompanyName);
    // Set on every load, because TemplateTitle changes when another template is opened or saved
    // under a new title.
    ReportRunTime1->ReportTitle = TemplateTitle;
    return true;
}

void TTabkitForm::PreviewClick(TObject*) {
    if (!LoadIntoRuntime())
        return;
    // Handed over at each preview, so the runtime gets the reference as it stands then, without a
    // dataset that Notification has dropped.
    ReportRunTime1->DefaultDataSet = DefaultDataSet;
    ReportRunTime1->Preview(true);
}

void TTabkitForm::PrintClick(TObject*) {
    if (!LoadIntoRuntime())
        return;
    ReportRunTime1->Print(true);
}

// ---- the runtime's road into the designer

void InstallTemplateDesigner() {
    // Gives the runtime a way to open this window. The hook is static, so one call serves every
    // TReportRunTime, and it has to be made before the hook is used. The window is modal and is
    // freed when the hook returns.
    TReportRunTime::DesignerHook = [](TReportRunTime& Runtime, QWidget* Owner, const QByteArray* Page) {
        QByteArray stream;  // outlives the window that writes back into it
        // An Owner that is no TComponent casts to null, so the window then has no owner; the
        // unique_ptr frees it either way.
        const std::unique_ptr<TTabkitForm, TFreeForm> designer(CreateForm<TTabkitForm>(dynamic_cast<TComponent*>(Owner)));
        // A report file wins over Page. Page itself is not written to: the designer edits and
        // saves into the local copy. With neither one, no document is loaded here.
        if (!Runtime.ReportFile().isEmpty()) {
            designer->OpenTemplateFile(Runtime.ReportFile());
        } else if (Page) {
            stream = *Page;
            designer->OpenTemplateStream(stream);
        }
        // When a preview window opened the designer, its preview button is disabled, so that
        // button cannot stack a second preview on the first.
        if (dynamic_cast<TPreviewForm*>(Owner))
            designer->SpeedButton4->SetEnabled(false);
        designer->ShowModal();
    };
}
