/*
 * Declares an adapter that pairs every placed picture with a background made for the same
 * position. It holds no record of positions itself: what is placed lives in the two wrapped
 * adapters. Both adapters and the factory must be set before a placement, because they are used
 * without a null test.
 */
#pragma once

#include <memory>

#include "reels/slot/animation/ConvenienceAccessDislayAdapter.h"
#include "reels/slot/animation/IDisplayObjectFactory.h"

namespace slot::animation {

// Puts a background from its factory on the background adapter under every picture that it
// places on the target adapter; removals go to the background first.
class AddBackgroundDisplayAdapter : public ConvenienceAccessDislayAdapter {
public:
    AddBackgroundDisplayAdapter(std::shared_ptr<IReelWindowDisplayAdapter> targetDisplayAdapter,
                                std::shared_ptr<IReelWindowDisplayAdapter> backgroundDisplayAdapter,
                                std::shared_ptr<IDisplayObjectFactory> factory);

    // The answer is the target adapter's callable; the background is already handled by then.
    utils::Callable<> setChildAt(const platform::display::DisplayObjectPtr& displayObject,
                                 const model::SymbolPos& pos) override;
    void removeChildAt(const model::SymbolPos& pos) override;
    void removeChildrenOnReel(std::int32_t reel) override;
    void removeAllChildren() override;
    platform::display::DisplayObjectPtr getChildAt(const model::SymbolPos& pos) override;

    const std::shared_ptr<IReelWindowDisplayAdapter>& targetDisplayAdapter() const { return _target; }
    // Swapping moves nothing: pictures on the old adapter stay there, and later removals and
    // lookups reach only the new one.
    void setTargetDisplayAdapter(std::shared_ptr<IReelWindowDisplayAdapter> adapter) {
        _target = std::move(adapter);
    }
    const std::shared_ptr<IReelWindowDisplayAdapter>& backgroundDisplayAdapter() const { return _background; }
    // Backgrounds already placed stay on the old adapter, out of reach of later removals made
    // here.
    void setBackgroundDisplayAdapter(std::shared_ptr<IReelWindowDisplayAdapter> adapter) {
        _background = std::move(adapter);
    }
    const std::shared_ptr<IDisplayObjectFactory>& factory() const { return _factory; }
    void setFactory(std::shared_ptr<IDisplayObjectFactory> factory) { _factory = std::move(factory); }

private:
    std::shared_ptr<IReelWindowDisplayAdapter> _target;
    std::shared_ptr<IReelWindowDisplayAdapter> _background;
    // Asked for a new background on every setChildAt, with the position as its argument.
    std::shared_ptr<IDisplayObjectFactory> _factory;
};

} // namespace slot::animation
