#pragma once

#include "session/client/interfaces/chat/model/SenderReceiverInfoModel.h"
#include "session/client/session/ServiceCommandMsg.h"

#include <optional>
#include <string>

namespace client::chat::msg {

// The base of every chat command class: the envelope with one "ChatServices" element. Every
// command is of group 0, so any number of chat requests wait side by side.
class ChatServiceMsg : public session::ServiceCommandMsg {
public:
    static constexpr const char* CHAT_SERVICE_MESSAGE_TYPE = "ChatServices";
    static constexpr const char* CHAT_SERVICE_FROM = "From";
    static constexpr const char* CHAT_SERVICE_TO = "To";

    // A received command is copied under "ChatServices".
    explicit ChatServiceMsg(const std::optional<platform::xml::Node>& command = std::nullopt)
        : ServiceCommandMsg(CHAT_SERVICE_MESSAGE_TYPE, command) {}

    static void addSenderAndReceiver(platform::xml::Node element, const std::string& fromAttr,
                                     const std::string& toAttr) {
        element.setAttribute(CHAT_SERVICE_FROM, fromAttr);
        element.setAttribute(CHAT_SERVICE_TO, toAttr);
    }
    static void getSenderAndReceiver(const platform::xml::Node& xml,
                                     interfaces::chat::model::SenderReceiverInfoModel& destinationModel) {
        destinationModel.From = text(xml, CHAT_SERVICE_FROM);
        destinationModel.To = text(xml, CHAT_SERVICE_TO);
    }

protected:
    logging::Logger& readerLog() const;
};

} // namespace client::chat::msg
