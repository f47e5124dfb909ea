/*
 * Casts the element it is given to the disabling interface and switches that element off and on as
 * the two interface actions arrive. The methods share only the cast pointer, so an element has to
 * be set before an action can have an effect.
 */
#include "slotcommon/games/slot/common/views/mediators/SlotCommonInterfaceForegroundMediator.h"

#include "foundation/logging/Logger.h"
#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"

namespace games::slot::common::views::mediators {

using games::common::mvc::actions::CommonActionsCreator;

void SlotCommonInterfaceForegroundMediator::setGuiInstance(const platform::ObjectPtr& gui) {
    // A failed cast leaves the pointer null, which handleAction takes to mean that there is
    // nothing to switch.
    _gui = std::dynamic_pointer_cast<online::mvc::client::interfaces::views::IDisablingGui>(gui);
    if (!_gui) {
        static const auto logger = logging::Logger::getLogger(
            "net.Lumora.online.games.slot.common.views.mediators.SlotCommonInterfaceForegroundMediator");
        logger->warning("received gui is not IDisableGui");
    }
}

void SlotCommonInterfaceForegroundMediator::handleAction(
    const std::string& actionId, const platform::ObjectPtr&,
    const online::mvc::client::interfaces::actions::InjectedData*) {
    if (!_gui) {
        return;
    }
    if (actionId == CommonActionsCreator::DISABLE_INTERFACE_ACTION) {
        _gui->disable();
    } else if (actionId == CommonActionsCreator::ENABLE_INTERFACE_ACTION) {
        _gui->enable();
    }
}

} // namespace games::slot::common::views::mediators
