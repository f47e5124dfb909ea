/*
 * Carries betting traffic both ways between the client and the service element. Outgoing calls
 * check their input, then give ServiceTransport a builder that makes the message. Incoming
 * commands go to ServiceTransport together with the shared protocol manager, which parses them,
 * and eventFor, which turns the parsed message into an event. The service must be registered by
 * create before the transport can hand it commands.
 */
#include "livetable/client/betting/BettingServices.h"

#include "foundation/logging/Logger.h"
#include "livetable/client/betting/BettingServicesProtocolManager.h"
#include "livetable/client/betting/msg/BettingMessages.h"
#include "session/client/interfaces/betting/event/BetAnnouncementEvents.h"
#include "session/client/interfaces/betting/event/MakeBetCompletedEvent.h"
#include "session/client/session/ServiceTransport.h"

namespace client::betting {

namespace {

namespace events = interfaces::betting::event;
namespace model = interfaces::betting::model;
using interfaces::util::protocol::IMessagePtr;

logging::Logger& logger() {
    // The static shared pointer keeps the logger alive, so the returned reference stays valid
    // between calls.
    static const auto instance =
        logging::Logger::getLogger("net.lumora.online.client.betting.BettingServices");
    return *instance;
}

// One manager serves every instance of the service.
BettingServicesProtocolManager& protocolManager() {
    static BettingServicesProtocolManager manager;
    return manager;
}

// Tries each known message class in turn and wraps the model it reads in the matching event. A
// failed read gives a null model, and the event is still returned with it; null comes back only
// for a message of another class. A new message type needs a branch here as well as an entry in
// the protocol manager's table.
client::event::BaseEventPtr eventFor(const IMessagePtr& message) {
    if (const auto info = std::dynamic_pointer_cast<msg::BetInfoMsg>(message)) {
        auto event = std::make_shared<events::MakeBetCompletedEvent>();
        event->betInfoModel(info->GetBetInfoModel());
        return event;
    }
    if (const auto start = std::dynamic_pointer_cast<msg::BetStartMsg>(message)) {
        auto event = std::make_shared<events::BetStartEvent>();
        event->betStartModel(start->GetBetStartModel());
        return event;
    }
    if (const auto closed = std::dynamic_pointer_cast<msg::NoMoreBetsMsg>(message)) {
        auto event = std::make_shared<events::NoMoreBetsEvent>();
        event->noMoreBetsModel(closed->GetNoMoreBetsModel());
        return event;
    }
    if (const auto phase = std::dynamic_pointer_cast<msg::BetPhaseChangedMsg>(message)) {
        auto event = std::make_shared<events::BetPhaseChangedEvent>();
        event->betPhaseChangedModel(phase->GetBetPhaseChangedModel());
        return event;
    }
    return nullptr;
}

} // namespace

std::shared_ptr<BettingServices>
BettingServices::create(const std::shared_ptr<interfaces::service::IServiceFactory>& serviceFactory) {
    auto service = std::make_shared<BettingServices>(Passkey{}, serviceFactory);
    // Registration needs the shared pointer to the finished service, so it cannot be done in the
    // constructor.
    session::ServiceTransport::registerHandler(serviceFactory, BETTING_SERVICE_ID, service, logger());
    return service;
}

BettingServices::BettingServices(Passkey,
                                 const std::shared_ptr<interfaces::service::IServiceFactory>& serviceFactory)
    : BaseService(serviceFactory) {}

void BettingServices::makeBetAsync(const platform::ObjectPtr& /*correlation*/,
                                   const std::shared_ptr<model::MakeBetModel>& makeBet) {
    if (!makeBet) {
        logger().fine("makeBet model not set");
        return;
    }
    std::vector<model::BetModelPtr> bets;
    // An unset bet list is treated like an empty one. value_or returns the list by value, and the
    // loop keeps that copy alive until it ends.
    for (const auto& entry : makeBet->bets().value_or(model::BetInfoModel::BetList{})) {
        // The cast gives null for an entry that is not a BetModel. The converted bets go into a
        // list of their own, which MakeBetMsg sends in this order.
        bets.push_back(model::BetModel::asSent(std::dynamic_pointer_cast<model::BetModel>(entry)));
    }
    if (bets.empty()) {
        logger().fine("No bets are going to be sent to server");
        return;
    }
    // The message is made inside the builder, since its constructor already takes a command id.
    // The builder captures by reference, so it must not be called after this method has returned.
    session::ServiceTransport::send(
        Factory(), "makeBetAsync", [&] { return std::make_shared<msg::MakeBetMsg>(makeBet, bets); },
        logger());
}

void BettingServices::betStart(const std::optional<std::string>& gameId) {
    if (!gameId) {
        logger().severe("betStart without a game id: nothing is sent");
        return;
    }
    session::ServiceTransport::send(
        Factory(), "betStart",
        [&] {
            // Only the game id is filled in, as it is the one field the request constructor of
            // BetStartMsg reads.
            model::BetStartModel start;
            start.gameId = *gameId;
            return std::make_shared<msg::BetStartMsg>(start);
        },
        logger());
}

interfaces::transport::msg::MessageHandlerInfoPtr
BettingServices::handleMessage(const platform::xml::Node& command, const platform::ObjectPtr& /*record*/,
                               const platform::ObjectPtr& /*request*/) {
    return session::ServiceTransport::handle(command, protocolManager(), eventFor, *this, logger());
}

} // namespace client::betting
