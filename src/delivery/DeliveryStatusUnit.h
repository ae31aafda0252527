#pragma once
// The delivery status of a bill and the writes that go with it: a move between "未派送" and
// "已派送" (and back from a settled status) posts the bill's goods out of stock or back, and the
// checkout writes payment and settled status. Each write is one transaction that never waits on
// the user: a refusal or an error leaves stock, ledger and bill row as they were, and the row shown
// is read again from its table. The handlers of the bill windows run RunDeliveryStatusChange.

#include <QString>
#include <functional>

class TKVQuery;
class TUpdateSQL;

// The word of the status chooser for both settled statuses; never stored.
inline const QString SellStatusSettledChoice = QStringLiteral("已结账");
inline const QString SettledBillRightsText = QStringLiteral("您没有管理权限,不能改变状态是 已结账 的单据");
inline const QString CheckoutStockErrorText = QStringLiteral("产品库存数量和产品进出台账更新数据保存过程发生错误");
inline const QString CheckoutSaveErrorText = QStringLiteral("付款数据保存过程发生错误");

bool IsSettledStatus(const QString& Status);
// The stock a change from Old to New moves: 1 the goods go out, -1 they come back, 0 nothing.
// New may be SellStatusSettledChoice (a checkout).
int DeliveryStockMove(const QString& Old, const QString& New);

// The bill query on its current row, with the decimals and rule of the unit-price postings.
struct TDeliveryBill {
    TKVQuery* Query = nullptr;
    int PriceDecimals = 1;
    QString PriceRule;
};

// Posts the stock of the change from the bill's status to New ("未派送" or "已派送") and stores New
// with the verifier through the query's current statements. True when stored; on a refusal the
// held ledger message is shown after the rollback; an error is raised after it.
bool ChangeDeliveryStatus(const TDeliveryBill& Bill, const QString& New);

// What the checkout writes into the bill row.
struct TCheckoutValues {
    QString Status;     // "现金结账" or "水票结账"
    QString PayMoney;   // BILL_SELL_PAY_MONEY
    QString PayPaper;   // BILL_PAY_PAPER_NUMBER
    QString Note;       // BILL_TEXT_NOTE
    QString Collector;  // BILL_EMPLOYEE_NAME
};
enum class TCheckoutResult { Stored, Refused, Failed };
// Writes the checkout (VERIFY_NAME and VERIFY_DATE the current user and working date) and, for a
// bill that was "未派送", posts its goods out, in one transaction. Refused: the ledger's message and
// CheckoutStockErrorText were shown; Failed: what went wrong and CheckoutSaveErrorText.
TCheckoutResult WriteCheckout(const TDeliveryBill& Bill, const QString& OldStatus, const TCheckoutValues& Values);

// The dialogs of a status change, supplied by the window.
struct TStatusChangeHooks {
    // The chooser preset with the current status; false when it was closed without a choice.
    std::function<bool(const QString& Current, QString& Chosen)> ChooseStatus;
    // The checkout window on the bill; true when it settled the bill.
    std::function<bool(const QString& OldStatus)> Checkout;
    // The bill print after a checkout.
    std::function<void()> PrintBill;
    // The window's title label after the choice and after the change.
    std::function<void()> Refresh;
};

struct TStatusChangeInput {
    TDeliveryBill Bill;
    TUpdateSQL* StatusSQL = nullptr;  // the status statements, attached for the change
    TUpdateSQL* HeaderSQL = nullptr;  // the ordinary statements, attached again afterwards
    bool Manage = false;
    // PrintBillOnCheckout and the print right.
    bool PrintAfterCheckout = false;
};

// The status change of the current bill: the settled bill's right, the chooser, the unchanged choice,
// the swap to the status statements and back on every path, then the change or the checkout and
// its print.
void RunDeliveryStatusChange(const TStatusChangeInput& Input, const TStatusChangeHooks& Hooks);
