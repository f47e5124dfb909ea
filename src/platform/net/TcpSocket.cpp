#include "platform/net/TcpSocket.h"

#include "platform/loop/CurrentScheduler.h"
#include "platform/net/BigEndian.h"
#include "platform/net/ErrorEvent.h"
#include "platform/net/ProgressEvent.h"
#include "platform/net/Utf8.h"

#include <algorithm>

namespace platform::net {

TcpSocket::TcpSocket() : TcpSocket(loop::CurrentScheduler::get()) {}

TcpSocket::TcpSocket(loop::Scheduler& scheduler) : _scheduler(scheduler) {}

TcpSocket::~TcpSocket() {
    close();
}

void TcpSocket::connect(const std::string& host, int port) {
    close();
    _input.clear();
    _output.clear();
    _stream = CurrentByteStreams::make(_scheduler);
    _stream->open(
        host, port,
        {[this] { opened(); },
         [this](const std::uint8_t* bytes, std::size_t count) { arrived(bytes, count); },
         [this](bool error, const std::string& message, bool refused) { ended(error, message, refused); }});
}

void TcpSocket::close() {
    _connected = false;
    if (!_stream) {
        return;
    }
    _stream->close();
    _stream.reset();
}

void TcpSocket::opened() {
    _connected = true;
    dispatchEvent(std::make_shared<events::Event>(CONNECT));
}

void TcpSocket::arrived(const std::uint8_t* bytes, std::size_t count) {
    _input.insert(_input.end(), bytes, bytes + count);
    dispatchEvent(std::make_shared<ProgressEvent>(ProgressEvent::SOCKET_DATA, count, _input.size()));
}

void TcpSocket::ended(bool error, const std::string& message, bool refused) {
    // Closing first: a listener may connect again or destroy the socket.
    close();
    if (!error) {
        dispatchEvent(std::make_shared<events::Event>(CLOSE));
    } else {
        dispatchEvent(std::make_shared<ErrorEvent>(
            refused ? ErrorEvent::SECURITY_ERROR : ErrorEvent::IO_ERROR, message));
    }
}

std::vector<std::uint8_t> TcpSocket::readBytes(std::size_t count) {
    count = std::min(count, _input.size());
    std::vector<std::uint8_t> bytes(_input.begin(), _input.begin() + static_cast<std::ptrdiff_t>(count));
    _input.erase(_input.begin(), _input.begin() + static_cast<std::ptrdiff_t>(count));
    return bytes;
}

std::optional<std::int32_t> TcpSocket::readInt() {
    if (_input.size() < 4) {
        return std::nullopt;
    }
    return BigEndian::readInt32(readBytes(4).data());
}

std::string TcpSocket::readUTFBytes(std::size_t count) {
    return Utf8::decode(readBytes(count));
}

void TcpSocket::writeBytes(const std::vector<std::uint8_t>& bytes) {
    _output.insert(_output.end(), bytes.begin(), bytes.end());
}

void TcpSocket::writeInt(std::int32_t value) {
    BigEndian::appendInt32(_output, value);
}

void TcpSocket::writeUTFBytes(const std::string& text) {
    _output.insert(_output.end(), text.begin(), text.end());
}

bool TcpSocket::flush() {
    if (!_connected || !_stream) {
        return false;
    }
    std::vector<std::uint8_t> bytes;
    bytes.swap(_output);
    _stream->write(std::move(bytes));
    return true;
}

} // namespace platform::net
