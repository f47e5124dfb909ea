#pragma once

#include "platform/Object.h"
#include "slotcommon/games/slot/common/protocol/SlotSerializationUtil.h"

#include <memory>

namespace games::slot::common::protocol {

// A slot protocol reader as a value that actions can inject.
class SlotSerializationUtilRef : public platform::Object {
public:
    explicit SlotSerializationUtilRef(std::shared_ptr<SlotSerializationUtil> util) : util(std::move(util)) {}
    std::string className() const override { return "SlotSerializationUtil"; }

    std::shared_ptr<SlotSerializationUtil> util;
};

} // namespace games::slot::common::protocol
