#pragma once

#include "comm/client/interfaces/util/protocol/ICommandMsg.h"
#include "comm/client/protocol/msg/ServiceMsg.h"
#include "foundation/logging/Logger.h"
#include "platform/Object.h"
#include "platform/xml/Node.h"

#include <exception>
#include <memory>
#include <optional>
#include <string>

namespace client::session {

// The base of the messages of one session service: the envelope "Message" with its one service
// element (such as "GameServices"), under which stands the command. Commands are of group 0, so a
// queued copy is never replaced by another command, unless a class says otherwise.
class ServiceCommandMsg : public protocol::msg::ServiceMsg, public interfaces::util::protocol::ICommandMsg {
public:
    void addCommandToServiceMessage(platform::xml::Node command) override;
    // Sets CommandId (the next id), CommandType and CommandRetry "0", in this order, and places
    // the command under the service element.
    void addCommandIdAndType(platform::xml::Node command, const std::string& commandType) override;
    double getGroupId() const override { return MESSAGE_GROUP_ID_NON_UNIQUE; }
    // The attribute's text; "" when it is missing.
    static std::string text(const platform::xml::Node& element, const std::string& name) {
        return element.attribute(name).value_or("");
    }

protected:
    // A received command is copied under the service element.
    ServiceCommandMsg(const std::string& serviceElement, const std::optional<platform::xml::Node>& command);

    platform::xml::Node serviceElement() const { return _serviceElement; }
    // An empty command element, already in place under the service element.
    platform::xml::Node newCommand(const std::string& name);
    // The first command of that name under the service element; throws when there is none.
    platform::xml::Node commandElement(const std::string& name) const;
    // The first command under the service element, whatever its name; throws when there is none.
    platform::xml::Node receivedCommand() const;
    // One "Parameter" per entry, after the command's present children. Throws for an entry, or
    // a named entry's value, that is missing: such a list has no wire form.
    static void appendParameters(const std::shared_ptr<platform::List>& params, platform::xml::Node command);
    // A text that was never set is sent as "null".
    static std::string textOrNull(const std::optional<std::string>& text);
    // What read gives, or none after "Error parsing XML: " and the error at SEVERE.
    template <typename Read> static auto guardedRead(logging::Logger& logger, Read read) -> decltype(read()) {
        try {
            return read();
        } catch (const std::exception& error) {
            logger.severe(std::string("Error parsing XML: ") + error.what());
            return {};
        }
    }

private:
    platform::xml::Node _serviceElement;
};

} // namespace client::session
