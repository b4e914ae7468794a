#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace testing_support {
int windowFramesChild();
int windowsAsLeftChild();
}

int main(int argc, char** argv) {
    // A run of the window-frame test: the real windows on the X server it started.
    if (argc == 2 && std::strcmp(argv[1], "--window-frames-child") == 0) return testing_support::windowFramesChild();
    if (argc == 2 && std::strcmp(argv[1], "--windows-as-left-child") == 0) return testing_support::windowsAsLeftChild();
    // gtest_discover_tests runs this binary at build time, where no display may exist.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
