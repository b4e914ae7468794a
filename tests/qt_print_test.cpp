// Printing on Qt: the real window's print commands write a PDF whose pages exist and carry
// ink, every page inside the margins and centred across the paper, digits inside their cells; a
// document that cannot be written, or not whole, fails and leaves no file; a box without area
// still shows as a hairline.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPageLayout>
#include <QTimer>

#include <algorithm>
#include <climits>
#include <functional>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "nbox/box_print.h"
#include "nbox/box_record.h"
#include "library/text_files.h"
#include "ui/symbols.h"
#include "print/print_layout.h"
#include "tests/file_size_limit.h"
#include "tests/nbox_fixture.h"
#include "tests/printed_texts.h"
#include "tests/qt_fixture.h"
#include "qt/painter_sink.h"
#include "ui/vb.h"

namespace {

using testing_support::FileSizeLimit;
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

// How far below the top of the printable area each page's first drawing stands, and how far its
// ink may lie beyond that: a thick grid bar starts at once, a digit's ink a little inside its
// text box. Across the page the sheets are centred (Printouts, below).
struct PageStart {
    int y, slack;
};

struct OriginCase {
    const char* name;
    void (board::Formpz::*cmd)();
    std::vector<PageStart> pages;
};

class QtPdfOrigins : public QtPrintTest, public ::testing::WithParamInterface<OriginCase> {};

TEST_P(QtPdfOrigins, TheSheetsKeepTheirPlaceBelowTheTopMargin) {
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
        EXPECT_GE(ink[i].top, margin + p.y - kTwipsPerInkPixel);
        EXPECT_LE(ink[i].top, margin + p.y + p.slack);
    }
}

// The thick bars of a grid at y0 begin 10 twips above it. The answers page holds digits from
// y = 110, or the grid of an answer the solver left unfinished. The twenty puzzles are a little
// too wide for the paper: scaled down, they keep the top margin, so their first bar stands at
// 90 twips times the scale.
INSTANTIATE_TEST_SUITE_P(
    Sheets, QtPdfOrigins,
    ::testing::Values(OriginCase{"third_page", &board::Formpz::prt3_Click, {{90, 10}}},
                      OriginCase{"half_page", &board::Formpz::prt_Click, {{790, 10}}},
                      OriginCase{"twenty_with_answers", &board::Formpz::prta416_Click, {{90, 10}, {90, 200}}}),
    [](const auto& info) { return std::string(info.param.name); });

// One transform for every page of a document: the same drawing lands on the same place of
// every page, centred across the paper and kept below the top margin.
TEST(QtPrinter, EveryPageOfADocumentStandsAlike) {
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
        EXPECT_EQ(i.left, (11900 - 3000) / 2);  // A4 is 595 points wide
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

// ---- the real printer under the in-memory windows ----

// The real printer, keeping what it was asked to draw: the layouts' own twips go in, the laid-out
// PDF comes out.
struct KeepingPrinter : ui::qt::PrinterSink {
    using PrinterSink::PrinterSink;
    std::vector<ui::DrawOp> ops;
    void draw(const ui::DrawOp& op, ui::Colour c) override {
        ops.push_back(op);
        PrinterSink::draw(op, c);
    }
    // The pages of the last document, as the printer cuts them.
    std::vector<std::vector<ui::DrawOp>> pages() const {
        std::vector<std::vector<ui::DrawOp>> out;
        bool pending = true;
        for (const ui::DrawOp& op : ops) {
            if (op.kind == ui::DrawOp::NewPage || op.kind == ui::DrawOp::EndDoc) {
                pending = true;
                continue;
            }
            if (op.kind == ui::DrawOp::Cls) continue;
            if (pending) out.emplace_back();
            pending = false;
            out.back().push_back(op);
        }
        return out;
    }
};

// The main window and the non-3x3 window on the in-memory backend, printing PDF files for real.
struct PdfPrinting : testing_support::Pz4Fixture {
    KeepingPrinter printer{dir.path()};
    PdfPrinting() {
        qtApp();
        printer.pdfOnly = true;
        platform.printer().setSink(&printer);
        f.Form_Load();
    }
    std::vector<std::filesystem::path> pdfs() const {
        std::vector<std::filesystem::path> out;
        for (const auto& e : std::filesystem::directory_iterator(dir.path()))
            if (e.path().extension() == ".pdf") out.push_back(e.path());
        return out;
    }
    // The main window's status line and the non-3x3 window's last text.
    ui::DrawOp status() const {
        ui::DrawOp last;
        for (const auto& op : sink.ops)
            if (op.kind == ui::DrawOp::Text && op.x1 == 100 && op.y1 == 9 * f.cellSize + 300) last = op;
        return last;
    }
    std::string boxStatus() const { return pz4Sink.texts().empty() ? std::string() : pz4Sink.texts().back(); }
    void loadBoxBoard(int w, int h) {
        // The first row holds every symbol.
        const int n = w * h;
        std::string record = std::to_string(w) + std::to_string(h) + "____";
        for (int i = 0; i < n; ++i) record += nbox::recordTriple(n, i, 0, puzl::symOf(n, i + 1));
        load(record);
        ASSERT_EQ(pz4().side(), n);
    }
};

// A document that the disk cannot take whole is a failed print: no file is left, nothing goes
// to the temporary bank, and the status line says so. With room again, the same print succeeds.
TEST_F(PdfPrinting, ASheetThatDoesNotReachTheDiskFails) {
    const std::string kept = puzl::tempBankLine("# kept", "123");
    ASSERT_TRUE(puzl::appendLine(dir.path() / "pz.txt", kept, true));
    struct Case {
        const char* name;
        void (board::Formpz::*cmd)();
        std::initializer_list<int> answers;
    };
    for (const Case& c : {Case{"half page", &board::Formpz::prt_Click, {ui::ID_NO}},
                          Case{"twenty with answers", &board::Formpz::prta416_Click, {ui::ID_YES}}}) {
        SCOPED_TRACE(c.name);
        platform.answers.assign(c.answers.begin(), c.answers.end());
        {
            FileSizeLimit full(4096);
            (f.*c.cmd)();
        }
        EXPECT_EQ(vb::InStr(status().text, "列印失敗"), 1) << status().text;
        EXPECT_EQ(status().colour, 0xFFu);
        EXPECT_TRUE(pdfs().empty());
        EXPECT_EQ(readAll(dir.path() / "pz.txt"), kept + "\r\n");
    }
    platform.answers = {ui::ID_NO};
    f.prt_Click();
    ASSERT_EQ(pdfs().size(), 1u);
    EXPECT_EQ(status().text, "已列印  " + pdfs()[0].filename().string());
    EXPECT_EQ(pdfPages(pdfs()[0]), 1);
}

TEST_F(PdfPrinting, ABoxBoardPrintThatDoesNotReachTheDiskFails) {
    loadBoxBoard(4, 3);
    platform.answers = {ui::ID_OK};
    {
        FileSizeLimit full(4096);
        pz4().prtdat_Click();
    }
    EXPECT_EQ(boxStatus(), "列印失敗");
    EXPECT_TRUE(pdfs().empty());
    platform.answers = {ui::ID_OK};
    pz4().prtdat_Click();
    ASSERT_EQ(pdfs().size(), 1u);
    EXPECT_EQ(boxStatus(), "已列印  " + pdfs()[0].filename().string());
}

// Ink of a page, in twips from each edge of the paper.
struct InkBox {
    int left, top, right, bottom;
};

std::vector<InkBox> inkBoxes(const std::filesystem::path& pdf, const std::filesystem::path& dir) {
    std::vector<InkBox> out;
    for (const GreyPage& page : renderPages(pdf, dir, kInkDpi)) {
        int x0 = page.width, y0 = page.height, x1 = -1, y1 = -1;
        for (int y = 0; y < page.height; ++y)
            for (int x = 0; x < page.width; ++x)
                if (page.dark(x, y)) {
                    x0 = std::min(x0, x);
                    x1 = std::max(x1, x);
                    y0 = std::min(y0, y);
                    y1 = std::max(y1, y);
                }
        if (x1 < 0) continue;
        out.push_back({x0 * kTwipsPerInkPixel, y0 * kTwipsPerInkPixel, (page.width - 1 - x1) * kTwipsPerInkPixel,
                       (page.height - 1 - y1) * kTwipsPerInkPixel});
    }
    return out;
}

struct PrintoutCase {
    const char* name;
    std::function<void(PdfPrinting&)> print;
    size_t pages;
};

void mainCommand(PdfPrinting& t, void (board::Formpz::*cmd)(), std::initializer_list<int> answers) {
    t.platform.answers.assign(answers.begin(), answers.end());
    (t.f.*cmd)();
}

void boxBoard(PdfPrinting& t, int w, int h) {
    t.loadBoxBoard(w, h);
    t.platform.answers = {ui::ID_OK};
    t.pz4().prtdat_Click();
}

const PrintoutCase kPrintouts[] = {
    {"half_page", [](PdfPrinting& t) { mainCommand(t, &board::Formpz::prt_Click, {ui::ID_NO}); }, 1},
    {"third_page", [](PdfPrinting& t) { mainCommand(t, &board::Formpz::prt3_Click, {ui::ID_OK}); }, 1},
    {"six", [](PdfPrinting& t) { mainCommand(t, &board::Formpz::prta4_Click, {ui::ID_OK}); }, 1},
    {"twelve", [](PdfPrinting& t) { mainCommand(t, &board::Formpz::prta415_Click, {ui::ID_OK}); }, 1},
    {"twenty_with_answers", [](PdfPrinting& t) { mainCommand(t, &board::Formpz::prta416_Click, {ui::ID_YES}); }, 2},
    {"booklet",
     [](PdfPrinting& t) {
         t.f.bankPos = 7;
         mainCommand(t, &board::Formpz::prta4ord_Click, {ui::ID_OK, ui::ID_YES});
     },
     2},
    {"explanations",
     [](PdfPrinting& t) {
         t.f.List3.clear();
         for (int i = 0; i < 141; ++i)
             t.f.List3.addItem("(" + std::to_string(i % 9 + 1) + ",5)-7  行 唯一 數字 7  /  60   " + std::to_string(i));
         mainCommand(t, &board::Formpz::prtmark_Click, {ui::ID_YES});
     },
     2},
    {"overlapping_boards",
     [](PdfPrinting& t) {
         t.module.overlapMode = true;
         t.module.subBoardCount = 3;
         t.module.subBoardX = {0, 3, 0};
         t.module.subBoardY = {0, 6, 12};
         t.module.subBoardText[0] = "001///115";
         t.module.subBoardText[1] = "007///";
         t.module.subBoardText[2] = "889///";
         mainCommand(t, &board::Formpz::prt3_Click, {ui::ID_OK});
     },
     1},
    {"box_board_12", [](PdfPrinting& t) { boxBoard(t, 4, 3); }, 1},
    {"box_board_25", [](PdfPrinting& t) { boxBoard(t, 5, 5); }, 1},
    {"box_board_36", [](PdfPrinting& t) { boxBoard(t, 6, 6); }, 2},
    {"box_board_81", [](PdfPrinting& t) { boxBoard(t, 9, 9); }, 9},
};

class Printouts : public PdfPrinting, public ::testing::WithParamInterface<PrintoutCase> {};

// Every page keeps 0.25 in from each edge of the paper, and a document's pages stand centred
// across it together: a layout wider or taller than the room between the margins is scaled down.
TEST_P(Printouts, EveryPageLiesInsideTheMarginsCentredAcrossThePaper) {
    const PrintoutCase& c = GetParam();
    c.print(*this);
    ASSERT_EQ(pdfs().size(), 1u) << status().text << " " << boxStatus();
    ASSERT_TRUE(havePdftoppm()) << "pdftoppm (poppler-utils, installed by tools/setup.sh) renders the pages";
    TempDir render;
    const auto ink = inkBoxes(pdfs()[0], render.path());
    ASSERT_EQ(ink.size(), c.pages);
    const int margin = static_cast<int>(ui::qt::kPrintMarginPoints * 20);
    int left = INT32_MAX, right = INT32_MAX;
    for (size_t i = 0; i < ink.size(); ++i) {
        SCOPED_TRACE("page " + std::to_string(i + 1));
        for (int side : {ink[i].left, ink[i].top, ink[i].right, ink[i].bottom}) EXPECT_GE(side, margin - kTwipsPerInkPixel);
        left = std::min(left, ink[i].left);
        right = std::min(right, ink[i].right);
    }
    EXPECT_NEAR(left, right, 4 * kTwipsPerInkPixel);
}

INSTANTIATE_TEST_SUITE_P(Sheets, Printouts, ::testing::ValuesIn(kPrintouts),
                         [](const auto& info) { return std::string(info.param.name); });

// A Level 7 puzzle's whole explained solution has lines wider than a column of the printer's
// font. Each stays in its column: no text's ink meets another's, and on paper every page keeps
// inside the margins.
TEST_F(PdfPrinting, TheExplanationsOfALevel7SolutionNeverOverprint) {
    f.ranqt[6]->click();
    f.sf005case_Click(1);
    const std::vector<std::string> items = f.List3.items();
    ASSERT_TRUE(std::any_of(items.begin(), items.end(),
                            [&](const std::string& l) { return printer.textWidth(l, 10) > 5000; }));
    mainCommand(*this, &board::Formpz::prtmark_Click, {ui::ID_YES});
    ASSERT_EQ(pdfs().size(), 1u) << status().text;
    const auto pages = printer.pages();
    for (size_t p = 0; p < pages.size(); ++p)
        EXPECT_EQ(testing_support::overprinted(testing_support::textBoxes(pages[p], printer)), "") << "page " << p + 1;
    ASSERT_TRUE(havePdftoppm()) << "pdftoppm (poppler-utils, installed by tools/setup.sh) renders the pages";
    TempDir render;
    const auto ink = inkBoxes(pdfs()[0], render.path());
    ASSERT_EQ(ink.size(), pages.size());
    const int margin = static_cast<int>(ui::qt::kPrintMarginPoints * 20);
    for (const InkBox& i : ink)
        for (int side : {i.left, i.top, i.right, i.bottom}) EXPECT_GE(side, margin - kTwipsPerInkPixel);
}

// A layout keeps its own twips: each page is the same transform of them, a scaled one only where
// the layout does not fit between the margins.
TEST(QtPrinter, PageTransformCentresAndScalesAWholeLayout) {
    const QSizeF a4(11900, 16840);  // 595 × 842 points
    const QMarginsF quarter(360, 360, 360, 360);
    struct Case {
        const char* name;
        QRectF extent;
        QMarginsF margins;
        double scale, dx, dy;
    };
    const double twentyScale = (11900 - 720) / 11335.0;
    const Case cases[] = {
        {"fits: centred, top kept", {790, 790, 6500, 6700}, quarter, 1, (11900 - 6500) / 2.0 - 790, 360},
        {"too wide: scaled to the room", {90, 90, 11335, 14925}, quarter, twentyScale, 360 - 90 * twentyScale,
         360},
        {"too tall: scaled to the room", {450, 450, 7850, 15860}, quarter, 16120 / 16310.0,
         (11900 - 7850 * 16120 / 16310.0) / 2 - 450 * 16120 / 16310.0, 360},
        {"a printer's wide left margin pushes it aside", {100, 100, 11000, 5000}, {900, 360, 360, 360},
         10640 / 11000.0, 900 - 100 * 10640 / 11000.0, 360},
        {"drawing above the top counts", {100, -200, 5000, 5000}, quarter, 1, (11900 - 5000) / 2.0 - 100, 560},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ui::qt::PageTransform t = ui::qt::pageTransform(c.extent, a4, c.margins);
        EXPECT_NEAR(t.scale, c.scale, 1e-9);
        EXPECT_NEAR(t.dx, c.dx, 1e-6);
        EXPECT_NEAR(t.dy, c.dy, 1e-6);
    }
}

// "列印A4 六題" of one pattern draws 28-point digits into 500-twip cells: at that size a digit
// would reach over the grid line below it. On paper no digit's ink comes past the bottom of its
// cell: the band just under each cell that holds a digit stays white.
TEST_F(PdfPrinting, TheDigitsOfTheLargeSheetsStayInsideTheirCells) {
    f.fixedPattern = 5;
    mainCommand(*this, &board::Formpz::prta4_Click, {ui::ID_OK});
    ASSERT_EQ(pdfs().size(), 1u);
    ASSERT_TRUE(havePdftoppm()) << "pdftoppm (poppler-utils, installed by tools/setup.sh) renders the pages";
    const auto pages = printer.pages();
    ASSERT_EQ(pages.size(), 1u);
    const QSizeF a4 = QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()).fullRectPoints().size() * 20;
    const double m = ui::qt::kPrintMarginPoints * 20;
    const ui::qt::PageTransform t = ui::qt::pageTransform(printer.extentOf(pages), a4, QMarginsF(m, m, m, m));
    constexpr int dpi = 288;  // five twips a pixel
    TempDir render;
    const auto rendered = renderPages(pdfs()[0], render.path(), dpi);
    ASSERT_EQ(rendered.size(), 1u);
    const GreyPage& page = rendered[0];
    auto px = [](double twips) { return static_cast<int>(std::lround(twips * dpi / 1440.0)); };
    const print::SheetLayout& L = print::kSixSheet;
    const print::ModeStyle& style = print::styleOf(5);
    int digits = 0;
    for (const ui::DrawOp& op : pages[0]) {
        if (op.kind != ui::DrawOp::Text || op.text.size() != 1 || op.text[0] < '1' || op.text[0] > '9') continue;
        if (op.fontSize < 9) continue;  // not a digit of the grid
        ++digits;
        // The cell's corner, and the band from below the thick bar of its bottom line down by 40.
        const int X = op.x1 - style.dx, Y = op.y1 - style.dy;
        const int x0 = px(t.dx + t.scale * (X + 20)), x1 = px(t.dx + t.scale * (X + L.cell - 20));
        const int y0 = px(t.dy + t.scale * (Y + L.cell + 20)), y1 = px(t.dy + t.scale * (Y + L.cell + 60));
        int ink = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) ink += page.dark(x, y) ? 1 : 0;
        EXPECT_EQ(ink, 0) << "digit " << op.text << " of the cell at " << X << "," << Y;
    }
    EXPECT_GE(digits, 6 * 17);
}

}  // namespace
