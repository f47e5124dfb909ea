#include "slotgame/common/logic/BrivaneGuiServicesLogic.h"

#include "gui/client/interfaces/gui/IGuiServices.h"
#include "mvc/online/mvc/client/interfaces/ClassSlots.h"

namespace common::logic {

namespace {
// Process-wide, and emptied at each game start, so that no game reads the service of the one
// before.
std::shared_ptr<::client::interfaces::gui::IGuiServices> guiService;
[[maybe_unused]] const bool startValuesKept =
    online::mvc::client::interfaces::ClassSlots::keepStartValues(guiService);
} // namespace

void BrivaneGuiServicesLogic::setService(online::mvc::client::interfaces::logic::InjectedService service) {
    LogicBaseC::setService(std::move(service));
    guiService = Service<::client::interfaces::gui::IGuiServices>();
}

std::shared_ptr<::client::interfaces::gui::IGuiServices> BrivaneGuiServicesLogic::GuiService() {
    return guiService;
}

} // namespace common::logic
