#pragma once
// The global exception handler: engine errors as Chinese sentences, conversion errors as input
// hints, the silent abort ignored, everything else with its class name and message.

#include <exception>

#include <QString>

class EDBEngineError;
class EDatabaseFileError;
class Exception;

// The application's exception event: every exception no window catches ends here.
void HandleAppException(const std::exception& E);

void ShowEngineError(const EDBEngineError& E);
void ShowDatabaseError(const Exception& E);
void ShowConvertError(const Exception& E);
void ShowRangeError(const Exception& E);
void ShowOtherException(const std::exception& E);
// Shows the translation of engine error Index of E's list.
void MapEngineError(const EDBEngineError& E, int Index);
// ShowError(Text) unless a translated box was just shown; clears that flag in every case.
void ShowErrorOnce(const QString& Text);

// What a refused database or configuration file means and what to do about it.
QString DatabaseFileErrorText(const EDatabaseFileError& E);
// The refusal of the start when the database at FileName could not be opened for any other reason.
QString DatabaseStartErrorText(const std::exception& E, const QString& FileName);

// The class name of any exception, as the handler shows it.
QString ExceptionClassName(const std::exception& E);
