#pragma once

#include "platform/Object.h"

#include <cstdint>
#include <string>
#include <vector>

namespace games::common::mvc::models {

// The start and the prize of a pick bonus.
class CommonPickBonusModel : public platform::Object {
public:
    std::string toString() const;
    std::string className() const override { return "CommonPickBonusModel"; }

    std::string Type;
    std::string GameId;
    // The possible prizes as the server gave them, in its order.
    std::vector<std::string> PossibleWins;
    double Win = 0;
    std::int32_t Result = 0;
    bool Finished = false;
    std::string ResponseData;
};

} // namespace games::common::mvc::models
