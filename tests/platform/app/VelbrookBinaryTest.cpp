/*
 * Runs the built velbrook binary as a child process and judges it from outside, by its exit
 * status, its printed text and the PNG files it writes. Tests go through runVelbrook(), which adds
 * a private data folder and waits with a limit, or call start() and waitFor() themselves when they
 * need the output in files. The window test first brings up an X server of its own and passes its
 * display to the child through the environment.
 */
#include "platform/app/ChildProcessSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Arguments = std::vector<std::string>;
using namespace std::chrono_literals;
using platform::app::testsupport::environmentWith;
using platform::app::testsupport::pointers;

std::string scratch(const std::string& name) {
    // The process id in the name keeps test runs at the same time from sharing files.
    return ::testing::TempDir() + "velbrook-binary-" + std::to_string(::getpid()) + "-" + name;
}

// Standard output and error go to the files given, when given.
pid_t start(Arguments arguments, std::vector<std::string> environment, const std::string& outFile = {},
            const std::string& errFile = {}) {
    auto argv = pointers(arguments);
    auto envp = pointers(environment);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The files are opened in the child as descriptors 1 and 2. An empty name adds no action, so
    // the child keeps the test's own stream.
    for (const auto& [fd, file] : {std::pair{1, outFile}, std::pair{2, errFile}}) {
        if (!file.empty()) {
            posix_spawn_file_actions_addopen(&actions, fd, file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        }
    }
    pid_t child = -1;
    // posix_spawnp searches PATH for a name without a slash, which is how plain "Xvfb" is found.
    // It returns an error number rather than setting errno, and any value but 0 means there is no
    // child to wait for.
    const int failed = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return failed != 0 ? -1 : child;
}

// The exit status, or -1 when it did not end in time (it is then killed).
int waitFor(pid_t child, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    // With WNOHANG, waitpid returns 0 as long as the child is running, so the loop polls every 10
    // ms instead of blocking past the limit.
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            // A killed child still has to be reaped, or it would stay behind as a zombie.
            waitpid(child, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(10ms);
    }
    // Death by a signal also gives -1, so a crash cannot pass for one of the expected statuses.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int runVelbrook(const Arguments& options,
                const std::vector<std::pair<std::string, std::string>>& settings = {}) {
    Arguments arguments{VELBROOK_BINARY};
    arguments.insert(arguments.end(), options.begin(), options.end());
    // What the app stores (its key, the tracker's visits) goes to a data folder of the test's own.
    const std::string dataHome = scratch("data");
    std::filesystem::create_directories(dataHome);
    auto environment = settings;
    environment.emplace_back("XDG_DATA_HOME", dataHome);
    const pid_t child = start(arguments, environmentWith(environment));
    return child < 0 ? -1 : waitFor(child, 60s);
}

std::string contents(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::uint32_t big32(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        // The cast matters where char is signed: byte 0x80 would otherwise widen with its upper
        // bits set and spoil the bytes before it. For 00 00 02 80 the value goes 0, 0, 2 and then
        // 2 * 256 + 128 = 640.
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

TEST(VelbrookBinary, HeadlessScreenshotWritesAPngOfTheDesignSizedStage) {
    const std::string out = scratch("out.png");
    ASSERT_EQ(runVelbrook({"--headless", "--screenshot", out, "--after", "100"}), 0);
    std::ifstream in(out, std::ios::binary);
    const std::string png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The width sits at byte 16 and the height at byte 20, after the 8-byte signature and the
    // length and type of the first chunk, so 24 bytes must exist before they are read.
    ASSERT_GE(png.size(), 24U);
    EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1A\n", 8));
    EXPECT_EQ(big32(png, 16), 640U);
    EXPECT_EQ(big32(png, 20), 1136U);
    std::filesystem::remove(out);
}

TEST(VelbrookBinary, HelpPrintsTheUsageOnStandardOutputAndSucceeds) {
    const std::string out = scratch("help.out");
    const std::string err = scratch("help.err");
    // Started without runVelbrook(), which does not redirect output; the two files show that the
    // usage goes to standard output and nothing to standard error.
    const pid_t child = start({VELBROOK_BINARY, "--help"}, environmentWith({}), out, err);
    ASSERT_GT(child, 0);
    EXPECT_EQ(waitFor(child, 60s), 0);
    EXPECT_TRUE(contents(out).starts_with("usage: velbrook ")) << contents(out);
    for (const char* option : {"--help", "--content DIR|URL", "--param NAME=VALUE"}) {
        EXPECT_NE(contents(out).find(option), std::string::npos) << option;
    }
    EXPECT_EQ(contents(err), "");
    std::filesystem::remove(out);
    std::filesystem::remove(err);
}

TEST(VelbrookBinary, EndsWithAnErrorStatusForWhatItCannotDo) {
    const struct {
        const char* what;
        Arguments options;
        // Status 2 stands for a command line that is not understood, 1 for a run that started but
        // could not do its work. The screenshot case fails because its folder is not created.
        int status;
    } cases[] = {
        {"version", {"--version"}, 0},
        {"headless frames", {"--headless", "--frames", "3"}, 0},
        {"unknown option", {"--no-such-option"}, 2},
        {"unwritable screenshot", {"--headless", "--screenshot", scratch("absent") + "/out.png"}, 1},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.what);
        EXPECT_EQ(runVelbrook(entry.options), entry.status);
    }
}

bool onPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string folders = path == nullptr ? "" : path;
    for (std::size_t from = 0; from <= folders.size();) {
        // Without a further ':' find() gives npos, and min() turns that into the end of the text.
        // For "/bin:/usr/bin" the entries are 0 to 4 and 5 to 13; from then becomes 14 and the
        // loop ends.
        const auto end = std::min(folders.find(':', from), folders.size());
        if (access((folders.substr(from, end - from) + "/" + program).c_str(), X_OK) == 0) {
            return true;
        }
        from = end + 1;
    }
    return false;
}

// An X server of its own on a free display, gone with the fixture.
class VirtualDisplay {
public:
    VirtualDisplay() {
        int fds[2];
        if (pipe(fds) != 0) {
            return;
        }
        // Xvfb picks a free display itself and writes its number and a newline to the descriptor
        // it is given, which it inherits from the pipe.
        _server = start({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1280x1024x24",
                         "-nolisten", "tcp"},
                        environmentWith({}));
        // The parent's copy of the write end must be closed here. Otherwise the read below would
        // wait forever if the server ended, or did not start, without writing.
        close(fds[1]);
        std::string number;
        char c = 0;
        // Blocking until the newline also means waiting until the server has chosen its display.
        // End of file before any digit leaves the display name empty, which the test checks for.
        while (read(fds[0], &c, 1) == 1 && c != '\n') {
            number += c;
        }
        close(fds[0]);
        if (!number.empty()) {
            _display = ":" + number;
        }
    }
    ~VirtualDisplay() {
        // The check keeps kill() from being called with -1, which would signal every process the
        // user may signal.
        if (_server > 0) {
            kill(_server, SIGTERM);
            waitFor(_server, 10s);
        }
    }
    // A copy would stop the same server a second time.
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    const std::string& display() const { return _display; }

private:
    pid_t _server = -1;
    std::string _display;
};

TEST(VelbrookBinary, ShowsAWindowUnderXvfbAndEndsCleanly) {
    ASSERT_TRUE(onPath("Xvfb")) << "Xvfb is not installed; scripts/install-deps installs it";
    VirtualDisplay display;
    ASSERT_FALSE(display.display().empty()) << "Xvfb did not start";
    const std::string out = scratch("window.png");
    // The leak check stays on: only the desktop libraries' own allocations are suppressed, and the
    // software renderer keeps the GL driver, which is unloaded before the check, out of the run.
    const std::vector<std::pair<std::string, std::string>> desktop = {
        {"DISPLAY", display.display()},
        {"LSAN_OPTIONS", std::string("suppressions=") + VELBROOK_LSAN_SUPPRESSIONS},
        {"SDL_RENDER_DRIVER", "software"},
        {"SDL_FRAMEBUFFER_ACCELERATION", "0"}};
    auto x11 = desktop;
    // The first run forces SDL's x11 driver, so it cannot pass on another video backend; the
    // second leaves that setting alone.
    x11.emplace_back("SDL_VIDEODRIVER", "x11");
    EXPECT_EQ(runVelbrook({"--frames", "30"}, x11), 0);
    EXPECT_EQ(runVelbrook({"--screenshot", out, "--after", "200"}, desktop), 0);
    EXPECT_TRUE(std::filesystem::exists(out));
    std::filesystem::remove(out);
}

} // namespace
