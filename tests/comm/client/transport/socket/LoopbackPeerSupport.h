#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace client::testing {

// A game server's socket side on loopback, on the test's io_context: it accepts connection
// after connection and collects what arrives on the latest one.
class LoopbackPeer {
public:
    struct Frame {
        std::int32_t flags;
        std::string payload;
    };

    explicit LoopbackPeer(boost::asio::io_context& context);
    ~LoopbackPeer();

    int port() const;
    std::size_t connections() const;
    // The frames received on the latest connection so far.
    std::vector<Frame> frames() const;
    // The client ended the latest connection.
    bool clientClosed() const;
    void send(const std::vector<std::uint8_t>& bytes);
    void sendFrame(const std::string& payload, std::int32_t flags = 0);
    void closeConnection();

    struct State;

private:
    std::shared_ptr<State> _state;
};

// Runs the context's handlers until the condition holds; false when it still does not after a
// real-time cap, so that a broken exchange fails instead of hanging.
bool runUntil(boost::asio::io_context& context, const std::function<bool()>& condition);
// Runs the handlers that are ready until none is left for a few rounds.
void runIdle(boost::asio::io_context& context);

} // namespace client::testing
