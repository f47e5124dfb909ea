/*
 * Carries toolbar option changes over to the game's sound and help screen. One action is accepted;
 * its event's data value is reduced to a boolean and its data type picks the target. Sound goes to
 * the shared game-play controller, which exists only once a CommonSoundsCreator of that type was
 * constructed, and the help screen goes through the GUI services. Other data types are ignored.
 */
#include "mvc/games/common/mvc/logic/options/ExternalOptionsLogic.h"

#include "foundation/logging/Logger.h"
#include "gui/client/interfaces/gui/IGuiServices.h"
#include "gui/client/interfaces/gui/event/ToolbarEvent.h"
#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "mvc/games/common/mvc/logic/TruthValue.h"
#include "mvc/games/common/mvc/sound/CommonSoundsCreator.h"

namespace games::common::mvc::logic::options {

using client::interfaces::gui::event::ToolbarEvent;

ExternalOptionsLogic::ExternalOptionsLogic(
    online::mvc::client::interfaces::logic::ILogicFactory* logicFactory)
    : LogicBaseC(logicFactory),
      _logger(logging::Logger::getLogger(
          "net.lumora.online.games.common.mvc.logic.options.ExternalOptionsLogic")) {}

void ExternalOptionsLogic::handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                                        const online::mvc::client::interfaces::actions::InjectedData*) {
    if (actionId != actions::CommonActionsCreator::TOOLBAR_OPTION_CHANGED_ACTION) {
        return;
    }
    _logger->finer("toolbar option changed action invoked");
    auto option = std::dynamic_pointer_cast<ToolbarEvent>(model);
    if (!option) {
        return;
    }
    const bool value = truthValue(option->DataValue());
    const std::string shown = value ? "true" : "false";
    if (option->DataType() == ToolbarEvent::SOUND_ENABLED_ENUM) {
        _logger->finest("toolbar sound options changed. value = " + shown);
        // The controller may not have been created yet; the change is then dropped and not
        // remembered for later.
        if (auto gamePlay = sound::CommonSoundsCreator::SOUND_CONTROLLER_INSTANCE) {
            // The option says "enabled" but the controller takes "mute", hence the negation: true
            // gives setSoundOnMute(false). The ambience controller is not touched here.
            gamePlay->SoundController().setSoundOnMute(!value);
        }
    } else if (option->DataType() == ToolbarEvent::SHOW_ABOUT_BOX) {
        _logger->finest("show about box invoked" + shown);
        auto gui = Service<client::interfaces::gui::IGuiServices>();
        if (!gui) {
            return;
        }
        // The value selects between opening and closing, so one option type serves both
        // directions.
        if (value) {
            gui->ShowHelpScreen(nullptr, {}, "", "", true, std::nullopt, std::nullopt);
        } else {
            gui->hideHelpScreen();
        }
    }
}

} // namespace games::common::mvc::logic::options
