/*
 * Tests how a picture is fitted into a panel, decoded and shown in the picture window. WriteJpeg
 * produces files with a known red and blue half, so a few sampled pixels tell whether decoding and
 * painting kept the layout. The tests go from the bare geometry through a shown and dragged
 * picture to files that fail to load or are too large. A RecordingPresenter exists before each
 * form is made, so that load errors can be read back as texts.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

#include "RecordingPresenter.h"
#include "ShowPictureFormUnit.h"

namespace {
// Writes a w x h JPEG: red on the left half, blue on the right.
void WriteJpeg(const QString& path, int w, int h) {
    FILE* f = std::fopen(QFile::encodeName(path).constData(), "wb");
    // A failed ASSERT leaves only this helper; the calling test goes on and fails at its own
    // checks.
    ASSERT_NE(f, nullptr);
    jpeg_compress_struct c;
    jpeg_error_mgr err;
    // The error manager has to be in place before jpeg_create_compress, which may already report
    // through it.
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    jpeg_stdio_dest(&c, f);
    c.image_width = static_cast<JDIMENSION>(w);
    c.image_height = static_cast<JDIMENSION>(h);
    c.input_components = 3;
    c.in_color_space = JCS_RGB;
    // Takes its defaults from in_color_space, so the colour space must be set before this call and
    // the quality after it.
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, 95, TRUE);
    jpeg_start_compress(&c, TRUE);
    // One row of three bytes per pixel serves for the whole picture, as all its lines are alike.
    std::vector<JSAMPLE> row(static_cast<size_t>(w) * 3);
    for (int x = 0; x < w; ++x) {
        const bool left = x < w / 2;
        row[static_cast<size_t>(x) * 3] = left ? 255 : 0;
        row[static_cast<size_t>(x) * 3 + 1] = 0;
        row[static_cast<size_t>(x) * 3 + 2] = left ? 0 : 255;
    }
    // jpeg_write_scanlines advances next_scanline, which ends the loop.
    while (c.next_scanline < c.image_height) {
        JSAMPROW p = row.data();
        jpeg_write_scanlines(&c, &p, 1);
    }
    // Writes out the remaining data, so the file must stay open until after it.
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    std::fclose(f);
}

// JPEG is lossy, so each channel may be off by up to 39.
bool Near(QRgb a, QRgb b) {
    return qAbs(qRed(a) - qRed(b)) < 40 && qAbs(qGreen(a) - qGreen(b)) < 40 && qAbs(qBlue(a) - qBlue(b)) < 40;
}
}  // namespace

// Thirty pixels of the panel's height stay free: 1600 x 400 is halved to 800 x 200, and its top is
// (570 - 200) / 2 = 185. The small picture is not enlarged; it lands at (800 - 100) / 2 = 350 and
// (570 - 50) / 2 = 260.
TEST(FitPicture, ShrinksAndCentres) {
    // A landscape picture twice the panel's width: the panel's width, centred vertically.
    EXPECT_EQ(FitPicture(1600, 400, 800, 600), QRect(0, 185, 800, 200));
    // A small picture stays as it is, in the centre.
    EXPECT_EQ(FitPicture(100, 50, 800, 600), QRect(350, 260, 100, 50));
    // A tall picture: the height less 30.
    EXPECT_EQ(FitPicture(300, 1140, 800, 600), QRect(325, 0, 150, 570));
    // An empty panel neither shrinks the picture to nothing nor gives it a negative position.
    EXPECT_EQ(FitPicture(10, 10, 0, 0), QRect(0, 0, 10, 10));
}

TEST(ShowPicture, ShowsAJpegDecodedByLibjpeg) {
    QTemporaryDir tmp;
    const QString stored = tmp.path() + "/attachment.dat";
    WriteJpeg(stored, 1600, 400);
    QImage decoded;
    ASSERT_TRUE(DecodeJpegFile(stored, decoded));
    EXPECT_EQ(decoded.size(), QSize(1600, 400));
    // Both samples lie far from the colour border at x = 800, where compression may blend the
    // halves.
    EXPECT_TRUE(Near(decoded.pixel(100, 200), qRgb(255, 0, 0)));
    EXPECT_TRUE(Near(decoded.pixel(1500, 200), qRgb(0, 0, 255)));

    RecordingPresenter presenter;
    auto* form = CreateForm<TShowPictureForm>(nullptr);
    // The stored file ends in .dat; the second argument carries the picture's own name, here with
    // an upper-case extension.
    ASSERT_TRUE(form->LoadPicture(stored, "照片.JPEG"));
    EXPECT_TRUE(form->Image1->Visible());
    form->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    EXPECT_EQ(form->Caption(), "图片浏览");
    // Read once the window is exposed, so the expected rectangle uses the panel's size as laid
    // out.
    const int W = form->Panel2->Width(), H = form->Panel2->Height();
    EXPECT_EQ(form->Image1->geometry(), FitPicture(1600, 400, W, H));
    EXPECT_EQ(form->Image1->Width(), W);

    const QImage shown = form->Panel2->grab().toImage();
    const QRect r = form->Image1->geometry();
    EXPECT_TRUE(Near(shown.pixel(r.left() + r.width() / 4, r.center().y()), qRgb(255, 0, 0)));
    EXPECT_TRUE(Near(shown.pixel(r.left() + 3 * r.width() / 4, r.center().y()), qRgb(0, 0, 255)));
    EXPECT_EQ(shown.pixel(2, 2), qRgb(255, 255, 255));

    // Dragging the picture moves it by the mouse's offset.
    const QPoint start = r.center();
    QTest::mousePress(form->Label1, Qt::LeftButton, {}, start);
    // A drag has no newly changed button but the left one held, which is why the two button
    // arguments differ. The events go to Label1, while Image1 is what moves.
    QMouseEvent move(QEvent::MouseMove, QPointF(start + QPoint(15, 7)), QPointF(start + QPoint(15, 7)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form->Label1, &move);
    QTest::mouseRelease(form->Label1, Qt::LeftButton, {}, start + QPoint(15, 7));
    EXPECT_EQ(form->Image1->pos(), r.topLeft() + QPoint(15, 7));
    EXPECT_TRUE(presenter.Shown.empty());
    form->Free();
}

TEST(ShowPicture, BitmapsOtherKindsAndBrokenFiles) {
    QTemporaryDir tmp;
    QImage bmp(40, 30, QImage::Format_RGB32);
    bmp.fill(Qt::green);
    ASSERT_TRUE(bmp.save(tmp.path() + "/p.bmp", "BMP"));
    QFile broken(tmp.path() + "/broken.jpg");
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // Starts with the JPEG marker but has no picture data behind it, so the failure comes while
    // decoding.
    broken.write("\xFF\xD8 not really a jpeg");
    broken.close();

    RecordingPresenter presenter;
    auto* form = CreateForm<TShowPictureForm>(nullptr);
    EXPECT_TRUE(form->LoadPicture(tmp.path() + "/p.bmp", "p.bmp"));
    EXPECT_EQ(form->Image1->Picture().size(), QSize(40, 30));
    // The same bitmap under a name that is not a picture's: the call still returns true and raises
    // no message.
    EXPECT_TRUE(form->LoadPicture(tmp.path() + "/p.bmp", "notes.txt"));
    EXPECT_TRUE(presenter.Shown.empty());
    EXPECT_FALSE(form->LoadPicture(tmp.path() + "/broken.jpg", "broken.jpg"));
    EXPECT_FALSE(form->LoadPicture(tmp.path() + "/missing.jpg", "missing.jpg"));
    EXPECT_EQ(presenter.Texts(), (std::vector<QString>{"图形文件装载过程发生错误", "图形文件装载过程发生错误"}));
    form->Free();
}

TEST(ShowPicture, LargePicturesAreDecodedScaledAndFalseSizesRefused) {
    QTemporaryDir tmp;
    const QString wide = tmp.path() + "/wide.jpg";
    WriteJpeg(wide, 9000, 16);
    QImage decoded;
    ASSERT_TRUE(DecodeJpegFile(wide, decoded));
    EXPECT_LE(decoded.width(), MaxPictureSide);
    // Decoding at a quarter gives 2250 x 4, so row 2, sampled below, is still inside the picture.
    EXPECT_EQ(decoded.width(), 9000 / 4);
    EXPECT_TRUE(Near(decoded.pixel(100, 2), qRgb(255, 0, 0)));
    EXPECT_TRUE(Near(decoded.pixel(decoded.width() - 100, 2), qRgb(0, 0, 255)));

    // A small file whose header claims 60000 x 60000.
    const QString liar = tmp.path() + "/liar.jpg";
    WriteJpeg(liar, 16, 16);
    QFile f(liar);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    QByteArray bytes = f.readAll();
    // FF C0 opens the baseline frame header. Two length bytes and one precision byte follow, which
    // puts the height at offset 5 and the width at offset 7, high byte first; EA 60 is 60000.
    const qsizetype sof = bytes.indexOf(QByteArray("\xFF\xC0", 2));
    ASSERT_GT(sof, 0);
    for (int i : {5, 7}) {
        bytes[sof + i] = char(0xEA);
        bytes[sof + i + 1] = char(0x60);
    }
    // readAll left the position at the end, so writing without the seek would append a second
    // copy.
    f.seek(0);
    f.write(bytes);
    f.close();
    EXPECT_FALSE(DecodeJpegFile(liar, decoded));

    RecordingPresenter presenter;
    auto* form = CreateForm<TShowPictureForm>(nullptr);
    EXPECT_FALSE(form->LoadPicture(liar, "liar.jpg"));
    EXPECT_FALSE(form->Image1->Visible());
    EXPECT_EQ(presenter.Texts(), std::vector<QString>{"图形文件装载过程发生错误"});
    form->Free();
}
