/*
 * Hands out one shared serializer; the function-local static is built once, even under concurrent
 * first calls.
 */
#include "slotcommon/games/slot/common/protocol/SlotProtocol.h"

namespace games::slot::common::protocol {

const std::shared_ptr<SlotSerializationUtil>& SlotProtocol::xmlSerializationUtil() {
    static const auto serializer = std::make_shared<SlotSerializationUtil>();
    return serializer;
}

} // namespace games::slot::common::protocol
