#pragma once
// Matching a caller's number against a padded phone search column (CLIENT_PHONE_NEW of clients,
// calls and delivery bills: " " + the phone text + " "). The number matches as a blank-delimited
// word anywhere in the column, or after a blank at its very end. The number travels as two bound
// patterns; "%", "_" and "\" in it match only themselves.

#include <QString>

#include "KVFunUnit.h"

struct TPhoneMatch {
    QString Condition;  // "(Column LIKE :P1 ESCAPE '\' OR Column LIKE :P2 ESCAPE '\')"
    TSqlParams Params;  // the two patterns
};

// The match of Number (trimmed) on Column; the parameters are named Param + "1" and Param + "2".
TPhoneMatch PhoneMatchCondition(const QString& Column, const QString& Number,
                                const QString& Param = QStringLiteral("PHONE_MATCH"));
