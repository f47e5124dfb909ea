#include "slotcommon/games/slot/common/views/impl/SlotCommonReelSymbol.h"

#include "platform/display/MovieClip.h"

namespace games::slot::common::views::impl {

SlotCommonReelSymbol::SlotCommonReelSymbol(
    std::shared_ptr<platform::display::DisplayObjectContainer> symbolMovie)
    : _symbolGraphics(std::move(symbolMovie)) {}

void SlotCommonReelSymbol::startMVC(online::mvc::client::interfaces::views::IViewsFactory* viewsFactory) {
    ViewBaseVexel::startMVC(viewsFactory);
    attachSymbolGraphics();
}

// A display object can take children only once it is owned, so the symbol movie goes in at the
// start or at the first change of picture, whichever comes first.
void SlotCommonReelSymbol::attachSymbolGraphics() {
    if (_symbolGraphics && !contains(*_symbolGraphics)) {
        addChild(_symbolGraphics);
    }
}

// The picture that comes is added before the one that goes is removed, so the symbol never
// shows an empty cell.
void SlotCommonReelSymbol::startAnimation() {
    attachSymbolGraphics();
    setCacheAsBitmap(false);
    if (DynamicPicture && !contains(*DynamicPicture)) {
        DynamicPicture->gotoAndPlay(1);
        addPicture(DynamicPicture);
    }
    if (StaticPicture && contains(*StaticPicture)) {
        removePicture(StaticPicture);
    }
}

void SlotCommonReelSymbol::stopAnimation() {
    attachSymbolGraphics();
    setCacheAsBitmap(true);
    if (StaticPicture && !contains(*StaticPicture)) {
        addPicture(StaticPicture);
    }
    if (DynamicPicture && contains(*DynamicPicture)) {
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
