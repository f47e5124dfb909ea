/*
 * Runs one game session over a TCP socket. Bytes read are cut into frames, each frame is decoded
 * and given to the session, and the answers are encoded and queued as chunks. writeNext() sends
 * the chunks strictly one after another, each after its own delay, and a chunk may ask for the
 * socket to be closed behind it. The test switches act here by delaying, splitting or cutting off
 * the output. Pending operations hold a shared pointer, so the connection lives until the last one
 * completes.
 */
#include "devserver/net/SocketConnection.h"

#include "devserver/protocol/SocketPayload.h"

#include <boost/asio/buffer.hpp>
#include <boost/asio/write.hpp>

namespace devserver::net {

namespace asio = boost::asio;
using namespace std::chrono_literals;

namespace {

// Pieces of a split frame are written this far apart, so that they arrive apart.
constexpr auto SPLIT_GAP = 2ms;

} // namespace

SocketConnection::SocketConnection(asio::ip::tcp::socket socket, game::ServerState& state, CommandLog& log,
                                   const FaultSwitches& faults, std::string name)
    : _socket(std::move(socket)), _timer(_socket.get_executor()), _log(log), _faults(faults), _name(name),
      _session(state, log, std::move(name)) {}

void SocketConnection::start() {
    _log.info(_name + " connected");
    // Without this, the system may hold small writes back and join the pieces of a split frame.
    _socket.set_option(asio::ip::tcp::no_delay(true));
    read();
}

// Queues the status message and the disconnect frame behind whatever is still waiting, and the
// socket closes after the last byte. A second call does nothing.
void SocketConnection::endSession() {
    if (_ending || !_socket.is_open()) {
        return;
    }
    _ending = true;
    queueMessage(_session.sessionStatus("CLOSED"), 0ms);
    queueBytes(protocol::Frame::disconnect(), 0ms, true);
}

void SocketConnection::close() {
    boost::system::error_code ignored;
    _timer.cancel();
    _socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
    _socket.close(ignored);
}

void SocketConnection::read() {
    _socket.async_read_some(asio::buffer(_readBuffer), [self = shared_from_this()](auto error,
                                                                                   std::size_t size) {
        if (error) {
            self->_log.info(self->_name + " closed: " + error.message());
            self->close();
            return;
        }
        try {
            // One read may complete several frames or none, as TCP keeps no message borders.
            for (const auto& frame : self->_reader.feed(std::string_view(self->_readBuffer.data(), size))) {
                // Frames that arrive after the end was decided are ignored, including later ones
                // from the same read.
                if (!self->_ending) {
                    self->handleFrame(frame);
                }
            }
        } catch (const protocol::FrameError& frameError) {
            self->_log.warning(self->_name, std::string("closing after a bad frame: ") + frameError.what());
            self->close();
            return;
        }
        if (self->_socket.is_open()) {
            self->read();
        }
    });
}

void SocketConnection::handleFrame(const protocol::Frame& frame) {
    if (frame.isKeepAlive()) {
        return;
    }
    std::string text;
    // An undecodable payload costs only its own frame, whereas a framing error in read() closes
    // the connection.
    try {
        const auto& key = _session.secretKey();
        text = protocol::SocketPayload::decode(frame, key ? &*key : nullptr);
    } catch (const protocol::CodecError& error) {
        _log.warning(_name, std::string("dropped an undecodable frame: ") + error.what());
        return;
    }
    const int before = _session.commandsHandled();
    const int namedBefore = _session.commandsHandled(_faults.disconnectAfterCommand);
    auto answers = _session.handleMessage(text);
    const int handled = _session.commandsHandled();
    if (_faults.dropAfter > 0 && before < _faults.dropAfter && handled >= _faults.dropAfter) {
        _log.info(_name + " dropped by the test switch");
        _ending = true;
        // An empty chunk sends nothing but closes the socket in its turn, so output queued earlier
        // still goes out.
        queueBytes({}, 0ms, true);
        return;
    }
    const std::chrono::milliseconds delay{_faults.delayMs};
    // Each delay starts when its message reaches the front, so delays add up: three unsplit
    // answers at 100 ms leave after about 100, 200 and 300 ms.
    for (const auto& answer : answers) {
        queueMessage(answer, delay);
    }
    if (_faults.endsSessionNow(before, handled, namedBefore,
                               _session.commandsHandled(_faults.disconnectAfterCommand))) {
        _log.info(_name + " disconnected by the test switch");
        endSession();
    }
}

void SocketConnection::queueMessage(const game::OutgoingMessage& message, std::chrono::milliseconds delay) {
    const auto& key = _session.secretKey();
    // A null key makes a plain frame, used when the message is not marked as encrypted or the
    // session has no key.
    const auto frame =
        protocol::SocketPayload::encode(message.text, message.encrypted && key ? &*key : nullptr);
    queueBytes(frame.encode(), delay, false);
}

// With splitBytes at 4, ten bytes become chunks of 4, 4 and 2. Only the first waits for the given
// delay, and only the last may close the socket.
void SocketConnection::queueBytes(const std::string& bytes, std::chrono::milliseconds delay,
                                  bool closeAfter) {
    const std::size_t piece =
        _faults.splitBytes > 0 ? static_cast<std::size_t>(_faults.splitBytes) : bytes.size();
    if (bytes.empty()) {
        _writes.push_back(Chunk{{}, delay, closeAfter});
    }
    for (std::size_t offset = 0; offset < bytes.size(); offset += piece) {
        const bool last = offset + piece >= bytes.size();
        _writes.push_back(
            Chunk{bytes.substr(offset, piece), offset == 0 ? delay : SPLIT_GAP, last && closeAfter});
    }
    writeNext();
}

void SocketConnection::writeNext() {
    // _writing covers the wait as well as the write, so a message queued meanwhile cannot start a
    // second write or reset the timer.
    if (_writing || _writes.empty() || !_socket.is_open()) {
        return;
    }
    _writing = true;
    auto write = [self = shared_from_this()] {
        // The chunk stays at the front until the write completes, because async_write reads from
        // its bytes without copying them.
        auto& chunk = self->_writes.front();
        asio::async_write(self->_socket, asio::buffer(chunk.bytes), [self](auto error, std::size_t) {
            const bool closeAfter = self->_writes.front().closeAfter;
            self->_writes.pop_front();
            self->_writing = false;
            if (error || closeAfter) {
                self->close();
                return;
            }
            self->writeNext();
        });
    };
    const auto delay = _writes.front().delay;
    if (delay.count() == 0) {
        write();
        return;
    }
    _timer.expires_after(delay);
    _timer.async_wait([self = shared_from_this(), write](auto error) {
        // close() cancels the timer, and the chunk is then not sent.
        if (error) {
            self->_writing = false;
            return;
        }
        write();
    });
}

} // namespace devserver::net
