// A main window on the in-memory backend, with its own empty working directory.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <fstream>
#include <string>

#include "board/formpz.h"
#include "ui/memory_backend.h"

namespace testing_support {

class TempDir {
public:
    TempDir() {
        // A fresh folder every time: a folder left by an earlier process with the same id must
        // never lend its files to a test.
        std::string name = (std::filesystem::temp_directory_path() / "shudu-test-XXXXXX").string();
        if (::mkdtemp(name.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
        path_ = name;
    }
    ~TempDir() { std::error_code ec; std::filesystem::remove_all(path_, ec); }
    const std::filesystem::path& path() const { return path_; }
    void write(const std::string& name, const std::string& content) const {
        std::ofstream(path_ / name, std::ios::binary) << content;
    }

private:
    std::filesystem::path path_;
};

// The window is built but not loaded: cellSize is set as the normal size does on a 768-pixel
// screen, and the drawing goes to `sink`.
struct BoardFixture : ::testing::Test {
    ui::MemoryPlatform platform;
    puzl::Module module;
    TempDir dir;
    board::Formpz f{platform, module};
    ui::RecordingSink sink;

    BoardFixture() {
        module.workDir = dir.path();
        f.form.surface.setSink(&sink);
        f.cellSize = 822;
    }
};

}  // namespace testing_support
