#pragma once

#include "comm/client/interfaces/util/protocol/IMessage.h"
#include "comm/client/protocol/IProtocolManager.h"
#include "comm/client/queue/Command.h"

#include <functional>
#include <map>
#include <string>

namespace client::protocol {

// The base of every service's protocol manager. It refuses answers that belong to no waiting
// request: while message retry is on, a "Response" passes only when it takes its complex
// request out of the command queue (by its CommandId, or by its command's name for a typed
// request, whose id is 0), so an answer to a resend or to a given-up request is dropped.
class ProtocolManager : public IProtocolManager {
public:
    using MessageClass = std::function<interfaces::util::protocol::IMessagePtr(const platform::xml::Node&)>;
    using MessageTable = std::map<std::string, MessageClass>;

    interfaces::util::protocol::IMessagePtr parseMessage(const platform::xml::Node& command) override;

    // The request the last matched answer took out of the queue; none when it matched nothing.
    const queue::CommandPtr& LastResponseCommand() const { return _lastResponseCommand; }

protected:
    bool checkMessage(const interfaces::util::protocol::IMessagePtr& message);
    // Builds the message class that the table names for the command's local name around the
    // command, and gives it when checkMessage accepts it.
    interfaces::util::protocol::IMessagePtr parseWithTable(const MessageTable& table,
                                                           const platform::xml::Node& command);

private:
    bool matchAnswer(const interfaces::util::protocol::IMessagePtr& message);
    bool matchTypedAnswer(const interfaces::util::protocol::IMessage& message);

    queue::CommandPtr _lastResponseCommand;
};

} // namespace client::protocol
