/*
 * Runs the app as a child process and talks with it in lines over two pipes: commands go to its
 * standard input, and answers come back mixed with log lines on its standard output. ask() carries
 * the conversation: it writes a question and takes lines from readLine() until isAnswer() accepts
 * one, and waitFor(), click() and text() build on it. Answers are paired with questions only by
 * their order, so one question must be answered before the next is sent. quit() and the destructor
 * both finish through stop(), which may run more than once.
 */
#include "e2e/AppProcessSupport.h"

#include "platform/app/ChildProcessSupport.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace e2e {

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;
using platform::app::testsupport::environmentWith;
using platform::app::testsupport::pointers;

// The process id keeps test processes that run side by side apart. Within one process the same
// name gives the same path, so a later AppProcess reuses the files of an earlier one.
std::string scratch(const std::string& name) {
    return ::testing::TempDir() + "velbrook-app-" + std::to_string(::getpid()) + "-" + name;
}

// The driver's answers begin with one of these words; the app's log lines do not.
bool isAnswer(const std::string& line) {
    for (const char* kind : {"found ", "none ", "text ", "shot ", "failed ", "unknown "}) {
        if (line.starts_with(kind)) {
            return true;
        }
    }
    return false;
}

} // namespace

AppProcess::AppProcess(const std::string& place, const std::string& workingFolder) {
    _errorFile = scratch("stderr.txt");
    // Each app starts with nothing remembered, also after another test of this process.
    const std::string dataHome = scratch("data");
    std::filesystem::remove_all(dataHome);
    std::filesystem::create_directories(dataHome);
    int toApp[2];
    int fromApp[2];
    if (pipe(toApp) != 0 || pipe(fromApp) != 0) {
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The actions run in the child in the order they are added, so the pipe ends are copied to 0
    // and 1 before the originals are closed. A copy of toApp[1] left open there would keep the app
    // from ever seeing the end of its input.
    posix_spawn_file_actions_adddup2(&actions, toApp[0], 0);
    posix_spawn_file_actions_adddup2(&actions, fromApp[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, _errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    for (const int fd : {toApp[0], toApp[1], fromApp[0], fromApp[1]}) {
        posix_spawn_file_actions_addclose(&actions, fd);
    }
    posix_spawn_file_actions_addchdir_np(&actions, workingFolder.c_str());
    // A group of its own, so that the server and the app end with it.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    // Group 0 makes the child's own process id the group's id, which stop() relies on when it
    // signals -_child.
    posix_spawnattr_setpgroup(&attributes, 0);

    std::vector<std::string> arguments{VELBROOK_RUN_APP, place, "--headless", "--driven"};
    // A data folder of the app's own, so that the login it remembers stays with this run.
    auto environment = environmentWith({{"XDG_DATA_HOME", dataHome}});
    auto argv = pointers(arguments);
    auto envp = pointers(environment);
    if (posix_spawn(&_child, argv[0], &actions, &attributes, argv.data(), envp.data()) != 0) {
        // started() is then false. The pipe ends are still stored below, so stop() closes them in
        // this case too.
        _child = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    // The child's ends must be closed here: with fromApp[1] still open in this process, read()
    // would never report the end of the output after the app has gone.
    close(toApp[0]);
    close(fromApp[1]);
    _input = toApp[1];
    _output = fromApp[0];
    // The app is gone when a write fails; the test must not end with the signal.
    std::signal(SIGPIPE, SIG_IGN);
}

AppProcess::~AppProcess() {
    stop();
}

void AppProcess::stop() {
    if (_child > 0) {
        // The negative id signals the whole group, while waitpid() reaps only the direct child.
        kill(-_child, SIGKILL);
        waitpid(_child, nullptr, 0);
        _child = -1;
    }
    for (int* fd : {&_input, &_output}) {
        if (*fd >= 0) {
            close(*fd);
            *fd = -1;
        }
    }
}

// Gives the next whole line without its newline, or none at the deadline, at the end of the output
// or on a read error. What follows the newline waits in _pending: after reading "none a\nte" it
// returns "none a" and keeps "te". Buffered lines are given even past the deadline, as the buffer
// is looked at first.
std::optional<std::string> AppProcess::readLine(Clock::time_point until) {
    while (true) {
        const auto end = _pending.find('\n');
        if (end != std::string::npos) {
            std::string line = _pending.substr(0, end);
            _pending.erase(0, end + 1);
            return line;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
        if (_output < 0 || left.count() <= 0) {
            return std::nullopt;
        }
        pollfd ready{_output, POLLIN, 0};
        // A time-out or an interrupted poll goes round again, and the clock check above decides
        // whether to give up.
        if (poll(&ready, 1, static_cast<int>(left.count())) <= 0) {
            continue;
        }
        char bytes[4096];
        const ssize_t got = read(_output, bytes, sizeof bytes);
        if (got <= 0) {
            return std::nullopt;
        }
        _pending.append(bytes, static_cast<std::size_t>(got));
    }
}

std::optional<std::string> AppProcess::ask(const std::string& line) {
    const std::string sent = line + "\n";
    if (_input < 0 || write(_input, sent.data(), sent.size()) != static_cast<ssize_t>(sent.size())) {
        return std::nullopt;
    }
    // One deadline covers all lines read for this question, so a stream of log lines cannot
    // prolong the wait.
    const auto until = Clock::now() + PATIENCE;
    while (auto answer = readLine(until)) {
        const std::string ports = "devserver: socket port ";
        // The port is picked up in passing, so httpPort() stays 0 until a question has read this
        // line. The 10 skips the length of "HTTP port ", and atoi stops at the first character
        // that is no digit.
        if (answer->starts_with(ports)) {
            const auto http = answer->find("HTTP port ");
            _httpPort = http == std::string::npos ? 0 : std::atoi(answer->c_str() + http + 10);
        }
        if (isAnswer(*answer)) {
            return answer;
        }
    }
    return std::nullopt;
}

bool AppProcess::waitFor(const std::string& question,
                         const std::function<bool(const std::string&)>& satisfied) {
    const auto until = Clock::now() + PATIENCE;
    while (Clock::now() < until) {
        const auto answer = ask(question);
        // No answer means that the app ended or used up the patience of ask(), so asking again is
        // pointless.
        if (!answer) {
            return false;
        }
        if (satisfied(*answer)) {
            return true;
        }
        std::this_thread::sleep_for(100ms);
    }
    return false;
}

bool AppProcess::click(const std::string& name) {
    std::string found;
    // The closing space keeps a longer name that begins with this one from matching.
    const std::string prefix = "found " + name + " ";
    if (!waitFor("find " + name, [&](const std::string& answer) {
            found = answer;
            return answer.starts_with(prefix);
        })) {
        return false;
    }
    // The answer carries left, top, width and height: "100 40 60 20" gives a click at 130 50.
    std::istringstream bounds(found.substr(prefix.size()));
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    bounds >> x >> y >> width >> height;
    std::ostringstream line;
    line << "click " << x + width / 2 << ' ' << y + height / 2;
    // A click has no answer: the question after it shows that it was handled.
    return ask(line.str() + "\nfind " + name).has_value();
}

// Sends one line for each char and waits for no answer. A failed write is passed over here and
// shows at the next ask().
void AppProcess::type(const std::string& text) {
    for (const char c : text) {
        const std::string line = std::string("key ") + c + "\n";
        if (_input >= 0) {
            (void)!write(_input, line.data(), line.size());
        }
    }
}

std::optional<std::string> AppProcess::text(const std::string& name) {
    const std::string prefix = "text " + name + " ";
    const auto answer = ask("text " + name);
    if (!answer || !answer->starts_with(prefix)) {
        return std::nullopt;
    }
    // An answer that ends right after the prefix gives an empty string, which differs from none.
    return answer->substr(prefix.size());
}

int AppProcess::quit() {
    if (_child <= 0) {
        return -1;
    }
    const std::string line = "quit\n";
    (void)!write(_input, line.data(), line.size());
    const auto until = Clock::now() + PATIENCE;
    int status = 0;
    // WNOHANG returns 0 while the child still runs, which lets the loop keep its own deadline
    // instead of blocking.
    while (waitpid(_child, &status, WNOHANG) == 0) {
        if (Clock::now() > until) {
            stop();
            return -1;
        }
        std::this_thread::sleep_for(20ms);
    }
    // The child has been reaped and its id may be given to another process, so it is cleared
    // before stop(), which then only closes the pipes.
    _child = -1;
    stop();
    // An end by a signal has no exit status and gives -1 too.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Reads the file anew on each call, so it also works while the app runs, and gives an empty string
// when the file cannot be opened.
std::string AppProcess::errors() const {
    std::ifstream in(_errorFile);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace e2e
