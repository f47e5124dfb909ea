#pragma once

#include "session/client/session/ServiceCommandMsg.h"

#include <optional>

namespace client::money::msg {

// The base of every message of the money service, under its "MoneyServices" element. Every
// command of the service is of group 0, so outstanding money requests never replace each other.
class MoneyServiceMsg : public session::ServiceCommandMsg {
public:
    static constexpr const char* MONEY_SERVICE_MESSAGE_TYPE = "MoneyServices";

    // A received command is copied under "MoneyServices".
    explicit MoneyServiceMsg(const std::optional<platform::xml::Node>& command = std::nullopt)
        : ServiceCommandMsg(MONEY_SERVICE_MESSAGE_TYPE, command) {}

    platform::xml::Node getMoneyServiceMessage() const { return serviceElement(); }

protected:
    // A request without attributes of its own.
    void buildEmptyRequest(const std::string& name) {
        addCommandIdAndType(newCommand(name), MESSAGE_TYPE_COMPLEX_REQUEST);
    }
};

} // namespace client::money::msg
