#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace e2e {

// What goes wrong on the link once the fault strikes.
enum class Fault {
    // Every later piece that way arrives this much later.
    Latency,
    // Later bytes that way trickle through at a few kilobytes a second.
    Bandwidth,
    // Later bytes that way arrive in pieces of 1 to 7 bytes.
    Pieces,
    // The link stops carrying anything, then ends with an orderly close a while later.
    SlowClose,
    // Later bytes that way are held back, silently, for a while.
    Stall,
    // The link is closed at the strike.
    Cut,
    // The link is reset at the strike.
    Reset,
    // The client is told what the server says when it ends the session: the disconnect frame on
    // the socket; over HTTP, DISCONNECTED instead of the next answer to a command and NO_SESSION
    // to the open poll and every later request.
    ServerDisconnect,
};

enum class Direction { ToServer, ToClient };

// How the bytes on the link are cut into messages: socket frames, or HTTP requests and answers.
enum class Wire { Socket, Http };

// Which messages count: the commands and their answers, or (over HTTP) the long poll.
enum class Channel { Commands, Poll };

// A fault and the point where it strikes: once this many messages of the channel have passed
// that way since the plan was armed, and then this many bytes of the next one.
struct FaultPlan {
    Fault fault = Fault::Latency;
    Direction direction = Direction::ToServer;
    Channel channel = Channel::Commands;
    int afterMessages = 1;
    std::size_t afterBytes = 0;
};

const char* nameOf(Fault fault);

// A TCP proxy on 127.0.0.1 in front of one port of the local server, run by the test's own run
// loop, that passes everything through until an armed fault strikes.
class FaultProxy {
public:
    static constexpr std::chrono::milliseconds LATENCY{300};
    // Longer than the retry queue's resend interval, so that a resend travels into the stall.
    static constexpr std::chrono::milliseconds STALL{6000};
    static constexpr std::chrono::milliseconds SLOW_CLOSE{800};

    FaultProxy(boost::asio::io_context& io, Wire wire, std::uint16_t serverPort);
    ~FaultProxy();
    FaultProxy(const FaultProxy&) = delete;
    FaultProxy& operator=(const FaultProxy&) = delete;

    std::uint16_t port() const;
    // Starts counting towards the plan's strike from now.
    void arm(const FaultPlan& plan);
    // Lets everything through again, also on the links still open.
    void disarm();
    bool struck() const;

private:
    class Link;
    class State;

    std::shared_ptr<State> _state;
};

} // namespace e2e
