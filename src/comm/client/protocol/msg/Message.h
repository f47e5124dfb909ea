#pragma once

#include "comm/client/interfaces/util/protocol/IMessage.h"
#include "platform/Object.h"
#include "platform/xml/Node.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace client::protocol::msg {

// A hand-built message: owns one envelope document, created as an empty root "Message".
class Message : public virtual interfaces::util::protocol::IMessage {
public:
    static constexpr const char* MESSAGE_MESSAGE_TYPE = "Message";
    static constexpr const char* MESSAGE_TYPE_REQUEST = "Request";
    static constexpr const char* MESSAGE_TYPE_COMPLEX_REQUEST = "ComplexRequest";
    static constexpr const char* MESSAGE_TYPE_RESPONSE = "Response";
    static constexpr const char* MESSAGE_USER_GUID = "Guid";
    static constexpr const char* MESSAGE_COMMAND_ID = "CommandId";
    static constexpr const char* MESSAGE_COMMAND_TYPE = "CommandType";
    static constexpr const char* MESSAGE_COMMAND_RETRY = "CommandRetry";
    static constexpr int MESSAGE_COMMAND_RETRY_FALSE = 0;
    static constexpr int MESSAGE_COMMAND_RETRY_TRUE = 1;
    static constexpr int MESSAGE_GROUP_ID_NON_UNIQUE = 0;
    static constexpr int MESSAGE_GROUP_ID_INIT = 1;
    static constexpr int MESSAGE_GROUP_ID_KEY_EXCHANGE_DATA = 2;
    static constexpr const char* GENERIC_PARAM = "Parameter";
    static constexpr const char* GENERIC_PARAM_TYPE = "Type";
    static constexpr const char* GENERIC_PARAM_NAME = "Name";
    static constexpr const char* GENERIC_PARAM_VALUE = "Value";
    static constexpr const char* GENERIC_PARAM_TYPE_INT = "Int";
    static constexpr const char* GENERIC_PARAM_TYPE_DECIMAL = "Decimal";
    static constexpr const char* GENERIC_PARAM_TYPE_STRING = "String";
    static constexpr const char* RESTORE_TYPE = "Restore";

    Message();

    platform::xml::Node getMessage() const override { return _message; }
    double getCommandId() const override;
    std::optional<std::string> getCommandType() const override;
    void setCommandRetry(int retry) override;
    void setUserGuid(const std::string& guid) override;
    bool isRestore() const override;

    // The values of the "Parameter" elements in document order: boxed numbers and texts, and a
    // NamedParameter for each one with a name. An element without "Type" or without "Value" is
    // skipped: a missing value is no value, not an "Int" or "Decimal" 0 (an empty one is read).
    static std::vector<platform::ObjectPtr>
    getParams(const std::vector<platform::xml::Node>& parameterElements);

protected:
    // True exactly when the text upper-cased is "TRUE".
    static bool toBool(const std::string& text);
    // "Int" for a whole number in the signed 32-bit range, "Decimal" for any other number,
    // "String" for everything else.
    static std::string getProtocolTypeFromObject(const platform::ObjectPtr& value);
    // One "Parameter" element per item, appended to the command in list order.
    static void appendMethodParametersToMessage(const std::shared_ptr<platform::List>& params,
                                                platform::xml::Node command);

private:
    // The first command of the first service element; none (after the SEVERE line) without one.
    std::optional<platform::xml::Node> firstCommand() const;

    platform::xml::Node _message;
};

} // namespace client::protocol::msg
