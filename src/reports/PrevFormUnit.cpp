/*
 * Shows a report page by page in a window of its own, with paging, zooming, printing, Excel export
 * and print settings. A creator sets the public fields and shows the optional buttons first, then
 * calls ShowReport, which lays out the toolbar, gives the report to the preview widget and returns
 * with the window open. F11, F4 and the Ctrl keys click the buttons and menu items rather than
 * repeat their work. After a change of print settings the user is told to reopen the preview.
 */
#include "PrevFormUnit.h"

#include <QGuiApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QVBoxLayout>

#include "KVExcelUnit.h"
#include "KVFunUnit.h"
#include "PrintSettingsUnit.h"
#include "QRPreviewUnit.h"
#include "QuickRptUnit.h"
#include "RegistrySettingsUnit.h"
#include "SelectItemQueryFormUnit.h"
#include "SetPrintFormUnit.h"

// The constructor stores the newest preview here; QPointer turns null when that form is deleted,
// so N1Click can test it.
QPointer<TPrevForm> CurrentPrevForm;

// Held in a replaceable function so that printing can run without the system dialog; by default
// nothing prints unless the dialog is accepted.
std::function<void(TQuickRep& Report)> TPrevForm::ReportPrinter = [](TQuickRep& Report) {
    QPrinter printer;
    QPrintDialog ask(&printer);
    if (ask.exec() == QDialog::Accepted)
        Report.Print(printer);
};

namespace {
const QString ReopenText = QStringLiteral("请关闭打印预览窗口后，再重新打开");

int ScreenWidth() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().width() : 800;
}
}  // namespace

TPrevForm::TPrevForm(TComponent* AOwner) : TForm(AOwner) {
    SetName(QStringLiteral("PrevForm"));
    SetCaption(QStringLiteral("打印预览窗口"));
    SetFormStyle(TFormStyle::fsStayOnTop);
    SetKeyPreview(true);
    // As wide as the screen but at least 640: a 1920 screen gives 1920, a 600 one 640, and without
    // a screen it is 800.
    SetClientSize(std::max(ScreenWidth(), 640), 575);
    Panel1 = Add<TPanel>(this, "Panel1", this);             Panel1->SetAlign(alTop); Panel1->SetHeight(30);
    sbtn100 = Add<TSpeedButton>(this, "sbtn100", Panel1);
    sbtnAll = Add<TSpeedButton>(this, "sbtnAll", Panel1);
    sbtnFirst = Add<TSpeedButton>(this, "sbtnFirst", Panel1);
    sbtnPre = Add<TSpeedButton>(this, "sbtnPre", Panel1);
    sbtnNext = Add<TSpeedButton>(this, "sbtnNext", Panel1);
    sbtnEnd = Add<TSpeedButton>(this, "sbtnEnd", Panel1);
    PrintSB = Add<TSpeedButton>(this, "PrintSB", Panel1);
    Button_Set = Add<TSpeedButton>(this, "Button_Set", Panel1);
    Button_Excel = Add<TSpeedButton>(this, "Button_Excel", Panel1);
    CloseSB = Add<TSpeedButton>(this, "CloseSB", Panel1);
    sbarPrint = Add<TStatusBar>(this, "sbarPrint", this);   sbarPrint->SetAlign(alBottom);
    Panel2 = Add<TPanel>(this, "Panel2", this);             Panel2->SetAlign(alClient);
    OwnQRPre = new TQRPreview(Panel2);
    OwnQRPre->setObjectName(QStringLiteral("OwnQRPre"));
    OwnQRPre->SetZoom(100);
    auto* layout = new QVBoxLayout(Panel2);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(OwnQRPre);
    PopupMenu1 = Add<TPopupMenu>(this, "PopupMenu1");
    N1 = Add<TMenuItem>(this, "N1");                        PopupMenu1->Items()->Add(N1);
    N2 = Add<TMenuItem>(this, "N2");                        PopupMenu1->Items()->Add(N2);
    N3 = Add<TMenuItem>(this, "N3");                        PopupMenu1->Items()->Add(N3);
    KVExcel = Add<TKVExcel>(this, "KVExcel");

    sbtn100->SetCaption(QStringLiteral("按1:1显示"));
    sbtnAll->SetCaption(QStringLiteral("整页显示"));
    sbtnFirst->SetCaption(QStringLiteral("第一页"));
    sbtnPre->SetCaption(QStringLiteral("前一页"));
    sbtnNext->SetCaption(QStringLiteral("下一页"));
    sbtnEnd->SetCaption(QStringLiteral("末一页"));
    PrintSB->SetCaption(QStringLiteral("F11 打印"));
    Button_Set->SetCaption(QStringLiteral("打印设置"));
    // Both optional buttons start hidden, and ArrangeToolButtons leaves no gap for them.
    Button_Set->SetVisible(false);
    Button_Excel->SetCaption(QStringLiteral("导到Excel"));
    Button_Excel->SetVisible(false);
    CloseSB->SetCaption(QStringLiteral("F4 关闭"));
    sbarPrint->SetSimplePanel(true);
    N1->SetCaption(QStringLiteral("打印机设定"));
    N1->SetShortCut(ShortCut('P', ssCtrl));
    N2->SetCaption(QStringLiteral("放大"));
    N2->SetShortCut(ShortCut(VK::Up, ssCtrl));
    N3->SetCaption(QStringLiteral("缩小"));
    N3->SetShortCut(ShortCut(VK::Down, ssCtrl));
    // The viewport covers the scroll area and gets the right click, so the menu policy and the
    // position mapping both use it.
    OwnQRPre->viewport()->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(OwnQRPre->viewport(), &QWidget::customContextMenuRequested, OwnQRPre, [this](const QPoint& at) {
        const QPoint global = OwnQRPre->viewport()->mapToGlobal(at);
        PopupMenu1->Popup(global.x(), global.y());
    });
    ArrangeToolButtons();

    OnActivate = Bind(&TPrevForm::FormActivate);
    OnClose = Bind(&TPrevForm::FormClose);
    OnKeyDown = Bind(&TPrevForm::FormKeyDown);
    sbtn100->OnClick = Bind(&TPrevForm::sbtn100Click);
    sbtnAll->OnClick = Bind(&TPrevForm::sbtnAllClick);
    sbtnFirst->OnClick = Bind(&TPrevForm::sbtnFirstClick);
    sbtnPre->OnClick = Bind(&TPrevForm::sbtnPreClick);
    sbtnNext->OnClick = Bind(&TPrevForm::sbtnNextClick);
    sbtnEnd->OnClick = Bind(&TPrevForm::sbtnEndClick);
    PrintSB->OnClick = Bind(&TPrevForm::PrintSBClick);
    Button_Set->OnClick = Bind(&TPrevForm::Button_SetClick);
    Button_Excel->OnClick = Bind(&TPrevForm::Button_ExcelClick);
    CloseSB->OnClick = Bind(&TPrevForm::CloseSBClick);
    N1->OnClick = [this](TObject* Sender) { N1Click(Sender); };
    N2->OnClick = [this](TObject* Sender) { N2Click(Sender); };
    N3->OnClick = [this](TObject* Sender) { N3Click(Sender); };
    CurrentPrevForm = this;
}

// A report can be destroyed while the window is open; forgetting it here lets EditMargins find
// null rather than a dead pointer.
void TPrevForm::Notification(TComponent* AComponent, TOperation Operation) {
    TForm::Notification(AComponent, Operation);
    if (Operation == opRemove)
        PreviewReport.Removed(AComponent);
}

// Packs the visible buttons from the left, 76 wide with a gap of 2, or of 10 after sbtnAll and
// sbtnEnd. With both optional buttons hidden they start at 4, 82, 168, 246, 324, 402, 488 and 566;
// showing Button_Excel puts it at 566 and moves CloseSB to 644.
void TPrevForm::ArrangeToolButtons() {
    int left = 4;
    for (TSpeedButton* b : {sbtn100, sbtnAll, sbtnFirst, sbtnPre, sbtnNext, sbtnEnd, PrintSB, Button_Set, Button_Excel,
                            CloseSB}) {
        if (!b->Visible())
            continue;
        b->SetBounds(left, 3, 76, 24);
        left += b == sbtnAll || b == sbtnEnd ? 86 : 78;
    }
}

void TPrevForm::ShowReport(TQuickRep* Report) {
    // Repeated here because a creator may have shown more buttons since the constructor ran.
    ArrangeToolButtons();
    OwnQRPre->SetReport(Report);
    OwnQRPre->First();
    // The page text reads the preview, so it has to follow SetReport and First.
    ShowPageText(false);
    Show();
}

// On page 2 of 5, WithBlank gives "总共5页, 第2页", otherwise "总共5页,第2页"; ShowReport leaves the blank
// out and the paging buttons put it in.
void TPrevForm::ShowPageText(bool WithBlank) {
    sbarPrint->SetSimpleText(QStringLiteral("总共%1页,%2第%3页")
                                 .arg(OwnQRPre->PageCount())
                                 .arg(WithBlank ? QStringLiteral(" ") : QString())
                                 .arg(OwnQRPre->PageNumber()));
}

void TPrevForm::FormActivate(TObject*) {
    move(0, 0);
}

// caFree deletes the form on closing, so code that made it with new must not delete it, nor use
// its pointer afterwards.
void TPrevForm::FormClose(TObject*, TCloseAction& Action) {
    Action = TCloseAction::caFree;
}

// Key preview lets the form see keys before the focused control. A handled key is set to 0 so that
// it goes no further; others return early and keep their value. F11 and F4 click nothing while
// their button is disabled.
void TPrevForm::FormKeyDown(TObject*, WORD& Key, TShiftState Shift) {
    const bool ctrl = (Shift & ssCtrl) != 0;
    if (Key == VK::F11 && PrintSB->Enabled())
        PrintSB->Click();
    else if (Key == VK::F4 && CloseSB->Enabled())
        CloseSB->Click();
    else if (Key == VK::Escape)
        Close();
    else if (ctrl && Key == 'P')
        N1->Click();
    else if (ctrl && Key == VK::Up)
        N2->Click();
    else if (ctrl && Key == VK::Down)
        N3->Click();
    else
        return;
    Key = 0;
}

void TPrevForm::sbtn100Click(TObject*) {
    OwnQRPre->SetZoom(100);
}

void TPrevForm::sbtnAllClick(TObject*) {
    OwnQRPre->ZoomToFit();
}

void TPrevForm::N2Click(TObject*) {
    OwnQRPre->SetZoom(OwnQRPre->Zoom() + 1);
}

void TPrevForm::N3Click(TObject*) {
    OwnQRPre->SetZoom(OwnQRPre->Zoom() - 1);
}

void TPrevForm::N1Click(TObject*) {
    // Opens no dialog; it redraws the window CurrentPrevForm points to, which need not be this one
    // once a second preview has been created.
    if (CurrentPrevForm)
        CurrentPrevForm->OwnQRPre->viewport()->update();
}

void TPrevForm::sbtnFirstClick(TObject*) {
    OwnQRPre->First();
    ShowPageText(true);
}

void TPrevForm::sbtnPreClick(TObject*) {
    OwnQRPre->Prior();
    ShowPageText(true);
}

void TPrevForm::sbtnNextClick(TObject*) {
    OwnQRPre->Next();
    ShowPageText(true);
}

void TPrevForm::sbtnEndClick(TObject*) {
    OwnQRPre->Last();
    ShowPageText(true);
}

void TPrevForm::PrintSBClick(TObject*) {
    if (OwnQRPre->Report() && ReportPrinter)
        ReportPrinter(*OwnQRPre->Report());
}

void TPrevForm::Button_ExcelClick(TObject*) {
    KVExcel->ID = ExcelNumbered;
    KVExcel->ExportDataSet(ExcelFields, ExcelHeader, ExcelFooter);
}

void TPrevForm::Button_SetClick(TObject*) {
    if (PrintChoiceMode)
        ChoosePrintSetting();
    else
        EditMargins();
}

void TPrevForm::ChoosePrintSetting() {
    if (PrintChoices.isEmpty())
        return;
    const std::vector<TPrintChoice> choices = ParsePrintChoices(PrintChoices);
    auto* dialog = CreateForm<TSelectItemQueryForm>(nullptr);
    dialog->SetCaption(QStringLiteral("打印设置"));
    for (const TPrintChoice& choice : choices)
        dialog->RadioGroup->Items().Add(choice.Caption);
    // An index outside the parsed choices matches no item, so the dialog then keeps its own
    // starting selection.
    if (PrintChoiceIndex >= 0 && PrintChoiceIndex < static_cast<int>(choices.size()))
        dialog->RadioGroup->SetItemIndex(PrintChoiceIndex);
    // The answer counts from 1: the third item gives 3 and so index 2, while an answer of 0
    // becomes -1 and ends here. Picking the present item again also ends here, with nothing
    // written and no message.
    const int chosen = ExecuteChoice(dialog) - 1;
    if (chosen < 0 || chosen == PrintChoiceIndex)
        return;
    PrintChoiceIndex = chosen;
    WriteSettingString(PrintChoiceValueName(PrintChoiceKey, choices[static_cast<size_t>(chosen)]),
                       QString::number(chosen));
    ShowWarning(ReopenText);
}

void TPrevForm::EditMargins() {
    TQuickRep* report = PreviewReport;
    if (!report) {
        ShowWarning(QStringLiteral("没有报表对象"));
        return;
    }
    auto* dialog = CreateForm<TSetPrintForm>(nullptr);
    dialog->Margins = {report->Page.TopMargin, report->Page.BottomMargin, report->Page.LeftMargin,
                       report->Page.RightMargin};
    dialog->TotalHeight = PreviewTotalHeight;
    dialog->TotalWidth = PreviewTotalWidth;
    const bool confirmed = dialog->ShowModal() == mrOk;
    // The dialog has no owner and is freed here, so the margins are copied out first.
    const TPrintMargins margins = dialog->Margins;
    dialog->Free();
    if (!confirmed)
        return;
    // The page is changed in memory before saving, so the new margins stay even if the save fails;
    // the error is shown and the hint to reopen still follows.
    report->Page.TopMargin = margins.Top;
    report->Page.BottomMargin = margins.Bottom;
    report->Page.LeftMargin = margins.Left;
    report->Page.RightMargin = margins.Right;
    if (!SavePrintMargins(report->Name(), margins))
        ShowError(QStringLiteral("设置参数保存错误"));
    ShowWarning(ReopenText);
}

void TPrevForm::CloseSBClick(TObject*) {
    Close();
}
