#pragma once
// Bill number reservations of the bill entry window (KV_SELL_MASTER_ID_TABLE): a number is written
// there at 新单, before its bill, and every next number is counted over that table. The save moves
// a reservation the user typed over, a cancel gives back the newest number, a bill's delete takes
// its reservation with it. Every statement binds its numbers.

#include <QString>

class TKVQuery;

// The rows a reservation query collects before it is emptied by reopening.
constexpr int ReservationQueryRows = 50;

// Appends and writes the next reservation through QySellID (set up by SetUpSellReservationQuery),
// reopening it first when it holds more than ReservationQueryRows rows. The number reserved; empty
// when the reservation could not be written (the row is then cancelled).
QString ReserveBillNumber(TKVQuery& QySellID);

// The texts of N + 1 and N + 2 for the number N of BillID, as plain decimal integers.
QString NextBillNumberText(const QString& BillID, int Step);
// One of the two numbers after BillID is reserved. Errors propagate.
bool NextBillNumbersReserved(const QString& BillID);
// The reservation of BillID is deleted. Errors propagate.
void DeleteBillNumberReservation(const QString& BillID);
// The reservation of From takes the number To. Errors propagate.
void MoveBillNumberReservation(const QString& From, const QString& To);
// The save moves the reservation: automatic numbers, a reservation of this window still pending,
// and a header number other than the one reserved.
bool ReservationMoves(bool AutoBillNumbering, bool ReservationPending, const QString& ReservedBillID,
                      const QString& HeaderBillID);
