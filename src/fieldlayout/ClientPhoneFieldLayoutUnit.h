#pragma once
// The call-record field layout SYS_CLIENT_PHONE_FIELD_TABLE of KV_CLIENT_PHONE_TABLE: its pool,
// fixed address and note slots, locks, rules, and the two default row sets of the call windows.

#include "FieldLayoutKindUnit.h"

const TFieldLayoutKind& ClientPhoneFieldLayout();
// The call log's default rows (the kind's DefaultRows): contact and phone in slots 3 and 4.
const std::vector<TLayoutRow>& CallLogDefaultRows();
// The incoming-call window's: contact and phone in slots 2 and 3, the address with "DT".
const std::vector<TLayoutRow>& IncomingCallDefaultRows();
// The value-list table of a spare text field PHONE_TEXT_FIELD1 to 6 ('' for another field).
QString PhoneValueListTable(const QString& FieldName);

// Registers the table, created empty, in the schema catalogue.
void RegisterClientPhoneFieldLayoutSchema();
