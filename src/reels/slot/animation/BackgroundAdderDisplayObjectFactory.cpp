/*
 * Builds a cell's picture by asking two factories for the same position, and returns the source's
 * own container, not a wrapper around it.
 */
#include "reels/slot/animation/BackgroundAdderDisplayObjectFactory.h"

#include <stdexcept>

#include "platform/display/DisplayObjectContainer.h"

namespace slot::animation {

platform::display::DisplayObjectPtr BackgroundAdderDisplayObjectFactory::create(const model::SymbolPos& pos) {
    const auto container =
        std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(sourceFactory->create(pos));
    // A null source picture fails the cast too, so it also throws.
    if (!container) {
        throw std::invalid_argument(
            "BackgroundAdderDisplayObjectFactory: the source picture is not a container");
    }
    // Having no background is allowed; the container then goes back unchanged.
    if (const auto background = backgroundFactory->create(pos)) {
        container->addChildAt(background, 0);
    }
    return container;
}

} // namespace slot::animation
