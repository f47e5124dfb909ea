/*
 * Serves game sessions over plain HTTP requests. handle() picks an action from the query:
 * request() passes a message to the session's game, pushPoll() parks a responder, and disconnect()
 * ends the session. The first answer to a message goes back on its own request, while further ones
 * wait in the session's queue until answerPoll() hands them, one per poll, to the parked
 * responder. Sessions live in a map keyed by both ids, and endSession() takes them out. Handlers
 * and timers share this state without locks, so they must run on one thread.
 */
#include "devserver/net/HttpGameEndpoint.h"

#include "devserver/net/RequestTarget.h"
#include "devserver/protocol/PayloadCodec.h"

#include "platform/codec/Hex.h"
#include "platform/random/SecureRandom.h"

#include <boost/beast/http/verb.hpp>

namespace devserver::net {

namespace http = boost::beast::http;
using protocol::PayloadCodec;

namespace {

constexpr char CLIENT_GUID[] = "QX-Client-Guid";
constexpr char SESSION_ID[] = "QX-Session-Id";
constexpr char TRANSFER_ENCODING[] = "Content-transfer-encoding";
constexpr char XML[] = "text/xml; charset=utf-8";

// Strips blanks and line breaks at both ends; text of nothing else gives an empty string. For "
// <a/>" the first kept index is 2 and the last 5, so 5 - 2 + 1 = 4 characters remain.
std::string trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The session id is what lets a request act on a session, so it does not come from the seeded
// outcomes.
std::string unguessableId() {
    // The 16 bytes become 32 hex digits. Without random bytes it throws rather than fall back to a
    // weaker source.
    const auto bytes = platform::random::SecureRandom::bytes(16);
    if (!bytes) {
        throw std::runtime_error("no secure random bytes for a session id");
    }
    return platform::codec::Hex::encode(*bytes);
}

} // namespace

HttpGameEndpoint::HttpGameEndpoint(boost::asio::io_context& io, game::ServerState& state, CommandLog& log,
                                   FaultSwitches faults, std::chrono::milliseconds pollTimeout)
    : _io(io), _state(state), _log(log), _faults(faults), _pollTimeout(pollTimeout) {}

// Returns false only for a foreign address, so that the connection tries the next handler. A wrong
// method or action on this address is answered here with 405 or 400 and still counts as served.
bool HttpGameEndpoint::handle(const HttpRequest& request, const Responder& respond) {
    const auto target = RequestTarget::parse(std::string(request.target()));
    bool served = false;
    for (const std::string path : {PATH, SITE_PATH}) {
        served = served || target.path == path || target.path == path + "/";
    }
    if (!served) {
        return false;
    }
    const std::string action = target.value("action");
    if (request.method() != http::verb::post) {
        respond(makeResponse(request, 405, "text/plain; charset=utf-8", "POST only\n"));
    } else if (action == "request") {
        this->request(request, respond);
    } else if (action == "pushPoll") {
        pushPoll(request, respond);
    } else if (action == "disconnect") {
        disconnect(request, respond);
    } else {
        respond(makeResponse(request, 400, "text/plain; charset=utf-8", "unknown action\n"));
    }
    return true;
}

// Drops open polls without an answer. Cancelled timers still run their handlers, but with an
// error, on which those return before they touch the endpoint.
void HttpGameEndpoint::stop() {
    for (auto& [key, session] : _sessions) {
        session->pollTimer.cancel();
        session->poll.reset();
    }
    _sessions.clear();
    for (const auto& timer : _delays) {
        timer->cancel();
    }
    _delays.clear();
}

// Both ids must match, as together they form the map key. A missing header reads as an empty
// string and so finds no session.
std::shared_ptr<HttpGameEndpoint::Session> HttpGameEndpoint::sessionOf(const HttpRequest& request) {
    const std::string guid(request[CLIENT_GUID]);
    const std::string id(request[SESSION_ID]);
    const auto found = _sessions.find(guid + ":" + id);
    return found == _sessions.end() ? nullptr : found->second;
}

std::shared_ptr<HttpGameEndpoint::Session> HttpGameEndpoint::newSession() {
    auto session = std::make_shared<Session>(_io, _state, _log, "http#" + std::to_string(++_count));
    session->guid = _state.outcomes().newId();
    session->id = unguessableId();
    _sessions[session->guid + ":" + session->id] = session;
    _log.info(session->game.name() + " opened");
    return session;
}

// The HTTP status is 200 even for game errors, since the outcome travels as the code in the first
// line. A null session leaves both id fields empty, so that line starts with "NO_SESSION:::".
void HttpGameEndpoint::reply(const HttpRequest& request, const Responder& respond, const std::string& code,
                             const Session* session, const std::string& body) {
    // The body must stay on one line: a line break inside it would cut it short.
    const bool compress = PayloadCodec::needsCompression(body) || body.find('\r') != std::string::npos;
    const std::string line = code + ":" + (session ? session->guid : "") + ":" +
                             (session ? session->id : "") + ":" + (compress ? "True" : "False");
    respond(makeResponse(request, 200, XML,
                         line + "\r\n" + (compress ? PayloadCodec::compress(body) : body) + "\r\n"));
}

void HttpGameEndpoint::request(const HttpRequest& request, const Responder& respond) {
    // Only a request with neither id opens a session. One with a single id or unknown ids gets
    // NO_SESSION, so a stale client does not silently start over.
    const bool identified = !request[CLIENT_GUID].empty() || !request[SESSION_ID].empty();
    auto session = identified ? sessionOf(request) : newSession();
    if (!session) {
        reply(request, respond, "NO_SESSION", nullptr, "");
        return;
    }
    // An earlier request marked the session as ending, and this is where the client hears of it.
    // endSession() also answers a poll that is still open.
    if (session->ending) {
        reply(request, respond, "DISCONNECTED", session.get(), "");
        endSession(session);
        return;
    }
    std::string text = trim(request.body());
    try {
        const auto& key = session->game.secretKey();
        // Text that starts with '<' is taken as plain XML and left as it is, even when the session
        // has a key.
        if (key && !text.empty() && text.front() != '<') {
            text = PayloadCodec::decrypt(text, *key);
        }
        // Decryption comes first because the compressed form is what lies inside the encrypted
        // text.
        if (request[TRANSFER_ENCODING] == "base64") {
            text = PayloadCodec::uncompress(text);
        }
    } catch (const protocol::CodecError& error) {
        _log.warning(session->game.name(), std::string("refused an undecodable request: ") + error.what());
        reply(request, respond, "SRV_ERROR", session.get(), "");
        return;
    }
    // The counters are taken before and after the message, so that a switch fires on the message
    // that crosses its threshold and not on later ones.
    const int before = session->game.commandsHandled();
    const int namedBefore = session->game.commandsHandled(_faults.disconnectAfterCommand);
    auto answers = session->game.handleMessage(text);
    const int handled = session->game.commandsHandled();
    // With dropAfter at 3, a message that takes the count from 2 to 3, or from 2 to 4, triggers
    // the drop; one that starts at 3 does not. The empty response closes the connection, and the
    // answers are lost with it.
    if (_faults.dropAfter > 0 && before < _faults.dropAfter && handled >= _faults.dropAfter) {
        _log.info(session->game.name() + " dropped by the test switch");
        respond(std::nullopt);
        return;
    }
    // Only answers.front() can ride on this request, so the rest wait for polls.
    for (std::size_t i = 1; i < answers.size(); ++i) {
        queuePush(*session, answers[i].text);
    }
    const int namedHandled = session->game.commandsHandled(_faults.disconnectAfterCommand);
    bool endRidesWithAnswer = false;
    if (_faults.endsSessionNow(before, handled, namedBefore, namedHandled)) {
        _log.info(session->game.name() + " disconnected by the test switch");
        // The answer and a push travel on two connections; after a named command the end rides
        // with its answer, and the open poll hears of it only at the client's next request, so
        // that the answer is read before the connection counts as lost.
        endRidesWithAnswer = namedHandled > namedBefore && !answers.empty();
        if (endRidesWithAnswer) {
            answers.front() = session->game.withSessionStatus(answers.front(), "CLOSED");
        } else {
            queuePush(*session, session->game.sessionStatus("CLOSED").text);
        }
        session->ending = true;
    }
    const std::string code = answers.empty() ? "NO_RESPONSE" : "OK";
    const std::string body = answers.empty() ? "" : answers.front().text;
    // The lambda copies the request and the responder, because with a delay it runs after the
    // caller's references are gone.
    auto send = [this, request, respond, code, body, session, endRidesWithAnswer] {
        reply(request, respond, code, session.get(), body);
        // When the end rides with the answer, the poll is answered only if a push is waiting. With
        // an empty queue answerPoll() would report DISCONNECTED at once.
        if (!endRidesWithAnswer || !session->pushes.empty()) {
            answerPoll(*session);
        }
    };
    if (_faults.delayMs > 0) {
        auto timer =
            std::make_shared<boost::asio::steady_timer>(_io, std::chrono::milliseconds(_faults.delayMs));
        // The set lets stop() cancel the timer, and the handler's own copy keeps it alive until it
        // has run.
        _delays.insert(timer);
        timer->async_wait([this, timer, send](auto error) {
            if (!error) {
                _delays.erase(timer);
                send();
            }
        });
        return;
    }
    send();
}

void HttpGameEndpoint::queuePush(Session& session, std::string text) {
    // A client that never polls (no login, so no poll cycle) must not make the queue grow forever.
    if (session.pushes.size() >= MAX_QUEUED_PUSHES) {
        _log.warning(session.game.name(), "dropped the oldest push nobody polled for");
        session.pushes.pop_front();
    }
    session.pushes.push_back(std::move(text));
}

void HttpGameEndpoint::pushPoll(const HttpRequest& request, const Responder& respond) {
    auto session = sessionOf(request);
    if (!session) {
        reply(request, respond, "NO_SESSION", nullptr, "");
        return;
    }
    // A session holds one poll at a time. A newer one releases the older with NO_RESPONSE, and
    // setting the timer again cancels the older wait.
    if (session->poll) {
        reply(*session->pollRequest, *session->poll, "NO_RESPONSE", session.get(), "");
    }
    // Request and responder are stored as copies, since the answer may come long after this call
    // returns.
    session->poll = respond;
    session->pollRequest = request;
    session->pollTimer.expires_after(_pollTimeout);
    // The weak pointer keeps a waiting timer from holding an ended session alive.
    session->pollTimer.async_wait([this, weak = std::weak_ptr<Session>(session)](auto error) {
        auto held = weak.lock();
        if (error || !held || !held->poll) {
            return;
        }
        auto poll = std::move(*held->poll);
        held->poll.reset();
        reply(*held->pollRequest, poll, "NO_RESPONSE", held.get(), "");
    });
    // Pushes may have queued up while no poll was open, so the new poll can be answered straight
    // away.
    answerPoll(*session);
}

// Does nothing unless a poll is open and there is a push or an end to report. Queued pushes go
// first, one per poll, so an ending session says DISCONNECTED only once its queue is empty.
void HttpGameEndpoint::answerPoll(Session& session) {
    if (!session.poll || (session.pushes.empty() && !session.ending)) {
        return;
    }
    // The responder is taken out before it is used, so that no later step can answer the same poll
    // twice.
    auto poll = std::move(*session.poll);
    session.poll.reset();
    session.pollTimer.cancel();
    if (session.pushes.empty()) {
        reply(*session.pollRequest, poll, "DISCONNECTED", &session, "");
        if (auto found = _sessions.find(session.guid + ":" + session.id); found != _sessions.end()) {
            endSession(found->second);
        }
        return;
    }
    const std::string body = session.pushes.front();
    session.pushes.pop_front();
    reply(*session.pollRequest, poll, "OK", &session, body);
}

// The open poll is answered before the request itself, and endSession() then finds no poll left to
// release.
void HttpGameEndpoint::disconnect(const HttpRequest& request, const Responder& respond) {
    auto session = sessionOf(request);
    if (!session) {
        reply(request, respond, "NO_SESSION", nullptr, "");
        return;
    }
    if (session->poll) {
        auto poll = std::move(*session->poll);
        session->poll.reset();
        reply(*session->pollRequest, poll, "DISCONNECTED", session.get(), "");
    }
    reply(request, respond, "DISCONNECTED", session.get(), "");
    endSession(session);
}

// Takes the pointer by value: the caller's may be the map entry itself, and the session is still
// needed for the log after the erase.
void HttpGameEndpoint::endSession(std::shared_ptr<Session> session) {
    session->pollTimer.cancel();
    if (session->poll) {
        auto poll = std::move(*session->poll);
        session->poll.reset();
        reply(*session->pollRequest, poll, "DISCONNECTED", session.get(), "");
    }
    _sessions.erase(session->guid + ":" + session->id);
    _log.info(session->game.name() + " ended");
}

} // namespace devserver::net
