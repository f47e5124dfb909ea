#pragma once

#include "platform/Object.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::display {
class BitmapData;
}

namespace games::slot::common::actions::model {

// One requested line object. Id is the line's position from 0 in the configuration's payline
// list (the payline id of the outcomes), or the key of a line picture.
class SlotCommonCustomLineObjectModel : public platform::Object {
public:
    std::int32_t Id = 0;
    std::int32_t ReelId = 0;
    std::int32_t SymbolPosition = 0;
    std::optional<std::string> LineObjectType;
    // Milliseconds the painted lines stay; 0 or less keeps them until they are hidden.
    std::int32_t VisabilityTime = 0;
    std::optional<std::string> TriggerSymbolName;
    double WinAmount = 0;

    std::string className() const override { return "SlotCommonCustomLineObjectModel"; }
};

// A request to paint line objects, in list order.
class SlotCommonLineObjectsModel : public platform::Object {
public:
    using LineList = std::vector<std::shared_ptr<SlotCommonCustomLineObjectModel>>;

    std::shared_ptr<LineList> Lines;
    // The painter puts its own lines layer here before drawing; what a sender sets is ignored.
    std::shared_ptr<platform::display::BitmapData> Destination;

    // Appends, making the list on first use.
    void addLine(const std::shared_ptr<SlotCommonCustomLineObjectModel>& line) {
        if (!Lines) {
            Lines = std::make_shared<LineList>();
        }
        Lines->push_back(line);
    }

    std::string className() const override { return "SlotCommonLineObjectsModel"; }
};

} // namespace games::slot::common::actions::model
