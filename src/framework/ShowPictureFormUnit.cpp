#include "ShowPictureFormUnit.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>
#include <jerror.h>

#include "KVFunUnit.h"

namespace {
struct JpegError {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
};

[[noreturn]] void JpegErrorExit(j_common_ptr cinfo) {
    std::longjmp(reinterpret_cast<JpegError*>(cinfo->err)->jump, 1);
}

// Warnings are ignored, except that the data ends before the picture does: the file is broken.
void JpegMessage(j_common_ptr cinfo, int level) {
    const int code = cinfo->err->msg_code;
    if (level < 0 && (code == JWRN_JPEG_EOF || code == JWRN_HIT_MARKER))
        std::longjmp(reinterpret_cast<JpegError*>(cinfo->err)->jump, 1);
}

int RoundHalfEven(double v) {
    return static_cast<int>(std::nearbyint(v));
}

// The decoder's own scale (1/1 to 1/8) that brings the larger side nearest to the cap.
unsigned ScaleDenominator(unsigned width, unsigned height) {
    const unsigned side = std::max(width, height);
    unsigned denom = 1;
    while (denom < 8 && (side + denom - 1) / denom > static_cast<unsigned>(MaxPictureSide))
        denom *= 2;
    return denom;
}
}  // namespace

// Every object with a destructor is made before the jump point; libjpeg's errors jump back to it.
// A picture larger than the cap is decoded scaled down: by the decoder, then by skipping rows and
// columns.
bool DecodeJpegFile(const QString& FileName, QImage& Image) {
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = file.readAll();
    if (data.isEmpty())
        return false;
    QImage image;
    jpeg_decompress_struct cinfo;
    JpegError err;
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = JpegErrorExit;
    err.mgr.emit_message = JpegMessage;
    jpeg_create_decompress(&cinfo);
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(data.constData()),
                 static_cast<unsigned long>(data.size()));
    jpeg_read_header(&cinfo, TRUE);
    const bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
    cinfo.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    cinfo.scale_num = 1;
    cinfo.scale_denom = ScaleDenominator(cinfo.image_width, cinfo.image_height);
    jpeg_start_decompress(&cinfo);
    const unsigned decodedSide = std::max(cinfo.output_width, cinfo.output_height);
    const unsigned step = (decodedSide + MaxPictureSide - 1) / MaxPictureSide;
    const int width = static_cast<int>((cinfo.output_width + step - 1) / step);
    const int height = static_cast<int>((cinfo.output_height + step - 1) / step);
    image = QImage(width, height, QImage::Format_RGB32);
    if (image.isNull())
        std::longjmp(err.jump, 1);
    const int components = cinfo.output_components;
    JSAMPARRAY row = (*cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_IMAGE,
                                                cinfo.output_width * static_cast<unsigned>(components), 1);
    while (cinfo.output_scanline < cinfo.output_height) {
        const unsigned line = cinfo.output_scanline;
        jpeg_read_scanlines(&cinfo, row, 1);
        if (line % step != 0)
            continue;
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(static_cast<int>(line / step)));
        const JSAMPLE* in = row[0];
        const size_t stride = static_cast<size_t>(components) * step;
        for (int x = 0; x < width; ++x, in += stride) {
            if (cmyk) {
                // Adobe writes CMYK inverted: each value is already 255 - ink.
                const int k = in[3];
                out[x] = qRgb(in[0] * k / 255, in[1] * k / 255, in[2] * k / 255);
            } else {
                out[x] = qRgb(in[0], in[1], in[2]);
            }
        }
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    Image = image;
    return true;
}

QRect FitPicture(int w, int h, int W, int H) {
    int width = w, height = h;
    if (w > W || h > H - 30) {
        if (w > W - 30 && W > 0 && w != 0) {
            const int scaled = RoundHalfEven(static_cast<double>(W) / w * h);
            if (scaled != 0) {
                width = W;
                height = scaled;
            }
        }
        if (height > H - 30 && h != 0 && H > 30) {
            const int scaled = RoundHalfEven(static_cast<double>(H - 30) / h * w);
            if (scaled != 0) {
                height = H - 30;
                width = scaled;
            }
        }
    }
    const int left = W - width > 0 ? RoundHalfEven((W - width) / 2.0) : 0;
    const int top = H - height > 30 ? RoundHalfEven((H - 30 - height) / 2.0) : 0;
    return {left, top, width, height};
}

TShowPictureForm::TShowPictureForm(TComponent* AOwner) : TForm(AOwner) {
    SetName(QStringLiteral("ShowPictureForm"));
    SetCaption(QStringLiteral("图片浏览"));
    SetPosition(TPosition::poScreenCenter);
    SetClientSize(640, 480);
    setWindowState(Qt::WindowMaximized);
    Panel2 = Add<TPanel>(this, "Panel2", this);
    Panel2->SetBevelOuter(TPanelBevel::bvNone);
    Panel2->SetColor(clWhite);
    Image1 = Add<TImage>(this, "Image1", Panel2);
    Image1->SetStretch(true);
    Image1->SetCenter(true);
    Image1->Hide();
    Label1 = Add<TLabel>(this, "Label1", Panel2);
    Label1->SetAutoSize(false);
    Label1->SetTransparent(true);
    Label1->SetCaption(QString());
    Label1->setMouseTracking(true);
    Label1->raise();
    OnShow = Bind(&TShowPictureForm::FormShow);
    Label1->OnMouseDown = Bind(&TShowPictureForm::Label1MouseDown);
    Label1->OnMouseMove = Bind(&TShowPictureForm::Label1MouseMove);
    Label1->OnMouseUp = Bind(&TShowPictureForm::Label1MouseUp);
}

void TShowPictureForm::resizeEvent(QResizeEvent* e) {
    TForm::resizeEvent(e);
    // The window reaches its maximised size after it is shown: the picture follows until dragged.
    if (isVisible() && !FMoved)
        FitToPanel();
}

void TShowPictureForm::FitToPanel() {
    Panel2->SetBounds(0, 0, width(), height());
    Label1->SetBounds(0, 0, width(), height());
    const QImage& picture = Image1->Picture();
    if (picture.isNull())
        return;
    const QRect r = FitPicture(picture.width(), picture.height(), Panel2->Width(), Panel2->Height());
    Image1->SetBounds(r.x(), r.y(), r.width(), r.height());
}

bool TShowPictureForm::LoadPicture(const QString& FileName, const QString& Name) {
    const QString ext = QStringLiteral(".") + QFileInfo(Name).suffix().toUpper();
    const bool bmp = ext == QStringLiteral(".BMP");
    const bool jpeg = ext == QStringLiteral(".JPG") || ext == QStringLiteral(".JPEG");
    if (!bmp && !jpeg)
        return true;
    QImage picture;
    const bool loaded = bmp ? picture.load(FileName, "BMP") : DecodeJpegFile(FileName, picture);
    if (!loaded || picture.isNull()) {
        ShowWarning(QStringLiteral("图形文件装载过程发生错误"));
        return false;
    }
    Image1->SetPicture(picture);
    Image1->SetBounds(Image1->Left(), Image1->Top(), picture.width(), picture.height());
    Image1->Show();
    return true;
}

void TShowPictureForm::FormShow(TObject*) {
    ForceWindowFocus(this);
    FMoved = false;
    FitToPanel();
}

void TShowPictureForm::Label1MouseDown(TObject*, TMouseButton Button, TShiftState, int X, int Y) {
    if (Button != TMouseButton::mbLeft || !Image1->Visible() || !Image1->geometry().contains(X, Y))
        return;
    FDragging = true;
    FMoved = true;
    FDragMouse = QPoint(X, Y);
    FDragPicture = Image1->pos();
}

void TShowPictureForm::Label1MouseMove(TObject*, TShiftState, int X, int Y) {
    const bool over = Image1->Visible() && Image1->geometry().contains(X, Y);
    Label1->setCursor(over || FDragging ? Qt::PointingHandCursor : Qt::ArrowCursor);
    if (FDragging)
        Image1->move(FDragPicture + QPoint(X, Y) - FDragMouse);
}

void TShowPictureForm::Label1MouseUp(TObject*, TMouseButton Button, TShiftState, int, int) {
    if (Button == TMouseButton::mbLeft)
        FDragging = false;
}
