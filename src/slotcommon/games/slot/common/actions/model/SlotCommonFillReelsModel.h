#pragma once

#include "platform/Object.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace games::slot::common::actions::model {

// The symbols a standing reel shows, one name per row, top row first.
class SlotCommonFillReelsModel : public platform::Object {
public:
    std::optional<std::string> ReelId;
    std::shared_ptr<std::vector<std::string>> ReelSymbols;

    std::string className() const override { return "SlotCommonFillReelsModel"; }
};

} // namespace games::slot::common::actions::model
