/*
 * Runs the devserver executable and checks it from outside, by its output, its exit status and its
 * answers on the socket. Each test starts its processes through the devserver helper: one holds a
 * session with a SocketTestClient, one runs a simulation, and one passes arguments that must be
 * refused.
 */
#include "devserver/TestPeersSupport.h"

#include "devserver/ServerProcessSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace devserver::test;

namespace {

ServerProcess devserver(std::vector<std::string> arguments) {
    // ServerProcess can't be copied; returning a fresh object builds it directly in the caller's
    // variable.
    return ServerProcess(DEVSERVER_EXECUTABLE, std::move(arguments));
}

TEST(DevServerProcessTest, PrintsItsPortsServesASessionAndStopsOnSigterm) {
    auto process = devserver({"--socket-port", "0", "--http-port", "0", "--seed", "3", "--verbose",
                              "--accounts", DEVSERVER_ACCOUNTS});
    const std::uint16_t socketPort = process.socketPort();
    ASSERT_NE(socketPort, 0);
    SocketTestClient client(socketPort);
    ClientMessages messages;
    client.agreeKey(messages);
    client.send(messages.loginUser("demo", "demo1234"));
    EXPECT_EQ(ReceivedMessage(client.readMessage()).attribute("LoginStatusCode"), "OK");
    // The returned text holds the error output from the start, not just the newest part, so the
    // earlier key exchange is found in it as well.
    const std::string log = process.readUntil(false, "UserServices.LoginData");
    EXPECT_NE(log.find("<- GeneralServices.KeyExchangeData"), std::string::npos);
    EXPECT_NE(log.find("Password=***"), std::string::npos);
    EXPECT_EQ(log.find("demo1234"), std::string::npos);
    EXPECT_EQ(process.terminate(), 0);
    // The child has already ended, but what it sent on its way out still waits in the socket:
    // first the closing message, then a frame with payload "0".
    EXPECT_EQ(ReceivedMessage(client.readMessage()).attribute("Status"), "CLOSED");
    auto disconnect = client.readFrame();
    ASSERT_TRUE(disconnect);
    EXPECT_EQ(disconnect->payload, "0");
}

TEST(DevServerProcessTest, SimulatePrintsTheExactReturnBesideTheMeasuredOneAndItsInterval) {
    auto process =
        devserver({"--games", DEVSERVER_GAMES, "--simulate", "Astrevo", "--rounds", "2000", "--seed", "5"});
    const std::string out = process.readUntil(true, "hit rate");
    EXPECT_EQ(process.waitForExit(), 0);
    EXPECT_NE(
        out.find("game Astrevo (content 17), 2000 rounds\nexact return to player 94.98 % at every chip\n"
                 "measured return to player "),
        std::string::npos)
        << out;
    EXPECT_NE(out.find(", 99 % interval "), std::string::npos) << out;
}

TEST(DevServerProcessTest, RefusesBadCommandLinesAndAccountFiles) {
    struct Case {
        std::vector<std::string> arguments;
        int status;
        const char* message;
    };
    // Bad options end with status 2, an unreadable accounts file with 1. 70000 is refused as ports
    // end at 65535.
    for (const auto& c :
         {Case{{"--socket-port", "70000"}, 2, "--socket-port needs a number"},
          Case{{"--bogus"}, 2, "unknown option --bogus"}, Case{{"--seed"}, 2, "--seed needs a value"},
          Case{{"--accounts", "/nonexistent/accounts.json"}, 1, "cannot read accounts file"}}) {
        auto process = devserver(c.arguments);
        EXPECT_EQ(process.waitForExit(), c.status) << c.message;
        // The message can be read after the exit, since the pipe keeps what was written.
        EXPECT_NE(process.readUntil(false, c.message).find(c.message), std::string::npos);
    }
}

} // namespace
