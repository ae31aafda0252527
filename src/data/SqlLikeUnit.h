#pragma once
// LIKE conditions that match a user's text literally: "%", "_" and the escape character "\" in the
// text are escaped, and every condition carries ESCAPE '\'. A condition either holds its pattern as
// a string literal with its quotes doubled, or names a parameter the pattern is bound to.

#include <QString>

// Text with "\", "%" and "_" each preceded by "\".
QString EscapeLikeText(const QString& Text);
// The pattern to bind: Prefix + the escaped Text + Suffix (Prefix and Suffix keep their wildcards).
QString LikeBindPattern(const QString& Prefix, const QString& Text, const QString& Suffix);
// "Column LIKE 'pattern' ESCAPE '\'" with the pattern of LikeBindPattern, quotes doubled.
QString LikeCondition(const QString& Column, const QString& Prefix, const QString& Text, const QString& Suffix);
// "Column LIKE :Param ESCAPE '\'", for a pattern of LikeBindPattern bound to Param.
QString LikeParamCondition(const QString& Column, const QString& Param);
