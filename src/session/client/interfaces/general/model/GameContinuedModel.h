#pragma once

#include "platform/Object.h"

#include <memory>
#include <string>

namespace client::interfaces::general::model {

// The server's notice that a paused live game goes on.
class GameContinuedModel : public platform::Object {
public:
    std::string gameId;

    std::string className() const override { return "GameContinuedModel"; }
};

using GameContinuedModelPtr = std::shared_ptr<GameContinuedModel>;

} // namespace client::interfaces::general::model
