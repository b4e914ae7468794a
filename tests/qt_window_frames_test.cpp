// Every window of the program opens with its whole frame, title bar included, inside the screen's
// room for windows, whatever was opened before: the main window, the non-3x3 window at every box
// shape with its magnified input window, and the overlapping-boards window opened and closed again.
// Only a window manager frames a window, so a child run of this binary shows the real windows on
// an X server of its own (Xvfb) under openbox and reports every frame after every step.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "board/formpz.h"
#include "board/startup.h"
#include "nbox/pz4.h"
#include "qt/board_wiring.h"
#include "qt/main_window.h"
#include "qt/qt_platform.h"
#include "qt/window_frame.h"
#include "tests/fixture.h"

namespace testing_support {

namespace {

// One line per visible window: "frame STEP|TITLE|x y w h|room x y w h".
void reportFrames(const std::string& step) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || w->windowType() != Qt::Window) continue;
        const QRect f = w->windowHandle()->frameGeometry();
        const QRect a = w->screen()->availableGeometry();
        std::printf("frame %s|%s|%d %d %d %d|%d %d %d %d\n", step.c_str(), w->windowTitle().toStdString().c_str(), f.x(),
                    f.y(), f.width(), f.height(), a.x(), a.y(), a.width(), a.height());
    }
    std::fflush(stdout);
}

// Lets the window manager frame and place what the step showed: until every visible window has
// its frame and no window has moved for a while.
void settle() {
    QElapsedTimer clock;
    clock.start();
    std::string last;
    int quiet = 0;
    while (clock.elapsed() < 10000) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(20);
        std::ostringstream now;
        bool framed = true;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible() || w->windowType() != Qt::Window) continue;
            const QWindow* h = w->windowHandle();
            framed = framed && h && !h->frameMargins().isNull();
            const QRect f = h ? h->frameGeometry() : QRect();
            now << w->windowTitle().toStdString() << f.x() << ',' << f.y() << ',' << f.width() << ',' << f.height() << ';';
        }
        quiet = framed && now.str() == last ? quiet + 1 : 0;
        last = now.str();
        if (quiet >= 15) return;
    }
}

QWidget* windowTitled(const QString& part) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowType() == Qt::Window && w->windowTitle().contains(part)) return w;
    return nullptr;
}

}  // namespace

// The child run: the program's windows on the X server of DISPLAY, driven through their menu items.
int windowFramesChild() {
    int argc = 1;
    char name[] = "shudu_tests";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    TempDir dir;
    puzl::Module module;
    module.workDir = dir.path();
    ui::qt::QtPlatform platform(dir.path());
    board::Formpz f(platform, module);
    ui::qt::MainWindow window(f.form);
    ui::qt::connectMainWindow(window, f);
    puzl::Main(f);

    auto step = [](const std::string& what, const std::function<void()>& act) {
        act();
        settle();
        reportFrames(what);
    };
    auto shape = [&f](int i) {
        return [&f, i] { f.pz4win->newtopic[static_cast<size_t>(i)]->click(); };
    };
    auto stand = [&f] { f.pz4win->stand->click(); };
    auto nbox = [&f] { f.puzl12x12->click(); };
    auto overlap = [&f] { f.puzldouble->click(); };

    step("start", [] {});
    // The path that once left the magnified window's title bar above the screen.
    step("non-3x3 window", nbox);
    step("36x36", shape(8));
    step("12x12", shape(3));
    step("back to the main window", stand);
    step("overlapping boards", overlap);
    step("non-3x3 window again", nbox);
    step("81x81", shape(11));
    for (int i = 0; i < 12; ++i) step("shape " + std::to_string(i), shape(i));
    step("back to the main window, again", stand);
    // The overlapping window shown again after its close box and after a new puzzle.
    for (int i = 1; i <= 3; ++i) {
        step("overlapping boards #" + std::to_string(i), overlap);
        if (i == 2) {
            step("a Level 1 puzzle", [&f] { f.ranqt_Click(0); });
        } else {
            step("the overlapping window's close box", [] {
                if (QWidget* w = windowTitled(QString::fromUtf8("重疊"))) w->close();
            });
        }
    }
    step("non-3x3 window, last", nbox);
    step("25x25", shape(7));
    step("back to the main window, last", stand);
    std::printf("done\n");
    return 0;
}

}  // namespace testing_support

namespace {

bool onPath(const std::string& tool) {
    std::istringstream path(std::getenv("PATH") ? std::getenv("PATH") : "");
    for (std::string dir; std::getline(path, dir, ':');)
        if (!dir.empty() && access((dir + "/" + tool).c_str(), X_OK) == 0) return true;
    return false;
}

// An X server with a window manager, for as long as the object lives.
class FramedScreen {
public:
    FramedScreen(int w, int h, const std::filesystem::path& dir) {
        int fds[2];
        if (pipe(fds) != 0) return;
        const std::string geometry = std::to_string(w) + "x" + std::to_string(h) + "x24";
        const std::string fd = std::to_string(fds[1]);
        xvfb_ = spawn({"Xvfb", "-displayfd", fd, "-screen", "0", geometry, "-nolisten", "tcp"}, fds[0], {});
        close(fds[1]);
        std::string number;
        char c;
        while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        close(fds[0]);
        if (number.empty()) return;
        display_ = ":" + number;
        const std::filesystem::path ready = dir / "wm-ready";
        wm_ = spawn({"openbox", "--sm-disable", "--startup", "touch " + ready.string()}, -1,
                    {"DISPLAY=" + display_, "XDG_CONFIG_HOME=" + (dir / "config").string()});
        for (int i = 0; i < 200 && !std::filesystem::exists(ready); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (!std::filesystem::exists(ready)) display_.clear();
    }
    ~FramedScreen() {
        for (pid_t p : {wm_, xvfb_})
            if (p > 0) {
                kill(p, SIGTERM);
                waitpid(p, nullptr, 0);
            }
    }
    FramedScreen(const FramedScreen&) = delete;
    FramedScreen& operator=(const FramedScreen&) = delete;
    const std::string& display() const { return display_; }

    // Runs a command with extra environment; its standard output, when `out` is given, into that file.
    static pid_t spawn(const std::vector<std::string>& args, int closeInChild, const std::vector<std::string>& env,
                       const std::filesystem::path* out = nullptr) {
        // Everything the child needs is made before the fork: it only opens, duplicates and execs.
        std::vector<std::string> vars = env;
        for (char** e = environ; *e; ++e) {
            const std::string v = *e;
            const std::string key = v.substr(0, v.find('=') + 1);
            bool replaced = false;
            for (const std::string& x : env) replaced = replaced || x.rfind(key, 0) == 0;
            if (!replaced) vars.push_back(v);
        }
        std::vector<char*> argv, envp;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        for (const std::string& v : vars) envp.push_back(const_cast<char*>(v.c_str()));
        envp.push_back(nullptr);
        const char* outPath = out ? out->c_str() : "/dev/null";
        const pid_t p = fork();
        if (p != 0) return p;
        if (closeInChild >= 0) close(closeInChild);
        const int null = open("/dev/null", O_WRONLY);
        const int to = open(outPath, O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(to, 1);
        dup2(null, 2);
        execvpe(argv[0], argv.data(), envp.data());
        _exit(127);
    }

private:
    pid_t xvfb_ = -1, wm_ = -1;
    std::string display_;
};

struct Frame {
    std::string step, title;
    int x, y, w, h, ax, ay, aw, ah;
};

TEST(QtWindowFrames, EveryWindowOpensWithItsWholeFrameInsideTheScreen) {
    if (!onPath("Xvfb") || !onPath("openbox")) GTEST_SKIP() << "needs Xvfb and openbox, which tools/setup.sh installs";
    for (const auto& [sw, sh] : {std::pair{1366, 768}, std::pair{1600, 1000}}) {
        SCOPED_TRACE(std::to_string(sw) + "x" + std::to_string(sh));
        testing_support::TempDir dir;
        FramedScreen screen(sw, sh, dir.path());
        ASSERT_FALSE(screen.display().empty()) << "Xvfb or openbox did not start";
        const std::filesystem::path out = dir.path() / "frames.txt";
        // The child's own leaks are the X libraries'; the tests under the offscreen platform look for ours.
        const pid_t child = FramedScreen::spawn({"/proc/self/exe", "--window-frames-child"}, -1,
                                                {"DISPLAY=" + screen.display(), "QT_QPA_PLATFORM=xcb",
                                                 "ASAN_OPTIONS=detect_leaks=0", "XDG_RUNTIME_DIR=" + dir.path().string()},
                                                &out);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child run failed, status " << status;

        std::ifstream in(out);
        std::vector<Frame> frames;
        bool done = false;
        for (std::string line; std::getline(in, line);) {
            done = done || line == "done";
            if (line.rfind("frame ", 0) != 0) continue;
            std::istringstream fields(line.substr(6));
            Frame f;
            std::string rect, room;
            std::getline(fields, f.step, '|');
            std::getline(fields, f.title, '|');
            std::getline(fields, rect, '|');
            std::getline(fields, room, '|');
            std::istringstream(rect) >> f.x >> f.y >> f.w >> f.h;
            std::istringstream(room) >> f.ax >> f.ay >> f.aw >> f.ah;
            frames.push_back(f);
        }
        ASSERT_TRUE(done) << "the child run stopped early";
        int magnified = 0, overlapping = 0;
        for (const Frame& f : frames) {
            magnified += f.title == "放大輸入視窗";
            overlapping += f.title.find("重疊") != std::string::npos;
            EXPECT_TRUE(f.x >= f.ax && f.y >= f.ay && f.x + f.w <= f.ax + f.aw && f.y + f.h <= f.ay + f.ah)
                << "after \"" << f.step << "\" the frame of \"" << f.title << "\" is at " << f.x << "," << f.y << " "
                << f.w << "x" << f.h << ", the screen's room " << f.ax << "," << f.ay << " " << f.aw << "x" << f.ah;
        }
        // The path showed what it is about.
        EXPECT_GT(magnified, 0);
        EXPECT_GT(overlapping, 0);
    }
}

}  // namespace

namespace {

// The frame's place and the inside's size for a room of 1366x743 below a 25-pixel panel, with a
// frame of a 20-pixel title bar, 1-pixel sides and a 4-pixel bottom.
TEST(FitFrame, KeepsTheWholeFrameInsideTheRoom) {
    const QRect room(0, 25, 1366, 743);
    const QMargins frame(1, 20, 1, 4);
    struct Case {
        const char* what;
        QPoint at;
        QSize inside;
        QPoint frameAt;
        QSize fitted;
    };
    const Case cases[] = {
        {"inside already", {53, 30}, {600, 600}, {53, 30}, {600, 600}},
        {"above the room: the title bar comes down", {53, -14}, {333, 360}, {53, 25}, {333, 360}},
        {"past the bottom: moved up", {53, 41}, {681, 741}, {53, 25}, {681, 719}},
        {"past the right edge: moved left", {1129, 30}, {335, 285}, {1366 - 337, 30}, {335, 285}},
        {"larger than the room: smaller, at its top left", {-40, -40}, {2000, 1000}, {0, 25}, {1364, 719}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ui::qt::FramePlacement p = ui::qt::fitFrame(c.at, c.inside, frame, room);
        EXPECT_EQ(p.frameTopLeft, c.frameAt);
        EXPECT_EQ(p.client, c.fitted);
        const QRect whole(p.frameTopLeft, p.client.grownBy(frame));
        EXPECT_TRUE(room.contains(whole)) << whole.x() << "," << whole.y() << " " << whole.width() << "x" << whole.height();
    }
}

}  // namespace
