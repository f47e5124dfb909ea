#pragma once

#include "platform/Object.h"

#include <memory>
#include <string>

namespace client::interfaces::general::model {

// The last game validation error of a live table.
class GameValidationErrorModel : public platform::Object {
public:
    std::string Hand;
    std::string Type;

    std::string toString() const { return "[GameValidationErrorModel]: Hand=" + Hand + ", Type=" + Type; }
    std::string className() const override { return "GameValidationErrorModel"; }
};

using GameValidationErrorModelPtr = std::shared_ptr<GameValidationErrorModel>;

} // namespace client::interfaces::general::model
