#pragma once

#include "platform/net/ByteStream.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform::net::test {

// The far end of the byte streams that sockets open while it exists, held in memory: the test
// plays the server. Arrivals can be cut at chosen points, the n-th write or arrival of a
// connection can fail, and either side can close. Everything it reports to the client comes
// later on the loop, as a real connection's news would.
class MemoryStreamPeer {
public:
    MemoryStreamPeer();
    ~MemoryStreamPeer();

    // Connections the client opened so far, and the host and port of the latest.
    std::size_t connections() const;
    std::string host() const;
    int port() const;
    // The bytes the client wrote on the latest connection, in order.
    std::vector<std::uint8_t> received() const;
    // The client closed the latest connection.
    bool clientClosed() const;

    // One arrival, or one per piece when cut at the given offsets (ascending, inside bytes).
    void send(const std::vector<std::uint8_t>& bytes, const std::vector<std::size_t>& cuts = {});
    // The server ends the latest connection: a clean end, or a connection reset by the peer.
    void close();
    void reset();

    // Connections from now on fail to open, or never open nor fail.
    void refuseConnections();
    void hangConnections();
    // The n-th write (counted from 1 on each connection) fails, and the connection with it;
    // 0 for none, the same below.
    void failWrite(std::size_t n);
    // The n-th arrival (counted from 1 on each connection) fails, and the connection with it.
    void failArrival(std::size_t n);

    struct State;

private:
    std::shared_ptr<State> _state;
    CurrentByteStreams _installed;
};

} // namespace platform::net::test
