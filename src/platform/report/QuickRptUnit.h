#pragma once
// Banded reports drawn with QPainter: a report (TQuickRep) walks its dataset and lays out its bands
// (title, page header, column header, detail, summary, page footer) onto pages of a fixed size. One
// layout pass keeps a list of drawn items per page: it counts the pages, and the preview, the printer
// and the PDF writer draw those same pages. Texts that depend on the finished layout (the page count,
// a label's caption written after the pages were counted) are filled in when a page is painted.
// Positions and sizes are screen pixels at 96 dpi.

#include <QColor>
#include <QFont>
#include <QPrinter>
#include <QRectF>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "ClassesUnit.h"
#include "DialogsUnit.h"
#include "SysUtilsUnit.h"

class TDataSet;
class QPainter;
class TQuickRep;
class TQRBand;
class TQRPrintable;

enum class TQRBandType { rbTitle, rbPageHeader, rbColumnHeader, rbDetail, rbSummary, rbPageFooter };
enum class TQRSysDataType { qrsPageNumber, qrsPageCount, qrsDate, qrsTime, qrsDateTime, qrsDetailNo, qrsReportTitle };
enum class TQRShapeType { qrsRectangle, qrsHorLine, qrsVertLine };

// One thing drawn on a page: a text in its box, a line or a rectangle outline.
struct TQRPageItem {
    enum Kind { Text, Line, Rect } kind = Text;
    QRectF rect;
    QString text;
    QFont font;
    QColor color = Qt::black;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    // The text may run past the box's right edge (an auto-sized, left-aligned text): it is drawn
    // whole, measured only by the painting itself. Other texts are clipped to their box.
    bool runsOver = false;
    // The printable that gives the text when the page is painted (nullptr: text as laid out).
    const TQRPrintable* source = nullptr;
};
using TQRPageItems = std::vector<TQRPageItem>;

// What a band draws: positioned inside its band.
class TQRPrintable : public TComponent {
public:
    TQRPrintable(TComponent* AOwner, TQRBand* band);

    TQRBand* Band() const { return FBand; }
    double Left = 0, Top = 0, Width = 65, Height = 17;
    QFont Font;
    QColor FontColor = Qt::black;
    Qt::Alignment Alignment = Qt::AlignLeft;
    // A left-aligned text runs past the box's right edge when set, else it is clipped to the box.
    bool AutoSize = true;
    bool Enabled = true;

    void SetBounds(double left, double top, double width, double height);
    // The text drawn for the current record and page.
    virtual QString PrintText(const TQuickRep& report) const;
    // Adds what the printable draws at the band's origin.
    virtual void Layout(const TQuickRep& report, QPointF origin, TQRPageItems& items) const;
    // The text of an item whose source this is, when its page is painted.
    virtual QString PaintText(const TQuickRep& report, const QString& laidOut) const;

protected:
    // Adds the text item of Text in the printable's box.
    TQRPageItem& AddText(QPointF origin, const QString& text, TQRPageItems& items) const;

private:
    friend class TQuickRep;
    // Takes the font as drawn on the page, once per layout pass.
    void PrepareFont() const;

    TQRBand* FBand;
    mutable QFont FPageFont;
    mutable bool FFontReady = false;
};

// A fixed text. A caption changed after the layout (the page total written into the footer once
// the pages are counted) is the one painted on every page of the label.
class TQRLabel : public TQRPrintable {
public:
    using TQRPrintable::TQRPrintable;
    QString Caption;
    QString PrintText(const TQuickRep&) const override { return Caption; }
    void Layout(const TQuickRep& report, QPointF origin, TQRPageItems& items) const override;
    QString PaintText(const TQuickRep& report, const QString& laidOut) const override;

private:
    mutable QString FLaidOutCaption;
};

// The display text of a field of the band's dataset (the report's when none is set).
class TQRDBText : public TQRPrintable {
public:
    using TQRPrintable::TQRPrintable;
    TDataSet* DataSet = nullptr;
    QString DataField;
    QString PrintText(const TQuickRep& report) const override;
};

// Page number, page count, date, time, running record number or the report's title, behind Text.
// The page count is the one of the layout the page belongs to, filled in when the page is painted.
class TQRSysData : public TQRPrintable {
public:
    using TQRPrintable::TQRPrintable;
    TQRSysDataType Data = TQRSysDataType::qrsPageNumber;
    QString Text;
    QString PrintText(const TQuickRep& report) const override;
    void Layout(const TQuickRep& report, QPointF origin, TQRPageItems& items) const override;
    QString PaintText(const TQuickRep& report, const QString& laidOut) const override;
};

class TQRShape : public TQRPrintable {
public:
    using TQRPrintable::TQRPrintable;
    TQRShapeType Shape = TQRShapeType::qrsRectangle;
    void Layout(const TQuickRep& report, QPointF origin, TQRPageItems& items) const override;
};

using TQRBandBeforePrintEvent = std::function<void(TQRBand* Sender, bool& PrintBand)>;

class TQRBand : public TComponent {
public:
    TQRBand(TComponent* AOwner, TQuickRep* report, TQRBandType type);

    TQuickRep* Report() const { return FReport; }
    TQRBandType BandType() const { return FType; }
    double Height = 20;
    bool Enabled = true;
    // Raised before the band is laid out; PrintBand False skips it.
    TQRBandBeforePrintEvent BeforePrint;

    const std::vector<TQRPrintable*>& Printables() const { return FPrintables; }
    // Adds a label at the given position (a shorthand for the common case).
    TQRLabel* AddLabel(const QString& name, const QString& caption, double left, double top);

private:
    friend class TQRPrintable;
    TQuickRep* FReport;
    TQRBandType FType;
    std::vector<TQRPrintable*> FPrintables;
};

struct TQRPage {
    TPrinterOrientation Orientation = TPrinterOrientation::poPortrait;
    // A4 at 96 dpi.
    double PaperWidth = 794, PaperHeight = 1123;
    double LeftMargin = 38, RightMargin = 38, TopMargin = 38, BottomMargin = 38;
};

using TQRNotifyEvent = std::function<void(TQuickRep* Sender)>;

class TQuickRep : public TComponent {
public:
    explicit TQuickRep(TComponent* AOwner = nullptr);
    ~TQuickRep() override;

    TDataSet* DataSet = nullptr;
    QString ReportTitle;
    TQRPage Page;
    // Raised when a page starts, with PageNumber already set.
    TQRNotifyEvent OnStartPage;
    TQRNotifyEvent OnEndPage;
    // Raised by Preview in place of the built-in preview window, after the pages were prepared.
    TQRNotifyEvent OnPreview;

    const std::vector<TQRBand*>& Bands() const { return FBands; }
    TQRBand* Band(TQRBandType type) const;

    // Lays out every page; True when it ran to its end. The dataset keeps its position.
    bool Prepare();
    // Whether pages of a Prepare are kept that the dataset has not changed since (a scroll is no
    // change).
    bool Prepared() const { return FPrepared; }
    int PageCount() const { return static_cast<int>(FPages.size()); }
    const TQRPageItems& PageItems(int index) const { return FPages.at(static_cast<size_t>(index)); }
    // The text an item shows when its page is painted.
    QString ItemText(const TQRPageItem& item) const;
    // Every text of a page as painted, in drawing order.
    QStringList PageTexts(int index) const;
    // While laying out: the page being filled (from 1) and the records printed so far.
    int PageNumber() const { return FPageNumber; }
    int DetailNo() const { return FDetailNo; }
    // While laying out a filler row: an empty detail band after the last record.
    bool BlankDetail() const { return FBlankDetail; }
    // Above 0: a page takes at most this many detail bands, and empty ones (data texts and record
    // numbers blank) follow the last record up to it. Usually set by OnStartPage for each page.
    int DetailRowsPerPage = 0;
    // The page count of the last completed Prepare (0 before).
    int LastPageCount() const { return FLastPageCount; }
    // The paper size with the orientation applied.
    QSizeF PaperSize() const;

    // Draws one prepared page onto a painter whose device is a page (scaled to it).
    void PaintPage(QPainter& painter, int index, const QRectF& target) const;
    // Print, PrintToPdf and Preview draw the prepared pages, and prepare first when none are
    // (see Prepared): the pages counted, previewed and printed are the same.
    // Prints every page; False when nothing could be printed.
    bool Print(QPrinter& printer);
    // Writes the report as a PDF file (through a temporary file).
    bool PrintToPdf(const QString& fileName);
    // OnPreview, or the built-in preview window shown modally.
    void Preview();
    // The built-in preview, replaceable by tests (it receives the prepared report).
    static std::function<void(TQuickRep& report)> PreviewPresenter;

private:
    friend class TQRBand;
    struct Layouter;
    class TDataWatch;
    // Prepares unless prepared pages are kept; False when there is nothing to draw.
    bool EnsurePrepared();

    std::vector<TQRBand*> FBands;
    std::vector<TQRPageItems> FPages;
    int FPageNumber = 0;
    int FDetailNo = 0;
    int FLastPageCount = 0;
    bool FPrepared = false;
    bool FLayingOut = false;
    bool FBlankDetail = false;
    std::unique_ptr<TDataWatch> FWatch;
};
