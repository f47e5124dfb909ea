#pragma once

#include "reels/slot/model/ISlotStaticModel.h"

#include <string>

namespace pyrelle::model {

// The two bonus wheels as reels of one visible symbol each: index 0 the left wheel, 1 the right.
// Without strips it has no wheels at all.
class SlotCommonStaticModelBonus final : public slot::model::ISlotStaticModel {
public:
    // No wheels.
    SlotCommonStaticModelBonus() = default;
    // From the configuration parameter's value "left strip,right strip", each strip wheel
    // symbol ids joined by "|". The left strip's length is both strips' length: a missing or
    // short right strip and a field that is no whole number give 0, fields beyond are dropped.
    explicit SlotCommonStaticModelBonus(const std::string& value);

    std::int32_t numReels() const override { return static_cast<std::int32_t>(_strips.size()); }
    std::int32_t numVisibleSymbols() const override { return _strips.empty() ? 0 : 1; }
    std::int32_t getNumFloors(std::int32_t) const override { return numVisibleSymbols(); }
    std::int32_t numSymbols() const override;
    const std::vector<slot::model::ReelStrip>& reelSymbols() const override { return _strips; }
    // The wheels have no lines.
    const std::vector<std::vector<std::int32_t>>& winLines() const override { return _noLines; }

    // The wheel symbol at the position, read round the strip; -1 without that wheel.
    std::int32_t symbolAt(std::int32_t wheel, std::int32_t position) const;

private:
    std::vector<slot::model::ReelStrip> _strips;
    std::vector<std::vector<std::int32_t>> _noLines;
};

} // namespace pyrelle::model
