#pragma once

#include "platform/Object.h"

#include <memory>
#include <string>

namespace client::interfaces::general::model {

// The server's notice that a live game has finished.
class GameFinishedModel : public platform::Object {
public:
    std::string GameId;

    std::string toString() const { return "GAME Finished [gameId: " + GameId + "]"; }
    std::string className() const override { return "GameFinishedModel"; }
};

using GameFinishedModelPtr = std::shared_ptr<GameFinishedModel>;

} // namespace client::interfaces::general::model
