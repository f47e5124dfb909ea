#pragma once

#include "slotcommon/games/slot/common/protocol/SlotSerializationUtil.h"

#include <memory>

namespace games::slot::common::protocol {

// The slot protocol's shared serializer, built the first time it is asked for and kept for the
// life of the process, for every game started in it.
class SlotProtocol {
public:
    static const std::shared_ptr<SlotSerializationUtil>& xmlSerializationUtil();
};

} // namespace games::slot::common::protocol
