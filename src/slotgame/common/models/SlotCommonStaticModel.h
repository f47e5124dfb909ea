#pragma once

#include "reels/slot/model/ISlotStaticModel.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace games::slot::common::logic::imp::models {
class SlotCommonConfigModel;
}

namespace common::models {

// The static description of the base game's reels, read from its configuration: strips as
// symbol ids, and each payline's floor on every reel (negative where the line does not touch it).
class SlotCommonStaticModel : public slot::model::ISlotStaticModel {
public:
    // The configuration must list a strip for each of its reels (the configuration check refuses
    // one that does not); reels it lacks are left empty.
    explicit SlotCommonStaticModel(
        const games::slot::common::logic::imp::models::SlotCommonConfigModel& config,
        std::optional<std::vector<std::int32_t>> floorCounts = std::nullopt);

    std::int32_t numReels() const override { return _numReels; }
    std::int32_t numVisibleSymbols() const override { return _numVisibleSymbols; }
    std::int32_t numSymbols() const override { return _numSymbols; }
    const std::vector<slot::model::ReelStrip>& reelSymbols() const override { return _reelSymbols; }
    const std::vector<std::vector<std::int32_t>>& winLines() const override { return _winLines; }
    // The given count of that reel, else the visible rows.
    std::int32_t getNumFloors(std::int32_t reel) const override;

    // Why the configuration cannot describe its reels: a reel of NumberOfReels without a strip,
    // or a payline floor below the window; none when it can. A negative floor is a reel that
    // the line does not touch.
    static std::optional<std::string>
    configurationFault(const games::slot::common::logic::imp::models::SlotCommonConfigModel& config);

private:
    std::int32_t _numReels;
    std::int32_t _numVisibleSymbols;
    std::int32_t _numSymbols;
    std::vector<slot::model::ReelStrip> _reelSymbols;
    std::vector<std::vector<std::int32_t>> _winLines;
    std::optional<std::vector<std::int32_t>> _floorCounts;
};

} // namespace common::models
