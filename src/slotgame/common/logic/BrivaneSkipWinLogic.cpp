/*
 * Puts a skip button on the panel's primary stack while the win presentation permits it. The panel
 * controller has to arrive first, because the button is created then; each ALLOW_SKIP_WIN flag
 * afterwards shows or removes it. A click only raises ACTIVATE_SKIP_WIN, and the win animation
 * logic does the skipping.
 */
#include "slotgame/common/logic/BrivaneSkipWinLogic.h"

#include "foundation/logging/Logger.h"
#include "mvc/games/common/mvc/logic/LogicActions.h"
#include "platform/sound/Sound.h"
#include "slotgame/buttonstack/ButtonProxy.h"
#include "slotgame/buttonstack/ButtonStack.h"
#include "slotgame/buttonstack/PanelController.h"
#include "slotgame/common/actions/BrivaneActionCreator.h"
#include "slotgame/common/localization/BrivaneLocalization.h"
#include "slotgame/components/panel/PanelButton.h"

namespace common::logic {

using actions::BrivaneActionCreator;

namespace {
constexpr const char* SKIP_WIN_LABEL = "skipWin";
constexpr const char* NO_PANEL = "skip win allowed before the panel handed over its button, ignored";

std::shared_ptr<logging::Logger> logger() {
    return logging::Logger::getLogger("net.lumora.online.brivane.common.logic.BrivaneSkipWinLogic");
}
} // namespace

BrivaneSkipWinLogic::BrivaneSkipWinLogic(online::mvc::client::interfaces::logic::ILogicFactory* logicFactory)
    : LogicBase(logicFactory) {}

BrivaneSkipWinLogic::~BrivaneSkipWinLogic() = default;

void BrivaneSkipWinLogic::handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                                       const online::mvc::client::interfaces::actions::InjectedData*) {
    if (actionId == BrivaneActionCreator::SET_PANEL_CONTROLLER) {
        setPanelController(std::dynamic_pointer_cast<buttonstack::PanelController>(model));
    } else if (actionId == BrivaneActionCreator::ALLOW_SKIP_WIN) {
        if (auto allowed = std::dynamic_pointer_cast<platform::Flag>(model)) {
            allowSkipWin(allowed->value());
        }
    }
}

void BrivaneSkipWinLogic::setPanelController(
    const std::shared_ptr<buttonstack::PanelController>& controller) {
    panelController = controller;
    // The click handler captures this, so the button must not outlive the logic; it is owned here
    // and released in destroy.
    _skipWinButton = std::make_unique<buttonstack::ButtonProxy>(
        [this] { onSkipWinClicked(); }, localization::BrivaneLocalization::translate(SKIP_WIN_LABEL), true,
        true, false);
}

void BrivaneSkipWinLogic::allowSkipWin(bool allowed) {
    // The win animation logic sends false at the end of every foreground presentation, even when
    // the button was not shown, so repeated values must do nothing.
    if (allowed == skipWinEnabled) {
        return;
    }
    // Checked before skipWinEnabled changes: a request that comes too early leaves the flag alone,
    // and the same request can succeed once the panel is there.
    if (!_skipWinButton || !panelController || !panelController->primaryButtonStack) {
        logger()->warning(NO_PANEL);
        return;
    }
    skipWinEnabled = allowed;
    if (allowed) {
        panelController->primaryButtonStack->activate(*_skipWinButton);
    } else {
        buttonstack::ButtonStack::deactivate(*_skipWinButton);
    }
}

void BrivaneSkipWinLogic::onSkipWinClicked() {
    // There may be no click sound, and the skip is raised all the same.
    if (const auto& sound = components::panel::PanelButton::clickSound()) {
        sound->play();
    }
    games::common::mvc::logic::raiseAction(getLogicFactory(), BrivaneActionCreator::ACTIVATE_SKIP_WIN,
                                           nullptr);
}

void BrivaneSkipWinLogic::destroy() {
    // The button goes first, while the panel controller is still held, because it leaves the stack
    // as it is destroyed.
    _skipWinButton.reset();
    panelController.reset();
    LogicBase::destroy();
}

} // namespace common::logic
