// Reading the program's text files line by line, the one place that knows what a line is: the
// characters before LF or CRLF, and a byte-order mark at the start of the file is no part of the
// first line (editors on other systems put one there).
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

namespace ui {

class TextReader {
public:
    explicit TextReader(const std::filesystem::path& file);
    // The file could be opened for reading.
    explicit operator bool() const { return static_cast<bool>(in_); }
    // The next line without its line end; false once the file has no more lines.
    bool getLine(std::string& line);

private:
    std::ifstream in_;
    bool first_ = true;
};

}  // namespace ui
