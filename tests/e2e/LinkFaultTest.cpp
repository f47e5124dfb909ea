// A real-play round played into a fault on the game connection, with the client's reconnection
// off and on, over both transports: the server takes the stake once, the game never hears an
// answer that was not its command's, every round the fault interrupted is restored and finished
// at the next game start, and each loss of the link is reported once.

#include "comm/client/queue/CommandQueue.h"
#include "e2e/DevServerFixture.h"
#include "e2e/FaultProxySupport.h"
#include "platform/net/IoWaitSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using e2e::Channel;
using e2e::Direction;
using e2e::Fault;
using e2e::FaultPlan;
using e2e::Wire;

constexpr double STAKE = 1;

long cents(double amount) {
    return std::lround(amount * 100);
}

e2e::GameChoice realPlay() {
    e2e::GameChoice choice;
    choice.userName = "demo";
    choice.password = "demo1234";
    return choice;
}

std::size_t occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) {
        ++count;
    }
    return count;
}

long stepCount(const client::testing::StepLog& steps, const std::string& step) {
    return std::count(steps.begin(), steps.end(), step);
}

struct LinkFaultCase {
    Wire wire;
    bool reconnect;
    FaultPlan plan;
};

std::string nameOf(const LinkFaultCase& c) {
    return std::string(c.wire == Wire::Socket ? "Socket" : "Http") + (c.reconnect ? "Reconnecting" : "") +
           e2e::nameOf(c.plan.fault) + (c.plan.channel == Channel::Poll ? "OfThePoll" : "") +
           (c.plan.direction == Direction::ToServer ? "ToServer" : "ToClient") +
           (c.plan.afterBytes > 1 ? "After" + std::to_string(c.plan.afterBytes) + "Bytes" : "");
}

void PrintTo(const LinkFaultCase& c, std::ostream* out) {
    *out << nameOf(c);
}

// Where each fault strikes: shaping and stalls from the first byte of the wager or of its answer
// on; closes once the wager is out whole, or inside its answer; the server's disconnect instead
// of the wager's answer, or after it.
FaultPlan planFor(Fault fault, Direction direction) {
    FaultPlan plan;
    plan.fault = fault;
    plan.direction = direction;
    switch (fault) {
    case Fault::Latency:
    case Fault::Bandwidth:
    case Fault::Pieces:
    case Fault::Stall:
        plan.afterMessages = 0;
        plan.afterBytes = 1;
        break;
    case Fault::SlowClose:
    case Fault::Cut:
    case Fault::Reset:
        plan.afterMessages = direction == Direction::ToServer ? 1 : 0;
        plan.afterBytes = direction == Direction::ToServer ? 0 : 20;
        break;
    case Fault::ServerDisconnect:
        plan.afterMessages = 1;
        break;
    }
    return plan;
}

std::vector<LinkFaultCase> allCases() {
    std::vector<LinkFaultCase> cases;
    for (const Wire wire : {Wire::Socket, Wire::Http}) {
        for (const bool reconnect : {false, true}) {
            for (const Fault fault : {Fault::Latency, Fault::Bandwidth, Fault::Pieces, Fault::SlowClose,
                                      Fault::Stall, Fault::Cut, Fault::Reset, Fault::ServerDisconnect}) {
                for (const Direction direction : {Direction::ToServer, Direction::ToClient}) {
                    cases.push_back({wire, reconnect, planFor(fault, direction)});
                }
            }
            // Inside the wager: the server never reads it.
            cases.push_back(
                {wire, reconnect, FaultPlan{Fault::Cut, Direction::ToServer, Channel::Commands, 0, 20}});
            if (wire == Wire::Http) {
                // The poll answer that brings the round's end.
                for (const Fault fault : {Fault::Stall, Fault::Cut, Fault::Reset}) {
                    FaultPlan plan{fault, Direction::ToClient, Channel::Poll, 0, 1};
                    cases.push_back({wire, reconnect, plan});
                }
            }
        }
    }
    return cases;
}

class LinkFaultTest : public e2e::DevServerFixture, public ::testing::WithParamInterface<LinkFaultCase> {
protected:
    // The server's own account of the stakes it took and the rounds it finished.
    std::string serverLog() {
        server->terminate();
        return server->readUntil(false, "\n\n\n");
    }
};

TEST_P(LinkFaultTest, TheStakeIsTakenOnceAndTheRoundFinished) {
    const auto& c = GetParam();
    const bool socket = c.wire == Wire::Socket;
    ASSERT_TRUE(startServer({"--verbose"}, socket ? "Socket" : "HTTP"));
    e2e::FaultProxy proxy(context(), c.wire, socket ? endpoints.socketPort : endpoints.httpPort);
    (socket ? endpoints.gameSocketPort : endpoints.gameHttpPort) = proxy.port();
    client::settings::VariableHolder::getInstance().connectionRetryCount(c.reconnect ? 3 : 0);

    auto& first = newDriver();
    ASSERT_TRUE(first.startGame(realPlay())) << first.failure();
    const auto before = first.credits();
    ASSERT_TRUE(before) << first.failure();
    proxy.arm(c.plan);
    const auto played = first.playRound(STAKE);
    EXPECT_TRUE(proxy.struck());
    if (first.connectionLost()) {
        // What the lost link still brings in until its close is done is heard too.
        EXPECT_TRUE(platform::net::test::runUntil(
            context(), [&] { return first.gameConnection()->transport()->isClosed(); }));
    }
    EXPECT_LE(first.wagerAnswers(), 1) << "the game heard a second answer to its wager";
    EXPECT_EQ(first.refusedWagerAnswers(), 0) << "the game heard its wager refused";
    const auto& steps = first.gameConnection()->steps;
    EXPECT_LE(stepCount(steps, "transportError"), 1);
    EXPECT_EQ(stepCount(steps, "transportError"), stepCount(steps, "onDisconnection"));
    std::optional<double> win =
        first.lastWager() ? std::optional(first.lastWager()->totalWin()) : std::nullopt;
    if (!played) {
        ASSERT_TRUE(first.connectionLost()) << first.failure();
        proxy.disarm();
        auto& second = newDriver();
        ASSERT_TRUE(second.startGame(realPlay())) << second.failure();
        if (second.restoredWager()) {
            win = second.restoredWager()->totalWin();
            ASSERT_TRUE(second.finishRestoredRound()) << second.failure();
        }
    }
    const auto after = driver->credits();
    ASSERT_TRUE(after) << driver->failure();
    driver.reset();

    const std::string log = serverLog();
    const std::size_t taken = occurrences(log, "took the stake of game");
    EXPECT_LE(taken, 1u) << log;
    EXPECT_EQ(occurrences(log, "finished game"), taken) << log;
    if (taken == 0) {
        EXPECT_EQ(cents(*after), cents(*before));
    } else {
        ASSERT_TRUE(win) << "no answer told the round's win";
        EXPECT_EQ(cents(*after), cents(*before - STAKE + *win));
    }
}

class NewContentSessionTest : public LinkFaultTest {};

// The link breaks right after the wager went out and comes back, but the server does not let the
// old content session go on: the wager is not sent into the new one, where it would be played or
// refused as a new command; the round comes back by the restore and is finished there.
TEST_F(NewContentSessionTest, AWagerOfTheOldSessionIsLeftToTheRestore) {
    ASSERT_TRUE(startServer({"--verbose", "--content-session-per-connection"}));
    e2e::FaultProxy proxy(context(), Wire::Socket, endpoints.socketPort);
    endpoints.gameSocketPort = proxy.port();
    client::settings::VariableHolder::getInstance().connectionRetryCount(3);
    auto& host = newDriver();
    ASSERT_TRUE(host.startGame(realPlay())) << host.failure();
    const auto before = host.credits();
    ASSERT_TRUE(before) << host.failure();
    proxy.arm(planFor(Fault::Cut, Direction::ToServer));

    const auto played = host.playRound(STAKE);
    ASSERT_TRUE(played) << host.failure();
    // Whatever the retry queue still holds would go out at its next tick.
    EXPECT_TRUE(platform::net::test::runUntil(
        context(), [] { return client::queue::CommandQueue::getInstance()->commands().empty(); }));
    EXPECT_EQ(host.wagerAnswers(), 0) << "the wager was sent again into the new content session";
    ASSERT_TRUE(host.restoredWager());
    EXPECT_EQ(played->gameId, host.restoredWager()->gameId());
    const auto after = host.credits();
    ASSERT_TRUE(after) << host.failure();
    EXPECT_EQ(cents(*after), cents(*before - STAKE + played->win));
    driver.reset();
    const std::string log = serverLog();
    EXPECT_EQ(occurrences(log, "took the stake of game"), 1u) << log;
    EXPECT_EQ(occurrences(log, "finished game"), 1u) << log;
}

INSTANTIATE_TEST_SUITE_P(EveryFault, LinkFaultTest, ::testing::ValuesIn(allCases()),
                         [](const auto& info) { return nameOf(info.param); });

} // namespace
