#pragma once

#include "reels/slot/animation/GraphicClass.h"
#include "reels/slot/animation/IDisplayObjectFactory.h"

namespace slot::animation {

// The same kind of picture for every cell; without a graphic class it makes none.
class StaticDisplayObjectFactory : public IDisplayObjectFactory {
public:
    explicit StaticDisplayObjectFactory(GraphicClass symbol = nullptr) : symbol(std::move(symbol)) {}

    platform::display::DisplayObjectPtr create(const model::SymbolPos& pos) override;

    GraphicClass symbol;
};

} // namespace slot::animation
