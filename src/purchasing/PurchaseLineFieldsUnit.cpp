/*
 * Holds the fixed field groups as shared tables, which JoinedListFields copies into one list in
 * the order a caller names them.
 */
#include "PurchaseLineFieldsUnit.h"

const std::vector<TListField>& PurchaseLineShownAmounts() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    // The fields are calculated, so their values have to be filled in by the query's calculation
    // and are not read from a column.
    static const std::vector<TListField> fields = {
        {"NDETAIL_STOCK_NUMBER", ftFloat, 0, fkCalculated},
        {"NDETAIL_STOCK_TAX_SHOULD_MONEY", ftFloat, 0, fkCalculated},
        {"NDETAIL_STOCK_MONEY", ftFloat, 0, fkCalculated},
        {"NDETAIL_STOCK_KICKBACK_MONEY", ftFloat, 0, fkCalculated},
        {"NDETAIL_STOCK_SHOULD_MONEY", ftFloat, 0, fkCalculated},
        {"NDETAIL_STOCK_TAX_MONEY", ftFloat, 0, fkCalculated},
    };
    return fields;
}

const std::vector<TListField>& PurchaseLineStoredAmounts() {
    // The order differs from the shown amounts: the payable with tax is last here but second
    // there. Two names also differ by more than the leading N, so neither position nor prefix
    // pairs the groups.
    static const std::vector<TListField> fields = {
        {"DETAIL_STOCK_NUMBER", ftFloat, 0, fkData},
        {"DETAIL_STOCK_MONEY", ftFloat, 0, fkData},
        {"DETAIL_STKICKBACK_MONEY", ftFloat, 0, fkData},
        {"DETAIL_STOCK_SHOULD_MONEY", ftFloat, 0, fkData},
        {"DETAIL_STOCK_TAX_MONEY", ftFloat, 0, fkData},
        {"DETAIL_STTAX_SHOULD_MONEY", ftFloat, 0, fkData},
    };
    return fields;
}

const std::vector<TListField>& PurchaseLineOwnFields() {
    // Only the text fields carry a length; dates and numbers have 0.
    static const std::vector<TListField> fields = {
        {"STOCK_TEXT_FIELD1", ftString, 50, fkData},
        {"STOCK_TEXT_FIELD2", ftString, 50, fkData},
        {"STOCK_NOTE", ftString, 160, fkData},
        {"STOCK_DATE_FIELD1", ftDate, 0, fkData},
        {"STOCK_NUMBER_FIELD1", ftFloat, 0, fkData},
        {"STOCK_NUMBER_FIELD2", ftFloat, 0, fkData},
        {"EDIT_NAME", ftString, 20, fkData},
        {"EDIT_DATE", ftDate, 0, fkData},
        {"CREATE_NAME", ftString, 20, fkData},
        {"CREATE_DATE", ftDate, 0, fkData},
    };
    return fields;
}

std::vector<TListField> JoinedListFields(std::initializer_list<std::vector<TListField>> Groups) {
    std::vector<TListField> fields;
    // Group order is kept and duplicates are not removed, so a field named in two groups appears
    // twice.
    for (const std::vector<TListField>& group : Groups)
        fields.insert(fields.end(), group.begin(), group.end());
    return fields;
}
