#pragma once

#include "session/client/interfaces/lobby/model/ContentLaunchConfigurationModel.h"
#include "session/client/lobby/msg/LobbyServiceMsg.h"

namespace client::lobby::msg {

// The server's answer to a content launch: the launch configuration, with its "ContentInfo" child.
class ContentLaunchConfigurationMsg : public LobbyServiceMsg {
public:
    static constexpr const char* CONTENT_LAUNCH_CONF_MESSAGE_TYPE = "ContentLaunchConfiguration";
    static constexpr const char* CONTENT_LAUNCH_CONF_STARTUP_CLASS = "StartupClass";
    static constexpr const char* CONTENT_LAUNCH_CONF_COMMUNICATION_SETTINGS = "CommunicationSettings";
    static constexpr const char* CONTENT_LAUNCH_CONF_LAUNCH_URL = "LaunchUrl";
    static constexpr const char* CONTENT_LAUNCH_CONF_CONTENT_INSTANCE_ID = "ContentInstanceId";
    static constexpr const char* CONTENT_LAUNCH_CONF_SHOW_MENU_TOOLBAR = "ShowMenuToolbar";
    static constexpr const char* CONTENT_LAUNCH_CONF_HIDE_USER_TOOLBAR = "HideUserToolbar";
    static constexpr const char* CONTENT_LAUNCH_CONF_FAILOVER = "Failover";
    static constexpr const char* CONTENT_LAUNCH_CONF_CHAT_SERVER = "ChatServer";

    explicit ContentLaunchConfigurationMsg(const platform::xml::Node& command) : LobbyServiceMsg(command) {}

    // Missing attributes read as "" and 0; without a "ContentInfo" child the content's identity is
    // empty with ids 0. None when the answer cannot be read.
    interfaces::lobby::model::ContentLaunchConfigurationModelPtr getContentLaunchConfigurationModel() const;
};

} // namespace client::lobby::msg
