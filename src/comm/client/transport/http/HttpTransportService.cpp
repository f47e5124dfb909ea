/*
 * Runs a session over separate HTTP requests: sendMessage posts each message through its own
 * loader, and handleResponseHeader reads the answers to messages, the poll and the disconnect
 * request. An answer supplies the ids for later requests, passes its body to the dispatcher and
 * then keeps the poll going through pollStep. Two values decide whether an arrival still counts:
 * _link filters out message requests of a lost link, and _lost leaves only the disconnect request
 * to be finished.
 */
#include "comm/client/transport/http/HttpTransportService.h"

#include "comm/client/compression/ZlibCompression.h"
#include "comm/client/interfaces/transport/event/TransportSendMessageEvent.h"
#include "comm/client/transport/http/HttpActionDisconnect.h"
#include "comm/client/transport/http/HttpActionPushPoll.h"
#include "comm/client/transport/http/HttpLoader.h"
#include "comm/client/transport/http/HttpTransportDefs.h"
#include "foundation/client/settings/VariableHolder.h"
#include "foundation/client/util/Utils.h"
#include "foundation/logging/Logger.h"

#include <exception>
#include <stdexcept>
#include <vector>

namespace client::transport::http {

using Defs = HttpTransportDefs;
using util::Utils;

namespace {

logging::Logger& logger() {
    static const auto instance =
        logging::Logger::getLogger("net.Lumora.online.client.transport.http.HttpTransportService");
    return *instance;
}

settings::VariableHolder& settingsHolder() {
    return settings::VariableHolder::getInstance();
}

// An empty id field in an answer is stored as present but empty, so presence alone does not mean
// that the server gave an id.
bool known(const std::optional<std::string>& id) {
    return id && !id->empty();
}

// "A:b::True" gives "A", "b", "" and "True": empty fields keep their place, which the fixed
// indexes in parseAnswer need. An empty line still gives one empty field, so index 0 exists.
std::vector<std::string> splitFields(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t from = 0;
    for (auto at = line.find(':'); at != std::string::npos; at = line.find(':', from)) {
        fields.push_back(line.substr(from, at - from));
        from = at + 1;
    }
    fields.push_back(line.substr(from));
    return fields;
}

// A line that is too short becomes an exception, which handleResponseHeader catches as a parse
// error. The reference lives no longer than fields.
const std::string& field(const std::vector<std::string>& fields, std::size_t index, const char* name) {
    if (index >= fields.size()) {
        throw std::out_of_range(std::string("the answer line has no field ") + name);
    }
    return fields[index];
}

// Codes after which the poll cycle has a defined way on: it goes on, or the connection is
// reconnected or closed. Any other code in a poll answer would leave the session without a poll.
bool pollHasAWayOn(const std::string& errorCode) {
    return errorCode == Defs::ERROR_CODES_NO_SESSION || errorCode == Defs::ERROR_CODES_BAD_SESSION ||
           errorCode == Defs::ERROR_CODES_FAILOVER || errorCode == Defs::ERROR_CODES_DISCONNECTED;
}

} // namespace

struct HttpTransportService::AnswerLine {
    std::string errorCode;
    std::string body;
};

// Both settings are in the shared holder and outlast this object: while pingSend stays false, a
// SocketTransportService initialized later creates no PingSend.
HttpTransportService::HttpTransportService() {
    settingsHolder().messageRetry(true);
    settingsHolder().pingSend(false);
}

HttpTransportService::~HttpTransportService() {
    disposeSessionActions();
}

void HttpTransportService::start() {
    TransportService::start();
    // The address must be ready before connected(), since what that call sets off may already send
    // a message, and sendMessage reads the url.
    constructDefaultUrlFromServerName();
    _closedInvoked = false;
    connected();
}

void HttpTransportService::connectionInitialized() {
    TransportService::connectionInitialized();
    // A repeated call must first drop the actions of the earlier connection.
    disposeSessionActions();
    if (settingsHolder().PushPoll()) {
        _httpActionPushPoll = std::make_unique<HttpActionPushPoll>(*this, getData());
        _httpActionPushPollProcessed = false;
    }
    _httpActionDisconnect = std::make_unique<HttpActionDisconnect>(*this, getData());
}

void HttpTransportService::sendMessage(const interfaces::util::protocol::IMessagePtr& message,
                                       const std::shared_ptr<interfaces::models::Message>& record) {
    TransportService::sendMessage(message, record);
    const auto container = constructMessage(message, false, record);
    if (!container || !container->bytes || !container->message || container->message->empty()) {
        return;
    }
    try {
        // Thrown inside the try, so missing data ends like a failed load: a log entry and no
        // event.
        if (!getData()) {
            throw std::logic_error("no connection data");
        }
        platform::net::UrlRequest request(getData()->url() + Defs::REQUEST_ACTION);
        request.method = "POST";
        request.contentType = Defs::CONTENT_TYPES_XML;
        request.headers.emplace_back(Defs::HEADERS_ACCEPT, Defs::CONTENT_TYPES_XML);
        if (container->compression) {
            request.headers.emplace_back(Defs::HEADERS_CONTENT_TRANSFER_ENCODING,
                                         Defs::TRANFER_ENCODINGS_BASE64);
        }
        // Both ids go out or neither. The first request of a session has none, because they come
        // from an answer.
        if (known(_clientGuid) && known(_sessionId)) {
            request.headers.emplace_back(Defs::HEADERS_CLIENT_GUID, *_clientGuid);
            request.headers.emplace_back(Defs::HEADERS_SESSION_ID, *_sessionId);
        }
        request.data.assign(container->bytes->begin(), container->bytes->end());

        // The slot exists before its loader so that the handlers can capture it. A std::list
        // iterator stays valid while other requests are added and erased, in whatever order
        // answers come.
        const auto slot = _requests.emplace(_requests.end());
        // What comes back on a link that has since been lost is not this session's any more: its
        // ids would overwrite the new link's and its failure would count the same loss again.
        const auto current = [this, link = _link] {
            if (link != _link) {
                logger().fine("Ignoring what arrived for a request of a lost connection");
                return false;
            }
            return true;
        };
        *slot = std::make_unique<HttpLoader>(
            HttpLoader::Handlers{[this, slot, current](const std::string& answer) {
                                     if (current()) {
                                         onRequestComplete(slot, answer);
                                     } else {
                                         _requests.erase(slot);
                                     }
                                 },
                                 [this, slot, current](const std::string& reason) {
                                     const auto keepAlive = weak_from_this().lock();
                                     _requests.erase(slot);
                                     if (current()) {
                                         ioErrorHandler(reason);
                                     }
                                 },
                                 [this, slot, current](const std::string& reason) {
                                     const auto keepAlive = weak_from_this().lock();
                                     _requests.erase(slot);
                                     if (current()) {
                                         securityErrorHandler(reason);
                                     }
                                 }},
            logger());
        (*slot)->load(std::move(request));
    } catch (const std::exception& e) {
        logger().severe(std::string("Error loading URL request ") + e.what());
        return;
    }
    dispatchEvent(
        std::make_shared<interfaces::transport::event::TransportSendMessageEvent>(*container->message));
}

// A second call while the disconnect request is out does nothing: _closedInvoked prevents another
// request and _disconnectPending the immediate close.
void HttpTransportService::close() {
    if (!_closedInvoked && !_serverDisconnectInvoked && _httpActionDisconnect) {
        _disconnectPending = _httpActionDisconnect->disconnectRequest();
    }
    _closedInvoked = true;
    // Without a disconnect request under way no answer would ever finish the close, and the
    // command queue would go on sending through a transport that the client has given up.
    if (!_disconnectPending) {
        TransportService::close();
        internalClose();
    }
}

void HttpTransportService::closeConnectionDispatchEvent() {
    if (_lost) {
        return;
    }
    // Set before the base class is told, so that a nested call returns at once instead of
    // announcing the loss twice.
    _lost = true;
    linkLost();
    TransportService::closeConnectionDispatchEvent();
    // A disconnect request may still be on its way; the lost session's poll is not.
    if (_httpActionPushPoll) {
        _httpActionPushPoll->disposeAndCleanup();
        _httpActionPushPoll.reset();
    }
}

void HttpTransportService::afterLoss(const std::string& action) {
    // internalClose clears the pending flag, so a second arrival after the loss is just logged.
    if (action == Defs::ACTIONS_DISCONNECT && _disconnectPending) {
        TransportService::close();
        internalClose();
        return;
    }
    logger().fine("Ignoring what arrived after the connection was given up");
}

void HttpTransportService::handleResponseHeader(const std::string& response, const std::string& action) {
    // Handlers called below may release the last outside reference to this transport; this one
    // keeps the members usable until the method returns.
    const auto keepAlive = weak_from_this().lock();
    if (_lost) {
        afterLoss(action);
        return;
    }
    resetNumRetriesAndConnected();
    AnswerLine answer;
    try {
        answer = parseAnswer(response);
    } catch (const std::exception& e) {
        logger().severe(std::string("Incoming data parsing ERROR : ") + e.what());
        // The next poll is sent on the answer to the last one, so an unreadable poll answer would
        // end the cycle. An unreadable message answer leaves the open poll as it was.
        if (action == Defs::ACTIONS_PUSH_POLL) {
            connectionFailed();
        }
        return;
    }
    if (answer.errorCode != Defs::ERROR_CODES_OK && answer.errorCode != Defs::ERROR_CODES_NO_RESPONSE) {
        logger().severe("ErrorCode needs to be handleded");
        handleErrorCode(answer.errorCode);
        if (action == Defs::ACTIONS_PUSH_POLL && !pollHasAWayOn(answer.errorCode)) {
            connectionFailed();
        }
        return;
    }
    if (answer.errorCode == Defs::ERROR_CODES_OK && !answer.body.empty()) {
        dispatchBody(answer.body);
    }
    // Handlers of the body may have closed the transport; pollStep then finds no poll and sends
    // nothing.
    pollStep(action);
}

// Once the connection is given up only the disconnect request of the loss is still open: the
// message requests of the lost link are filtered out before they get here, and the poll is gone.
void HttpTransportService::ioErrorHandler(const std::string& reason) {
    logger().severe("ioErrorHandler: " + reason);
    if (_lost) {
        afterLoss(Defs::ACTIONS_DISCONNECT);
        return;
    }
    connectionFailed();
}

void HttpTransportService::securityErrorHandler(const std::string& reason) {
    logger().severe("securityErrorHandler: " + reason);
    if (_lost) {
        afterLoss(Defs::ACTIONS_DISCONNECT);
        return;
    }
    connectionFailed();
}

// The text "undefined" counts as no address, like an empty one. The default uses the server name
// and _relativeUri; the port of the data is not used.
void HttpTransportService::constructDefaultUrlFromServerName() {
    const auto& data = getData();
    if (!data) {
        return;
    }
    const auto url = data->url();
    if (url.empty() || url == "undefined") {
        data->url("http://" + data->server() + _relativeUri);
    }
}

// The loader is erased last, because its handler is still running while the answer is read. The
// catch lets the erase happen after a failure, and keepAlive ensures that _requests still exists
// by then.
void HttpTransportService::onRequestComplete(std::list<std::unique_ptr<HttpLoader>>::iterator request,
                                             const std::string& answer) {
    const auto keepAlive = weak_from_this().lock();
    try {
        handleResponseHeader(answer, Defs::ACTIONS_REQUEST);
    } catch (const std::exception& e) {
        logger().severe(std::string("Incoming data parsing ERROR : ") + e.what());
    }
    _requests.erase(request);
}

HttpTransportService::AnswerLine HttpTransportService::parseAnswer(const std::string& response) {
    // For "A:b:c:False\r\nhello\r\n" lineEnd is 11, bodyStart 13 and bodyEnd 18, so the body is
    // "hello". Without a second break the body runs to the end.
    const auto lineEnd = response.find("\r\n");
    if (lineEnd == std::string::npos) {
        throw std::invalid_argument("the answer holds no line break");
    }
    const auto bodyStart = lineEnd + 2;
    const auto bodyEnd = response.find("\r\n", bodyStart);
    AnswerLine answer;
    answer.body = Utils::trim(
        response.substr(bodyStart, bodyEnd == std::string::npos ? std::string::npos : bodyEnd - bodyStart));
    const auto fields = splitFields(Utils::trim(response.substr(0, lineEnd)));
    answer.errorCode = Utils::trim(fields[0]);
    // Other codes return before the remaining fields are read, so such an answer may lack them and
    // leaves the stored ids unchanged.
    if (answer.errorCode != Defs::ERROR_CODES_OK && answer.errorCode != Defs::ERROR_CODES_NO_RESPONSE) {
        return answer;
    }
    _clientGuid = Utils::trim(field(fields, 1, "ClientGuid"));
    _sessionId = Utils::trim(field(fields, 2, "SessionId"));
    const auto compression = Utils::trim(field(fields, 3, "Compression"));
    // Any other text keeps the flag of the previous answer.
    if (compression == "True" || compression == "true") {
        _compression = true;
    } else if (compression == "False" || compression == "false") {
        _compression = false;
    }
    if (_compression) {
        answer.body = compression::ZlibCompression::uncompress(answer.body);
    }
    return answer;
}

void HttpTransportService::handleErrorCode(const std::string& errorCode) {
    if (errorCode == Defs::ERROR_CODES_NO_SESSION || errorCode == Defs::ERROR_CODES_BAD_SESSION) {
        closeConnectionDispatchEvent();
    } else if (errorCode == Defs::ERROR_CODES_FAILOVER) {
        onFailover();
    } else if (errorCode == Defs::ERROR_CODES_DISCONNECTED) {
        onDisconnected();
    }
}

void HttpTransportService::onFailover() {
    if (settingsHolder().FailoverMode()) {
        logger().info("Already in failover mode. Ignoring this message!");
        return;
    }
    // Set before serverNotAvailable, so a further failover answer is ignored for as long as the
    // shared flag stays on.
    settingsHolder().FailoverMode(true);
    linkLost();
    internalClose();
    serverNotAvailable();
}

// After close() this is the server's confirmation. Otherwise the server ended the session, and
// _serverDisconnectInvoked is set before the loss is announced, so that a close() called in reply
// sends no disconnect request.
void HttpTransportService::onDisconnected() {
    if (_closedInvoked) {
        _serverDisconnectInvoked = false;
        TransportService::close();
    } else {
        _serverDisconnectInvoked = true;
        closeConnectionDispatchEvent();
    }
    internalClose();
}

// The first answer starts the poll, and the flag keeps later message answers from starting a
// second one. If pushPollRequest returns false, the next answer tries again. Each poll answer then
// sends the next poll.
void HttpTransportService::pollStep(const std::string& action) {
    if (!settingsHolder().PushPoll() || !_httpActionPushPoll) {
        return;
    }
    if (!_httpActionPushPollProcessed) {
        _httpActionPushPollProcessed = _httpActionPushPoll->pushPollRequest();
    }
    if (action == Defs::ACTIONS_PUSH_POLL && _httpActionPushPoll) {
        _httpActionPushPoll->pushPollRequest();
    }
}

// Failures stay in here so that pollStep still runs: one bad body must not stop the poll.
void HttpTransportService::dispatchBody(const std::string& body) {
    try {
        dispatcher()->DispatchMessage(body);
    } catch (const std::exception& e) {
        logger().severe(std::string("Incoming data parsing ERROR : ") + e.what());
    }
}

// With three messages open on link 0, the first failure raises _link to 1; the other two compare 0
// with 1 and are just erased, so the loss is reported once. The old state is cleared before
// serverNotAvailable, so that it cannot disturb a new attempt.
void HttpTransportService::connectionFailed() {
    linkLost();
    internalClose();
    serverNotAvailable();
}

// _requests is left alone: this can run inside onRequestComplete, which still has to erase its own
// slot, and clearing the list would invalidate that iterator.
void HttpTransportService::internalClose() {
    _clientGuid.reset();
    _sessionId.reset();
    _compression = false;
    _httpActionPushPollProcessed = false;
    _disconnectPending = false;
    disposeSessionActions();
}

void HttpTransportService::disposeSessionActions() {
    if (_httpActionPushPoll) {
        _httpActionPushPoll->disposeAndCleanup();
        _httpActionPushPoll.reset();
    }
    if (_httpActionDisconnect) {
        _httpActionDisconnect->disposeAndCleanup();
        _httpActionDisconnect.reset();
    }
}

} // namespace client::transport::http
