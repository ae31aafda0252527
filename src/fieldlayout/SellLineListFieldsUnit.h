#pragma once
// The fields of a delivery bill line as the read-only line lists declare them on their queries.

#include <vector>

#include "ListFieldArraysUnit.h"

// The line's fields, from DETAIL_RECORD_ID to DETAIL_SELL_PAPER_NUMBER, in their design order.
const std::vector<TListField>& SellLineListFields();
// Head, then the line's fields, then Tail.
std::vector<TListField> SellLineListFieldsAround(std::vector<TListField> Head, const std::vector<TListField>& Tail);
