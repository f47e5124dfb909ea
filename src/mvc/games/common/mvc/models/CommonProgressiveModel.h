#pragma once

#include "platform/Object.h"

#include <string>

namespace games::common::mvc::models {

// The current amount of one progressive level.
class CommonProgressiveModel : public platform::Object {
public:
    static constexpr const char* LEVEL = "level";
    std::string className() const override { return "CommonProgressiveModel"; }

    std::string LevelID;
    double Amount = 0;
};

} // namespace games::common::mvc::models
