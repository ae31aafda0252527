/*
 * Builds the main window in code, starts the program behind it, and turns menu, tool bar and icon
 * clicks into commands. Two static tables describe the menus and the function panels, and the menu
 * item names in them are the keys that link icons, tool buttons and commands. The constructor
 * creates the controls and hooks the handlers; FormCreate then connects the database, starts
 * KVMain, loads the shared texts and opens the phone box. Phone box events only put caller numbers
 * into a queue, and the timer, switched on at the end of FormShow, passes them to the incoming
 * call window.
 */
#include "MainFormUnit.h"

#include <QDate>
#include <QGuiApplication>
#include <QLayout>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <array>
#include <cmath>

#include "AboutFormUnit.h"
#include "BackupCommandsUnit.h"
#include "DataModuleUnit.h"
#include "DataRebuildFormUnit.h"
#include "DatabaseUnit.h"
#include "DeleteDataFormUnit.h"
#include "DialogsUnit.h"
#include "GeneralFunUnit.h"
#include "KVBackupFileUnit.h"
#include "KVBaseFormUnit.h"
#include "KVButtonUnit.h"
#include "KVFunUnit.h"
#include "KVMainUnit.h"
#include "KVPackTableUnit.h"
#include "KVQueryUnit.h"
#include "KVThreadUnit.h"
#include "KVTrayIconUnit.h"
#include "ModalDialogUnit.h"
#include "MoneyFunUnit.h"
#include "PasswordChangeFormUnit.h"
#include "PhoneBoxUnit.h"
#include "RegistrySettingsUnit.h"
#include "SelectImesFormUnit.h"
#include "SelectReportFormUnit.h"
#include "SetAutoIDFormUnit.h"
#include "SharedState.h"
#include "SysOptionsUnit.h"
#include "UserFormUnit.h"
#include "WindowFactoryUnit.h"

const QString CallerIdOpenText = QStringLiteral("来电显示打开");
const QString CallerIdClosedText = QStringLiteral("来电显示关闭");
const QString IncomingCallWindowKey = QStringLiteral("ShowClientPhoneForm");

namespace {

constexpr TColor MainColor = 12615680;  // $C08000
// Positions in ImageList, which BuildToolBar fills with images 0 to 17 before StartCallerId first
// sets the tray icon.
constexpr int TrayOpenImage = 7, TrayClosedImage = 8;

// The quotes keep 年, 月 and 日 as literal text in the Qt format; month 3, day 5 ends in 03月05日.
QString TodayText() { return QDate::currentDate().toString(QStringLiteral("yyyy'年'MM'月'dd'日'")); }

struct TMenuEntry {
    // Becomes the component name of the menu item, so it must be unique in the window: MenuItem,
    // the tool buttons and the panel entries find the item by it.
    const char* Name;
    // Used only when FindProgramCommand does not know the name; a known command supplies its own
    // caption.
    QString Caption;
};
struct TTopMenu {
    const char* Name;
    QString Caption;
    std::vector<TMenuEntry> Entries;  // an empty caption: the program caption of the command table
};

// Built on the first call and kept until the program ends, so the returned reference stays valid.
// The order here is the order of the menu bar, and the constructor refers to one top menu by its
// position.
const std::vector<TTopMenu>& MenuLayout() {
    static const std::vector<TTopMenu> menus{
        {"N23", "送水管理", {{"N30", {}}, {"N13", {}}, {"N73", {}}, {"N17", {}}, {"N102", {}}, {"N46", {}}}},
        {"N31",
         "产品采购管理",
         {{"N32", {}}, {"N36", {}}, {"N38", {}}, {"N40", {}}, {"N42", {}}, {"N69", {}}, {"N47", {}}, {"N49", {}},
          {"N65", {}}, {"N67", {}}, {"N75", {}}}},
        {"N50", "产品库存管理", {{"N51", {}}, {"N55", {}}, {"N57", {}}}},
        {"N22",
         "基本数据录入编辑",
         {{"N61", {}}, {"N59", {}}, {"N14", {}}, {"N24", {}}, {"N27", {}}, {"N26", {}}, {"N11", {}}}},
        {"SYSMENU",
         "系统管理",
         {{"USERMENU", {}},
          {"CHANGEPASSWORDMENU", {}},
          {"N3", "数据备份"},
          {"N54", "数据恢复"},
          {"N6", "过时数据删除"},
          {"N15", "数据修复"},
          {"N35", "设置输入法"},
          {"N5", "设置窗口图像"},
          {"N44", "改变主窗口颜色"},
          {"N71", "客户来电显示设置"},
          {"N19", "编号方式设置修改"},
          {"EXITMENU", "退出[T]"}}},
        {"N9", "帮助[F1]", {{"F11", "帮助"}, {"N2", "关于"}}},
        {"N7", " ", {}},
    };
    return menus;
}

// The icons and labels of a function panel: control name, the menu item it opens, an icon (else a
// label with its own caption), a single click (else a double click).
struct TPanelEntry {
    // Must be unique across all panels, because PanelControlClick identifies the clicked control
    // by this name alone.
    const char* Name;
    // May repeat: N51, for example, is reached from both Image3 and Image13. For an icon the name
    // must be one that FindProgramCommand finds, since BuildPanels takes the picture and the
    // caption from that command.
    const char* Item;
    bool Icon;
    QString Caption;
    // Set only for Image6, whose item N30 therefore opens on one click.
    bool SingleClick = false;
};
struct TFunctionPanel {
    const char* Name;
    QString Title;
    std::vector<TPanelEntry> Entries;
};

// The order of the panels must match the fields array in BuildPanels and the arrays in
// ShowFunctionPanel, which pair panels and buttons by position.
const std::vector<TFunctionPanel>& PanelLayout() {
    static const std::vector<TFunctionPanel> panels{
        {"PanelSell",
         "送水管理",
         {{"Image6", "N30", true, {}, true},
          {"Image7", "N73", true, {}},
          {"Image32", "N13", true, {}},
          {"Image36", "N17", true, {}},
          {"Image15", "N102", true, {}},
          {"Image35", "N46", true, {}}}},
        {"PanelStock",
         "产品采购管理",
         {{"Image10", "N32", true, {}},
          {"Image9", "N36", true, {}},
          {"Image8", "N38", true, {}},
          {"Image3", "N51", true, {}},
          {"Image20", "N40", true, {}},
          {"Label18", "N47", false, "产品采购分类查询管理"},
          {"Label19", "N65", false, "产品采购分区查询管理"},
          {"Label20", "N69", false, "产品采购付款统计报表"},
          {"Label21", "N42", false, "产品采购单据统计报表"},
          {"Label22", "N49", false, "产品采购分类统计报表"},
          {"Label23", "N67", false, "产品采购分区统计报表"}}},
        {"PanelEndProduct",
         "产品库房管理",
         {{"Image13", "N51", true, {}},
          {"Image21", "N55", true, {}},
          {"Image22", "N57", true, {}},
          {"Image18", "N36", true, {}},
          {"Image2", "N13", true, {}},
          {"Label36", "N102", false, "已日结送水单据统计查询"},
          {"Label37", "N46", false, "已日结送水明细统计查询"},
          {"Label38", "N67", false, "产品采购分区统计报表"},
          {"Label40", "N47", false, "产品采购分类查询管理"},
          {"Label41", "N49", false, "产品采购分类统计报表"},
          {"Label42", "N65", false, "产品采购分区查询管理"}}},
        {"PanelBase",
         "基本数据录入",
         {{"Image26", "N61", true, {}},
          {"Image28", "N59", true, {}},
          {"Image27", "N14", true, {}},
          {"Image25", "N24", true, {}},
          {"Image24", "N27", true, {}},
          {"Image29", "N26", true, {}},
          {"Image30", "N11", true, {}}}},
    };
    return panels;
}

// A plain picture for an icon or a tool button: a coloured tile with the first character.
QImage TileImage(const QString& Caption, int Size, QColor Colour) {
    QImage image(Size, Size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so the area outside the rounded corners has to be
    // cleared first.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Colour);
    painter.setPen(Colour.darker(140));
    // Drawn one pixel inside the image so that the outline, which straddles the edge of the
    // rectangle, is not cut off.
    painter.drawRoundedRect(QRectF(1, 1, Size - 2, Size - 2), Size / 6.0, Size / 6.0);
    QFont face(QStringLiteral("宋体"));
    face.setPixelSize(Size / 2);
    face.setBold(true);
    painter.setFont(face);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 0, Size, Size), Qt::AlignCenter, Caption.left(1));
    return image;
}

// The four colours repeat, so image 17 gets colour 1 and image 4 colour 0. Index must not be
// negative.
QColor PanelColour(int Index) {
    static const QColor colours[] = {QColor(0x2e, 0x7d, 0x32), QColor(0x15, 0x65, 0xc0), QColor(0xef, 0x6c, 0x00),
                                     QColor(0x6a, 0x1b, 0x9a)};
    return colours[Index % 4];
}

// The status panels' widths: 3/7, 2/7 and 2/7 of the screen's width, each rounded; where these
// and the bar's margins and gaps take more than the screen, the panels share what there is alike.
std::array<int, 3> StatusPanelWidths(int ScreenWidth, const QLayout& Bar) {
    std::array<int, 3> widths{static_cast<int>(std::lround(ScreenWidth / 7.0 * 3)),
                              static_cast<int>(std::lround(ScreenWidth / 7.0 * 2)),
                              static_cast<int>(std::lround(ScreenWidth / 7.0 * 2))};
    const QMargins margins = Bar.contentsMargins();
    // A negative spacing counts as no gap. Three panels have two gaps between them, hence the size
    // less one.
    const int room = ScreenWidth - margins.left() - margins.right() -
                     std::max(0, Bar.spacing()) * static_cast<int>(widths.size() - 1);
    // Rounding alone can exceed the screen: a width of 1920 gives 823, 549 and 549, which is 1921.
    const int wanted = widths[0] + widths[1] + widths[2];
    if (wanted <= room) return widths;
    int given = 0;
    for (int& width : widths) {
        // Multiplying before dividing keeps the proportion in whole numbers. With 1908 pixels of
        // room for the 1921 wanted, the widths become 817, 545 and 545. A negative room gives zero
        // widths.
        width = std::max(0, room) * width / wanted;
        given += width;
    }
    // The divisions round down, so a few pixels can be left over; the first panel takes them and
    // the sum equals the room. In the example 1907 are given out and the first panel grows to 818.
    widths[0] += std::max(0, room - given);
    return widths;
}

}  // namespace

// Accepts both kinds of separator and cuts at the last one: C:\Water\Data gives C:\Water. A path
// without a separator comes back unchanged, and a trailing separator is all that is removed from a
// path that ends in one.
QString ParentFolderOf(const QString& Path) {
    const int cut = std::max(Path.lastIndexOf(QLatin1Char('\\')), Path.lastIndexOf(QLatin1Char('/')));
    return cut < 0 ? Path : Path.left(cut);
}

// Must run before either window is requested by its key. The windows ShowClientPhoneForm and
// SetPhoneForm are not registered here, and the methods that request them handle a null result.
void RegisterShellWindows() {
    RegisterWindowFactory(QStringLiteral("PasswordChangeForm"),
                          [](TComponent* Owner) -> TForm* { return CreateForm<TPasswordChangeForm>(Owner); });
    RegisterWindowFactory(QStringLiteral("UserForm"),
                          [](TComponent* Owner) -> TForm* { return CreateForm<TUserForm>(Owner); });
}

// The order of creation matters: a parent panel has to exist before the controls placed on it,
// MainMenu before BuildMenu, and ImageList and PanelShow before BuildToolBar and BuildPanels use
// them.
TMainForm::TMainForm(TComponent* AOwner) : TForm(AOwner) {
    SetName(QStringLiteral("MainForm"));
    SetCaption(QStringLiteral("青岚zezodered"));
    SetCallerIdHost(this);
    SetKeyPreview(true);
    setMinimumSize(600, 460);
    SetColor(MainColor);
    ImageList = Add<TImageList>(this, "ImageList");
    KVMain = Add<TKVMain>(this, "KVMain");
    MainMenu = Add<TMainMenu>(this, "MainMenu");
    Timer = Add<TTimer>(this, "Timer");
    PopupMenu = Add<TPopupMenu>(this, "PopupMenu");
    KVBackupFile = Add<TKVBackupFile>(this, "KVBackupFile");
    KVThread = Add<TKVThread>(this, "KVThread");
    KVPackTable = Add<TKVPackTable>(this, "KVPackTable");
    KVTrayIcon1 = Add<KVTrayIcon>(this, "KVTrayIcon");
    ColorDialog1 = Add<TColorDialog>(this, "ColorDialog1");
    BuildMenu();
    SetMenu(MainMenu);
    CoolBar1 = Add<TPanel>(this, "CoolBar1", this);              CoolBar1->SetAlign(alTop); CoolBar1->SetHeight(53);
    ToolBar1 = Add<TToolBar>(this, "ToolBar1", CoolBar1);        ToolBar1->SetAlign(alClient);
    KVStatusBar = Add<TStatusBar>(this, "KVStatusBar", this);    KVStatusBar->SetAlign(alBottom); KVStatusBar->SetHeight(22);
    Panel1 = Add<TPanel>(this, "Panel1", this);                  Panel1->SetAlign(alClient);
    PanelButtons = Add<TPanel>(this, "PanelButtons", Panel1);    PanelButtons->SetAlign(alLeft); PanelButtons->SetWidth(169);
    KVButton1 = Add<TKVButton>(this, "KVButton1", PanelButtons); KVButton1->SetBounds(8, 24, 153, 48);
    KVButton2 = Add<TKVButton>(this, "KVButton2", PanelButtons); KVButton2->SetBounds(8, 88, 153, 48);
    KVButton3 = Add<TKVButton>(this, "KVButton3", PanelButtons); KVButton3->SetBounds(8, 152, 153, 48);
    KVButton4 = Add<TKVButton>(this, "KVButton4", PanelButtons); KVButton4->SetBounds(8, 216, 153, 48);
    PanelMain = Add<TPanel>(this, "PanelMain", Panel1);          PanelMain->SetAlign(alClient);
    Image1 = Add<TImage>(this, "Image1", PanelMain);             Image1->SetAlign(alClient);
    // Has no alignment, unlike its neighbours, because LayoutPanels sets its bounds from the size
    // of PanelMain.
    PanelShow = Add<TPanel>(this, "PanelShow", PanelMain);
    BuildToolBar();
    BuildPanels();
    Panel1->SetBevelOuter(TPanelBevel::bvLowered);
    Panel1->SetColor(MainColor);
    PanelButtons->SetBevelOuter(TPanelBevel::bvNone);
    PanelMain->SetBevelOuter(TPanelBevel::bvNone);
    PanelShow->SetColor(clWhite);
    Image1->SetStretch(true);
    Image1->SetCenter(true);
    // The captions follow the order of the buttons, which is also the panel order in PanelLayout.
    const QString switches[] = {"送水管理", "产品采购管理", "产品库房管理", "基本数据录入"};
    TKVButton* buttons[] = {KVButton1, KVButton2, KVButton3, KVButton4};
    for (int i = 0; i < 4; ++i) {
        buttons[i]->SetCaption(switches[i]);
        buttons[i]->SetColor(MainColor);
        QFont face(QStringLiteral("宋体"));
        face.setPixelSize(16);
        face.setBold(true);
        buttons[i]->SetFont(face);
    }
    // Panel 0 shows StatusText, panel 1 the current date and panel 2 the caller ID state. Later
    // code addresses them by these numbers.
    for (int i = 0; i < 3; ++i)
        KVStatusBar->AddPanel();
    // Stays off until FormShow has finished; after that it ticks ten times a second.
    Timer->SetEnabled(false);
    Timer->SetInterval(100);
    auto* show = Add<TMenuItem>(this, "N1");
    show->SetCaption(QStringLiteral("显示窗口"));
    PopupMenu->Items()->Add(show);
    KVTrayIcon1->SetHint(QStringLiteral("青岚岱峰通"));
    KVTrayIcon1->SetPopupMenu(PopupMenu);
    KVBackupFile->SetBackupMode(bmAll);
    KVThread->Caption = QStringLiteral("正在备份数据.....");
    KVMain->HideToolBar = false;
    KVMain->IsHidePanel = false;
    KVMain->MainMenu = MainMenu;
    // Counted from zero, 6 is N7, the last top menu in MenuLayout, with a blank caption and no
    // entries. Adding or moving a top menu means checking this number.
    KVMain->MainMenuIndex = 6;
    KVMain->ImageFile = QStringLiteral("ZADeviz");
    OnCreate = MakeHandler(this, &TMainForm::FormCreate);
    OnShow = MakeHandler(this, &TMainForm::FormShow);
    OnDestroy = MakeHandler(this, &TMainForm::FormDestroy);
    Timer->OnTimer = MakeHandler(this, &TMainForm::TimerTimer);
    KVButton1->OnClick = MakeHandler(this, &TMainForm::KVButton1Click);
    KVButton2->OnClick = MakeHandler(this, &TMainForm::KVButton2Click);
    KVButton3->OnClick = MakeHandler(this, &TMainForm::KVButton3Click);
    KVButton4->OnClick = MakeHandler(this, &TMainForm::KVButton4Click);
}

// The shared pointers are cleared only if they still refer to this window, so a host or main form
// set in the meantime is left alone.
TMainForm::~TMainForm() {
    if (CallerIdHost() == this)
        SetCallerIdHost(nullptr);
    if (Application->MainForm() == this)
        Application->SetMainForm(nullptr);
}

// Creates the items from MenuLayout in two passes. Items known to the command table get their
// caption and ProgramItemClick in the loop; the system items get their own handlers afterwards,
// when every item can be found by name.
void TMainForm::BuildMenu() {
    for (const TTopMenu& top : MenuLayout()) {
        auto* topItem = Add<TMenuItem>(this, QString::fromLatin1(top.Name));
        topItem->SetCaption(top.Caption);
        MainMenu->Items()->Add(topItem);
        for (const TMenuEntry& entry : top.Entries) {
            auto* item = Add<TMenuItem>(this, QString::fromLatin1(entry.Name));
            const TProgramCommand* command = FindProgramCommand(item->Name());
            item->SetCaption(command ? command->Program : entry.Caption);
            topItem->Add(item);
            if (command)
                item->OnClick = MakeHandler(this, &TMainForm::ProgramItemClick);
        }
    }
    // Each name here must also occur in MenuLayout, because the result of MenuItem is used without
    // a null check.
    const std::pair<const char*, void (TMainForm::*)(TObject*)> handlers[] = {
        {"N3", &TMainForm::N3Click},   {"N54", &TMainForm::N54Click}, {"N6", &TMainForm::N6Click},
        {"N15", &TMainForm::N15Click}, {"N35", &TMainForm::N35Click}, {"N5", &TMainForm::N5Click},
        {"N44", &TMainForm::N44Click}, {"N71", &TMainForm::N71Click}, {"N19", &TMainForm::N19Click},
        {"EXITMENU", &TMainForm::EXITMENUClick}, {"N2", &TMainForm::N2Click}};
    for (const auto& [name, handler] : handlers)
        MenuItem(QString::fromLatin1(name))->OnClick = MakeHandler(this, handler);
    // Hidden items are still created and keep their handlers, so looking them up by name continues
    // to work.
    for (const char* hidden : {"N35", "N5", "N44"})
        MenuItem(QString::fromLatin1(hidden))->SetVisible(false);
    MenuItem(QStringLiteral("F11"))->SetShortCut(ShortCut(VK::F1, 0));
}

// Gives null when no component has the name or when the component is not a menu item. Most callers
// use the result directly and so rely on names that MenuLayout contains.
TMenuItem* TMainForm::MenuItem(const QString& Name) const {
    return dynamic_cast<TMenuItem*>(FindComponent(Name));
}

void TMainForm::BuildToolBar() {
    // The count has to cover the highest index in use, which is 17 for ToolButton11; the tray
    // icons use 7 and 8.
    for (int i = 0; i < 18; ++i)
        ImageList->Add(QPixmap::fromImage(TileImage(QString::number(i), 16, PanelColour(i))));
    ImageList->SetWidth(32);
    ImageList->SetHeight(32);
    ToolBar1->SetImages(ImageList);
    ToolBar1->SetShowCaptions(false);
    struct TButtonEntry {
        const char* Name;
        QString Hint;
        int Image;
        const char* Item;  // nullptr: closes the main window
        // Address of the member that receives the new button, which lets one loop fill all five
        // fields.
        TToolButton** Field;
    };
    const TButtonEntry entries[] = {
        {"ToolButton2", "收费单据录入编辑", 0, "N13", &ToolButton2},
        {"ToolButton1", "收费日结资料统计查询", 1, "N17", &ToolButton1},
        {"ToolButton11", "已日结收费单据统计查询", 17, "N102", &ToolButton11},
        {"ToolButton9", "数据备份", 2, "N3", &ToolButton9},
        {"ToolButton3", "关闭系统", 4, nullptr, &ToolButton3},
    };
    for (const TButtonEntry& entry : entries) {
        auto* button = Add<TToolButton>(this, QString::fromLatin1(entry.Name), ToolBar1);
        button->SetHint(entry.Hint);
        button->SetCaption(entry.Hint);
        button->SetImageIndex(entry.Image);
        button->setIconSize(QSize(32, 32));
        // The button's own picture shows the first character of the hint, coloured by its image
        // index.
        button->setIcon(QIcon(QPixmap::fromImage(TileImage(entry.Hint, 32, PanelColour(entry.Image)))));
        if (entry.Item) {
            const QString item = QString::fromLatin1(entry.Item);
            // The name is captured by value, as the loop variable is gone when the click comes.
            // Going through the menu item means the button runs the same handler as the menu.
            button->OnClick = [this, item](TObject*) { MenuItem(item)->Click(); };
        } else {
            button->OnClick = [this](TObject*) { Close(); };
        }
        *entry.Field = button;
    }
}

// Creates the four function panels inside PanelShow, all with the same size and position;
// LayoutPanels centres them later and ShowFunctionPanel leaves one visible. Icons and labels are
// counted separately because each kind has its own grid.
void TMainForm::BuildPanels() {
    TPanel** fields[] = {&PanelSell, &PanelStock, &PanelEndProduct, &PanelBase};
    const auto& panels = PanelLayout();
    for (size_t p = 0; p < panels.size(); ++p) {
        auto* panel = Add<TPanel>(this, QString::fromLatin1(panels[p].Name), PanelShow);
        panel->SetBounds(0, 0, 560, 400);
        panel->SetColor(clWhite);
        panel->SetBevelOuter(TPanelBevel::bvNone);
        *fields[p] = panel;
        auto* title = Add<TLabel>(this, QString::fromLatin1(panels[p].Name) + QStringLiteral("Title"), panel);
        QFont titleFace(QStringLiteral("宋体"));
        titleFace.setPixelSize(22);
        titleFace.setBold(true);
        title->SetFont(titleFace);
        title->SetCaption(panels[p].Title);
        title->SetBounds(0, 8, 560, 30);
        title->SetAlignment(TAlignment::taCenter);
        int icons = 0, labels = 0;
        for (const TPanelEntry& entry : panels[p].Entries) {
            const QString item = QString::fromLatin1(entry.Item);
            const TProgramCommand* command = FindProgramCommand(item);
            TControl* control = nullptr;
            if (entry.Icon) {
                // Four icons to a row, in steps of 130 by 110. The seventh icon (icons = 6) lands
                // in column 2, row 1, at left 290 and top 166. Two rows end at 254, above the
                // labels that start at 300, so a panel takes at most eight icons beside its
                // labels.
                const int left = 30 + (icons % 4) * 130, top = 56 + (icons / 4) * 110;
                auto* image = Add<TImage>(this, QString::fromLatin1(entry.Name), panel);
                // The offset of 33 centres the 48 pixel picture over its 114 pixel wide caption.
                image->SetBounds(left + 33, top, 48, 48);
                image->SetPicture(TileImage(command->Program, 48, PanelColour(static_cast<int>(p))));
                image->SetHint(QStringLiteral("用鼠标左键双击图标"));
                auto* caption = Add<TLabel>(this, QString::fromLatin1(entry.Name) + QStringLiteral("Caption"), panel);
                caption->SetAutoSize(false);
                caption->SetBounds(left, top + 52, 114, 36);
                caption->SetWordWrap(true);
                caption->SetAlignment(TAlignment::taCenter);
                caption->SetCaption(command->Program);
                control = image;
                ++icons;
            } else {
                auto* label = Add<TLabel>(this, QString::fromLatin1(entry.Name), panel);
                // Two labels to a row, 28 pixels apart: the third label (labels = 2) stands at
                // left 60 and top 328. Six labels end at 376; a fourth row would pass the panel's
                // height of 400.
                label->SetBounds(60 + (labels % 2) * 240, 300 + (labels / 2) * 28, 220, 20);
                label->SetCaption(entry.Caption);
                label->SetFontColor(0x00C08000);
                label->SetHint(QStringLiteral("用鼠标左键双击文字"));
                control = label;
                ++labels;
            }
            control->Widget()->setCursor(Qt::PointingHandCursor);
            control->SetTag(0);
            // Both kinds of click lead to the same handler, which works out the menu item from the
            // sender's name.
            if (entry.SingleClick)
                control->OnClick = MakeHandler(this, &TMainForm::PanelControlClick);
            else
                control->OnDblClick = MakeHandler(this, &TMainForm::PanelControlClick);
        }
    }
}

// The steps depend on each other: the database is connected before anything is read from it, the
// data directory is known before the program directory is derived, and the status bar is filled
// before StartCallerId writes to it.
void TMainForm::FormCreate(TObject*) {
    Application->SetMainForm(this);
    // Without a primary screen, 1024 by 768 is assumed, which gives a window of 1033 by 733.
    const QRect screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                          : QRect(0, 0, 1024, 768);
    SetBounds(-4, -4, screen.width() + 9, screen.height() - 35);
    // The client size is noted before the window is maximised, so it belongs to the bounds set
    // just above.
    MainClientHeight = ClientHeight();
    MainClientWidth = ClientWidth();
    setWindowState(windowState() | Qt::WindowMaximized);
    SetProcessDateFormat();
    KVMain->DataBaseName = MainDatabaseName;
    DM->MainDatabase->SetConnected(true);
    GetAliasPath(DM->MainDatabase->AliasName(), DataDirectory);
    GetTempDir(TempDirectory);
    // The program directory is the folder that contains the data directory, and ClearWorkTables
    // needs it.
    ProgramDirectory = ParentFolderOf(DataDirectory);
    ClearWorkTables(ProgramDirectory);
    RefreshCurrentDate();
    KVMain->Start();
    // When KVMain has ended the program during Start, the rest is skipped: no company data, status
    // texts or phone box.
    if (KVMain->Terminated())
        return;
    CurrentCompanyName = SqlValueText(QStringLiteral("SELECT COMPANY_NAME FROM  SYS_COMPANY_TABLE WHERE COMPANY_ID = 'G001'"));
    {
        auto company = OpenSqlQuery(MainDatabaseName, QStringLiteral("SELECT COMPANY_PHONE,COMPANY_FAX,COMPANY_ADDRESS "
                                                                     "FROM  SYS_COMPANY_TABLE WHERE COMPANY_ID = 'G001'"));
        // Without a G001 row the three company texts are set to empty instead of being read from
        // an empty result.
        const bool found = !company->IsEmpty();
        CompanyPhone = found ? company->Fields(0)->AsString() : QString();
        CompanyFax = found ? company->Fields(1)->AsString() : QString();
        CompanyAddress = found ? company->Fields(2)->AsString() : QString();
    }
    EmployeeIDCaption = SqlValueText(
        QStringLiteral("SELECT FIELD_DISPLAY_NAME FROM SYS_EMPLOYEE_FIELD_TABLE WHERE FIELD_NAME = 'EMPLOYEE_ID'"));
    // A default caption stands in when the field table has no display name; the same goes for the
    // name caption below.
    if (EmployeeIDCaption.isEmpty())
        EmployeeIDCaption = QStringLiteral("员工编号");
    EmployeeNameCaption = SqlValueText(
        QStringLiteral("SELECT FIELD_DISPLAY_NAME FROM SYS_EMPLOYEE_FIELD_TABLE WHERE FIELD_NAME = 'EMPLOYEE_NAME'"));
    if (EmployeeNameCaption.isEmpty())
        EmployeeNameCaption = QStringLiteral("员工姓名");
    ClearUnitDecimalsCache();
    FQueue.Clear();
    const std::array<int, 3> widths = StatusPanelWidths(screen.width(), *KVStatusBar->layout());
    for (int i = 0; i < 3; ++i)
        KVStatusBar->Panels(i)->SetWidth(widths[static_cast<size_t>(i)]);
    KVStatusBar->Panels(0)->Label()->setAlignment(Qt::AlignCenter);
    KVStatusBar->Panels(1)->Label()->setAlignment(Qt::AlignCenter);
    KVStatusBar->Panels(0)->SetText(StatusText);
    KVStatusBar->Panels(1)->SetText(TodayText());
    QString picture;
    KVMain->GetBackgroundImage(picture);
    // An empty path means that no background picture is set, and Image1 then stays without one.
    if (!picture.isEmpty())
        Image1->SetPicture(QImage(picture));
    QString colour;
    // N44Click stores the colour under this key as decimal text, such as 12615680 for MainColor.
    // With no stored value the panel keeps the colour given by the constructor.
    ReadSettingIntText(QStringLiteral("KVCheageColor"), colour);
    if (!colour.isEmpty())
        Panel1->SetColor(colour.toInt());
    StartCallerId();
    LayoutPanels();
}

// Starts from the closed state and changes it only when a device opens. The device kind is read
// even if automatic start is off, because WMQnvEvent uses it for every event.
void TMainForm::StartCallerId() {
    ReadSettingString(QStringLiteral("KVPhoneCOM"), PhoneDeviceKind);
    SetTrayImage(TrayClosedImage);
    KVStatusBar->Panels(2)->SetText(CallerIdClosedText);
    ReadSettingString(QStringLiteral("KVStartPhoneCOM"), PhoneAutoStart);
    if (PhoneAutoStart != QLatin1String("1"))
        return;
    // The kind is stored as text: 0 and 1 select the QNV boxes, 2 the USB box. Other numbers open
    // nothing and leave the state closed.
    const long kind = std::lround(MoneyTextToFloat(PhoneDeviceKind));
    if (kind == 0 || kind == 1) {
        if (OpenQnvKind(static_cast<int>(kind))) {
            ShowWarningOwned(nullptr, QStringLiteral("已启动来电显示,处于等待来电状态"));
            SetCallerIdOpen(true);
            SetTrayImage(TrayOpenImage);
        } else {
            SetCallerIdOpen(false);
            SetTrayImage(TrayClosedImage);
        }
    } else if (kind == 2) {
        OpenUsbLibrary();
        // A result of -2 is taken as no box found. PhoneBoxHandle is filled by UsbBoxEvent when
        // the library reports a device.
        if (ubox_get_product_ID(PhoneBoxHandle) == -2) {
            SetCallerIdOpen(false);
            ShowWarning(QStringLiteral("没有找到USB录音盒，请插上录音盒连接线"));
        } else {
            SetCallerIdOpen(true);
        }
    }
}

void TMainForm::OpenUsbLibrary() {
    // A QPointer turns null when the window is destroyed, so an event that arrives later finds no
    // window and is dropped.
    QPointer<TMainForm> self = this;
    ubox_open(
        [self](int Handle, int EventType, int Data, const QString& Text) {
            // Whatever goes wrong stays inside the callback: the library always gets control back.
            try {
                if (self)
                    self->UsbBoxEvent(Handle, EventType, Data, Text);
            } catch (...) {
            }
        },
        0);
}

// Closes the library before opening it again, so it can be called while a box is already in use.
// Unlike StartCallerId it shows no message and leaves the caller ID state to the caller.
bool TMainForm::OpenUsbBox() {
    ubox_close();
    OpenUsbLibrary();
    return ubox_get_product_ID(PhoneBoxHandle) != -2;
}

// Closes first, so that a change of kind does not meet a device still held open. Every kind other
// than 0 is opened as kind 1.
bool TMainForm::OpenQnvKind(int Kind) {
    QNV_CloseDevice(255, 0);
    return Kind == 0 ? OpenQnvDeviceKind0(WindowHandle(this)) : OpenQnvDeviceKind1();
}

// Opens the device and routes its events to WMQnvEvent, through Guarded and only while the window
// exists.
bool TMainForm::OpenQnvBox(int Kind) {
    QPointer<TMainForm> self = this;
    return QNV_OpenDevice(Kind, [self](const TQnvEvent& Event) {
        if (self)
            Guarded(self, [&] { self->WMQnvEvent(Event); });
    });
}

// Reports success once the device is open, whatever its channel count; OpenQnvDeviceKind1 also
// requires at least one channel.
bool TMainForm::OpenQnvDeviceKind0(qintptr Handle) {
    if (!OpenQnvBox(0)) {
        ShowWarning(QStringLiteral(
            "打开润普语音盒失败,请检查设备是否已经插入并安装了驱动,并且没有其它程序已经打开设备"));
        return false;
    }
    ShowWarning(QStringLiteral("润普语音盒初始化设备成功"));
    const int channels = QNV_DevInfo(0, 7);
    for (int c = 0; c < channels; ++c) {
        QNV_SetDevCtrl(c, 12, 0);
        QNV_Event(c, 30, Handle, 0, nullptr, 0);
    }
    return true;
}

bool TMainForm::OpenQnvDeviceKind1() {
    if (!OpenQnvBox(1)) {
        ShowWarning(
            QStringLiteral("打开设备失败,请检查设备是否已经插入并安装了驱动,并且没有其它程序已经打开设备"));
        return false;
    }
    ShowWarning(QStringLiteral("初始化设备成功,总共通道：") + QString::number(QNV_DevInfo(0, 7)));
    const int channels = QNV_DevInfo(0, 7);
    for (int c = 0; c < channels; ++c) {
        QNV_SetDevCtrl(c, 12, 0);
        QNV_Event(c, 30, WindowHandle(this), 0, nullptr, 0);
    }
    return channels > 0;
}

// The kind is worked out again for each event, so a changed setting applies from the next event
// on. Events are ignored when the kind is neither 0 nor 1.
void TMainForm::WMQnvEvent(const TQnvEvent& Event) {
    const long kind = std::lround(MoneyTextToFloat(PhoneDeviceKind));
    if (kind == 1) {
        char buffer[652] = {};
        QNV_Event(Event.Channel, 1, 0, 0, buffer, 0);
    }
    if (kind == 0 || kind == 1)
        QnvReaction(Event, static_cast<int>(kind));
}

// Of all the events only the caller ID one reaches the queue. The others are answered on the
// device or shown as an error, and unlisted types are dropped.
void TMainForm::QnvReaction(const TQnvEvent& Event, int Kind) {
    const int c = Event.Channel;
    switch (Event.EventType) {
        case QNV_EVENT_RING:
            if (QNV_General(c, 5, 0, 0) == 0)
                QNV_SetDevCtrl(c, 2, 0);
            break;
        case QNV_EVENT_CALLERID:
            CallerNumberReported(Event.Text.left(600));
            break;
        case 6:
            if (QNV_GetDevCtrl(c, 30) > 0)
                QNV_SetDevCtrl(c, 2, 0);
            break;
        case 26:
            if (Kind == 1)
                QNV_Speech(c, 2, 0, 0);
            break;
        case QNV_EVENT_ERROR:
            ShowBoxError(Event.Value);
            break;
        default:
            break;
    }
}

// The code is the index into the texts. Code 0 means no error and returns before its null entry
// could be read; codes such as 5 or -1 show the unknown error text.
void ShowBoxError(int Code) {
    static const char* const texts[] = {nullptr, "写入数据错误", "数据帧ID丢失,可能是CPU太忙", "设备已经被拔掉",
                                        "序列号冲突"};
    if (Code == 0)
        return;
    ShowWarning(Code > 0 && Code <= 4 ? QString::fromUtf8(texts[Code]) : QStringLiteral("未知错误"));
}

// An empty result tells UsbBoxEvent to show nothing.
QString UsbBoxEventText(int EventType, int Data) {
    const QString fault = QStringLiteral("设备故障：故障代码：退出软件，重插拨硬件，再启动软件");
    switch (EventType) {
        case 1: return QStringLiteral(" HT80001录音盒设备找到");
        case 2: return QStringLiteral("设备已拔出");
        case 3: return fault;
        case 10: return QStringLiteral(" HT80001录音盒复位");
        // Only the low byte of Data is the key: 0x35 is shown as 5.
        case 22: return QStringLiteral("用户按了") + QChar(Data & 0xFF) + QStringLiteral("键");
        case 24: return fault;
        case 25: return QStringLiteral("放音结束");
        case 26: return QStringLiteral("放音文件错误");
        case 27: return QStringLiteral("检测到忙音");
        case 28: return QStringLiteral("拨号完成");
        case 29: return QStringLiteral(" HT80001录音盒线路反极");
        default: return {};
    }
}

void TMainForm::UsbBoxEvent(int Handle, int EventType, int Data, const QString& Text) {
    // The handle has to be stored before anything else asks the library about the box. The event
    // then goes on to the text lookup like the rest.
    if (EventType == UBOX_EVENT_DEVICE_FOUND)
        PhoneBoxHandle = Handle;
    // A caller number goes to the queue without a message box and ends the handling here.
    if (EventType == UBOX_EVENT_CALLERID) {
        CallerNumberReported(Text);
        return;
    }
    const QString text = UsbBoxEventText(EventType, Data);
    if (!text.isEmpty())
        ShowWarning(text);
}

// Both phone box types deliver their numbers here. A blank, then 123, then two NULs gives from = 1
// and to = 4, and so 123. Input made up only of such characters becomes empty.
void TMainForm::CallerNumberReported(const QString& Number) {
    // Blanks and control characters (the NUL padding included) at either end go.
    qsizetype from = 0, to = Number.size();
    while (from < to && Number.at(from).unicode() <= 0x20)
        ++from;
    while (to > from && Number.at(to - 1).unicode() <= 0x20)
        --to;
    const QString number = Number.mid(from, to - from);
    // An empty number still replaces the last one, but it is not queued.
    LastCallerNumber = number;
    if (!number.isEmpty())
        FQueue.Append(number);
}

QStringList TMainForm::IncomingNumbers() const { return FQueue.Numbers(); }

void TMainForm::SetTrayImage(int Index) { KVTrayIcon1->SetIcon(ImageList->GetIcon(Index)); }

// The status bar text is itself the state; there is no separate flag. Panel 2 must therefore hold
// exactly one of the two constants, or the timer treats caller ID as closed.
bool TMainForm::CallerIdOpen() const { return KVStatusBar->Panels(2)->Text() == CallerIdOpenText; }

void TMainForm::SetCallerIdOpen(bool Open) { KVStatusBar->Panels(2)->SetText(Open ? CallerIdOpenText : CallerIdClosedText); }

// Leaves 20 pixels of PanelMain free above, below and to the right, then centres each panel: a 560
// wide panel in a 1000 wide area starts at 220. It ends by returning to the first panel, whichever
// one was shown before.
void TMainForm::LayoutPanels() {
    PanelShow->SetBounds(0, 20, PanelMain->Width() - 20, PanelMain->Height() - 40);
    for (TPanel* panel : {PanelEndProduct, PanelStock, PanelSell, PanelBase})
        panel->SetBounds(static_cast<int>(std::lround((PanelShow->Width() - panel->Width()) / 2.0)),
                         static_cast<int>(std::lround((PanelShow->Height() - panel->Height()) / 2.0)),
                         panel->Width(), panel->Height());
    ShowFunctionPanel(1);
}

// Index counts from 1, so 3 selects PanelEndProduct. Values outside 1 to 4 change nothing.
void TMainForm::ShowFunctionPanel(int Index) {
    if (Index < 1 || Index > 4)
        return;
    TKVButton* buttons[] = {KVButton1, KVButton2, KVButton3, KVButton4};
    TPanel* panels[] = {PanelSell, PanelStock, PanelEndProduct, PanelBase};
    for (int i = 0; i < 4; ++i) {
        const bool chosen = i == Index - 1;
        buttons[i]->SetBevelStyle(chosen ? KVButtonUnit::bbLowered : KVButtonUnit::bbRaised);
        buttons[i]->SetFontColor(chosen ? 0x00FFFF : clWhite);
        panels[i]->SetVisible(chosen);
    }
    panels[Index - 1]->raise();
    FFunctionPanel = Index;
}

void TMainForm::KVButton1Click(TObject*) { ShowFunctionPanel(1); }
void TMainForm::KVButton2Click(TObject*) { ShowFunctionPanel(2); }
void TMainForm::KVButton3Click(TObject*) { ShowFunctionPanel(3); }
void TMainForm::KVButton4Click(TObject*) { ShowFunctionPanel(4); }

void TMainForm::FormShow(TObject*) {
    SetCaption(CurrentCompanyName + QStringLiteral("zezodered"));
    LayoutPanels();
    // The question comes last in the condition, so the user is not asked when automatic backup is
    // switched off or JustEnrolled is set.
    if (!GetSysIDOption(SysIDKey::NoAutoBackup) && !JustEnrolled && AskYesNo(QStringLiteral("是否备份数据"))) {
        TBackupCommandContext context = BackupContext();
        AutomaticBackup(context);
    }
    // Enabled last, so on the first showing no tick can hand over calls while the backup question
    // is open.
    Timer->SetEnabled(true);
}

// The timer stops first so that no tick runs into the data sets and the queue while they are being
// closed and cleared.
void TMainForm::FormDestroy(TObject*) {
    Timer->SetEnabled(false);
    if (DM && DM->MainDatabase)
        DM->MainDatabase->CloseDataSets();
    ClearUnitDecimalsCache();
    FQueue.Clear();
    // This window was created without an owner, so nothing else in this class frees it. Deleting a
    // null pointer has no effect.
    delete IncomingCallForm.data();
}

void TMainForm::TimerTimer(TObject*) {
    // Refreshed on each tick, so the date changes soon after midnight.
    KVStatusBar->Panels(1)->SetText(TodayText());
    // Numbers stay in the queue while one of these conditions holds and are tried again on a later
    // tick.
    if (!CallerIdOpen() || FQueue.IsEmpty() || !MainDatabaseTakesCalls())
        return;
    // The hand-over processes messages, which could otherwise start another tick in the middle of
    // it.
    Timer->SetEnabled(false);
    struct TEnableAgain {
        TTimer* timer;
        // The destructor enables the timer on every way out, including an exception.
        ~TEnableAgain() { timer->SetEnabled(true); }
    } again{Timer};
    HandOverIncomingNumbers();
}

void TMainForm::HandOverIncomingNumbers() {
    // The window is created for the first call and then reused; it is created again if it has been
    // deleted.
    if (!IncomingCallForm)
        IncomingCallForm = CreateRegisteredWindow(IncomingCallWindowKey, nullptr);
    auto* query = IncomingCallForm ? dynamic_cast<TKVQuery*>(IncomingCallForm->FindComponent(QStringLiteral("Query")))
                                   : nullptr;
    if (!query) {
        // Without the queue being emptied, the same warning would return on every tick.
        FQueue.Clear();
        ShowWarning(NotAvailableText(QStringLiteral("客户来电显示")));
        return;
    }
    // A hidden window may still have its query open from earlier calls. Closing it makes the
    // active test below fail, so the query is opened afresh.
    if (!IncomingCallForm->Visible())
        query->CloseQuery();
    // The user is working on a record, so nothing is touched. The numbers remain queued for a
    // later tick.
    if (query->State() == dsInsert || query->State() == dsEdit)
        return;
    if (!query->GetActive()) {
        query->CloseQuery();
        // Restricts the result to PHONE_ID 0 instead of loading the whole call table.
        query->SQL().SetText(QStringLiteral("SELECT * FROM KV_CLIENT_PHONE_TABLE WHERE PHONE_ID= '0'"));
        query->OpenQuery();
    }
    // Processing messages lets the user act between steps, even close the window. The callback
    // therefore returns whether the window still exists.
    FQueue.HandOver(query, [&] {
        Application->ProcessMessages();
        return !IncomingCallForm.isNull();
    });
    // Checked again because the window may have been destroyed during the hand-over.
    if (!IncomingCallForm)
        return;
    ForceWindowFocus(IncomingCallForm);
    if (!IncomingCallForm->Visible())
        IncomingCallForm->Show();
}

bool TMainForm::ChildWindowRegistered() const { return !KVMain->OpenWindows().empty(); }

// Leaves ChildWindowsOpen at its default; the backup and restore commands set it themselves, the
// automatic backup does not.
TBackupCommandContext TMainForm::BackupContext() {
    TBackupCommandContext context;
    context.BackupFile = KVBackupFile;
    context.Thread = KVThread;
    return context;
}

TCommandGateHost TMainForm::GateHost() {
    TCommandGateHost host;
    host.Main = KVMain;
    host.Owner = this;
    host.ToolBar = ToolBar1;
    host.Menu = MainMenu;
    host.OpenWindows = &OpenWindows;
    return host;
}

void TMainForm::ProgramItemClick(TObject* Sender) {
    auto* item = dynamic_cast<TMenuItem*>(Sender);
    // An entry of "打开的窗口" runs the handler of the item that opened its window.
    const QString name = item ? item->Name() : QString();
    const TProgramCommand* command = FindProgramCommand(name);
    if (!command)
        return;
    TCommandGateHost host = GateHost();
    // Leads back to the menu item named in the command, so the caption and the stored handler do
    // not depend on which item was clicked.
    TMenuItem* origin = MenuItem(command->Item);
    RunWindowCommand(*command, host, [this, origin](TObject*) { ProgramItemClick(origin); }, origin->Caption());
}

void TMainForm::N3Click(TObject*) {
    // Backup depends on a right granted to the user, while restoring in N54Click is reserved for
    // administrators.
    if (!KVMain->HasProgramRight(QStringLiteral("系统管理"), QStringLiteral("数据备份"), CurrentUserID)) {
        ShowWarningOwned(nullptr, RightsRefusalText(QStringLiteral("数据备份")));
        return;
    }
    TBackupCommandContext context = BackupContext();
    context.ChildWindowsOpen = ChildWindowRegistered();
    BackupDatabase(context);
}

void TMainForm::N54Click(TObject*) {
    if (!CurrentUserIsAdmin) {
        ShowWarning(QStringLiteral("只有系统管理员才能有恢复数据库的权限"));
        return;
    }
    TBackupCommandContext context = BackupContext();
    context.ChildWindowsOpen = ChildWindowRegistered();
    RestoreDatabase(context);
}

void TMainForm::N6Click(TObject*) { DeleteDataCommand(this, ChildWindowRegistered(), KVMain->MaintenanceWindowOpen); }

void TMainForm::N15Click(TObject*) {
    // While a maintenance window is open, the command is told that no child windows are open, even
    // if some are registered.
    DataRebuildCommand(this, !KVMain->MaintenanceWindowOpen && ChildWindowRegistered());
}

void TMainForm::N19Click(TObject*) {
    if (!CurrentUserIsAdmin) {
        ShowWarning(QStringLiteral("只有系统管理员才能有设置修改编号方式的权限"));
        return;
    }
    // Other windows have to be closed before the numbering settings can be opened, and this is
    // checked only after the administrator test.
    if (ChildWindowRegistered()) {
        ShowWarningOwned(nullptr, QStringLiteral("请先关闭其它的窗口"));
        return;
    }
    ExecuteDialog(CreateForm<TSetAutoIDForm>(this));
}

void TMainForm::N71Click(TObject*) {
    if (TForm* settings = CreateRegisteredWindow(QStringLiteral("SetPhoneForm"), nullptr))
        ExecuteDialog(settings);
    else
        ShowWarning(NotAvailableText(MenuItem(QStringLiteral("N71"))->Caption()));
    // The dialog may have switched caller ID on or off, so the tray icon is matched to the status
    // text again.
    SetTrayImage(CallerIdOpen() ? TrayOpenImage : TrayClosedImage);
}

void TMainForm::N35Click(TObject*) {
    TSelectImesForm* chooser = CreateForm<TSelectImesForm>(this);
    // The choice is read from the dialog inside the callback, not after ExecuteDialog has
    // returned.
    ExecuteDialog(chooser, [chooser] {
        CurrentImeName = chooser->KVComboBox1->Text();
        WriteSettingString(QStringLiteral("KVCheageImes"), CurrentImeName);
    });
}

void TMainForm::N5Click(TObject*) {
    TSelectReportForm* choice = CreateForm<TSelectReportForm>(this);
    choice->SetCaption(QStringLiteral("操作选择窗口"));
    choice->RadioButton1->SetCaption(QStringLiteral("设置新的窗口背景图像"));
    choice->RadioButton2->SetCaption(QStringLiteral("清除窗口背景图像"));
    bool clear = false;
    // The callback copies the choice into a local, so the code below does not need the dialog any
    // more. A false result ends the command with nothing changed.
    if (!ExecuteDialog(choice, [&] { clear = choice->RadioButton2->Checked(); }))
        return;
    if (clear) {
        KVMain->ClearBackgroundImage();
        Image1->SetVisible(false);
        return;
    }
    QString picture;
    KVMain->ChooseBackgroundImage(picture);
    // An empty path means that no picture was chosen, and the present background stays.
    if (picture.isEmpty())
        return;
    Image1->SetPicture(QImage(picture));
    // Needed because clearing the background earlier hides Image1.
    Image1->SetVisible(true);
    Hide();
    Show();
}

void TMainForm::N44Click(TObject*) {
    // The dialog starts from the colour in use, and cancelling it leaves both the panel and the
    // stored setting as they are.
    ColorDialog1->SetColor(Panel1->Color());
    if (!ColorDialog1->Execute())
        return;
    const TColor chosen = ColorDialog1->Color();
    ShowWarning(QStringLiteral("如果有主窗口图像，只有在\"改变主窗口图像\"菜单里清除窗口背景图像，才能看到主窗口颜色"));
    Panel1->SetColor(chosen);
    // Stored as decimal text, the form in which FormCreate reads it back at the next start.
    WriteSettingString(QStringLiteral("KVCheageColor"), QString::number(chosen));
}

void TMainForm::EXITMENUClick(TObject*) { Close(); }

void TMainForm::N2Click(TObject*) {
    // An About window that is already visible is not opened a second time.
    if (AboutForm && !AboutForm->Visible())
        AboutForm->ShowModal();
}

// Finds the sender's entry by control name and clicks the menu item it refers to. A name that is
// in no panel does nothing.
void TMainForm::PanelControlClick(TObject* Sender) {
    auto* control = dynamic_cast<TComponent*>(Sender);
    for (const TFunctionPanel& panel : PanelLayout())
        for (const TPanelEntry& entry : panel.Entries) {
            if (!control || control->Name() != QLatin1String(entry.Name))
                continue;
            TMenuItem* item = MenuItem(QString::fromLatin1(entry.Item));
            // A disabled menu item is not run; the user is asked to close the other open windows
            // instead.
            if (item->Enabled())
                item->Click();
            else
                ShowWarning(QStringLiteral("请先关闭打开的其它窗口"));
            return;
        }
}
