#include "board/formpz.h"

#include "library/bank_line.h"
#include "ui/text_reader.h"
#include "ui/vb.h"

namespace board {

Formpz::Formpz(ui::Platform& p, puzl::Module& m) : platform(p), mod(m) {
    List1.setVisible(false);
    Listsort.setVisible(false);
    List2.setVisible(false);
    List3.setVisible(false);
    List5.setVisible(false);
    Label1.setCaption("讀取中");
    Label1.resize(1200, 450);
    Label1.setVisible(false);
    Label2.setVisible(false);
    // Wide enough for "1------16000------16000": the bar is placed by its right edge.
    Label3.fontSize = 9;
    Label3.resize(2400, 300);
    Label3.onChange = [this] { Label3_Change(); };
    buildMenus();
}

void Formpz::buildMenus() {
    ui::MenuItem& bar = form.menuBar;

    levelMenu = &bar.add("readfile", "讀取...");
    readss = &levelMenu->add("readss", "讀取");
    ranqt.push_back(&levelMenu->add("ranqt", "Level 1  入門", "Shift+F1", 0));
    ranqt.push_back(&levelMenu->add("ranqt", "Level 2  初級", "Shift+F2", 1));
    ranqt.push_back(&levelMenu->add("ranqt", "Level 3  中等", "Shift+F3", 2));
    levelMenu->addSeparator();
    colors = &levelMenu->add("colors", "難題  假設數字組   (Colors)");
    // Generator items whose commands come later: their check marks are state already.
    pztriple = &levelMenu->add("pztriple", "難題  三鏈式數字組   (Swordfish)");
    puzldouble = &levelMenu->add("puzldouble", "重疊數獨  ");
    pztriple->setVisible(false);
    puzldouble->setVisible(false);
    static const char* variantCaptions[] = {"彩色數獨  ", "中央數獨  Diagonal", "奇偶數獨  Odd/Even",
                                            "Disjoint 數獨", "拼圖數獨  Irregular", "No box 數獨"};
    for (int i = 0; i < 6; ++i) {
        colorpuzlku.push_back(&levelMenu->add("colorpuzlku", variantCaptions[i], {}, i));
        colorpuzlku.back()->setVisible(false);
    }
    prtsame = &levelMenu->add("prtsame", "設定 採用  同型 題目");
    prtsame->onClick = [this] { runCommand([this] { prtsame_Click(); }); };

    ui::MenuItem& hintmn = bar.add("hintmn", "提示....");
    static const char* hintCaptions[] = {"不提示", "基本提示", "進階提示", "完整提示"};
    static const char* hintKeys[] = {"Ctrl+F3", "Ctrl+F4", "Ctrl+F5", "Ctrl+F6"};
    for (int i = 0; i < 4; ++i) hint.push_back(&hintmn.add("hint", hintCaptions[i], hintKeys[i], i));
    wtht.push_back(&hintmn.add("wtht", "寫上提示", "Ctrl+F7", 0));
    wtht.push_back(&hintmn.add("wtht", "清除提示", "Ctrl+F8", 1));
    for (int i = 0; i < 9; ++i) {
        wrt.push_back(&hintmn.add("wrt", std::to_string(i + 1), "F" + std::to_string(i + 1), i));
        wrt.back()->onClick = [this, i] { runCommand([this, i] { wrt_Click(i); }); };
    }
    // The program writes and clears the candidates itself.
    wtht[0]->setVisible(false);
    wtht[1]->setVisible(false);

    sizemode = &bar.add("sizemode", "畫面");
    siezmd.push_back(&sizemode->add("siezmd", "正常", {}, 0));
    siezmd.push_back(&sizemode->add("siezmd", "縮小", {}, 1));

    lvl = &bar.add("lvl", "");

    buildEntryMenus();
    buildPlayMenus();
    buildSolveMenus();
    buildBankMenus();
    buildPrintMenus();
    buildNboxMenus();
    buildVariantMenus();

    for (int i = 0; i < 3; ++i)
        ranqt[static_cast<size_t>(i)]->onClick = [this, i] { runCommand([this, i] { ranqt_Click(i); }); };
    colors->onClick = [this] { runCommand([this] { colors_Click(); }); };
    for (int i = 0; i < 4; ++i)
        hint[static_cast<size_t>(i)]->onClick = [this, i] { runCommand([this, i] { hint_Click(i); }); };
    for (int i = 0; i < 2; ++i)
        siezmd[static_cast<size_t>(i)]->onClick = [this, i] { runCommand([this, i] { siezmd_Click(i); }); };
}

void Formpz::Form_Load() {
    mod.boardSide = 9;
    boxWidth = 3;
    boxHeight = 3;
    setSizeMode(0);
    for (int i = 3; i <= 6; ++i) {
        ui::MenuItem& item = levelMenu->addAfter(*ranqt.back(), "ranqt", "Level " + std::to_string(i + 1), {}, i);
        item.onClick = [this, i] { runCommand([this, i] { ranqt_Click(i); }); };
        ranqt.push_back(&item);
    }
    ranqt[0]->setChecked(true);
    explainMode = 0;
    // The sequence is seeded once here; later picks draw on from it.
    platform.random().seedFromClock();
    rndArg = static_cast<int>(vb::RoundEven(platform.secondsSinceMidnight())) % 100;
    loadBuiltinBank();
    // puzl1.txt takes the puzzles the player adds: it is read whatever came before it.
    bool chainEnded = false;
    for (int i = 0; i <= 9; ++i) {
        if (chainEnded && i != 1) break;
        std::string name = "puzl" + (i == 0 ? std::string() : std::to_string(i)) + ".txt";
        if (!puzl::fileExists(mod, name)) {
            chainEnded = true;
            continue;
        }
        ui::TextReader in(mod.path(name));
        if (!in) {  // exists but cannot be read: end the reading quietly, as for a missing file
            chainEnded = true;
            continue;
        }
        std::string line;
        while (in.getLine(line)) {
            puzl::trimBankLine(line);
            // A line that is no bank line would load as some other board: it is left out.
            if (puzl::isReadableBankLine(line)) Listsort.addItem(line);
        }
        if (Listsort.listCount() >= 16000) chainEnded = true;
    }
    {
        // The board is half set up: input arriving now is dropped.
        BusyScope guard(*this);
        platform.doEvents();
    }
    hint_Click(1);
    fixedPattern = 0;
    prtsame->setChecked(false);
    ranqt_Click(0);
}

void Formpz::Form_Unload() {
    // Closing the main window ends the program at once, saving nothing.
    unloaded = true;
}

void Formpz::clrBoard() {
    paintCount = 0;
    candSavedValid = false;
    givenText.clear();
    Label2.setVisible(false);
    form.surface.cls();
    statusText.clear();
    editMode = true;
    // Every puzzle load passes here: the full set is copied from one string, not spelled anew.
    static const std::string kAllDigits = "123456789";
    for (int c = 0; c <= 8; ++c)
        for (int r = 0; r <= 8; ++r) {
            candPairs(c, r).clear();
            candSingles(c, r).clear();
            candBoxLine(c, r).clear();
            candHidden(c, r).clear();
            cellDigit(c, r).clear();
            candRules(c, r) = kAllDigits;
            candText(c, r) = kAllDigits;
            givenFlag(c, r) = 0;
            if (!variantLoaded) regionCode(c, r).clear();
        }
    ui::Surface& s = form.surface;
    const int z = cellSize;
    if (!noBoxes) {
        // The four edge-middle boxes; the others keep the button face of the cleared surface.
        s.fillRect(3 * z + 200, 200, 3 * z, 3 * z, ui::kActiveBorder);
        s.fillRect(200, 3 * z + 200, 3 * z, 3 * z, ui::kActiveBorder);
        s.fillRect(6 * z + 200, 3 * z + 200, 3 * z, 3 * z, ui::kActiveBorder);
        s.fillRect(3 * z + 200, 6 * z + 200, 3 * z, 3 * z, ui::kActiveBorder);
    }
    s.foreColour = 0;
    s.boxRect(200, 200, 9 * z, 9 * z, 0);
    s.boxRect(150, 150, 9 * z + 95, 9 * z + 95, 0);
    for (int k = 1; k <= 8; ++k) {
        s.line(200, 200 + k * z, 200 + 9 * z, 200 + k * z, 0);
        s.line(200 + k * z, 200, 200 + k * z, 200 + 9 * z, 0);
    }
}

double Formpz::rnd() { return platform.random().next(); }

}  // namespace board
