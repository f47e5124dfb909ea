#pragma once

#include "comm/client/interfaces/transport/msg/IMessageHandler.h"
#include "foundation/client/interfaces/service/IServiceFactory.h"
#include "foundation/client/service/BaseService.h"
#include "session/client/interfaces/card/ICardServices.h"

#include <memory>
#include <string>

namespace client::card {

// The client side of the service element "CardServices": it asks for the cards and for a card to
// be overridden, and raises the server's "Cards" and "OverrideCards" as "cardReceived" and its
// "CardOverride" as "cardOverride", each with the command's CommandId as Timestamp.
class CardServices : public service::BaseService,
                     public interfaces::card::ICardServices,
                     public interfaces::transport::msg::IMessageHandler {
    struct Passkey {};

public:
    static constexpr const char* CARD_SERVICE_ID = "CardServices";

    // The service of that factory, registered with the factory's transport as the handler of
    // each command of its service element.
    static std::shared_ptr<CardServices>
    create(const std::shared_ptr<interfaces::service::IServiceFactory>& serviceFactory);

    void getCards() override;
    void cardOverride(const std::optional<std::string>& hand = std::nullopt, std::int32_t order = 0) override;

    std::string getServiceId() const override { return CARD_SERVICE_ID; }

    interfaces::transport::msg::MessageHandlerInfoPtr
    handleMessage(const platform::xml::Node& command, const platform::ObjectPtr& record,
                  const platform::ObjectPtr& request) override;

    std::string className() const override { return "CardServices"; }

    CardServices(Passkey, const std::shared_ptr<interfaces::service::IServiceFactory>& serviceFactory);
};

} // namespace client::card
