#pragma once

#include "platform/Object.h"

#include <memory>
#include <string>

namespace client::interfaces::general::model {

// The server's notice that a live game was voided, and why.
class GameVoidedModel : public platform::Object {
public:
    std::string gameId;
    // One of the void reasons of GameVoidedReceivedEvent, copied as the server sent it.
    std::string Reason;

    std::string className() const override { return "GameVoidedModel"; }
};

using GameVoidedModelPtr = std::shared_ptr<GameVoidedModel>;

} // namespace client::interfaces::general::model
