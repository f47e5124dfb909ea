#pragma once

#include <boost/asio/io_context.hpp>

#include <cstddef>
#include <memory>
#include <string>

namespace platform::net::test {

// A loopback TCP peer that accepts every connection and answers nothing unless told to: it
// counts what it receives, and send() writes a text to every connection it holds, which stay
// open until the peer goes. So a client can be left waiting at any step of an exchange.
class SilentPeer {
public:
    explicit SilentPeer(boost::asio::io_context& context);
    ~SilentPeer();
    SilentPeer(const SilentPeer&) = delete;
    SilentPeer& operator=(const SilentPeer&) = delete;

    // "http://127.0.0.1:port" (or the scheme given) followed by the path.
    std::string url(const std::string& path, const std::string& scheme = "http") const;
    std::size_t connections() const;
    std::size_t bytesReceived() const;
    void send(const std::string& text);

private:
    struct State;
    std::shared_ptr<State> _state;
};

} // namespace platform::net::test
