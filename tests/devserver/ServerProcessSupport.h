#pragma once

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace devserver::test {

// The devserver executable run as a child with the given arguments, its output read with a time
// limit. Whatever happens to the test, the destructor kills the child and reaps it.
class ServerProcess {
public:
    ServerProcess(const std::string& executable, std::vector<std::string> arguments);
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    // Output of the child on that pipe until the text appears or five seconds pass.
    std::string readUntil(bool fromStdout, const std::string& text);
    // What the child has written on its error output so far, read without waiting; a test that
    // lets a verbose server talk reads it now and then, so that the pipe never fills.
    const std::string& errorsSoFar();
    // The ports from the lines the server prints at start; 0 when it printed none in time.
    std::uint16_t socketPort();
    std::uint16_t httpPort();
    // The exit status after SIGTERM, or -1 when the child did not end within five seconds.
    int terminate();
    int waitForExit();

private:
    std::string readWhile(bool fromStdout, const std::function<bool(const std::string&)>& wanting);
    std::uint16_t printedPort(const std::string& name);

    pid_t _pid = -1;
    int _out = -1;
    int _err = -1;
    std::string _stdout;
    std::string _stderr;
};

} // namespace devserver::test
