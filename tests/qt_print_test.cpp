// Printing on Qt: the real window's print commands write a PDF whose pages exist and carry
// ink, with the sheets placed from the printable area; a document that cannot be written fails;
// a box without area still shows as a hairline.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "tests/qt_fixture.h"
#include "qt/painter_sink.h"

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

// One rendered page: a grey map, one byte per pixel.
struct GreyPage {
    int width = 0, height = 0;
    std::string pixels;
    bool dark(int x, int y) const { return static_cast<unsigned char>(pixels[static_cast<size_t>(y * width + x)]) < 128; }
};

// Renders every page at `dpi` dots per inch.
std::vector<GreyPage> renderPages(const std::filesystem::path& pdf, const std::filesystem::path& dir, int dpi) {
    const std::string prefix = (dir / "page").string();
    const std::string cmd = "pdftoppm -r " + std::to_string(dpi) + " -gray \"" + pdf.string() + "\" \"" + prefix + "\"";
    if (std::system(cmd.c_str()) != 0) return {};
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        if (e.path().extension() == ".pgm") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    std::vector<GreyPage> out;
    for (const auto& f : files) {
        const std::string pgm = readAll(f);
        // "P5\n<w> <h>\n255\n" then one byte per pixel.
        std::string fields[4];
        size_t pos = 0;
        for (auto& field : fields) {
            while (pos < pgm.size() && std::isspace(static_cast<unsigned char>(pgm[pos]))) ++pos;
            while (pos < pgm.size() && !std::isspace(static_cast<unsigned char>(pgm[pos]))) field += pgm[pos++];
        }
        ++pos;
        GreyPage page{std::stoi(fields[1]), std::stoi(fields[2]), pgm.substr(pos)};
        if (page.pixels.size() < static_cast<size_t>(page.width) * static_cast<size_t>(page.height)) return {};
        out.push_back(std::move(page));
    }
    return out;
}

std::vector<long> darkPixelsPerPage(const std::filesystem::path& pdf, const std::filesystem::path& dir) {
    std::vector<long> out;
    for (const GreyPage& page : renderPages(pdf, dir, 40))
        out.push_back(std::count_if(page.pixels.begin(), page.pixels.end(),
                                    [](char c) { return static_cast<unsigned char>(c) < 128; }));
    return out;
}

// Where the ink of a page begins, in twips from the paper's left and top edges (-1: no ink).
struct InkStart {
    int left = -1, top = -1;
};

// 144 dots per inch: ten twips a pixel.
constexpr int kInkDpi = 144;
constexpr int kTwipsPerInkPixel = 1440 / kInkDpi;

std::vector<InkStart> inkStarts(const std::filesystem::path& pdf, const std::filesystem::path& dir) {
    std::vector<InkStart> out;
    for (const GreyPage& page : renderPages(pdf, dir, kInkDpi)) {
        InkStart ink;
        for (int y = 0; y < page.height; ++y)
            for (int x = 0; x < page.width; ++x)
                if (page.dark(x, y)) {
                    if (ink.left < 0 || x * kTwipsPerInkPixel < ink.left) ink.left = x * kTwipsPerInkPixel;
                    if (ink.top < 0) ink.top = y * kTwipsPerInkPixel;
                }
        out.push_back(ink);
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

// Where each page's first drawing stands, in twips from the top left corner of the printable
// area, and how far its ink may lie beyond that: a thick grid bar starts at once, a digit's ink
// a little inside its text box.
struct PageStart {
    int x, y, slack;
};

struct OriginCase {
    const char* name;
    void (board::Formpz::*cmd)();
    std::vector<PageStart> pages;
};

class QtPdfOrigins : public QtPrintTest, public ::testing::WithParamInterface<OriginCase> {};

TEST_P(QtPdfOrigins, TheSheetsStandInThePrintableArea) {
    const OriginCase& c = GetParam();
    const auto pdf = printAndFindPdf(c.cmd);
    ASSERT_FALSE(pdf.empty());
    ASSERT_TRUE(havePdftoppm()) << "pdftoppm (poppler-utils, installed by tools/setup.sh) renders the pages";
    TempDir render;
    const auto ink = inkStarts(pdf, render.path());
    ASSERT_EQ(ink.size(), c.pages.size());
    const int margin = static_cast<int>(ui::qt::kPrintMarginPoints * 20);
    for (size_t i = 0; i < ink.size(); ++i) {
        SCOPED_TRACE("page " + std::to_string(i + 1));
        const PageStart& p = c.pages[i];
        EXPECT_GE(ink[i].left, margin + p.x - kTwipsPerInkPixel);
        EXPECT_LE(ink[i].left, margin + p.x + p.slack);
        EXPECT_GE(ink[i].top, margin + p.y - kTwipsPerInkPixel);
        EXPECT_LE(ink[i].top, margin + p.y + p.slack);
    }
}

// The thick bars of a grid at (x0, y0) begin 10 twips before it. The answers page holds digits
// from (150, 110), or the grid of an answer the solver left unfinished.
INSTANTIATE_TEST_SUITE_P(
    Sheets, QtPdfOrigins,
    ::testing::Values(OriginCase{"third_page", &board::Formpz::prt3_Click, {{90, 90, 10}}},
                      OriginCase{"half_page", &board::Formpz::prt_Click, {{790, 790, 10}}},
                      OriginCase{"twenty_with_answers", &board::Formpz::prta416_Click, {{90, 90, 10}, {90, 90, 200}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(QtPrinter, EveryPageCountsFromThePrintableArea) {
    qtApp();
    TempDir dir;
    ui::qt::QtPlatform p(dir.path());
    p.printerSink().pdfOnly = true;
    ui::Surface& pr = p.printer();
    for (int page = 0; page < 3; ++page) {
        if (page > 0) pr.newPage();
        pr.fillBox(0, 0, 3000, 40, 0);
        pr.fillBox(0, 0, 40, 3000, 0);
    }
    ASSERT_TRUE(pr.endDoc());
    ASSERT_TRUE(havePdftoppm()) << "pdftoppm (poppler-utils, installed by tools/setup.sh) renders the pages";
    TempDir render;
    const auto ink = inkStarts(p.printerSink().lastPdf(), render.path());
    ASSERT_EQ(ink.size(), 3u);
    for (const InkStart& i : ink) {
        EXPECT_EQ(i.left, 360);
        EXPECT_EQ(i.top, 360);
    }
}

TEST(QtPrinter, APrinterThatNeedsWiderMarginsKeepsThem) {
    struct Case {
        QMarginsF printer, used;  // points: left, top, right, bottom
    };
    const Case cases[] = {
        {{0, 0, 0, 0}, {18, 18, 18, 18}},                // a PDF queue or a borderless mode
        {{12, 12, 12, 12}, {18, 18, 18, 18}},            // a printer reaching closer to the edge
        {{28.35, 36, 5, 40}, {28.35, 36, 18, 40}},       // a printer that cannot: its own area
    };
    for (const Case& c : cases) EXPECT_EQ(ui::qt::printMargins(c.printer), c.used);
}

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
