#pragma once

#include "foundation/client/interfaces/service/IService.h"
#include "foundation/client/util/InvokableMethods.h"
#include "platform/Object.h"

#include <memory>
#include <string>

namespace client::interfaces::communication {

// The generic method-call service of a connection: calls of named methods with typed parameters
// to the server, and the server's calls to the objects registered with it.
class ICommunicationServices : public service::IService {
public:
    // One "CommMessage" request; nothing is awaited or resent.
    virtual void sendAsync(const std::string& methodName, const std::shared_ptr<platform::List>& params) = 0;
    // One "CommMessage" complex request, resent until the server answers; the answer is handled
    // as a call from the server.
    virtual void sendRecvAsync(const std::string& methodName,
                               const std::shared_ptr<platform::List>& params) = 0;
    // The server's calls reach the object's remotely callable methods; an object is registered
    // once. The service does not keep the object alive.
    virtual void registerCallback(const std::shared_ptr<client::util::IInvokable>& callback) = 0;
    virtual void unRegisterCallback(const std::shared_ptr<client::util::IInvokable>& callback) = 0;
};

} // namespace client::interfaces::communication
