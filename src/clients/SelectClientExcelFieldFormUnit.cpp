#include "SelectClientExcelFieldFormUnit.h"

#include "DialogControlsUnit.h"
#include "KVFunUnit.h"
#include "KVQueryUnit.h"
#include "SharedState.h"

TSelectClientExcelFieldForm::TSelectClientExcelFieldForm(TComponent* AOwner) : TKVBaseForm(AOwner) {
    SetName(QStringLiteral("SelectClientExcelFieldForm"));
    SetCaption(QStringLiteral("EXCEL导入字段设置窗口"));
    SetPosition(TPosition::poScreenCenter);
    SetClientSize(470, 360);
    Label1 = Add<TLabel>(this, "Label1", this);                  Label1->SetBounds(16, 12, 120, 16);
    Label1->SetCaption(QStringLiteral("EXCEL字段"));
    Label2 = Add<TLabel>(this, "Label2", this);                  Label2->SetBounds(248, 12, 120, 16);
    Label2->SetCaption(QStringLiteral("客户字段"));
    KVComboBox1 = Add<TKVComboBox>(this, "KVComboBox1", this);   KVComboBox1->SetBounds(16, 30, 180, 21);
    KVComboBox2 = Add<TKVComboBox>(this, "KVComboBox2", this);   KVComboBox2->SetBounds(248, 30, 180, 21);
    KVListBox1 = Add<TKVListBox>(this, "KVListBox1", this);      KVListBox1->SetBounds(16, 58, 180, 210);
    KVListBox2 = Add<TKVListBox>(this, "KVListBox2", this);      KVListBox2->SetBounds(248, 58, 180, 210);
    Button_Right1 = Add<TSpeedButton>(this, "Button_Right1", this); Button_Right1->SetBounds(204, 110, 36, 26);
    Button_Right1->SetCaption(QStringLiteral("+"));
    Button_Right1->SetHint(QStringLiteral("增加导入字段"));
    SpeedButton1 = Add<TSpeedButton>(this, "SpeedButton1", this); SpeedButton1->SetBounds(204, 150, 36, 26);
    SpeedButton1->SetCaption(QStringLiteral("-"));
    SpeedButton1->SetHint(QStringLiteral("删除导入字段"));
    Label3 = Add<TLabel>(this, "Label3", this);                  Label3->SetBounds(16, 276, 440, 16);
    Label3->SetCaption(QStringLiteral("注意: 客户的日期字段只能导入Excel 里的日期资料,数据字段只能导入Excel 里"));
    Label3->SetFontColor(clRed);
    Label4 = Add<TLabel>(this, "Label4", this);                  Label4->SetBounds(16, 294, 440, 16);
    Label4->SetCaption(QStringLiteral("的数据资料,字符字段可以导入任意类型的资料,包括日期和数据资料。"));
    Label4->SetFontColor(clRed);
    Button_ok = Add<TButton>(this, "Button_ok", this);           Button_ok->SetBounds(150, 322, 75, 25);
    Button_ok->SetCaption(QStringLiteral("确定"));
    Button_ok->SetCancel(true);
    Button_Close = Add<TButton>(this, "Button_Close", this);     Button_Close->SetBounds(245, 322, 75, 25);
    Button_Close->SetCaption(QStringLiteral("关闭"));
    for (TKVComboBox* combo : {KVComboBox1, KVComboBox2})
        combo->SetStyle(TComboBoxStyle::csDropDownList);

    Button_Right1->OnClick = Bind(&TSelectClientExcelFieldForm::Button_Right1Click);
    SpeedButton1->OnClick = Bind(&TSelectClientExcelFieldForm::SpeedButton1Click);
    KVListBox1->OnClick = Bind(&TSelectClientExcelFieldForm::KVListBox1Click);
    KVListBox2->OnClick = Bind(&TSelectClientExcelFieldForm::KVListBox2Click);
    Button_ok->OnClick = Bind(&TSelectClientExcelFieldForm::Button_okClick);
    Button_Close->OnClick = Bind(&TSelectClientExcelFieldForm::Button_CloseClick);
}

void TSelectClientExcelFieldForm::FormCreate(TObject* Sender) {
    TKVBaseForm::FormCreate(Sender);
    Map = {};
}

void TSelectClientExcelFieldForm::FormShow(TObject* Sender) {
    TKVBaseForm::FormShow(Sender);
    SetEditColours(KVComboBox1, KVComboBox1);
    SetEditColours(KVComboBox2, KVComboBox2);
    for (TKVListBox* list : {KVListBox1, KVListBox2}) {
        list->SetColor(DefaultEditColor);
        list->SetColorOnFocus(DefaultEditColor);
    }
    ReadImportMapFields(LayoutQuery, Map);
    KVComboBox2->Items().Clear();
    for (const QString& caption : Map.Captions)
        KVComboBox2->Items().Add(caption);
    KVComboBox1->Items().Clear();
    if (SheetTable)
        for (int c = 0; c < SheetTable->FieldCount(); ++c)
            KVComboBox1->Items().Add(SheetTable->Fields(c)->FieldName());
    if (MappingQuery) {
        MappingQuery->CloseQuery();
        MappingQuery->SQL().SetText(ImportMapSelect);
        MappingQuery->OpenQuery();
    }
    ReadImportMapPairs(MappingQuery, Map);
    ShowPairs();
}

void TSelectClientExcelFieldForm::FormDestroy(TObject* Sender) { TKVBaseForm::FormDestroy(Sender); }

void TSelectClientExcelFieldForm::ShowPairs() {
    KVListBox1->Items().Clear();
    KVListBox2->Items().Clear();
    for (const QString& column : Map.ExcelColumns)
        KVListBox1->Items().Add(column);
    for (const QString& caption : Map.ClientCaptions)
        KVListBox2->Items().Add(caption);
}

void TSelectClientExcelFieldForm::Button_Right1Click(TObject*) {
    if (KVComboBox1->Items().Count() == 0 || KVComboBox2->Items().Count() == 0)
        return;
    const TImportPairRefusal refusal = ImportPairRefusal(Map, KVComboBox1->Text(), KVComboBox2->Text());
    if (!refusal.Text.isEmpty()) {
        TControl* focus = refusal.Focus == TImportMapFocus::ExcelCombo    ? static_cast<TControl*>(KVComboBox1)
                          : refusal.Focus == TImportMapFocus::ClientCombo ? KVComboBox2
                                                                          : nullptr;
        if (focus)
            Refuse(focus, refusal.Text);
        else
            ShowWarning(refusal.Text);
        return;
    }
    Map.ExcelColumns << KVComboBox1->Text();
    Map.ClientCaptions << KVComboBox2->Text();
    KVListBox1->Items().Add(KVComboBox1->Text());
    KVListBox2->Items().Add(KVComboBox2->Text());
}

void TSelectClientExcelFieldForm::SpeedButton1Click(TObject*) {
    const int row = KVListBox1->ItemIndex();
    if (row < 0 || row >= Map.ExcelColumns.size())
        return;
    Map.ExcelColumns.removeAt(row);
    KVListBox1->Items().Delete(row);
    const int other = KVListBox2->ItemIndex();
    if (other >= 0 && other < Map.ClientCaptions.size()) {
        Map.ClientCaptions.removeAt(other);
        KVListBox2->Items().Delete(other);
    }
}

void TSelectClientExcelFieldForm::KVListBox1Click(TObject*) {
    const int row = KVListBox1->ItemIndex();
    if (row < KVListBox2->Items().Count() && KVListBox2->ItemIndex() != row)
        KVListBox2->SetItemIndex(row);
}

void TSelectClientExcelFieldForm::KVListBox2Click(TObject*) {
    const int row = KVListBox2->ItemIndex();
    if (row < KVListBox1->Items().Count() && KVListBox1->ItemIndex() != row)
        KVListBox1->SetItemIndex(row);
}

void TSelectClientExcelFieldForm::Button_okClick(TObject*) {
    const QString refusal = RewriteImportMap(MappingQuery, Map);
    if (!refusal.isEmpty()) {
        ShowWarning(refusal);
        return;
    }
    SetModalResult(mrOk);
}

void TSelectClientExcelFieldForm::Button_CloseClick(TObject*) { Close(); }
