#pragma once

#include "platform/Object.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace games::slot::common::logic::imp::models {

// The parts of a game variation's configuration, as plain records. Lists are held by shared
// pointer: a variation that takes a part of the base game shares the base game's objects.

// One payline: its id and one row per reel, reel 0 first, joined by "|".
struct SlotCommonPaylineModel {
    std::optional<std::string> Id;
    std::optional<std::string> ReelFloorList;

    std::string toString() const;
};

// One reel: "Reel" and the server's id, and its strip of symbol ids, one per position.
struct SlotCommonReelModel {
    std::optional<std::string> ReelId;
    std::int32_t ReelSize = 0;
    std::shared_ptr<std::vector<std::string>> ReelConfiguration;
    std::optional<std::string> SpinAnimationType;
    std::optional<std::string> SpinAnimationDirection;
    std::optional<std::string> SpinAnimationVelocity;

    std::string toString() const;
};

// The reels of a variation; reel i is at position i. An object, so that a logic can hand it on
// as a property.
struct SlotCommonReelSetModel : platform::Object {
    std::int32_t NumberOfReelsInReelSet = 0;
    std::shared_ptr<std::vector<std::shared_ptr<SlotCommonReelModel>>> Reels =
        std::make_shared<std::vector<std::shared_ptr<SlotCommonReelModel>>>();

    std::string toString() const;
};

// One symbol; readers that look a symbol up by position take its id as a decimal number.
struct SlotCommonSymbolModel {
    std::optional<std::string> Id;
    std::optional<std::string> Name;
    bool IsWild = false;
    bool IsScatter = false;
    std::int32_t Multiplier = 0;

    std::string toString() const;
};

// One pay table row: the trigger text as the server gives it and the trigger symbols resolved
// from it, whose number is the number of symbols that pay and whose first is the paying symbol.
struct SlotCommonWinComboModel {
    std::optional<std::string> winComboType;
    std::optional<std::string> winComboId;
    std::vector<std::shared_ptr<SlotCommonSymbolModel>> winComboTrigger;
    std::optional<std::string> winComboTriggerString;
    double multiplier = 0;
};

using SlotCommonPaylineList = std::vector<std::shared_ptr<SlotCommonPaylineModel>>;
using SlotCommonSymbolList = std::vector<std::shared_ptr<SlotCommonSymbolModel>>;
using SlotCommonWinComboList = std::vector<std::shared_ptr<SlotCommonWinComboModel>>;

} // namespace games::slot::common::logic::imp::models
