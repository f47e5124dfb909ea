/*
 * Provides the logger that the chat commands' readers share, fetched once on first use.
 */
#include "livetable/client/chat/msg/ChatServiceMsg.h"

namespace client::chat::msg {

logging::Logger& ChatServiceMsg::readerLog() const {
    static const auto instance =
        logging::Logger::getLogger("net.Lumora.online.client.chat.msg.ChatServiceMsg");
    return *instance;
}

} // namespace client::chat::msg
