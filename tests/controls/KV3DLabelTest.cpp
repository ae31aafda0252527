/*
 * Checks how a caption label builds its text from coloured passes, sizes itself, paints, hands on
 * focus and reports its name to accessibility. LabelFixture gives each test a fresh blue label on
 * its own form, and Passes() reduces the label's draw list to pairs of colour and offset. The pass
 * tests compare those lists without painting, while the painting test grabs the widget and
 * searches it for exact pixel colours. Sizes expected for a new caption are derived from
 * MeasureText(), so they don't depend on the platform's font.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QTest>
#include <tuple>

#include "FormsUnit.h"
#include "KV3DLABELUnit.h"
#include "StdCtrlsUnit.h"
#include "VclTestSupport.h"

namespace {
using Pass = TCustomExtLabel::TTextPass;

struct LabelFixture : ::testing::Test {
    void SetUp() override {
        form = new TForm(nullptr);
        label = new TKV3DLabel(form);
        label->SetFontColor(clBlue);
    }
    // Frees the form alone; the label was created with the form as owner and goes with it.
    void TearDown() override { form->Free(); }
    // Keeps the order of the passes, so a comparison also fails when text and shadow change
    // places.
    std::vector<std::pair<TColor, QPoint>> Passes() const {
        std::vector<std::pair<TColor, QPoint>> out;
        for (const Pass& p : label->DrawPasses())
            out.emplace_back(p.Color, p.Offset);
        return out;
    }
    TForm* form = nullptr;
    TKV3DLabel* label = nullptr;
};
using P = std::vector<std::pair<TColor, QPoint>>;
}  // namespace

TEST_F(LabelFixture, PassesByDrawType) {
    EXPECT_EQ(label->Width(), 66);
    EXPECT_EQ(label->Height(), 18);
    EXPECT_EQ(label->DrawType(), TDrawType::dtLightRaised);
    // The text's own colour closes each list at {0, 0}, after the shifted copies: dtHeavyRaised
    // gives white up-left, black down-right, then blue.
    const struct {
        TDrawType type;
        P passes;
    } cases[] = {
        {TDrawType::dtNone, {{clBlue, {0, 0}}}},
        {TDrawType::dtShadow, {{clBlack, {2, 2}}, {clBlue, {0, 0}}}},
        {TDrawType::dtLightRaised, {{clWhite, {-1, -1}}, {clBlue, {0, 0}}}},
        {TDrawType::dtHeavyRaised, {{clWhite, {-1, -1}}, {clBlack, {1, 1}}, {clBlue, {0, 0}}}},
        {TDrawType::dtLightInsert, {{clWhite, {1, 1}}, {clBlue, {0, 0}}}},
        {TDrawType::dtHeavyInsert, {{clWhite, {1, 1}}, {clBlack, {-1, -1}}, {clBlue, {0, 0}}}},
    };
    for (const auto& c : cases) {
        label->SetDrawType(c.type);
        EXPECT_EQ(Passes(), c.passes) << static_cast<int>(c.type);
    }
    // The loop ends on dtHeavyInsert with three passes, yet a disabled label comes down to one
    // grey pass without offset.
    label->SetEnabled(false);
    EXPECT_EQ(Passes(), (P{{clGrayText, {0, 0}}}));
}

TEST_F(LabelFixture, NegativeShadowAndAutoSize) {
    label->SetCaption("查找条件：");
    const QSize m = label->MeasureText();
    EXPECT_EQ(label->Width(), m.width() + 2);
    EXPECT_EQ(label->Height(), m.height() + 2);

    label->SetDrawType(TDrawType::dtShadow);
    label->SetShadowIndent(-3);
    // With an indent of -3 the shadow stays at 0 and the text moves by 3 instead, so neither pass
    // gets a negative offset. The size grows by the indent's magnitude, 3.
    EXPECT_EQ(Passes(), (P{{clBlack, {0, 0}}, {clBlue, {3, 3}}}));
    EXPECT_EQ(label->Width(), m.width() + 3);
    EXPECT_EQ(label->Height(), m.height() + 3);
    // An indent of 60 is refused rather than clamped: the earlier -3 stays.
    label->SetShadowIndent(60);
    EXPECT_EQ(label->ShadowIndent(), -3);

    // Right alignment keeps the right edge where the text ends.
    label->SetDrawType(TDrawType::dtNone);
    label->SetAlignment(TAlignment::taRightJustify);
    label->SetLeft(100);
    const int oldWidth = label->Width();
    label->SetCaption("台账");
    const QSize small = label->MeasureText();
    // Left moves by the old width less the bare text width, while Width still adds 2. From a width
    // of 60 to a text of 24, Left becomes 136 and Width 26.
    EXPECT_EQ(label->Left(), 100 + oldWidth - small.width());
    EXPECT_EQ(label->Width(), small.width() + 2);

    label->SetCaption(" ");
    const QSize blank = label->MeasureText();
    EXPECT_GT(blank.width(), 0);
    // An empty caption and a lone accelerator mark both measure like one space, so the measured
    // size doesn't drop to zero.
    label->SetCaption("");
    EXPECT_EQ(label->MeasureText(), blank);
    label->SetCaption("&");
    EXPECT_EQ(label->MeasureText(), blank);
}

TEST_F(LabelFixture, OpaqueAndDisabledPainting) {
    // Auto-size goes off first, otherwise the new font and caption could resize the label and
    // pixel (119, 29) would no longer be its corner.
    label->SetAutoSize(false);
    label->SetBounds(0, 0, 120, 30);
    label->SetColor(clYellow);
    QFont f = label->Font();
    f.setPointSize(14);
    // Antialiasing would blend the glyph edges with the background, and the search below accepts
    // exact colours only.
    f.setStyleStrategy(QFont::NoAntialias);
    label->SetFont(f);
    label->SetCaption("台账年份");
    auto has = [](const QImage& img, TColor c) {
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (QColorToColor(img.pixelColor(x, y)) == c)
                    return true;
        return false;
    };
    QImage img = label->grab().toImage();
    EXPECT_EQ(QColorToColor(img.pixelColor(119, 29)), clYellow);
    EXPECT_TRUE(has(img, clBlue));
    EXPECT_TRUE(has(img, clWhite));
    label->SetEnabled(false);
    img = label->grab().toImage();
    EXPECT_FALSE(has(img, clBlue));
    EXPECT_FALSE(has(img, clWhite));
    // clGrayText is a system colour constant, so it is resolved to RGB before it is compared with
    // a pixel.
    EXPECT_TRUE(has(img, ColorToRGB(clGrayText)));
}

TEST_F(LabelFixture, AcceleratorFocusesItsControl) {
    auto* edit = new TEdit(form);
    auto* other = new TEdit(form);
    label->SetCaption("&Year");
    label->SetFocusControl(edit);
    ASSERT_TRUE(ShowActive(form));
    // Focus starts on the other edit, so only the label's Alt+Y can bring it to the linked one.
    other->SetFocus();
    QTest::keyClick(form, Qt::Key_Y, Qt::AltModifier);
    EXPECT_TRUE(edit->Focused());
    delete edit;
    // Deleting the linked control must clear the label's pointer to it, or the accelerator would
    // reach a dead object.
    EXPECT_EQ(label->FocusControl(), nullptr);
}

TEST_F(LabelFixture, ReportsItsCaptionAsStaticTextOverAccessibility) {
    QAccessibleInterface* reported = QAccessible::queryAccessibleInterface(label);
    ASSERT_NE(reported, nullptr);
    EXPECT_EQ(reported->role(), QAccessible::StaticText);
    // Each row holds the caption, whether & marks an accelerator, and the text to be read. With
    // marks on, a single & disappears and && reads as one; with marks off the caption is read as
    // it stands.
    const std::tuple<QString, bool, QString> cases[] = {
        {QStringLiteral("联系电话 等于 13812345678"), true, QStringLiteral("联系电话 等于 13812345678")},
        {QStringLiteral("客户名称(&N)"), true, QStringLiteral("客户名称(N)")},
        {QStringLiteral("A && B"), true, QStringLiteral("A & B")},
        {QStringLiteral("A && B"), false, QStringLiteral("A && B")},
    };
    for (const auto& [caption, accel, read] : cases) {
        label->SetShowAccelChar(accel);
        label->SetCaption(caption);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name), read) << caption.toStdString();
    }
}
