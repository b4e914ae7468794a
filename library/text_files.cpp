#include "library/text_files.h"

#include <ctime>
#include <fstream>

#include "ui/vb.h"

namespace puzl {

bool appendLine(const std::filesystem::path& file, const std::string& line, bool crlf) {
    std::ofstream out(file, std::ios::app | std::ios::binary);
    if (!out) return false;
    out << line << (crlf ? "\r\n" : "\n");
    out.flush();
    return static_cast<bool>(out);
}

std::string tempBankHeader(const std::string& header) {
    std::string out;
    long long chars = 0;
    for (size_t i = 0; i < header.size() && chars < 50;) {
        // Copy whole code points so that a cut never splits a character.
        size_t n = 1;
        while (i + n < header.size() && (static_cast<unsigned char>(header[i + n]) & 0xC0) == 0x80) ++n;
        out.append(header, i, n);
        i += n;
        ++chars;
    }
    if (chars < 50) out.append(static_cast<size_t>(50 - chars), ' ');
    return out;
}

std::string tempBankStamp() {
    std::time_t t = std::time(nullptr);
    std::tm lt{};
    localtime_r(&t, &lt);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &lt);
    return buf;
}

}  // namespace puzl
