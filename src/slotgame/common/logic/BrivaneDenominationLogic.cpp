/*
 * Turns the number carried by SET_DENOMINATION_ACTION into a new shared Denomination and then
 * announces it. The object sits in a static field, so calculateDisplayValue works without an
 * instance of the logic.
 */
#include "slotgame/common/logic/BrivaneDenominationLogic.h"

#include "mvc/games/common/mvc/logic/LogicActions.h"
#include "mvc/online/mvc/client/interfaces/ClassSlots.h"
#include "slotgame/common/actions/BrivaneActionCreator.h"

namespace common::logic {

using actions::BrivaneActionCreator;

std::shared_ptr<const models::Denomination> BrivaneDenominationLogic::denomination;

namespace {
// Nothing reads the bool; it exists so that the call runs during static initialisation.
[[maybe_unused]] const bool startValuesKept =
    online::mvc::client::interfaces::ClassSlots::keepStartValues(BrivaneDenominationLogic::denomination);
}

void BrivaneDenominationLogic::handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                                            const online::mvc::client::interfaces::actions::InjectedData*) {
    if (actionId != BrivaneActionCreator::SET_DENOMINATION_ACTION) {
        return;
    }
    auto value = std::dynamic_pointer_cast<platform::Number>(model);
    // A model that is not a Number leaves the current denomination in place and announces nothing.
    if (!value) {
        return;
    }
    denomination =
        std::make_shared<const models::Denomination>(models::Denomination::factorOf(value->value()));
    // Raised after the assignment, so that a handler reading the static field finds the new
    // denomination.
    games::common::mvc::logic::raiseAction(getLogicFactory(), BrivaneActionCreator::DENOMINATION_CHANGED,
                                           nullptr);
}

std::string BrivaneDenominationLogic::calculateDisplayValue(double money) {
    return denomination ? denomination->calculateDisplayValue(money) : std::string();
}

} // namespace common::logic
