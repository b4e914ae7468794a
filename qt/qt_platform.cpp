/*
 * Provides the platform services on Qt, turning screen pixels into twips at kTwipsPerPixel.
 * QtPlatform owns the printer surface and the PrinterSink it draws into, and a monotonic clock
 * started at construction. Message boxes map the classic icon and button flags onto a QMessageBox,
 * and its answer back onto the ID_ codes. The wait cursor is kept as at most one Qt override
 * cursor, tracked in waitCursor_ and given back on destruction.
 */
#include "qt/qt_platform.h"

#include "qt/window_frame.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <QTime>
#include <QUrl>
#include <QWindow>

#include <algorithm>

namespace ui::qt {

QtPlatform::QtPlatform(std::filesystem::path workDir) : workDir_(workDir), printerSink_(workDir) {
    clock_.start();
    printer_.setSink(&printerSink_);
    // White paper: 0xFFFFFF is 255 in each of red, green and blue. printerSink_ is declared before
    // printer_, so the sink outlives the surface that draws into it.
    printer_.backColour = 0xFFFFFF;
}

QtPlatform::~QtPlatform() {
    // Qt's override cursors stack; the one pushed by setMousePointer is popped here if it is still
    // on.
    if (waitCursor_) QGuiApplication::restoreOverrideCursor();
}

int QtPlatform::screenWidth() const {
    const QScreen* s = QGuiApplication::primaryScreen();
    // With no screen, 1024 by 768 pixels is assumed; 1920 pixels give 28800 twips.
    return (s ? s->size().width() : 1024) * kTwipsPerPixel;
}

int QtPlatform::screenHeight() const {
    const QScreen* s = QGuiApplication::primaryScreen();
    return (s ? s->size().height() : 768) * kTwipsPerPixel;
}

Area QtPlatform::windowArea() const {
    const QScreen* s = QGuiApplication::primaryScreen();
    if (!s) return Platform::windowArea();
    const QMargins frame = expectedFrameMargins();
    const QRect a = s->availableGeometry();
    // The available area less the expected frame, so that a window of this size fits once framed.
    // For example, 1920x1040 available with sides {8, 32, 8, 8} gives 1904x1000 pixels, which is
    // 28560 by 15000 twips.
    return {a.left() * kTwipsPerPixel, a.top() * kTwipsPerPixel,
            std::max(0, a.width() - frame.left() - frame.right()) * kTwipsPerPixel,
            std::max(0, a.height() - frame.top() - frame.bottom()) * kTwipsPerPixel};
}

int QtPlatform::msgBox(const std::string& prompt, int buttons, const std::string& title) {
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(title.empty() ? QApplication::applicationName() : QString::fromStdString(title));
    // A lone carriage return ends a line of the prompt.
    const QString text = QString::fromStdString(prompt).replace("\r\n", "\n").replace('\r', '\n');
    // A prompt taller than the screen would push the buttons off it: the box shows the lines that
    // fit and keeps the whole text in its scrolling details.
    const QStringList lines = text.split('\n');
    const QScreen* screen = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
    // Half the available height divided by the line spacing, with at least 5 lines. With 1040
    // pixels and 20-pixel lines, 26 lines fit, so a 40-line prompt shows its first 26 and an
    // ellipsis.
    const int room = screen ? screen->availableGeometry().height() / 2 : 400;
    const int fit = std::max(5, room / std::max(1, QFontMetrics(box.font()).lineSpacing()));
    if (lines.size() > fit) {
        box.setText(lines.mid(0, fit).join('\n') + "\n…");
        box.setDetailedText(text);
    } else {
        box.setText(text);
    }
    // Bits 0x70 choose the icon and the low three bits choose the buttons; any other value shows
    // no icon.
    switch (buttons & 0x70) {
        case 16: box.setIcon(QMessageBox::Critical); break;
        case 32: box.setIcon(QMessageBox::Question); break;
        case 48: box.setIcon(QMessageBox::Warning); break;
        case 64: box.setIcon(QMessageBox::Information); break;
        default: break;
    }
    // The buttons in the classic order; the default flags count along it.
    struct Choice { QMessageBox::StandardButton button; int answer; };
    std::vector<Choice> order;
    switch (buttons & 7) {
        case MB_OKCANCEL: order = {{QMessageBox::Ok, ID_OK}, {QMessageBox::Cancel, ID_CANCEL}}; break;
        case MB_YESNOCANCEL:
            order = {{QMessageBox::Yes, ID_YES}, {QMessageBox::No, ID_NO}, {QMessageBox::Cancel, ID_CANCEL}};
            break;
        case MB_YESNO: order = {{QMessageBox::Yes, ID_YES}, {QMessageBox::No, ID_NO}}; break;
        default: order = {{QMessageBox::Ok, ID_OK}}; break;
    }
    QMessageBox::StandardButtons set;
    for (const Choice& c : order) set |= c.button;
    box.setStandardButtons(set);
    // A default past the last button, such as the third on a two-button box, falls back to the
    // first.
    size_t def = (buttons & MB_DEFBUTTON3) ? 2 : (buttons & MB_DEFBUTTON2) ? 1 : 0;
    if (def >= order.size()) def = 0;
    box.setDefaultButton(order[def].button);
    // Esc answers Cancel where there is one; a lone OK is closed by Esc as well.
    if (set & QMessageBox::Cancel) box.setEscapeButton(QMessageBox::Cancel);
    else if (order.size() == 1) box.setEscapeButton(QMessageBox::Ok);

    box.exec();
    const QAbstractButton* clicked = box.clickedButton();
    // Esc is reported as a click on the escape button set above, so it maps to its answer here.
    for (const Choice& c : order)
        if (clicked && clicked == box.button(c.button)) return c.answer;
    // Closed without a button (the window's close box): Cancel where offered, else the first.
    for (const Choice& c : order)
        if (c.answer == ID_CANCEL) return ID_CANCEL;
    // A Yes/No box closed without a button thus answers ID_YES.
    return order.front().answer;
}

std::string QtPlatform::clipboardText() {
    return QGuiApplication::clipboard()->text().toStdString();
}

void QtPlatform::setClipboardText(const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

bool QtPlatform::openAddress(const std::string& url) {
    return QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
}

bool QtPlatform::openTextFile(const std::string& path) {
    std::filesystem::path p(path);
    // Relative paths count from the work directory, not the process's current directory.
    if (p.is_relative()) p = workDir_ / p;
    const QString abs = QDir(QString::fromStdString(p.string())).absolutePath();
    return QDesktopServices::openUrl(QUrl::fromLocalFile(abs));
}

void QtPlatform::doEvents() { QCoreApplication::processEvents(); }

void QtPlatform::setMousePointer(int pointer) {
    const bool wait = pointer == PointerHourglass;
    if (wait == waitCursor_) return;
    // Only the hourglass is a wait cursor; any other pointer gives it back. The flag keeps at most
    // one override pushed, so repeated calls neither stack a second cursor nor pop one this class
    // did not push.
    if (wait) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else QGuiApplication::restoreOverrideCursor();
    waitCursor_ = wait;
}

// Seconds since construction, from the timer's nanoseconds.
double QtPlatform::monotonicSeconds() const { return static_cast<double>(clock_.nsecsElapsed()) / 1e9; }

double QtPlatform::secondsSinceMidnight() const {
    // Local time to the millisecond: 01:00:00.500 gives 3600.5.
    return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

std::string QtPlatform::nowText() const {
    // The regional short date, then the time of day with seconds.
    const QDateTime now = QDateTime::currentDateTime();
    // HH is the 24-hour clock, so the text never carries an am/pm marker.
    return (QLocale::system().toString(now.date(), QLocale::ShortFormat) + ' ' + now.time().toString("HH:mm:ss"))
        .toStdString();
}

Platform::Date QtPlatform::today() const {
    const QDate d = QDate::currentDate();
    // The month counts from 1.
    return {d.year(), d.month(), d.day()};
}

}  // namespace ui::qt
