/*
 * Masks attribute values in a message's XML, choosing them by attribute name.
 */
#include "client/session/MaskedMessageText.h"

#include <regex>

namespace client::session {

std::string MaskedMessageText::of(const interfaces::util::protocol::IMessagePtr& message) {
    return message ? of(message->getMessage().toXmlString()) : "null";
}

std::string MaskedMessageText::of(const std::string& xml) {
    // Matches names ending in Id or Guid or containing Session, case-sensitively: GameId="7"
    // becomes GameId="***".
    static const std::regex identifying(R"re(\b(\w*(?:Id|Guid|Session\w*))="[^"]*")re");
    return std::regex_replace(xml, identifying, "$1=\"***\"");
}

} // namespace client::session
