#include "DecimalFormUnit.h"

#include "KVFunUnit.h"
#include "MoneyFunUnit.h"
#include "ProductsArraysUnit.h"
#include "SharedState.h"
#include "SysOptionsUnit.h"

QString DecimalNumberRefusal(const QString& Text) {
    const double decimals = MoneyTextToFloat(Text);
    if (decimals < 0) return QStringLiteral("金额小数位数不能小于零");
    if (decimals > 8) return QStringLiteral("金额小数位数不能大于八");
    return QString();
}

QStringList OfferedRoundRules() { return {QStringLiteral("四舍五入"), QStringLiteral("五舍六入")}; }

TDecimalForm::TDecimalForm(TComponent* AOwner) : TKVDForm(AOwner) {
    SetName(QStringLiteral("DecimalForm"));
    SetCaption(QStringLiteral("税率、金额小数位数及进位方式设置窗口"));
    SetClientSize(492, 295);
    Panel2 = Add<TPanel>(this, "Panel2", Panel1);                       Panel2->SetAlign(alTop); Panel2->SetHeight(50);
    Label1 = Add<TLabel>(this, "Label1", Panel2);                       Label1->SetBounds(4, 5, 52, 21);
    KVDBEdit1 = Add<TKVDBEdit>(this, "KVDBEdit1", Panel2);              KVDBEdit1->SetBounds(56, 2, 432, 21);
    Label2 = Add<TLabel>(this, "Label2", Panel2);                       Label2->SetBounds(4, 29, 52, 21);
    KVLDBComboEdit1 = Add<TKVLDBComboEdit>(this, "KVLDBComboEdit1", Panel2); KVLDBComboEdit1->SetBounds(56, 26, 72, 21);
    Label3 = Add<TLabel>(this, "Label3", Panel2);                       Label3->SetBounds(136, 29, 76, 21);
    KVDBEdit2 = Add<TKVDBEdit>(this, "KVDBEdit2", Panel2);              KVDBEdit2->SetBounds(212, 26, 40, 21);
    Label4 = Add<TLabel>(this, "Label4", Panel2);                       Label4->SetBounds(264, 29, 52, 21);
    KVDBComboBox1 = Add<TKVDBComboBox>(this, "KVDBComboBox1", Panel2);  KVDBComboBox1->SetBounds(316, 26, 172, 21);
    DBGrid1 = Add<TKVNDBGrid>(this, "DBGrid1", Panel1);                 DBGrid1->SetAlign(alClient);

    Label1->SetCaption(QStringLiteral("窗口名称"));
    Label2->SetCaption(QStringLiteral("开票税率"));
    Label3->SetCaption(QStringLiteral("金额小数位数"));
    Label4->SetCaption(QStringLiteral("进位方式"));
    KVDBEdit1->SetDataSource(DS);       KVDBEdit1->SetDataField(QStringLiteral("FORM_NAME"));
    KVDBEdit1->SetTag(2);
    KVLDBComboEdit1->SetDataSource(DS); KVLDBComboEdit1->SetDataField(QStringLiteral("SELL_TAX"));
    KVLDBComboEdit1->SetButtonCaption(QStringLiteral("%"));
    KVLDBComboEdit1->SetEditType(etFloat);
    KVDBEdit2->SetDataSource(DS);       KVDBEdit2->SetDataField(QStringLiteral("DECIMAL_NUMBER"));
    KVDBEdit2->SetEditType(etInteger);
    KVDBEdit2->SetMaxLength(1);
    KVDBComboBox1->SetDataSource(DS);   KVDBComboBox1->SetDataField(QStringLiteral("SET_ABANDON"));
    KVDBComboBox1->SetStyle(TComboBoxStyle::csDropDownList);
    for (const QString& rule : OfferedRoundRules()) KVDBComboBox1->Items().Add(rule);
    DBGrid1->SetDataSource(DS);
    Query->DBNGride = DBGrid1;
    Query->ActiveControl = QStringLiteral("KVDBEdit2");

    for (TToolButton* hidden : {button_add, button_delete, button_find, button_print, button_First, button_Prior,
                                button_next, button_Last, Button_Other, button_check})
        hidden->SetVisible(false);
    Query->BeforePost = Bind(&TDecimalForm::QueryBeforePost);
    DS->OnStateChange = Bind(&TDecimalForm::DSStateChange);
}

void TDecimalForm::FormCreate(TObject* Sender) {
    TKVDForm::FormCreate(Sender);
    FieldsData = std::make_shared<TFieldsDataArray>(TFieldsDataArray{
        ProductColumn("FORM_NAME", "窗口名称", true),
        ProductColumn("SELL_TAX", "税率", false, "N"),
        ProductColumn("DECIMAL_NUMBER", "小数位数", true, "N"),
        ProductColumn("SET_ABANDON", "进位方式", true),
        ProductColumn("CREATE_NAME", "建档人员", false),
        ProductColumn("CREATE_DATE", "建档日期", false, "D"),
        ProductColumn("EDIT_NAME", "修改人员", false),
        ProductColumn("EDIT_DATE", "修改日期", false, "D"),
    });
    (*FieldsData)[4].Visible = false;
    (*FieldsData)[5].Visible = false;
    TCheckData check;
    check.SqlPrefix = QStringLiteral("SELECT FORM_NAME FROM KV_DECIMAL_TABLE WHERE ");
    check.Pairs[0] = {QStringLiteral("FORM_NAME"), QStringLiteral("FORM_NAME"), {}, {}, QStringLiteral("C")};
    check.TriggerField = QStringLiteral("FORM_NAME");
    check.Message = QStringLiteral("窗口名称重复");
    check.IsDuplicateCheck = true;
    CheckData = std::make_shared<TCheckDataArray>(TCheckDataArray{check});
    EditData = std::make_shared<TEditDataArray>();

    Query->SQL().SetText(QStringLiteral("SELECT  *  FROM  KV_DECIMAL_TABLE"));
    Query->SetTableName(QStringLiteral("KV_DECIMAL_TABLE"));
    const QString columns = QStringLiteral(
        "FORM_NAME = :FORM_NAME, DECIMAL_NUMBER = :DECIMAL_NUMBER, SET_ABANDON = :SET_ABANDON, SELL_TAX = :SELL_TAX, "
        "EDIT_NAME = :EDIT_NAME, EDIT_DATE = :EDIT_DATE, CREATE_NAME = :CREATE_NAME, CREATE_DATE = :CREATE_DATE");
    UpdateSQL1->ModifySQL().SetText(QStringLiteral("UPDATE KV_DECIMAL_TABLE SET ") + columns +
                                    QStringLiteral(" WHERE FORM_NAME = :OLD_FORM_NAME"));
    UpdateSQL1->InsertSQL().SetText(QStringLiteral(
        "INSERT INTO KV_DECIMAL_TABLE (FORM_NAME, DECIMAL_NUMBER, SET_ABANDON, SELL_TAX, EDIT_NAME, EDIT_DATE, "
        "CREATE_NAME, CREATE_DATE) VALUES (:FORM_NAME, :DECIMAL_NUMBER, :SET_ABANDON, :SELL_TAX, :EDIT_NAME, "
        ":EDIT_DATE, :CREATE_NAME, :CREATE_DATE)"));
    UpdateSQL1->DeleteSQL().SetText(QStringLiteral("DELETE FROM KV_DECIMAL_TABLE WHERE FORM_NAME = :OLD_FORM_NAME"));
    Query->SetFieldsData(FieldsData);
    Query->SetCheckData(CheckData);
    Query->SetEditData(EditData);
    DBGrid1->SetFieldsData(FieldsData);
    DBGrid1->SetFillEmptyRows(true);
    GroupName = QStringLiteral("基本数据录入编辑");
    ProgramName = QStringLiteral("金额小数位数及进位方式设置");
    Query->OpenQuery();
}

void TDecimalForm::FormShow(TObject* Sender) {
    TKVDForm::FormShow(Sender);
    *EditData = EditStamps();
    DS->ApplyRights();
}

void TDecimalForm::button_editClick(TObject* Sender) {
    RefreshCurrentDate();
    *EditData = EditStamps();
    TKVDForm::button_editClick(Sender);
}

void TDecimalForm::QueryBeforePost(TDataSet*) {
    const QString refusal = DecimalNumberRefusal(KVDBEdit2->Text());
    if (refusal.isEmpty()) return;
    ShowWarning(refusal);
    if (KVDBEdit2->CanFocus()) KVDBEdit2->SetFocus();
    Abort();
}

void TDecimalForm::DSStateChange(TObject*) {
    const bool editing = Query->State() == dsEdit || Query->State() == dsInsert;
    KVChild->Options = editing ? TMoveOptions(moEnter) : TMoveOptions(moEnter | moUpDn);
}
