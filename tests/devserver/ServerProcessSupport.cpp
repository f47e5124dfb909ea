/*
 * Starts the server as a child process with its standard and error output on two pipes, and reads
 * them without blocking for good. Text read is gathered in _stdout and _stderr, so later searches
 * also see earlier output. The text and port readers share readWhile, which goes on until its
 * condition is met, the output ends or the time is up. Once the child is reaped, waitForExit
 * clears _pid, which tells the destructor that nothing is left to kill.
 */
#include "devserver/ServerProcessSupport.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <stdexcept>

namespace devserver::test {

ServerProcess::ServerProcess(const std::string& executable, std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), executable);
    int out[2];
    int err[2];
    if (pipe(out) != 0 || pipe(err) != 0) {
        throw std::runtime_error("no pipe");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
    std::vector<char*> argv;
    // The pointers lead into the strings of arguments, which must stay unchanged until the spawn
    // is done; a null pointer ends the list.
    for (auto& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    const int spawned = posix_spawn(&_pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent gives up its write ends; otherwise read would not report the end of output once
    // the child is gone.
    close(out[1]);
    close(err[1]);
    _out = out[0];
    _err = err[0];
    if (spawned != 0) {
        // The destructor does not run when the constructor throws, so the read ends are closed
        // here.
        _pid = -1;
        close(_out);
        close(_err);
        throw std::runtime_error("cannot start " + executable);
    }
}

ServerProcess::~ServerProcess() {
    if (_pid > 0) {
        kill(_pid, SIGKILL);
        waitpid(_pid, nullptr, 0);
    }
    close(_out);
    close(_err);
}

std::string ServerProcess::readUntil(bool fromStdout, const std::string& text) {
    return readWhile(fromStdout,
                     [&](const std::string& seen) { return seen.find(text) == std::string::npos; });
}

const std::string& ServerProcess::errorsSoFar() {
    pollfd fd{_err, POLLIN, 0};
    char buffer[4096];
    // With a timeout of 0 poll returns at once, so the loop takes what is there and stops.
    while (poll(&fd, 1, 0) > 0 && (fd.revents & POLLIN) != 0) {
        const auto n = read(_err, buffer, sizeof buffer);
        if (n <= 0) {
            break;
        }
        _stderr.append(buffer, static_cast<std::size_t>(n));
    }
    return _stderr;
}

std::string ServerProcess::readWhile(bool fromStdout,
                                     const std::function<bool(const std::string&)>& wanting) {
    std::string& seen = fromStdout ? _stdout : _stderr;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (wanting(seen) && std::chrono::steady_clock::now() < deadline) {
        pollfd fd{fromStdout ? _out : _err, POLLIN, 0};
        // Waiting in slices of 100 ms lets the loop check the deadline while the child is silent.
        if (poll(&fd, 1, 100) > 0) {
            char buffer[4096];
            const auto n = read(fd.fd, buffer, sizeof buffer);
            if (n <= 0) {
                break;
            }
            seen.append(buffer, static_cast<std::size_t>(n));
        }
    }
    return seen;
}

std::uint16_t ServerProcess::socketPort() {
    return printedPort("socket-port");
}

std::uint16_t ServerProcess::httpPort() {
    return printedPort("http-port");
}

// The server prints "socket-port=N" and "http-port=N", each on a line of its own.
std::uint16_t ServerProcess::printedPort(const std::string& name) {
    const std::string key = name + "=";
    // The number is complete only when its newline has arrived: "socket-port=54" may be the first
    // part of "socket-port=54321".
    const auto lineEnd = [&](const std::string& seen) {
        const auto at = seen.find(key);
        return at == std::string::npos ? std::string::npos : seen.find('\n', at);
    };
    const std::string text =
        readWhile(true, [&](const std::string& seen) { return lineEnd(seen) == std::string::npos; });
    const auto end = lineEnd(text);
    if (end == std::string::npos) {
        return 0;
    }
    const auto start = text.find(key) + key.size();
    return static_cast<std::uint16_t>(std::stoi(text.substr(start, end - start)));
}

int ServerProcess::terminate() {
    kill(_pid, SIGTERM);
    return waitForExit();
}

int ServerProcess::waitForExit() {
    // 500 rounds of 10 ms make about five seconds. A child ended by a signal has no exit status
    // and also gives -1.
    for (int i = 0; i < 500; ++i) {
        int status = 0;
        if (waitpid(_pid, &status, WNOHANG) == _pid) {
            _pid = -1;
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        usleep(10000);
    }
    return -1;
}

} // namespace devserver::test
