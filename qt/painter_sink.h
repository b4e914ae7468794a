// Drawing sinks that paint the surfaces' twip-based drawing calls with a QPainter: onto a backing
// image for a window, or onto the pages of a printer.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QMarginsF>
#include <QRect>
#include <QSizeF>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "ui/controls.h"

class QPainter;

namespace ui::qt {

// Screen pixels at 96 dots per inch: 1440 / 96 twips each.
constexpr int kTwipsPerPixel = 15;

// A colour integer (red + 256 green + 65536 blue, or a system colour) as a QColor.
QColor toQColor(Colour c);

// The program's font face: one that holds the CJK glyphs of the captions and messages.
QString fontFamily();
QFont fontOfSize(double points);

// Paints one drawing call. `scale` is device pixels per twip; the font sizes are resolved against
// the painter's device, so a point is a point on the screen and on paper alike.
void paintOp(QPainter& p, const DrawOp& op, Colour backColour, double scale, const QRect& deviceRect);

// The window's drawing surface: a backing image that keeps what is drawn until it is cleared.
class ImageSink : public DrawSink {
public:
    ImageSink();
    void draw(const DrawOp& op, Colour backColour) override;
    int textHeight(double fontSize) const override;
    int textWidth(const std::string& text, double fontSize) const override;

    const QImage& image() const { return image_; }
    // Grows the image to at least this many pixels; the old drawing stays, new parts take `fill`.
    void ensureSize(QSize pixels, Colour fill);
    // Called after every drawing call with the pixels it may have touched.
    std::function<void(const QRect&)> updated;

private:
    QImage image_;
};

// The paper margin, in points, that a page's drawing keeps at least: 0.25 in (6.35 mm, 360 twips),
// the unprintable border that common laser and inkjet printers report.
constexpr double kPrintMarginPoints = 18;

// The margins, in points, that the printed pages keep: the printer's own (its printable area),
// but never closer to the paper's edge than kPrintMarginPoints.
QMarginsF printMargins(const QMarginsF& printerMinimum);

// Where a document's drawing goes on paper: paper twips = offset + scale × drawn twips.
struct PageTransform {
    double scale, dx, dy;
};

// The one transform for every page of a document whose drawing covers `extent` (twips, counted
// from the corner of the printable area): centred across the paper, its top where the margin
// leaves it, and scaled down as a whole when it does not fit between the margins. Paper and
// margins in twips.
PageTransform pageTransform(const QRectF& extent, const QSizeF& paper, const QMarginsF& margins);

// The default printer as a sink. A document is kept from its first drawing call to EndDoc, then
// laid out (pageTransform) and sent as one PDF: to the default print queue, or without one to a
// file "shudu-print-<time>.pdf" in the working directory. EndDoc succeeds only when the queue
// took the whole job or the whole file is on the disk; a file that is not is removed.
class PrinterSink : public DrawSink {
public:
    explicit PrinterSink(std::filesystem::path workDir);
    void draw(const DrawOp& op, Colour backColour) override;
    int textHeight(double fontSize) const override;
    int textWidth(const std::string& text, double fontSize) const override;
    TextInk textInk(const std::string& text, double fontSize) const override;

    // The PDF file of the last document when no printer was found, else empty.
    const std::filesystem::path& lastPdf() const { return lastPdf_; }
    // Forces the PDF output even where a printer exists (the tests use it).
    bool pdfOnly = false;
    bool documentOk() const override { return lastOk_; }
    std::string documentName() const override;

    // The box that a document's drawing covers, in twips, as the printer renders its texts.
    QRectF extentOf(const std::vector<std::vector<DrawOp>>& pages) const;

private:
    bool end();
    std::filesystem::path workDir_, lastPdf_;
    std::vector<std::vector<DrawOp>> pages_;  // the document under way
    bool pagePending_ = false;                // a NewPage waits for the next drawing
    bool lastOk_ = true;
};

}  // namespace ui::qt
