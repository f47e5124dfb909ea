/*
 * Translates a slot configuration into reel strips and payline floors held as numbers, and can
 * check beforehand whether a configuration allows that. The check and the constructor share
 * floorsOf and the same treatment of the reel count, so the check judges the very floors that the
 * constructor would store. The constructor itself reports nothing and fills gaps with empty strips
 * or floor 0.
 */
#include "slotgame/common/models/SlotCommonStaticModel.h"

#include "platform/number/NumberText.h"
#include "slotcommon/games/slot/common/logic/imp/models/SlotCommonConfigModel.h"

#include <string_view>

namespace common::models {

namespace {

using games::slot::common::logic::imp::models::SlotCommonConfigModel;

// Gives an empty strip when any level on the way to the reel's symbols is missing.
slot::model::ReelStrip stripOf(const SlotCommonConfigModel& config, std::size_t reel) {
    slot::model::ReelStrip strip;
    if (!config.ReelSet || !config.ReelSet->Reels || reel >= config.ReelSet->Reels->size()) {
        return strip;
    }
    const auto& model = (*config.ReelSet->Reels)[reel];
    if (!model || !model->ReelConfiguration) {
        return strip;
    }
    strip.reserve(model->ReelConfiguration->size());
    for (const std::string& symbol : *model->ReelConfiguration) {
        strip.push_back(platform::number::toInt32(symbol));
    }
    return strip;
}

// The first numReels parts of "f0|f1|..."; a missing part is floor 0.
std::vector<std::int32_t> floorsOf(std::string_view text, std::int32_t numReels) {
    // The count must not be negative, since the cast would turn it into a huge size; both callers
    // raise it to 0 first. For 5 reels "1|0|2" gives 1, 0, 2, 0, 0, and for 2 reels just 1, 0.
    std::vector<std::int32_t> floors(static_cast<std::size_t>(numReels), 0);
    std::size_t start = 0;
    for (std::size_t reel = 0; reel < floors.size() && start <= text.size(); ++reel) {
        const std::size_t bar = text.find('|', start);
        // For the last part bar is npos, and substr cuts the oversized length at the end of the
        // text.
        floors[reel] = platform::number::toInt32(text.substr(start, bar - start));
        if (bar == std::string_view::npos) {
            break;
        }
        start = bar + 1;
    }
    return floors;
}

} // namespace

SlotCommonStaticModel::SlotCommonStaticModel(const SlotCommonConfigModel& config,
                                             std::optional<std::vector<std::int32_t>> floorCounts)
    : _numReels(config.NumberOfReels > 0 ? config.NumberOfReels : 0),
      _numVisibleSymbols(config.VisibleSymbols), _numSymbols(config.NumberOfSymbols),
      _floorCounts(std::move(floorCounts)) {
    // Adds one strip per reel even when it is empty, so that an index into _reelSymbols remains
    // the reel number.
    for (std::int32_t reel = 0; reel < _numReels; ++reel) {
        _reelSymbols.push_back(stripOf(config, static_cast<std::size_t>(reel)));
    }
    if (config.ListOfPaylines) {
        for (const auto& payline : *config.ListOfPaylines) {
            // A null payline still gets its entry, which keeps the line indexes equal to those of
            // the configuration's list.
            _winLines.push_back(
                floorsOf(payline && payline->ReelFloorList ? *payline->ReelFloorList : "", _numReels));
        }
    }
}

// Gives the first fault found, strips before paylines. Strips beyond NumberOfReels are not looked
// at.
std::optional<std::string> SlotCommonStaticModel::configurationFault(const SlotCommonConfigModel& config) {
    const std::int32_t numReels = config.NumberOfReels > 0 ? config.NumberOfReels : 0;
    for (std::int32_t reel = 0; reel < numReels; ++reel) {
        const auto& reels = config.ReelSet ? config.ReelSet->Reels : nullptr;
        const auto index = static_cast<std::size_t>(reel);
        if (!reels || index >= reels->size() || !(*reels)[index] || !(*reels)[index]->ReelConfiguration) {
            return "the reel set has no strip for reel " + std::to_string(reel) + " of " +
                   std::to_string(numReels);
        }
    }
    if (config.ListOfPaylines) {
        for (const auto& payline : *config.ListOfPaylines) {
            const std::string text = payline && payline->ReelFloorList ? *payline->ReelFloorList : "";
            for (const std::int32_t floor : floorsOf(text, numReels)) {
                // With 3 visible rows the floors 0 to 2 pass and 3 is a fault.
                if (floor >= config.VisibleSymbols) {
                    return "payline " + (payline && payline->Id ? *payline->Id : std::string("?")) +
                           " names row " + std::to_string(floor) + " of " +
                           std::to_string(config.VisibleSymbols);
                }
            }
        }
    }
    return std::nullopt;
}

// A list shorter than the reels is allowed: with counts 3 and 4, reel 1 has 4 floors and reel 2
// falls back to the visible symbols.
std::int32_t SlotCommonStaticModel::getNumFloors(std::int32_t reel) const {
    if (_floorCounts && reel >= 0 && static_cast<std::size_t>(reel) < _floorCounts->size()) {
        return (*_floorCounts)[static_cast<std::size_t>(reel)];
    }
    return _numVisibleSymbols;
}

} // namespace common::models
