#pragma once

#include "platform/loop/Scheduler.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform::net {

// The bytes of one client connection, under the socket: opened, arriving, written, ended. The
// TCP stream is the real one; the socket's tests put a stream in memory in its place, so that
// what is not about sockets is tested without them.
class ByteStream {
public:
    // What the stream reports, always later on the loop, never from inside one of its calls.
    struct Listener {
        std::function<void()> connected;
        std::function<void(const std::uint8_t* bytes, std::size_t count)> arrived;
        // error is false when the peer ended the connection; refused when the system refused it.
        std::function<void(bool error, const std::string& message, bool refused)> ended;
    };

    virtual ~ByteStream() = default;

    virtual void open(const std::string& host, int port, Listener listener) = 0;
    // Sent in the order written, after the connection is open.
    virtual void write(std::vector<std::uint8_t> bytes) = 0;
    // Ends the connection; nothing is reported after it.
    virtual void close() = 0;
};

using ByteStreamFactory = std::function<std::unique_ptr<ByteStream>(loop::Scheduler&)>;

// The streams that sockets open: TCP unless a test installs its own factory for its scope;
// each installation restores the one before it.
class CurrentByteStreams {
public:
    explicit CurrentByteStreams(ByteStreamFactory factory);
    ~CurrentByteStreams();
    CurrentByteStreams(const CurrentByteStreams&) = delete;
    CurrentByteStreams& operator=(const CurrentByteStreams&) = delete;

    static std::unique_ptr<ByteStream> make(loop::Scheduler& scheduler);

private:
    ByteStreamFactory _factory;
    CurrentByteStreams* _previous;
};

} // namespace platform::net
