// Writing the program's text files in the working directory: whole lines, appended, flushed and
// checked, and the temporary bank's line format shared by the save command and the sheet printer.
#pragma once

#include <filesystem>
#include <string>

namespace puzl {

// Appends `line` and a line end to the file, making it when there is none; false when the line
// did not reach the disk, and the file is then left at its former length, or not there at all when
// this call made it. `crlf` writes a carriage return before the line feed. The line always starts a
// line of its own: a file whose last line has no line end gets one first, and so does a file whose
// end cannot be read (one that may only be written), even if that leaves a blank line. A file of
// only a byte-order mark counts as empty.
bool appendLine(const std::filesystem::path& file, const std::string& line, bool crlf = false);

// Writes `bytes` as the whole of the file, replacing it; false when they did not all reach the
// disk, and the folder is then as it was: an old file keeps its bytes, a new one is not there.
bool writeWholeFile(const std::filesystem::path& file, const std::string& bytes);

// A temporary-bank header: cut or padded with blanks to exactly 50 characters (code points).
std::string tempBankHeader(const std::string& header);

// One temporary-bank line without its line end: the 50-character header, then the record.
inline std::string tempBankLine(const std::string& header, const std::string& record) {
    return tempBankHeader(header) + record;
}

// Date and time for a temporary-bank header, ASCII only so that the header keeps its width:
// "2026-12-12 16:05:09".
std::string tempBankStamp();

}  // namespace puzl
