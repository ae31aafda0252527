#pragma once
// TEnrolForm: "注册窗口", the first-run enrolment shown instead of the logon while no administrator
// exists: it records the company (row G001), creates the first administrator with every right, lets
// the administrator set the options and registers the default print-template names. The writes are
// plain functions for callers and tests without the window.

#include <QString>
#include <functional>
#include <vector>

#include "FormsUnit.h"
#include "ExtCtrlsUnit.h"
#include "KVEditUnit.h"

class TKVThread;

struct TEnrolInput {
    QString Company, Postcode, Fax, Phone, Address, UserID, UserName, Password, Confirm;
};
// The input's first refusal: the message and the index of the field to focus, in the order
// Company, Phone, Address, UserID, UserName, Password, Confirm (the fields of TEnrolInput without
// Postcode and Fax, which may stay empty); Field -1 when nothing is refused. Texts are trimmed.
struct TEnrolRefusal {
    QString Text;
    int Field = -1;
};
enum TEnrolField { efCompany, efPhone, efAddress, efUserID, efUserName, efPassword, efConfirm };
TEnrolRefusal CheckEnrolInput(const TEnrolInput& Input);

// Updates or inserts the company row G001; False when the statement failed.
bool WriteEnrolCompany(const TEnrolInput& Input);
// Replaces the user of that id by the administrator; False when it failed.
bool WriteEnrolAdministrator(const TEnrolInput& Input);
// The (group, program) pairs of the administrator's rights rows.
const std::vector<std::pair<int, int>>& AdministratorRightPairs();
// Replaces the rights rows of UserID (only that user's) by every right in every program; one
// transaction. False when it failed.
bool WriteAdministratorRights(const QString& UserID);

struct TPrintNameRow {
    QString ID, Index, Name, Type;
};
const std::vector<TPrintNameRow>& DefaultPrintNames();
// Adds the default template names that are not there yet, in one transaction; Progress gets the
// 1-based row number. False when it failed (nothing is written then).
bool WriteDefaultPrintNames(const std::function<void(int Row)>& Progress = {});

class TEnrolForm : public TForm {
public:
    explicit TEnrolForm(TComponent* AOwner);

    TImage* Image2;
    TLabel* Label11;
    TKVEdit* KVEdit1;  // company name
    TKVEdit* KVEdit6;  // postcode
    TKVEdit* KVEdit7;  // fax
    TKVEdit* KVEdit8;  // phone
    TKVEdit* KVEdit9;  // address
    TKVEdit* KVEdit4;  // user id
    TKVEdit* KVEdit5;  // user name
    TKVEdit* KVEdit2;  // password
    TKVEdit* KVEdit3;  // password again
    TKVComboBox* KVComboBox1;  // input method, hidden
    TButton* Button_Ok;
    TButton* Button_Close;
    TKVThread* KVThread;

    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void FormKeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
    void KVEdit1KeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
    void Button_OkClick(TObject* Sender);
    void Button_CloseClick(TObject* Sender);

    TEnrolInput Input() const;

private:
    TKVEdit* FieldEdit(int Field) const;
    void ShowOptions();
    void RegisterPrintNames();
};
