#include "ShowEndProductFormUnit.h"

#include "CodeTreeFunUnit.h"
#include "EndproductFieldLayoutUnit.h"
#include "FieldLayoutTableUnit.h"
#include "KVFunUnit.h"
#include "ListWindowStepsUnit.h"
#include "ModalDialogUnit.h"
#include "ProductAttachmentFormsUnit.h"
#include "ProductListRulesUnit.h"
#include "SetEndProductNoteFormUnit.h"
#include "SharedState.h"

namespace {
const QString StockGroup = QStringLiteral("产品库存管理");
const QString StockProgram = QStringLiteral("产品库存资料管理");

TSpeedButton* AddSpeed(TComponent* Owner, QWidget* Parent, const char* Name, const char* Caption, int Left) {
    auto* button = Add<TSpeedButton>(Owner, QString::fromLatin1(Name), Parent);
    button->SetBounds(Left, 7, 130, 27);
    button->SetCaption(QString::fromUtf8(Caption));
    return button;
}
}  // namespace

TShowEndProductForm::TShowEndProductForm(TComponent* AOwner) : TKVBasePopEditShowForm(AOwner) {
    SetName(QStringLiteral("ShowEndProductForm"));
    SetCaption(QStringLiteral("库存产品资料显示窗口"));
    SetClientSize(807, 264);
    Panel2->SetHeight(72);
    Panel3 = Add<TPanel>(this, "Panel3", this);          Panel3->SetAlign(alTop); Panel3->SetHeight(32);
    Label240 = Add<TLabel>(this, "Label240", Panel3);    Label240->SetBounds(5, 9, 797, 14);
    Label240->SetAlignment(taCenter);
    Panel1->SetHeight(160);
    QyMaster = Add<TKVQuery>(this, "QyMaster");
    QyMaster->SetDatabaseName(MainDatabaseName);
    SpeedButton2 = AddSpeed(this, Panel2, "SpeedButton2", "产品说明", 209);
    SpeedButton1 = AddSpeed(this, Panel2, "SpeedButton1", "产品图片资料", 339);
    SpeedButton3 = AddSpeed(this, Panel2, "SpeedButton3", "产品电子文档资料", 469);
    int left = 214;
    for (TBitBtn* b : {button1_first, button1_prior, button1_next, button1_last, button_close}) {
        b->SetBounds(left, 34, b->Width(), b->Height());
        left += 76;
    }
    for (TBitBtn* b : {Button_add, button_edit, button_delete, button_save, button_cancel, Button_Print, button_Ok})
        b->SetVisible(false);
    Editors = std::make_unique<TProductFieldEditors>(this, Panel1, DS);
    SpeedButton1->OnClick = Bind(&TShowEndProductForm::SpeedButton1Click);
    SpeedButton2->OnClick = Bind(&TShowEndProductForm::SpeedButton2Click);
    SpeedButton3->OnClick = Bind(&TShowEndProductForm::SpeedButton3Click);
}

TShowEndProductForm::~TShowEndProductForm() = default;

void TShowEndProductForm::FormCreate(TObject* Sender) {
    TKVBasePopEditShowForm::FormCreate(Sender);
    KVChild->GetProgramRights(StockGroup, StockProgram, CurrentUserID, Rights);
    KVChild->RestoreTop = 160;
}

void TShowEndProductForm::FormShow(TObject* Sender) {
    TKVBasePopEditShowForm::FormShow(Sender);
    SetTop(50);
    DS->SetDataSet(QyMaster);
    EditDataSet = SourceDataSet;
    if (LayoutQuery && LayoutQuery->Active()) Editors->ApplyLayout(*LayoutQuery);
    LoadShownProduct();
    if (Rights.Manage) {
        Editors->SellPriceEditor->SetButtonWidth(19);
        KeepCostPriceButton();
    } else {
        Editors->SellPriceEditor->SetButtonVisible(true);
        Editors->SellPriceEditor->SetButtonEnabled(false);
        Editors->SellPriceEditor->SetButtonWidth(0);
    }
    if (button_close->CanFocus()) button_close->SetFocus();
}

void TShowEndProductForm::KeepCostPriceButton() {
    if (!Rights.Manage) return;
    Editors->SellPriceEditor->SetButtonVisible(false);
    Editors->SellPriceEditor->SetButtonEnabled(true);
}

void TShowEndProductForm::LoadShownProduct() {
    const auto source = [this](const char* field) {
        if (!SourceDataSet || !SourceDataSet->Active()) return QString();
        TField* f = SourceDataSet->FindField(QString::fromLatin1(field));
        return f ? f->AsString() : QString();
    };
    QyMaster->CloseQuery();
    QyMaster->SQL().SetText(
        QStringLiteral("SELECT * FROM BOM_ENDPRODUCT_TABLE WHERE ENDPRODUCT_ID = :ID AND ENDPRODUCT_NAME = :NAME"));
    QyMaster->ParamByName(QStringLiteral("ID"))->SetAsString(source("ENDPRODUCT_ID"));
    QyMaster->ParamByName(QStringLiteral("NAME"))->SetAsString(source("ENDPRODUCT_NAME"));
    QyMaster->OpenQuery();
    QString path;
    const QString type = source("ENDPRODUCT_TYPE_ID");
    if (!type.isEmpty()) GetEndproductTypeFullName(type, path);
    Label240->SetCaption(path);
    KeepCostPriceButton();
}

void TShowEndProductForm::button1_firstClick(TObject* Sender) {
    TKVBasePopEditShowForm::button1_firstClick(Sender);
    LoadShownProduct();
}
void TShowEndProductForm::button1_priorClick(TObject* Sender) {
    TKVBasePopEditShowForm::button1_priorClick(Sender);
    LoadShownProduct();
}
void TShowEndProductForm::button1_nextClick(TObject* Sender) {
    TKVBasePopEditShowForm::button1_nextClick(Sender);
    LoadShownProduct();
}
void TShowEndProductForm::button1_lastClick(TObject* Sender) {
    TKVBasePopEditShowForm::button1_lastClick(Sender);
    LoadShownProduct();
}

bool TShowEndProductForm::NoProduct() const { return !QyMaster->GetActive() || QyMaster->IsEmpty(); }

QString TShowEndProductForm::Shown(const char* Field) const {
    return QyMaster->FieldByName(QString::fromLatin1(Field))->AsString();
}

void TShowEndProductForm::SpeedButton2Click(TObject*) {
    if (NoProduct()) {
        ShowWarning(QStringLiteral("没有产品记录,不能有产品说明资料"));
        return;
    }
    TButtonHeld held(SpeedButton2);
    auto* note = CreateForm<TSetEndProductNoteForm>(nullptr);
    note->OwnerRecordID = Shown("ENDPRODUCT_RECORD_ID");
    note->Rights.Add = false;
    ExecuteDialog(note);
}

void TShowEndProductForm::ShowAttachments(bool Documents, TSpeedButton* Button) {
    if (NoProduct()) {
        ShowWarning(Documents ? QStringLiteral("没有产品记录,不能有产品电子文档资料")
                              : QStringLiteral("没有产品记录,不能有产品图片资料"));
        return;
    }
    TButtonHeld held(Button);
    TSelectAttachmentForm* list =
        Documents ? static_cast<TSelectAttachmentForm*>(CreateForm<TSelectEndproductFileForm>(nullptr))
                  : CreateForm<TSelectEndproductPictureForm>(nullptr);
    list->OwnerCode = Shown("ENDPRODUCT_ID");
    list->OwnerName = Shown("ENDPRODUCT_NAME");
    list->OwnerRecordID = Shown("ENDPRODUCT_RECORD_ID");
    list->Rights.Add = false;
    ExecuteDialog(list);
}

void TShowEndProductForm::SpeedButton1Click(TObject*) { ShowAttachments(false, SpeedButton1); }
void TShowEndProductForm::SpeedButton3Click(TObject*) { ShowAttachments(true, SpeedButton3); }

// ---- the card service

void TProductCard::Execute() {
    if (!FSource || !FSource->Active() || FSource->IsEmpty()) return;
    if (FSource->State() == dsEdit || FSource->State() == dsInsert) {
        ShowWarning(QStringLiteral("必须先保存或取消新增的数据或修改后的数据"));
        return;
    }
    auto* card = CreateForm<TShowEndProductForm>(FOwner);
    if (!card->Rights.Browse) {
        card->Free();
        ShowWarningOwned(nullptr, QStringLiteral("您没有在程序\"") + StockProgram + QStringLiteral("\"中的权限"));
        return;
    }
    if (FLayout && (!FLayout->Active() || FLayout->IsEmpty())) {
        FillEmptyLayoutTable(EndproductFieldLayout());
        FLayout->CloseQuery();
        FLayout->OpenQuery();
    }
    card->LayoutQuery = FLayout;
    card->SourceDataSet = FSource;
    ExecuteDialog(card);
}
