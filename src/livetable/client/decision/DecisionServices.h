#pragma once

#include "comm/client/interfaces/transport/msg/IMessageHandler.h"
#include "foundation/client/interfaces/service/IServiceFactory.h"
#include "foundation/client/service/BaseService.h"
#include "session/client/interfaces/decision/IDecisionService.h"

#include <memory>
#include <string>
#include <vector>

namespace client::decision {

// The client side of the service element "DecisionServices": it sends the player's decisions
// and their confirmation, and raises the server's six decision commands as events whose
// Timestamp is the command's CommandId. An answer replayed with its request record carries that
// record in RequestMessageModel.
class DecisionServices : public service::BaseService,
                         public interfaces::decision::IDecisionService,
                         public interfaces::transport::msg::IMessageHandler {
    struct Passkey {};

public:
    static constexpr const char* DECISION_SERVICE_ID = "DecisionServices";

    // The service of that factory, registered with the factory's transport as the handler of
    // each command of its service element.
    static std::shared_ptr<DecisionServices>
    create(const std::shared_ptr<interfaces::service::IServiceFactory>& serviceFactory);

    // Without a decision nothing is sent: the server would not answer an empty CheckDecision,
    // and its resends would end in giving up the connection.
    void checkDecision(const std::string& gameId,
                       const std::vector<interfaces::decision::model::DecisionModelPtr>& decisions) override;
    void finalDecision(const std::string& gameId, const std::string& finalDecisionId) override;

    std::string getServiceId() const override { return DECISION_SERVICE_ID; }

    interfaces::transport::msg::MessageHandlerInfoPtr
    handleMessage(const platform::xml::Node& command, const platform::ObjectPtr& record,
                  const platform::ObjectPtr& request) override;

    std::string className() const override { return "DecisionServices"; }

    DecisionServices(Passkey, const std::shared_ptr<interfaces::service::IServiceFactory>& serviceFactory);
};

} // namespace client::decision
