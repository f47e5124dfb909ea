/*
 * Gives the cash-in and cash-out answers one common reader. Each derived class passes its element
 * name to the base constructor and offers the shared result under its own getter. They remain
 * separate types because the service picks the event by the message's class.
 */
#pragma once

#include "session/client/interfaces/money/model/CashStatusModel.h"
#include "session/client/money/msg/MoneyServiceMsg.h"

#include <string>

namespace client::money::msg {

// The server's verdict on a cash-in or cash-out: "Status" and, when given, "NewAmount".
class CashResponseMsg : public MoneyServiceMsg {
protected:
    // Protected, so the class is built only as the base of a concrete answer.
    CashResponseMsg(const platform::xml::Node& command, std::string name)
        : MoneyServiceMsg(command), _name(std::move(name)) {}

    // NewAmount stays -1 when the answer has no "NewAmount"; none when it cannot be read.
    interfaces::money::model::CashStatusModelPtr statusModel() const;

private:
    // Must equal the element name of the received command, because statusModel looks the command
    // up by it.
    std::string _name;
};

class CashInResponseMsg : public CashResponseMsg {
public:
    // Serves both as the key in the protocol manager's table and as the name handed to the base.
    static constexpr const char* CASH_IN_RESPONSE_MESSAGE_TYPE = "CashInResponse";
    static constexpr const char* CASH_IN_RESPONSE_STATUS = "Status";
    static constexpr const char* CASH_IN_RESPONSE_NEW_AMOUNT = "NewAmount";

    explicit CashInResponseMsg(const platform::xml::Node& command)
        : CashResponseMsg(command, CASH_IN_RESPONSE_MESSAGE_TYPE) {}

    interfaces::money::model::CashStatusModelPtr GetCashInStatusModel() const { return statusModel(); }
};

class CashOutResponseMsg : public CashResponseMsg {
public:
    static constexpr const char* CASH_OUT_RESPONSE_MESSAGE_TYPE = "CashOutResponse";
    static constexpr const char* CASH_OUT_RESPONSE_STATUS = "Status";
    static constexpr const char* CASH_OUT_RESPONSE_NEW_AMOUNT = "NewAmount";

    explicit CashOutResponseMsg(const platform::xml::Node& command)
        : CashResponseMsg(command, CASH_OUT_RESPONSE_MESSAGE_TYPE) {}

    interfaces::money::model::CashStatusModelPtr GetCashOutStatusModel() const { return statusModel(); }
};

} // namespace client::money::msg
