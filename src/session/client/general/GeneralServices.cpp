#include "session/client/general/GeneralServices.h"

#include "comm/client/interfaces/models/KeyExchangeData.h"
#include "comm/client/interfaces/models/Message.h"
#include "comm/client/interfaces/transport/ITransportServices.h"
#include "comm/client/keyexchange/KeyExchangeFactory.h"
#include "comm/client/protocol/msg/Message.h"
#include "comm/client/protocol/msg/SerializationWrapper.h"
#include "comm/client/queue/CommandQueue.h"
#include "foundation/client/event/EventServices.h"
#include "foundation/client/interfaces/enums/WinFormButtonIds.h"
#include "foundation/client/interfaces/restore/RestoreStatusEvent.h"
#include "foundation/client/settings/VariableHolder.h"
#include "foundation/client/util/MaskedMessageText.h"
#include "foundation/logging/Logger.h"
#include "gui/content/main/ContentHooks.h"
#include "platform/crypto/BigInteger.h"
#include "platform/display/DisplayObject.h"
#include "session/client/general/GeneralServicesProtocolManager.h"
#include "session/client/general/msg/ActiveHandMsg.h"
#include "session/client/general/msg/CancelAnnouncementMsg.h"
#include "session/client/general/msg/ContinueGameResponseMsg.h"
#include "session/client/general/msg/GameContinuedMsg.h"
#include "session/client/general/msg/GameFinishedMsg.h"
#include "session/client/general/msg/GameInProgressMsg.h"
#include "session/client/general/msg/GamePausedMsg.h"
#include "session/client/general/msg/GameVoidedMsg.h"
#include "session/client/general/msg/GetGameConfigurationMsg.h"
#include "session/client/general/msg/GetGameStateMsg.h"
#include "session/client/general/msg/InitDataMsg.h"
#include "session/client/general/msg/InitMsg.h"
#include "session/client/general/msg/KeyExchangeDataMsg.h"
#include "session/client/general/msg/PauseGameResponseMsg.h"
#include "session/client/general/msg/SelectPositionMsg.h"
#include "session/client/general/msg/SelectPositionResponseMsg.h"
#include "session/client/general/msg/SessionStatusMsg.h"
#include "session/client/general/msg/SetAnnouncementMsg.h"
#include "session/client/general/msg/SetGameConfigurationMsg.h"
#include "session/client/general/msg/ShowMessageMsg.h"
#include "session/client/general/msg/TableStatsSummaryMsg.h"
#include "session/client/general/msg/VoidGameResponseMsg.h"
#include "session/client/interfaces/general/event/ActiveHandReceivedEvent.h"
#include "session/client/interfaces/general/event/AnnouncementEvent.h"
#include "session/client/interfaces/general/event/ContinueGameResponseEvent.h"
#include "session/client/interfaces/general/event/GameContinuedReceivedEvent.h"
#include "session/client/interfaces/general/event/GameFinishedReceivedEvent.h"
#include "session/client/interfaces/general/event/GameInProgressReceivedEvent.h"
#include "session/client/interfaces/general/event/GamePausedReceivedEvent.h"
#include "session/client/interfaces/general/event/GameVoidedReceivedEvent.h"
#include "session/client/interfaces/general/event/InitDataReceivedEvent.h"
#include "session/client/interfaces/general/event/KeyExchangeDataEvent.h"
#include "session/client/interfaces/general/event/SelectPositionResponseEvent.h"
#include "session/client/interfaces/general/event/SessionStatusReceivedEvent.h"
#include "session/client/interfaces/general/event/SetGameConfigurationReceivedEvent.h"
#include "session/client/interfaces/general/event/ShowMessageReceivedEvent.h"
#include "session/client/interfaces/general/event/TableStatsSummaryReceivedEvent.h"
#include "session/client/session/ServiceTransport.h"

#include <stdexcept>

namespace client::general {

namespace {

namespace events = interfaces::general::event;
namespace models = interfaces::general::model;
using interfaces::util::protocol::IMessagePtr;
using platform::crypto::BigInteger;

constexpr const char* KEY_EXCHANGE_INIT = "INIT";
constexpr const char* KEY_EXCHANGE_KEY = "KEY";
constexpr const char* KEY_EXCHANGE_END = "END";
constexpr const char* KEY_EXCHANGE_ABORT = "ABORT";
constexpr const char* NULL_TEXT = "null";

logging::Logger& logger() {
    static const auto instance =
        logging::Logger::getLogger("net.Lumora.online.client.general.GeneralServices");
    return *instance;
}

// One manager serves every instance of the service.
GeneralServicesProtocolManager& protocolManager() {
    static GeneralServicesProtocolManager manager;
    return manager;
}

std::string valueOf(const std::optional<std::string>& text) {
    return text.value_or("");
}

// The answers that are accepted without an event.
bool acceptedWithoutEvent(const IMessagePtr& message) {
    return std::dynamic_pointer_cast<msg::PauseGameResponseMsg>(message) ||
           std::dynamic_pointer_cast<msg::VoidGameResponseMsg>(message);
}

// The events whose Timestamp stays 0 rather than the command's CommandId.
bool keepsNoTimestamp(const client::event::BaseEvent& event) {
    return dynamic_cast<const events::ContinueGameResponseEvent*>(&event) ||
           dynamic_cast<const events::SelectPositionResponseEvent*>(&event);
}

} // namespace

std::shared_ptr<GeneralServices>
GeneralServices::create(const std::shared_ptr<interfaces::service::IServiceFactory>& serviceFactory) {
    auto service = std::make_shared<GeneralServices>(Passkey{}, serviceFactory);
    session::ServiceTransport::registerHandler(serviceFactory, GENERAL_SERVICE_ID, service, logger());
    return service;
}

GeneralServices::GeneralServices(Passkey,
                                 const std::shared_ptr<interfaces::service::IServiceFactory>& serviceFactory)
    : BaseService(serviceFactory),
      _keyExchange(keyexchange::KeyExchangeFactory::getInstance().getKeyExchangeService()),
      _popups(serviceFactory) {}

void GeneralServices::send(const std::string& operation, const std::function<IMessagePtr()>& build) const {
    session::ServiceTransport::send(Factory(), operation, build, logger());
}

void GeneralServices::sendInitAsync(const std::optional<std::string>& contentSessionId,
                                    const std::optional<std::string>& loginSessionId, double contentId,
                                    double contentGroupId, double configuredContentId, double egmId,
                                    double tournamentId, const std::optional<std::string>& positionId,
                                    const std::optional<std::string>& externalGameId, bool isRestore) {
    auto& settings = settings::VariableHolder::getInstance();
    settings.ContentSessionId(contentSessionId == NULL_TEXT ? std::nullopt : contentSessionId);
    settings.ConfiguredContentId(configuredContentId);
    send("sendInitAsync", [&]() -> IMessagePtr {
        auto model = std::make_shared<models::InitModel>();
        model->contentSessionId(contentSessionId);
        model->loginSessionId(loginSessionId);
        model->contentId(contentId);
        model->contentGroupId(contentGroupId);
        model->configuredContentId(configuredContentId);
        model->egmId(egmId);
        model->TournamentId(tournamentId == 0 ? -1 : tournamentId);
        model->PositionId(positionId);
        model->ExternalGameId(externalGameId);
        model->PlayForFun(settings.PlayForFun());
        model->IsRestore(isRestore);
        return std::make_shared<msg::InitMsg>(model);
    });
}

void GeneralServices::sendKeyExchangeStartAsync(const std::string& /*correlation*/) {
    sendKeyExchange(KEY_EXCHANGE_INIT, NULL_TEXT);
}

void GeneralServices::sendKeyExchangePublicKeyAsync(const std::string& /*correlation*/,
                                                    const std::string& publicKey) {
    sendKeyExchange(KEY_EXCHANGE_KEY, publicKey);
}

// The steps of the agreement go as typed records, written by the protocol schema; their
// CommandId stays 0.
void GeneralServices::sendKeyExchange(const std::string& status, const std::string& publicKey) const {
    const auto factory = Factory();
    const auto transport = factory ? factory->getTransportService() : nullptr;
    if (!transport) {
        logger().severe("No transport for the key agreement step " + status);
        return;
    }
    auto data = std::make_shared<interfaces::models::KeyExchangeData>();
    data->Status = status;
    data->P = NULL_TEXT;
    data->G = NULL_TEXT;
    data->PublicKey = publicKey;
    data->CommandType = protocol::msg::Message::MESSAGE_TYPE_COMPLEX_REQUEST;
    const auto envelope =
        protocol::msg::SerializationWrapper::wrapAround(data, "KeyExchangeData", GENERAL_SERVICE_ID);
    if (!envelope) {
        logger().severe("The key agreement step " + status + " has no typed form; it is not sent");
        return;
    }
    transport->sendMessage(nullptr, envelope);
}

void GeneralServices::getGameConfiguration(const models::GenericParamsModelPtr& parameters) {
    send("getGameConfiguration", [&] { return std::make_shared<msg::GetGameConfigurationMsg>(parameters); });
}

void GeneralServices::getGameState() {
    send("getGameState", [] { return std::make_shared<msg::GetGameStateMsg>(); });
}

void GeneralServices::selectPosition(const std::vector<std::string>& positionIds) {
    send("selectPosition", [&] { return std::make_shared<msg::SelectPositionMsg>(positionIds); });
}

void GeneralServices::unselectPosition(const std::vector<std::string>& positionIds) {
    send("unselectPosition", [&] { return std::make_shared<msg::UnselectPositionMsg>(positionIds); });
}

bool GeneralServices::isPlayForFun() const {
    return settings::VariableHolder::getInstance().PlayForFun();
}

std::shared_ptr<interfaces::framework::FrameworkConfigurationModel>
GeneralServices::FrameworkConfiguration() const {
    return settings::VariableHolder::getInstance().FrameworkConfig();
}

void GeneralServices::startRestoreMode() {
    dispatchEvent(std::make_shared<interfaces::restore::RestoreStatusEvent>(
        interfaces::restore::RestoreStatusEvent::RESTORE_STARTED));
}

void GeneralServices::stopRestoreMode(bool showMessage) {
    _restoringConfiguration = nullptr;
    if (showMessage) {
        askToGoOn();
        return;
    }
    completeRestore();
}

void GeneralServices::completeRestore() {
    dispatchEvent(std::make_shared<interfaces::restore::RestoreStatusEvent>(
        interfaces::restore::RestoreStatusEvent::RESTORE_COMPLETED));
}

void GeneralServices::askToGoOn() {
    const auto self = weakSelf();
    const bool asked = _popups.askToGoOn([self](const std::string& button) {
        if (const auto service = self.lock()) {
            service->answerGoOn(button);
        }
    });
    if (!asked) {
        logger().warning("No GUI service asks whether to go on after the restore; it goes on");
        completeRestore();
    }
}

void GeneralServices::answerGoOn(const std::string& button) {
    if (button != interfaces::enums::WinFormButtonIds::NO) {
        completeRestore();
        return;
    }
    content::main::ContentHooks::CloseBrowserWindow();
    _popups.showDisconnected();
}

std::weak_ptr<GeneralServices> GeneralServices::weakSelf() {
    return std::dynamic_pointer_cast<GeneralServices>(shared_from_this());
}

void GeneralServices::offerRestore(std::vector<models::RestoreRequestResponseModelPtr> exchanges) {
    const auto self = weakSelf();
    if (!_popups.showRestoreNotice([self, exchanges] {
            if (const auto service = self.lock()) {
                service->beginReplay(exchanges);
            }
        })) {
        logger().warning("No GUI service shows the restore notice; the replay starts at once");
        beginReplay(std::move(exchanges));
    }
}

void GeneralServices::beginReplay(std::vector<models::RestoreRequestResponseModelPtr> exchanges) {
    const auto factory = Factory();
    const auto stage = settings::VariableHolder::getInstance().StageMC();
    if (!factory || !stage) {
        logger().severe("No stage to pace the replay of the unfinished game");
        return;
    }
    _popups.showReplayInProgress();
    _replay = std::make_unique<RestoreReplay>(
        std::move(exchanges), factory->getTransportService(),
        std::dynamic_pointer_cast<client::event::EventServices>(factory->getEventServices()),
        [this] { finishReplay(); });
    _replay->start(*stage);
}

void GeneralServices::finishReplay() {
    _popups.hideReplayInProgress();
    dispatchEvent(std::make_shared<interfaces::restore::RestoreStatusEvent>(
        interfaces::restore::RestoreStatusEvent::RESTORE_DONE));
}

interfaces::transport::msg::MessageHandlerInfoPtr
GeneralServices::handleMessage(const platform::xml::Node& command, const platform::ObjectPtr& record,
                               const platform::ObjectPtr& /*request*/) {
    auto info = std::make_shared<interfaces::transport::msg::MessageHandlerInfo>();
    try {
        if (const auto data = std::dynamic_pointer_cast<interfaces::models::KeyExchangeData>(record)) {
            handleKeyExchange(*data);
        }
        const auto message = protocolManager().parseMessage(command);
        info->message(message);
        if (std::dynamic_pointer_cast<msg::KeyExchangeDataMsg>(message)) {
            logger().fine("KeyExchangeMsg received, do nothing at this point.");
            info->handled(true);
        } else if (acceptedWithoutEvent(message)) {
            info->handled(true);
        } else if (const auto event = eventFor(message)) {
            if (!keepsNoTimestamp(*event)) {
                event->setTimestamp(message->getCommandId());
            }
            dispatchEvent(event);
            info->handled(true);
            const auto config = std::dynamic_pointer_cast<events::SetGameConfigurationReceivedEvent>(event);
            if (config && config->SetGameConfig()->RestoreDetails &&
                !config->SetGameConfig()->RestoreDetails->empty()) {
                _restoringConfiguration = config->SetGameConfig();
                offerRestore(*_restoringConfiguration->RestoreDetails);
            }
        }
    } catch (const std::exception& error) {
        logger().severe(std::string("Error handling a command: ") + error.what());
    }
    if (!info->handled()) {
        logger().warning("Could not handle the message: " +
                         util::MaskedMessageText::of(
                             info->message() ? info->message()->getMessage().toXmlString() : "null"));
    }
    return info;
}

void GeneralServices::handleKeyExchange(const interfaces::models::KeyExchangeData& data) {
    const auto status = valueOf(data.Status);
    if (status.empty()) {
        logger().severe("Status is not set or invalid");
        return;
    }
    const auto p = valueOf(data.P);
    const auto g = valueOf(data.G);
    const auto publicKey = valueOf(data.PublicKey);
    if (status == KEY_EXCHANGE_KEY && !p.empty() && !g.empty() && !publicKey.empty()) {
        answerKey(p, g, publicKey);
    } else if (status == KEY_EXCHANGE_END || status == KEY_EXCHANGE_ABORT) {
        // The server may rely on an aborted agreement ending the same way as a finished one.
        if (status == KEY_EXCHANGE_ABORT) {
            logger().warning("The server aborted the key agreement; it ends as if finished");
        }
        if (!_secretKey) {
            logger().warning("The key agreement ended without a key; the session is not encrypted");
        }
        auto event = std::make_shared<events::KeyExchangeDataEvent>(_secretKey);
        event->setTimestamp(data.CommandId);
        dispatchEvent(event);
    } else {
        logger().severe("Status is neither KEY nor END or key data is missing");
    }
}

void GeneralServices::answerKey(const std::string& p, const std::string& g,
                                const std::string& serverPublicKey) {
    const auto modulus = BigInteger::fromHex(p);
    const auto generator = BigInteger::fromHex(g);
    const auto secret = _keyExchange->GenerateSecretNumber();
    if (!secret) {
        return;
    }
    const auto key = _keyExchange->CalculateSecretKey(modulus, *secret, serverPublicKey);
    const auto publicKey = _keyExchange->CalculatePublicKey(modulus, generator, *secret);
    if (!key || !publicKey) {
        return;
    }
    _secretKey = key;
    sendKeyExchangePublicKeyAsync("", *publicKey);
}

client::event::BaseEventPtr GeneralServices::eventFor(const IMessagePtr& message) {
    if (std::dynamic_pointer_cast<msg::InitDataMsg>(message)) {
        return initDataEvent(message);
    }
    if (const auto status = std::dynamic_pointer_cast<msg::SessionStatusMsg>(message)) {
        const auto model = status->getSessionStatusModel();
        if (!model) {
            logger().severe("Error in message xml.");
            return nullptr;
        }
        // Nothing sent before the end of the session may be sent again.
        queue::CommandQueue::getInstance()->stopQueue();
        return std::make_shared<events::SessionStatusReceivedEvent>(model);
    }
    if (const auto show = std::dynamic_pointer_cast<msg::ShowMessageMsg>(message)) {
        const auto model = show->getShowMessageModel();
        if (!model) {
            logger().severe("Error in message xml.");
            return nullptr;
        }
        return std::make_shared<events::ShowMessageReceivedEvent>(model);
    }
    if (const auto config = std::dynamic_pointer_cast<msg::SetGameConfigurationMsg>(message)) {
        const auto model = config->getSetGameConfigurationModel();
        if (!model) {
            logger().severe("Error in message xml.");
            return nullptr;
        }
        return std::make_shared<events::SetGameConfigurationReceivedEvent>(model);
    }
    return liveTableEvent(message);
}

client::event::BaseEventPtr GeneralServices::liveTableEvent(const IMessagePtr& message) {
    if (const auto stats = std::dynamic_pointer_cast<msg::TableStatsSummaryMsg>(message)) {
        return std::make_shared<events::TableStatsSummaryReceivedEvent>(stats->getTableStats());
    }
    if (const auto hand = std::dynamic_pointer_cast<msg::ActiveHandMsg>(message)) {
        return std::make_shared<events::ActiveHandReceivedEvent>(hand->getActiveHandModel());
    }
    if (const auto announcement = std::dynamic_pointer_cast<msg::SetAnnouncementMsg>(message)) {
        return std::make_shared<events::AnnouncementEvent>(announcement->getAnnouncementModel());
    }
    if (const auto cancel = std::dynamic_pointer_cast<msg::CancelAnnouncementMsg>(message)) {
        auto model = std::make_shared<models::AnnouncementModel>();
        model->Id = cancel->getAnnouncementId();
        model->Type = models::AnnouncementModel::ANNOUNCEMENT_TYPE_CANCEL;
        return std::make_shared<events::AnnouncementEvent>(model);
    }
    return liveGameEvent(message);
}

client::event::BaseEventPtr GeneralServices::liveGameEvent(const IMessagePtr& message) {
    if (const auto finished = std::dynamic_pointer_cast<msg::GameFinishedMsg>(message)) {
        return std::make_shared<events::GameFinishedReceivedEvent>(finished->getGameFinishedModel());
    }
    if (const auto paused = std::dynamic_pointer_cast<msg::GamePausedMsg>(message)) {
        return std::make_shared<events::GamePausedReceivedEvent>(paused->GetGamePausedModel());
    }
    if (const auto continued = std::dynamic_pointer_cast<msg::GameContinuedMsg>(message)) {
        return std::make_shared<events::GameContinuedReceivedEvent>(continued->GetGameContinuedModel());
    }
    if (const auto voided = std::dynamic_pointer_cast<msg::GameVoidedMsg>(message)) {
        return std::make_shared<events::GameVoidedReceivedEvent>(voided->GetGameVoidedModel());
    }
    if (const auto inProgress = std::dynamic_pointer_cast<msg::GameInProgressMsg>(message)) {
        return std::make_shared<events::GameInProgressReceivedEvent>(inProgress->GetGameInProgressModel());
    }
    if (std::dynamic_pointer_cast<msg::ContinueGameResponseMsg>(message)) {
        return std::make_shared<events::ContinueGameResponseEvent>();
    }
    if (const auto selected = std::dynamic_pointer_cast<msg::SelectPositionResponseMsg>(message)) {
        return std::make_shared<events::SelectPositionResponseEvent>(
            selected->getSelectPositionResponseModel());
    }
    return nullptr;
}

client::event::BaseEventPtr GeneralServices::initDataEvent(const IMessagePtr& message) {
    auto& settings = settings::VariableHolder::getInstance();
    // An answer to Init, readable or not, means the polling transport's failover is over.
    settings.FailoverMode(false);
    const auto model = std::dynamic_pointer_cast<msg::InitDataMsg>(message)->getInitDataModel();
    if (!model) {
        logger().severe("Error in message xml.");
        return nullptr;
    }
    if (settings.messageRetry()) {
        const auto factory = Factory();
        queue::CommandQueue::getInstance()->onConnectedEvent(
            factory ? factory->getTransportService() : nullptr, model->contentSessionId);
    }
    return std::make_shared<events::InitDataReceivedEvent>(model);
}

} // namespace client::general
