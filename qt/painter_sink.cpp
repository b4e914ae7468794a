#include "qt/painter_sink.h"

#include <QApplication>
#include <QDateTime>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPalette>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>
#include <cmath>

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
            QString text = QString::fromStdString(op.text);
            while (text.endsWith('\r') || text.endsWith('\n')) text.chop(1);  // a line end only ends the line
            p.drawText(pt(op.x1, op.y1) + QPointF(0, fm.ascent()), text);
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

QMarginsF printMargins(const QMarginsF& printerMinimum) {
    auto atLeast = [](double m) { return std::max(m, kPrintMarginPoints); };
    return QMarginsF(atLeast(printerMinimum.left()), atLeast(printerMinimum.top()), atLeast(printerMinimum.right()),
                     atLeast(printerMinimum.bottom()));
}

PrinterSink::PrinterSink(std::filesystem::path workDir) : workDir_(std::move(workDir)) {}

PrinterSink::~PrinterSink() { end(); }

void PrinterSink::begin() {
    if (started_) return;
    started_ = true;
    failed_ = false;
    pagePending_ = false;
    const QPrinterInfo info = pdfOnly ? QPrinterInfo() : QPrinterInfo::defaultPrinter();
    if (!info.isNull()) {
        printer_ = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
        lastPdf_.clear();
    } else {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_->setOutputFormat(QPrinter::PdfFormat);
        const std::string stamp = QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss-zzz").toStdString();
        lastPdf_ = workDir_ / ("shudu-print-" + stamp + ".pdf");
        printer_->setOutputFileName(QString::fromStdString(lastPdf_.string()));
    }
    printer_->setPageSize(QPageSize(QPageSize::A4));
    printer_->setPageOrientation(QPageLayout::Portrait);
    // The sheets' positions count from the printable area. A queue that reports none (a PDF
    // queue, a borderless mode) gets the usual hardware margin, so the corner is not printed
    // where a paper printer would clip it; a PDF file gets the same.
    QPageLayout layout = printer_->pageLayout();
    layout.setUnits(QPageLayout::Point);
    printer_->setFullPage(false);
    printer_->setPageMargins(printMargins(layout.minimumMargins()), QPageLayout::Point);
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(printer_.get())) {
        painter_.reset();
        printer_.reset();
        failed_ = true;
    }
}

bool PrinterSink::end() {
    if (!started_) {
        lastPdf_.clear();  // an empty document goes nowhere
        return true;
    }
    bool ok = !failed_;
    if (painter_ && !painter_->end()) ok = false;
    painter_.reset();
    printer_.reset();
    // A PDF that is not on the disk was not written, whatever the painter said.
    if (ok && !lastPdf_.empty() && !std::filesystem::exists(lastPdf_)) ok = false;
    if (!ok && !lastPdf_.empty()) {
        std::error_code ec;
        std::filesystem::remove(lastPdf_, ec);
    }
    started_ = failed_ = pagePending_ = false;
    return ok;
}

std::string PrinterSink::documentName() const {
    return lastPdf_.empty() ? std::string() : lastPdf_.filename().string();
}

void PrinterSink::draw(const DrawOp& op, Colour backColour) {
    switch (op.kind) {
        case DrawOp::EndDoc:
            // A page break right before the end feeds no empty page.
            lastOk_ = end();
            return;
        case DrawOp::Cls:
            return;  // a page cannot be wiped
        case DrawOp::NewPage:
            begin();
            pagePending_ = true;
            return;
        default:
            begin();
            if (!painter_) return;
            if (pagePending_) {
                pagePending_ = false;
                if (!printer_->newPage()) failed_ = true;
            }
            paintOp(*painter_, op, backColour, printer_->resolution() / 1440.0,
                    QRect(QPoint(), printer_->pageLayout().paintRectPixels(printer_->resolution()).size()));
    }
}

int PrinterSink::textHeight(double fontSize) const {
    return static_cast<int>(std::lround(twipMetrics(fontSize).height()));
}

int PrinterSink::textWidth(const std::string& text, double fontSize) const {
    return static_cast<int>(std::lround(twipMetrics(fontSize).horizontalAdvance(QString::fromStdString(text))));
}

}  // namespace ui::qt
