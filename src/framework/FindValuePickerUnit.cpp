/*
 * Runs the picker windows behind a search and turns the user's choice into a text to show and a
 * second text for the query. Value carries the first; ID carries the second, which may be a
 * finished condition, a plain value or a marker. The pure builders assemble the SQL, while the
 * Pick routines show a window and fill Value and ID after OK. In the phone, tree and provider name
 * pickers true means that nothing was picked and false that the values are set.
 */
#include "FindValuePickerUnit.h"

#include <memory>

#include "ApplicationUnit.h"
#include "ChoiceFunUnit.h"
#include "CodeTreeFunUnit.h"
#include "KVFindConditionUnit.h"
#include "KVFunUnit.h"
#include "PhoneMatchUnit.h"
#include "SelectClientRegionFormUnit.h"
#include "SelectEmployeeFormUnit.h"
#include "SelectEndproductTypeFormUnit.h"
#include "SelectFindNumberFormUnit.h"
#include "SelectFormUnit.h"
#include "SelectPhoneFormUnit.h"
#include "SelectProviderRegionFormUnit.h"
#include "SetStatusFormUnit.h"
#include "SharedState.h"
#include "ShowPictureFormUnit.h"
#include "SqlLikeUnit.h"

namespace {
// Frees a window when the pick ends, however it ends.
template <class T>
struct TFormDeleter {
    void operator()(T* form) const { form->Free(); }
};
template <class T>
using TFormPtr = std::unique_ptr<T, TFormDeleter<T>>;

template <class T>
TFormPtr<T> MakePicker() {
    return TFormPtr<T>(CreateForm<T>(Application));
}

// Closing the window in any way other than OK counts as a cancel.
bool ShowInFront(TForm* Form) {
    ForceWindowFocus(Form);
    return Form->ShowModal() == mrOk;
}

// A grid picker over Sql with the caption of each column; nullptr after the warning when the
// statement finds no row.
TFormPtr<TSelectForm> OpenGridPicker(const QString& Sql, const QStringList& Captions, const QString& NoRow) {
    auto picker = MakePicker<TSelectForm>();
    picker->DBGrid->SetColor(DefaultEditColor);
    picker->Query_Select->SetDatabaseName(MainDatabaseName);
    picker->Query_Select->SQL().SetText(Sql);
    picker->Query_Select->Open();
    // Captions go to the columns by position, and the loop stops at the shorter of the two lists,
    // so a surplus column keeps its own label.
    for (int i = 0; i < Captions.size() && i < picker->Query_Select->FieldCount(); ++i)
        picker->Query_Select->Fields(i)->SetDisplayLabel(Captions[i]);
    if (picker->Query_Select->IsEmpty()) {
        // The picker and its query are freed before the warning waits for the user; the empty
        // pointer tells the caller to stop.
        picker.reset();
        ShowWarning(NoRow);
    }
    return picker;
}

// A cancel returns true and leaves Value and ID untouched. After OK, Value holds the trimmed
// number and ID the complete condition on Column.
bool PickPhoneFilter(const QString& Column, QString& Value, QString& ID, const QString& Alias) {
    auto dialog = MakePicker<TSelectPhoneForm>();
    if (!ShowInFront(dialog.get())) return true;
    const QString number = dialog->PhoneEdit->Text().trimmed();
    Value = number;
    ID = PhoneFilterCondition(Column, number, Alias);
    return false;
}

template <class TPicker>
bool PickTreeFilter(TPicker* Picker, QString& Value, QString& ID, const QString& Alias,
                    void (*Build)(const QString&, int, const QString&, QString&)) {
    // The window belongs to the caller and is not freed here, unlike those from MakePicker; a null
    // one counts as a cancel.
    if (!Picker || !ShowInFront(Picker)) return true;
    TTreeNode* node = Picker->KVTreeView->Selected();
    QString filter;
    // Without a selected node the level is passed as 0. Build is the one thing in which the region
    // and type pickers differ here.
    Build(Picker->SelectedNodeID, node ? node->Level() : 0, Alias, filter);
    ID = filter;
    Value = Picker->SelectedNodeName;
    return false;
}
}  // namespace

// Only Value goes through LikeCondition. Column and Table enter the statement as they are, so they
// must be plain identifiers set by the program.
QString ValueListPickSql(const QString& Column, const QString& Table, const QString& Value) {
    return QStringLiteral("SELECT ") + Column + QStringLiteral(" FROM ") + Table + QStringLiteral(" WHERE ") +
           LikeCondition(Column, QStringLiteral("%"), Value, QStringLiteral("%")) + QStringLiteral(" ORDER BY ") + Column;
}

QString ProviderNamePickSql(const QString& Value) {
    return QStringLiteral("SELECT PROVIDER_ID,PROVIDER_NAME FROM KV_PROVIDER_TABLE WHERE ") +
           LikeCondition(QStringLiteral("PROVIDER_NAME"), QStringLiteral("%"), Value, QStringLiteral("%")) +
           QStringLiteral(" ORDER BY PROVIDER_NAME");
}

// Finds the number as a whole entry in a column where each entry has a blank before it. For 123
// the patterns are "% 123 %" and "% 123", the second for the last entry, so a stored " 5123" does
// not match. The outer brackets keep the OR together when the condition is joined to others with
// AND.
QString PhoneFilterCondition(const QString& Column, const QString& Number, const QString& Alias) {
    const QString column = Alias.isEmpty() ? Column : Alias + QLatin1Char('.') + Column;
    const QString blank = QStringLiteral(" ");
    return QLatin1Char('(') + LikeCondition(column, QStringLiteral("%") + blank, Number, blank + QStringLiteral("%")) +
           QStringLiteral(" OR ") + LikeCondition(column, QStringLiteral("%") + blank, Number, QString()) +
           QLatin1Char(')');
}

namespace {
// Empty text gives an empty condition and the bare label; otherwise the label spells out the
// caption, the relation and the text.
TProductPickCondition ProductPickCondition(const QString& Text, const QString& Caption, const QString& Relation,
                                           const QString& Condition) {
    const QString label = QStringLiteral("查找条件：");
    if (Text.isEmpty()) return {QString(), label};
    return {Condition, label + Caption + Relation + Text};
}
}  // namespace

// Trimmed once at the start, so the label and the condition show the same text: A1 gives
// ENDPRODUCT_ID = 'A1'.
TProductPickCondition ProductNumberPickCondition(const QString& Text) {
    const QString text = Text.trimmed();
    return ProductPickCondition(text, EndproductIDCaption, QStringLiteral(" 等于 "),
                                QStringLiteral("ENDPRODUCT_ID = ") + QuotedStr(text));
}

TProductPickCondition ProductNamePickCondition(const QString& Text) {
    const QString text = Text.trimmed();
    return ProductPickCondition(
        text, EndproductNameCaption, QStringLiteral(" 相似 "),
        LikeCondition(QStringLiteral("ENDPRODUCT_NAME"), QStringLiteral("%"), text, QStringLiteral("%")));
}

// Name and number are compared together because two employees may share a name. QuotedStr doubles
// a quote inside either value, so the literal stays closed.
QString EmployeeFilterCondition(const QString& Name, const QString& ID) {
    return QStringLiteral("EMPLOYEE_NAME = ") + QuotedStr(Name) + QStringLiteral(" AND EMPLOYEE_ID = ") + QuotedStr(ID);
}

// Looks for one text as an exact client code, as part of either name, or as a phone number. The
// text travels in parameters, not in the SQL.
TBoundCondition ClientSearchCondition(const QString& Text) {
    const QString text = Text.trimmed();
    const TPhoneMatch phone = PhoneMatchCondition(QStringLiteral("CLIENT_PHONE_NEW"), text,
                                                  QStringLiteral("CLIENT_FIND_PHONE"));
    const QString part = QStringLiteral("CLIENT_FIND_PART");
    TBoundCondition c;
    c.Condition = QStringLiteral("(CLIENT_ID = :CLIENT_FIND_TEXT OR ") +
                  LikeParamCondition(QStringLiteral("CLIENT_NAME"), part) + QStringLiteral(" OR ") +
                  LikeParamCondition(QStringLiteral("CLIENT_RELATION_NAME"), part) + QStringLiteral(" OR ") +
                  phone.Condition + QLatin1Char(')');
    // CLIENT_FIND_PART stands twice in the condition but is listed once, since both places share
    // the name. The phone match brings its own parameters, which have to be bound along with
    // these.
    c.Params = {{QStringLiteral("CLIENT_FIND_TEXT"), Variant(text)},
                {part, Variant(LikeBindPattern(QStringLiteral("%"), text, QStringLiteral("%")))}};
    c.Params.insert(c.Params.end(), phone.Params.begin(), phone.Params.end());
    return c;
}

// Gives the same number in two forms: a condition with parameters to bind, and a self-contained
// condition text without an alias.
TCallerPhoneCondition CallerPhoneCondition(const QString& Number, const QString& Column) {
    const QString number = Number.trimmed();
    const TPhoneMatch match = PhoneMatchCondition(Column, number, QStringLiteral("CALLER_PHONE"));
    return {match.Condition, match.Params, PhoneFilterCondition(Column, number, QString())};
}

void PickTextFieldValue(const QString& Column, const QString& Table, QString& Value, QString& ID,
                        const QString& Caption) {
    // Value works both ways: on entry it narrows the list, and after OK it holds the picked text.
    // With no row found or a cancel, Value and ID stay as they were.
    auto picker = OpenGridPicker(ValueListPickSql(Column, Table, Value), {Caption},
                                 QStringLiteral("不能找到符合查找条件的") + Caption);
    if (!picker || !ShowInFront(picker.get())) return;
    ID = QStringLiteral("0");
    Value = picker->Query_Select->FieldByName(Column)->AsString();
}

// Defines one picker for each entry of the list. The # operator turns Column and Table into
// strings, so an entry names them as bare words.
#define ZZ_DEFINE_VALUE_LIST_PICKER(Routine, Column, Table)                                      \
    void Routine(QString& Value, QString& ID, const QString& Caption) {                          \
        PickTextFieldValue(QStringLiteral(#Column), QStringLiteral(#Table), Value, ID, Caption); \
    }
// A further value list picker needs only a new entry in this list, not a body here.
ZZ_VALUE_LIST_PICKERS(ZZ_DEFINE_VALUE_LIST_PICKER)
#undef ZZ_DEFINE_VALUE_LIST_PICKER

bool PickClientPhoneFilter(QString& Value, QString& ID, const QString& Alias) {
    return PickPhoneFilter(QStringLiteral("CLIENT_PHONE_NEW"), Value, ID, Alias);
}

// Chooses the picker by field name; a name that matches nothing leaves Value and ID alone.
void PickClientFindValue(QString& Value, QString& ID, const QString& FieldName) {
    using TPicker = void (*)(QString&, QString&, const QString&);
    // Pickers and captions are matched by index, so both arrays must keep the same order: index 0
    // serves CLIENT_TEXT_FIELD1.
    static const TPicker pickers[] = {PickClientTextField1, PickClientTextField2, PickClientTextField3,
                                      PickClientTextField4, PickClientTextField5, PickClientTextField6};
    const QString* captions[] = {&ClientTextField1Caption, &ClientTextField2Caption, &ClientTextField3Caption,
                                 &ClientTextField4Caption, &ClientTextField5Caption, &ClientTextField6Caption};
    if (FieldName == QLatin1String("CLIENT_PHONE")) {
        // The field is called CLIENT_PHONE but the search runs on CLIENT_PHONE_NEW. The result is
        // dropped, so a cancel shows only as unchanged values.
        PickClientPhoneFilter(Value, ID, QString());
        return;
    }
    for (int i = 0; i < 6; ++i)
        if (FieldName == QStringLiteral("CLIENT_TEXT_FIELD%1").arg(i + 1))
            pickers[i](Value, ID, *captions[i]);
}

// Works like PickClientFindValue: index 0 of both arrays belongs to PROVIDER_TEXT_FIELD1, and
// PROVIDER_PHONE is searched in PROVIDER_PHONE_NEW.
void PickProviderFindValue(QString& Value, QString& ID, const QString& FieldName) {
    using TPicker = void (*)(QString&, QString&, const QString&);
    static const TPicker pickers[] = {PickProviderTextField1, PickProviderTextField2, PickProviderTextField3,
                                      PickProviderTextField4, PickProviderTextField5, PickProviderTextField6};
    const QString* captions[] = {&ProviderTextField1Caption, &ProviderTextField2Caption, &ProviderTextField3Caption,
                                 &ProviderTextField4Caption, &ProviderTextField5Caption, &ProviderTextField6Caption};
    if (FieldName == QLatin1String("PROVIDER_PHONE")) {
        PickProviderPhoneFilter(Value, ID, QString());
        return;
    }
    for (int i = 0; i < 6; ++i)
        if (FieldName == QStringLiteral("PROVIDER_TEXT_FIELD%1").arg(i + 1))
            pickers[i](Value, ID, *captions[i]);
}

bool PickProviderPhoneFilter(QString& Value, QString& ID, const QString& Alias) {
    return PickPhoneFilter(QStringLiteral("PROVIDER_PHONE_NEW"), Value, ID, Alias);
}

bool PickProviderName(QString& Value, QString& ID) {
    // The captions follow the column order of ProviderNamePickSql, number first and name second;
    // change the two together.
    auto picker = OpenGridPicker(ProviderNamePickSql(Value), {ProviderIDCaption, ProviderNameCaption},
                                 QStringLiteral("厂商资料数据库中不能找到符合查找条件的厂商记录"));
    if (!picker || !ShowInFront(picker.get())) return true;
    // Both outputs receive the provider's name; the number is only shown in the grid.
    Value = ID = picker->Query_Select->FieldByName(QStringLiteral("PROVIDER_NAME"))->AsString();
    return false;
}

bool PickClientRegionFilter(TSelectClientRegionForm* Picker, QString& Value, QString& ID, const QString& Alias) {
    return PickTreeFilter(Picker, Value, ID, Alias, &BuildClientRegionFilter);
}

bool PickProviderRegionFilter(TSelectProviderRegionForm* Picker, QString& Value, QString& ID, const QString& Alias) {
    return PickTreeFilter(Picker, Value, ID, Alias, &BuildProviderRegionFilter);
}

bool PickEndproductTypeFilter(TSelectEndproductTypeForm* Picker, QString& Value, QString& ID, const QString& Alias) {
    return PickTreeFilter(Picker, Value, ID, Alias, &BuildEndproductTypeFilter);
}

void PickStockNumberCondition(QString& Value, QString& ID, const QString& FieldCaption, const QString& StockCaption) {
    const int choice =
        ChooseOneOfTwo(QStringLiteral("选择库存数量"), QStringLiteral("输入查找数量"), QStringLiteral("查找操作选择"));
    if (choice == 1) {
        auto chooser = MakePicker<TSetStatusForm>();
        chooser->SetCaption(FieldCaption + QStringLiteral("查找"));
        chooser->KVComboBox1->Items().Add(StockCaption);
        if (ShowInFront(chooser.get())) {
            Value = StockCaption;
            // ID becomes a marker for the stock column here, where the typed branch below stores a
            // number text.
            ID = FindStockColumnCode;
        }
        return;
    }
    auto input = MakePicker<TSelectFindNumberForm>();
    // Value and ID get the same text, as returned by TypedNumberText.
    if (ShowInFront(input.get())) Value = ID = TypedNumberText(input->YearEdit->Text());
}

void ShowPictureFile(const QString& Caption, const QString& FileName, const QString& TitleName) {
    auto viewer = MakePicker<TShowPictureForm>();
    viewer->SetCaption(Caption);
    // The picture is loaded before the window is shown, so a file that cannot be read brings up
    // only the warning.
    if (viewer->LoadPicture(FileName, TitleName))
        ShowInFront(viewer.get());
    else
        ShowWarning(QStringLiteral("图片文件打开错误"));
}

void PickEmployeeName(TSelectEmployeeForm* Picker, QString& Value, QString& ID) {
    if (!Picker || !ShowInFront(Picker)) return;
    const QString name = Picker->Query_Select->FieldByName(QStringLiteral("EMPLOYEE_NAME"))->AsString();
    Value = name;
    // Doubles the quotes inside the name and adds the closing quote but no opening one: O'Neil
    // becomes O''Neil'. The SQL in front of ID has to supply the opening quote.
    ID = QString(name).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

// The result is true on each path, so the caller recognises a pick by SqlText: it is emptied first
// and filled only after OK, while DisplayText keeps its old value on a cancel.
bool PickEmployeeFilter(TSelectEmployeeForm* Picker, QString& DisplayText, QString& SqlText) {
    SqlText.clear();
    if (!Picker || !ShowInFront(Picker)) return true;
    TKVQuery* row = Picker->Query_Select;
    const QString name = row->FieldByName(QStringLiteral("EMPLOYEE_NAME"))->AsString();
    DisplayText = name;
    SqlText = EmployeeFilterCondition(name, row->FieldByName(QStringLiteral("EMPLOYEE_ID"))->AsString());
    return true;
}
