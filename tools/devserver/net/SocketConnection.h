#pragma once

#include "devserver/CommandLog.h"
#include "devserver/FaultSwitches.h"
#include "devserver/game/GameSession.h"
#include "devserver/protocol/FrameReader.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>

#include <array>
#include <chrono>
#include <deque>
#include <memory>
#include <string>

namespace devserver::net {

// One client's socket: frames in, the session's answers out, with the fault switches applied.
class SocketConnection : public std::enable_shared_from_this<SocketConnection> {
public:
    SocketConnection(boost::asio::ip::tcp::socket socket, game::ServerState& state, CommandLog& log,
                     const FaultSwitches& faults, std::string name);

    void start();
    // Ends the session the way the server does: SessionStatus, the disconnect frame, then closing.
    void endSession();
    void close();

private:
    struct Chunk {
        std::string bytes;
        std::chrono::milliseconds delay{0};
        bool closeAfter = false;
    };

    void read();
    void handleFrame(const protocol::Frame& frame);
    void queueMessage(const game::OutgoingMessage& message, std::chrono::milliseconds delay);
    void queueBytes(const std::string& bytes, std::chrono::milliseconds delay, bool closeAfter);
    void writeNext();

    boost::asio::ip::tcp::socket _socket;
    boost::asio::steady_timer _timer;
    CommandLog& _log;
    FaultSwitches _faults;
    std::string _name;
    game::GameSession _session;
    protocol::FrameReader _reader;
    std::array<char, 16384> _readBuffer{};
    std::deque<Chunk> _writes;
    bool _writing = false;
    bool _ending = false;
};

} // namespace devserver::net
