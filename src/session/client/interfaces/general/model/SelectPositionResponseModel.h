#pragma once

#include "platform/Object.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace client::interfaces::general::model {

// One table position in the server's answer to SelectPosition.
class PositionModel : public platform::Object {
public:
    std::string id;
    // The server's own word for the outcome; the client copies it.
    std::string status;

    std::string className() const override { return "PositionModel"; }
};

using PositionModelPtr = std::shared_ptr<PositionModel>;

// The server's answer to SelectPosition.
class SelectPositionResponseModel : public platform::Object {
public:
    // Absent until the first position is added.
    std::optional<std::vector<PositionModelPtr>> positions;

    void AddPosition(PositionModelPtr position) {
        if (!positions) {
            positions.emplace();
        }
        positions->push_back(std::move(position));
    }

    std::string className() const override { return "SelectPositionResponseModel"; }
};

using SelectPositionResponseModelPtr = std::shared_ptr<SelectPositionResponseModel>;

} // namespace client::interfaces::general::model
