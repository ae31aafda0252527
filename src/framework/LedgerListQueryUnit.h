#pragma once
// The query set-up of a monthly ledger list: its rows of one table written through the window's
// record statements under the status lock, with the window's checks, defaults and stamps; the
// verify button "审核" shown and "设 置" on the other button.

#include <QString>

#include "FieldsDataUnit.h"

class TKVDForm;

void SetUpLedgerQuery(TKVDForm* Form, const QString& Table, TCheckDataArrayRef Checks, TInsertDataArrayRef Inserts,
                      TEditDataArrayRef Edits);
