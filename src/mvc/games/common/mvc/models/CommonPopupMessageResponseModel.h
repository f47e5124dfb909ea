/*
 * Carries the outcome of a closed dialog as a decision text, which stays absent until one is set,
 * and a message type number.
 */
#pragma once

#include "platform/Object.h"

#include <cstdint>
#include <optional>
#include <string>

namespace games::common::mvc::models {

// The result of a closed dialog.
class CommonPopupMessageResponseModel : public platform::Object {
public:
    std::string className() const override { return "CommonPopupMessageResponseModel"; }

    std::optional<std::string> UserDecision;
    std::int32_t MessageType = 0;
};

} // namespace games::common::mvc::models
