// The menu items of the bank and exchange commands and the list over the board.
#include <string>

#include "board/formpz.h"

namespace board {

namespace {

// Only direct children are searched; null when no child has the name.
ui::MenuItem* childNamed(ui::MenuItem& menu, const std::string& name) {
    for (const auto& item : menu.children())
        if (item->name() == name) return item.get();
    return nullptr;
}

std::string hostOf(const std::string& site) {
    size_t from = site.find("://");
    from = from == std::string::npos ? 0 : from + 3;
    const size_t to = site.find_first_of("/:?#", from);
    return site.substr(from, to == std::string::npos ? std::string::npos : to - from);
}

}  // namespace

void Formpz::buildBankMenus() {
    ui::MenuItem& bar = form.menuBar;
    // Each click goes through runCommand instead of calling the handler directly.
    auto bind = [this](ui::MenuItem* item, void (Formpz::*handler)()) {
        item->onClick = [this, handler] { runCommand([this, handler] { (this->*handler)(); }); };
    };

    pztriple->setVisible(true);
    bind(pztriple, &Formpz::pztriple_Click);
    // This command calls the handler directly, not through runCommand.
    pztripleCommand = [this] { pztriple_Click(); };
    upsame = &levelMenu->add("upsame", "同上次 Level  新出題", "Ctrl+Q");
    ranqt44 = &levelMenu->add("ranqt44", "隨機出題 (可能無確定解)", "Shift+F5");
    ranqt44->setVisible(false);
    // The item stays hidden, with shortcutWhileHidden set for its Shift+F5 shortcut.
    ranqt44->shortcutWhileHidden = true;
    levelMenu->addSeparator();
    read = &levelMenu->add("read", "暫存題庫");
    lastqt = &levelMenu->add("lastqt", "暫存題庫 最後一題", "Ctrl+R");
    readweb = &levelMenu->add("readweb", "讀取剪貼簿上的網路格式");

    editmenu->addSeparator();
    randqust = &editmenu->add("randqust", "併入隨機出題題庫", "Ctrl+W");
    save = &editmenu->add("save", "存檔   至  暫存題庫", "Ctrl+S");
    renew = &editmenu->add("renew", "清除");
    saveweb = &editmenu->add("saveweb", "存檔為網路格式至剪貼簿 1-3-6-");
    link2web = &editmenu->add("link2web", "連結至網路,改用網路php程式");

    ui::MenuItem* hintmn = childNamed(bar, "hintmn");
    // The item goes under hintmn when the bar has that child, else on the bar itself. Its caption
    // ends with the host of webSite().
    siteweb = &(hintmn ? *hintmn : bar).add("siteweb", "網站連結" + hostOf(webSite()));

    // Items are bound only after all of them exist; pztriple was bound above.
    bind(upsame, &Formpz::upsame_Click);
    bind(ranqt44, &Formpz::ranqt44_Click);
    bind(read, &Formpz::read_Click);
    bind(lastqt, &Formpz::lastqt_Click);
    bind(readweb, &Formpz::readweb_Click);
    bind(randqust, &Formpz::randqust_Click);
    bind(save, &Formpz::save_Click);
    bind(renew, &Formpz::renew_Click);
    bind(saveweb, &Formpz::saveweb_Click);
    bind(link2web, &Formpz::link2web_Click);
    bind(siteweb, &Formpz::siteweb_Click);
    // Clicks on the list over the board go through runCommand as well.
    List1.onClick = [this] { runCommand([this] { List1_Click(); }); };
}

}  // namespace board
