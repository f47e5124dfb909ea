#pragma once

#include "platform/Object.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace games::slot::common::actions::model {

// The start, stop or configure-spinning request of one reel ("Reel" and its index from 0), or
// of every reel of a game view when ReelId is unset.
class SlotCommonSpinReelModel : public platform::Object {
public:
    std::optional<std::string> ReelId;
    std::int32_t StopPosition = 0;
    // The names from the stop index onward when stopping; the whole shuffled strip when configuring.
    std::shared_ptr<std::vector<std::string>> Symbols;
    std::optional<std::string> GameId;
    // The stop follows a rejected wager.
    bool Rejected = false;

    std::string className() const override { return "SlotCommonSpinReelModel"; }
};

} // namespace games::slot::common::actions::model
