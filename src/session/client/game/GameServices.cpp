/*
 * Carries the traffic of a game round in both directions. Requests are built in callbacks and
 * leave through send: the two wager methods call it directly, the later requests of a round first
 * ask the stored answers whether one of them stands in for the server. An incoming command is
 * parsed by the protocol manager, turned into an event by eventFor and dispatched on this service,
 * where dispatchEvent may hold it back. The held answers in _restoredAnswers are the state that
 * both directions share. An instance has to be owned by a shared_ptr, because sendUnlessRestored
 * calls shared_from_this.
 */
#include "session/client/game/GameServices.h"

#include "comm/client/interfaces/transport/ITransportServices.h"
#include "foundation/client/settings/VariableHolder.h"
#include "foundation/client/util/GUID.h"
#include "foundation/logging/Logger.h"
#include "platform/number/NumberText.h"
#include "session/client/game/GameServicesProtocolManager.h"
#include "session/client/game/msg/GameIdleMsg.h"
#include "session/client/game/msg/PrimaryGameEndedMsg.h"
#include "session/client/game/msg/PrimaryGameEndedResponseMsg.h"
#include "session/client/game/msg/PrimaryWagerMsg.h"
#include "session/client/game/msg/PrimaryWagerResponseMsg.h"
#include "session/client/game/msg/RouletteResultMsg.h"
#include "session/client/game/msg/SecondaryGameChoiceMsg.h"
#include "session/client/game/msg/SecondaryGameEndedMsg.h"
#include "session/client/game/msg/SecondaryGameEndedResponseMsg.h"
#include "session/client/game/msg/SecondaryGameRejectedMsg.h"
#include "session/client/game/msg/SecondaryGameRejectedResponseMsg.h"
#include "session/client/game/msg/SecondaryWagerMsg.h"
#include "session/client/game/msg/SecondaryWagerResponseMsg.h"
#include "session/client/interfaces/betting/model/BetType.h"
#include "session/client/interfaces/game/event/GameIdleEvent.h"
#include "session/client/interfaces/game/event/PrimaryGameEndedResponseReceivedEvent.h"
#include "session/client/interfaces/game/event/PrimaryWagerResponseReceivedEvent.h"
#include "session/client/interfaces/game/event/RouletteResultEvent.h"
#include "session/client/interfaces/game/event/SecondaryGameChoiceReceivedEvent.h"
#include "session/client/interfaces/game/event/SecondaryGameEndedResponseReceivedEvent.h"
#include "session/client/interfaces/game/event/SecondaryGameRejectedResponseEvent.h"
#include "session/client/interfaces/game/event/SecondaryWagerResponseReceivedEvent.h"
#include "session/client/interfaces/game/model/PrimaryWagerModel.h"
#include "session/client/session/ServiceTransport.h"

#include <stdexcept>

namespace client::game {

namespace {

namespace events = interfaces::game::event;
namespace models = interfaces::game::model;
using interfaces::betting::model::BetModel;
using interfaces::betting::model::BetModelPtr;
using interfaces::betting::model::BetType;
using interfaces::util::protocol::IMessagePtr;

// The logger is looked up on the first call and kept in a local static, so later calls only
// dereference it.
logging::Logger& logger() {
    static const auto instance = logging::Logger::getLogger("net.Lumora.online.client.game.GameServices");
    return *instance;
}

// One manager serves every instance of the service.
GameServicesProtocolManager& protocolManager() {
    static GameServicesProtocolManager manager;
    return manager;
}

// Every entry of a wager must be a bet.
BetModelPtr betToSend(const platform::ObjectPtr& entry) {
    // The cast gives null for a null entry as well as for an object of another type, so both end
    // in the exception. Throwing gives up the whole wager, so it is not sent with one bet fewer
    // than the player placed.
    auto bet = std::dynamic_pointer_cast<BetModel>(entry);
    if (!bet) {
        throw std::invalid_argument("a wager holds an entry that is no bet");
    }
    return BetModel::asSent(bet);
}

// Makes an Event and fills it through the given setter; a null model gives no event at all, so
// listeners need not expect an event without its model. Model is deduced from both arguments, so
// the getter's result and the setter's parameter must be exactly the same type.
template <typename Event, typename Model>
client::event::BaseEventPtr withModel(const Model& model, void (Event::*set)(Model)) {
    if (!model) {
        return nullptr;
    }
    auto event = std::make_shared<Event>();
    ((*event).*set)(model);
    return event;
}

} // namespace

std::shared_ptr<GameServices>
GameServices::create(const std::shared_ptr<interfaces::service::IServiceFactory>& serviceFactory) {
    // The constructor is public because make_shared has to reach it. Registration comes after
    // construction since the transport is given a shared_ptr to the handler, which does not exist
    // while the constructor runs.
    auto service = std::make_shared<GameServices>(Passkey{}, serviceFactory);
    session::ServiceTransport::registerHandler(serviceFactory, GAME_SERVICE_ID, service, logger());
    return service;
}

GameServices::GameServices(Passkey,
                           const std::shared_ptr<interfaces::service::IServiceFactory>& serviceFactory)
    : BaseService(serviceFactory) {}

// The message is passed as a callback, not as a finished object, so that an exception thrown while
// building it arises inside the transport helper and not in the public method that was called.
void GameServices::send(const std::string& operation, const std::function<IMessagePtr()>& build) const {
    session::ServiceTransport::send(Factory(), operation, build, logger());
}

void GameServices::primaryWager(const std::vector<BetModelPtr>& bets,
                                const std::optional<std::string>& currency,
                                const interfaces::general::model::GenericParamsModelPtr& params) {
    // The callback borrows the parameters by reference, so it has to run before this method
    // returns; storing it for later would leave it with dangling references.
    send("primaryWager", [&]() -> IMessagePtr {
        auto wager = std::make_shared<models::PrimaryWagerModel>();
        for (const auto& bet : bets) {
            if (!bet) {
                // One missing bet stops the whole wager. For the bets A, null, B the exception
                // comes at the second entry, so no message is made, although A already has its new
                // type and id.
                throw std::invalid_argument("a wager holds a missing bet");
            }
            // These setters work on the caller's own bet objects. A bet passed in twice gets a
            // fresh id each time, so an id read before the call no longer identifies it
            // afterwards. The asynchronous variant goes through BetModel::asSent instead.
            bet->betType(BetType::BASE);
            bet->betId(util::GUID::create());
            wager->addBet(bet);
        }
        wager->currency(currency);
        if (params) {
            wager->params(params->params());
        }
        return std::make_shared<msg::PrimaryWagerMsg>(wager);
    });
}

void GameServices::primaryWagerAsync(const std::shared_ptr<interfaces::betting::model::MakeBetModel>& makeBet,
                                     const interfaces::general::model::GenericParamsModelPtr& genericParams,
                                     bool freeSpin) {
    // Checked before the callback is made, because the callback dereferences makeBet without
    // asking again.
    if (!makeBet) {
        logger().warning("makeBet model not set");
        return;
    }
    send("primaryWagerAsync", [&]() -> IMessagePtr {
        auto wager = std::make_shared<models::PrimaryWagerModel>();
        // The list of bets may be absent; that is treated like an empty list and ends in the check
        // below.
        if (makeBet->bets()) {
            for (const auto& entry : *makeBet->bets()) {
                wager->addBet(betToSend(entry));
            }
        }
        // The count is taken from the finished wager, so an absent and an empty list are handled
        // alike. A null message tells send that there is nothing to transmit, which is no error
        // and therefore does not throw.
        if (wager->bets()->empty()) {
            logger().warning("No bets are going to be sent to server");
            return nullptr;
        }
        wager->currency(makeBet->currencyBet());
        wager->freespin(freeSpin);
        if (genericParams) {
            wager->params(genericParams->params());
        }
        // The game id is taken over only on this path; primaryWager has no parameter for it and
        // leaves the model's initial value.
        wager->gameId(makeBet->gameId());
        return std::make_shared<msg::PrimaryWagerMsg>(wager);
    });
}

// The event type named here must be the one eventFor creates for the answer to this command. It is
// compared with the type of the stored answer, and a wrong one would discard the stored round
// instead of using it. The same holds for the three methods below.
void GameServices::primaryGameEnded(const std::shared_ptr<models::PrimaryGameEndedModel>& model) {
    sendUnlessRestored(events::PrimaryGameEndedResponseReceivedEvent::PRIMARY_GAME_ENDED_RESPONSE_RECEIVED,
                       "primaryGameEnded", [&] { return std::make_shared<msg::PrimaryGameEndedMsg>(model); });
}

void GameServices::secondaryWager(const std::shared_ptr<models::SecondaryWagerModel>& model) {
    sendUnlessRestored(events::SecondaryWagerResponseReceivedEvent::SECONDARY_WAGER_RESPONSE_RECEIVED,
                       "secondaryWager", [&] { return std::make_shared<msg::SecondaryWagerMsg>(model); });
}

void GameServices::secondaryGameRejected(const std::shared_ptr<models::SecondaryGameRejectedModel>& model) {
    sendUnlessRestored(events::SecondaryGameRejectedResponseEvent::SECONDARY_GAME_REJECTED_RECEIVED,
                       "secondaryGameRejected",
                       [&] { return std::make_shared<msg::SecondaryGameRejectedMsg>(model); });
}

void GameServices::secondaryGameEnded(const std::shared_ptr<models::SecondaryGameEndedModel>& model) {
    sendUnlessRestored(
        events::SecondaryGameEndedResponseReceivedEvent::SECONDARY_GAME_ENDED_RESPONSE_RECEIVED,
        "secondaryGameEnded", [&] { return std::make_shared<msg::SecondaryGameEndedMsg>(model); });
}

// Asks the stored answers first and builds the command only when none of them fits. When one does,
// build is never called and nothing goes to the server; the caller gets its answer as an event in
// either case.
void GameServices::sendUnlessRestored(const std::string& answerType, const std::string& operation,
                                      const std::function<IMessagePtr()>& build) {
    // The delivery runs on a later turn of the loop, when the service may be gone. A weak
    // reference neither keeps it alive until then nor leaves a dangling pointer; an answer for a
    // destroyed service is simply not delivered.
    const std::weak_ptr<GameServices> self = std::dynamic_pointer_cast<GameServices>(shared_from_this());
    const auto deliver = [self](const platform::events::EventPtr& stored) {
        if (const auto service = self.lock()) {
            // The base version is called by name to go round the override below. Through the
            // override, an answer just released could be held again if a replay were active at
            // that moment, and its request would stay unanswered.
            service->BaseService::dispatchEvent(stored);
        }
    };
    if (!_restoredAnswers.answer(answerType, deliver)) {
        send(operation, build);
    }
}

// Gives the stored answers the first look at every event. True is also returned for an event that
// was kept or dropped, so the result does not prove that a listener has seen it.
bool GameServices::dispatchEvent(const platform::events::EventPtr& event) {
    if (_restoredAnswers.hold(event)) {
        return true;
    }
    return BaseService::dispatchEvent(event);
}

// A missing factory or transport counts as a closed connection. RestoredAnswers asks this through
// its callback, so without a transport the restored round is taken as over and its kept answers
// are dropped.
bool GameServices::connectionOpen() const {
    const auto factory = Factory();
    const auto transport = factory ? factory->getTransportService() : nullptr;
    return transport && !transport->isClosed();
}

bool GameServices::isTournament() const {
    // Only -1 stands for no tournament; an id of 0 would count as one.
    return settings::VariableHolder::getInstance().TournamentId() != -1;
}

interfaces::transport::msg::MessageHandlerInfoPtr
GameServices::handleMessage(const platform::xml::Node& command, const platform::ObjectPtr& /*record*/,
                            const platform::ObjectPtr& request) {
    // The dispatcher has read the command's game state: the server's idle answer ends the restore.
    _restoredAnswers.dropIfRoundOver();
    return session::ServiceTransport::handle(
        command, protocolManager(),
        [&request](const IMessagePtr& message) {
            auto event = eventFor(message);
            // Both may be null: a message without an event has nothing to attach to, and a command
            // without a request leaves the event's request unset. The request is attached before
            // dispatch, so a held event still carries it when nextRestoredAnswer hands it out.
            if (event && request) {
                event->setRequestMessageModel(request);
            }
            return event;
        },
        *this, logger());
}

// Tries the message classes one after another; a null message fails every cast and falls through
// to the last return. A new kind of message needs a branch here as well as an entry in the
// protocol manager's table: with the entry alone it is parsed but produces no event.
client::event::BaseEventPtr GameServices::eventFor(const IMessagePtr& message) {
    if (const auto wager = std::dynamic_pointer_cast<msg::PrimaryWagerResponseMsg>(message)) {
        return withModel(wager->getPrimaryWagerResponseModel(),
                         &events::PrimaryWagerResponseReceivedEvent::primaryWagerResponseModel);
    }
    if (const auto ended = std::dynamic_pointer_cast<msg::PrimaryGameEndedResponseMsg>(message)) {
        return withModel(ended->getPrimaryGameEndedResponseModel(),
                         &events::PrimaryGameEndedResponseReceivedEvent::primaryGameEndedResponseModel);
    }
    // The idle message has no model to check, so its event is made unconditionally.
    if (std::dynamic_pointer_cast<msg::GameIdleMsg>(message)) {
        return std::make_shared<events::GameIdleEvent>();
    }
    if (const auto wager = std::dynamic_pointer_cast<msg::SecondaryWagerResponseMsg>(message)) {
        return withModel(wager->getSecondaryWagerResponseModel(),
                         &events::SecondaryWagerResponseReceivedEvent::secondaryWagerResponseModel);
    }
    if (const auto choice = std::dynamic_pointer_cast<msg::SecondaryGameChoiceMsg>(message)) {
        return withModel(choice->GetSecondaryGameChoiceModel(),
                         &events::SecondaryGameChoiceReceivedEvent::secondaryGameChoiceModel);
    }
    if (const auto ended = std::dynamic_pointer_cast<msg::SecondaryGameEndedResponseMsg>(message)) {
        return withModel(ended->getSecondaryGameEndedResponseModel(),
                         &events::SecondaryGameEndedResponseReceivedEvent::secondaryGameEndedResponseModel);
    }
    if (const auto rejected = std::dynamic_pointer_cast<msg::SecondaryGameRejectedResponseMsg>(message)) {
        return withModel(rejected->getSecondaryGameRejectedResponsModel(),
                         &events::SecondaryGameRejectedResponseEvent::secondaryGameRejectedResonseModel);
    }
    if (const auto roulette = std::dynamic_pointer_cast<msg::RouletteResultMsg>(message)) {
        const auto gameId = roulette->getGameId();
        const auto number = roulette->getNumberDrawn();
        // A draw is reported only when both values are present. The dereferences below depend on
        // this check, and a result lacking its number is not passed off as a drawn 0.
        if (!gameId || !number) {
            return nullptr;
        }
        auto event = std::make_shared<events::RouletteResultEvent>();
        event->gameId(*gameId);
        event->numberDrawn(platform::number::toNumber(*number));
        return event;
    }
    return nullptr;
}

} // namespace client::game
