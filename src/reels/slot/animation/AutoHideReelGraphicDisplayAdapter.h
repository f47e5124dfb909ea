#pragma once

#include <memory>
#include <vector>

#include "reels/slot/animation/ConvenienceAccessDislayAdapter.h"
#include "reels/slot/spin/IReelGraphic.h"

namespace slot::animation {

// Hides the reel's rest picture under every cell it places a picture on, and allows it again
// when the cell, the reel or the whole window is cleared.
class AutoHideReelGraphicDisplayAdapter : public ConvenienceAccessDislayAdapter {
public:
    AutoHideReelGraphicDisplayAdapter(std::shared_ptr<IReelWindowDisplayAdapter> targetDisplayAdapter,
                                      std::vector<std::shared_ptr<spin::IReelGraphic>> reelGraphics);

    utils::Callable<> setChildAt(const platform::display::DisplayObjectPtr& displayObject,
                                 const model::SymbolPos& pos) override;
    void removeChildAt(const model::SymbolPos& pos) override;
    void removeChildrenOnReel(std::int32_t reel) override;
    void removeAllChildren() override;
    platform::display::DisplayObjectPtr getChildAt(const model::SymbolPos& pos) override;

    const std::shared_ptr<IReelWindowDisplayAdapter>& targetDisplayAdapter() const { return _target; }
    void setTargetDisplayAdapter(std::shared_ptr<IReelWindowDisplayAdapter> adapter) {
        _target = std::move(adapter);
    }
    const std::vector<std::shared_ptr<spin::IReelGraphic>>& reelGraphics() const { return _reelGraphics; }
    void setReelGraphics(std::vector<std::shared_ptr<spin::IReelGraphic>> graphics) {
        _reelGraphics = std::move(graphics);
    }

private:
    // Throws std::out_of_range for a reel without a graphic.
    spin::IReelGraphic& graphicOf(std::int32_t reel) const;

    std::shared_ptr<IReelWindowDisplayAdapter> _target;
    std::vector<std::shared_ptr<spin::IReelGraphic>> _reelGraphics;
};

} // namespace slot::animation
