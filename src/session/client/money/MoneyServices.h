#pragma once

#include "comm/client/interfaces/transport/msg/IMessageHandler.h"
#include "foundation/client/event/BaseEvent.h"
#include "foundation/client/interfaces/service/IServiceFactory.h"
#include "foundation/client/service/BaseService.h"
#include "session/client/interfaces/money/IMoneyServices.h"

#include <functional>
#include <memory>
#include <string>

namespace client::money {

// The client side of the service element "MoneyServices": credits, deposits, cash-ins and
// cash-outs. Every answer becomes one typed event whose Timestamp is the answer's CommandId; the
// service does not pair answers with the operations that asked for them.
class MoneyServices : public service::BaseService,
                      public interfaces::money::IMoneyServices,
                      public interfaces::transport::msg::IMessageHandler {
    struct Passkey {};

public:
    static constexpr const char* MONEY_SERVICE_ID = "MoneyServices";

    // The service of that factory, registered with the factory's transport as the handler of
    // its service element.
    static std::shared_ptr<MoneyServices>
    create(const std::shared_ptr<interfaces::service::IServiceFactory>& serviceFactory);

    void getCurrentCreditsAsync(const platform::ObjectPtr& correlation) override;
    void addDepositAsync(const platform::ObjectPtr& correlation,
                         const std::shared_ptr<interfaces::money::model::AddDepositModel>& model) override;
    void cashInAsync(const platform::ObjectPtr& correlation,
                     const std::shared_ptr<interfaces::money::model::CashInOutModel>& model) override;
    void cashOutAsync(const platform::ObjectPtr& correlation,
                      const std::shared_ptr<interfaces::money::model::CashInOutModel>& model) override;
    void getExternalCreditsAsync(const platform::ObjectPtr& correlation) override;

    std::string getServiceId() const override { return MONEY_SERVICE_ID; }

    interfaces::transport::msg::MessageHandlerInfoPtr
    handleMessage(const platform::xml::Node& command, const platform::ObjectPtr& record,
                  const platform::ObjectPtr& request) override;

    std::string className() const override { return "MoneyServices"; }

    MoneyServices(Passkey, const std::shared_ptr<interfaces::service::IServiceFactory>& serviceFactory);

private:
    void send(const std::string& operation,
              const std::function<interfaces::util::protocol::IMessagePtr()>& build) const;
    // The event of a parsed message; none when its reader failed.
    static client::event::BaseEventPtr eventFor(const interfaces::util::protocol::IMessagePtr& message);
};

} // namespace client::money
