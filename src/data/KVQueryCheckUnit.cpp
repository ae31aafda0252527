#include "KVQueryCheckUnit.h"

#include <QWidget>
#include <functional>
#include <memory>

#include "ConvertUnit.h"
#include "KVFunUnit.h"
#include "KVQuerySqlUnit.h"
#include "KVQueryUnit.h"

namespace KVQueryCheck {

namespace {

const QString MsgCheckFailed = QStringLiteral("数据库操作过程发生错误");

void FocusControlOr(TKVQuery& query, QWidget* control, const QString& fieldName) {
    if (control)
        control->setFocus();
    else
        query.FocusFieldControl(fieldName);
}

bool IsDataType(const TFieldsData& entry, const char16_t* type) {
    return QStringView(entry.DataType).trimmed().compare(QStringView(type), Qt::CaseInsensitive) == 0;
}

// Whether the entry's field has a check: a required value, a number or a date.
bool HasFieldCheck(const TFieldsData& entry) {
    return entry.Required || IsDataType(entry, u"N") || IsDataType(entry, u"D");
}

// The message of a field that fails its check, '' when it passes. A date text is normalised.
QString FieldCheckMessage(const TFieldsData& entry, TField& field) {
    const QString text = field.AsString();
    const QString trimmed = text.trimmed();
    if (entry.Required && text.isEmpty() && ControlText(entry.Control).isEmpty())
        return entry.Caption + QStringLiteral("必须有一个值");
    if (IsDataType(entry, u"N") && !trimmed.isEmpty() && !TryStrToFloat(trimmed))
        return entry.Caption + QStringLiteral("是错误的数据");
    if (IsDataType(entry, u"D") && !trimmed.isEmpty()) {
        const QString iso = IsoDateText(trimmed);
        if (iso.isEmpty()) return entry.Caption + QStringLiteral("是错误的数据");
        field.SetAsString(iso);
    }
    return {};
}

// The field checks in array order; False after the first failure's message.
bool CheckFields(TKVQuery& query) {
    for (const TFieldsData& entry : *query.FieldsData()) {
        if (!HasFieldCheck(entry)) continue;
        TField* field = query.FindField(entry.FieldName);
        if (!field) continue;
        const QString message = FieldCheckMessage(entry, *field);
        if (!message.isEmpty()) {
            ShowWarning(message);
            FocusControlOr(query, entry.Control, entry.FieldName);
            return false;
        }
    }
    return true;
}

void FillFromResult(TKVQuery& query, const TCheckData& check, const TQuery* found) {
    const QStringList names = check.FillFields.split(QLatin1Char(','));
    for (int i = 0; i < names.size(); ++i) {
        const QString value = found && i < found->FieldCount() ? found->Fields(i)->AsString() : QString();
        query.FieldByName(names[i].trimmed())->SetAsString(value);
    }
}

// Opens a check statement with its values bound; nullptr after showing the error when the
// database refuses it.
std::unique_ptr<TQuery> OpenCheck(const TKVQuery& query, const TBoundSql& sql) {
    try {
        return OpenParamQuery(query.DatabaseName(), sql.Sql, sql.Params);
    } catch (const std::exception&) {
        ShowWarning(MsgCheckFailed);
        return nullptr;
    }
}

// Runs one check; False after its message (or a No) when the save must stop.
bool RunCheck(TKVQuery& query, int index) {
    const TCheckData& check = query.CheckData()->at(static_cast<size_t>(index));
    bool changed = false;
    TBoundSql sql = BuildBoundCheckSql(query, changed, index);
    if (sql.Sql.isEmpty() || (check.IsDuplicateCheck && !changed)) return true;
    std::unique_ptr<TQuery> result = OpenCheck(query, sql);
    if (!result) return false;
    bool failed = check.IsDuplicateCheck ? !result->IsEmpty() : result->IsEmpty();
    // Only a number the component generated for a new record is drawn anew; a value the user typed
    // (or an edited record's) is the user's and gets the message.
    if (failed && check.IsDuplicateCheck && !check.NoRegenerate && query.HoldsGeneratedValue(check.TriggerField) &&
        query.RegenerateInsertValue(check.TriggerField)) {
        sql = BuildBoundCheckSql(query, changed, index);
        result = OpenCheck(query, sql);
        if (!result) return false;
        failed = !result->IsEmpty();
    }
    if (failed) {
        if (!check.AskToContinue) {
            if (!check.Message.isEmpty()) ShowWarning(check.Message);
            FocusControlOr(query, check.Control, check.TriggerField);
            return false;
        }
        const QString clash = sql.Identity();
        if (clash != query.AcceptedClash()) {
            if (!AskYesNo(check.Message)) {
                query.AcceptedClash().clear();
                FocusControlOr(query, check.Control, check.TriggerField);
                return false;
            }
            query.AcceptedClash() = clash;
        }
    }
    if (!check.IsDuplicateCheck && !check.FillFields.isEmpty())
        FillFromResult(query, check, failed ? nullptr : result.get());
    return true;
}

// The condition of one pair, its value given by Value from what a literal of it would be.
QString PairCondition(const TCheckFieldsData& pair, const QString& value,
                      const std::function<QString(const Variant&, const QString&)>& Value) {
    const QString kind = pair.Kind.trimmed().toUpper();
    if (kind == QLatin1String("N")) return pair.CheckField + QLatin1Char('=') + Value(NumberValue(value), NumberLiteral(value));
    if (kind == QLatin1String("D")) {
        const QString iso = IsoDateOrRaise(value);
        return pair.CheckField + QLatin1Char('=') + Value(Variant(iso), QuotedStr(iso));
    }
    return pair.CheckField + QLatin1Char('=') + Value(Variant(value), QuotedStr(value));
}

// The statement of a check with each value as Value makes it ('' when it does not run).
QString CheckSql(TKVQuery& Query, bool& Changed, int Index,
                 const std::function<QString(const Variant&, const QString&)>& Value) {
    Changed = false;
    const TCheckData& check = Query.CheckData()->at(static_cast<size_t>(Index));
    if (!Query.HasField(check.TriggerField)) return {};
    const bool inserting = Query.State() == dsInsert;
    QStringList conditions;
    for (const TCheckFieldsData& pair : check.Pairs) {
        if (pair.FieldName.isEmpty() || pair.CheckField.isEmpty()) continue;
        const QString text = Query.FieldByName(pair.FieldName)->AsString();
        if (text != pair.OldValue || inserting) Changed = true;
        if (text.isEmpty() && check.SkipIfEmpty) return {};
        conditions << PairCondition(pair, pair.ConstValue.isEmpty() ? text : pair.ConstValue, Value);
    }
    return check.SqlPrefix + conditions.join(QStringLiteral(" and ")) + check.ExtraWhere;
}

}  // namespace

QString ControlText(const QWidget* Control) {
    if (!Control) return {};
    for (const char* name : {"text", "currentText", "plainText"}) {
        const QVariant value = Control->property(name);
        if (value.isValid()) return value.toString();
    }
    return {};
}

bool ValidateRecord(TKVQuery& Query) {
    if (!Query.HeaderPreSave && Query.FieldsData() && !CheckFields(Query)) return false;
    const TCheckDataArray* checks = Query.CheckData();
    if (!checks) return true;
    for (size_t i = 0; i < checks->size(); ++i) {
        const TCheckData& check = (*checks)[i];
        if (Query.HeaderPreSave && !check.CheckInPreSave) continue;
        if (check.SqlPrefix.trimmed().isEmpty()) continue;
        if (!RunCheck(Query, static_cast<int>(i))) return false;
    }
    return true;
}

void BuildCheckSql(TKVQuery& Query, bool& Changed, int Index, QString& Sql) {
    Sql.clear();
    Sql = CheckSql(Query, Changed, Index, [](const Variant&, const QString& literal) { return literal; });
}

TBoundSql BuildBoundCheckSql(TKVQuery& Query, bool& Changed, int Index) {
    TBoundSql bound;
    bound.Sql = CheckSql(Query, Changed, Index,
                         [&bound](const Variant& value, const QString&) { return bound.Bind(value); });
    if (bound.Sql.isEmpty()) bound.Params.clear();
    return bound;
}

void ClearCheckOldValues(TKVQuery& Query) {
    if (TCheckDataArray* checks = Query.CheckData())
        for (TCheckData& check : *checks)
            for (TCheckFieldsData& pair : check.Pairs) pair.OldValue.clear();
}

}  // namespace KVQueryCheck
