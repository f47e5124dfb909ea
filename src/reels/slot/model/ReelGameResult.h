#pragma once

#include <memory>

#include "reels/slot/model/IReelGameResult.h"
#include "reels/slot/model/ISlotStaticModel.h"

namespace slot::model {

// Stop indexes over the strips of a static model. Each cell is computed on demand: the cell
// (reel r, floor f) shows strip_r[(pos_r + f) mod length_r], so the window runs past the end
// of the strip back to its start.
class ReelGameResult final : public IReelGameResult {
public:
    // Every stop index starts at 0.
    explicit ReelGameResult(std::shared_ptr<const ISlotStaticModel> slotStaticModel);

    std::vector<std::int32_t>& pos() override { return _pos; }
    const std::vector<std::int32_t>& pos() const override { return _pos; }
    // An empty strip for a reel the model does not have.
    const ReelStrip& getReelStrip(std::int32_t reel) const override;

    std::int32_t numReels() const override;
    std::int32_t getNumFloors(std::int32_t reel) const override;
    // Any stop index, also a negative one or one past the strip, wraps onto the strip; a reel
    // without a strip or without a stop index gives NO_SYMBOL.
    std::int32_t getSymbolAt(const SymbolPos& p) const override;
    using IReelWindow::getSymbolAt;

    const std::shared_ptr<const ISlotStaticModel>& slotStaticModel() const { return _slotStaticModel; }

private:
    std::shared_ptr<const ISlotStaticModel> _slotStaticModel;
    std::vector<std::int32_t> _pos;
};

} // namespace slot::model
