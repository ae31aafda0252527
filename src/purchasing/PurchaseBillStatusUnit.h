#pragma once
// Verifying and un-verifying the current purchase bill of a bill query as one unit of work: the
// postings (PostPurchaseBillVerify), the supplier's totals and the status write commit together or
// not at all; a refusal or an error changes nothing and the row is read again. The purchase bill
// list, a supplier's bill list and the entry window share it.

#include <QString>
#include <functional>

class TKVQuery;
class TUpdateSQL;

struct TPurchaseBillStatusInputs {
    TKVQuery* Bills = nullptr;
    TUpdateSQL* StatusSQL = nullptr;  // status-only update, attached during the change
    TUpdateSQL* BillSQL = nullptr;    // the ordinary update, attached again on every way out
    int PriceDecimals = 2;
    QString PriceRule;
};

// Moves the current bill to Status ("已审核" posts, "未审核" un-posts). False, with nothing
// changed, when the bill (as shown or as stored) already has that status, or a step was refused or
// failed; the refusal's message or the error is shown after the rollback.
bool ChangePurchaseBillStatus(const TPurchaseBillStatusInputs& Inputs, const QString& Status);

// The chooser of the new status ("未审核", "已审核", the other one preselected); True on OK.
using TPurchaseStatusChooser = std::function<bool(const QString& Current, QString& Chosen)>;
bool ChoosePurchaseBillStatus(const QString& Current, QString& Chosen);

// The "审核" button: nothing on an empty list; the chooser, then the change.
bool RunPurchaseBillStatusChange(const TPurchaseBillStatusInputs& Inputs, const TPurchaseStatusChooser& Choose);
