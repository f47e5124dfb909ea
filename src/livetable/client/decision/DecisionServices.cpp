/*
 * Sends a game's decisions and their confirmation, and turns the commands that come back into
 * events. Outgoing calls hand ServiceTransport::send a builder that makes the message; incoming
 * commands go through handleMessage to ServiceTransport::handle, with the shared protocol manager
 * to parse them and eventFor to choose the event. The service keeps no state of its own between a
 * request and its answer: the request record arrives as an argument of handleMessage. Instances
 * come from create, which also registers them as handler.
 */
#include "livetable/client/decision/DecisionServices.h"

#include "comm/client/interfaces/models/CheckDecision.h"
#include "comm/client/interfaces/models/FinalDecision.h"
#include "foundation/logging/Logger.h"
#include "livetable/client/decision/DecisionServicesProtocolManager.h"
#include "livetable/client/decision/msg/AvailableDecisionListMsg.h"
#include "livetable/client/decision/msg/CheckDecisionMsg.h"
#include "session/client/interfaces/decision/event/AvailableDecisionListReceivedEvent.h"
#include "session/client/interfaces/decision/event/DecisionStatusReceivedEvent.h"
#include "session/client/session/ServiceTransport.h"

namespace client::decision {

namespace {

namespace events = interfaces::decision::event;
namespace model = interfaces::decision::model;
using interfaces::util::protocol::IMessagePtr;

logging::Logger& logger() {
    static const auto instance =
        logging::Logger::getLogger("net.Lumora.online.client.decision.DecisionServices");
    return *instance;
}

// One manager serves every instance of the service.
DecisionServicesProtocolManager& protocolManager() {
    // Built on first use and kept until the process ends. A field added to the manager class would
    // be shared by the services of every factory.
    static DecisionServicesProtocolManager manager;
    return manager;
}

// The request record, when the answer came with the request of its own kind.
template <typename Record> platform::ObjectPtr requestOf(const platform::ObjectPtr& request) {
    // The cast only tests the type; the pointer returned is the one passed in. A null request, or
    // a record of another kind, gives null.
    return std::dynamic_pointer_cast<Record>(request) ? request : nullptr;
}

// A reader that fails still raises its event, without a model.
client::event::BaseEventPtr eventFor(const IMessagePtr& message, const platform::ObjectPtr& request) {
    // The six message classes are siblings under DecisionServiceMsg, so at most one cast succeeds
    // and the order of the tests is free. Deriving one of them from another would make the order
    // matter.
    if (const auto list = std::dynamic_pointer_cast<msg::AvailableDecisionListMsg>(message)) {
        auto event = std::make_shared<events::AvailableDecisionListReceivedEvent>();
        event->availableDecisionListModel = list->getAvailableDecisionListModel();
        return event;
    }
    if (const auto status = std::dynamic_pointer_cast<msg::DecisionStatusMsg>(message)) {
        auto event = std::make_shared<events::DecisionStatusReceivedEvent>();
        event->decisionStatusModel = status->getDecisionStatusModel();
        // A DecisionStatus that comes with a FinalDecision record gets a null request here, so a
        // listener never finds the wrong record type in the event.
        event->setRequestMessageModel(requestOf<interfaces::models::CheckDecision>(request));
        return event;
    }
    if (const auto summary = std::dynamic_pointer_cast<msg::DecisionStatsSummaryMsg>(message)) {
        auto event = std::make_shared<events::DecisionStatsSummaryEvent>();
        event->DecisionStatsSummary = summary->DecisionStatsSummary();
        return event;
    }
    if (const auto start = std::dynamic_pointer_cast<msg::DecisionStartMsg>(message)) {
        auto event = std::make_shared<events::DecisionStartEvent>();
        event->DecStartModel = start->getDecisionStartModel();
        return event;
    }
    if (const auto decision = std::dynamic_pointer_cast<msg::DecisionMsg>(message)) {
        auto event = std::make_shared<events::DecisionReceivedEvent>();
        event->decisionModel = decision->getDecisionModel();
        return event;
    }
    if (const auto final = std::dynamic_pointer_cast<msg::FinalDecisionResponseMsg>(message)) {
        auto event = std::make_shared<events::FinalDecisionResponseEvent>();
        event->FinalDecisionResponseModel = final->getFinalDecisionResponseModel();
        event->setRequestMessageModel(requestOf<interfaces::models::FinalDecision>(request));
        return event;
    }
    // Reached for a null message too, since each cast of a null pointer gives null. A new message
    // class needs its own branch above, or it ends here without an event.
    return nullptr;
}

} // namespace

std::shared_ptr<DecisionServices>
DecisionServices::create(const std::shared_ptr<interfaces::service::IServiceFactory>& serviceFactory) {
    // make_shared needs a public constructor, and the private Passkey type in its signature keeps
    // that constructor for this class. Registration comes second because it takes the finished
    // shared pointer.
    auto service = std::make_shared<DecisionServices>(Passkey{}, serviceFactory);
    session::ServiceTransport::registerHandler(serviceFactory, DECISION_SERVICE_ID, service, logger());
    return service;
}

DecisionServices::DecisionServices(
    Passkey, const std::shared_ptr<interfaces::service::IServiceFactory>& serviceFactory)
    : BaseService(serviceFactory) {}

void DecisionServices::checkDecision(const std::string& gameId,
                                     const std::vector<model::DecisionModelPtr>& decisions) {
    if (decisions.empty()) {
        logger().severe("no decisions to send");
        return;
    }
    // The builder captures the arguments by reference, so it is valid only until this method
    // returns. A null entry in a list that is not empty gets past the check above and makes the
    // CheckDecisionMsg constructor throw inside the builder.
    session::ServiceTransport::send(
        Factory(), "checkDecision",
        [&] {
            model::CheckDecisionModel check;
            check.gameId = gameId;
            check.decisions = decisions;
            return std::make_shared<msg::CheckDecisionMsg>(check);
        },
        logger());
}

void DecisionServices::finalDecision(const std::string& gameId, const std::string& finalDecisionId) {
    session::ServiceTransport::send(
        Factory(), "finalDecision",
        [&] {
            // The confirmation borrows the model of the check and leaves its decisions unset;
            // FinalDecisionMsg reads only the two fields filled here.
            model::CheckDecisionModel confirmation;
            confirmation.gameId = gameId;
            confirmation.FinalDecisionId = finalDecisionId;
            return std::make_shared<msg::FinalDecisionMsg>(confirmation);
        },
        logger());
}

interfaces::transport::msg::MessageHandlerInfoPtr
DecisionServices::handleMessage(const platform::xml::Node& command, const platform::ObjectPtr& /*record*/,
                                const platform::ObjectPtr& request) {
    return session::ServiceTransport::handle(
        command, protocolManager(),
        [&request](const IMessagePtr& message) { return eventFor(message, request); }, *this, logger());
}

} // namespace client::decision
