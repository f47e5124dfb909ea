#pragma once

#include "client/interfaces/util/protocol/ICommandMsg.h"
#include "client/protocol/msg/ServiceMsg.h"
#include "logging/Logger.h"
#include "platform/Object.h"
#include "platform/xml/Node.h"

#include <exception>
#include <memory>
#include <optional>
#include <string>

namespace client::general::msg {

// The base of every message of the general service: the envelope "Message" with its one
// "GeneralServices" element, under which stands the command. Commands are of group 0 unless a
// class says otherwise.
class GeneralServiceMsg : public protocol::msg::ServiceMsg, public interfaces::util::protocol::ICommandMsg {
public:
    static constexpr const char* GENERAL_SERVICE_MESSAGE_TYPE = "GeneralServices";
    static constexpr const char* GENERIC_PARAMETER_ELEMENT = "Parameter";

    // A received command is copied under "GeneralServices".
    explicit GeneralServiceMsg(const std::optional<platform::xml::Node>& command = std::nullopt);

    void addCommandToServiceMessage(platform::xml::Node command) override;
    // Sets CommandId (the next id), CommandType and CommandRetry "0", in this order, and places
    // the command under "GeneralServices".
    void addCommandIdAndType(platform::xml::Node command, const std::string& commandType) override;
    platform::xml::Node getGeneralServiceMessage() const { return _generalServices; }
    double getGroupId() const override { return MESSAGE_GROUP_ID_NON_UNIQUE; }

protected:
    // An empty command element, already in place under "GeneralServices".
    platform::xml::Node newCommand(const std::string& name);
    // The first command of that name under "GeneralServices"; throws when there is none.
    platform::xml::Node commandElement(const std::string& name) const;
    // The attribute's text; "" when it is missing.
    static std::string text(const platform::xml::Node& element, const std::string& name);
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
    platform::xml::Node _generalServices;
};

} // namespace client::general::msg
