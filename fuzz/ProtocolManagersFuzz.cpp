// The services' protocol managers: each command of a received message turned into its
// service's message class, and the message read as the services read it, down to its model.
#include "FuzzTarget.h"

#include "platform/xml/XmlParser.h"
#include "session/client/game/GameServicesProtocolManager.h"
#include "session/client/game/msg/PrimaryGameEndedResponseMsg.h"
#include "session/client/game/msg/PrimaryWagerResponseMsg.h"
#include "session/client/game/msg/RouletteResultMsg.h"
#include "session/client/game/msg/SecondaryGameChoiceMsg.h"
#include "session/client/game/msg/SecondaryGameEndedResponseMsg.h"
#include "session/client/game/msg/SecondaryGameRejectedResponseMsg.h"
#include "session/client/game/msg/SecondaryWagerResponseMsg.h"
#include "session/client/general/GeneralServicesProtocolManager.h"
#include "session/client/general/msg/ActiveHandMsg.h"
#include "session/client/general/msg/CancelAnnouncementMsg.h"
#include "session/client/general/msg/GameContinuedMsg.h"
#include "session/client/general/msg/GameFinishedMsg.h"
#include "session/client/general/msg/GameInProgressMsg.h"
#include "session/client/general/msg/GamePausedMsg.h"
#include "session/client/general/msg/GameVoidedMsg.h"
#include "session/client/general/msg/InitDataMsg.h"
#include "session/client/general/msg/SelectPositionResponseMsg.h"
#include "session/client/general/msg/SessionStatusMsg.h"
#include "session/client/general/msg/SetAnnouncementMsg.h"
#include "session/client/general/msg/SetGameConfigurationMsg.h"
#include "session/client/general/msg/ShowMessageMsg.h"
#include "session/client/general/msg/TableStatsSummaryMsg.h"
#include "session/client/lobby/LobbyServiceProtocolManager.h"
#include "session/client/lobby/msg/ConfiguredGamesInfoMsg.h"
#include "session/client/lobby/msg/ContentLaunchConfigurationMsg.h"
#include "session/client/money/MoneyServicesProtocolManager.h"
#include "session/client/money/msg/CashResponseMsg.h"
#include "session/client/money/msg/CreditsDataMsg.h"
#include "session/client/user/UserServiceProtocolManager.h"
#include "session/client/user/msg/AvatarsMsg.h"
#include "session/client/user/msg/BanUserMsg.h"
#include "session/client/user/msg/LoginUserMsg.h"
#include "session/client/user/msg/SetAvatarMsg.h"

#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using client::protocol::IProtocolManager;

// The keys are the element names the entry function looks up, so a service without an entry here
// has its commands skipped. The map owns the managers, and each call builds a new set.
std::map<std::string, std::unique_ptr<IProtocolManager>> managers() {
    std::map<std::string, std::unique_ptr<IProtocolManager>> made;
    made["GeneralServices"] = std::make_unique<client::general::GeneralServicesProtocolManager>();
    made["GameServices"] = std::make_unique<client::game::GameServicesProtocolManager>();
    made["MoneyServices"] = std::make_unique<client::money::MoneyServicesProtocolManager>();
    made["UserServices"] = std::make_unique<client::user::UserServiceProtocolManager>();
    made["LobbyServices"] = std::make_unique<client::lobby::LobbyServiceProtocolManager>();
    return made;
}

using client::interfaces::util::protocol::IMessagePtr;

// The getter is a template argument, not a parameter, so every instantiation has the same plain
// signature and getters with different return types fit in one list. A getter used here must be
// callable without arguments and must not be overloaded, since auto could not choose between
// overloads. Its result is dropped: what matters is that it runs.
template <typename Msg, auto Read> void readAs(const IMessagePtr& message) {
    // The cast gives null for a message of another class, so a reader that does not fit does
    // nothing. This is what lets the whole list be run on a message without first asking for its
    // type.
    if (const auto typed = std::dynamic_pointer_cast<Msg>(message)) {
        ((*typed).*Read)();
    }
}

// What the services read from each message class.
namespace readers {
using namespace client;
// A message class that gets a new getter, or a new class, needs its own entry, or read() will pass
// over it without any error. A class may have several entries, as RouletteResultMsg has, one for
// each getter. The order carries no meaning, because the readers pass nothing to each other.
const std::vector<void (*)(const IMessagePtr&)> ALL = {
    readAs<game::msg::PrimaryGameEndedResponseMsg,
           &game::msg::PrimaryGameEndedResponseMsg::getPrimaryGameEndedResponseModel>,
    readAs<game::msg::PrimaryWagerResponseMsg,
           &game::msg::PrimaryWagerResponseMsg::getPrimaryWagerResponseModel>,
    readAs<game::msg::RouletteResultMsg, &game::msg::RouletteResultMsg::getGameId>,
    readAs<game::msg::RouletteResultMsg, &game::msg::RouletteResultMsg::getNumberDrawn>,
    readAs<game::msg::SecondaryGameChoiceMsg,
           &game::msg::SecondaryGameChoiceMsg::GetSecondaryGameChoiceModel>,
    readAs<game::msg::SecondaryGameEndedResponseMsg,
           &game::msg::SecondaryGameEndedResponseMsg::getSecondaryGameEndedResponseModel>,
    readAs<game::msg::SecondaryGameRejectedResponseMsg,
           &game::msg::SecondaryGameRejectedResponseMsg::getSecondaryGameRejectedResponsModel>,
    readAs<game::msg::SecondaryWagerResponseMsg,
           &game::msg::SecondaryWagerResponseMsg::getSecondaryWagerResponseModel>,
    readAs<general::msg::ActiveHandMsg, &general::msg::ActiveHandMsg::getActiveHandModel>,
    readAs<general::msg::CancelAnnouncementMsg, &general::msg::CancelAnnouncementMsg::getAnnouncementId>,
    readAs<general::msg::GameContinuedMsg, &general::msg::GameContinuedMsg::GetGameContinuedModel>,
    readAs<general::msg::GameFinishedMsg, &general::msg::GameFinishedMsg::getGameFinishedModel>,
    readAs<general::msg::GameInProgressMsg, &general::msg::GameInProgressMsg::GetGameInProgressModel>,
    readAs<general::msg::GamePausedMsg, &general::msg::GamePausedMsg::GetGamePausedModel>,
    readAs<general::msg::GameVoidedMsg, &general::msg::GameVoidedMsg::GetGameVoidedModel>,
    readAs<general::msg::InitDataMsg, &general::msg::InitDataMsg::getInitDataModel>,
    readAs<general::msg::SelectPositionResponseMsg,
           &general::msg::SelectPositionResponseMsg::getSelectPositionResponseModel>,
    readAs<general::msg::SessionStatusMsg, &general::msg::SessionStatusMsg::getSessionStatusModel>,
    readAs<general::msg::SetAnnouncementMsg, &general::msg::SetAnnouncementMsg::getAnnouncementModel>,
    readAs<general::msg::SetGameConfigurationMsg,
           &general::msg::SetGameConfigurationMsg::getSetGameConfigurationModel>,
    readAs<general::msg::ShowMessageMsg, &general::msg::ShowMessageMsg::getShowMessageModel>,
    readAs<general::msg::TableStatsSummaryMsg, &general::msg::TableStatsSummaryMsg::getTableStats>,
    readAs<money::msg::CashInResponseMsg, &money::msg::CashInResponseMsg::GetCashInStatusModel>,
    readAs<money::msg::CashOutResponseMsg, &money::msg::CashOutResponseMsg::GetCashOutStatusModel>,
    readAs<money::msg::CreditsDataMsg, &money::msg::CreditsDataMsg::GetCreditsDataModel>,
    readAs<money::msg::ExternalCreditsDataMsg,
           &money::msg::ExternalCreditsDataMsg::GetExternalCreditsDataModel>,
    readAs<user::msg::AvatarsMsg, &user::msg::AvatarsMsg::getAvatarsModel>,
    readAs<user::msg::GamePlayersMsg, &user::msg::GamePlayersMsg::getPlayerList>,
    readAs<user::msg::BanUserResponseMsg, &user::msg::BanUserResponseMsg::getBanUserResponseModel>,
    readAs<user::msg::LoginDataMsg, &user::msg::LoginDataMsg::getLoginDataModel>,
    readAs<user::msg::SetAvatarResponseMsg, &user::msg::SetAvatarResponseMsg::getStatus>,
    readAs<lobby::msg::ConfiguredGamesInfoMsg, &lobby::msg::ConfiguredGamesInfoMsg::lists>,
    readAs<lobby::msg::ContentLaunchConfigurationMsg,
           &lobby::msg::ContentLaunchConfigurationMsg::getContentLaunchConfigurationModel>,
};
} // namespace readers

// Calls the accessors shared by all messages, then those of the message's own class. The message
// is dereferenced at once, so it must not be null; the caller tests that. No exception is caught
// here, so one thrown by an accessor ends the run as a failure.
void read(const IMessagePtr& message) {
    message->getCommandId();
    message->getCommandType();
    message->isRestore();
    message->getMessage().toXmlString();
    // The loop does not stop at the first reader that fits, since others may fit too: a
    // RouletteResultMsg passes through getGameId and then getNumberDrawn, and the remaining
    // entries do nothing.
    for (const auto reader : readers::ALL) {
        reader(message);
    }
}

} // namespace

// Walks two levels below the root: the root's children name services and their children are
// commands. With a root holding GameServices with two commands and then Other with one, the two
// commands go to the game manager and the third is skipped. The root's own name is not checked.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quietLogs();
    fuzz::useManualTime();
    // Optional so that the node can be assigned inside the try block and still be used after it.
    std::optional<platform::xml::Node> root;
    // Only the parsing is guarded. Input that is not well-formed XML is an ordinary outcome, but
    // an exception from a manager or a message has to escape to count as a failure, so the walk
    // below stays outside the try block.
    try {
        root = platform::xml::XmlParser::parse(std::string(reinterpret_cast<const char*>(data), size));
    } catch (const std::exception&) {
        return 0;
    }
    // Made anew for each input, so that nothing a manager holds is carried over from an earlier
    // one and a failing input can be replayed alone. Within one input, a service element that
    // occurs twice meets the same manager both times.
    auto byService = managers();
    for (const auto& service : root->elements()) {
        const auto manager = byService.find(service.localName());
        // An unknown service costs only its own commands; the elements after it are still read.
        if (manager == byService.end()) {
            continue;
        }
        for (const auto& command : service.elements()) {
            // A command for which the manager gives no message is passed over, which also keeps
            // the null pointer from read().
            if (const auto message = manager->second->parseMessage(command)) {
                read(message);
                // The first read has to come before these setters, as it sees the message the way
                // it was received. The second runs the same accessors on the changed message, its
                // XML text included, so a change that upsets a later read shows up too.
                message->setCommandRetry(1);
                message->setUserGuid("guid");
                read(message);
            }
        }
    }
    return 0;
}
