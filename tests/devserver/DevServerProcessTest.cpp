#include "devserver/TestPeersSupport.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

using namespace devserver::test;

namespace {

// The devserver executable run as a child, its output read with a time limit, stopped by SIGTERM.
class ServerProcess {
public:
    explicit ServerProcess(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), DEVSERVER_EXECUTABLE);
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
        for (auto& argument : arguments) {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);
        if (posix_spawn(&_pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
            throw std::runtime_error("cannot start the devserver");
        }
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        close(err[1]);
        _out = out[0];
        _err = err[0];
    }

    ~ServerProcess() {
        if (_pid > 0) {
            kill(_pid, SIGKILL);
            waitpid(_pid, nullptr, 0);
        }
        close(_out);
        close(_err);
    }

    // Output of the child on that pipe until the text appears or five seconds pass.
    std::string readUntil(bool fromStdout, const std::string& text) {
        std::string& seen = fromStdout ? _stdout : _stderr;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (seen.find(text) == std::string::npos && std::chrono::steady_clock::now() < deadline) {
            pollfd fd{fromStdout ? _out : _err, POLLIN, 0};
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

    // The socket port from the first line the server prints.
    std::uint16_t socketPort() {
        const std::string name = "socket-port";
        const std::string text = readUntil(true, "\nhttp-port=");
        const auto at = text.find(name + "=");
        return at == std::string::npos
                   ? 0
                   : static_cast<std::uint16_t>(std::stoi(text.substr(at + name.size() + 1)));
    }

    // The exit status after SIGTERM, or -1 when the child did not end within five seconds.
    int terminate() {
        kill(_pid, SIGTERM);
        return waitForExit();
    }

    int waitForExit() {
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

private:
    pid_t _pid = -1;
    int _out = -1;
    int _err = -1;
    std::string _stdout;
    std::string _stderr;
};

TEST(DevServerProcessTest, PrintsItsPortsServesASessionAndStopsOnSigterm) {
    ServerProcess process({"--socket-port", "0", "--http-port", "0", "--seed", "3", "--verbose", "--accounts",
                           DEVSERVER_ACCOUNTS});
    const std::uint16_t socketPort = process.socketPort();
    ASSERT_NE(socketPort, 0);
    SocketTestClient client(socketPort);
    ClientMessages messages;
    client.agreeKey(messages);
    client.send(messages.loginUser("demo", "demo1234"));
    EXPECT_EQ(ReceivedMessage(client.readMessage()).attribute("LoginStatusCode"), "OK");
    const std::string log = process.readUntil(false, "UserServices.LoginData");
    EXPECT_NE(log.find("<- GeneralServices.KeyExchangeData"), std::string::npos);
    EXPECT_NE(log.find("Password=***"), std::string::npos);
    EXPECT_EQ(log.find("demo1234"), std::string::npos);
    EXPECT_EQ(process.terminate(), 0);
    EXPECT_EQ(ReceivedMessage(client.readMessage()).attribute("Status"), "CLOSED");
    auto disconnect = client.readFrame();
    ASSERT_TRUE(disconnect);
    EXPECT_EQ(disconnect->payload, "0");
}

TEST(DevServerProcessTest, RefusesBadCommandLinesAndAccountFiles) {
    struct Case {
        std::vector<std::string> arguments;
        int status;
        const char* message;
    };
    for (const auto& c :
         {Case{{"--socket-port", "70000"}, 2, "--socket-port needs a number"},
          Case{{"--bogus"}, 2, "unknown option --bogus"}, Case{{"--seed"}, 2, "--seed needs a value"},
          Case{{"--accounts", "/nonexistent/accounts.json"}, 1, "cannot read accounts file"}}) {
        ServerProcess process(c.arguments);
        EXPECT_EQ(process.waitForExit(), c.status) << c.message;
        EXPECT_NE(process.readUntil(false, c.message).find(c.message), std::string::npos);
    }
}

} // namespace
