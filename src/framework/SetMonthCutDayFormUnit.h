#pragma once
// TSetMonthCutDayForm: the cut-off day of a ledger month ("1号" to "31号"), kept under one option key
// of SYS_ID_TABLE and read by the ledger's posting. Each ledger's dialog gives its name, caption,
// red notes and key.

#include <QStringList>

#include "DialogControlsUnit.h"

class TSetMonthCutDayForm : public TForm {
public:
    TSetMonthCutDayForm(TComponent* AOwner, const char* Name, const QString& Caption, const QStringList& Notes,
                        const QString& OptionKey);

    TLabel* Label1;            // "日期选择"
    TKVComboBox* KVComboBox1;  // "1号" ... "31号" and two empty items, no typing
    std::vector<TLabel*> NoteLabels;  // Label2, Label3, ... in red
    TButton* Button_ok;        // saves; also Esc
    TButton* Button_Close;     // closes without saving

    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void Button_okClick(TObject* Sender);

    const QString& OptionKey() const { return FKey; }

private:
    QString FKey;
};

// The item a stored day selects: day - 1 for a day from 1 to 31 (nearest whole number of the text),
// -1 (no selection) for anything else.
int CutDayItemIndex(const QString& Stored);
// The day an item's text gives: the nearest whole number before "号" (blanks trimmed); 0 for a text
// without "号" or empty.
int CutDayOfText(const QString& Text);
