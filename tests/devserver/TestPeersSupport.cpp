#include "devserver/TestPeersSupport.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>

#include <sys/socket.h>
#include <sys/time.h>

#include <future>
#include <stdexcept>

namespace devserver::test {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using asio::ip::tcp;

namespace {

constexpr int READ_TIMEOUT_SECONDS = 5;

void boundReads(tcp::socket& socket) {
    timeval timeout{READ_TIMEOUT_SECONDS, 0};
    setsockopt(socket.native_handle(), SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    setsockopt(socket.native_handle(), SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
}

std::int32_t bigEndian(const unsigned char* bytes) {
    return static_cast<std::int32_t>((std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
                                     (std::uint32_t{bytes[2]} << 8) | std::uint32_t{bytes[3]});
}

} // namespace

RunningServer::RunningServer(ServerOptions options) {
    _server = std::make_unique<DevServer>(_io, options, _log);
    _server->start();
    _socketPort = _server->socketPort();
    _httpPort = _server->httpPort();
    _thread = std::thread([this] { _io.run(); });
}

RunningServer::~RunningServer() {
    stop();
}

void RunningServer::stop() {
    if (!_thread.joinable()) {
        return;
    }
    std::promise<void> stopped;
    asio::post(_io, [&] {
        _server->stop();
        _io.stop();
        stopped.set_value();
    });
    stopped.get_future().wait_for(std::chrono::seconds(READ_TIMEOUT_SECONDS));
    _thread.join();
}

SocketTestClient::SocketTestClient(std::uint16_t port) : _socket(_io) {
    _socket.connect(tcp::endpoint(asio::ip::address_v4::loopback(), port));
    boundReads(_socket);
}

void SocketTestClient::sendRaw(const std::string& bytes) {
    asio::write(_socket, asio::buffer(bytes));
}

void SocketTestClient::send(const std::string& text) {
    std::string payload = text;
    std::int32_t flags = 0;
    if (text.size() > 1000) {
        payload = ClientCodec::compress(text);
        flags = 1;
    }
    if (!key.empty()) {
        payload = ClientCodec::encrypt(payload, key);
    }
    sendRaw(ClientCodec::frame(payload, flags));
}

std::optional<ReceivedFrame> SocketTestClient::readFrame() {
    unsigned char header[8];
    boost::system::error_code error;
    asio::read(_socket, asio::buffer(header), error);
    if (error == asio::error::eof || error == asio::error::connection_reset) {
        return std::nullopt;
    }
    if (error) {
        throw std::runtime_error("reading a frame header: " + error.message());
    }
    ReceivedFrame frame;
    frame.flags = bigEndian(header + 4);
    frame.payload.resize(static_cast<std::size_t>(bigEndian(header)));
    asio::read(_socket, asio::buffer(frame.payload), error);
    if (error) {
        throw std::runtime_error("reading a frame payload: " + error.message());
    }
    return frame;
}

std::string SocketTestClient::readMessage() {
    auto frame = readFrame();
    if (!frame) {
        throw std::runtime_error("connection closed while a message was expected");
    }
    std::string text = key.empty() ? frame->payload : ClientCodec::decrypt(frame->payload, key);
    return (frame->flags & 1) != 0 ? ClientCodec::uncompress(text) : text;
}

void SocketTestClient::agreeKey(ClientMessages& messages) {
    send(messages.keyExchange("INIT"));
    ReceivedMessage offer(readMessage());
    ClientDiffieHellman client(offer.attribute("P"), offer.attribute("G"));
    send(messages.keyExchange("KEY", client.publicKeyHex()));
    ReceivedMessage end(readMessage());
    if (end.attribute("Status") != "END") {
        throw std::runtime_error("key agreement ended with " + end.attribute("Status"));
    }
    key = client.keyFor(offer.attribute("PublicKey"));
}

HttpAnswer HttpTestClient::exchange(const std::string& method, const std::string& target,
                                    const std::string& body,
                                    const std::map<std::string, std::string>& headers) {
    asio::io_context io;
    tcp::socket socket(io);
    socket.connect(tcp::endpoint(asio::ip::address_v4::loopback(), _port));
    boundReads(socket);
    http::request<http::string_body> request{http::string_to_verb(method), target, 11};
    request.set(http::field::host, "127.0.0.1");
    request.set(http::field::content_type, "text/xml; charset=utf-8");
    for (const auto& [name, value] : headers) {
        request.set(name, value);
    }
    request.body() = body;
    request.prepare_payload();
    http::write(socket, request);
    boost::beast::flat_buffer buffer;
    http::response<http::string_body> response;
    http::read(socket, buffer, response);
    HttpAnswer answer;
    answer.status = response.result_int();
    const std::string text = response.body();
    answer.body = text;
    const auto lineEnd = text.find("\r\n");
    if (lineEnd == std::string::npos) {
        return answer;
    }
    std::vector<std::string> fields;
    std::string field;
    std::istringstream line(text.substr(0, lineEnd));
    while (std::getline(line, field, ':')) {
        fields.push_back(field);
    }
    fields.resize(4);
    answer.code = fields[0];
    answer.guid = fields[1];
    answer.session = fields[2];
    answer.compressed = fields[3] == "True" || fields[3] == "true";
    const auto bodyEnd = text.find("\r\n", lineEnd + 2);
    answer.body =
        text.substr(lineEnd + 2, bodyEnd == std::string::npos ? std::string::npos : bodyEnd - lineEnd - 2);
    if (answer.compressed && !answer.body.empty()) {
        answer.body = ClientCodec::uncompress(answer.body);
    }
    return answer;
}

HttpAnswer HttpTestClient::get(const std::string& target) {
    return exchange("GET", target, "", {});
}

HttpAnswer HttpTestClient::post(const std::string& target, const std::string& body,
                                const std::map<std::string, std::string>& headers) {
    return exchange("POST", target, body, headers);
}

std::map<std::string, std::string> HttpTestClient::sessionHeaders() const {
    if (guid.empty() || session.empty()) {
        return {};
    }
    return {{"QX-Client-Guid", guid}, {"QX-Session-Id", session}};
}

HttpAnswer HttpTestClient::request(const std::string& text, const std::string& path) {
    auto headers = sessionHeaders();
    std::string body = text;
    if (text.size() > 1000) {
        body = ClientCodec::compress(text);
        headers["Content-transfer-encoding"] = "base64";
    }
    if (!key.empty()) {
        body = ClientCodec::encrypt(body, key);
    }
    auto answer = post(path + "?action=request", body, headers);
    if (answer.code == "OK" || answer.code == "NO_RESPONSE") {
        guid = answer.guid;
        session = answer.session;
    }
    return answer;
}

HttpAnswer HttpTestClient::poll() {
    return post("/QxRgs/GameApi/Service?action=pushPoll", guid + ":" + session, sessionHeaders());
}

HttpAnswer HttpTestClient::disconnect() {
    return post("/QxRgs/GameApi/Service?action=disconnect", guid + ":" + session, sessionHeaders());
}

void HttpTestClient::agreeKey(ClientMessages& messages) {
    ReceivedMessage offer(request(messages.keyExchange("INIT")).body);
    ClientDiffieHellman client(offer.attribute("P"), offer.attribute("G"));
    ReceivedMessage end(request(messages.keyExchange("KEY", client.publicKeyHex())).body);
    if (end.attribute("Status") != "END") {
        throw std::runtime_error("key agreement ended with " + end.attribute("Status"));
    }
    key = client.keyFor(offer.attribute("PublicKey"));
}

} // namespace devserver::test
