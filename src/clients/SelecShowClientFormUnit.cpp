#include "SelecShowClientFormUnit.h"

#include "ClientAttachmentFormsUnit.h"
#include "ClientFieldLayoutUnit.h"
#include "ClientListRulesUnit.h"
#include "FieldLayoutTableUnit.h"
#include "KVFunUnit.h"
#include "ModalDialogUnit.h"
#include "SelectClientFormUnit.h"
#include "SharedState.h"

TSelecShowClientForm::TSelecShowClientForm(TComponent* AOwner) : TKVAppPopForm(AOwner) {
    SetName(QStringLiteral("SelecShowClientForm"));
    SetCaption(QStringLiteral("客户资料显示窗口"));
    SetConstraints({790, 450, 790, 450});
    SetBounds(Left(), Top(), 790, 450);
    Panel3->SetHeight(26);
    Label1 = Add<TLabel>(this, "Label1", Panel3);  Label1->SetBounds(5, 6, 780, 14);
    Label1->SetAlignment(taCenter);
    Panel_Wait = Add<TPanel>(this, "Panel_Wait", Panel1000);  Panel_Wait->SetAlign(alClient);
    Panel_Wait->SetCaption(QStringLiteral("正在处理数据......"));
    Panel_Wait->lower();
    Grid = dynamic_cast<TKVNDBGrid*>(DBGrid);
    Panel2->SetHeight(40);
    for (TBitBtn* button : {button_add, button_edit, button_delete, button_find, button_save, button_cancel,
                            Button_Print, button_Ok})
        button->SetVisible(false);
    button_Picture = AddPopupButton(this, Panel2, "button_Picture", "图片资料", 239, 6);
    button_File = AddPopupButton(this, Panel2, "button_File", "电子文档", 317, 6);
    button_close->SetBounds(473, 6, 76, 27);

    QyFieldName = Add<TKVQuery>(this, "QyFieldName");
    QyClientRegion = Add<TKVQuery>(this, "QyClientRegion");
    BindClientListQuery(Query, QyClientRegion);

    button_Picture->OnClick = Bind(&TSelecShowClientForm::button_PictureClick);
    button_File->OnClick = Bind(&TSelecShowClientForm::button_FileClick);
    DS->OnStateChange = Bind(&TSelecShowClientForm::DSStateChange);
    if (Grid) {
        Grid->SetFillEmptyRows(true);
        Grid->OnApplyCellAttr = Bind(&TSelecShowClientForm::DBGridApplyCellAttr);
        Grid->OnMouseDown = [this](TObject*, TMouseButton Button, TShiftState, int, int) {
            if (Button == TMouseButton::mbRight)
                Grid->RestoreDefaultLayout();
        };
    }
}

void TSelecShowClientForm::FormCreate(TObject* Sender) {
    TKVAppPopForm::FormCreate(Sender);
    SetSelectClientGridKeys(Grid, false);
    Query->SetDatabaseName(MainDatabaseName);
    Query->SetTableName(QStringLiteral("KV_CLIENT_TABLE"));
    Query->ActiveStatus = true;
    Query->SetStatusEditValue(QStringLiteral("未审核"));
    GroupName = QStringLiteral("送水管理");
    ProgramName = QStringLiteral("客户资料录入编辑");
    QyFieldName->SetDatabaseName(MainDatabaseName);
    QyFieldName->SQL().SetText(QStringLiteral("SELECT  *  FROM  SYS_CLIENT_FIELD_TABLE ORDER BY FIELD_ORDER"));
    QyClientRegion->SetDatabaseName(MainDatabaseName);
    QyClientRegion->SQL().SetText(QStringLiteral("SELECT  *  FROM  KV_CLIENT_REGION_TABLE"));
}

// The caller's layout query; without one, the window's own, seeded when the table is empty.
TKVQuery* TSelecShowClientForm::Layout() {
    if (LayoutQuery)
        return LayoutQuery;
    if (!QyFieldName->GetActive()) {
        FillEmptyLayoutTable(ClientFieldLayout());
        QyFieldName->OpenQuery();
    }
    return QyFieldName;
}

void TSelecShowClientForm::FormShow(TObject* Sender) {
    if (Grid)
        Grid->LayoutUserID = CurrentUserID;
    TKVAppPopForm::FormShow(Sender);
    TKVQuery* layout = Layout();
    if (!layout->GetActive())
        layout->OpenQuery();
    OrderSelectClientFields(Query, layout);
    BuildSelectClientColumns(layout, Arrays, true);
    Query->SetFieldsData(Arrays.Columns);
    if (Grid)
        Grid->SetFieldsData(Arrays.Columns);
    Label1->SetCaption(FindCaption);
    Label1->SetBounds(5, Label1->Top(), Panel3->Width() - 10, Label1->Height());
    Label1->SetAlignment(taCenter);
    SelectHead = QStringLiteral("SELECT * FROM KV_CLIENT_TABLE WHERE ") + FindCondition;
    SortClause = SelectClientOrder;
    TField* region = Query->FindField(QStringLiteral("CLIENT_REGION_NAME"));
    if (auto* regions = region ? dynamic_cast<TKVQuery*>(region->LookupDataSet()) : nullptr; regions && !regions->GetActive())
        regions->OpenQuery();
    ReloadListQuery(Query, Grid, SelectHead + SortClause, FindParams);
}

void TSelecShowClientForm::SetRegionQuery(TKVQuery* AQuery) {
    if (TField* region = Query->FindField(QStringLiteral("CLIENT_REGION_NAME")))
        region->SetLookupDataSet(AQuery ? AQuery : QyClientRegion);
    if (AQuery)
        AQuery->FreeNotification(this);
}

void TSelecShowClientForm::SetLayoutQuery(TKVQuery* AQuery) {
    LayoutQuery = AQuery;
    if (AQuery)
        AQuery->FreeNotification(this);
}

void TSelecShowClientForm::SetFindCondition(const QString& Condition, const TSqlParams& Params) {
    FindCondition = Condition;
    FindParams = Params;
}

void TSelecShowClientForm::Execute() {
    ForceWindowFocus(this);
    ShowModal();
}

void TSelecShowClientForm::OpenAttachments(TAttachmentKind Kind, TBitBtn* Button) {
    if (!Query->GetActive() || Query->IsEmpty()) {
        ShowWarning(Kind == TAttachmentKind::Document ? QStringLiteral("没有客户记录,不能有客户电子文档")
                                                      : QStringLiteral("没有客户记录,不能客户图片资料"));
        return;
    }
    Button->SetEnabled(false);
    struct TEnableAgain {
        TBitBtn* Button;
        ~TEnableAgain() { Button->SetEnabled(true); }
    } again{Button};
    TSelectAttachmentForm* list = Kind == TAttachmentKind::Document
                                      ? static_cast<TSelectAttachmentForm*>(CreateForm<TSelectClientFileForm>(nullptr))
                                      : CreateForm<TSelectClientPictureForm>(nullptr);
    list->OwnerName = Query->FieldByName(QStringLiteral("CLIENT_NAME"))->AsString();
    list->OwnerRecordID = Query->FieldByName(QStringLiteral("CLIENT_RECORD_ID"))->AsString();
    list->OwnerCode = Query->FieldByName(QStringLiteral("CLIENT_ID"))->AsString();
    list->Rights.Add = false;
    ExecuteDialog(list);
}

void TSelecShowClientForm::button_FileClick(TObject*) { OpenAttachments(TAttachmentKind::Document, button_File); }
void TSelecShowClientForm::button_PictureClick(TObject*) {
    OpenAttachments(TAttachmentKind::Picture, button_Picture);
}

void TSelecShowClientForm::DBGridDblClick(TObject* Sender) { TKVAppPopForm::button_OkClick(Sender); }

void TSelecShowClientForm::DBGridApplyCellAttr(TObject*, TField* Field, TCanvas* Canvas, TGridDrawState) {
    DrawUnverifiedClientRow(Field, Canvas, CallerClientUnverifiedColor, CallerClientHighlightText);
}

void TSelecShowClientForm::DSStateChange(TObject*) {
    const bool browsing = Query->State() != dsEdit && Query->State() != dsInsert;
    button_Picture->SetEnabled(browsing);
    button_File->SetEnabled(browsing);
}

void TSelecShowClientForm::Notification(TComponent* AComponent, TOperation Operation) {
    TKVAppPopForm::Notification(AComponent, Operation);
    if (Operation == opRemove && !(ComponentState() & csDestroying))
        ForgetCallerQuery(Query, QyClientRegion, AComponent, LayoutQuery);
}
