#pragma once

#include "foundation/client/event/BaseEvent.h"
#include "session/client/interfaces/general/model/GameInProgressModel.h"

#include <memory>

namespace client::interfaces::general::event {

// A live game is in progress.
class GameInProgressReceivedEvent : public ::client::event::BaseEvent {
public:
    static constexpr const char* GAME_IN_PROGRESS_RECEIVED = "gameInProgress";

    explicit GameInProgressReceivedEvent(std::shared_ptr<model::GameInProgressModel> gameInProgressModel)
        : BaseEvent(GAME_IN_PROGRESS_RECEIVED), _gameInProgressModel(std::move(gameInProgressModel)) {}

    // None when the command could not be read.
    const std::shared_ptr<model::GameInProgressModel>& gameInProgressModel() const {
        return _gameInProgressModel;
    }

    std::string className() const override { return "GameInProgressReceivedEvent"; }
    // The event as it appears in log lines.
    std::string toString() const {
        return std::string("GameInProgressReceivedEvent : ") +
               (_gameInProgressModel ? _gameInProgressModel->toString() : "null");
    }

private:
    std::shared_ptr<model::GameInProgressModel> _gameInProgressModel;
};

} // namespace client::interfaces::general::event
