/*
 * Keeps a bitmap of the layer's size inside the view's sprite, wipes it when the hide action comes
 * and hands out its holder by property name. setGuiInstance builds the bitmap and the holder, so
 * before that call hiding does nothing and the graphics property reads null. destroy drops the
 * references to the sprite, the bitmap and the holder.
 */
#include "slotcommon/games/slot/common/views/mediators/SlotCommonLinesMediator.h"

#include "foundation/logging/Logger.h"
#include "mvc/games/common/mvc/view/ElementText.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "slotcommon/games/slot/common/actions/SlotCommonActionsCreator.h"

namespace games::slot::common::views::mediators {

SlotCommonLinesMediator::SlotCommonLinesMediator()
    : _logger(logging::Logger::getLogger(
          "net.Lumora.online.games.slot.common.views.mediators.SlotCommonLinesMediator")) {}

SlotCommonLinesMediator::~SlotCommonLinesMediator() = default;

void SlotCommonLinesMediator::setGuiInstance(const platform::ObjectPtr& gui) {
    _gui = std::dynamic_pointer_cast<online::mvc::client::interfaces::views::ViewBaseSprite>(gui);
    if (!_gui) {
        _logger->warning("viewBaseSprite not provided as gui object. gui = " +
                         games::common::mvc::view::elementText(gui));
        return;
    }
    // Alpha is on and the fill colour is 0, so the layer starts out fully transparent.
    _bitmapData = std::make_shared<platform::display::BitmapData>(LAYER_WIDTH, LAYER_HEIGHT, true, 0);
    _bitmapHolder = std::make_shared<platform::display::Bitmap>(_bitmapData);
    _gui->addChild(_bitmapHolder);
}

void SlotCommonLinesMediator::handleAction(const std::string& actionId, const platform::ObjectPtr&,
                                           const online::mvc::client::interfaces::actions::InjectedData*) {
    if (actionId == actions::SlotCommonActionsCreator::HIDE_ALL_PAYLINES_ACTION) {
        hideAllPaylines();
    } else {
        _logger->warning("Incorrect input model");
    }
}

void SlotCommonLinesMediator::hideAllPaylines() {
    // Null before a sprite was accepted and after destroy; a hide action at such a time has
    // nothing to wipe.
    if (!_bitmapData) {
        return;
    }
    // Colour 0 has zero alpha, so the fill erases the drawn lines instead of covering them.
    _bitmapData->fillRect({0, 0, double(LAYER_WIDTH), double(LAYER_HEIGHT)}, 0);
    _bitmapHolder->setBitmapData(_bitmapData);
}

platform::ObjectPtr SlotCommonLinesMediator::readProperty(const std::string& name) const {
    if (name == GRAPHICS_SOURCE) {
        return _bitmapHolder;
    }
    if (name == EXTERNAL_GRAPHIC) {
        return _externalGraphic;
    }
    // An unknown name reads as null, the same result as a property that holds nothing.
    return nullptr;
}

void SlotCommonLinesMediator::destroy() {
    MediatorBase::destroy();
    _gui.reset();
    _bitmapData.reset();
    _bitmapHolder.reset();
}

} // namespace games::slot::common::views::mediators
