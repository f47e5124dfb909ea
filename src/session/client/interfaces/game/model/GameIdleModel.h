#pragma once

#include "platform/Object.h"

namespace client::interfaces::game::model {

// The GameIdle push carries nothing that the client reads.
class GameIdleModel : public platform::Object {
public:
    std::string className() const override { return "GameIdleModel"; }
};

} // namespace client::interfaces::game::model
