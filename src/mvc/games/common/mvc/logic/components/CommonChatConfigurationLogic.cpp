/*
 * Sets up a chat as a chain of actions, each step started by the answer to the one before: set-up
 * model, localization, content information, server information, and at last the chat GUI service.
 * The model is kept in _setUp between the steps, and a step that finds none does nothing. When the
 * service reports back, CHAT_GUI_SERVICE_READY is raised. Showing and hiding the window stand
 * outside the chain and need just the service.
 */
#include "mvc/games/common/mvc/logic/components/CommonChatConfigurationLogic.h"

#include "foundation/logging/Logger.h"
#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "session/client/interfaces/chatGUI/IChatGUIServices.h"

namespace games::common::mvc::logic::components {

using actions::CommonActionsCreator;

CommonChatConfigurationLogic::CommonChatConfigurationLogic(
    online::mvc::client::interfaces::logic::ILogicFactory* logicFactory)
    : LogicBaseC(logicFactory),
      _logger(logging::Logger::getLogger(
          "net.lumora.online.games.common.mvc.logic.components.CommonChatConfigurationLogic")) {}

void CommonChatConfigurationLogic::handleAction(
    const std::string& actionId, const platform::ObjectPtr& model,
    const online::mvc::client::interfaces::actions::InjectedData*) {
    _logger->fine("handleAction invoked. actionId = " + actionId);
    auto chatGui = Service<client::interfaces::chatGUI::IChatGUIServices>();
    if (actionId == CommonActionsCreator::CONFIGURE_CHAT_GUI_SERVICE) {
        // A model of another type clears the earlier set-up, so the later steps of the chain then
        // do nothing.
        _setUp = std::dynamic_pointer_cast<models::CommonChatLoadingConfigModel>(model);
        if (_setUp) {
            raise(CommonActionsCreator::CONFIGURE_CHAT_LOCALIZATION_SERVICE, _setUp);
        }
    } else if (actionId == CommonActionsCreator::CHAT_LOCALIZATION_SERVICE_READY) {
        if (_setUp) {
            raise(CommonActionsCreator::CONFIGURE_CONTENT_INFO, _setUp);
        }
    } else if (actionId == CommonActionsCreator::CHAT_SERVER_INFO_READY) {
        if (_setUp && chatGui) {
            // The callback holds the token weakly, because a shared copy would keep it alive after
            // destroy and defeat the test.
            std::weak_ptr<bool> alive = _alive;
            chatGui->configureChat(
                _setUp->ChatConfigModelInstance, _setUp->ChatExternalServer,
                [this, alive] {
                    // The token is tested before the logic is touched, since the service may call
                    // after the logic has gone.
                    if (alive.lock()) {
                        chatLoaded();
                    }
                },
                _setUp->ComponentRef, _setUp->InitialVisibility, _setUp->ConnectWhenLoaded);
        }
    } else if (actionId == CommonActionsCreator::SHOW_CHAT_WINDOW) {
        if (chatGui) {
            chatGui->showChatWindow();
        }
    } else if (actionId == CommonActionsCreator::HIDE_CHAT_WINDOW) {
        if (chatGui) {
            chatGui->hideChatWindow();
        }
    }
}

void CommonChatConfigurationLogic::chatLoaded() {
    _logger->fine("CommonChatConfigurationLogic.chatLoaded invoked");
    raise(CommonActionsCreator::CHAT_GUI_SERVICE_READY, nullptr);
}

void CommonChatConfigurationLogic::raise(const std::string& actionId, const platform::ObjectPtr& model) {
    if (auto* factory = getLogicFactory()) {
        factory->invokeAction(actionId, model);
    }
}

void CommonChatConfigurationLogic::destroy() {
    // Dropping the one shared token turns a callback still to come into a no-op, even while the
    // object itself lives on.
    _alive.reset();
    _setUp.reset();
    LogicBaseC::destroy();
}

} // namespace games::common::mvc::logic::components
