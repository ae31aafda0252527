#include "SellBillPickersUnit.h"

#include "FindValuePickerUnit.h"
#include "SharedState.h"
#include "SqlLikeUnit.h"

TSellFindCondition SellClientFindCondition(const QString& Text) {
    TSellFindCondition find;
    if (Text.trimmed().isEmpty()) {
        // A blank phone word would match every phone column.
        find.Condition = LikeParamCondition(QStringLiteral("CLIENT_NAME"), QStringLiteral("FIND_NAME"));
        find.Params = {{QStringLiteral("FIND_NAME"), Variant(QStringLiteral("%"))}};
        return find;
    }
    const TBoundCondition search = ClientSearchCondition(Text);
    find.Condition = search.Condition;
    find.Params = search.Params;
    return find;
}

TSellProductLookup SellProductLookup(bool ByName, const QString& Text, bool Filter) {
    TSellProductLookup lookup;
    const TProductPickCondition pick = ByName ? ProductNamePickCondition(Text) : ProductNumberPickCondition(Text);
    if (!Filter || pick.Condition.isEmpty()) {
        lookup.Label = QStringLiteral("查找条件：");
        return lookup;
    }
    lookup.Find.Condition = pick.Condition;
    lookup.Label = pick.Label;
    return lookup;
}

TSellValueList BillTextValueList(int N) {
    const QString* captions[] = {&SellBillTextField1Caption, &SellBillTextField2Caption, &SellBillTextField3Caption,
                                 &SellBillTextField4Caption, &SellBillTextField5Caption, &SellBillTextField6Caption};
    const int n = qBound(1, N, 6);
    return {QStringLiteral("BILL_TEXT_FIELD%1").arg(n), *captions[n - 1],
            QStringLiteral("KV_SELL_BILL_TEXT_FIELD%1_TABLE ").arg(n)};
}

TSellValueList LineTextValueList(int N) {
    const int n = qBound(1, N, 2);
    return {QStringLiteral("SELL_TEXT_FIELD%1").arg(n), n == 1 ? SellTextField1Caption : SellTextField2Caption,
            QStringLiteral("KV_SELL_TEXT_FIELD%1_TABLE ").arg(n)};
}
