/*
 * Builds the preview window in code and drives it from FPages and the 1-based FPage. The
 * navigation handlers change FPage and leave the rest to ShowCurrentPage, which clamps it, sets
 * the buttons and the status text and loads that page into ReportControl1. Zooming runs through
 * ApplyZoom, which scales the control and lets Centre place it. Printing, page set-up and template
 * editing are passed to the owner when it is a TReportRunTime; with another owner nothing is
 * printed, set up or edited. SetPages only stores the list, so ShowCurrentPage has to follow
 * before the window and FCount match it.
 */
#include "PreviewFormUnit.h"

#include <QBuffer>
#include <QMouseEvent>

#include "ReportControlUnit.h"

namespace {
constexpr TColor PreviewColor = 8421440;

// The hint doubles as caption and accessible name. Buttons are 25 wide, so lefts 26 apart (4, 30,
// 56) leave one pixel between neighbours, and a step of 34 (56 to 90) opens a new group.
TSpeedButton* AddButton(TPreviewForm* form, const char* name, const QString& hint, int left) {
    auto* button = Add<TSpeedButton>(form, name, form->Panel1);
    button->SetBounds(left, 4, 25, 25);
    button->SetHint(hint);
    button->SetCaption(hint);
    button->setAccessibleName(hint);
    return button;
}
}  // namespace

TPreviewForm::TPreviewForm(TComponent* AOwner) : TForm(AOwner) {
    SetName(QStringLiteral("PreviewForm"));
    SetCaption(QStringLiteral("打印预览"));
    SetColor(PreviewColor);
    SetPosition(TPosition::poScreenCenter);
    Panel1 = Add<TPanel>(this, "Panel1", this);                Panel1->SetAlign(alTop); Panel1->SetHeight(32);
    PrintBtn = AddButton(this, "PrintBtn", QStringLiteral("打印"), 4);
    SpeedButton1 = AddButton(this, "SpeedButton1", QStringLiteral("打印设置"), 30);
    SpeedButton2 = AddButton(this, "SpeedButton2", QStringLiteral("中止打印"), 56);
    SpeedButton3 = AddButton(this, "SpeedButton3", QStringLiteral("最适合的宿放比例"), 90);
    SpeedButton4 = AddButton(this, "SpeedButton4", QStringLiteral("放大"), 116);
    SpeedButton5 = AddButton(this, "SpeedButton5", QStringLiteral("缩小"), 142);
    PrevPageBtn = AddButton(this, "PrevPageBtn", QStringLiteral("上一页"), 176);
    NextPageBtn = AddButton(this, "NextPageBtn", QStringLiteral("下一页"), 202);
    But1 = AddButton(this, "But1", QStringLiteral("第一页"), 228);
    But2 = AddButton(this, "But2", QStringLiteral("最后一页"), 254);
    EditEptk = AddButton(this, "EditEptk", QStringLiteral("修改模板"), 288);
    CloseBtn = AddButton(this, "CloseBtn", QStringLiteral("关闭"), 322);
    CloseBtn->SetBounds(322, 4, 60, 25);
    StatusBar1 = Add<TStatusBar>(this, "StatusBar1", this);    StatusBar1->SetAlign(alBottom);
    Panel2 = Add<TPanel>(this, "Panel2", this);                Panel2->SetAlign(alLeft); Panel2->SetWidth(15);
    Panel3 = Add<TPanel>(this, "Panel3", this);                Panel3->SetAlign(alRight); Panel3->SetWidth(14);
    ScrollBox1 = Add<TScrollBox>(this, "ScrollBox1", this);    ScrollBox1->SetAlign(alClient);
    ScrollBox1->SetColor(PreviewColor);
    // The control is a child of the scroll box's content, so the position Centre gives it is
    // relative to that content and not to the window.
    ReportControl1 = Add<TReportControl>(this, "ReportControl1", ScrollBox1->Content());
    ReportControl1->TabkitEdit = false;
    TStatusPanel* panel = StatusBar1->AddPanel();
    panel->SetWidth(150);
    panel->Label()->setAlignment(Qt::AlignCenter);
    panel->SetText(QStringLiteral("第1/32页"));
    // Abort is usable only while PrintBtnClick runs. Previous and first start disabled because
    // FPage starts at 1.
    SpeedButton2->SetEnabled(false);
    PrevPageBtn->SetEnabled(false);
    But1->SetEnabled(false);

    OnActivate = MakeHandler(this, &TPreviewForm::FormActivate);
    OnResize = MakeHandler(this, &TPreviewForm::FormResize);
    ScrollBox1->OnResize = MakeHandler(this, &TPreviewForm::ScrollBox1Resize);
    PrevPageBtn->OnClick = MakeHandler(this, &TPreviewForm::PrevPageBtnClick);
    NextPageBtn->OnClick = MakeHandler(this, &TPreviewForm::NextPageBtnClick);
    But1->OnClick = MakeHandler(this, &TPreviewForm::But1Click);
    But2->OnClick = MakeHandler(this, &TPreviewForm::But2Click);
    SpeedButton1->OnClick = MakeHandler(this, &TPreviewForm::SpeedButton1Click);
    SpeedButton2->OnClick = MakeHandler(this, &TPreviewForm::SpeedButton2Click);
    SpeedButton3->OnClick = MakeHandler(this, &TPreviewForm::SpeedButton3Click);
    SpeedButton4->OnClick = MakeHandler(this, &TPreviewForm::SpeedButton4Click);
    SpeedButton5->OnClick = MakeHandler(this, &TPreviewForm::SpeedButton5Click);
    PrintBtn->OnClick = MakeHandler(this, &TPreviewForm::PrintBtnClick);
    EditEptk->OnClick = MakeHandler(this, &TPreviewForm::EditEptkClick);
    CloseBtn->OnClick = MakeHandler(this, &TPreviewForm::CloseBtnClick);
    ReportControl1->installEventFilter(this);

    resize(715, 550);
    // Needs the report control and the scroll box to exist and the window to have its size, hence
    // last.
    FitZoom();
}

void TPreviewForm::ShowPages(const TPageStreams& Pages) {
    if (Pages.empty())
        return;
    // The list must be stored and the page loaded before ShowModal, which returns only when the
    // window closes.
    FPages = Pages;
    ShowCurrentPage();
    setWindowState(windowState() | Qt::WindowMaximized);
    ShowModal();
}

void TPreviewForm::SetPages(const TPageStreams& Pages) {
    FPages = Pages;
}

// Shows page FPage of FPages. It must run after each change of either, since it also refreshes
// FCount, on which the next and last page handlers rely.
void TPreviewForm::ShowCurrentPage() {
    // Remembered before the load and set again after it, so that turning a page keeps the scale on
    // screen.
    const int zoom = ReportControl1->Zoom;
    FCount = static_cast<int>(FPages.size());
    // The upper bound is applied first and the lower one second, so an empty list ends with FPage
    // 1: 1 > 0 gives 0, and 0 < 1 gives 1 again. Page 7 of a list cut to 3 becomes 3.
    if (FPage > FCount)
        FPage = FCount;
    if (FPage < 1)
        FPage = 1;
    PrevPageBtn->SetEnabled(FPage > 1);
    But1->SetEnabled(FPage > 1);
    NextPageBtn->SetEnabled(FPage < FCount);
    But2->SetEnabled(FPage < FCount);
    StatusBar1->Panels(0)->SetText(QStringLiteral("第%1／%2页").arg(FPage).arg(FCount));
    if (FCount == 0)
        return;
    // Painting is held back until the page is loaded, rescaled and has its edit state again, so
    // the steps between are not drawn.
    setUpdatesEnabled(false);
    QBuffer buffer;
    buffer.setData(*FPages[static_cast<size_t>(FPage - 1)]);
    buffer.open(QIODevice::ReadOnly);
    ReportControl1->LoadFromStream(buffer, 0);
    ReportControl1->SetZoom(zoom);
    // The stored flags are applied again after each load, which makes FEditable and
    // FTemplateButton decide and not the state the load leaves behind.
    SetEditable(FEditable);
    SetTemplateButton(FTemplateButton);
    setUpdatesEnabled(true);
    Centre();
}

void TPreviewForm::SetPreviewMode(bool Flag) {
    ReportControl1->PrintLook = Flag;
    ReportControl1->update();
}

void TPreviewForm::SetEditable(bool Flag) {
    FEditable = Flag;
    ReportControl1->SetEnabled(Flag);
}

void TPreviewForm::SetTemplateButton(bool Flag) {
    FTemplateButton = Flag;
    EditEptk->SetVisible(Flag);
}

// Page counts from 1. A number outside the list gives an empty handle, which callers have to
// expect.
TPageStream TPreviewForm::PageStream(int Page) const {
    if (Page < 1 || Page > static_cast<int>(FPages.size()))
        return {};
    return FPages[static_cast<size_t>(Page - 1)];
}

// The zoom is a percentage with a floor of 10, so zooming out from 15 stops at 10. The control is
// hidden while it changes size and place, and shown once both are settled.
void TPreviewForm::ApplyZoom(int Zoom) {
    FZoom = qMax(10, Zoom);
    ReportControl1->Hide();
    ReportControl1->SetZoom(FZoom);
    Centre();
    ReportControl1->Show();
}

// Picks the largest percentage at which the whole page fits, never above 100. A positive fixed
// page size wins over the page's own. In a 715 x 550 window 545 x 440 is available; a page of 794
// x 1123 gives 68 by width and 39 by height, so 39 is used. In a very small window the result can
// drop below 10, and ApplyZoom raises it.
void TPreviewForm::FitZoom() {
    ReportControl1->CloseCellEditor();
    const int W = ReportControl1->FixedPageWidth > 0 ? ReportControl1->FixedPageWidth : ReportControl1->PageWidth;
    const int H = ReportControl1->FixedPageHeight > 0 ? ReportControl1->FixedPageHeight : ReportControl1->PageHeight;
    const int availableHeight = height() - 110, availableWidth = width() - 170;
    const int byHeight = H > availableHeight && H > 0 ? static_cast<int>(static_cast<double>(availableHeight) / H * 100) : 100;
    const int byWidth = W > availableWidth && W > 0 ? static_cast<int>(static_cast<double>(availableWidth) / W * 100) : 100;
    ApplyZoom(qMin(byHeight, byWidth));
}

// Centres the control while it fits with 20 to spare, otherwise puts it 23 from the left. A client
// width of 700 and a control 400 wide give (700 - 400 - 20) / 2 = 140. The top is never less than
// 10. FitContent comes after the move, as the content has to cover the new position.
void TPreviewForm::Centre() {
    const int clientWidth = ClientWidth();
    const int left = ReportControl1->Width() + 20 < clientWidth ? (clientWidth - ReportControl1->Width() - 20) / 2 : 23;
    const int top = qMax(10, (height() - ReportControl1->Height() - 110) / 2 + 10);
    ReportControl1->move(left, top);
    ScrollBox1->FitContent();
}

void TPreviewForm::FormActivate(TObject*) {
    SetEditable(FEditable);
    SetTemplateButton(FTemplateButton);
}

// Any resize fits the page again, so a zoom chosen with the buttons lasts only until then.
void TPreviewForm::FormResize(TObject*) {
    FitZoom();
}

void TPreviewForm::ScrollBox1Resize(TObject*) {
    Centre();
}

void TPreviewForm::PrevPageBtnClick(TObject*) {
    if (FPage > 1)
        --FPage;
    ShowCurrentPage();
}

void TPreviewForm::NextPageBtnClick(TObject*) {
    if (FPage < FCount)
        ++FPage;
    ShowCurrentPage();
}

void TPreviewForm::But1Click(TObject*) {
    FPage = 1;
    ShowCurrentPage();
}

void TPreviewForm::But2Click(TObject*) {
    FPage = FCount;
    ShowCurrentPage();
}

void TPreviewForm::SpeedButton1Click(TObject*) {
    // Only an accepted page set-up goes back to page 1; the zoom is fitted again in either case.
    if (TReportRunTime* runtime = Runtime(); runtime && runtime->PageSetupFromPreview())
        But1Click(this);
    FitZoom();
}

void TPreviewForm::SpeedButton2Click(TObject*) {
    TReportRunTime* runtime = Runtime();
    // The button stays enabled while AbortPrinting returns false, so the user can try again;
    // without a runtime it is disabled.
    SpeedButton2->SetEnabled(runtime && !runtime->AbortPrinting());
}

void TPreviewForm::SpeedButton3Click(TObject*) {
    FitZoom();
}

void TPreviewForm::SpeedButton4Click(TObject*) {
    ReportControl1->CloseCellEditor();
    ApplyZoom(FZoom + 10);
}

void TPreviewForm::SpeedButton5Click(TObject*) {
    ReportControl1->CloseCellEditor();
    ApplyZoom(FZoom - 10);
}

void TPreviewForm::PrintBtnClick(TObject*) {
    SpeedButton2->SetEnabled(true);
    if (TReportRunTime* runtime = Runtime())
        runtime->Print(false);
    SpeedButton2->SetEnabled(false);
}

void TPreviewForm::EditEptkClick(TObject*) {
    TReportRunTime* runtime = Runtime();
    if (!runtime || !TReportRunTime::DesignerHook)
        return;
    // The handle is kept in a local for the length of the hook call, because the page list may be
    // replaced meanwhile.
    const TPageStream page = PageStream(FPage);
    TReportRunTime::DesignerHook(*runtime, this, page.get());
    // The preview is refreshed before going to page 1, so that the first page shown comes from the
    // edited template.
    runtime->RefreshPreview();
    But1Click(this);
}

void TPreviewForm::CloseBtnClick(TObject*) {
    Close();
}

void TPreviewForm::ReportControl1MouseUp(TObject*, TMouseButton, TShiftState, int, int) {
    FZoom = 100;
}

// Reports a mouse release on the page control to the handler and then passes the event on, so the
// control still gets it. Buttons other than right and middle count as left.
bool TPreviewForm::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == ReportControl1 && Event->type() == QEvent::MouseButtonRelease) {
        const auto* e = static_cast<QMouseEvent*>(Event);
        const TMouseButton button = e->button() == Qt::RightButton    ? TMouseButton::mbRight
                                    : e->button() == Qt::MiddleButton ? TMouseButton::mbMiddle
                                                                      : TMouseButton::mbLeft;
        const QPoint p = e->position().toPoint();
        Guarded(this, [&] { ReportControl1MouseUp(ReportControl1, button, ShiftStateOf(e->modifiers()), p.x(), p.y()); });
    }
    return TForm::eventFilter(Watched, Event);
}
