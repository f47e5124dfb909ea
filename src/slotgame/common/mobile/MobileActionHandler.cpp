/*
 * Passes a game's action type on to the action held by one shared instance, which is created on
 * the first getInstance call. A missing type appears as "null" only in the warning.
 */
#include "slotgame/common/mobile/MobileActionHandler.h"

#include "foundation/logging/Logger.h"

namespace common::mobile {

MobileActionHandler& MobileActionHandler::getInstance() {
    static MobileActionHandler instance;
    return instance;
}

void MobileActionHandler::doAction(const std::optional<std::string>& type) {
    if (!_mobileAction) {
        logging::Logger::getLogger("net.lumora.online.brivane.common.MobileActionHandler")
            ->warning("no mobile action is registered; " + type.value_or("null") + " is dropped");
        return;
    }
    _mobileAction->doAction(type);
}

} // namespace common::mobile
