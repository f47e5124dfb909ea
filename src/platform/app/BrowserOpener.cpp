/*
 * Turns an address into an argument vector and hands it to a launcher, by default one that starts
 * a real process. An address without a command never reaches the launcher.
 */
#include "platform/app/BrowserOpener.h"

#include "platform/net/Url.h"

#include <spawn.h>
#include <sys/wait.h>
#include <thread>

// POSIX leaves this declaration to the program; the child gets the app's environment through it.
extern char** environ;

namespace platform::app {

namespace {

// The child is reaped in the background, so that an open browser leaves no zombie behind.
bool spawnDetached(const std::vector<std::string>& arguments) {
    // The pointers lead into the strings of arguments, which must stay unchanged until the spawn
    // call returns. The list has to end with a null pointer.
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (const auto& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    pid_t child = 0;
    // True means only that the program was started; its exit status is collected and dropped.
    if (posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        return false;
    }
    std::thread([child] {
        int status = 0;
        waitpid(child, &status, 0);
    }).detach();
    return true;
}

} // namespace

BrowserOpener::BrowserOpener() : _launcher(spawnDetached) {}

BrowserOpener::BrowserOpener(Launcher launcher) : _launcher(std::move(launcher)) {}

bool BrowserOpener::open(const std::string& url, const std::string& /*target*/) {
    const auto command = commandFor(url);
    return command && _launcher(*command);
}

std::optional<std::vector<std::string>> BrowserOpener::commandFor(const std::string& url) {
    const auto parsed = net::Url::parse(url);
    if (!parsed || parsed->host().empty()) {
        return std::nullopt;
    }
    return std::vector<std::string>{"xdg-open", url};
}

} // namespace platform::app
