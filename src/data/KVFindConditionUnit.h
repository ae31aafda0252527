#pragma once
// The find kinds of the find windows: which value editor a searchable field gets, how its value is
// checked, and the WHERE-clause condition built from field, relation and value. Plain functions:
// the find windows apply what they return.
//
// Every text value enters a condition as a string literal with its single quotes doubled; LIKE
// patterns escape "%", "_" and "\" so the typed text is matched as text; a value written bare is
// the number its text reads as, in digits that read back as the same number. Dates are ISO texts,
// compared through strftime. A value holding a NUL, a text longer than its column holds and a
// number beyond the range of numbers are refused before any statement is built.

#include <QString>
#include <QStringList>

#include "FieldsDataUnit.h"

// The relations' operators and the captions the kinds refer to.
inline const QString FindLikeOperator = QStringLiteral("Like");
inline const QString FindLikeCaption = QStringLiteral("相似");
inline const QString FindEqualsCaption = QStringLiteral("等于");

// The five relations of the find windows, in their order.
TFindConnectNamearray FindConnectNames();

// The upper-cased, trimmed kind code of an entry.
QString FindKindOf(const TFieldsData& Entry);
// Entries with a caption and a kind are offered in the field list.
bool IsFindOffered(const TFieldsData& Entry);
// The text an entry shows in the field list: its FindParam for kind Y, else its caption.
QString FindListText(const TFieldsData& Entry);
// The items of a kind B value list: FindParam split at ";", empty pieces skipped.
QStringList FindValueListItems(const TFieldsData& Entry);

enum class TFindEditor { feText, feValueList, feValueEdit, feYearMonth };
enum class TFindValueLook { fvNormal, fvBlue, fvRed };
enum class TFindButton { fbNone, fbPopup, fbDate };

// How the window sets its editors up when a field of that kind is chosen.
struct TFindEditorSetup {
    TFindEditor Editor = TFindEditor::feText;
    bool NumbersOnly = false;           // the text editor takes numbers only
    bool RemovesLike = false;           // "相似" is not offered
    bool ValueReadOnly = false;         // the value edit takes its value from the popup only
    TFindValueLook Look = TFindValueLook::fvNormal;  // colour of the value edit's text and its label
    TFindButton Button = TFindButton::fbNone;        // what the value edit's button does
    bool SelectsEquals = false;         // "等于" is chosen
    bool RelationDisabled = false;      // the relation list is disabled, showing "等于"
    bool ListFromFindParam = false;     // the value list holds FindValueListItems
    bool ListFromSelectSql = false;     // the value list is filled by the dialog's SelectSQL event
};
TFindEditorSetup FindEditorSetup(const TFieldsData& Entry);

// What the user entered for one condition.
struct TFindValue {
    QString Operator;    // of the chosen relation
    QString Text;        // the visible editor's text
    QString Year;        // kind Y
    QString Month;       // kind Y
    QString PopupValue;  // Value of the last popup
    QString PopupCode;   // ID of the last popup ('' when nothing was picked)
    int MaxBytes = 0;    // the longest text (GBK bytes) the field's column holds, 0 when unknown
};

enum class TFindFocus { ffValue, ffYear, ffMonth };

struct TFindCondition {
    QString Sql;              // the fragment
    QString Shown;            // the value as the condition list shows it
    bool FixedEquals = false; // the relation list is to be disabled, showing "等于" (popup code with "@")
    QString Refusal;          // the message of a failed check
    TFindFocus Focus = TFindFocus::ffValue;  // the editor a failed check concerns
};

// The popup code of the stock-number picker that compares with the stock column; for kinds ES,
// ESB and ELS on number fields it is the one code written as a column, any other is a value.
inline const QString FindStockColumnCode = QStringLiteral("ENDPRODUCT_NUMBER");

// Checks the value and builds the condition of Entry's kind; False with Refusal and Focus set when
// a check fails.
bool BuildFindCondition(const TFieldsData& Entry, const TFindValue& Value, TFindCondition& Result);

// The filter of a list of fragments as the find window returns them (the first without connector,
// the others behind " and " or " or "): all of them in one pair of parentheses.
QString JoinFindConditions(const QStringList& Conditions);
