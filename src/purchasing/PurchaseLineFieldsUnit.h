#pragma once
// The field groups of a purchase line as the read-only line lists and sums declare them on their
// queries.

#include <initializer_list>
#include <vector>

#include "ListFieldArraysUnit.h"

// The shown copies of the amounts: NDETAIL_STOCK_NUMBER to NDETAIL_STOCK_TAX_MONEY.
const std::vector<TListField>& PurchaseLineShownAmounts();
// The stored amounts: DETAIL_STOCK_NUMBER to DETAIL_STTAX_SHOULD_MONEY, without price and tax rate.
const std::vector<TListField>& PurchaseLineStoredAmounts();
// The line's own columns and its stamps: STOCK_TEXT_FIELD1 to CREATE_DATE.
const std::vector<TListField>& PurchaseLineOwnFields();
// The groups one after another.
std::vector<TListField> JoinedListFields(std::initializer_list<std::vector<TListField>> Groups);
