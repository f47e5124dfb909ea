#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace e2e {

// The app binary as `make run` starts it: scripts/run-app with the local game server on free
// ports, headless, driven through its standard input (--driven) as a player's clicks and keys
// would drive its window. Everything it starts is ended with it.
class AppProcess {
public:
    // Starts `scripts/run-app PLACE --headless --driven` in the folder `workingFolder`; PLACE is a
    // build folder or an installed prefix.
    AppProcess(const std::string& place, const std::string& workingFolder);
    ~AppProcess();
    AppProcess(const AppProcess&) = delete;
    AppProcess& operator=(const AppProcess&) = delete;

    bool started() const { return _child > 0; }
    // The local server's HTTP port as run-app told it; 0 before it did.
    int httpPort() const { return _httpPort; }

    // Sends the line and gives the first answer to it (the app's own output in between is passed
    // over); none when the app ended or did not answer in time.
    std::optional<std::string> ask(const std::string& line);
    // Asks the question until the answer satisfies the test; false when it does not in time.
    bool waitFor(const std::string& question, const std::function<bool(const std::string&)>& satisfied);
    // Waits for the named object to be shown, then clicks its centre.
    bool click(const std::string& name);
    // Presses the keys of the characters in turn.
    void type(const std::string& text);
    // The text of the shown text field, or none.
    std::optional<std::string> text(const std::string& name);
    // Asks the app to end and waits for it; its exit status, or -1 when it had to be killed.
    int quit();
    // What run-app, the server and the app wrote on their error output.
    std::string errors() const;

    // Generous for a sanitized build on a machine busy at twice its cores.
    static constexpr std::chrono::seconds PATIENCE{180};

private:
    std::optional<std::string> readLine(std::chrono::steady_clock::time_point until);
    void stop();

    pid_t _child = -1;
    int _input = -1;
    int _output = -1;
    std::string _pending;
    std::string _errorFile;
    int _httpPort = 0;
};

} // namespace e2e
