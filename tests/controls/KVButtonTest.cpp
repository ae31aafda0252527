/*
 * Drives a bevelled push button through settings, mouse, keyboard and painting, and checks its
 * state, geometry and pixels. The fixture fixes the size at 131 by 49, the bevel at 1 and the face
 * colour, so corner pixels and caption positions can be worked out by hand. Paint() grabs the
 * widget, At() reads one pixel and Has() searches an area, all by exact colour. Clicks are counted
 * through OnClick, which shows when a press turns into a click.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "FormsUnit.h"
#include "KVButtonUnit.h"

using namespace KVButtonUnit;

namespace {
class KVButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        form = new TForm(nullptr);
        button = new TKVButton(form);
        button->SetBounds(0, 0, 131, 49);
        button->SetBevelSize(1);
        button->SetColor(12615680);
        QFont f = button->Font();
        f.setPointSize(12);
        f.setBold(true);
        // Without antialiasing the caption's pixels keep the exact font colour that Has() and At()
        // look for.
        f.setStyleStrategy(QFont::NoAntialias);
        button->SetFont(f);
        button->SetFontColor(clWhite);
        button->OnClick = [this](TObject*) { ++clicks; };
    }
    void TearDown() override { form->Free(); }

    QImage Paint() { return button->grab().toImage(); }
    // The bounds are inclusive because QRect::right() and bottom() name the last pixel inside the
    // rectangle. The area must lie within the image.
    static bool Has(const QImage& img, const QRect& area, TColor color) {
        const QRgb want = ColorToQColor(color).rgb();
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (img.pixel(x, y) == want)
                    return true;
        return false;
    }
    static TColor At(const QImage& img, int x, int y) { return QColorToColor(img.pixelColor(x, y)); }

    TForm* form = nullptr;
    TKVButton* button = nullptr;
    int clicks = 0;
};
}  // namespace

TEST_F(KVButtonTest, SettingsAreClamped) {
    button->SetBevelSize(0);
    EXPECT_EQ(button->BevelSize(), 1);
    button->SetSpacing(-5);
    EXPECT_EQ(button->Spacing(), 0);
    // The face colour is red 0, green 128, blue 192. Each shade moves every channel by 64 and
    // stops at 0 or 255: 192 + 64 becomes 255, and 0 - 64 stays 0.
    EXPECT_EQ(LighterShade(12615680), RGBColor(64, 192, 255));
    EXPECT_EQ(DarkerShade(12615680), RGBColor(0, 64, 128));
}

TEST_F(KVButtonTest, CaptionPositions) {
    button->SetCaption("送水管理");
    const QFontMetrics fm(button->Font());
    const int tw = fm.horizontalAdvance("送水管理"), th = fm.height();
    // A margin of 3 on each side takes 6 off both dimensions before centring. For a text 60 wide,
    // x is (131 - 6 - 60) / 2 + 3 = 35, the half pixel being dropped.
    EXPECT_EQ(button->CaptionOrigin(0), QPoint((131 - 6 - tw) / 2 + 3, (49 - 6 - th) / 2 + 3));
    button->SetAlignment(alBottomRight);
    // The argument shifts the caption by that many pixels on both axes, here one to the right and
    // one down.
    EXPECT_EQ(button->CaptionOrigin(1), QPoint(131 + 1 - 3 - tw, 49 + 1 - 3 - th));
    button->SetAlignment(alTopLeft);
    EXPECT_EQ(button->CaptionOrigin(0), QPoint(3, 3));
}

TEST_F(KVButtonTest, PressedBevelSwapsShades) {
    const TColor light = LighterShade(12615680), dark = DarkerShade(12615680);
    QImage img = Paint();
    EXPECT_EQ(At(img, 0, 0), light);
    // (130, 48) is the last pixel of the 131 by 49 button; the bevel is one pixel wide, so (1, 1)
    // already shows the face.
    EXPECT_EQ(At(img, 130, 48), dark);
    EXPECT_EQ(At(img, 1, 1), 12615680);

    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(button->State(), bsDown);
    img = Paint();
    EXPECT_EQ(At(img, 0, 0), dark);
    EXPECT_EQ(At(img, 130, 48), light);
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(button->State(), bsUp);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(At(Paint(), 0, 0), light);

    // A lowered button looks raised while pressed.
    button->SetBevelStyle(bbLowered);
    EXPECT_EQ(At(Paint(), 0, 0), dark);
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(At(Paint(), 0, 0), light);
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(10, 10));

    button->SetBevelStyle(bbNone);
    EXPECT_EQ(At(Paint(), 0, 0), 12615680);
}

TEST_F(KVButtonTest, DisabledCaptionIsEmbossedAndIgnoresInput) {
    button->SetCaption("基本数据录入");
    // Covers x 2 to 128 and y 2 to 46, which keeps the bevel out of the search. Its edges use the
    // same light and dark shades as the disabled caption and would be found by mistake.
    const QRect inner(2, 2, 127, 45);
    EXPECT_TRUE(Has(Paint(), inner, clWhite));

    button->SetEnabled(false);
    EXPECT_EQ(button->State(), bsDisabled);
    const QImage img = Paint();
    EXPECT_FALSE(Has(img, inner, clWhite));
    EXPECT_TRUE(Has(img, inner, DarkerShade(12615680)));
    EXPECT_TRUE(Has(img, inner, LighterShade(12615680)));

    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::keyClick(button, Qt::Key_Space);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button->State(), bsDisabled);
    // Enabling leads back to bsUp, so the input sent while disabled has left no press pending.
    button->SetEnabled(true);
    EXPECT_EQ(button->State(), bsUp);
}

TEST_F(KVButtonTest, AcceleratorUnderline) {
    button->SetCaption("&Save");
    const QFontMetrics fm(button->Font());
    const QPoint at = button->CaptionOrigin(0);
    // The underline is expected in the row directly beneath the text height, as wide as the letter
    // S; two pixels past its end the face shows again.
    const int y = at.y() + fm.height();
    const int x1 = at.x(), x2 = at.x() + fm.horizontalAdvance("S") - 1;
    QImage img = Paint();
    EXPECT_EQ(At(img, x1, y), clWhite);
    EXPECT_EQ(At(img, x2, y), clWhite);
    EXPECT_EQ(At(img, x2 + 2, y), 12615680);

    // SetStyle replaces the whole set of flags, and with just these two the underline is not
    // drawn.
    button->SetStyle(bsCenter | bsShowFocus);
    img = Paint();
    EXPECT_EQ(At(img, x1, y), 12615680);
}

TEST_F(KVButtonTest, AutoSizeFollowsThePicture) {
    QPixmap picture(64, 32);
    picture.fill(Qt::red);
    button->SetBevelSize(2);
    button->SetPicture(picture);
    button->SetStyle(bsAutoSize | bsCenter);
    // Painting comes before the size checks, so a size taken up as late as the paint counts too.
    // The picture plus a bevel of 2 on each side gives 64 + 4 = 68 and 32 + 4 = 36.
    Paint();
    EXPECT_EQ(button->Width(), 68);
    EXPECT_EQ(button->Height(), 36);
    EXPECT_EQ(button->PictureRect(), QRect(2, 2, 64, 32));

    button->SetStyle(bsStretch);
    button->SetSpacing(3);
    // The button is still 68 by 36. Bevel 2 and spacing 3 make a margin of 5, leaving 68 - 10 = 58
    // by 36 - 10 = 26 for the stretched picture.
    EXPECT_EQ(button->PictureRect(), QRect(5, 5, 58, 26));
    button->SetStyle(0);
    button->SetAlignment(alMiddleLeft);
    // Style 0 ends the stretching. With the alignment on the left the picture is placed from the
    // right margin: 68 - 5 - 64 = -1, so it begins one pixel outside the button.
    EXPECT_EQ(button->PictureRect(), QRect(68 - 5 - 64, 2, 64, 32));
}

TEST_F(KVButtonTest, SpaceAndEnterClick) {
    form->show();
    button->SetFocus();
    QTest::keyPress(button, Qt::Key_Space);
    EXPECT_EQ(button->State(), bsDown);
    // Space clicks on release, not on press, so holding the key down has not yet counted.
    EXPECT_EQ(clicks, 0);
    QTest::keyRelease(button, Qt::Key_Space);
    EXPECT_EQ(button->State(), bsUp);
    EXPECT_EQ(clicks, 1);
    QTest::keyClick(button, Qt::Key_Return);
    EXPECT_EQ(clicks, 2);
}
