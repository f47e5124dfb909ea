#pragma once

#include "comm/client/transport/TransportService.h"

#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <string>

namespace client::transport::http {

class HttpActionDisconnect;
class HttpActionPushPoll;
class HttpLoader;
class HttpSessionAction;

// The transport used once no socket could be opened: every message is one POST to the game
// endpoint, what the server pushes arrives through one long poll kept open after another, and
// a disconnect request ends the session. Every answer has the same form: a first line
// "ErrorCode:ClientGuid:SessionId:Compression" and a second line with the body.
class HttpTransportService : public TransportService {
public:
    // Switches the command queue on for every later transport and keep-alive pings off.
    HttpTransportService();
    ~HttpTransportService() override;

    // Builds the default address when none is given and raises "onConnection"; no request.
    void start() override;
    // A new poll (when PushPoll is on) and disconnect request; the first poll goes out with
    // the next answer.
    void connectionInitialized() override;
    void sendMessage(const interfaces::util::protocol::IMessagePtr& message,
                     const std::shared_ptr<interfaces::models::Message>& record = nullptr) override;
    // Asks the server to end the session; the transport closes when the server confirms, or
    // at once when there is no session to end.
    void close() override;
    // Gives the connection up once: what arrives afterwards on requests of the lost session is
    // not read, except what ends the disconnect request of that loss.
    void closeConnectionDispatchEvent() override;

    // One answer text; action is "request", "pushPoll" or "disconnect".
    void handleResponseHeader(const std::string& response, const std::string& action);
    void ioErrorHandler(const std::string& reason);
    void securityErrorHandler(const std::string& reason);

    std::string className() const override { return "HttpTransportService"; }

    // Read by the poll and the disconnect request; known when present and not empty.
    std::optional<std::string> _clientGuid;
    std::optional<std::string> _sessionId;

private:
    struct AnswerLine;

    void constructDefaultUrlFromServerName();
    void onRequestComplete(std::list<std::unique_ptr<HttpLoader>>::iterator request,
                           const std::string& answer);
    // Stores the ids and the compression flag of an OK or NO_RESPONSE answer and inflates its
    // body; throws when the answer cannot be parsed.
    AnswerLine parseAnswer(const std::string& response);
    void handleErrorCode(const std::string& errorCode);
    void onFailover();
    void onDisconnected();
    void pollStep(const std::string& action);
    void dispatchBody(const std::string& body);
    void connectionFailed();
    // The requests of the connection so far belong to a lost link from now on.
    void linkLost() { ++_link; }
    // After the loss: the disconnect request's answer or failure finishes the close quietly;
    // anything else is ignored.
    void afterLoss(const std::string& action);
    void internalClose();
    void disposeSessionActions();

    std::string _relativeUri = "/QxRgs/GameApi/Service";
    std::unique_ptr<HttpActionPushPoll> _httpActionPushPoll;
    bool _httpActionPushPollProcessed = false;
    std::unique_ptr<HttpActionDisconnect> _httpActionDisconnect;
    bool _serverDisconnectInvoked = false;
    bool _closedInvoked = false;
    // A disconnect request is out and the close waits for the server's DISCONNECTED.
    bool _disconnectPending = false;
    bool _compression = false;
    // The message requests still open; each has its own request object.
    std::list<std::unique_ptr<HttpLoader>> _requests;
    // Counts the links lost so far; a message request belongs to the link it was sent on.
    std::uint64_t _link = 0;
    // The connection has been given up.
    bool _lost = false;
};

} // namespace client::transport::http
