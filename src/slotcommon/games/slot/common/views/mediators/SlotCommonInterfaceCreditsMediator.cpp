/*
 * Shows the total bet or the total payout in a text element, as cash or as credits. Either total
 * action can reach an instance, and showTotal compares the element's id with the configured
 * placement to pick the one that belongs to it. Display mode actions change _useCredits and
 * _denom, which calculateDisplayValue reads when the next total arrives; the text already shown is
 * not recomputed.
 */
#include "slotcommon/games/slot/common/views/mediators/SlotCommonInterfaceCreditsMediator.h"

#include "foundation/client/util/Utils.h"
#include "foundation/logging/Logger.h"
#include "mvc/games/common/mvc/view/ElementText.h"
#include "platform/number/NumberText.h"
#include "slotcommon/games/slot/common/actions/SlotCommonActionsCreator.h"
#include "slotcommon/games/slot/common/views/SlotCommonViewsCreator.h"
#include "slotcommon/games/slot/common/views/mediators/MediatorActions.h"

namespace games::slot::common::views::mediators {

using actions::SlotCommonActionsCreator;

SlotCommonInterfaceCreditsMediator::SlotCommonInterfaceCreditsMediator()
    : _logger(logging::Logger::getLogger(
          "net.Lumora.online.games.slot.common.views.mediators.SlotCommonInterfaceCreditsMediator")) {}

void SlotCommonInterfaceCreditsMediator::setGuiInstance(const platform::ObjectPtr& gui) {
    _gui = std::dynamic_pointer_cast<online::mvc::client::interfaces::views::ITextGui>(gui);
    if (!_gui) {
        _logger->warning("incorrect gui type received. gui = " + games::common::mvc::view::elementText(gui));
    }
}

void SlotCommonInterfaceCreditsMediator::handleAction(
    const std::string& actionId, const platform::ObjectPtr& model,
    const online::mvc::client::interfaces::actions::InjectedData*) {
    if (actionId == SlotCommonActionsCreator::SET_TOTAL_PAYOUT_ACTION) {
        // Without a configured placement there is no id to compare, so the action is skipped.
        if (const auto& placement = SlotCommonViewsCreator::TOTAL_PAYOUT_Config) {
            showTotal(placement->Id, model);
        }
    } else if (actionId == SlotCommonActionsCreator::SET_TOTAL_BET_ACTION) {
        if (const auto& placement = SlotCommonViewsCreator::TOTAL_BET_Config) {
            showTotal(placement->Id, model);
        }
    } else {
        followDisplayMode(actionId, model, _useCredits, _denom);
    }
}

void SlotCommonInterfaceCreditsMediator::showTotal(const std::string& placementId,
                                                   const platform::ObjectPtr& model) {
    auto text = std::dynamic_pointer_cast<platform::Text>(model);
    // The total travels as Text, not as a Number; any other model leaves the shown value alone.
    if (!_gui || !text || _gui->Id() != placementId) {
        return;
    }
    _gui->setText(calculateDisplayValue(text->value()));
}

std::string SlotCommonInterfaceCreditsMediator::calculateDisplayValue(const std::string& val) const {
    double shown = platform::number::toNumber(val);
    // With _denom 0.25 a total of 5 gives 5 / 0.25 = 20 credits; a zero _denom skips the division
    // and the amount is shown as it came, unrounded.
    if (_useCredits && _denom != 0) {
        shown = ::client::util::Utils::roundValue(shown / _denom, 1);
    }
    return platform::number::toString(shown);
}

} // namespace games::slot::common::views::mediators
