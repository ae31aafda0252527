#pragma once
// TShowPictureForm: "图片浏览", a maximised window showing one BMP or JPEG picture, shrunk to fit
// and centred, that the user may drag around.

#include <QImage>

#include "ExtCtrlsUnit.h"
#include "FormsUnit.h"

class TShowPictureForm : public TForm {
public:
    explicit TShowPictureForm(TComponent* AOwner);

    TPanel* Panel2;  // white
    TImage* Image1;  // stretched
    TLabel* Label1;  // transparent, over the whole panel, takes the mouse

    // Loads FileName as the kind its Name's extension gives (.BMP, .JPG, .JPEG); other extensions
    // load nothing. False after the warning when the picture cannot be read.
    bool LoadPicture(const QString& FileName, const QString& Name);

    void FormShow(TObject* Sender);
    void Label1MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void Label1MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void Label1MouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void FitToPanel();
    bool FDragging = false;
    bool FMoved = false;
    QPoint FDragMouse;
    QPoint FDragPicture;
};

// Where a picture of w x h goes on a panel of W x H: shrunk (keeping its proportions) to the width,
// then to the height less 30 pixels, and centred.
QRect FitPicture(int w, int h, int W, int H);
// Decodes a JPEG file with libjpeg; False when it is no readable JPEG.
bool DecodeJpegFile(const QString& FileName, QImage& Image);
// The longest side a picture is decoded at; larger ones come out scaled down.
constexpr int MaxPictureSide = 4096;
