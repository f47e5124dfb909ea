/*
 * Reads the launch configuration answer into a single model. Launch settings come from attributes
 * of the command element, while the content's name, ids and description come from its first
 * "ContentInfo" child. The whole read runs inside guardedRead with this file's logger.
 */
#include "session/client/lobby/msg/ContentLaunchConfigurationMsg.h"

#include "foundation/logging/Logger.h"
#include "session/client/general/msg/ReadingRules.h"

namespace client::lobby::msg {

namespace {

using general::msg::ReadingRules;

logging::Logger& logger() {
    static const auto instance =
        logging::Logger::getLogger("net.Lumora.online.client.lobby.msg.ContentLaunchConfigurationMsg");
    return *instance;
}

} // namespace

interfaces::lobby::model::ContentLaunchConfigurationModelPtr
ContentLaunchConfigurationMsg::getContentLaunchConfigurationModel() const {
    return guardedRead(logger(), [this] {
        const auto command = commandElement(CONTENT_LAUNCH_CONF_MESSAGE_TYPE);
        auto model = std::make_shared<interfaces::lobby::model::ContentLaunchConfigurationModel>();
        model->startupClass = text(command, CONTENT_LAUNCH_CONF_STARTUP_CLASS);
        model->communicationSettings = text(command, CONTENT_LAUNCH_CONF_COMMUNICATION_SETTINGS);
        model->launchUrl = text(command, CONTENT_LAUNCH_CONF_LAUNCH_URL);
        model->contentInstanceId =
            ReadingRules::wholeDecimal(text(command, CONTENT_LAUNCH_CONF_CONTENT_INSTANCE_ID));
        // Both toolbar settings are kept as whole numbers, unlike Failover below, which is
        // converted to a flag.
        model->showMenuToolbar =
            ReadingRules::wholeNumber(text(command, CONTENT_LAUNCH_CONF_SHOW_MENU_TOOLBAR));
        model->hideUserToolbar =
            ReadingRules::wholeNumber(text(command, CONTENT_LAUNCH_CONF_HIDE_USER_TOOLBAR));
        model->failover(ReadingRules::flag(text(command, CONTENT_LAUNCH_CONF_FAILOVER)));
        // The info object is used without being created here, so a newly made model must already
        // own one.
        auto& info = *model->info;
        // The ids are zeroed before the child is looked for, which settles their values when there
        // is no "ContentInfo".
        info.contentId = 0;
        info.configuredContentId = 0;
        // The chat server is an attribute of the command itself, so it is filled in even when the
        // child is absent.
        info.chatServer = text(command, CONTENT_LAUNCH_CONF_CHAT_SERVER);
        // Only the first "ContentInfo" counts. With two of them carrying ContentId 7 and 9, the
        // model gets 7.
        const auto infos = command.elements(ContentInfoMsg::CONTENT_INFO_MESSAGE_TYPE);
        if (!infos.empty()) {
            const auto& element = infos.front();
            info.name = text(element, ContentInfoMsg::CONTENT_INFO_NAME);
            info.contentId = ReadingRules::wholeDecimal(text(element, ContentInfoMsg::CONTENT_INFO_ID));
            info.configuredContentId =
                ReadingRules::wholeDecimal(text(element, ContentInfoMsg::CONFIGURED_CONTENT_INFO_ID));
            info.description = text(element, ContentInfoMsg::CONTENT_INFO_DESCRIPTION);
        }
        return model;
    });
}

} // namespace client::lobby::msg
