/*
 * Holds the reel foreground for subclasses: setGuiInstance keeps the element if it is a
 * ViewBaseVexel and logs a warning otherwise, and destroy releases it after the base class has run
 * its own.
 */
#include "slotcommon/games/slot/common/views/mediators/SlotCommonReelForeMediator.h"

#include "foundation/logging/Logger.h"
#include "mvc/games/common/mvc/view/ElementText.h"

namespace games::slot::common::views::mediators {

SlotCommonReelForeMediator::SlotCommonReelForeMediator()
    : _logger(logging::Logger::getLogger(
          "net.Lumora.online.games.slot.common.views.mediators.SlotCommonReelForeMediator")) {}

void SlotCommonReelForeMediator::setGuiInstance(const platform::ObjectPtr& gui) {
    // Null after a failed cast, so a subclass has to check _gui before using it.
    _gui = std::dynamic_pointer_cast<online::mvc::client::interfaces::views::ViewBaseVexel>(gui);
    if (!_gui) {
        _logger->warning("ViewBaseVexel not provided as gui object. gui = " +
                         games::common::mvc::view::elementText(gui));
    }
}

void SlotCommonReelForeMediator::destroy() {
    MediatorBase::destroy();
    _gui.reset();
}

} // namespace games::slot::common::views::mediators
