#include "common/logic/BrivaneGuiServicesLogic.h"

#include "client/interfaces/gui/IGuiServices.h"
#include "online/mvc/client/interfaces/ClassSlots.h"

namespace common::logic {

std::shared_ptr<::client::interfaces::gui::IGuiServices> BrivaneGuiServicesLogic::_guiService;

namespace {
// Emptied at each game start, so that no game reads the service of the one before.
[[maybe_unused]] const bool startValuesKept =
    online::mvc::client::interfaces::ClassSlots::keepStartValues(BrivaneGuiServicesLogic::_guiService);
} // namespace

void BrivaneGuiServicesLogic::setService(online::mvc::client::interfaces::logic::InjectedService service) {
    LogicBaseC::setService(std::move(service));
    _guiService = Service<::client::interfaces::gui::IGuiServices>();
}

std::shared_ptr<::client::interfaces::gui::IGuiServices> BrivaneGuiServicesLogic::GuiService() {
    return _guiService;
}

} // namespace common::logic
