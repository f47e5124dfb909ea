#pragma once

#include "session/client/interfaces/card/model/CardModel.h"
#include "session/client/session/ServiceCommandMsg.h"

#include <memory>
#include <optional>
#include <string>

namespace client::card::msg {

// The base of every message of the card service: the envelope with one "CardServices" element.
// Every command is of group 0, so each queued GetCards waits under its own CommandId.
class CardServiceMsg : public session::ServiceCommandMsg {
public:
    static constexpr const char* CARD_SERVICE_MESSAGE_TYPE = "CardServices";

    // A received command is copied under "CardServices".
    explicit CardServiceMsg(const std::optional<platform::xml::Node>& command = std::nullopt)
        : ServiceCommandMsg(CARD_SERVICE_MESSAGE_TYPE, command) {}

protected:
    // The hands and cards of the named command; the "Error" flag of a card counts only when
    // readError is set. None after a failed read.
    std::shared_ptr<interfaces::card::model::CardsModel> readCards(const std::string& commandName,
                                                                   bool readError) const;
};

} // namespace client::card::msg
