/*
 * Describes a player and the player's avatar as passive data, with a log text for each. The player
 * holds its avatar by shared pointer, so several holders can see the same avatar and any change to
 * it, and the player's toString() embeds the avatar's own text.
 */
#pragma once

#include "platform/Object.h"
#include "platform/number/NumberText.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace client::interfaces::general::model {

// The avatar of one player.
class AvatarModel : public platform::Object {
public:
    std::int32_t predefinedAvatarId = 0;
    std::string predefinedAvatarImageUrl;

    const std::vector<std::int32_t>& avatarPart() const { return _avatarPart; }
    // Appends without a check, so part ids keep their order and their repeats.
    void addAvatarPartItem(std::int32_t partId) { _avatarPart.push_back(partId); }

    std::string toString() const {
        // The part ids are left out of this text.
        return "Avatar model. \n\tPredefinedAvatarId = " + std::to_string(predefinedAvatarId) +
               ", \n\tpredefinedAvatarImageUrl = " + predefinedAvatarImageUrl;
    }

    std::string className() const override { return "AvatarModel"; }

private:
    std::vector<std::int32_t> _avatarPart;
};

using AvatarModelPtr = std::shared_ptr<AvatarModel>;

// One player of a table.
class PlayerModel : public platform::Object {
public:
    std::int32_t id = 0;
    // NaN marks an external id not yet set, unlike id, whose start value 0 is an ordinary number.
    double ExternalId = std::numeric_limits<double>::quiet_NaN();
    std::string username;
    std::string name;
    std::string surname;
    bool sittingPlayer = false;
    std::string changeType;
    std::string positionId;
    AvatarModelPtr avatar;
    std::int32_t AvatarPosition = 0;

    std::string toString() const {
        // A player without an avatar prints "avatar=null"; with one, the text spans several lines.
        return "[PlayerModel]: id=" + std::to_string(id) +
               ", externalId=" + platform::number::toString(ExternalId) + ", username=" + username +
               ", name=" + name + ", surname=" + surname +
               ", sittingPlayer=" + (sittingPlayer ? "true" : "false") + ", changeType=" + changeType +
               ", positionId=" + positionId + ", avatar=" + (avatar ? avatar->toString() : "null") +
               ", avatarPosition=" + std::to_string(AvatarPosition);
    }

    std::string className() const override { return "PlayerModel"; }
};

using PlayerModelPtr = std::shared_ptr<PlayerModel>;

} // namespace client::interfaces::general::model
