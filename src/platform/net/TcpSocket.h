#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/loop/Scheduler.h"
#include "platform/net/ByteStream.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::net {

// A TCP client connection on the loop. After connect() it sends CONNECT, then for every
// arrival ProgressEvent::SOCKET_DATA (the bytes wait in the socket until read), and CLOSE when
// the peer ends the connection. A connection that fails or breaks sends ErrorEvent::IO_ERROR
// (SECURITY_ERROR when the system refused it), after which the socket is closed. Writes collect
// until flush(). Nothing is sent after close() or the socket's end. The connection is a stream
// from CurrentByteStreams: TCP, or the one a test installed.
class TcpSocket : public events::EventDispatcher {
public:
    static constexpr const char* CONNECT = "connect";
    static constexpr const char* CLOSE = "close";

    // Uses the current scheduler.
    TcpSocket();
    explicit TcpSocket(loop::Scheduler& scheduler);
    ~TcpSocket() override;

    // Closes a connection still open and starts this one.
    void connect(const std::string& host, int port);
    void close();
    bool connected() const { return _connected; }

    std::size_t bytesAvailable() const { return _input.size(); }
    // Up to count bytes (all of them when count is larger).
    std::vector<std::uint8_t> readBytes(std::size_t count);
    std::vector<std::uint8_t> readAll() { return readBytes(_input.size()); }
    // Empty, taking nothing, when fewer than four bytes wait.
    std::optional<std::int32_t> readInt();
    // Up to count bytes as text, malformed UTF-8 replaced.
    std::string readUTFBytes(std::size_t count);

    void writeBytes(const std::vector<std::uint8_t>& bytes);
    void writeInt(std::int32_t value);
    void writeUTFBytes(const std::string& text);
    // Sends what was written; false, keeping it, when not connected.
    bool flush();

    std::string className() const override { return "Socket"; }

private:
    void opened();
    void arrived(const std::uint8_t* bytes, std::size_t count);
    void ended(bool error, const std::string& message, bool refused);

    loop::Scheduler& _scheduler;
    std::unique_ptr<ByteStream> _stream;
    bool _connected = false;
    std::vector<std::uint8_t> _input;
    std::vector<std::uint8_t> _output;
};

} // namespace platform::net
