#pragma once

#include "platform/Object.h"

#include <cstdint>
#include <optional>
#include <string>

namespace client::interfaces::user::model {

// A ban of another player. ConfiguredContentId -1 means no content.
class BanUserModel : public platform::Object {
public:
    static constexpr const char* BAN_CHAT = "Ban from chat";
    static constexpr const char* BAN_VOICE = "Ban from chat (voice)";
    static constexpr const char* BAN_GAME = "Ban from current game";
    static constexpr const char* BAN_CONTENT = "Ban from current content";
    static constexpr const char* BAN_LIVE = "Ban from live games";

    std::int32_t Id = 0;
    std::string Type;
    bool BanFromContent = false;
    std::int32_t ConfiguredContentId = 0;
    std::int32_t Duration = 0;
    std::optional<std::string> Reason;

    std::string className() const override { return "BanUserModel"; }
};

} // namespace client::interfaces::user::model
