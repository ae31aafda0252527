#include "SellBillPickersUnit.h"

#include "PhoneMatchUnit.h"
#include "SharedState.h"
#include "SqlLikeUnit.h"

TSellFindCondition SellClientFindCondition(const QString& Text) {
    const QString t = Text.trimmed();
    TSellFindCondition find;
    if (t.isEmpty()) {
        // Every client that has a name (a blank phone word would match every phone column).
        find.Condition = LikeParamCondition(QStringLiteral("CLIENT_NAME"), QStringLiteral("FIND_NAME"));
        find.Params = {{QStringLiteral("FIND_NAME"), Variant(QStringLiteral("%"))}};
        return find;
    }
    const TPhoneMatch phone = PhoneMatchCondition(QStringLiteral("CLIENT_PHONE_NEW"), t, QStringLiteral("FIND_PHONE"));
    find.Condition = QStringLiteral("(CLIENT_ID = :FIND_ID OR ") +
                     LikeParamCondition(QStringLiteral("CLIENT_NAME"), QStringLiteral("FIND_NAME")) +
                     QStringLiteral(" OR ") +
                     LikeParamCondition(QStringLiteral("CLIENT_RELATION_NAME"), QStringLiteral("FIND_RELATION")) +
                     QStringLiteral(" OR ") + phone.Condition + QStringLiteral(")");
    const QString contains = LikeBindPattern(QStringLiteral("%"), t, QStringLiteral("%"));
    find.Params = {{QStringLiteral("FIND_ID"), Variant(t)},
                   {QStringLiteral("FIND_NAME"), Variant(contains)},
                   {QStringLiteral("FIND_RELATION"), Variant(contains)}};
    find.Params.insert(find.Params.end(), phone.Params.begin(), phone.Params.end());
    return find;
}

TSellProductLookup SellProductLookup(bool ByName, const QString& Text, bool Filter, const QString& Caption) {
    const QString t = Text.trimmed();
    TSellProductLookup lookup;
    lookup.Label = QStringLiteral("查找条件：");
    if (t.isEmpty() || !Filter) return lookup;
    if (ByName) {
        lookup.Find.Condition = LikeParamCondition(QStringLiteral("ENDPRODUCT_NAME"), QStringLiteral("FIND_NAME"));
        lookup.Find.Params = {{QStringLiteral("FIND_NAME"), Variant(LikeBindPattern("%", t, "%"))}};
        lookup.Label += Caption + QStringLiteral(" 相似 ") + t;
    } else {
        lookup.Find.Condition = QStringLiteral("ENDPRODUCT_ID = :FIND_ID");
        lookup.Find.Params = {{QStringLiteral("FIND_ID"), Variant(t)}};
        lookup.Label += Caption + QStringLiteral(" 等于 ") + t;
    }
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
