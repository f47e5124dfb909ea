/*
 * Wraps a ShowMessage command and offers its content as a ShowMessageModel. The constants are the
 * names under which the reader looks up the command and its fields, so they must match the
 * server's spelling exactly.
 */
#pragma once

#include "session/client/general/msg/GeneralServiceMsg.h"
#include "session/client/interfaces/general/model/ShowMessageModel.h"

namespace client::general::msg {

// The server's push asking for a message box.
class ShowMessageMsg : public GeneralServiceMsg {
public:
    // Names the command itself, whereas SHOW_MESSAGE_TYPE below names the "Type" field inside it.
    static constexpr const char* SHOW_MESSAGE_MESSAGE_TYPE = "ShowMessage";
    static constexpr const char* SHOW_MESSAGE_SHOW_CODE = "MessageCode";
    static constexpr const char* SHOW_MESSAGE_TYPE = "Type";
    static constexpr const char* SHOW_MESSAGE_OPTION = "Option";
    static constexpr const char* SHOW_MESSAGE_MESSAGE = "Message";
    static constexpr const char* SHOW_MESSAGE_TITLE = "Title";
    static constexpr const char* SHOW_MESSAGE_KEY = "Key";
    static constexpr const char* SHOW_MESSAGE_TRANSPARENT = "Transparent";
    static constexpr const char* SHOW_MESSAGE_TIMEOUT = "Timeout";

    // Nothing is parsed here; each getShowMessageModel call reads the command again and builds a
    // new model.
    explicit ShowMessageMsg(const platform::xml::Node& command) : GeneralServiceMsg(command) {}

    // None when the command cannot be read.
    interfaces::general::model::ShowMessageModelPtr getShowMessageModel() const;
};

} // namespace client::general::msg
