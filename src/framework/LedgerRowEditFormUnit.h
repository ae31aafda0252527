#pragma once
// TLedgerRowEditForm: the row editor of a monthly ledger list. It owns no rows: every step acts on
// the list's query. Above the fields a strip with the row's title, below them the status strip; a
// button of the descendant's beside the record buttons, verification as "审核[F3]".

#include "KVBasePopEditShowFormUnit.h"
#include "StdCtrlsUnit.h"

class TKVDBComboEdit;
class TSelectMonthForm;

class TLedgerRowEditForm : public TKVBasePopEditShowForm {
public:
    TPanel* Panel4;    // the top strip
    TLabel* Label240;  // the row's title
    TPanel* Panel3;    // the status strip

    // ---- inputs
    TUpdateSQL* StatusUpdateSQL = nullptr;
    TUpdateSQL* RecordUpdateSQL = nullptr;

    void FormCreate(TObject* Sender) override;
    void button_cancelClick(TObject* Sender) override;
    // The status chooser; a status other than the row's is stored through the status statements,
    // the record statements in use afterwards.
    void button_OkClick(TObject* Sender) override;
    void button1_firstClick(TObject* Sender) override;
    void button1_priorClick(TObject* Sender) override;
    void button1_nextClick(TObject* Sender) override;
    void button1_lastClick(TObject* Sender) override;

    // The row's status on the strip, red while "未审核".
    void ShowStatus();
    // The row's title on Label240.
    virtual void ShowRowTitle() = 0;

protected:
    // Names and sizes the window (807 wide) and makes the strips and the button ButtonName.
    TLedgerRowEditForm(TComponent* AOwner, const QString& Name, const QString& Caption, int ClientHeight,
                       const char* ButtonName, const QString& ButtonCaption);

    TButton* FRowButton;                     // the descendant's button on the upper row
    TKVDBComboEdit* FMonthEditor = nullptr;  // set by the descendant
    bool FPresetStatus = true;               // the status chooser preselects the other status

    bool Editing() const;
    // The row's value of the field; '' without a row.
    QString Field(const QString& Name) const;
    void FocusMonth();
    // While editing, the calendar from Edit's text; True when a date was picked and written.
    bool PickDateInto(TKVDBComboEdit* Edit, const QString& FieldName);
};

// The ledger month the chooser holds, "YYYY年MM月".
QString ChosenMonthText(const TSelectMonthForm* Chooser);
