#pragma once
// TTabkitForm: "报表设置", the window a user draws a report template in. It hosts the designer
// control in a scroll box, offers the editing operations through its menu and two rows of speed
// buttons, inserts field and variable codes, previews and prints through its own runtime, and
// opens and saves templates as stored templates of a template key, as files, or as a stream
// handed in by the runtime's preview.

#include <QByteArray>
#include <functional>

#include "ButtonsUnit.h"
#include "DialogsUnit.h"
#include "ExtCtrlsUnit.h"
#include "FieldsDataUnit.h"
#include "FormsUnit.h"
#include "KVQueryUnit.h"
#include "MenusUnit.h"
#include "ScrollBoxUnit.h"
#include "SharedState.h"
#include "StdCtrlsUnit.h"
#include "UpdateSqlUnit.h"

class TReportControl;
class TReportRunTime;

class TTabkitForm : public TForm {
public:
    explicit TTabkitForm(TComponent* AOwner);

    TMainMenu* MainMenu1;
    TMenuItem* FileMenu;
    TMenuItem* FileOpen;      // "打开(&O)" Ctrl+O
    TMenuItem* FileClose;     // "关闭(&C)"
    TMenuItem* FileSave;      // "保存" F2
    TMenuItem* FileSaveAs;    // "另存为(&S)" Ctrl+S
    TMenuItem* FilePageSetup; // "报表属性设置(&M)"
    TMenuItem* FileExit;      // "退出(&X)" Alt+F4
    TMenuItem* TableMenu;
    TMenuItem* TableNew;      // "新建表格(&N)" Ctrl+N
    TMenuItem* TableInsertLine;
    TMenuItem* TableAddLine;
    TMenuItem* TableDeleteLine;
    TMenuItem* TableInsertCell;
    TMenuItem* TableAddCell;
    TMenuItem* TableDeleteCell;
    TMenuItem* TableCombine;
    TMenuItem* TableVSplit;
    TMenuItem* TableSplit;
    TMenuItem* TableBorders;
    TMenuItem* TableDiagonal;
    TMenuItem* TableFont;
    TMenuItem* TableColor;

    TPanel* Panel1;  // first toolbar row
    TPanel* Panel2;  // second toolbar row
    TPanel* Panel3;  // the field lists on the right
    TSpeedButton* SpeedButton2;   // "打开report文件"
    TSpeedButton* SpeedButton5;   // "关闭当前文件"
    TSpeedButton* SpeedButton3;   // "保存"
    TSpeedButton* SpeedButton6;   // "打印设置"
    TSpeedButton* SpeedButton7;   // "退出"
    TSpeedButton* SpeedButton23;  // "新建表格"
    TSpeedButton* SpeedButton24;  // "插入一行表格"
    TSpeedButton* SpeedButton25;  // "添加一行表格"
    TSpeedButton* SpeedButton26;  // "删除一行表格"
    TSpeedButton* SpeedButton17;  // "插入一个单元格"
    TSpeedButton* SpeedButton28;  // "添加单元格"
    TSpeedButton* SpeedButton29;  // "删除单元格"
    TSpeedButton* SpeedButton1;   // "合"
    TSpeedButton* SpeedButton13;  // "拆" (vertical split)
    TSpeedButton* SpeedButton14;  // "拆" (split, hidden)
    TSpeedButton* SpeedButton30;  // "单元格边框设置"
    TSpeedButton* SpeedButton31;  // "单元格斜线设置"
    TSpeedButton* SpeedButton32;  // "字体设置"
    TSpeedButton* SpeedButton33;  // "单元格颜色设置"
    TSpeedButton* SpeedButton4;   // "打印预览"
    TSpeedButton* SpeedButton11;  // "打印"
    TSpeedButton* SpeedButton8;   // "宿放为窗口大小"
    TSpeedButton* SpeedButton12;  // zoom in
    TSpeedButton* SpeedButton15;  // zoom out
    TSpeedButton* SpeedButton10;  // "填图片"
    TSpeedButton* SpeedButton16;  // "清图片"
    TSpeedButton* SpeedButton18;  // "将数据字段增加到报表中"
    TSpeedButton* SpeedButton9;   // "将从表数据字段增加到报表中"

    TComboBox* fontbox;
    TComboBox* fontsize;
    TSpeedButton* bold;
    TSpeedButton* italic;
    TSpeedButton* underline;
    TSpeedButton* left1;
    TSpeedButton* center1;
    TSpeedButton* right1;
    TSpeedButton* top1;
    TSpeedButton* medium1;
    TSpeedButton* bottom1;
    TLabel* Label1;  // "数值格式:"
    TComboBox* CellDispFormt;
    TLabel* Label2;  // "变量与函数"
    TComboBox* Lsum;
    TLabel* Label3;  // "主表数据 字段"
    TListBox* MasterListBox;
    TLabel* Label4;  // "从表数据 字段"
    TListBox* DetailListBox;

    TScrollBox* ScrollBox1;
    TReportControl* ReportControl1;
    TReportRunTime* ReportRunTime1;
    TKVQuery* Query;  // the template row of PrintID
    TUpdateSQL* UpdateSQL1;
    TQuery* PrintTableQuery;  // template-table rows
    TOpenDialog* OpenDialog1;
    TSaveDialog* SaveDialog1;
    TOpenDialog* OpenPictureDialog1;
    TFontDialog* FontDialog1;

    // ---- inputs, set by the opener before showing
    TPrintFieldsArray PrintFields;
    QString PrintIndex;
    QString TemplateKind;  // "M" or "MD"
    QString TemplateFolder;
    QString TemplateTable;
    QString DatabaseName = QStringLiteral("ZADevizDataBase");
    QString DataSetBinding1;
    QString DataSetBinding2;
    QString CompanyName;
    TKVWindowRef<TDataSet> DefaultDataSet{this};
    QString WorkDate = CurrentDateText;
    QString ImeName = CurrentImeName;
    QString UserName = CurrentUserName;
    int BrowseColor = DefaultBrowseColor;
    int FocusColor = DefaultFocusColor;
    int EditColor = DefaultEditColor;
    TSqlType SqlType = CurrentSqlType;

    // ---- state
    QString PrintID;
    QString TemplateTitle;
    QString FileName;
    bool IsFileDocument = false;
    bool IsStreamDocument = false;
    bool IsStoredTemplate = false;
    bool Saved = true;
    int ZoomPercent = 100;
    // The data script made at showing: "SetDataSet(" + binding + ");" per binding.
    QStringList DataScript() const;

    // ---- operations
    bool SaveTemplate();
    void OpenTemplateFile(const QString& Path);
    // Keeps Stream (which must outlive the window's use of it); saving writes back into it.
    void OpenTemplateStream(QByteArray& Stream);
    void LoadStoredTemplate();
    void FitZoom();
    void ResetZoom();
    void CentreControl();
    // Save as into the template store (a title row and its template as one unit of work), or into
    // a file chosen in the save dialog. True when saved.
    bool SaveAsStored();
    bool SaveAsFile();
    // The save-as choice between the two; True when saved.
    bool SaveAs();

    // The close prompt on unsaved changes: mrYes, mrNo or mrCancel. Tests replace it.
    using TClosePrompt = std::function<TModalResult(const QString& Text, const QString& Caption)>;
    static TClosePrompt ClosePrompt;

    // ---- handlers
    void FormShow(TObject* Sender);
    void FormResize(TObject* Sender);
    void FormCloseQuery(TObject* Sender, bool& CanClose);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void ScrollBox1Resize(TObject* Sender);
    // Typing in a cell and dragging an edge change the template too.
    void ReportControl1Change(TObject* Sender);
    void FileOpenClick(TObject* Sender);
    void FileCloseClick(TObject* Sender);
    void FileSaveClick(TObject* Sender);  // save as
    void SaveClick(TObject* Sender);
    void PageSetupClick(TObject* Sender);
    void ExitClick(TObject* Sender);
    void NewTableClick(TObject* Sender);
    void InsertLineClick(TObject* Sender);
    void AddLineClick(TObject* Sender);
    void DeleteLineClick(TObject* Sender);
    void InsertCellClick(TObject* Sender);
    void AddCellClick(TObject* Sender);
    void DeleteCellClick(TObject* Sender);
    void CombineClick(TObject* Sender);
    void VSplitClick(TObject* Sender);
    void SplitClick(TObject* Sender);
    void BordersClick(TObject* Sender);
    void DiagonalClick(TObject* Sender);
    void FontClick(TObject* Sender);
    void ColorClick(TObject* Sender);
    void PreviewClick(TObject* Sender);
    void PrintClick(TObject* Sender);
    void FitClick(TObject* Sender);
    void ZoomInClick(TObject* Sender);
    void ZoomOutClick(TObject* Sender);
    void FillPictureClick(TObject* Sender);
    void ClearPictureClick(TObject* Sender);
    void AddMasterFieldClick(TObject* Sender);
    void AddDetailFieldClick(TObject* Sender);
    void FontBoxesChange(TObject* Sender);
    void AlignClick(TObject* Sender);
    void CellDispFormtChange(TObject* Sender);
    void LsumChange(TObject* Sender);
    void QueryNewRecord(TDataSet* DataSet);

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    // The font of the font boxes applied to the selected cells.
    void ApplyFontBoxes();
    void AddFieldCode(TListBox* List, QChar Open, QChar Close);
    // Preview and print: the drawn template through the window's runtime.
    bool LoadIntoRuntime();
    // Stores the template under PrintID in the folder or the table; no message.
    bool StoreTemplate();
    bool LoadStoredStream();
    // Opens Query on the template row of ID ('' : no row).
    void ReopenQuery(const QString& ID);
    void ShowEmptyCaption();
    QByteArray TemplateBytes() const;
    void Changed() { Saved = false; }

    QByteArray* FStream = nullptr;
    TFieldsDataArrayRef FFields;
    TCheckDataArrayRef FChecks;
    TInsertDataArrayRef FInserts;
    TEditDataArrayRef FEdits;
};

// The size box's text as a point size: 9 for anything but a number above 0.
int FontSizeOf(const QString& Text);
// The alignment codes of the toolbar: 0 left/top, 1 centre, 2 right/bottom, 3 none down.
int HorizontalAlignCode(bool Left, bool Centre, bool Right);
int VerticalAlignCode(bool Top, bool Middle, bool Bottom);
// The zoom that fits a page of W x H into a window of Width x Height: never above 100.
int FitZoomPercent(int Width, int Height, int PageWidth, int PageHeight);

// Points the runtime's designer hook (its preview's "修改模板" and EditReport) at this window.
void InstallTemplateDesigner();
