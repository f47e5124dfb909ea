#pragma once

#include "comm/client/interfaces/transport/msg/IMessageHandler.h"
#include "foundation/client/event/BaseEvent.h"
#include "foundation/client/interfaces/service/IServiceFactory.h"
#include "foundation/client/service/BaseService.h"
#include "session/client/interfaces/communication/ICommunicationServices.h"

#include <memory>
#include <string>
#include <vector>

namespace client::communication {

// The client side of the service element "CommunicationServices": calls of named methods on the
// server, and the server's calls, which reach the remotely callable methods of the registered
// objects and are raised as "onReceivedAsync" with the call's CommandId as Timestamp.
class CommunicationServices : public service::BaseService,
                              public interfaces::communication::ICommunicationServices,
                              public interfaces::transport::msg::IMessageHandler {
    struct Passkey {};

public:
    static constexpr const char* COMMUNICATION_SERVICE_ID = "CommunicationServices";

    // The service of that factory, registered with the factory's transport as the handler of
    // each command of its service element.
    static std::shared_ptr<CommunicationServices>
    create(const std::shared_ptr<interfaces::service::IServiceFactory>& serviceFactory);

    void sendAsync(const std::string& methodName, const std::shared_ptr<platform::List>& params) override;
    void sendRecvAsync(const std::string& methodName, const std::shared_ptr<platform::List>& params) override;
    void registerCallback(const std::shared_ptr<util::IInvokable>& callback) override;
    void unRegisterCallback(const std::shared_ptr<util::IInvokable>& callback) override;

    std::string getServiceId() const override { return COMMUNICATION_SERVICE_ID; }

    // Each registered object, in registration order, and then the event get their own copy of
    // the call's parameters, so that the fitting to one method's arity does not reach the next.
    interfaces::transport::msg::MessageHandlerInfoPtr
    handleMessage(const platform::xml::Node& command, const platform::ObjectPtr& record,
                  const platform::ObjectPtr& request) override;

    std::string className() const override { return "CommunicationServices"; }

    CommunicationServices(Passkey,
                          const std::shared_ptr<interfaces::service::IServiceFactory>& serviceFactory);

private:
    void send(const std::string& methodName, const char* commandType,
              const std::shared_ptr<platform::List>& params) const;
    // Calls the method on every registered object; the list may change during a call.
    void invokeCallbacks(const std::string& methodName, const platform::List& params);
    client::event::BaseEventPtr eventFor(const interfaces::util::protocol::IMessagePtr& message);

    // Objects that registered themselves; they belong to whoever registered them.
    std::vector<std::weak_ptr<util::IInvokable>> _callbacks;
};

} // namespace client::communication
