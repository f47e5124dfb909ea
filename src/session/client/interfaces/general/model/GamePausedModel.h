#pragma once

#include "platform/Object.h"

#include <memory>
#include <string>

namespace client::interfaces::general::model {

// The server's notice that a live game is paused, and why.
class GamePausedModel : public platform::Object {
public:
    std::string gameId;
    // One of the pause types of GamePausedReceivedEvent, copied as the server sent it.
    std::string pauseType;

    std::string toString() const {
        return "[GamePausedModel - gameId:" + gameId + ", pause type: " + pauseType + "]";
    }
    std::string className() const override { return "GamePausedModel"; }
};

using GamePausedModelPtr = std::shared_ptr<GamePausedModel>;

} // namespace client::interfaces::general::model
