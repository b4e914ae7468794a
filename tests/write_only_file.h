// A file that may be written but not read, for whoever runs the test: while a WriteOnlyFile lives
// the file has mode 200. Root reads every file, so for root the file and this thread's file access
// go to an ordinary user: setfsuid is per thread, and leaving fsuid 0 drops the capabilities that
// override file modes. Afterwards the file has mode 644 again and root's owner and rights.
#pragma once

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <utility>

namespace testing_support {

class WriteOnlyFile {
public:
    explicit WriteOnlyFile(std::filesystem::path file) : file_(std::move(file)), asRoot_(::geteuid() == 0) {
        const std::filesystem::path folder = file_.parent_path();
        struct stat st {};
        folderMode_ = ::stat(folder.c_str(), &st) == 0 ? st.st_mode & 07777 : 0700;
        if (asRoot_) {
            // The ordinary user must reach the file by its name.
            EXPECT_EQ(::chmod(folder.c_str(), folderMode_ | 0111), 0);
            EXPECT_EQ(::chown(file_.c_str(), kNobody, kNobody), 0);
            ::setfsuid(kNobody);
            EXPECT_EQ(::setfsuid(kNobody), static_cast<int>(kNobody)) << "file access as an ordinary user";
        }
        EXPECT_EQ(::chmod(file_.c_str(), 0200), 0);
        // Otherwise the test would pass without ever taking the path it is about.
        const int fd = ::open(file_.c_str(), O_RDONLY | O_CLOEXEC);
        EXPECT_TRUE(fd < 0 && errno == EACCES) << file_ << " can be read";
        if (fd >= 0) ::close(fd);
    }
    ~WriteOnlyFile() {
        if (asRoot_) {
            ::setfsuid(0);
            (void)::chown(file_.c_str(), 0, 0);
            (void)::chmod(file_.parent_path().c_str(), folderMode_);
        }
        (void)::chmod(file_.c_str(), 0644);
    }
    WriteOnlyFile(const WriteOnlyFile&) = delete;
    WriteOnlyFile& operator=(const WriteOnlyFile&) = delete;

private:
    static constexpr uid_t kNobody = 65534;
    std::filesystem::path file_;
    bool asRoot_;
    mode_t folderMode_ = 0700;
};

}  // namespace testing_support
