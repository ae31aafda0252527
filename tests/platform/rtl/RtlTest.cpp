/*
 * Covers the runtime helpers on which the other units build: Format, Variant, component ownership
 * and string lists. The Format and Variant tests pair accepted input with input that must raise a
 * typed exception. The component tests depend on the order of construction and destruction,
 * because owners, owned components and referrers must forget one another whichever dies first.
 */
#include <gtest/gtest.h>

#include "SysUtilsUnit.h"
#include "VariantUnit.h"

TEST(Format, DirectivesAndErrors) {
    EXPECT_EQ(Format("A%sB%dC%.2f%%", {"x", 7, 1.25}), QStringLiteral("AxB7C1.25%"));
    EXPECT_EQ(Format("%3d|%-3s|", {5, "a"}), QStringLiteral("  5|a  |"));
    EXPECT_THROW(Format("%d", {"text"}), EConvertError);
    // EXPECT_THROW sees only the type, so the same call is repeated here to read the message and
    // class name.
    try {
        Format("%d", {"text"});
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Format '%d' invalid or incompatible with argument"));
        EXPECT_EQ(e.ClassName(), QStringLiteral("EConvertError"));
    }
    // A directive without an argument is an error, not empty text.
    EXPECT_THROW(Format("%s %s", {"one"}), EConvertError);
}

TEST(Format, HugeWidthOrPrecisionIsRefused) {
    // Some of these would look harmless after wrapping to 32 bits: 4294967301 is 2^32 + 5 and
    // 4294967297 is 2^32 + 1. The last is one above the accepted limit of 9999.
    for (const char* fmt : {"%99999999999d", "%4294967301d", "%.99999999999f", "%.4294967297s", "%-10000s"})
        EXPECT_THROW(Format(fmt, {7}), EConvertError) << fmt;
    EXPECT_EQ(Format("%9999d", {7}).size(), 9999);
    // For text the precision is a maximum, so a huge one adds no padding.
    EXPECT_EQ(Format("%.9999s", {"abc"}), QStringLiteral("abc"));
    EXPECT_EQ(Format("%.12f", {0.5}), QStringLiteral("0.500000000000"));
}

TEST(Variant, ConversionsAndArrays) {
    EXPECT_TRUE(Variant().IsEmpty());
    EXPECT_TRUE(Variant::Null().IsNull());
    EXPECT_EQ(Variant::Null().AsString(), QString());
    EXPECT_EQ(Variant(1234.5).AsString(), QStringLiteral("1234.5"));
    EXPECT_EQ(Variant("12").AsInteger(), 12);
    // Trailing characters make the whole text invalid; it is not read as 1.
    EXPECT_THROW(Variant("1x").AsFloat(), EConvertError);
    EXPECT_EQ(Variant("2024-03-05").AsDateTime().date(), QDate(2024, 3, 5));
    EXPECT_THROW(Variant("2024-13-05").AsDateTime(), EConvertError);
    Variant arr = Variant::Array({1, "a", Variant::Null()});
    ASSERT_TRUE(arr.IsArray());
    EXPECT_EQ(arr.Count(), 3);
    EXPECT_EQ(arr[1].AsString(), QStringLiteral("a"));
    // Indexes start at 0, so 3 is the first one past the end.
    EXPECT_THROW(arr[3], ERangeError);
    // An integer and a floating variant compare by numeric value, not by stored type.
    EXPECT_EQ(Variant(2), Variant(2.0));
}

#include "ClassesUnit.h"

TEST(TComponent, OwnershipOrderAndLookup) {
    auto* owner = new TComponent;
    auto* a = new TComponent(owner);
    a->SetName("Query");
    auto* b = new TComponent(owner);
    b->SetName("Button_ok");
    EXPECT_EQ(owner->ComponentCount(), 2);
    EXPECT_EQ(owner->Components(1), b);
    // The lookup ignores case.
    EXPECT_EQ(owner->FindComponent("button_OK"), b);
    delete a;  // leaves its owner's list
    EXPECT_EQ(owner->ComponentCount(), 1);
    EXPECT_EQ(owner->ClassName(), QStringLiteral("TComponent"));
    delete owner;  // frees b
}

namespace {
// Keeps a reference to another component and clears it when that one is destroyed.
struct TReferrer : TComponent {
    TComponent* Target = nullptr;
    void Refer(TComponent* target) {
        Target = target;
        // Registers with the target, whose destruction then calls Notification here; without it
        // Target would dangle.
        target->FreeNotification(this);
    }

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override {
        // The notice names the component that goes, so the reference is cleared only if it is that
        // one.
        if (Operation == opRemove && AComponent == Target)
            Target = nullptr;
    }
};
}  // namespace

TEST(TComponent, FreeNotificationClearsReferencesEitherWay) {
    TReferrer referrer;
    auto* target = new TComponent;
    referrer.Refer(target);
    delete target;
    EXPECT_EQ(referrer.Target, nullptr);

    auto* other = new TReferrer;
    TComponent survivor;
    other->Refer(&survivor);
    delete other;  // survivor forgets it: no notice reaches a freed referrer
    // Locals are destroyed in reverse order, so third dies before survivor and must withdraw its
    // registration as well.
    TReferrer third;
    third.Refer(&survivor);
}

TEST(TStrings, TextAndCommaText) {
    TStrings s;
    int changes = 0;
    s.OnChange = [&] { ++changes; };
    // Either line ending splits the text and the last one adds no empty line; Text() writes CR LF
    // after both lines.
    s.SetText("SELECT *\r\nFROM T\n");
    EXPECT_EQ(s.Count(), 2);
    EXPECT_EQ(s.Text(), QStringLiteral("SELECT *\r\nFROM T\r\n"));
    s.SetCommaText("a,\"b c\",d");
    EXPECT_EQ(s.Count(), 3);
    EXPECT_EQ(s[1], QStringLiteral("b c"));
    EXPECT_EQ(s.CommaText(), QStringLiteral("a,\"b c\",d"));
    // One notice for each assignment, however many lines it replaced.
    EXPECT_EQ(changes, 2);
    EXPECT_THROW(s[5], EListError);
}
