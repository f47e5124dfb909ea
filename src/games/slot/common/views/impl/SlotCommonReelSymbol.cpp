/*
 * Swaps a reel symbol's still and moving pictures inside one graphics container. startAnimation
 * and stopAnimation mirror each other, and their contains checks keep a repeated call from adding
 * or removing a picture twice. Without a container, adding and removing do nothing.
 */
#include "games/slot/common/views/impl/SlotCommonReelSymbol.h"

#include "platform/display/MovieClip.h"

namespace games::slot::common::views::impl {

SlotCommonReelSymbol::SlotCommonReelSymbol(
    std::shared_ptr<platform::display::DisplayObjectContainer> symbolMovie)
    : _symbolGraphics(std::move(symbolMovie)) {
    if (_symbolGraphics) {
        addChild(_symbolGraphics);
    }
}

// The picture that comes is added before the one that goes is removed, so the symbol never
// shows an empty cell.
void SlotCommonReelSymbol::startAnimation() {
    // A playing clip changes from frame to frame, so a cached bitmap would have to be redrawn each
    // time; stopAnimation turns the cache on again for the still picture.
    setCacheAsBitmap(false);
    // A clip already on display is not sent back to frame 1, so a second start does not interrupt
    // it.
    if (DynamicPicture && !contains(*DynamicPicture)) {
        DynamicPicture->gotoAndPlay(1);
        addPicture(DynamicPicture);
    }
    if (StaticPicture && contains(*StaticPicture)) {
        removePicture(StaticPicture);
    }
}

void SlotCommonReelSymbol::stopAnimation() {
    setCacheAsBitmap(true);
    if (StaticPicture && !contains(*StaticPicture)) {
        addPicture(StaticPicture);
    }
    if (DynamicPicture && contains(*DynamicPicture)) {
        // Stopped before it is taken off, so that the clip does not play on unseen.
        DynamicPicture->gotoAndStop(1);
        removePicture(DynamicPicture);
    }
}

void SlotCommonReelSymbol::addPicture(const std::shared_ptr<platform::display::DisplayObject>& picture) {
    if (_symbolGraphics) {
        _symbolGraphics->addChild(picture);
    }
}

void SlotCommonReelSymbol::removePicture(const std::shared_ptr<platform::display::DisplayObject>& picture) {
    if (_symbolGraphics) {
        _symbolGraphics->removeChild(picture);
    }
}

} // namespace games::slot::common::views::impl
