/*
 * Supplies the client region table's names and use counts to the shared tree-record steps, so that
 * the region window and the tree menu work on the same definitions.
 */
#include "ClientRegionRulesUnit.h"

// Callers also pass this function's address as the table's source; the static keeps the returned
// reference valid.
const TNodeTable& ClientRegionTable() {
    static const TNodeTable table{QStringLiteral("KV_CLIENT_REGION_TABLE"), QStringLiteral("CLIENT_REGION_ID"),
                                  QStringLiteral("CLIENT_REGION_NAME")};
    return table;
}

TRegionArrays MakeRegionArrays() { return MakeTreeRecordArrays(ClientRegionTable(), QStringLiteral("客户区域")); }

void StampRegionArrays(TRegionArrays& a) { StampTreeRecordArrays(a, ClientRegionTable().IdColumn); }

void SetUpRegionQuery(TKVQuery* Query, TUpdateSQL* Update, const TRegionArrays& Arrays) {
    SetUpTreeRecordQuery(Query, Update, ClientRegionTable(), Arrays);
}

// A region counts as used by clients through CLIENT_REGION_ID in KV_CLIENT_TABLE; Text is the
// caller's, since window and menu word it differently.
TNodeUseCount RegionClientCount(const QString& Text) {
    return {QStringLiteral("KV_CLIENT_TABLE"), QStringLiteral("CLIENT_REGION_ID"), Text};
}

TNodeUseCount RegionBillCount(const QString& Text) {
    return {QStringLiteral("KV_SELL_MASTER_TABLE"), QStringLiteral("CLIENT_REGION_ID"), Text};
}

// Clients are listed before bills, each with its own message.
QString RegionWindowDeleteRefusal(const TTreeNode* Node, const QString& Code) {
    return TreeRecordDeleteRefusal(Node, Code, RegionNoNodeText, QStringLiteral("请先删除该客户区域的下级客户区域"),
                                   {RegionClientCount(RegionClientsText), RegionBillCount(RegionBillsText)});
}
