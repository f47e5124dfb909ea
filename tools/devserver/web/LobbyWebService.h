#pragma once

#include "devserver/CommandLog.h"
#include "devserver/game/ServerState.h"
#include "devserver/net/HttpTypes.h"

#include <string>

namespace devserver::web {

// The operator's lobby web service: sign-in, credit, the machines of a game and update
// information, each a GET under one path answered in JSON. Every login answer carries the one
// free-spin offer that the server was started with; its addresses are https ones that never
// resolve, so that a client can show the offer without reaching anything.
class LobbyWebService : public net::HttpHandler {
public:
    static constexpr char PATH[] = "/ws/LobbyService/LobbyService.svc/";

    static constexpr char OFFER_SITE[] = "https://offers.devserver.invalid";

    LobbyWebService(game::ServerState& state, CommandLog& log, std::string freeSpinOffer = "none")
        : _state(state), _log(log), _freeSpinOffer(std::move(freeSpinOffer)) {}

    bool handle(const net::HttpRequest& request, const net::Responder& respond) override;

private:
    std::string login(const std::string& userName, const std::string& password);
    std::string currentCredits(const std::string& loginId);
    std::string machines(const std::string& configuredContentId);
    std::string updateInfo();

    game::ServerState& _state;
    CommandLog& _log;
    std::string _freeSpinOffer;
};

} // namespace devserver::web
