/*
 * Supplies field captions from layout tables and the base of a read-only popup list with a grid,
 * printing and export data. The caption functions search a layout dataset by field name, and the
 * client and provider ones use built-in texts when the layout has no rows. On showing, the form
 * rebuilds its column lists, hands them to the query and grid, and then loads the rows. ColumnList
 * feeds the grid while PrintFieldList feeds the export, and AddColumn fills both.
 */
#include "KVLayoutShowPopFormUnit.h"

#include <map>

#include "DataSetUnit.h"
#include "GridFooterValueUnit.h"
#include "ListFieldArraysUnit.h"
#include "ListWindowStepsUnit.h"
#include "SharedState.h"

namespace {

// A column the dataset lacks reads as empty text. Trimming lets padded names match in
// LayoutCaption.
QString RowText(TDataSet* Set, const char* Field) {
    TField* field = Set->FindField(QString::fromLatin1(Field));
    return field ? field->AsString().trimmed() : QString();
}

// A missing layout counts as empty. A closed one is opened as a side effect and left open.
bool LayoutEmpty(TDataSet* Layout) {
    if (!Layout)
        return true;
    if (!Layout->Active())
        Layout->Open();
    return Layout->IsEmpty();
}

// The built-in texts stand in for an empty layout only. If the layout has rows but none for this
// field, the result is empty and the built-in text is not used.
QString BuiltInOr(TDataSet* Layout, const QString& FieldName, const std::map<QString, QString>& BuiltIn) {
    if (LayoutEmpty(Layout)) {
        const auto it = BuiltIn.find(FieldName);
        return it == BuiltIn.end() ? QString() : it->second;
    }
    return LayoutCaption(Layout, FieldName);
}

}  // namespace

// The first matching row wins. The cursor ends on the first row, so a caller walking the same
// dataset loses its position.
QString LayoutCaption(TDataSet* Layout, const QString& FieldName) {
    if (LayoutEmpty(Layout))
        return {};
    QString caption;
    for (Layout->First(); !Layout->Eof(); Layout->Next())
        if (RowText(Layout, "FIELD_NAME") == FieldName) {
            caption = Layout->FieldByName(QStringLiteral("FIELD_DISPLAY_NAME"))->AsString();
            break;
        }
    Layout->First();
    return caption;
}

// Has no built-in texts, so a null or empty layout gives an empty caption.
QString GetHeaderCaption(TDataSet* HeaderLayout, const QString& FieldName) {
    return LayoutCaption(HeaderLayout, FieldName);
}

QString GetClientCaption(TDataSet* ClientLayout, const QString& FieldName) {
    static const std::map<QString, QString> builtIn = {
        {QStringLiteral("CLIENT_ID"), QStringLiteral("客户编号")},
        {QStringLiteral("CLIENT_NAME"), QStringLiteral("客户名称")},
        {QStringLiteral("CLIENT_REGION_NAME"), QStringLiteral("客户区域")},
        {QStringLiteral("TEXT_FIELD1"), QStringLiteral("客户类别")},
        {QStringLiteral("DATE_FIELD1"), QStringLiteral("投诉日期")},
        {QStringLiteral("CLIENT_PHONE"), QStringLiteral("联系电话")},
        {QStringLiteral("CLIENT_RELATION_NAME"), QStringLiteral("联系人员")},
        {QStringLiteral("TEXT_FIELD4"), QStringLiteral("邮编")},
        {QStringLiteral("CLIENT_ADD"), QStringLiteral("客户地址")},
        {QStringLiteral("TEXT_NOTE"), QStringLiteral("备注")},
    };
    return BuiltInOr(ClientLayout, FieldName, builtIn);
}

QString GetProviderCaption(TDataSet* ProviderLayout, const QString& FieldName) {
    static const std::map<QString, QString> builtIn = {
        {QStringLiteral("PROVIDER_ID"), QStringLiteral("厂商编号")},
        {QStringLiteral("PROVIDER_NAME"), QStringLiteral("厂商名称")},
        {QStringLiteral("PROVIDER_REGION_NAME"), QStringLiteral("厂商区域")},
        {QStringLiteral("TEXT_FIELD1"), QStringLiteral("厂商类别")},
        {QStringLiteral("DATE_FIELD1"), QStringLiteral("投诉日期")},
        {QStringLiteral("PROVIDER_PHONE"), QStringLiteral("联系电话")},
        {QStringLiteral("PROVIDER_RELATION_NAME"), QStringLiteral("联系人员")},
        {QStringLiteral("TEXT_FIELD4"), QStringLiteral("邮编")},
        {QStringLiteral("PROVIDER_ADD"), QStringLiteral("厂商地址")},
        {QStringLiteral("TEXT_NOTE"), QStringLiteral("备注")},
    };
    return BuiltInOr(ProviderLayout, FieldName, builtIn);
}

// The first non-empty text sticks: once Global is filled, later calls return it and ignore both
// Lookup and Default.
QString FillCaptionGlobal(QString& Global, const QString& Lookup, const QString& Default) {
    if (Global.isEmpty())
        Global = Lookup;
    if (Global.isEmpty())
        Global = Default;
    return Global;
}

TKVLayoutShowPopForm::TKVLayoutShowPopForm(TComponent* AOwner, const QString& FormName, const QString& LayoutTable)
    : TKVAppPopForm(AOwner) {
    SetName(FormName);
    SetConstraints({790, 450, 790, 450});
    SetBounds(Left(), Top(), 790, 450);
    Panel3->SetHeight(24);
    KV3DLabel1 = Add<TLabel>(this, "KV3DLabel1", Panel3);
    KV3DLabel1->SetBounds(5, 4, 775, 16);
    // Only printing and closing stay; a hidden button's key does nothing.
    for (TBitBtn* b : {button_add, button_edit, button_delete, button_save, button_cancel, button_find, button_Ok})
        b->SetVisible(false);
    Query->SetDatabaseName(MainDatabaseName);
    Query->SetFieldsData(FColumns);
    // Grid stays null when DBGrid is of another class, which is why later uses test it first.
    Grid = dynamic_cast<TKVNDBGrid*>(DBGrid);
    if (Grid) {
        Grid->SetFooterRowCount(1);
        Grid->SetSumListActive(true);
        Grid->SetFillEmptyRows(true);
        Grid->SetLayoutWithOrder(true);
        Grid->LayoutFormName = FormName;
        Grid->LayoutTableName = LayoutTable;
        Grid->LayoutDatabaseName = MainDatabaseName;
        // Query and Grid get the same FColumns, which ApplyColumns later refills.
        Grid->SetFieldsData(FColumns);
        RestoreLayoutOnRightClick(Grid);
    }
}

void TKVLayoutShowPopForm::FormShow(TObject* Sender) {
    // The user is read at each showing, not in the constructor, so the layout belongs to whoever
    // is current then.
    if (Grid)
        Grid->LayoutUserID = CurrentUserID;
    // Saved and put back around the inherited FormShow, so that a title set there does not replace
    // this window's own.
    const QString caption = Caption();
    TKVAppPopForm::FormShow(Sender);
    SetCaption(caption);
    ShowCentredCaption(KV3DLabel1, Panel3, KV3DLabel1->Caption());
    ArrangeFields();
    // AddColumn only appends, so without clearing, a second showing would add its columns behind
    // those of the first.
    ColumnList.clear();
    PrintFieldList.clear();
    BuildColumns();
    ApplyColumns();
    LoadRows();
}

// The returned reference points into ColumnList, so the caller can still adjust the entry. Changes
// reach the grid only if made before ApplyColumns copies the list. Printed is independent of
// Visible: a hidden column can still be exported.
TFieldsData& TKVLayoutShowPopForm::AddColumn(const QString& Field, const QString& Caption, int Width,
                                             const QString& Type, const QString& Footer, bool Visible, bool Printed) {
    TFieldsData entry;
    entry.FieldName = Field;
    entry.Caption = Caption;
    entry.DisplayWidth = Width;
    entry.DataType = Type;
    entry.Footer = Footer;
    entry.Visible = Visible;
    if (Printed)
        PrintFieldList.push_back({Field, Caption, QStringLiteral("D"), false, true});
    ColumnList.push_back(entry);
    return ColumnList.back();
}

void TKVLayoutShowPopForm::ApplyColumns() {
    *FColumns = ColumnList;
    Query->SetFieldsData(FColumns);
    if (Grid) {
        Grid->SetFieldsData(FColumns);
        // Marks the grid's layout as not yet applied, since the columns have just been replaced.
        Grid->SetLayoutApplied(false);
    }
}

void TKVLayoutShowPopForm::OpenStatement(const QString& Sql, const TSqlParams& Params) {
    Query->CloseQuery();
    Query->SQL().SetText(Sql);
    // Values whose name does not occur among the statement's parameters are skipped silently. The
    // text has to be set first, as the parameters belong to it.
    for (const auto& [name, value] : Params)
        if (TParam* param = Query->Params().FindParam(name))
            param->SetValue(value);
    // The destructor lays the grid out again when the function is left, whether OpenQuery returns
    // or throws. Being declared after the binding, it does not run if an earlier line throws.
    struct TLayOutAgain {
        TKVLayoutShowPopForm* F;
        ~TLayOutAgain() {
            if (F->Grid)
                ReapplyGridLayout(F->Grid, F->Query);
        }
    } again{this};
    Query->OpenQuery();
}

TExcelFieldArray TKVLayoutShowPopForm::ExcelFields() const { return ExcelFieldsOf(PrintFieldList); }

// Returns one entry per field in the same order, so the footer lines up with the columns. Only
// names containing _MONEY or NumberPart are looked up in the grid; the others, and all of them
// without a grid, get an empty value.
TExcelFieldArray TKVLayoutShowPopForm::ExcelFooter(const TExcelFieldArray& Fields, const QString& NumberPart) const {
    TExcelFieldArray footer;
    for (const TExcelFieldName& f : Fields) {
        QString value;
        if (Grid && (f.Name.contains(QLatin1String("_MONEY")) || f.Name.contains(NumberPart)))
            GetGridFooterValue(Grid, f.Name, value);
        footer.push_back({f.Name, value});
    }
    return footer;
}
