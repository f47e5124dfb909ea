#pragma once

#include "platform/Object.h"

#include <memory>
#include <string>

namespace client::interfaces::general::model {

// The server's notice that a live game is in progress.
class GameInProgressModel : public platform::Object {
public:
    std::string gameId;

    std::string toString() const { return "[GameInProgressModel - " + gameId + "]"; }
    std::string className() const override { return "GameInProgressModel"; }
};

using GameInProgressModelPtr = std::shared_ptr<GameInProgressModel>;

} // namespace client::interfaces::general::model
