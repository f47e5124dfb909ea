/*
 * Carries named method calls between the client and the server. Outgoing calls go through send,
 * which wraps name and parameters in a CommServiceMsg of the wanted type. Incoming commands arrive
 * at handleMessage, are parsed by the shared protocol manager and turned by eventFor into an
 * event, after the method has been called on the registered objects.
 */
#include "livetable/client/communication/CommunicationServices.h"

#include "foundation/client/util/Utils.h"
#include "foundation/logging/Logger.h"
#include "livetable/client/communication/CommunicationServicesProtocolManager.h"
#include "livetable/client/communication/msg/CommServiceMsg.h"
#include "session/client/interfaces/communication/event/OnReceievedAsyncEvent.h"
#include "session/client/session/ServiceTransport.h"

#include <algorithm>

namespace client::communication {

namespace {

using interfaces::util::protocol::IMessagePtr;

logging::Logger& logger() {
    static const auto instance =
        logging::Logger::getLogger("net.Lumora.online.client.communication.CommunicationServices");
    return *instance;
}

// One manager serves every instance of the service.
CommunicationServicesProtocolManager& protocolManager() {
    static CommunicationServicesProtocolManager manager;
    return manager;
}

// Compares ownership, not addresses, so an entry whose object is already gone can be compared
// without locking it. Two pointers are the same when neither orders before the other.
bool sameObject(const std::weak_ptr<util::IInvokable>& entry,
                const std::shared_ptr<util::IInvokable>& object) {
    return !entry.owner_before(object) && !object.owner_before(entry);
}

} // namespace

std::shared_ptr<CommunicationServices>
CommunicationServices::create(const std::shared_ptr<interfaces::service::IServiceFactory>& serviceFactory) {
    auto service = std::make_shared<CommunicationServices>(Passkey{}, serviceFactory);
    // Registered here and not in the constructor, since the transport is given a shared_ptr to the
    // finished service.
    session::ServiceTransport::registerHandler(serviceFactory, COMMUNICATION_SERVICE_ID, service, logger());
    return service;
}

CommunicationServices::CommunicationServices(
    Passkey, const std::shared_ptr<interfaces::service::IServiceFactory>& serviceFactory)
    : BaseService(serviceFactory) {}

void CommunicationServices::sendAsync(const std::string& methodName,
                                      const std::shared_ptr<platform::List>& params) {
    send(methodName, msg::CommServiceMsg::MESSAGE_TYPE_REQUEST, params);
}

void CommunicationServices::sendRecvAsync(const std::string& methodName,
                                          const std::shared_ptr<platform::List>& params) {
    // Differs from sendAsync only in the command type; neither returns a result here.
    send(methodName, msg::CommServiceMsg::MESSAGE_TYPE_COMPLEX_REQUEST, params);
}

void CommunicationServices::send(const std::string& methodName, const char* commandType,
                                 const std::shared_ptr<platform::List>& params) const {
    logger().fine("Sending message with method name " + methodName);
    // The message builder captures by reference and so may only run during this call.
    session::ServiceTransport::send(
        Factory(), "send " + methodName,
        [&] { return std::make_shared<msg::CommServiceMsg>(methodName, commandType, params); }, logger());
}

void CommunicationServices::registerCallback(const std::shared_ptr<util::IInvokable>& callback) {
    if (!callback) {
        logger().warning("registerCallback without an object");
        return;
    }
    const bool known = std::any_of(_callbacks.begin(), _callbacks.end(),
                                   [&](const auto& entry) { return sameObject(entry, callback); });
    // An object registered twice is kept once, so a server call reaches it once.
    if (!known) {
        _callbacks.push_back(callback);
    }
}

void CommunicationServices::unRegisterCallback(const std::shared_ptr<util::IInvokable>& callback) {
    if (!callback) {
        logger().warning("unRegisterCallback without an object");
        return;
    }
    std::erase_if(_callbacks, [&](const auto& entry) { return sameObject(entry, callback); });
}

interfaces::transport::msg::MessageHandlerInfoPtr
CommunicationServices::handleMessage(const platform::xml::Node& command,
                                     const platform::ObjectPtr& /*record*/,
                                     const platform::ObjectPtr& /*request*/) {
    return session::ServiceTransport::handle(
        command, protocolManager(), [this](const IMessagePtr& message) { return eventFor(message); }, *this,
        logger());
}

// The registered objects are called before the event is returned to be raised. A message of
// another type gives null, and then nothing is called.
client::event::BaseEventPtr CommunicationServices::eventFor(const IMessagePtr& message) {
    const auto call = std::dynamic_pointer_cast<msg::CommServiceMsg>(message);
    if (!call) {
        return nullptr;
    }
    auto event = std::make_shared<interfaces::communication::event::OnReceievedAsyncEvent>();
    event->methodName = call->methodName();
    event->params = call->params();
    invokeCallbacks(event->methodName, *event->params);
    return event;
}

void CommunicationServices::invokeCallbacks(const std::string& methodName, const platform::List& params) {
    // By position, reading the length again at every step: a called method may register or
    // unregister objects.
    for (std::size_t at = 0; at < _callbacks.size(); ++at) {
        // The lock also keeps the object alive during its method, even if that method drops the
        // last other reference.
        const auto callback = _callbacks[at].lock();
        if (!callback) {
            continue;
        }
        const auto own = std::make_shared<platform::List>(params.items());
        // The name comes from the server, so only methods that the object itself offers are
        // called; a refusal does not stop the remaining objects.
        if (!callback->invokableMethods().find(methodName)) {
            logger().severe("Error invoking method " + methodName + ": the object offers no such method");
            continue;
        }
        util::Utils::InvokeMethod(*callback, methodName, own);
    }
}

} // namespace client::communication
