#include "ui/text_reader.h"

namespace ui {

TextReader::TextReader(const std::filesystem::path& file) : in_(file, std::ios::binary) {}

bool TextReader::getLine(std::string& line) {
    if (!std::getline(in_, line)) return false;
    if (first_) {
        first_ = false;
        if (line.compare(0, 3, "\xEF\xBB\xBF") == 0) line.erase(0, 3);
    }
    // Every CR before the LF: a line end written after a lone CR leaves CR CR LF.
    while (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

bool TextReader::missing(const std::filesystem::path& file) {
    std::error_code ec;
    return std::filesystem::status(file, ec).type() == std::filesystem::file_type::not_found;
}

}  // namespace ui
