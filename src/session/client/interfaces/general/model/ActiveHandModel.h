#pragma once

#include "platform/Object.h"

#include <memory>
#include <string>

namespace client::interfaces::general::model {

// The hand in play at a live table.
class ActiveHandModel : public platform::Object {
public:
    std::string GameId;
    std::string Hand;

    std::string toString() const { return "Active hand [gameId: " + GameId + ", handId: " + Hand + "]"; }
    std::string className() const override { return "ActiveHandModel"; }
};

using ActiveHandModelPtr = std::shared_ptr<ActiveHandModel>;

} // namespace client::interfaces::general::model
