/*
 * Adds two steps to the inherited configuration handling: the denomination is logged before it is
 * passed on unchanged, and a base game configuration is checked for faults. A fault surfaces as an
 * ActionError thrown to the caller.
 */
#include "slotgame/common/logic/BrivaneGameConfigurationLogic.h"

#include "foundation/logging/Logger.h"
#include "mvc/online/mvc/client/interfaces/actions/ActionError.h"
#include "platform/number/NumberText.h"
#include "slotcommon/games/slot/common/logic/imp/models/SlotCommonConfigModel.h"
#include "slotcommon/games/slot/common/logic/imp/types/SlotCommonGameType.h"
#include "slotgame/common/models/SlotCommonStaticModel.h"

namespace common::logic {

namespace {
std::shared_ptr<logging::Logger> logger() {
    return logging::Logger::getLogger("net.lumora.online.brivane.common.logic.BrivaneGameConfigurationLogic");
}
} // namespace

void BrivaneGameConfigurationLogic::setDenomination(double denom) {
    auto log = logger();
    // The level is asked first so that the text is not built when info logging is off.
    if (log->isInfoEnabled()) {
        log->info("setDenomination invoked. Denom = " + platform::number::toString(denom));
    }
    CommonConfigurationLogic::setDenomination(denom);
}

void BrivaneGameConfigurationLogic::checkSlotConfiguration(
    const games::slot::common::logic::imp::models::SlotCommonConfigModel& config) {
    // The reels and lines of every game view are built from the base game's configuration.
    if (config.GameType != games::slot::common::logic::imp::types::SlotCommonGameType::BASE) {
        // Configurations of other game types are accepted here unchecked.
        return;
    }
    // An empty result means that no fault was found; otherwise its content becomes the argument of
    // the error.
    if (auto fault = models::SlotCommonStaticModel::configurationFault(config)) {
        throw online::mvc::client::interfaces::actions::ActionError(*fault);
    }
}

} // namespace common::logic
