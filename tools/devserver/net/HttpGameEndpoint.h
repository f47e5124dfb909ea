/*
 * Declares the HTTP game endpoint and the session it keeps per client. The endpoint owns its
 * sessions and delay timers, but only refers to the io_context, the server state and the log,
 * which must outlive it. A session joins the game logic with what polling needs: queued pushes,
 * the parked poll and its timer.
 */
#pragma once

#include "devserver/CommandLog.h"
#include "devserver/FaultSwitches.h"
#include "devserver/game/GameSession.h"
#include "devserver/net/HttpTypes.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/steady_timer.hpp>

#include <chrono>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace devserver::net {

// The game server over HTTP long polling: every message a POST, pushes collected by a poll that
// is held open, answers "ErrorCode:ClientGuid:SessionId:Compression" then the body on one line.
class HttpGameEndpoint : public HttpHandler {
public:
    static constexpr char PATH[] = "/QxRgs/GameApi/Service";
    // The same endpoint where the client's start driver looks for it below the operator's site.
    static constexpr char SITE_PATH[] = "/rgs/QxRgs/GameApi/Service";
    // At this size the oldest push is dropped for each new one, so a client that polls too late
    // misses messages from the front.
    static constexpr std::size_t MAX_QUEUED_PUSHES = 256;

    HttpGameEndpoint(boost::asio::io_context& io, game::ServerState& state, CommandLog& log,
                     FaultSwitches faults, std::chrono::milliseconds pollTimeout);

    bool handle(const HttpRequest& request, const Responder& respond) override;
    void stop();

private:
    // Shared ownership lets a delayed answer keep using a session that has already left the map.
    struct Session {
        Session(boost::asio::io_context& io, game::ServerState& state, CommandLog& log, std::string name)
            : game(state, log, std::move(name)), pollTimer(io) {}
        std::string guid;
        std::string id;
        game::GameSession game;
        std::deque<std::string> pushes;
        std::optional<Responder> poll;
        // Set together with poll and not cleared with it, so it is meaningful only while poll
        // holds a responder.
        std::optional<HttpRequest> pollRequest;
        boost::asio::steady_timer pollTimer;
        // Once set it stays set; the session is removed by the client's next request or by a poll
        // that finds no pushes left.
        bool ending = false;
    };

    void request(const HttpRequest& request, const Responder& respond);
    void pushPoll(const HttpRequest& request, const Responder& respond);
    void disconnect(const HttpRequest& request, const Responder& respond);
    std::shared_ptr<Session> sessionOf(const HttpRequest& request);
    std::shared_ptr<Session> newSession();
    void queuePush(Session& session, std::string text);
    void answerPoll(Session& session);
    void endSession(std::shared_ptr<Session> session);
    void reply(const HttpRequest& request, const Responder& respond, const std::string& code,
               const Session* session, const std::string& body);

    boost::asio::io_context& _io;
    game::ServerState& _state;
    CommandLog& _log;
    FaultSwitches _faults;
    std::chrono::milliseconds _pollTimeout;
    // Keyed by guid, a colon and id.
    std::map<std::string, std::shared_ptr<Session>> _sessions;
    std::set<std::shared_ptr<boost::asio::steady_timer>> _delays;
    int _count = 0;
};

} // namespace devserver::net
