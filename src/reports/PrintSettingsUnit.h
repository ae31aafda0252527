#pragma once
// The rules behind the banded-report preview's "打印设置": the print choices offered (stored in the
// registry) and the page margins of a report (stored in SYS_PRINT_TABLE).

#include <QString>
#include <vector>

// One print choice: its caption as listed, and whether it is a settings item ("设置:" + name).
struct TPrintChoice {
    QString Caption;
    bool SettingsItem = false;
};

// The ";"-separated choices, empty ones skipped. An item holding "设置:" is a settings item listed
// from its sixth GBK byte on, at most 100 bytes (for "设置:" + name: the name).
std::vector<TPrintChoice> ParsePrintChoices(const QString& Choices);
// The registry value the chosen index is written under: Key, or "Set" + Key for a settings item.
QString PrintChoiceValueName(const QString& Key, const TPrintChoice& Choice);

// The margin the dialog shows opposite a typed one so that both keep Total: Total minus the typed
// text read as a number, to the nearest whole number (halves to even).
int OppositeMargin(int Total, const QString& Typed);

// The margins of one report page, in the report's page units.
struct TPrintMargins {
    double Top = 0;
    double Bottom = 0;
    double Left = 0;
    double Right = 0;
};

// Which box a refused margin sends the focus to.
enum class TMarginBox { None, Top, Left };
// The first refusal of the margin dialog's texts, in the dialog's order ('' when all pass), and
// the box to focus.
QString MarginRefusal(const QString& Top, const QString& Bottom, const QString& Left, const QString& Right,
                      TMarginBox& Focus);

// Writes the margins of the report named ReportName into SYS_PRINT_TABLE: its row updated, or one
// inserted when it has none. False when the table could not be written.
bool SavePrintMargins(const QString& ReportName, const TPrintMargins& Margins);
