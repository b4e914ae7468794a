// Printing on Qt: the real window's print commands write a PDF whose pages exist and carry
// ink; a document that cannot be written fails; a box without area still shows as a hairline.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "tests/qt_fixture.h"
#include "ui/qt/painter_sink.h"

namespace {

using testing_support::QtWindowFixture;
using testing_support::TempDir;
using testing_support::qtApp;

std::string readAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Page objects of a PDF ("/Type /Page", not the "/Pages" tree).
int pdfPages(const std::filesystem::path& pdf) {
    const std::string text = readAll(pdf);
    const std::regex page(R"(/Type\s*/Page(?![s\w]))");
    return static_cast<int>(std::distance(std::sregex_iterator(text.begin(), text.end(), page), std::sregex_iterator()));
}

bool havePdftoppm() { return std::system("pdftoppm -v >/dev/null 2>&1") == 0; }

// Renders every page as a grey map and counts the dark pixels of each.
std::vector<long> darkPixelsPerPage(const std::filesystem::path& pdf, const std::filesystem::path& dir) {
    const std::string prefix = (dir / "page").string();
    const std::string cmd = "pdftoppm -r 40 -gray \"" + pdf.string() + "\" \"" + prefix + "\"";
    if (std::system(cmd.c_str()) != 0) return {};
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        if (e.path().extension() == ".pgm") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    std::vector<long> out;
    for (const auto& f : files) {
        const std::string pgm = readAll(f);
        // "P5\n<w> <h>\n255\n" then one byte per pixel.
        size_t pos = 0;
        for (int fields = 0; fields < 4; ++fields) {
            while (pos < pgm.size() && std::isspace(static_cast<unsigned char>(pgm[pos]))) ++pos;
            while (pos < pgm.size() && !std::isspace(static_cast<unsigned char>(pgm[pos]))) ++pos;
        }
        ++pos;
        long dark = 0;
        for (size_t i = pos; i < pgm.size(); ++i) dark += static_cast<unsigned char>(pgm[i]) < 128;
        out.push_back(dark);
    }
    return out;
}

// Answers every message box with its default button while `body` runs.
template <class Body>
void withDefaultAnswers(Body body) {
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(box, &press);
        }
    });
    timer.start(20);
    body();
    timer.stop();
}

struct QtPrintTest : QtWindowFixture {
    std::filesystem::path printAndFindPdf(void (board::Formpz::*cmd)()) {
        platform->printerSink().pdfOnly = true;
        withDefaultAnswers([&] { (f.get()->*cmd)(); });
        return platform->printerSink().lastPdf();
    }
};

struct PdfCase {
    const char* name;
    void (board::Formpz::*cmd)();
    int pages;
};

class QtPdfSheets : public QtPrintTest, public ::testing::WithParamInterface<PdfCase> {};

TEST_P(QtPdfSheets, PagesExistAndCarryInk) {
    const PdfCase& c = GetParam();
    const auto pdf = printAndFindPdf(c.cmd);
    ASSERT_FALSE(pdf.empty());
    ASSERT_TRUE(std::filesystem::exists(pdf));
    EXPECT_EQ(pdf.parent_path(), dir.path());
    EXPECT_EQ(pdfPages(pdf), c.pages);
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "pz.txt"));
    if (!havePdftoppm()) GTEST_SKIP() << "pdftoppm is not installed: the pages were not rendered";
    TempDir render;
    const auto dark = darkPixelsPerPage(pdf, render.path());
    ASSERT_EQ(dark.size(), static_cast<size_t>(c.pages));
    for (long d : dark) EXPECT_GT(d, 500);
}

// The half page answers No (no solving order) by default; the twenty answer Yes (with answers).
INSTANTIATE_TEST_SUITE_P(Sheets, QtPdfSheets,
                         ::testing::Values(PdfCase{"half_page", &board::Formpz::prt_Click, 1},
                                           PdfCase{"twenty_with_answers", &board::Formpz::prta416_Click, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(QtPrinter, ADocumentThatCannotBeWrittenFails) {
    qtApp();
    TempDir dir;
    ui::qt::QtPlatform p(dir.path() / "no such folder");
    p.printerSink().pdfOnly = true;
    ui::Surface& pr = p.printer();
    pr.currentX = pr.currentY = 1440;
    pr.print("數獨");
    EXPECT_FALSE(pr.endDoc());
    // The next document starts afresh.
    ui::qt::QtPlatform good(dir.path());
    good.printerSink().pdfOnly = true;
    good.printer().line(0, 0, 1440, 1440, 0);
    EXPECT_TRUE(good.printer().endDoc());
    EXPECT_EQ(good.printer().documentName(), good.printerSink().lastPdf().filename().string());
}

TEST(QtPrinter, APageBreakRightBeforeTheEndFeedsNoEmptyPage) {
    qtApp();
    TempDir dir;
    ui::qt::QtPlatform p(dir.path());
    p.printerSink().pdfOnly = true;
    ui::Surface& pr = p.printer();
    pr.line(1440, 1440, 5000, 1440, 0);
    pr.newPage();
    pr.line(1440, 1440, 5000, 1440, 0);
    pr.newPage();
    ASSERT_TRUE(pr.endDoc());
    EXPECT_EQ(pdfPages(p.printerSink().lastPdf()), 2);
}

TEST(QtPrinter, AFilledBoxWithoutWidthIsAHairline) {
    qtApp();
    ui::qt::ImageSink sink;
    sink.ensureSize(QSize(100, 100), 0xFFFFFF);
    ui::Surface s;
    s.setSink(&sink);
    s.fillBox(600, 150, 600, 1200, 0);  // column 40, rows 10 to 80
    s.fillBox(150, 1350, 1200, 1350, 0);  // row 90
    EXPECT_EQ(sink.image().pixelColor(40, 50), QColor(0, 0, 0));
    EXPECT_EQ(sink.image().pixelColor(50, 90), QColor(0, 0, 0));
    EXPECT_EQ(sink.image().pixelColor(45, 50), QColor(255, 255, 255));
}

}  // namespace
