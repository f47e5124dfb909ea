#pragma once

#include "platform/xml/Node.h"

#include <memory>
#include <optional>
#include <string>

namespace client::interfaces::util::protocol {

// One message in the common envelope: the root "Message", one service element, its commands.
// The reads and the retry stamp act on the first command of the first service element.
class IMessage {
public:
    virtual ~IMessage() = default;

    virtual platform::xml::Node getMessage() const = 0;
    // 0 without "CommandId", NaN for text that is no number.
    virtual double getCommandId() const = 0;
    // "" without "CommandType"; none when the envelope holds no command.
    virtual std::optional<std::string> getCommandType() const = 0;
    virtual void setCommandRetry(int retry) = 0;
    virtual void setUserGuid(const std::string& guid) = 0;
    // True for an answer replayed from a stored game.
    virtual bool isRestore() const = 0;
};

using IMessagePtr = std::shared_ptr<IMessage>;

} // namespace client::interfaces::util::protocol
