#include "session/client/general/GeneralServicesProtocolManager.h"

#include "foundation/logging/Logger.h"
#include "session/client/general/msg/ActiveHandMsg.h"
#include "session/client/general/msg/CancelAnnouncementMsg.h"
#include "session/client/general/msg/ContinueGameResponseMsg.h"
#include "session/client/general/msg/GameContinuedMsg.h"
#include "session/client/general/msg/GameFinishedMsg.h"
#include "session/client/general/msg/GameInProgressMsg.h"
#include "session/client/general/msg/GamePausedMsg.h"
#include "session/client/general/msg/GameVoidedMsg.h"
#include "session/client/general/msg/InitDataMsg.h"
#include "session/client/general/msg/KeyExchangeDataMsg.h"
#include "session/client/general/msg/PauseGameResponseMsg.h"
#include "session/client/general/msg/SelectPositionResponseMsg.h"
#include "session/client/general/msg/SessionStatusMsg.h"
#include "session/client/general/msg/SetAnnouncementMsg.h"
#include "session/client/general/msg/SetGameConfigurationMsg.h"
#include "session/client/general/msg/ShowMessageMsg.h"
#include "session/client/general/msg/TableStatsSummaryMsg.h"
#include "session/client/general/msg/VoidGameResponseMsg.h"

namespace client::general {

namespace {

using interfaces::util::protocol::IMessagePtr;
using platform::xml::Node;

logging::Logger& logger() {
    static const auto instance =
        logging::Logger::getLogger("net.Lumora.online.client.general.GeneralServicesProtocolManager");
    return *instance;
}

template <typename Msg> IMessagePtr make(const Node& command) {
    return std::make_shared<Msg>(command);
}

const protocol::ProtocolManager::MessageTable& messageClasses() {
    static const protocol::ProtocolManager::MessageTable table{
        {msg::InitDataMsg::INIT_DATA_MESSAGE_TYPE, make<msg::InitDataMsg>},
        {msg::SessionStatusMsg::SESSION_STATUS_MESSAGE_TYPE, make<msg::SessionStatusMsg>},
        {msg::ShowMessageMsg::SHOW_MESSAGE_MESSAGE_TYPE, make<msg::ShowMessageMsg>},
        {msg::TableStatsSummaryMsg::TABLE_STATS_SUMMARY_MSG, make<msg::TableStatsSummaryMsg>},
        {msg::SetGameConfigurationMsg::SGC_MESSAGE_TYPE, make<msg::SetGameConfigurationMsg>},
        {msg::GamePausedMsg::GAME_PAUSED_MESSAGE_TYPE, make<msg::GamePausedMsg>},
        {msg::GameContinuedMsg::GAME_CONTINUED_MESSAGE_TYPE, make<msg::GameContinuedMsg>},
        {msg::GameVoidedMsg::GAME_VOIDED_MESSAGE_TYPE, make<msg::GameVoidedMsg>},
        {msg::GameInProgressMsg::GAME_IN_PROGRESS_MESSAGE_TYPE, make<msg::GameInProgressMsg>},
        {msg::ActiveHandMsg::ACTIVE_HAND_MESSAGE_TYPE, make<msg::ActiveHandMsg>},
        {msg::GameFinishedMsg::GAME_FINISHED_MESSAGE_TYPE, make<msg::GameFinishedMsg>},
        {msg::SetAnnouncementMsg::SET_ANNOUNCEMENT_MESSAGE_TYPE, make<msg::SetAnnouncementMsg>},
        {msg::CancelAnnouncementMsg::CANCEL_ANNOUNCEMENT_MESSAGE_TYPE, make<msg::CancelAnnouncementMsg>},
        {msg::PauseGameResponseMsg::PAUSE_GAME_RESPONSE_MESSAGE_TYPE, make<msg::PauseGameResponseMsg>},
        {msg::ContinueGameResponseMsg::CONTINUE_GAME_RESPONSE_MESSAGE_TYPE,
         make<msg::ContinueGameResponseMsg>},
        {msg::VoidGameResponseMsg::VOID_GAME_RESPONSE_MESSAGE_TYPE, make<msg::VoidGameResponseMsg>},
        {msg::SelectPositionResponseMsg::SELECT_POSITION_RESPONSE_MESSAGE_TYPE,
         make<msg::SelectPositionResponseMsg>},
    };
    return table;
}

} // namespace

IMessagePtr GeneralServicesProtocolManager::parseMessage(const Node& command) {
    const auto name = command.localName();
    logger().fine("parseMessage invoked for command '" + name + "'");
    // A step of the key agreement is matched like any answer, so that it takes its request out
    // of the queue, but passes even when it matches none: the agreement must not stall on it.
    if (name == msg::KeyExchangeDataMsg::KEY_EXCHANGE_DATA_MESSAGE_TYPE) {
        auto message = std::make_shared<msg::KeyExchangeDataMsg>(command);
        checkMessage(message);
        return message;
    }
    return parseWithTable(messageClasses(), command);
}

} // namespace client::general
