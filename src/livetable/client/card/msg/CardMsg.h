#pragma once

#include "livetable/client/card/msg/CardServiceMsg.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace client::card::msg {

// The cards of a table's hands as the dealer deals them, server to client.
class CardMsg : public CardServiceMsg {
public:
    static constexpr const char* CARDS_MESSAGE_TYPE = "Cards";
    static constexpr const char* HAND = "Hand";
    static constexpr const char* HAND_ID = "Id";
    static constexpr const char* EVENT_TYPE = "EventType";
    static constexpr const char* CARD_SUM = "CardSum";
    static constexpr const char* CARD = "Card";
    static constexpr const char* VALUE = "Value";
    static constexpr const char* SUIT = "Suit";
    static constexpr const char* ORIENTATION = "Orientation";
    static constexpr const char* ORDER = "Order";
    static constexpr const char* ERROR = "Error";
    static constexpr const char* LAST_DECISION = "LastDecision";
    static constexpr const char* VERIFICATION_REQUIRED = "VerificationRequired";

    explicit CardMsg(const platform::xml::Node& command) : CardServiceMsg(command) {}

    // None after a failed read; a command without hands leaves the hand list unset, a hand
    // without cards its card list.
    std::shared_ptr<interfaces::card::model::CardsModel> getCardsModel() const;

protected:
    CardMsg() = default;
};

// A request for the cards, client to server; a complex request, resent until answered.
class GetCardsMsg : public CardMsg {
public:
    static constexpr const char* GET_CARDS_MESSAGE_TYPE = "GetCards";

    GetCardsMsg();
};

// Corrected cards, server to client; read like "Cards", but no card is in error.
class OverrideCardsMsg : public CardServiceMsg {
public:
    static constexpr const char* OVERRIDE_CARDS_MESSAGE_TYPE = "OverrideCards";

    explicit OverrideCardsMsg(const platform::xml::Node& command) : CardServiceMsg(command) {}

    std::shared_ptr<interfaces::card::model::CardsModel> getCardsModel() const;
};

// A card of a hand to be overridden: sent by the client as a request, or pushed by the server.
class CardOverrideMsg : public CardServiceMsg {
public:
    static constexpr const char* CARD_OVERRIDE_MESSAGE_TYPE = "CardOverride";
    static constexpr const char* HAND = "Hand";
    static constexpr const char* ORDER = "Order";

    // No hand is written as "null", the form the server reads.
    CardOverrideMsg(const std::optional<std::string>& hand, std::int32_t order);
    explicit CardOverrideMsg(const platform::xml::Node& command) : CardServiceMsg(command) {}

    std::shared_ptr<interfaces::card::model::CardOverrideModel> getCardOverrideModel() const;
};

} // namespace client::card::msg
