#include "SellBillNumbersUnit.h"

#include <cmath>

#include "KVFunUnit.h"
#include "KVQueryUnit.h"
#include "MoneyFunUnit.h"
#include "SysUtilsUnit.h"

QString ReserveBillNumber(TKVQuery& QySellID) {
    if (!QySellID.GetActive()) QySellID.OpenQuery();
    if (QySellID.RecordCount() > ReservationQueryRows) {
        QySellID.CloseQuery();
        QySellID.OpenQuery();
    }
    const auto dropRow = [&QySellID] {
        if (QySellID.State() == dsInsert || QySellID.State() == dsEdit) QySellID.CancelRecord();
    };
    try {
        QySellID.AppendRecord();
        QySellID.SaveRecord();
    } catch (const EAbort&) {
    } catch (...) {
        dropRow();
        throw;
    }
    if (QySellID.State() == dsInsert || QySellID.State() == dsEdit || !QySellID.Succeeded) {
        dropRow();
        return {};
    }
    return QySellID.FieldByName(QStringLiteral("BILL_ID"))->AsString();
}

QString NextBillNumberText(const QString& BillID, int Step) {
    const double number = std::floor(MoneyTextToFloat(BillID)) + Step;
    return QString::number(static_cast<qint64>(number));
}

bool NextBillNumbersReserved(const QString& BillID) {
    Variant found;
    GetSqlValueParam(QStringLiteral("SELECT BILL_ID FROM KV_SELL_MASTER_ID_TABLE WHERE BILL_ID = :NEXT1 OR "
                                    "BILL_ID = :NEXT2"),
                     {{QStringLiteral("NEXT1"), Variant(NextBillNumberText(BillID, 1))},
                      {QStringLiteral("NEXT2"), Variant(NextBillNumberText(BillID, 2))}},
                     found);
    return !found.AsString().isEmpty();
}

void DeleteBillNumberReservation(const QString& BillID) {
    ExecParamSql(QStringLiteral("DELETE FROM KV_SELL_MASTER_ID_TABLE WHERE BILL_ID = :BILL_ID"),
                 {{QStringLiteral("BILL_ID"), Variant(BillID)}});
}

void MoveBillNumberReservation(const QString& From, const QString& To) {
    ExecParamSql(QStringLiteral("UPDATE KV_SELL_MASTER_ID_TABLE SET BILL_ID = :NEW_ID WHERE BILL_ID = :OLD_ID"),
                 {{QStringLiteral("NEW_ID"), Variant(To)}, {QStringLiteral("OLD_ID"), Variant(From)}});
}

bool ReservationMoves(bool AutoBillNumbering, bool ReservationPending, const QString& ReservedBillID,
                      const QString& HeaderBillID) {
    return AutoBillNumbering && ReservationPending && !ReservedBillID.isEmpty() && HeaderBillID != ReservedBillID;
}
