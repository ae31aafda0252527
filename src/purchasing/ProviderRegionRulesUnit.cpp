/*
 * Supplies the rules that keep a provider region from being deleted while it is in use. One list
 * of use counts serves both the region window's refusal and the region menu, which rewords a
 * single entry.
 */
#include "ProviderRegionRulesUnit.h"

#include "ProviderListRulesUnit.h"
#include "SetProviderRegionFormUnit.h"
#include "TreeRecordQueryUnit.h"

namespace {

// The counted tables all hold the region under the same column name, so only table and refusal
// text vary.
TNodeUseCount Count(const char* Table, const char* Text) {
    return {QString::fromLatin1(Table), QStringLiteral("PROVIDER_REGION_ID"), QString::fromUtf8(Text)};
}

}  // namespace

std::vector<TNodeUseCount> ProviderRegionUseCounts() {
    return {Count("KV_PROVIDER_TABLE", "厂商资料管理窗口里有该厂商区域下的厂商资料,不能删除该厂商区域"),
            Count("KV_STOCK_MASTER_TABLE", "产品采购资料管理窗口里有该厂商区域下的产品采购资料,不能删除该厂商区域"),
            Count("KV_STOCK_PAY_MONEY_TABLE",
                  "产品采购付款资料管理窗口里有该厂商区域下的产品采购付款资料,不能删除该厂商区域")};
}

QString ProviderRegionDeleteRefusal(const TTreeNode* Node, const QString& Code) {
    return TreeRecordDeleteRefusal(Node, Code, ProviderRegionNoNodeText,
                                   QStringLiteral("请先删除该厂商区域的下级厂商区域"), ProviderRegionUseCounts());
}

const TRegionMenuKind& ProviderRegionMenu() {
    static const TRegionMenuKind kind{
        &ProviderRegionTable, QStringLiteral("厂商区域"), QString(),
        [] {
            std::vector<TNodeUseCount> counts = ProviderRegionUseCounts();
            // Replaces the text of the first entry, so the KV_PROVIDER_TABLE count has to stay
            // first in ProviderRegionUseCounts.
            counts.front().Text = QStringLiteral("有该厂商区域下的厂商资料,该厂商区域不能删除");
            return counts;
        }(),
        [](TComponent* Owner) -> TSetRegionForm* { return new TSetProviderRegionForm(Owner); }};
    return kind;
}
