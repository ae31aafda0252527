// The index of one column's texts of a length follows the rows through posts, appends and
// deletes, so it gives what reading every row would.
#include <gtest/gtest.h>

#include <QSet>

#include "LengthTextIndexUnit.h"
#include "MemDataSetUnit.h"

namespace {

struct TStoreData : TMemDataSet {
    using TDataSet::Store;
};

TEST(LengthTextIndexTest, FollowsPostsAppendsAndDeletes) {
    TStoreData data;
    data.AddField("NAME", ftString, 10);
    data.CreateDataSet();
    const auto add = [&data](const char* text) {
        data.Append();
        data.FieldByName("NAME")->SetAsString(QString::fromUtf8(text));
        data.Post();
    };
    for (const char* text : {"abc", "abd", "ab", "abcd", "甲乙丙"})
        add(text);
    TLengthTextIndex index;
    const auto from = [&](const char* text) {
        index.Follow(data.Store(), 0, ftString, 3);
        return index.From(QString::fromUtf8(text), nullptr);
    };
    EXPECT_EQ(from("abc"), (QSet<QString>{"abc", "abd", QStringLiteral("甲乙丙")}));
    data.First();
    data.Next();
    data.Edit();
    data.FieldByName("NAME")->SetAsString("zzz");
    data.Post();
    add("abe");
    EXPECT_EQ(from("abd"), (QSet<QString>{"abe", "zzz", QStringLiteral("甲乙丙")}));
    data.First();
    data.Delete();
    EXPECT_EQ(from("a"), (QSet<QString>{"abe", "zzz", QStringLiteral("甲乙丙")}));
}

}  // namespace
