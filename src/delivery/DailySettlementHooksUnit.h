#pragma once
// The dialogs of the "日结" run: the date and note dialogs, the progress window and the settlement
// sheet, owned by the delivery list window.

#include "DailySettlementUnit.h"
#include "KVChildUnit.h"

class TForm;
class TDataSet;

TSettlementHooks DialogSettlementHooks(TForm* Owner, TDataSet* LineLayoutQuery, TDataSet* HeaderLayoutQuery,
                                       const TProgramRights& Rights);
