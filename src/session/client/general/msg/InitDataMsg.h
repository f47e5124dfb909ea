/*
 * Declares the message that wraps a received "InitData" command and the names under which
 * getInitDataModel() finds its values. The names must match the server's spelling exactly.
 */
#pragma once

#include "session/client/general/msg/GeneralServiceMsg.h"
#include "session/client/interfaces/general/model/InitDataModel.h"

namespace client::general::msg {

// The server's answer to Init.
class InitDataMsg : public GeneralServiceMsg {
public:
    static constexpr const char* INIT_DATA_MESSAGE_TYPE = "InitData";
    static constexpr const char* INIT_DATA_MESSAGE_CONTENT_SESSION_ID = "ContentSessionId";
    static constexpr const char* INIT_DATA_MESSAGE_CONTENT_SESSION_STATUS = "ContentSessionStatus";
    static constexpr const char* INIT_DATA_MESSAGE_LOGIN_SESSION_STATUS = "LoginSessionStatus";
    static constexpr const char* INIT_DATA_MESSAGE_SERVER_VERSION = "ServerVersion";
    // The attribute name has "Content" in it, unlike the constant and the model field
    // UnfinishedSessionId.
    static constexpr const char* INIT_DATA_MESSAGE_UNFINISHED_SESSION_ID = "UnfinishedContentSessionId";
    // Names a child element, not an attribute, and may occur several times in one command.
    static constexpr const char* INIT_DATA_MESSAGE_RESTORE_TYPE = "RestoreData";

    explicit InitDataMsg(const platform::xml::Node& command) : GeneralServiceMsg(command) {}

    // None when the command cannot be read.
    interfaces::general::model::InitDataModelPtr getInitDataModel() const;
};

} // namespace client::general::msg
