#pragma once

#include <memory>

#include "reels/slot/animation/IDisplayObjectFactory.h"

namespace slot::animation {

// The source factory's container with the background factory's picture for the same cell
// behind everything in it.
class BackgroundAdderDisplayObjectFactory : public IDisplayObjectFactory {
public:
    BackgroundAdderDisplayObjectFactory(std::shared_ptr<IDisplayObjectFactory> sourceFactory,
                                        std::shared_ptr<IDisplayObjectFactory> backgroundFactory)
        : sourceFactory(std::move(sourceFactory)), backgroundFactory(std::move(backgroundFactory)) {}

    // Throws std::invalid_argument when the source's object is not a container.
    platform::display::DisplayObjectPtr create(const model::SymbolPos& pos) override;

    std::shared_ptr<IDisplayObjectFactory> sourceFactory;
    std::shared_ptr<IDisplayObjectFactory> backgroundFactory;
};

} // namespace slot::animation
