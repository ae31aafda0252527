/*
 * Message boxes and SQL helpers that the rest of the data code calls as plain functions. A message
 * function builds a request in Show, which hands it to the installed presenter, or to the standard
 * one, and then restores the keyboard focus; the installed presenter is state shared by the whole
 * program. The SQL helpers each create a temporary TQuery, with the values either written into the
 * text or bound as parameters. ExecSql and ExecSqlChangingRows turn exceptions into False, while
 * the opening, fetching and parameter helpers let them through to the caller.
 */
#include "KVFunUnit.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include "DBErrorsUnit.h"
#include "ExceptionTextsUnit.h"
#include "MoneyFunUnit.h"
#include "QueryUnit.h"
#include "SysUtilsUnit.h"

// ---- message boxes ----------------------------------------------------------------------------

namespace {
const QString InfoCaption = QStringLiteral("提示信息");
const QString ErrorCaption = QStringLiteral("错误信息");

// The standard presenter: a modal, stay-on-top system message box.
class StandardPresenter : public IMessagePresenter {
public:
    // Builds a new box for each request and blocks in exec until it is closed. The buttons offered
    // depend on the kind, so the result has to be read together with the kind.
    bool Present(const TMessageRequest& r) override {
        QMessageBox box(r.Owner);
        box.setWindowTitle(r.Caption);
        box.setText(r.Text);
        box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
        switch (r.Kind) {
        case TMessageKind::Question:
            box.setIcon(QMessageBox::Question);
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            box.setDefaultButton(QMessageBox::Yes);
            break;
        case TMessageKind::Warning:
            box.setIcon(QMessageBox::Warning);
            box.setStandardButtons(QMessageBox::Ok);
            break;
        case TMessageKind::Error:
            box.setIcon(QMessageBox::Critical);
            box.setStandardButtons(QMessageBox::Ok);
            break;
        case TMessageKind::Confirm:
            box.setIcon(QMessageBox::Information);
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            box.setDefaultButton(QMessageBox::Ok);
            break;
        }
        const int answer = box.exec();
        // OK counts as agreement for Confirm alone: Warning and Error boxes are closed with OK as
        // well, and they return False.
        return answer == QMessageBox::Yes || (r.Kind == TMessageKind::Confirm && answer == QMessageBox::Ok);
    }
};

// Created at the first call and kept until the program ends, so the reference handed out stays
// valid.
StandardPresenter& Standard() {
    static StandardPresenter presenter;
    return presenter;
}

// Not owned: nothing here deletes it, so whoever installs a presenter keeps it alive until another
// one, or nullptr, takes its place.
IMessagePresenter* CurrentPresenter = nullptr;

IMessagePresenter& Presenter() {
    return CurrentPresenter ? *CurrentPresenter : Standard();
}

// The active window of the application, focused, or nullptr for the application's own window.
QWidget* ActiveOwner() {
    // Null when no window of the application is active; the box then opens without a parent.
    QWidget* active = QApplication::activeWindow();
    if (active)
        ForceWindowFocus(active);
    return active;
}

// The control the user was typing in has the focus again once the box is closed.
bool Show(TMessageKind kind, QWidget* owner, const QString& text, const QString& caption = QString()) {
    TMessageRequest r;
    r.Kind = kind;
    // A question "Delete" is shown as "Delete ?", so callers pass the text without the mark.
    // Confirm texts are left as they are.
    r.Text = kind == TMessageKind::Question ? text + QStringLiteral(" ?") : text;
    // A caption given by the caller wins; without one, errors get ErrorCaption and the other three
    // kinds share InfoCaption.
    r.Caption = !caption.isEmpty() ? caption : kind == TMessageKind::Error ? ErrorCaption : InfoCaption;
    r.Owner = owner;
    // Taken before the box opens, since the box takes the focus. The QPointer turns null if the
    // control is destroyed while the box is open, which the test below relies on.
    const QPointer<QWidget> focused = QApplication::focusWidget();
    const bool answer = Presenter().Present(r);
    if (focused && focused->isVisible() && QApplication::focusWidget() != focused)
        focused->setFocus(Qt::OtherFocusReason);
    return answer;
}
}  // namespace

// Returning the previous presenter lets a caller put it back afterwards: old =
// SetMessagePresenter(mine), later SetMessagePresenter(old).
IMessagePresenter* SetMessagePresenter(IMessagePresenter* presenter) {
    IMessagePresenter* previous = CurrentPresenter;
    CurrentPresenter = presenter;
    return previous;
}

bool AskYesNo(const QString& Text) {
    return Show(TMessageKind::Question, ActiveOwner(), Text);
}

bool AskOkCancel(const QString& Text) {
    return Show(TMessageKind::Confirm, ActiveOwner(), Text);
}

void ShowWarning(const QString& Text) {
    Show(TMessageKind::Warning, ActiveOwner(), Text);
}

void ShowError(const QString& Text) {
    Show(TMessageKind::Error, ActiveOwner(), Text);
}

// The Owned forms pass Owner on unchanged and, unlike the forms without an owner, do not raise or
// activate a window first.
bool AskYesNoOwned(QWidget* Owner, const QString& Text) {
    return Show(TMessageKind::Question, Owner, Text);
}

void ShowWarningOwned(QWidget* Owner, const QString& Text) {
    Show(TMessageKind::Warning, Owner, Text);
}

void ShowErrorOwned(QWidget* Owner, const QString& Text) {
    Show(TMessageKind::Error, Owner, Text);
}

void ShowWarningCaptioned(const QString& Text, const QString& Caption) {
    Show(TMessageKind::Warning, ActiveOwner(), Text, Caption);
}

// The old focus is read before anything moves, because activating the window can change it. With a
// null Wnd nothing is moved and the call just reports the focus.
QWidget* ForceWindowFocus(QWidget* Wnd) {
    QWidget* previous = QApplication::focusWidget();
    if (!Wnd)
        return previous;
    // A window is raised and activated and keeps the control that has its focus; a control
    // named on its own gets the focus.
    QWidget* window = Wnd->window();
    window->raise();
    window->activateWindow();
    if (Wnd != window)
        Wnd->setFocus(Qt::OtherFocusReason);
    return previous;
}

// ---- SQL helpers ------------------------------------------------------------------------------

namespace {
// For statements with the values already in the text. Parameter checking is switched off before
// the text is set, so that a colon inside a literal, as in '12:30', is not taken for a parameter
// name.
std::unique_ptr<TQuery> NewQuery(const QString& DatabaseName, const QString& Sql) {
    auto q = std::make_unique<TQuery>(nullptr);
    q->SetDatabaseName(DatabaseName);
    q->SetParamCheck(false);
    q->SQL().SetText(Sql);
    return q;
}
}  // namespace

bool ExecSql(const QString& DatabaseName, const QString& Sql) {
    try {
        auto q = NewQuery(DatabaseName, Sql);
        q->ExecSQL();
        return true;
    } catch (const EDBEngineError& e) {
        // The caller's own text could not say why: the value itself cannot be stored.
        if (e.Errors(0).ErrorCode == EngineCode::NulInText)
            MapEngineError(e, 0);
        return false;
    } catch (const std::exception&) {
        return false;
    }
}

// False covers two cases the caller cannot tell apart: the statement failed, or it ran and matched
// no row.
bool ExecSqlChangingRows(const QString& DatabaseName, const QString& Sql) {
    try {
        auto q = NewQuery(DatabaseName, Sql);
        q->ExecSQL();
        return q->RowsAffected() > 0;
    } catch (const std::exception&) {
        return false;
    }
}

// Format runs before the try block of ExecSql is entered, so an exception raised while building
// the text reaches the caller instead of becoming False.
bool ExecSqlFmt(const QString& DatabaseName, const QString& Fmt, const std::vector<Variant>& Args) {
    return ExecSql(DatabaseName, Format(Fmt, Args));
}

std::unique_ptr<TQuery> OpenSqlQuery(const QString& DatabaseName, const QString& Sql) {
    auto q = NewQuery(DatabaseName, Sql);
    q->Open();  // an error closes and frees the query on the way out
    return q;
}

// On a failed open the focus goes to Wnd before the exception travels on, so the caller's handler
// already finds that window in front. The bare throw keeps the exception's type for that handler.
std::unique_ptr<TQuery> OpenSqlQueryFocus(const QString& DatabaseName, const QString& Sql, QWidget* Wnd) {
    auto q = NewQuery(DatabaseName, Sql);
    try {
        q->Open();
    } catch (...) {
        ForceWindowFocus(Wnd);
        throw;
    }
    return q;
}

namespace {
// The first field of the first row as text; '' without a row.
QString FirstValueText(const TQuery& q) {
    return q.IsEmpty() ? QString() : q.Fields(0)->AsString();
}
}  // namespace

void GetSqlValue(const QString& DatabaseName, const QString& Sql, Variant& Value) {
    // Emptied first, so that a failing open leaves '' in Value and not the result of an earlier
    // call.
    Value = QString();
    // The temporary query lives until the end of this statement, long enough for its field to be
    // read as text.
    Value = FirstValueText(*OpenSqlQuery(DatabaseName, Sql));
}

void GetSqlValueFmt(const QString& DatabaseName, const QString& Fmt, const std::vector<Variant>& Args, Variant& Value) {
    GetSqlValue(DatabaseName, Format(Fmt, Args), Value);
}

void GetSqlNumber(const QString& DatabaseName, const QString& Sql, Variant& Value) {
    // The number 0 stands in advance for an empty result and for a failing open.
    Value = 0.0;
    auto q = OpenSqlQuery(DatabaseName, Sql);
    if (!q->IsEmpty())
        Value = MoneyTextToFloat(q->Fields(0)->AsString());
}

// The shape of Value follows the number of fields: "select a" gives a plain value, "select a, b"
// an array of two. Callers that index the result must select at least two fields.
void GetSqlRow(const QString& DatabaseName, const QString& Sql, Variant& Value) {
    Value = Variant::Null();
    auto q = OpenSqlQuery(DatabaseName, Sql);
    if (q->IsEmpty())
        return;
    if (q->FieldCount() == 1) {
        Value = q->Fields(0)->Value();
        return;
    }
    std::vector<Variant> row;
    row.reserve(static_cast<size_t>(q->FieldCount()));
    for (int i = 0; i < q->FieldCount(); ++i)
        row.push_back(q->Fields(i)->Value());
    Value = Variant::Array(std::move(row));
}

void GetSqlRowFmt(const QString& DatabaseName, const QString& Fmt, const std::vector<Variant>& Args, Variant& Value) {
    GetSqlRow(DatabaseName, Format(Fmt, Args), Value);
}

namespace {
// Numbers are bound as numbers and a missing value clears the parameter; the other types go in as
// text.
void BindParam(TParam& Param, const Variant& Value) {
    switch (Value.type()) {
    case Variant::Type::Int:
        Param.SetAsInteger(Value.AsInteger());
        break;
    case Variant::Type::Float:
        Param.SetAsFloat(Value.AsFloat());
        break;
    case Variant::Type::Empty:
    case Variant::Type::Null:
        Param.Clear();
        break;
    default:
        Param.SetAsString(Value.AsString());
    }
}

// Unlike NewQuery this leaves parameter checking alone, because the names in the text are needed.
// The text must be set before BindSqlParams looks them up.
std::unique_ptr<TQuery> ParamQuery(const QString& DatabaseName, const QString& Sql, const TSqlParams& Params) {
    auto q = std::make_unique<TQuery>(nullptr);
    q->SetDatabaseName(DatabaseName);
    q->SQL().SetText(Sql);
    BindSqlParams(*q, Params);
    return q;
}
}  // namespace

// Each name in Params must occur in the text of Query, as the parameter found is written to at
// once.
void BindSqlParams(TQuery& Query, const TSqlParams& Params) {
    for (const auto& [name, value] : Params)
        BindParam(*Query.ParamByName(name), value);
}

int ExecParamSql(const QString& Sql, const TSqlParams& Params) {
    auto q = ParamQuery(MainDatabaseName, Sql, Params);
    q->ExecSQL();
    return q->RowsAffected();
}

std::unique_ptr<TQuery> OpenParamQuery(const QString& Sql, const TSqlParams& Params) {
    return OpenParamQuery(MainDatabaseName, Sql, Params);
}

std::unique_ptr<TQuery> OpenParamQuery(const QString& DatabaseName, const QString& Sql, const TSqlParams& Params) {
    auto q = ParamQuery(DatabaseName, Sql, Params);
    q->Open();
    return q;
}

// Value is emptied before the open for the same reason as in GetSqlValue.
void GetSqlValueParam(const QString& Sql, const TSqlParams& Params, Variant& Value) {
    Value = QString();
    Value = FirstValueText(*OpenParamQuery(Sql, Params));
}

QString SqlValueText(const QString& Sql) {
    Variant v;
    GetSqlValue(MainDatabaseName, Sql, v);
    return v.AsString();
}

// A result of 0 can mean a stored zero, no row or a text that is no number; a failing statement
// raises instead.
double SqlNumber(const QString& Sql) {
    Variant v;
    GetSqlNumber(MainDatabaseName, Sql, v);
    return v.AsFloat();
}

// The inner quotes are doubled before the outer ones are added, otherwise the outer ones would be
// doubled too: it's becomes 'it''s', and an empty text becomes two quotes.
QString QuotedStr(const QString& Text) {
    QString t = Text;
    t.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + t + QLatin1Char('\'');
}
