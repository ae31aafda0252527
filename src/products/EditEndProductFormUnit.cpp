#include "EditEndProductFormUnit.h"

#include "CodeTreeFunUnit.h"
#include "KVChildUnit.h"
#include "KVDFormUnit.h"
#include "KVEditUnit.h"
#include "KVFunUnit.h"
#include "ProductListRulesUnit.h"
#include "SelectEndproductTypeFormUnit.h"
#include "SharedState.h"

TProductSaveRefusal ProductSaveRefusal(const QString& IDCaption, const QString& ProductID, const QString& Unit,
                                       const QString& TypeID) {
    if (ProductID.trimmed().isEmpty())
        return {QStringLiteral("必须输入") + IDCaption, false};
    if (Unit.trimmed().isEmpty())
        return {EndproductUnitCaption.isEmpty() ? QStringLiteral("必须输入产品单位字段")
                                                : QStringLiteral("必须输入") + EndproductUnitCaption,
                true};
    if (TypeID.isEmpty() || TypeID == ProductTypeRoot)
        return {QStringLiteral("必须选择产品类别"), false};
    return {};
}

TEditEndProductForm::TEditEndProductForm(TComponent* AOwner) : TKVBasePopEditShowForm(AOwner) {
    SetName(QStringLiteral("EditEndProductForm"));
    SetCaption(QStringLiteral("产品资料录入编辑窗口"));
    SetClientSize(807, 268);
    Panel2->SetHeight(72);
    Panel3 = Add<TPanel>(this, "Panel3", this);              Panel3->SetAlign(alTop); Panel3->SetHeight(32);
    Label240 = Add<TLabel>(this, "Label240", Panel3);        Label240->SetBounds(15, 9, 777, 14);
    Label240->SetAlignment(taCenter);
    Panel1->SetHeight(164);
    // right of 取消, where the hidden print button would stand
    Button_Type = Add<TButton>(this, "Button_Type", Panel2);  Button_Type->SetBounds(395, 8, 100, 25);
    Button_Type->SetCaption(QStringLiteral("产品类别选择"));
    Button_Print->SetVisible(false);
    button_Ok->SetVisible(false);
    Editors = std::make_unique<TProductFieldEditors>(this, Panel1, DS);
    Button_Type->OnClick = Bind(&TEditEndProductForm::Button_TypeClick);
    DS->OnStateChange = Bind(&TEditEndProductForm::DSStateChange);
}

TEditEndProductForm::~TEditEndProductForm() = default;

void TEditEndProductForm::FormCreate(TObject* Sender) {
    TKVBasePopEditShowForm::FormCreate(Sender);
    KVChild->RestoreTop = 160;
}

bool TEditEndProductForm::Editing() const {
    return EditDataSet && (EditDataSet->State() == dsEdit || EditDataSet->State() == dsInsert);
}

QString TEditEndProductForm::Field(const char* Name) const {
    if (!EditDataSet || !EditDataSet->Active())
        return {};
    TField* f = EditDataSet->FindField(QString::fromLatin1(Name));
    return f ? f->AsString() : QString();
}

void TEditEndProductForm::FormShow(TObject* Sender) {
    TKVBasePopEditShowForm::FormShow(Sender);
    SetTop(50);
    if (ListCheckData && ListCheckData->size() >= 2) {
        (*ListCheckData)[0].Control = Editors->IDEditor;
        (*ListCheckData)[1].Control = Editors->UnitEditor;
    }
    Editors->CostPriceAlwaysUsable = Rights.Manage;
    Editors->FollowState();
    ApplyFieldLayout();
    if (AddOnShow)
        Button_addClick(Button_add);
    ShowTypePath();
    if (Editing() && Editors->IDEditor->CanFocus())
        Editors->IDEditor->SetFocus();
}

void TEditEndProductForm::ApplyFieldLayout() {
    if (LayoutQuery && LayoutQuery->Active())
        Editors->ApplyLayout(*LayoutQuery);
}

void TEditEndProductForm::ShowTypePath() {
    const QString code = Field("ENDPRODUCT_TYPE_ID");
    QString path;
    if (!code.isEmpty())
        GetEndproductTypeFullName(code, path);
    Label240->SetCaption(path);
}

void TEditEndProductForm::Button_addClick(TObject* Sender) {
    const QString type = Field("ENDPRODUCT_TYPE_ID");
    if (EditDataSet && EditDataSet->Active() && !EditDataSet->IsEmpty() && !type.isEmpty())
        DefaultTypeID = type;
    TKVBasePopEditShowForm::Button_addClick(Sender);
    EditDataSet->FieldByName(QStringLiteral("ENDPRODUCT_TYPE_ID"))->SetAsString(DefaultTypeID);
    ShowTypePath();
    if (Editors->IDEditor->CanFocus())
        Editors->IDEditor->SetFocus();
}

void TEditEndProductForm::button_editClick(TObject* Sender) {
    TKVBasePopEditShowForm::button_editClick(Sender);
    if (Editing() && Editors->IDEditor->CanFocus())
        Editors->IDEditor->SetFocus();
}

void TEditEndProductForm::button_deleteClick(TObject* Sender) {
    TKVBasePopEditShowForm::button_deleteClick(Sender);
    ShowTypePath();
    if (ListCheckData && !ListCheckData->empty())
        (*ListCheckData)[0].Control = Editors->NameEditor;
    if (Editors->NameEditor->CanFocus())
        Editors->NameEditor->SetFocus();
}

void TEditEndProductForm::button_saveClick(TObject* Sender) {
    if (Editing()) {
        const TProductSaveRefusal refusal =
            ProductSaveRefusal(Editors->Labels[1]->Caption(), Editors->IDEditor->Text(), Editors->UnitEditor->Text(),
                               Field("ENDPRODUCT_TYPE_ID"));
        if (!refusal.Text.isEmpty()) {
            ShowWarning(refusal.Text);
            TControl* focus = refusal.FocusUnit ? static_cast<TControl*>(Editors->UnitEditor)
                                                : static_cast<TControl*>(Editors->IDEditor);
            if (refusal.Text != QLatin1String("必须选择产品类别") && focus->CanFocus())
                focus->SetFocus();
            return;
        }
    }
    TKVBasePopEditShowForm::button_saveClick(Sender);
}

void TEditEndProductForm::button1_firstClick(TObject* Sender) {
    TKVBasePopEditShowForm::button1_firstClick(Sender);
    ShowTypePath();
}
void TEditEndProductForm::button1_priorClick(TObject* Sender) {
    TKVBasePopEditShowForm::button1_priorClick(Sender);
    ShowTypePath();
}
void TEditEndProductForm::button1_nextClick(TObject* Sender) {
    TKVBasePopEditShowForm::button1_nextClick(Sender);
    ShowTypePath();
}
void TEditEndProductForm::button1_lastClick(TObject* Sender) {
    TKVBasePopEditShowForm::button1_lastClick(Sender);
    ShowTypePath();
}

void TEditEndProductForm::Button_TypeClick(TObject*) {
    if (!PickRecordType(TypePicker, EditDataSet))
        return;
    DefaultTypeID = TypePicker->SelectedNodeID;
    ShowTypePath();
}

void TEditEndProductForm::DSStateChange(TObject*) {
    Button_Type->SetEnabled(!Button_add->Enabled());
    Editors->FollowState();
}
