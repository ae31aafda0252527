#include <gtest/gtest.h>

#include "FormsUnit.h"
#include "KVPanelUnit.h"

namespace {
TColor At(const QImage& img, int x, int y) {
    return QColorToColor(img.pixelColor(x, y));
}

struct PanelFixture : ::testing::Test {
    void SetUp() override {
        form = new TForm(nullptr);
        panel = new TKVPanel(form);
        panel->SetColor(clWhite);
        panel->SetFaceColor(clYellow);
        panel->SetShadowColor(4194368);
        panel->SetColor_High(clRed);
        panel->SetColor_Low(clBlue);
    }
    void TearDown() override { form->Free(); }
    QImage Paint() { return panel->grab().toImage(); }
    TForm* form = nullptr;
    TKVPanel* panel = nullptr;
};
}  // namespace

TEST_F(PanelFixture, DefaultsAndShadowWidthRange) {
    TKVPanel fresh(nullptr);
    EXPECT_EQ(fresh.Width(), 185);
    EXPECT_EQ(fresh.Height(), 41);
    EXPECT_EQ(fresh.BorderLine(), TBorderLine::blRaised);
    EXPECT_EQ(fresh.TextStyle(), TTextStyle::txRaised);
    EXPECT_EQ(fresh.Color_High(), 14739688);
    EXPECT_EQ(fresh.Color_Low(), 6852002);
    EXPECT_EQ(fresh.ShadowWidth(), 2);
    fresh.SetShadowWidth(25);
    EXPECT_EQ(fresh.ShadowWidth(), 10);
    fresh.SetShadowWidth(-1);
    EXPECT_EQ(fresh.ShadowWidth(), 0);
}

TEST_F(PanelFixture, ShadowFaceAndBorder) {
    const QImage img = Paint();  // 185 x 41, shadow 2: face (0,0)-(182,38)
    EXPECT_EQ(At(img, 184, 40), 4194368);  // shadow at the bottom right
    EXPECT_EQ(At(img, 184, 1), clWhite);   // above the shadow: the panel colour
    EXPECT_EQ(At(img, 0, 40), clWhite);
    EXPECT_EQ(At(img, 5, 5), clYellow);
    EXPECT_EQ(At(img, 0, 20), clRed);      // raised: light at left and top
    EXPECT_EQ(At(img, 90, 0), clRed);
    EXPECT_EQ(At(img, 182, 20), clBlue);   // dark at right and bottom
    EXPECT_EQ(At(img, 90, 38), clBlue);

    panel->SetBorderLine(TBorderLine::blLowered);
    const QImage lowered = Paint();
    EXPECT_EQ(At(lowered, 0, 20), clBlue);
    EXPECT_EQ(At(lowered, 182, 20), clRed);

    panel->SetBorderLine(TBorderLine::blNone);
    panel->SetShadowWidth(0);
    const QImage flat = Paint();
    EXPECT_EQ(At(flat, 0, 0), clYellow);
    EXPECT_EQ(At(flat, 184, 40), clYellow);
    EXPECT_EQ(panel->FaceRect(), QRect(0, 0, 185, 41));
}

TEST_F(PanelFixture, ChildrenFillTheFace) {
    EXPECT_EQ(panel->AlignRect(), QRect(QPoint(-1, -1), QPoint(183, 39)));
    panel->SetShadowWidth(6);
    EXPECT_EQ(panel->FaceRect(), QRect(QPoint(0, 0), QPoint(178, 34)));
    EXPECT_EQ(panel->contentsRect(), QRect(QPoint(0, 0), QPoint(183, 39)));
}

TEST_F(PanelFixture, RaisedCaptionIsEmbossed) {
    QFont f = panel->Font();
    f.setPointSize(14);
    f.setStyleStrategy(QFont::NoAntialias);
    panel->SetFont(f);
    panel->SetFontColor(clBlack);
    panel->SetCaption("查找条件：");
    bool high = false, text = false;
    const QImage img = Paint();
    for (int y = 2; y < 37; ++y)
        for (int x = 2; x < 180; ++x) {
            high = high || At(img, x, y) == clRed;
            text = text || At(img, x, y) == clBlack;
        }
    EXPECT_TRUE(high);
    EXPECT_TRUE(text);
}
