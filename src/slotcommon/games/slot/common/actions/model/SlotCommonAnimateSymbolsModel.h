#pragma once

#include "platform/Object.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace games::slot::common::actions::model {

// The window rows whose symbols animate, per reel id; a reel without an entry stands still.
class SlotCommonAnimateSymbolsModel : public platform::Object {
public:
    std::shared_ptr<std::map<std::string, std::vector<std::int32_t>>> symbolIndicesByReelId;
    // Milliseconds after which the reel stops the animation itself; 0 runs until told to stop.
    std::int32_t animationDuration = 0;
    std::string triggerSymbolName;

    std::string className() const override { return "SlotCommonAnimateSymbolsModel"; }
};

} // namespace games::slot::common::actions::model
