/*
 * Supplies the one logger that the readers of all betting messages share, created on first use.
 */
#include "livetable/client/betting/msg/BettingServiceMsg.h"

namespace client::betting::msg {

logging::Logger& BettingServiceMsg::readerLog() const {
    static const auto instance =
        logging::Logger::getLogger("net.lumora.online.client.betting.msg.BettingServiceMsg");
    return *instance;
}

} // namespace client::betting::msg
