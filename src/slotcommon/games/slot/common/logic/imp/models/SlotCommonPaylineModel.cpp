/*
 * Turns the configuration records into one-line texts. Missing strings, strips and reels are
 * written as "null", so incomplete records can still be printed. A reel set's text contains the
 * full text of each of its reels.
 */
#include "slotcommon/games/slot/common/logic/imp/models/SlotCommonPaylineModel.h"

namespace games::slot::common::logic::imp::models {

namespace {

std::string text(const std::optional<std::string>& value) {
    return value.value_or("null");
}
std::string flag(bool value) {
    return value ? "true" : "false";
}

// Joins the entries with commas: "1", "4", "1" gives "1,4,1". A missing strip gives "null", while
// an empty one gives an empty text.
std::string strip(const std::shared_ptr<std::vector<std::string>>& entries) {
    if (!entries) {
        return "null";
    }
    std::string joined;
    for (const std::string& entry : *entries) {
        joined += (joined.empty() ? "" : ",") + entry;
    }
    return joined;
}

} // namespace

std::string SlotCommonPaylineModel::toString() const {
    return "[SlotCommonPaylineModel]: Id=" + text(Id) + ", ReelFloorList=" + text(ReelFloorList);
}

std::string SlotCommonReelModel::toString() const {
    return "[SlotCommonReelModel]: ReelId=" + text(ReelId) + ", ReelSize=" + std::to_string(ReelSize) +
           ", ReelConfiguration=" + strip(ReelConfiguration) +
           ", SpinAnimationType=" + text(SpinAnimationType) +
           ", SpinAnimationDirection=" + text(SpinAnimationDirection) +
           ", SpinAnimationVelocity=" + text(SpinAnimationVelocity);
}

std::string SlotCommonReelSetModel::toString() const {
    std::string reels;
    for (const auto& reel : *Reels) {
        reels += (reels.empty() ? "" : ",") + (reel ? reel->toString() : "null");
    }
    // The number printed is the stored field, not the size of Reels, so the text shows both when
    // they differ.
    return "[SlotCommonReelSetModel]: NumberOfReelsInReelSet=" + std::to_string(NumberOfReelsInReelSet) +
           ", Reels=" + reels;
}

std::string SlotCommonSymbolModel::toString() const {
    return "[SlotCommonSymbolModel]: Id=" + text(Id) + ", Name=" + text(Name) + ", IsWild=" + flag(IsWild) +
           ", IsScatter=" + flag(IsScatter) + ", Multiplier=" + std::to_string(Multiplier);
}

} // namespace games::slot::common::logic::imp::models
