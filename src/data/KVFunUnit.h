#pragma once
// The system's helper routines: SQL statements run on a database name, single values and rows
// fetched through a temporary query, and the three kinds of message box.

#include <QString>
#include <memory>
#include <utility>
#include <vector>

#include "VariantUnit.h"

class QWidget;
class TQuery;

// The one database name every statement of the system runs on.
inline const QString MainDatabaseName = QStringLiteral("ZADevizDataBase");

// ---- message boxes ----------------------------------------------------------------------------

// Confirm: an OK and Cancel box, for a text that asks to press 《确定》.
enum class TMessageKind { Question, Warning, Error, Confirm };

struct TMessageRequest {
    TMessageKind Kind = TMessageKind::Warning;
    QString Text;     // as shown, " ?" already appended to questions
    QString Caption;  // "提示信息" or "错误信息"
    QWidget* Owner = nullptr;  // nullptr: the application's own window
};

// Shows message boxes; tests install one that answers and records them.
class IMessagePresenter {
public:
    virtual ~IMessagePresenter() = default;
    // Shows the box and returns True when a question was answered Yes or a confirmation OK (ignored
    // for the others).
    virtual bool Present(const TMessageRequest& request) = 0;
};

// Installs a presenter (nullptr restores the standard message boxes); returns the previous one.
IMessagePresenter* SetMessagePresenter(IMessagePresenter* presenter);

bool AskYesNo(const QString& Text);
// True when the box was closed with OK.
bool AskOkCancel(const QString& Text);
void ShowWarning(const QString& Text);
void ShowError(const QString& Text);
bool AskYesNoOwned(QWidget* Owner, const QString& Text);
void ShowWarningOwned(QWidget* Owner, const QString& Text);
void ShowErrorOwned(QWidget* Owner, const QString& Text);
// A warning under a caption of its own ("警告").
void ShowWarningCaptioned(const QString& Text, const QString& Caption);

// Raises and activates Wnd's window (a control passed on its own also gets the focus; a window keeps
// the control focused in it); returns the widget that had the focus before.
QWidget* ForceWindowFocus(QWidget* Wnd);

// ---- SQL helpers ------------------------------------------------------------------------------

// Runs the statement (several in one transaction); False on any error, with no message, except
// for a text holding a NUL character, which is refused with its own message before anything is
// written.
bool ExecSql(const QString& DatabaseName, const QString& Sql);
// Runs the statement; True when it ran and changed at least one row. No message.
bool ExecSqlChangingRows(const QString& DatabaseName, const QString& Sql);
bool ExecSqlFmt(const QString& DatabaseName, const QString& Fmt, const std::vector<Variant>& Args);

// Opens a result (parameter checking off); the caller owns it. Errors of the open propagate.
std::unique_ptr<TQuery> OpenSqlQuery(const QString& DatabaseName, const QString& Sql);
std::unique_ptr<TQuery> OpenSqlQueryFocus(const QString& DatabaseName, const QString& Sql, QWidget* Wnd);

// First field of the first row as text ('' when empty).
void GetSqlValue(const QString& DatabaseName, const QString& Sql, Variant& Value);
void GetSqlValueFmt(const QString& DatabaseName, const QString& Fmt, const std::vector<Variant>& Args, Variant& Value);
// First field of the first row through MoneyTextToFloat (0 when empty, null or no number).
void GetSqlNumber(const QString& DatabaseName, const QString& Sql, Variant& Value);
// One field: its value; several: an array of the first row's fields; empty result: Null.
void GetSqlRow(const QString& DatabaseName, const QString& Sql, Variant& Value);
void GetSqlRowFmt(const QString& DatabaseName, const QString& Fmt, const std::vector<Variant>& Args, Variant& Value);

// ---- statements with bound parameters, on the main database ---------------------------------

// Statement parameters by name (":NAME" in the text); a value is a text or a number.
using TSqlParams = std::vector<std::pair<QString, Variant>>;

// Runs the statements with the parameters; the number of rows the last one changed. Errors
// propagate.
int ExecParamSql(const QString& Sql, const TSqlParams& Params);
// Opens the result with the parameters; the caller owns it. Errors propagate.
std::unique_ptr<TQuery> OpenParamQuery(const QString& Sql, const TSqlParams& Params);
// The same on the database of DatabaseName.
std::unique_ptr<TQuery> OpenParamQuery(const QString& DatabaseName, const QString& Sql, const TSqlParams& Params);
// Sets the parameters of a query whose text names them.
void BindSqlParams(TQuery& Query, const TSqlParams& Params);
// First field of the first row as text ('' when empty); errors propagate.
void GetSqlValueParam(const QString& Sql, const TSqlParams& Params, Variant& Value);

// Convenience forms of the fetches.
QString SqlValueText(const QString& Sql);
double SqlNumber(const QString& Sql);

// A text as a SQL string literal: in single quotes, every single quote doubled.
QString QuotedStr(const QString& Text);
