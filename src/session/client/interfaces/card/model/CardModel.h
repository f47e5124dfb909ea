#pragma once

#include "platform/Object.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace client::interfaces::card::model {

// One card of a live table. The face value, suit and orientation are the protocol's texts,
// passed on untested.
class CardModel : public platform::Object {
public:
    std::string Value;
    std::string Suit;
    std::string Orientation;
    // The card's place in its hand as the server numbers it.
    std::int32_t Order = 0;
    // A wrong card.
    bool Error = false;
    bool LastDecision = false;
    // A card to be verified.
    bool verificationRequired = false;
    // The id of the hand that holds the card.
    std::string HandId;
    bool LatestUpdateInHand = false;

    std::string className() const override { return "CardModel"; }
};

using CardModelPtr = std::shared_ptr<CardModel>;

// One hand: its cards, unset when the server sent none, and its sum as the server sends it.
class HandModel : public platform::Object {
public:
    std::string Id;
    std::string EventType;
    std::optional<std::vector<CardModelPtr>> Cards = std::vector<CardModelPtr>{};
    std::string CardSum;

    std::string className() const override { return "HandModel"; }
};

using HandModelPtr = std::shared_ptr<HandModel>;

// The hands of one "Cards" or "OverrideCards" command; unset when it holds none.
class CardsModel : public platform::Object {
public:
    std::optional<std::vector<HandModelPtr>> Hand;

    std::string className() const override { return "CardsModel"; }
};

// A card of a hand to be overridden.
class CardOverrideModel : public platform::Object {
public:
    std::string Hand;
    std::int32_t Order = 0;

    std::string className() const override { return "CardOverrideModel"; }
};

} // namespace client::interfaces::card::model
