/*
 * Builds the address record of a separate chat server from a "host:port" text and formats it for
 * logging, passing each number through one range check.
 */
#include "session/client/interfaces/chatGUI/model/ChatConfigModel.h"

#include "platform/number/NumberText.h"

#include <cmath>
#include <limits>
#include <string_view>

namespace client::interfaces::chatGUI::model {

namespace {

// A whole number that fits 32 bits, else 0.
std::int32_t int32Or0(double value) {
    // The range test must precede the cast, since converting an out-of-range double to an integer
    // is undefined; NaN and infinities give 0.
    return std::isfinite(value) && value >= std::numeric_limits<std::int32_t>::min() &&
                   value <= std::numeric_limits<std::int32_t>::max()
               ? static_cast<std::int32_t>(value)
               : 0;
}

} // namespace

std::optional<ChatExternalServerInfo>
ChatExternalServerInfo::fromText(const std::string& text, double contentId, double configuredContentId) {
    if (text.empty()) {
        return std::nullopt;
    }
    ChatExternalServerInfo info;
    info.contentId = int32Or0(contentId);
    info.configuredContentId = int32Or0(configuredContentId);
    const auto colon = text.find(':');
    // "chat:80" has its colon at 4, giving server "chat" and port 80. Without a colon, find
    // returns npos, so substr takes the whole text and port stays 0.
    info.server = text.substr(0, colon);
    if (colon != std::string::npos) {
        info.port = int32Or0(platform::number::parseInt(std::string_view(text).substr(colon + 1), 10));
    }
    return info;
}

std::string ChatExternalServerInfo::toString() const {
    return "TransportServiceInfo object: server=" + server + ", port=" + std::to_string(port) +
           ", configured content=" + std::to_string(configuredContentId) +
           ", contentID:" + std::to_string(contentId);
}

} // namespace client::interfaces::chatGUI::model
