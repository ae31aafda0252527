// How a label's bounds follow its text: an auto-sized label keeps the edge its alignment names.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <functional>

#include "ExtCtrlsUnit.h"
#include "StdCtrlsUnit.h"
#include "VclTestSupport.h"

namespace {
// Gives each test its own form; the labels and panels added with it as owner are freed along with
// it.
struct LabelBoundsTest : ::testing::Test {
    TForm* Form = new TForm(nullptr);
    void TearDown() override { Form->Free(); }
};

// Measures with the label's current font, so the width is still right after a font change.
int TextWidth(const TLabel& label) { return QFontMetrics(label.font()).horizontalAdvance(label.text()); }
}  // namespace

// Every change that re-sizes the label from its 36-pixel box at x 100 (right edge 136, centre 118).
TEST_F(LabelBoundsTest, AnAutoSizedLabelKeepsTheEdgeItsAlignmentNames) {
    // Before brings the label into its starting state, the loop then forces the 36-pixel box on
    // it, and Apply makes the one change under test.
    const struct {
        const char* Change;
        std::function<void(TLabel&)> Before;
        std::function<void(TLabel&)> Apply;
    } changes[] = {
        {"caption", [](TLabel& l) { l.SetCaption(QStringLiteral("未定义")); },
         [](TLabel& l) { l.SetCaption(QStringLiteral("合计水票数")); }},
        {"auto size on",
         [](TLabel& l) {
             // Has to come before the caption, which would otherwise resize the label at once and
             // leave nothing for Apply to show.
             l.SetAutoSize(false);
             l.SetCaption(QStringLiteral("合计水票数"));
         },
         [](TLabel& l) { l.SetAutoSize(true); }},
        {"own font", [](TLabel& l) { l.SetCaption(QStringLiteral("未定义")); },
         [](TLabel& l) {
             QFont font = l.Font();
             font.setPixelSize(20);
             l.SetFont(font);
         }},
        {"parent's font", [](TLabel& l) { l.SetCaption(QStringLiteral("未定义")); },
         [](TLabel& l) {
             // The label has no font of its own here and must pick up the parent's. Each case has
             // a fresh panel, so the larger font reaches no other label.
             QFont font = l.parentWidget()->font();
             font.setPixelSize(20);
             l.parentWidget()->setFont(font);
         }},
    };
    const struct {
        TAlignment Alignment;
        const char* Name;
        // Adds x and width because QRect::right() is one less than that sum: the box gives 100 +
        // 36 = 136 and, for the centre, 100 + 18 = 118.
        std::function<int(const QRect&)> Edge;
        int Expected;
    } alignments[] = {
        {TAlignment::taLeftJustify, "left", [](const QRect& r) { return r.x(); }, 100},
        {TAlignment::taRightJustify, "right", [](const QRect& r) { return r.x() + r.width(); }, 136},
        {TAlignment::taCenter, "centre", [](const QRect& r) { return r.x() + r.width() / 2; }, 118},
    };
    int n = 0;
    for (const auto& change : changes)
        for (const auto& a : alignments) {
            SCOPED_TRACE(std::string(change.Change) + ", " + a.Name);
            // The running number keeps names distinct among the components of one owner; it moves
            // on only after the label has used it too.
            auto* panel = Add<TPanel>(Form, QStringLiteral("Panel%1").arg(n), Form);
            panel->SetBounds(0, 0, 300, 100);
            auto* label = Add<TLabel>(Form, QStringLiteral("Label%1").arg(n++), panel);
            label->SetAlignment(a.Alignment);
            change.Before(*label);
            // Comes after Before, whose caption change may have resized the label already.
            label->SetBounds(100, 10, 36, 12);
            change.Apply(*label);
            // Proves that the label grew; without growth the edge check below would pass for
            // nothing.
            EXPECT_GT(label->Width(), 36);
            EXPECT_LE(TextWidth(*label), label->Width());
            // Growing from 36 to 75 adds 39, which can't be halved evenly, so a centred label may
            // be off by one pixel.
            EXPECT_NEAR(a.Edge(label->geometry()), a.Expected, 1);
            EXPECT_EQ(label->Top(), 10);
        }
}

TEST_F(LabelBoundsTest, ALabelOfFixedSizeKeepsItsBounds) {
    auto* label = Add<TLabel>(Form, QStringLiteral("Label1"), Form);
    label->SetAutoSize(false);
    // With this alignment, any stray resizing would shift the left edge and show up in the bounds.
    label->SetAlignment(TAlignment::taRightJustify);
    label->SetBounds(100, 10, 36, 12);
    label->SetCaption(QStringLiteral("合计水票数"));
    QFont font = label->Font();
    font.setPixelSize(20);
    label->SetFont(font);
    EXPECT_EQ(label->geometry(), QRect(100, 10, 36, 12));
}
