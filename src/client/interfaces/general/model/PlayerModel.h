/*
 * Plain data records for a table's player and the player's avatar, with defaults that describe a
 * record not yet filled in. The player holds its avatar through a shared pointer that stays null
 * until one is set, so it needs a test before use.
 */
#pragma once

#include "platform/Object.h"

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
    void addAvatarPartItem(std::int32_t partId) { _avatarPart.push_back(partId); }

    std::string className() const override { return "AvatarModel"; }

private:
    std::vector<std::int32_t> _avatarPart;
};

using AvatarModelPtr = std::shared_ptr<AvatarModel>;

// One player of a table.
class PlayerModel : public platform::Object {
public:
    std::int32_t id = 0;
    // NaN marks an id that is not set. It compares unequal even to itself, so test with
    // std::isnan, not ==.
    double ExternalId = std::numeric_limits<double>::quiet_NaN();
    std::string username;
    std::string name;
    std::string surname;
    bool sittingPlayer = false;
    std::string changeType;
    std::string positionId;
    AvatarModelPtr avatar;
    std::int32_t AvatarPosition = 0;

    std::string className() const override { return "PlayerModel"; }
};

using PlayerModelPtr = std::shared_ptr<PlayerModel>;

} // namespace client::interfaces::general::model
