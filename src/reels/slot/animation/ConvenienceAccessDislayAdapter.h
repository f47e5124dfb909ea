#pragma once

#include "reels/slot/animation/IReelWindowDisplayAdapter.h"

namespace slot::animation {

// The base of decorating adapters: the (reel, floor) forms go through one reused cell record
// to the record forms, so a subclass overrides only those. What it does not override throws
// std::logic_error "method not supported".
class ConvenienceAccessDislayAdapter : public IReelWindowDisplayAdapter {
public:
    utils::Callable<> setChild(const platform::display::DisplayObjectPtr& displayObject, std::int32_t reel,
                               std::int32_t floor) override;
    utils::Callable<> setChildAt(const platform::display::DisplayObjectPtr& displayObject,
                                 const model::SymbolPos& pos) override;
    void removeChild(std::int32_t reel, std::int32_t floor) override;
    void removeChildAt(const model::SymbolPos& pos) override;
    void removeChildrenOnReel(std::int32_t reel) override;
    void removeAllChildren() override;
    platform::display::DisplayObjectPtr getChild(std::int32_t reel, std::int32_t floor) override;
    platform::display::DisplayObjectPtr getChildAt(const model::SymbolPos& pos) override;

private:
    const model::SymbolPos& cell(std::int32_t reel, std::int32_t floor);

    model::SymbolPos _pos;
};

} // namespace slot::animation
