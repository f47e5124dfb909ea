#pragma once

// Loopback peers for the tests: the server on a thread of its own, and raw clients whose every
// read gives up after a few seconds, so that no test can hang.

#include "devserver/ClientSideSupport.h"
#include "devserver/DevServer.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

namespace devserver::test {

class RunningServer {
public:
    explicit RunningServer(ServerOptions options);
    ~RunningServer();

    std::uint16_t socketPort() const { return _socketPort; }
    std::uint16_t httpPort() const { return _httpPort; }
    // Stops the server and its thread; afterwards its state may be read.
    void stop();
    DevServer& server() { return *_server; }
    std::string log() const { return _log.str(); }

private:
    boost::asio::io_context _io;
    std::ostringstream _log;
    std::unique_ptr<DevServer> _server;
    std::uint16_t _socketPort = 0;
    std::uint16_t _httpPort = 0;
    std::thread _thread;
};

struct ReceivedFrame {
    std::int32_t flags = 0;
    std::string payload;
};

class SocketTestClient {
public:
    explicit SocketTestClient(std::uint16_t port);

    void sendRaw(const std::string& bytes);
    // Frames the text as the client does: compressed when long, encrypted once a key is set.
    void send(const std::string& text);
    // The next frame, or nothing when the server closed the connection.
    std::optional<ReceivedFrame> readFrame();
    // The next message, decrypted and inflated.
    std::string readMessage();
    // Runs the key agreement; from then on messages are encrypted both ways.
    void agreeKey(ClientMessages& messages);

    Bytes key;

private:
    boost::asio::io_context _io;
    boost::asio::ip::tcp::socket _socket;
};

struct HttpAnswer {
    unsigned status = 0;
    std::string code;
    std::string guid;
    std::string session;
    bool compressed = false;
    std::string body;
};

class HttpTestClient {
public:
    explicit HttpTestClient(std::uint16_t port) : _port(port) {}

    HttpAnswer get(const std::string& target);
    HttpAnswer post(const std::string& target, const std::string& body,
                    const std::map<std::string, std::string>& headers = {});
    // A game request: the text encrypted once a key is set, with the session's headers once known.
    HttpAnswer request(const std::string& text, const std::string& path = "/QxRgs/GameApi/Service");
    HttpAnswer poll();
    HttpAnswer disconnect();
    void agreeKey(ClientMessages& messages);

    std::string guid;
    std::string session;
    Bytes key;

private:
    HttpAnswer exchange(const std::string& method, const std::string& target, const std::string& body,
                        const std::map<std::string, std::string>& headers);
    std::map<std::string, std::string> sessionHeaders() const;
    std::uint16_t _port;
};

} // namespace devserver::test
