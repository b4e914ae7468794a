#include "library/text_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <string_view>

#include "ui/vb.h"

namespace puzl {

namespace {

// Writes every byte, going on after a short write; false at the first error.
bool writeAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

bool appendLine(const std::filesystem::path& file, const std::string& line, bool crlf) {
    // Opened first without creating it, so that a failed append knows whether the file is its own
    // to take away again; with read access as well, to see how the file ends.
    bool created = false;
    const auto openExisting = [&file] {
        const int fd = ::open(file.c_str(), O_RDWR | O_APPEND | O_CLOEXEC);
        return fd < 0 && errno == EACCES ? ::open(file.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC) : fd;
    };
    int fd = openExisting();
    if (fd < 0 && errno == ENOENT) {
        fd = ::open(file.c_str(), O_RDWR | O_APPEND | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        created = fd >= 0;
        // Made by another program in between: appended to like any file that was there.
        if (fd < 0 && errno == EEXIST) fd = openExisting();
    }
    if (fd < 0) return false;
    struct stat before {};
    const bool sized = ::fstat(fd, &before) == 0;
    const std::string end = crlf ? "\r\n" : "\n";
    std::string bytes = line + end;
    // A last line without its line end (an editor's save, a file cut short) would take the new
    // line into itself, and the reader would lose both: the line end goes first. A lone CR there
    // gets its LF, since a line only ends at LF for the reader. A byte-order mark alone is an
    // editor's empty file.
    if (sized && S_ISREG(before.st_mode) && before.st_size > 0) {
        char tail[3] = {};
        const off_t n = before.st_size < 3 ? before.st_size : 3;
        const bool seen = ::pread(fd, tail, static_cast<size_t>(n), before.st_size - n) == n;
        const bool onlyMark = before.st_size == 3 && std::string_view(tail, 3) == "\xEF\xBB\xBF";
        // Unseen (a file that may only be written, a failed read): a blank line is harmless to
        // every reader, a line joined to the new one is not.
        if (!seen) bytes.insert(0, end);
        else if (!onlyMark && tail[n - 1] != '\n') bytes.insert(0, tail[n - 1] == '\r' ? "\n" : end);
    }
    bool ok = sized && writeAll(fd, bytes);
    // A line cut short by a full disk is taken back: a reader would join it to the next one.
    if (!ok && sized && S_ISREG(before.st_mode)) (void)::ftruncate(fd, before.st_size);
    if (::close(fd) != 0) ok = false;
    // A file this failed append made is not left behind, empty: the folder stays as it was.
    if (!ok && created) (void)::unlink(file.c_str());
    return ok;
}

bool writeWholeFile(const std::filesystem::path& file, const std::string& bytes) {
    // A regular file (or none) is replaced through a new file renamed over it, so that a write that
    // fails leaves the old file whole; anything else (a device) is written in place.
    struct stat target {};
    const bool existed = ::stat(file.c_str(), &target) == 0;
    const bool inPlace = existed && !S_ISREG(target.st_mode);
    // A file the player made read-only stays as it is.
    if (existed && ::access(file.c_str(), W_OK) != 0) return false;
    if (inPlace) {
        const int fd = ::open(file.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
        if (fd < 0) return false;
        bool ok = writeAll(fd, bytes);
        if (::close(fd) != 0) ok = false;
        return ok;
    }
    std::string temp = (file.parent_path() / ("." + file.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return false;
    // mkstemp makes the file private: give it the old file's mode, or what a new file would get.
    mode_t mode = target.st_mode & 07777;
    if (!existed) {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    bool ok = writeAll(fd, bytes) && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
    if (::close(fd) != 0) ok = false;
    if (ok && ::rename(temp.c_str(), file.c_str()) != 0) ok = false;
    if (!ok) ::unlink(temp.c_str());
    return ok;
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
