/*
 * Tells a content location on disk from a web address or an empty one, for which it gives none.
 */
#include "slotgame/common/view/LocalContent.h"

#include "foundation/params/MobileParameter.h"

namespace common::view {

std::optional<std::string> localContentFolder() {
    const std::string& location = params::MobileParameter::CONTENT_LOCATION;
    // rfind from position 0 matches only a prefix.
    if (location.empty() || location.rfind("http://", 0) == 0 || location.rfind("https://", 0) == 0) {
        return std::nullopt;
    }
    return location;
}

} // namespace common::view
