/*
 * Builds the common frame of an analysis window: tool bar, query, data source and record moves.
 * The constructor creates and wires the controls, FormShow loads the user's rights and applies
 * them to the buttons, the query and the data source. The move buttons work on NavDataSet, which
 * starts as Query, so a descendant can point them at another data set.
 */
#include "KVAnalyzeFormUnit.h"

#include "KVDFormUnit.h"
#include "SharedState.h"

TKVAnalyzeForm::TKVAnalyzeForm(TComponent* AOwner) : TKVBaseForm(AOwner) {
    SetConstraints({760, 500, 760, 500});
    SetClientSize(752, 473);
    AddWindowToolBar(this, CoolBar1, ToolBar1, ImageList1);

    Button_New = AddToolButton(this, ToolBar1, QStringLiteral("Button_New"), QStringLiteral("新"));
    button_analyze = AddToolButton(this, ToolBar1, QStringLiteral("button_analyze"), QStringLiteral("统计F5"));
    button_find = AddToolButton(this, ToolBar1, QStringLiteral("button_find"), QStringLiteral("查找F10"));
    button_First = AddToolButton(this, ToolBar1, QStringLiteral("button_First"), QStringLiteral("头一条"));
    button_Prior = AddToolButton(this, ToolBar1, QStringLiteral("button_Prior"), QStringLiteral("前一条 "));
    button_next = AddToolButton(this, ToolBar1, QStringLiteral("button_next"), QStringLiteral("下一条"));
    button_Last = AddToolButton(this, ToolBar1, QStringLiteral("button_Last"), QStringLiteral("末一条"));
    button_print = AddToolButton(this, ToolBar1, QStringLiteral("button_print"), QStringLiteral("打印F11"));
    button_close = AddToolButton(this, ToolBar1, QStringLiteral("button_close"), QStringLiteral("关闭F12"));
    button_Other = AddToolButton(this, ToolBar1, QStringLiteral("button_Other"), QStringLiteral("其他"));
    // Both buttons exist but start hidden; a descendant that wants one has to show it and give it
    // a handler.
    Button_New->SetVisible(false);
    button_Other->SetVisible(false);
    button_print->SetTag(1);
    Spacer = Add<TPanel>(this, "Panel1", ToolBar1);
    Spacer->SetVisible(false);

    Query = Add<TKVQuery>(this, "Query");
    DS = Add<TKVDataSource>(this, "DS");
    DS->SetDataSet(Query);
    NavDataSet = Query;

    // The bound handlers are virtual, so an override in a descendant is reached without binding
    // again. button_analyze, button_find and button_print get no handler in this constructor.
    OnKeyDown = Bind(&TKVAnalyzeForm::FormKeyDown);
    button_close->OnClick = Bind(&TKVAnalyzeForm::button_closeClick);
    button_First->OnClick = Bind(&TKVAnalyzeForm::button_FirstClick);
    button_Prior->OnClick = Bind(&TKVAnalyzeForm::button_PriorClick);
    button_next->OnClick = Bind(&TKVAnalyzeForm::button_nextClick);
    button_Last->OnClick = Bind(&TKVAnalyzeForm::button_LastClick);
}

void TKVAnalyzeForm::FormCreate(TObject* Sender) {
    TKVBaseForm::FormCreate(Sender);
    // Puts NavDataSet back to Query, so a descendant that navigates another data set must assign
    // it after calling this method.
    NavDataSet = Query;
}

void TKVAnalyzeForm::FormShow(TObject* Sender) {
    TKVBaseForm::FormShow(Sender);
    // The rights have to be read first: the data source, both buttons and ApplyRights below work
    // from them.
    KVChild->GetProgramRights(GroupName, ProgramName, CurrentUserID, Rights);
    DS->RightPrint = Rights.Print;
    button_print->SetEnabled(Rights.Print);
    // Running the analysis depends on the Add right, not on a right of its own.
    button_analyze->SetEnabled(Rights.Add);
    PrepareQuery(Query);
    ApplyRights(DS);
}

void TKVAnalyzeForm::FormClose(TObject* Sender, TCloseAction& Action) {
    TKVBaseForm::FormClose(Sender, Action);
    // Set after the base handler, so caFree is the outcome whatever action that handler chose.
    Action = TCloseAction::caFree;
}

void TKVAnalyzeForm::FormKeyDown(TObject* /*Sender*/, WORD& Key, TShiftState /*Shift*/) {
    PressFunctionKey(
        Key, {{VK::F5, button_analyze}, {VK::F12, button_close}, {VK::F10, button_find}, {VK::F11, button_print}}, this,
        false);
}

void TKVAnalyzeForm::button_closeClick(TObject* /*Sender*/) { Close(); }
void TKVAnalyzeForm::button_FirstClick(TObject* /*Sender*/) { MoveFirst(NavDataSet, true); }
void TKVAnalyzeForm::button_PriorClick(TObject* /*Sender*/) { MovePrior(NavDataSet, true); }
void TKVAnalyzeForm::button_nextClick(TObject* /*Sender*/) { MoveNext(NavDataSet, true); }
void TKVAnalyzeForm::button_LastClick(TObject* /*Sender*/) { MoveLast(NavDataSet, true); }
