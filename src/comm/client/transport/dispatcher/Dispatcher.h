#pragma once

#include "comm/client/transport/dispatcher/IDispatcher.h"
#include "comm/client/transport/dispatcher/MessageHandlerWrapper.h"
#include "platform/xml/Node.h"

#include <map>
#include <string>

namespace client::transport::dispatcher {

// The incoming dispatcher of one transport. It parses the envelope, keeps the server's guid,
// ends restore mode when a command reports the idle game state, maps each command to its
// typed record (a replayed answer's without its restore mark) and calls its service. A command
// of the first service element that is left unhandled ends the message: what follows belongs to
// an answer that was already handled.
class Dispatcher : public IDispatcher {
public:
    void DispatchMessage(const std::string& message, const platform::ObjectPtr& request = nullptr) override;
    void registerService(const std::string& serviceId,
                         const std::shared_ptr<interfaces::transport::msg::IMessageHandler>& handler,
                         bool internalBatchProcessing) override;

    std::string className() const override { return "Dispatcher"; }

private:
    static constexpr const char* IDLE_GAME_STATE = "GameCycleStates.GameIdleActive";

    void dispatchBatch(const MessageHandlerWrapper& registration, const platform::xml::Node& root);
    // False when the rest of the message is to be dropped.
    bool dispatchCommands(const MessageHandlerWrapper& registration, const platform::xml::Node& service,
                          std::size_t serviceIndex, const platform::ObjectPtr& request);
    static void checkRestore(const platform::xml::Node& command);
    static platform::ObjectPtr deserialize(const platform::xml::Node& command);

    std::map<std::string, MessageHandlerWrapper> _registry;
};

} // namespace client::transport::dispatcher
