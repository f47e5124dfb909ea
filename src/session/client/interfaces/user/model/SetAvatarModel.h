#pragma once

#include "platform/Object.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace client::interfaces::user::model {

// The player's choice of an avatar: a predefined one and its parts.
class SetAvatarModel : public platform::Object {
public:
    std::int32_t predefinedAvatarId = 0;
    std::optional<std::string> avatarType;

    const std::vector<std::int32_t>& avatarParts() const { return _avatarParts; }
    void addAvatarPartItem(std::int32_t id) { _avatarParts.push_back(id); }

    std::string className() const override { return "SetAvatarModel"; }

private:
    std::vector<std::int32_t> _avatarParts;
};

} // namespace client::interfaces::user::model
