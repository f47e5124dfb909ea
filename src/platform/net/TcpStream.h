#pragma once

#include "platform/net/ByteStream.h"

// Boost 1.74's awaitable.hpp uses std::exchange without including it.
#include <utility>

#include <boost/asio/awaitable.hpp>

#include <memory>

namespace platform::net {

// A TCP connection on the loop's Asio context.
class TcpStream final : public ByteStream {
public:
    explicit TcpStream(loop::Scheduler& scheduler);
    ~TcpStream() override;

    void open(const std::string& host, int port, Listener listener) override;
    void write(std::vector<std::uint8_t> bytes) override;
    void close() override;

private:
    struct Connection;

    static boost::asio::awaitable<void> run(std::shared_ptr<Connection> connection, std::string host,
                                            int port);
    static boost::asio::awaitable<void> drain(std::shared_ptr<Connection> connection);

    loop::Scheduler& _scheduler;
    std::shared_ptr<Connection> _connection;
};

} // namespace platform::net
