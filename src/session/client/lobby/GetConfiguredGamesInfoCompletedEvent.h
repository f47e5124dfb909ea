#pragma once

#include "foundation/client/event/BaseEvent.h"
#include "session/client/interfaces/lobby/model/GameInfoModel.h"

#include <memory>
#include <vector>

namespace client::lobby {

// The configured games of the server.
class GetConfiguredGamesInfoCompletedEvent : public client::event::BaseEvent {
public:
    static constexpr const char* GET_CONFIGURED_GAMES_INFO_COMPLETED = "getConfiguredGamesInfoCompleted";

    explicit GetConfiguredGamesInfoCompletedEvent(
        std::vector<std::shared_ptr<interfaces::lobby::model::GameInfoModel>> gamesInfo)
        : BaseEvent(GET_CONFIGURED_GAMES_INFO_COMPLETED), _gamesInfo(std::move(gamesInfo)) {}

    const std::vector<std::shared_ptr<interfaces::lobby::model::GameInfoModel>>& gamesInfo() const {
        return _gamesInfo;
    }
    platform::ObjectPtr correlation;

    std::string className() const override { return "GetConfiguredGamesInfoCompletedEvent"; }

private:
    std::vector<std::shared_ptr<interfaces::lobby::model::GameInfoModel>> _gamesInfo;
};

// The game types of the server.
class GetConfiguredGamesTypeCompletedEvent : public client::event::BaseEvent {
public:
    static constexpr const char* GET_CONFIGURED_GAMES_TYPE_COMPLETED = "getConfiguredGamesTypeCompleted";

    explicit GetConfiguredGamesTypeCompletedEvent(
        std::vector<std::shared_ptr<interfaces::lobby::model::GameTypeModel>> gamesType)
        : BaseEvent(GET_CONFIGURED_GAMES_TYPE_COMPLETED), _gamesType(std::move(gamesType)) {}

    const std::vector<std::shared_ptr<interfaces::lobby::model::GameTypeModel>>& gamesType() const {
        return _gamesType;
    }
    platform::ObjectPtr correlation;

    std::string className() const override { return "GetConfiguredGamesTypeCompletedEvent"; }

private:
    std::vector<std::shared_ptr<interfaces::lobby::model::GameTypeModel>> _gamesType;
};

} // namespace client::lobby
