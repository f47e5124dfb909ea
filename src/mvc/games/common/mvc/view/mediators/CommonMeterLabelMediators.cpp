/*
 * Keeps two meter captions in step with the display mode as actions arrive. The credit meter's
 * mediator remembers the mode in a flag and writes its text from that flag, while the win meter's
 * mediator keeps no mode and writes one fixed text. Both need setGuiInstance to supply the text
 * element and let go of it in destroy.
 */
#include "mvc/games/common/mvc/view/mediators/CommonMeterLabelMediators.h"

#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"

namespace games::common::mvc::view::mediators {

using actions::CommonActionsCreator;
using online::mvc::client::interfaces::views::ITextGui;

void CommonCreditMeterLabelMediator::setGuiInstance(const platform::ObjectPtr& gui) {
    // An object of another type casts to null, and the later text updates are then skipped.
    _gui = std::dynamic_pointer_cast<ITextGui>(gui);
}

void CommonCreditMeterLabelMediator::handleAction(
    const std::string& actionId, const platform::ObjectPtr&,
    const online::mvc::client::interfaces::actions::InjectedData*) {
    if (actionId == CommonActionsCreator::USE_CREDITS_ACTION) {
        _useCredits = true;
    } else if (actionId == CommonActionsCreator::USE_CURRENCY_ACTION) {
        _useCredits = false;
    } else if (actionId == CommonActionsCreator::TOGGLE_METER_ACTION) {
        // The action names no target mode, so the result depends on the flag: from the initial
        // false, the first toggle shows "CREDITS:".
        _useCredits = !_useCredits;
    } else {
        // Leaving here keeps unrelated actions from replacing the drawn text before a mode was
        // chosen.
        return;
    }
    updateDisplay();
}

void CommonCreditMeterLabelMediator::updateDisplay() {
    if (_gui) {
        _gui->setText(_useCredits ? CREDITS_TEXT : CASH_TEXT);
    }
}

void CommonCreditMeterLabelMediator::destroy() {
    _gui.reset();
    MediatorBase::destroy();
}

void CommonWinMeterLabelMediator::setGuiInstance(const platform::ObjectPtr& gui) {
    _gui = std::dynamic_pointer_cast<ITextGui>(gui);
}

void CommonWinMeterLabelMediator::handleAction(
    const std::string& actionId, const platform::ObjectPtr&,
    const online::mvc::client::interfaces::actions::InjectedData*) {
    if (_gui && (actionId == CommonActionsCreator::USE_CREDITS_ACTION ||
                 actionId == CommonActionsCreator::USE_CURRENCY_ACTION)) {
        _gui->setText(WIN_TEXT);
    }
}

void CommonWinMeterLabelMediator::destroy() {
    _gui.reset();
    MediatorBase::destroy();
}

} // namespace games::common::mvc::view::mediators
