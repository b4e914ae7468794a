// Reading the program's text files line by line, the one place that knows what a line is: the
// characters before LF, less the CRs right before it (CRLF, or CR CR LF where a line end was
// added after a lone CR), and a byte-order mark at the start of the file is no part of the first
// line (editors on other systems put one there).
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
    // The file could not be opened, or a read failed before its end (a folder, a file without
    // read permission): what was read is no whole file.
    bool failed() const { return !in_.is_open() || in_.bad(); }

    // Nothing at all stands under the name. A folder or a file that cannot be read is there: a
    // reader says it cannot read it rather than that it is missing.
    static bool missing(const std::filesystem::path& file);

private:
    std::ifstream in_;
    bool first_ = true;
};

}  // namespace ui
