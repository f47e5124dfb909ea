#pragma once

#include "comm/client/interfaces/transport/msg/IMessageHandler.h"
#include "foundation/client/interfaces/service/IServiceFactory.h"
#include "foundation/client/service/BaseService.h"
#include "session/client/interfaces/betting/IBettingServices.h"

#include <memory>
#include <string>

namespace client::betting {

// The client side of the service element "BettingServices": it sends the bets of a live table
// and raises the server's verdicts (BetInfo) and betting announcements (BetStart, NoMoreBets,
// BetPhaseChanged) as events whose Timestamp is the command's CommandId.
class BettingServices : public service::BaseService,
                        public interfaces::betting::IBettingServices,
                        public interfaces::transport::msg::IMessageHandler {
    struct Passkey {};

public:
    static constexpr const char* BETTING_SERVICE_ID = "BettingServices";

    // The service of that factory, registered with the factory's transport as the handler of
    // each command of its service element.
    static std::shared_ptr<BettingServices>
    create(const std::shared_ptr<interfaces::service::IServiceFactory>& serviceFactory);

    // A cancelled bet goes out as a "CANCEL" bet of the same id; the caller's bets stay as they
    // were. Nothing is sent, and no command id taken, without a bet.
    void makeBetAsync(const platform::ObjectPtr& correlation,
                      const std::shared_ptr<interfaces::betting::model::MakeBetModel>& makeBet) override;
    // Without a game id nothing is sent: a BetStart needs one.
    void betStart(const std::optional<std::string>& gameId) override;

    std::string getServiceId() const override { return BETTING_SERVICE_ID; }

    interfaces::transport::msg::MessageHandlerInfoPtr
    handleMessage(const platform::xml::Node& command, const platform::ObjectPtr& record,
                  const platform::ObjectPtr& request) override;

    std::string className() const override { return "BettingServices"; }

    BettingServices(Passkey, const std::shared_ptr<interfaces::service::IServiceFactory>& serviceFactory);
};

} // namespace client::betting
