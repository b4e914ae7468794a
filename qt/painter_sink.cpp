#include "qt/painter_sink.h"

#include <cups/cups.h>

#include <QApplication>
#include <QBuffer>
#include <QDateTime>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPalette>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>
#include <cmath>

#include "library/text_files.h"

namespace ui::qt {

namespace {

// 96 dots per inch in dots per metre, so that points resolve to 4/3 pixel on the backing image.
constexpr int kDotsPerMetre96 = 3780;

QColor systemColour(int n) {
    const QPalette pal = QApplication::palette();
    switch (n) {
        case 15: return pal.color(QPalette::Button);      // button face
        case 10: return QColor(180, 180, 180);            // active border: a grey that shows on the face
        case 5: return pal.color(QPalette::Base);         // window background
        case 8: return pal.color(QPalette::Text);         // window text
        case 18: return pal.color(QPalette::ButtonText);  // button text
        case 13: return pal.color(QPalette::Highlight);
        case 14: return pal.color(QPalette::HighlightedText);
        default: return pal.color(QPalette::Window);
    }
}

// Font metrics in twips: a pixel size of 20 per point makes one pixel one twip.
QFontMetricsF twipMetrics(double points) {
    QFont f(fontFamily());
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 20))));
    return QFontMetricsF(f);
}

// A text as it is printed: a line end only ends the line.
QString printedText(const std::string& text) {
    QString t = QString::fromStdString(text);
    while (t.endsWith('\r') || t.endsWith('\n')) t.chop(1);
    return t;
}

}  // namespace

QColor toQColor(Colour c) {
    if (IsSysColour(c)) return systemColour(static_cast<int>(c & 0xFFFFFFu));
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
}

QString fontFamily() {
    static const QString family = [] {
        const QStringList have = QFontDatabase::families();
        for (const char* name : {"WenQuanYi Micro Hei", "Noto Sans CJK TC", "Microsoft JhengHei", "PMingLiU",
                                 "Droid Sans Fallback"})
            if (have.contains(QString::fromUtf8(name))) return QString::fromUtf8(name);
        return QApplication::font().family();
    }();
    return family;
}

QFont fontOfSize(double points) {
    QFont f(fontFamily());
    f.setPointSizeF(points > 0 ? points : 1);
    return f;
}

void paintOp(QPainter& p, const DrawOp& op, Colour backColour, double scale, const QRect& deviceRect) {
    auto pt = [scale](int x, int y) { return QPointF(x * scale, y * scale); };
    auto rect = [&](const DrawOp& o) {
        return QRectF(pt(std::min(o.x1, o.x2), std::min(o.y1, o.y2)), pt(std::max(o.x1, o.x2), std::max(o.y1, o.y2)));
    };
    // Whole device pixels, both ends rounded alike: a figure inside a box in twips stays inside
    // that box's pixels, so a fill over the box takes every pixel of it.
    auto pixels = [scale](int x1, int y1, int x2, int y2) {
        auto at = [scale](int t) { return static_cast<int>(std::lround(t * scale)); };
        return QRect(QPoint(at(std::min(x1, x2)), at(std::min(y1, y2))),
                     QPoint(at(std::max(x1, x2)) - 1, at(std::max(y1, y2)) - 1));
    };
    QPen pen(toQColor(op.colour));
    pen.setWidth(0);  // one device pixel, as the default line width is
    // The same pixels as a fill of the clip rectangle: what is painted there is erased whole by it.
    if (op.clipped) p.setClipRect(pixels(op.cx1, op.cy1, op.cx2, op.cy2));
    else p.setClipping(false);
    switch (op.kind) {
        case DrawOp::Cls:
            p.fillRect(deviceRect, toQColor(backColour));
            break;
        case DrawOp::Line:
            p.setPen(pen);
            p.drawLine(pt(op.x1, op.y1), pt(op.x2, op.y2));
            break;
        case DrawOp::Box:
            p.setPen(pen);
            p.setBrush(Qt::NoBrush);
            p.drawRect(rect(op));
            break;
        case DrawOp::FilledBox:
            if (op.x1 == op.x2 || op.y1 == op.y2) {
                // No area: the classic toolkit still draws it, as a hairline.
                p.setPen(pen);
                p.drawLine(pt(op.x1, op.y1), pt(op.x2, op.y2));
            } else {
                p.fillRect(pixels(op.x1, op.y1, op.x2, op.y2), toQColor(op.colour));
            }
            break;
        case DrawOp::Circle: {
            // Not antialiased: a circle is erased by drawing it again in the background colour,
            // which only gives back the old pixels when both touch exactly the same ones.
            p.setPen(pen);
            p.setBrush(Qt::NoBrush);
            const QRect box = pixels(op.x1 - op.x2, op.y1 - op.x2, op.x1 + op.x2, op.y1 + op.x2);
            // A one-pixel outline covers one pixel more than the rectangle it is given.
            if (!box.isEmpty()) p.drawEllipse(box.adjusted(0, 0, -1, -1));
            break;
        }
        case DrawOp::Text: {
            QFont f = fontOfSize(op.fontSize);
            p.setFont(f);
            p.setPen(toQColor(op.colour));
            // The text position is the top of the line; Qt places text on its baseline.
            const QFontMetricsF fm(f, p.device());
            p.drawText(pt(op.x1, op.y1) + QPointF(0, fm.ascent()), printedText(op.text));
            break;
        }
        case DrawOp::NewPage:
        case DrawOp::EndDoc:
            break;
    }
}

// ---- the window's backing image ----

ImageSink::ImageSink() : image_(1, 1, QImage::Format_RGB32) {
    image_.setDotsPerMeterX(kDotsPerMetre96);
    image_.setDotsPerMeterY(kDotsPerMetre96);
    image_.fill(toQColor(kButtonFace));
}

void ImageSink::ensureSize(QSize pixels, Colour fill) {
    if (pixels.width() <= image_.width() && pixels.height() <= image_.height()) return;
    QImage bigger(std::max(pixels.width(), image_.width()), std::max(pixels.height(), image_.height()),
                  QImage::Format_RGB32);
    bigger.setDotsPerMeterX(kDotsPerMetre96);
    bigger.setDotsPerMeterY(kDotsPerMetre96);
    bigger.fill(toQColor(fill));
    {
        QPainter p(&bigger);
        p.drawImage(0, 0, image_);
    }
    image_ = std::move(bigger);
    if (updated) updated(image_.rect());
}

void ImageSink::draw(const DrawOp& op, Colour backColour) {
    if (op.kind == DrawOp::NewPage || op.kind == DrawOp::EndDoc) return;
    constexpr double scale = 1.0 / kTwipsPerPixel;
    {
        QPainter p(&image_);
        paintOp(p, op, backColour, scale, image_.rect());
    }
    if (!updated) return;
    QRect touched = image_.rect();
    auto px = [](int t) { return static_cast<int>(std::floor(t * scale)); };
    switch (op.kind) {
        case DrawOp::Line:
        case DrawOp::Box:
        case DrawOp::FilledBox:
            touched = QRect(QPoint(px(std::min(op.x1, op.x2)), px(std::min(op.y1, op.y2))),
                            QPoint(px(std::max(op.x1, op.x2)) + 1, px(std::max(op.y1, op.y2)) + 1));
            break;
        case DrawOp::Circle:
            touched = QRect(px(op.x1 - op.x2) - 1, px(op.y1 - op.x2) - 1, px(2 * op.x2) + 3, px(2 * op.x2) + 3);
            break;
        case DrawOp::Text:
            touched = QRect(px(op.x1), px(op.y1), px(textWidth(op.text, op.fontSize)) + 8,
                            px(textHeight(op.fontSize)) + 4);
            break;
        default:
            break;
    }
    updated(touched);
}

int ImageSink::textHeight(double fontSize) const {
    const QFontMetricsF fm(fontOfSize(fontSize), &image_);
    return static_cast<int>(std::lround(fm.height() * kTwipsPerPixel));
}

int ImageSink::textWidth(const std::string& text, double fontSize) const {
    const QFontMetricsF fm(fontOfSize(fontSize), &image_);
    return static_cast<int>(std::lround(fm.horizontalAdvance(QString::fromStdString(text)) * kTwipsPerPixel));
}

// ---- the printer ----

namespace {

// A4 portrait, as the sheets are laid out for.
QPageLayout a4Layout(const QMarginsF& margins) {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, margins, QPageLayout::Point);
}

// The printable area of a print queue on A4, as its minimum margins in points.
QMarginsF queueMinimumMargins(const QPrinterInfo& queue) {
    QPrinter probe(queue, QPrinter::HighResolution);
    probe.setPageSize(QPageSize(QPageSize::A4));
    probe.setPageOrientation(QPageLayout::Portrait);
    QPageLayout layout = probe.pageLayout();
    layout.setUnits(QPageLayout::Point);
    return layout.minimumMargins();
}

// Every page of the document as a PDF, placed on the paper by `transform`; empty on failure.
QByteArray renderPdf(const std::vector<std::vector<DrawOp>>& pages, const PageTransform& t) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(1200);
        writer.setPageLayout(a4Layout(QMarginsF()));
        writer.setCreator(QStringLiteral("shudu"));
        QPainter p;
        if (!p.begin(&writer)) return {};
        const double scale = writer.resolution() / 1440.0;
        const QRect deviceRect(QPoint(), writer.pageLayout().fullRectPixels(writer.resolution()).size());
        for (size_t i = 0; i < pages.size(); ++i) {
            if (i > 0 && !writer.newPage()) return {};
            p.resetTransform();
            p.translate(t.dx * scale, t.dy * scale);
            p.scale(t.scale, t.scale);
            for (const DrawOp& op : pages[i]) paintOp(p, op, 0xFFFFFF, scale, deviceRect);
        }
        if (!p.end()) return {};
    }
    return buffer.data();
}

// Hands the document to the queue; true once the queue has taken the whole of it.
bool submitToQueue(const QString& printerName, const QByteArray& pdf) {
    // A queue's instance ("queue/instance") prints on the queue itself.
    const QByteArray queue = printerName.section(QLatin1Char('/'), 0, 0).toLocal8Bit();
    const char* title = "shudu";
    cups_option_t* options = nullptr;
    const int count = cupsAddOption("media", "A4", 0, &options);
    const int job = cupsCreateJob(CUPS_HTTP_DEFAULT, queue.constData(), title, count, options);
    cupsFreeOptions(count, options);
    if (job <= 0) return false;
    bool ok = cupsStartDocument(CUPS_HTTP_DEFAULT, queue.constData(), job, title, CUPS_FORMAT_PDF, 1) ==
              HTTP_STATUS_CONTINUE;
    if (ok) {
        ok = cupsWriteRequestData(CUPS_HTTP_DEFAULT, pdf.constData(), static_cast<size_t>(pdf.size())) ==
             HTTP_STATUS_CONTINUE;
        ok = cupsFinishDocument(CUPS_HTTP_DEFAULT, queue.constData()) == IPP_STATUS_OK && ok;
    }
    if (!ok) cupsCancelJob2(CUPS_HTTP_DEFAULT, queue.constData(), job, 0);
    return ok;
}

}  // namespace

QMarginsF printMargins(const QMarginsF& printerMinimum) {
    auto atLeast = [](double m) { return std::max(m, kPrintMarginPoints); };
    return QMarginsF(atLeast(printerMinimum.left()), atLeast(printerMinimum.top()), atLeast(printerMinimum.right()),
                     atLeast(printerMinimum.bottom()));
}

PageTransform pageTransform(const QRectF& extent, const QSizeF& paper, const QMarginsF& margins) {
    // The layouts count from the printable area's top: the top of the drawing keeps its place
    // below it, and only the width is centred.
    const double top = std::min(0.0, extent.top());
    const double width = extent.width(), height = extent.bottom() - top;
    const double roomW = paper.width() - margins.left() - margins.right();
    const double roomH = paper.height() - margins.top() - margins.bottom();
    double scale = 1;
    if (width > roomW) scale = std::min(scale, roomW / width);
    if (height > roomH) scale = std::min(scale, roomH / height);
    // Centred on the paper, unless a printer's uneven margins push it aside.
    double left = (paper.width() - scale * width) / 2;
    left = std::max(margins.left(), std::min(left, paper.width() - margins.right() - scale * width));
    return {scale, left - scale * extent.left(), margins.top() - scale * top};
}

PrinterSink::PrinterSink(std::filesystem::path workDir) : workDir_(std::move(workDir)) {}

QRectF PrinterSink::extentOf(const std::vector<std::vector<DrawOp>>& pages) const {
    QRectF box;
    auto add = [&box](const QRectF& r) { box = box.isNull() ? r : box.united(r); };
    for (const auto& page : pages)
        for (const DrawOp& op : page) {
            switch (op.kind) {
                case DrawOp::Line:
                case DrawOp::Box:
                case DrawOp::FilledBox:
                    add(QRectF(QPointF(std::min(op.x1, op.x2), std::min(op.y1, op.y2)),
                               QPointF(std::max(op.x1, op.x2), std::max(op.y1, op.y2))));
                    break;
                case DrawOp::Circle:
                    add(QRectF(op.x1 - op.x2, op.y1 - op.x2, 2.0 * op.x2, 2.0 * op.x2));
                    break;
                case DrawOp::Text: {
                    const QString text = printedText(op.text);
                    if (text.isEmpty()) break;
                    // The line's box and the ink, which may reach past the advance.
                    const QFontMetricsF fm = twipMetrics(op.fontSize);
                    const QPointF at(op.x1, op.y1);
                    add(QRectF(at, QSizeF(fm.horizontalAdvance(text), fm.height())));
                    add(fm.tightBoundingRect(text).translated(at + QPointF(0, fm.ascent())));
                    break;
                }
                default:
                    break;
            }
        }
    return box;
}

bool PrinterSink::end() {
    std::vector<std::vector<DrawOp>> pages;
    pages.swap(pages_);
    pagePending_ = false;
    lastPdf_.clear();
    if (pages.empty()) return true;  // an empty document goes nowhere

    const QPrinterInfo queue = pdfOnly ? QPrinterInfo() : QPrinterInfo::defaultPrinter();
    const QMarginsF margins = printMargins(queue.isNull() ? QMarginsF() : queueMinimumMargins(queue)) * 20;
    const QSizeF paper = a4Layout(QMarginsF()).fullRectPoints().size() * 20;
    const QByteArray pdf = renderPdf(pages, pageTransform(extentOf(pages), paper, margins));
    if (pdf.isEmpty()) return false;
    if (!queue.isNull()) return submitToQueue(queue.printerName(), pdf);

    const std::string stamp = QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss-zzz").toStdString();
    const std::filesystem::path file = workDir_ / ("shudu-print-" + stamp + ".pdf");
    if (!puzl::writeWholeFile(file, std::string(pdf.constData(), static_cast<size_t>(pdf.size())))) return false;
    lastPdf_ = file;
    return true;
}

std::string PrinterSink::documentName() const {
    return lastPdf_.empty() ? std::string() : lastPdf_.filename().string();
}

void PrinterSink::draw(const DrawOp& op, Colour) {
    switch (op.kind) {
        case DrawOp::EndDoc:
            // A page break right before the end feeds no empty page.
            lastOk_ = end();
            return;
        case DrawOp::Cls:
            return;  // a page cannot be wiped
        case DrawOp::NewPage:
            if (!pages_.empty()) pagePending_ = true;
            return;
        default:
            if (pages_.empty() || pagePending_) pages_.emplace_back();
            pagePending_ = false;
            pages_.back().push_back(op);
    }
}

int PrinterSink::textHeight(double fontSize) const {
    return static_cast<int>(std::lround(twipMetrics(fontSize).height()));
}

int PrinterSink::textWidth(const std::string& text, double fontSize) const {
    return static_cast<int>(std::lround(twipMetrics(fontSize).horizontalAdvance(QString::fromStdString(text))));
}

TextInk PrinterSink::textInk(const std::string& text, double fontSize) const {
    const QFontMetricsF fm = twipMetrics(fontSize);
    const QRectF ink = fm.tightBoundingRect(printedText(text)).translated(0, fm.ascent());
    return {static_cast<int>(std::floor(ink.left())), static_cast<int>(std::floor(ink.top())),
            static_cast<int>(std::ceil(ink.right())), static_cast<int>(std::ceil(ink.bottom()))};
}

}  // namespace ui::qt
