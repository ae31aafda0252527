#pragma once
// TEditClientForm: "客户资料录入编辑窗口", the single-client popup on its caller's client query. Its
// field panel is laid out from the client field layout; besides the laid-out fields it offers the
// region picker, the value lists of the spare text fields, the date picker, the employee picker,
// verification and a status strip. Every step acts on the caller's rows.

#include "ArchiveEditFormUnit.h"

// Label24 shows the client's full region path; Panel3 is the status strip.
class TEditClientForm : public TArchiveEditForm {
public:
    explicit TEditClientForm(TComponent* AOwner);

    TKVDBEdit* KVDBEdit41;  // CLIENT_ID
    TKVDBEdit* KVDBEdit5;   // CLIENT_NAME
    TKVDBEdit* KVDBEdit_CLIENT_ADD;
    TKVDBEdit* KVDBEdit_TEXT_NOTE;
    TKVDBComboEdit* KVDBComboEdit_CLIENT_EMPLOYEE_NAME;

    void FormShow(TObject* Sender) override;
};
